#!/usr/bin/env bash
# Every check of the project, one stage after another: the program and its
# tests under AddressSanitizer and UBSan, the program under valgrind's memcheck
# on every example and end-to-end case, a minute of fuzzing (the plain run
# and runs with options, half each), the Debian
# package and the installed library, the build with clang and libc++ and its
# tests, the Windows program under wine against the Linux one, and the web
# page: its WebAssembly program under node against the Linux one and the page
# in a headless chromium. Each stage
# prints one line; the tools' output goes to log files, shown when a stage
# fails. Ends with the tests' summary; exits non-zero when anything fails.
#   JOBS          cores for the builds and the tests (default: all)
#   FUZZ_SECONDS  fuzzing time (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
secondes=${FUZZ_SECONDS:-60}
mkdir -p build-check

# What a fresh Debian machine lacks, installed when we are root. The builds
# for other systems (MinGW-w64 and wine; clang's libc++) are skipped when
# their packages cannot be had, and so are the renderings of the pictures
# (librsvg) and the compilation of the LaTeX tableaux (pdflatex).
paquets=(cmake g++ libgtest-dev libboost-dev libgmp-dev valgrind clang libclang-rt-dev lrslib)
facultatifs=(g++-mingw-w64-x86-64 wine64 libc++-dev libc++abi-dev librsvg2-bin
             texlive-latex-base texlive-latex-recommended emscripten chromium)
