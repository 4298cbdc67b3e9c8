#!/usr/bin/env bash
# Every check of the project, in stages, the quickest signal first: the
# default build and its tests, then the same tests under AddressSanitizer and
# UBSan, then the layout of the code, the program under valgrind's memcheck,
# the fuzzing, the Debian package and the installed library, the Python
# package, the build with clang and libc++, the Windows program under wine and the web page.
#   bash tests/check.sh             every stage
#   bash tests/check.sh STAGE...    those stages only (and the default build
#                                   when they need it), in the usual order
#   bash tests/check.sh --list      the stages, one line each
# Each stage prints a line when it starts and one when it ends, with its time;
# its output goes to build-logs/STAGE.log. A failing stage shows an excerpt
# of its log (the failed tests or errors, then its last lines) and the next
# stages still run. The closing summary names every stage with its status and
# time, and every failed one; the script exits non-zero when a stage failed.
# A stage whose tools are missing is skipped, with one line saying why; run
# as root, the script first installs what the stages need (tests/paquets.sh).
#   JOBS                    cores for the builds and the tests (default: all)
#   FUZZ_SECONDS            fuzzing time (default 60)
#   LEMKE_CHECK_BUILD_ROOT  the folder of the build folders (build/,
#                           build-check/...) and of build-logs/ (default: the
#                           checkout's root, where the presets put them); the
#                           fuzz build stays in the checkout's build-fuzz/,
#                           where fuzz/fuzz.sh runs it
set -uo pipefail
# The folder of the builds, from where the script was started.
if [ -n "${LEMKE_CHECK_BUILD_ROOT:-}" ]; then
  constructions=$(mkdir -p "$LEMKE_CHECK_BUILD_ROOT" && cd "$LEMKE_CHECK_BUILD_ROOT" && pwd) || exit 2
fi
cd "$(dirname "$0")/.." || exit 2
racine=$(pwd)
constructions=${constructions:-$racine}

jobs=${JOBS:-$(nproc)}
secondes=${FUZZ_SECONDS:-60}
journaux=$constructions/build-logs

# The stages in their order, with what each does.
etapes=(build unit sanitizers format valgrind fuzz package python libcxx windows web)
declare -A role=(
  [build]="the default build (preset default, RelWithDebInfo)"
  [unit]="its unit and end-to-end tests, the saved exact outputs among them (ctest)"
  [sanitizers]="the build under AddressSanitizer and UBSan (preset check) and every test under it"
  [format]="clang-format --dry-run --Werror on the C++ files of src/, tests/, bench/, fuzz/, web/, python/"
  [valgrind]="the program under valgrind's memcheck on every example and end-to-end case"
  [fuzz]="libFuzzer on plain runs, then on runs with options, FUZZ_SECONDS in all (default 60)"
  [package]="the Debian package and the installed library, from the default build"
  [python]="the Python package (pybind11) in a venv, pip without network, its pytest tests"
  [libcxx]="the build with clang and libc++ (the nearest to a macOS build) and its tests"
  [windows]="the MinGW-w64 build, its program under wine against the Linux one"
  [web]="the WebAssembly page: its program under node against the Linux one, the page in chromium"
)
# The stages that need the default build.
declare -A besoin_build=([unit]=1 [package]=1 [python]=1 [windows]=1 [web]=1)

lister() {
  local e
  for e in "${etapes[@]}"; do printf '  %-11s %s\n' "$e" "${role[$e]}"; done
}

demandees=()
for argument in "$@"; do
  case $argument in
    --list)
      lister
      exit 0
      ;;
    -h | --help)
      sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'
      echo "The stages:"
      lister
      exit 0
      ;;
    *)
      if [ -z "$argument" ] || [ -z "${role[$argument]+x}" ]; then
        echo "check.sh: unknown stage '$argument'; the stages are:" >&2
        lister >&2
        exit 2
      fi
      demandees+=("$argument")
      ;;
  esac
