#!/usr/bin/env bash
# Builds the fuzz target with clang (AddressSanitizer, UBSan, libFuzzer) and
# fuzzes whole runs for the given number of seconds.
#   bash fuzz/fuzz.sh [SECONDS] [WORKERS] [extra libFuzzer options...]
# SECONDS defaults to 60, WORKERS to 1 (more runs libFuzzer's fork mode).
# New inputs go to fuzz/corpus-run/ (not versioned); the seeds in
# fuzz/corpus/ are only read. A finding is written to build-fuzz/ and the
# script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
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

mkdir -p fuzz/corpus-run
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
options=(-max_len=512 -timeout=30 -rss_limit_mb=2048 -max_total_time="$secondes"
         -dict=fuzz/lemke.dict -artifact_prefix=build-fuzz/ -print_final_stats=1)
if [ "$travailleurs" -gt 1 ]; then options+=(-fork="$travailleurs"); fi
build-fuzz/lemke_fuzz "${options[@]}" "$@" fuzz/corpus-run fuzz/corpus