# The packages of the list named $1 not installed yet.
manquants() {
  local -n liste=$1
  command -v dpkg-query >/dev/null || return 0
  for paquet in "${liste[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'ok installed'; then
      echo "$paquet"
    fi
  done
}
mapfile -t manquants_requis < <(manquants paquets)
mapfile -t manquants_facultatifs < <(manquants facultatifs)
if [ ${#manquants_requis[@]} -gt 0 ] || [ ${#manquants_facultatifs[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq >build-check/install.log 2>&1 || true
    if [ ${#manquants_requis[@]} -gt 0 ]; then
      echo "== installing ${manquants_requis[*]}"
      if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${manquants_requis[@]}" \
             >>build-check/install.log 2>&1; then
        cat build-check/install.log
        exit 1
      fi
    fi
    if [ ${#manquants_facultatifs[@]} -gt 0 ]; then
      echo "== installing ${manquants_facultatifs[*]}"
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${manquants_facultatifs[@]}" \
        >>build-check/install.log 2>&1 || echo "   could not be installed: see build-check/install.log"
    fi
  else
    echo "== not installed, and not root to install them:" \
      "${manquants_requis[*]} ${manquants_facultatifs[*]}"
  fi
fi

# Runs the command after the log file $1, its output going to that file. When
# the command fails, shows the file from its first error on (or its end), and
# stops the script.
journal() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "failed: $*; from $log:"
    local ligne
    ligne=$(grep -n -i -m 1 'error' "$log" | cut -d: -f1)
    if [ -n "$ligne" ]; then
      tail -n +"$((ligne > 5 ? ligne - 5 : 1))" "$log" | grep -v '^\[ *[0-9]*%\]' | head -n 100 || true
    else
      tail -n 100 "$log"
    fi
    exit 1
  fi
}

# Builds preset $1, its output in $1's build folder, and reports the warnings.
construire() {
  local dossier=build-$1
  mkdir -p "$dossier"
  journal "$dossier/configure.log" cmake --preset "$1"
  journal "$dossier/build.log" cmake --build --preset "$1" -j "$jobs"
  local avertissements
  avertissements=$(grep -c 'warning:' "$dossier/build.log" || true)
  if [ "$avertissements" -gt 0 ]; then
    echo "   $avertissements compiler warnings: see $dossier/build.log"
  fi
}

# Runs test preset $1, its output in $2, with the further ctest arguments
# from $4 on. Prints ctest's summary (with "short" as $3, its first line
# only) or, when a test fails, the whole output but the passed tests;
# returns ctest's status.
tester() {
  local statut=0
  ctest --preset "$1" -j "$jobs" "${@:4}" </dev/null >"$2" 2>&1 || statut=$?
  if [ "$statut" != 0 ]; then
    grep -v ' Passed ' "$2"
  elif [ "${3:-}" = short ]; then
    sed -n 's/^\(.*tests passed, .*\)/   \1/p' "$2"
  else
    sed -n '/tests passed, /,$p' "$2"
  fi
  return "$statut"
}

echo "== building the sanitizer build"
construire check

echo "== building the valgrind build"
construire valgrind
executions=$(ctest --preset valgrind -N | sed -n 's/^Total Tests: //p')
if [ "${executions:-0}" -gt 0 ]; then
  echo "== valgrind on $executions runs"
  tester valgrind build-valgrind/ctest.log short
else
  echo "== valgrind not found: memcheck skipped"
fi

# clang and its libFuzzer runtime.
if command -v clang++ >/dev/null \
   && [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
  echo "== building the fuzz targets"
  construire fuzz
  # The fuzzing time is shared: half to the plain run, half to runs with
  # options taken from the input (a second at least: 0 would not end).
  simple=$(((secondes + 1) / 2))
  avecOptions=$((secondes / 2 > 0 ? secondes / 2 : 1))
  echo "== fuzzing plain runs for $simple s"
  journal build-fuzz/fuzz.log bash fuzz/fuzz.sh plain "$simple" 1
  sed -n 's/^\(Done [0-9]* runs.*\)/   \1/p' build-fuzz/fuzz.log
  echo "== fuzzing runs with options for $avecOptions s"
  journal build-fuzz/fuzz-options.log bash fuzz/fuzz.sh options "$avecOptions" 1
  sed -n 's/^\(Done [0-9]* runs.*\)/   \1/p' build-fuzz/fuzz-options.log
else
  echo "== clang++ or its libFuzzer runtime is missing: fuzzing skipped"
fi

echo "== building the default build, its package and the installed library"
construire default
tester default build/ctest-paquet.log short -L 'paquet|installation'

# clang with libc++, the nearest to a macOS build here.
if command -v clang++ >/dev/null \
   && echo '#include <version>' | clang++ -stdlib=libc++ -x c++ -fsyntax-only - 2>/dev/null; then
  echo "== building with clang and libc++"
  construire libcxx
  echo "== the tests of the libc++ build"
  tester libcxx build-libcxx/ctest.log short || echec=1
else
  echo "== libc++ is missing: its build skipped"
fi

if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null; then
  echo "== building the Windows program (MinGW-w64)"
  construire windows
  echo "== the Windows program under wine against the Linux one"
  journal build-windows/comparaison.log bash tests/windows/comparer.sh build/lemke build-windows
  sed -n 's/^\(.*runs compared.*\|.*test program.*\|unstable under wine.*\|.*comparison skipped\)/   \1/p' \
    build-windows/comparaison.log
else
  echo "== MinGW-w64 or wine is missing: the Windows build skipped"
fi

# The web page: Emscripten's WebAssembly build, its program under node against
# the Linux one, then the page in Debian's chromium driven by Playwright
# (playwright-core from npm, at the version of tests/web/package-lock.json).
# Each step has a fixed time limit, 20 minutes for the stage at most (it takes
# about two on two cores).
if command -v emcc >/dev/null && command -v node >/dev/null; then
  echo "== building the web page (Emscripten)"
  mkdir -p build-web
  journal build-web/configure.log timeout 120 cmake --preset web
  journal build-web/build.log timeout 600 cmake --build --preset web -j "$jobs"
  echo "== the WebAssembly program under node against the Linux one"
  if timeout 240 node tests/web/comparer-node.mjs build/lemke build-web/site >build-web/node.log 2>&1; then
    sed -n 's/^\(web-node: .*\)/   \1/p' build-web/node.log
  else
    # Fifty lines at most (head ends the pipe early: not a failure).
    grep -v '^web-node' build-web/node.log | head -n 50 || true
    tail -n 1 build-web/node.log
    echec=1
  fi
  if [ "$(id -u)" = 0 ] && ! command -v npm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm >>build-check/install.log 2>&1 || true
  fi
  mkdir -p build-web/npm
  cp tests/web/package.json tests/web/package-lock.json build-web/npm/
  if ! command -v chromium >/dev/null; then
    echo "== chromium is missing: the browser test skipped"
  elif ! command -v npm >/dev/null \
       || ! (cd build-web/npm && timeout 120 npm ci --no-audit --no-fund) >build-web/npm.log 2>&1; then
    echo "== playwright-core could not be installed (see build-web/npm.log): the browser test skipped"
  else
    echo "== the web page in chromium (screenshots in build-web/captures/)"
    if (cd build-web/npm && timeout 120 node ../../tests/web/navigateur.mjs ../../build/lemke ../site ../captures) \
         >build-web/navigateur.log 2>&1; then
      sed -n 's/^\(web-browser: .*\)/   \1/p' build-web/navigateur.log
    else
      tail -n 50 build-web/navigateur.log
      echec=1
    fi
  fi
else
  echo "== emscripten or node is missing: the web page skipped"
fi

echo "== unit and end-to-end tests"
if ! command -v pdflatex >/dev/null; then
  echo "   pdflatex is missing (texlive-latex-base): the LaTeX tableaux are not compiled"
fi
tester check build-check/ctest.log || echec=1
exit "${echec:-0}"