done
# The stages to run, in their order; the default build before the stages
# that need it.
declare -A choisie=()
if [ ${#demandees[@]} -eq 0 ]; then
  for e in "${etapes[@]}"; do choisie[$e]=1; done
else
  for e in "${demandees[@]}"; do
    choisie[$e]=1
    if [ -n "${besoin_build[$e]:-}" ] && [ -z "${choisie[build]:-}" ]; then
      choisie[build]=1
      echo "check: $e needs the default build: build added"
    fi
  done
fi
a_faire=()
for e in "${etapes[@]}"; do [ -n "${choisie[$e]:-}" ] && a_faire+=("$e"); done

mkdir -p "$journaux"
echo "check: stages ${a_faire[*]}; logs in $journaux/"

# The packages the stages need: installed when we are root, else named.
debut=$SECONDS
if [ "$(id -u)" = 0 ]; then
  if bash tests/paquets.sh "${a_faire[@]}" >"$journaux/packages.log" 2>&1; then
    if grep -q '^paquets.sh: installing' "$journaux/packages.log"; then
      echo "== packages installed in $((SECONDS - debut)) s (log: $journaux/packages.log)"
      grep 'could not install' "$journaux/packages.log" | sed 's/^/   /'
    fi
  else
    echo "== packages: some could not be installed (log: $journaux/packages.log):"
    grep 'could not install' "$journaux/packages.log" | sed 's/^/   /'
  fi
else
  manquants=$(bash tests/paquets.sh --missing "${a_faire[@]}" 2>/dev/null | tr '\n' ' ')
  if [ -n "$manquants" ]; then
    echo "== not installed, and not root to install them (tests/paquets.sh does): $manquants"
  fi
fi

# --- What the stages share --------------------------------------------------

# The stage running, its log, and what it sets: lines for the console
# (notes), to be skipped the reason (saut), and when it fails, what failed
# if it knows better than its log's errors (quoi).
etape='' journal='' notes=() saut='' quoi=''

# The presets are read where the build folders go: each preset's folder is
# the presets' folder's build-NAME (build/ for default). Elsewhere than the
# checkout, a copy of the checkout's presets there (cmake configures from the
# checkout, into the folder given).
if [ "$constructions" != "$racine" ]; then
  cp CMakePresets.json "$constructions/CMakePresets.json"
fi

# The build folder of preset $1 in the presets' folder $2 (default: where
# the builds go).
dossier_de() {
  local ou=${2:-$constructions}
  if [ "$1" = default ]; then echo "$ou/build"; else echo "$ou/build-$1"; fi
}

# Configures and builds preset $1 (with its build preset's targets), in the
# presets' folder $2 (default: where the builds go); notes the compiler's
# warnings.
construire() {
  local preset=$1 ou=${2:-$constructions}
  local dossier
  dossier=$(dossier_de "$preset" "$ou")
  echo "### cmake --preset $preset -B $dossier"
  cmake --preset "$preset" -B "$dossier" || return 1
  local avant
  avant=$(wc -l <"$journal")
  echo "### cmake --build --preset $preset (in $ou)"
  (cd "$ou" && cmake --build --preset "$preset" -j "$jobs") || return 1
  local avertissements
  avertissements=$(tail -n +"$((avant + 1))" "$journal" | grep -c 'warning:')
  if [ "$avertissements" -gt 0 ]; then
    notes+=("$avertissements compiler warnings in the build of $preset: see $journal")
  fi
}

# Runs test preset $1 with the further ctest arguments from $2 on, and
# notes ctest's summary.
tester() {
  local preset=$1 statut=0
  shift
  echo "### ctest --preset $preset $* (in $constructions)"
  (cd "$constructions" && ctest --preset "$preset" -j "$jobs" "$@" </dev/null) || statut=$?
  local bilan
  bilan=$(sed -n 's/^\([0-9]*% tests passed, .*\)/\1/p' "$journal" | tail -n 1)
  [ -n "$bilan" ] && notes+=("$bilan")
  return "$statut"
}

# Standard input, each line after $1 and cut to 300 characters.
couper() {
  awk -v avant="$1" '{ if (length($0) > 300) print avant substr($0, 1, 300) " [...]"; else print avant $0 }'
}

# The excerpt of a failed stage's log: what failed (the stage's own list in
# quoi, else the failed tests and the errors found in the log), then its last
# lines (without the builds' progress and the tests started or passed).
extrait() {
  local echecs=$quoi
  if [ -z "$echecs" ]; then
    echecs=$({
      sed -n '/^The following tests FAILED:/,$p' "$journal" | grep -E '^[[:space:]]+[0-9]+ - '
      grep -E -e '^\[  FAILED  \] .*\([0-9]+ ms\)$|: Failure$' \
        -e 'error:|CMake Error|\*\*\* |runtime error:|ERROR: (Address|Leak)Sanitizer' \
        -e '^(DIFFERENT|differs: |failed: |comparer\.sh: |fuzz: |traces\.sh: )|outputs differ' "$journal" \
        | grep -v -E '^ +Start +[0-9]+: |Test +#[0-9]+: '
    } | awk '!vu[$0]++' | head -n 25)
  fi
  if [ -n "$echecs" ]; then
    echo "   what failed:"
    couper "   | " <<<"$echecs"
  fi
  # Fewer when the stage said what failed.
  local lignes=40
  [ -n "$quoi" ] && lignes=12
  echo "   the log's last lines:"
  grep -v -E '^\[ *[0-9]+%\]|^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$journal" \
    | tail -n "$lignes" | couper "   | "
  echo "   log: $journal"
}

# --- The stages ---------------------------------------------------------------

etape_build() {
  construire default
}

etape_unit() {
  command -v pdflatex >/dev/null \
    || notes+=("pdflatex is missing (texlive-latex-base): the LaTeX tableaux are not compiled")
  kpsewhich pgfcore.sty >/dev/null 2>&1 \
    || notes+=("pgf is missing (texlive-pictures): the Beamer slides are not compiled")
  command -v rsvg-convert >/dev/null \
    || notes+=("rsvg-convert is missing (librsvg2-bin): the pictures are not rendered")
  # The package's tests are the package stage's; the preset leaves out the
  # memcheck runs (a label filter here would replace its own).
  tester default -E '^(paquet|installation)\.'
}

etape_sanitizers() {
  construire check || return 1
  tester check
}

etape_format() {
  if ! command -v clang-format >/dev/null; then
    saut="clang-format is missing (Debian package clang-format)"
    return 0
  fi
  local fichiers=()
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t fichiers < <(git ls-files --cached --others --exclude-standard -- src tests bench fuzz web python \
                              | grep -E '\.(cpp|cc|cxx|h|hh|hpp)$' | while read -r f; do
                                [ -f "$f" ] && echo "$f"
                              done)
  else
    mapfile -t fichiers < <(find src tests bench fuzz web python -type f \
                              \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.h' \
                                 -o -name '*.hh' -o -name '*.hpp' \) -not -path '*/node_modules/*' \
                              2>/dev/null | sort)
  fi
  echo "### $(clang-format --version)"
  echo "### clang-format --dry-run --Werror on ${#fichiers[@]} files"
  local statut=0
  clang-format --dry-run --Werror "${fichiers[@]}" || statut=$?
  if [ "$statut" != 0 ]; then
    local mal
    mal=$(grep -oE '^[^: ]+\.(cpp|cc|cxx|h|hh|hpp):[0-9]+:[0-9]+: error' "$journal" | cut -d: -f1 | sort -u)
    notes+=("$(wc -l <<<"$mal") files not formatted (clang-format -i FILE rewrites one)")
    quoi=$mal
  else
    notes+=("${#fichiers[@]} files formatted")
  fi
  return "$statut"
}

etape_valgrind() {
  if ! command -v valgrind >/dev/null; then
    saut="valgrind is missing (Debian package valgrind)"
    return 0
  fi
  construire valgrind || return 1
  local executions
  executions=$(cd "$constructions" && ctest --preset valgrind -N | sed -n 's/^Total Tests: //p')
  if [ "${executions:-0}" = 0 ]; then
    saut="the valgrind build registered no memcheck run (valgrind not found by CMake)"
    return 0
  fi
  notes+=("memcheck on $executions runs")
  tester valgrind
}

etape_fuzz() {
  # clang and its libFuzzer runtime.
  if ! command -v clang++ >/dev/null \
     || ! [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
    saut="clang++ or its libFuzzer runtime is missing (Debian packages clang libclang-rt-dev)"
    return 0
  fi
  # In the checkout's build-fuzz/, where fuzz/fuzz.sh builds and runs it.
  construire fuzz "$racine" || return 1
  # The fuzzing time is shared: half to the plain run, half to runs with
  # options taken from the input (a second at least: 0 would not end).
  local simple=$(((secondes + 1) / 2))
  local avecOptions=$((secondes / 2 > 0 ? secondes / 2 : 1))
  local statut=0
  fuzzer plain "$simple" || statut=1
  fuzzer options "$avecOptions" || statut=1
  return "$statut"
}

# Fuzzes target $1 (plain or options) for $2 seconds; notes libFuzzer's count.
fuzzer() {
  local avant statut=0
  avant=$(wc -l <"$journal")
  echo "### fuzzing $1 runs for $2 s"
  bash fuzz/fuzz.sh "$1" "$2" 1 || statut=1
  notes+=("$1 runs, $2 s: $(tail -n +"$((avant + 1))" "$journal" | sed -n 's/^\(Done [0-9]* runs.*\)/\1/p' | tail -n 1)")
  return "$statut"
}

etape_package() {
  tester default -L 'paquet|installation'
}

# The Python package of python/: Debian's python3 (its pybind11, pytest and
# numpy), a venv with the system's packages, pip without an index and
# without the machine's pip settings, a proxy that leads nowhere (nothing
# downloaded: any try would fail), then its pytest tests against the
# default build's program.
# The venv and the extension's CMake build are kept in build-python/; 15
# minutes at most (about a minute on two cores).
etape_python() {
  local python=python3 dossier
  [ -x /usr/bin/python3 ] && python=/usr/bin/python3
  if ! "$python" -c 'import pytest, numpy, setuptools, wheel, venv, ensurepip' 2>/dev/null \
     || ! [ -f /usr/lib/cmake/pybind11/pybind11Config.cmake ] \
     || ! "$python" -c 'import sysconfig, os, sys; sys.exit(not os.path.isfile(os.path.join(sysconfig.get_paths()["include"], "Python.h")))'; then
    saut="pybind11, pytest or the Python headers are missing (Debian packages pybind11-dev python3-dev python3-pytest python3-numpy python3-venv python3-setuptools python3-wheel)"
    return 0
  fi
  dossier=$constructions/build-python
  echo "### $python -m venv --system-site-packages $dossier/venv"
  rm -rf "$dossier/venv"
  mkdir -p "$dossier"
  timeout 120 "$python" -m venv --system-site-packages "$dossier/venv" || return 1
  echo "### pip install --no-build-isolation --no-deps --no-index ./python"
  LEMKE_SOURCE=$racine LEMKE_PYTHON_BUILD=$dossier/cmake JOBS=$jobs \
    http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 \
    timeout 600 "$dossier/venv/bin/pip" --isolated install --no-build-isolation --no-deps \
    --no-index --no-cache-dir ./python || return 1
  rm -rf python/build python/*.egg-info
  echo "### pytest python/tests (LEMKE_PROGRAMME=$(dossier_de default)/lemke)"
  local statut=0
  (cd "$dossier" && LEMKE_PROGRAMME=$(dossier_de default)/lemke LEMKE_EXEMPLES=$racine/examples \
    timeout 300 "$dossier/venv/bin/python" -m pytest "$racine/python/tests" -q -p no:cacheprovider \
    </dev/null) || statut=$?
  notes+=("pytest: $(grep -E '(passed|failed|error|no tests ran).* in [0-9.]+s' "$journal" | tail -n 1 | tr -d '=' | sed 's/^ *//; s/ *$//')")
  if [ "$statut" = 5 ]; then
    quoi="pytest collected no tests in python/tests"
    return 1
  fi
  return "$statut"
}

etape_libcxx() {
  if ! command -v clang++ >/dev/null \
     || ! echo '#include <version>' | clang++ -stdlib=libc++ -x c++ -fsyntax-only - 2>/dev/null; then
    saut="clang++ or libc++ is missing (Debian packages clang libc++-dev libc++abi-dev)"
    return 0
  fi
  construire libcxx || return 1
  tester libcxx
}

etape_windows() {
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
    saut="MinGW-w64 or wine is missing (Debian packages g++-mingw-w64-x86-64 wine64 wine)"
    return 0
  fi
  construire windows || return 1
  local avant statut=0
  avant=$(wc -l <"$journal")
  echo "### the Windows program under wine against the Linux one"
  bash tests/windows/comparer.sh "$(dossier_de default)/lemke" "$(dossier_de windows)" || statut=1
  while read -r ligne; do notes+=("$ligne"); done < <(tail -n +"$((avant + 1))" "$journal" \
    | sed -n '/^\(.*runs compared.*\|.*test program.*\|unstable under wine.*\|.*comparison skipped\)$/p')
  return "$statut"
}

# Emscripten's WebAssembly build, its program under node against the Linux
# one, then the page in Debian's chromium driven by Playwright (playwright-core
# from npm, at the version of tests/web/package-lock.json). Each step has a
# fixed time limit, 20 minutes for the stage at most (it takes about two on
# two cores).
etape_web() {
  if ! command -v emcc >/dev/null || ! command -v node >/dev/null; then
    saut="emscripten or node is missing (Debian package emscripten)"
    return 0
  fi
  local web linux statut=0 avant
  web=$(dossier_de web)
  linux=$(dossier_de default)/lemke
  echo "### cmake --preset web -B $web"
  timeout 120 cmake --preset web -B "$web" || return 1
  echo "### cmake --build --preset web (in $constructions)"
  (cd "$constructions" && timeout 600 cmake --build --preset web -j "$jobs") || return 1
  echo "### the WebAssembly program under node against the Linux one"
  avant=$(wc -l <"$journal")
  timeout 240 node tests/web/comparer-node.mjs "$linux" "$web/site" || statut=1
  while read -r ligne; do notes+=("$ligne"); done < <(tail -n +"$((avant + 1))" "$journal" | grep '^web-node: ')
  mkdir -p "$web/npm"
  cp tests/web/package.json tests/web/package-lock.json "$web/npm/"
  if ! command -v chromium >/dev/null; then
    notes+=("chromium is missing (Debian package chromium): the browser test skipped")
  elif ! command -v npm >/dev/null; then
    notes+=("npm is missing (Debian package npm): the browser test skipped")
  elif ! (cd "$web/npm" && echo "### npm ci" && timeout 120 npm ci --no-audit --no-fund); then
    notes+=("playwright-core could not be installed (npm ci, see $journal): the browser test skipped")
  else
    echo "### the web page in chromium (screenshots in $web/captures/)"
    avant=$(wc -l <"$journal")
    (cd "$web/npm" && timeout 120 node "$racine/tests/web/navigateur.mjs" "$linux" ../site ../captures) \
      || statut=1
    while read -r ligne; do notes+=("$ligne"); done < <(tail -n +"$((avant + 1))" "$journal" | grep '^web-browser: ')
    notes+=("screenshots in $web/captures/")
  fi
  return "$statut"
}

# --- The run --------------------------------------------------------------------

declare -A statut_de=() temps_de=() raison_de=()
build_echoue=''
for etape in "${a_faire[@]}"; do
  journal=$journaux/$etape.log
  notes=() saut='' quoi=''
  if [ -n "${besoin_build[$etape]:-}" ] && [ -n "$build_echoue" ]; then
    statut_de[$etape]="not run"
    raison_de[$etape]="needs the default build, which failed"
    temps_de[$etape]=0
    echo "== $etape: not run: it needs the default build, which failed"
    continue
  fi
  echo "== $etape: ${role[$etape]}"
  debut=$SECONDS
  code=0
  "etape_$etape" >"$journal" 2>&1 || code=$?
  temps_de[$etape]=$((SECONDS - debut))
  [ ${#notes[@]} -eq 0 ] || printf '%s\n' "${notes[@]}" | couper "   "
  if [ -n "$saut" ]; then
    statut_de[$etape]=skipped
    raison_de[$etape]=$saut
    echo "== $etape: skipped: $saut"
  elif [ "$code" = 0 ]; then
    statut_de[$etape]=passed
    echo "== $etape: passed in ${temps_de[$etape]} s"
  else
    statut_de[$etape]=FAILED
    [ "$etape" = build ] && build_echoue=1
    extrait
    echo "== $etape: FAILED in ${temps_de[$etape]} s (log: $journal)"
  fi
done

reussies=0 ratees=0 sautees=0
echo
echo "== summary"
for etape in "${a_faire[@]}"; do
  case ${statut_de[$etape]} in
    passed) reussies=$((reussies + 1)) ;;
    FAILED) ratees=$((ratees + 1)) ;;
    *) sautees=$((sautees + 1)) ;;
  esac
  ligne=$(printf '  %-11s %-8s %5s s' "$etape" "${statut_de[$etape]}" "${temps_de[$etape]}")
  case ${statut_de[$etape]} in
    FAILED) ligne+="  log: $journaux/$etape.log" ;;
    skipped | "not run") ligne+="  (${raison_de[$etape]})" ;;
  esac
  echo "$ligne"
done
for etape in "${a_faire[@]}"; do
  if [ "${statut_de[$etape]}" = FAILED ]; then
    echo "FAILED: $etape (log: $journaux/$etape.log)"
  fi
done
if [ "$sautees" -gt 0 ]; then
  echo "check: $reussies passed, $ratees failed, $sautees skipped"
else
  echo "check: $reussies passed, $ratees failed"
fi
[ "$ratees" = 0 ]
