#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UBSan, libFuzzer) and
# fuzzes one of them for the given number of seconds.
#   bash fuzz/fuzz.sh [plain|options] [SECONDS] [WORKERS] [extra libFuzzer options...]
# plain (the default) fuzzes the plain run (lemke_fuzz), options the runs
# with options taken from the input's first two bytes (lemke_fuzz_options).
# SECONDS defaults to 60, WORKERS to 1 (more runs libFuzzer's fork mode).
# New inputs go to fuzz/corpus-run/, or fuzz/corpus-options-run/ (not
# versioned); the seeds in fuzz/corpus/, or fuzz/corpus-options/, are only
# read. A finding is written to build-fuzz/ (options-* for the options) and
# the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
cible=plain
case "${1:-}" in
  plain | options)
    cible=$1
    shift
    ;;
esac
secondes=${1:-60}
travailleurs=${2:-1}
shift $(( $# < 2 ? $# : 2 ))

# clang and its libFuzzer runtime.
a_clang() {
  command -v clang++ >/dev/null &&
    [ -f "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]
}
if ! a_clang; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && apt-get install -y -qq clang libclang-rt-dev >/dev/null
  fi
  if ! a_clang; then
    echo "fuzz: clang++ or its libFuzzer runtime is missing and cannot be installed here; fuzzing skipped"
    exit 0
  fi
fi

# The build's output goes to build-fuzz/fuzz-build.log, shown when it fails.
mkdir -p build-fuzz
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"; } \
     >build-fuzz/fuzz-build.log 2>&1; then
  tail -n 60 build-fuzz/fuzz-build.log
  exit 1
fi

if [ "$cible" = options ]; then
  # Two bytes of options before the problem's 512.
  programme=build-fuzz/lemke_fuzz_options
  corpus=fuzz/corpus-options-run
  graines=fuzz/corpus-options
  longueur=514
  prefixe=build-fuzz/options-
else
  programme=build-fuzz/lemke_fuzz
  corpus=fuzz/corpus-run
  graines=fuzz/corpus
  longueur=512
  prefixe=build-fuzz/
fi
mkdir -p "$corpus"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
options=(-max_len="$longueur" -timeout=30 -rss_limit_mb=2048 -max_total_time="$secondes"
         -dict=fuzz/lemke.dict -artifact_prefix="$prefixe" -print_final_stats=1)
if [ "$travailleurs" -gt 1 ]; then options+=(-fork="$travailleurs"); fi
"$programme" "${options[@]}" "$@" "$corpus" "$graines"
