#!/usr/bin/env bash
# The Debian packages the stages of tests/check.sh need, installed when they
# are missing (as root: tests/check.sh calls it so when run as root).
#   bash tests/paquets.sh [STAGE...]            installs what the stages lack
#   bash tests/paquets.sh --missing [STAGE...]  names them, one a line
# Without a stage, every stage's. Runs apt-get update once, and only when
# something is missing. The packages of the builds and their tests are
# needed: exits non-zero when one of them cannot be installed. The others
# are tried one by one when they do not install together; a stage whose tools
# are still missing is skipped by tests/check.sh, which says so.
set -euo pipefail

# What the default build, the sanitizers' build and their tests need: the
# compiler, GoogleTest and GoogleMock, Boost, GMP, and lrsnash, the tests'
# reference for a game's equilibria.
requis=(cmake g++ libgtest-dev libgmock-dev libboost-dev libgmp-dev lrslib)
# What the tests use when it is there: the renderer of the pictures,
# pdflatex for the LaTeX tableaux, and pgf for beamer's slides.
des_tests=(librsvg2-bin texlive-latex-base texlive-latex-recommended texlive-pictures)

# The packages of stage $1, after those every build needs.
paquets_de() {
  case $1 in
    build | sanitizers) ;;
    unit) printf '%s\n' "${des_tests[@]}" ;;
    valgrind) echo valgrind ;;
    format) echo clang-format ;;
    fuzz) printf '%s\n' clang libclang-rt-dev ;;
    # cpack's Debian package reads the program's libraries with file and
    # dpkg-shlibdeps; the test unpacks it with dpkg-deb.
    package) printf '%s\n' dpkg-dev file ;;
    # Debian's Python with pybind11, pytest and numpy; the venv's pip from
    # Debian's wheels, building with Debian's setuptools and wheel.
    python)
      printf '%s\n' pybind11-dev python3-dev python3-pytest python3-numpy python3-venv \
        python3-setuptools python3-wheel
      ;;
    libcxx) printf '%s\n' clang libc++-dev libc++abi-dev ;;
    # wine64 holds the emulator, wine its command.
    windows) printf '%s\n' g++-mingw-w64-x86-64 wine64 wine ;;
    # npm for playwright-core, unless an npm is there already (Node.js from
    # elsewhere brings its own, which Debian's would conflict with).
    web)
      printf '%s\n' emscripten chromium
      command -v npm >/dev/null || echo npm
      ;;
    *)
      echo "paquets.sh: unknown stage $1" >&2
      return 1
      ;;
  esac
}
tous=(build unit sanitizers valgrind format fuzz package python libcxx windows web)

seulement_manquants=0
if [ "${1:-}" = --missing ]; then
  seulement_manquants=1
  shift
fi
etapes=("$@")
[ ${#etapes[@]} -gt 0 ] || etapes=("${tous[@]}")
for etape in "${etapes[@]}"; do
  paquets_de "$etape" >/dev/null || exit 2
done

# The packages of the list on standard input not installed yet, each once.
manquants() {
  local paquet
  sort -u | while read -r paquet; do
    [ -n "$paquet" ] || continue
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'ok installed'; then
      echo "$paquet"
    fi
  done
}
command -v dpkg-query >/dev/null || { echo "paquets.sh: not a Debian system: nothing installed" >&2; exit 0; }
mapfile -t manque_requis < <(printf '%s\n' "${requis[@]}" | manquants)
autres=()
for etape in "${etapes[@]}"; do
  mapfile -t -O "${#autres[@]}" autres < <(paquets_de "$etape")
done
mapfile -t manque_autres < <(printf '%s\n' "${autres[@]}" | manquants)
# Those already in the first list.
for p in "${manque_requis[@]}"; do
  for i in "${!manque_autres[@]}"; do
    [ "${manque_autres[$i]}" = "$p" ] && unset 'manque_autres[i]'
  done
done
manque_autres=("${manque_autres[@]}")

if [ "$seulement_manquants" = 1 ]; then
  printf '%s\n' "${manque_requis[@]}" "${manque_autres[@]}" | sed '/^$/d'
  exit 0
fi
if [ ${#manque_requis[@]} -eq 0 ] && [ ${#manque_autres[@]} -eq 0 ]; then
  echo "paquets.sh: nothing to install"
  exit 0
fi
if [ "$(id -u)" != 0 ]; then
  echo "paquets.sh: not root: cannot install ${manque_requis[*]} ${manque_autres[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
installer() { apt-get install -y -q --no-install-recommends "$@"; }
echo "paquets.sh: apt-get update"
apt-get update -q
statut=0
if [ ${#manque_requis[@]} -gt 0 ]; then
  echo "paquets.sh: installing ${manque_requis[*]}"
  if ! installer "${manque_requis[@]}"; then
    echo "paquets.sh: could not install the builds' packages: ${manque_requis[*]}" >&2
    statut=1
  fi
fi
if [ ${#manque_autres[@]} -gt 0 ]; then
  echo "paquets.sh: installing ${manque_autres[*]}"
  if ! installer "${manque_autres[@]}"; then
    # One that cannot be had must not keep the others out.
    for p in "${manque_autres[@]}"; do
      installer "$p" || echo "paquets.sh: could not install $p: its stage will be skipped" >&2
    done
  fi
fi
exit "$statut"
