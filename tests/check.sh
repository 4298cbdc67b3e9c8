#!/usr/bin/env bash
# Builds the program and every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# A fresh Debian machine may lack the toolchain; install it when we can.
if ! command -v cmake >/dev/null || ! command -v g++ >/dev/null \
   || [ ! -d /usr/src/googletest ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && apt-get install -y -qq cmake g++ libgtest-dev lrslib >/dev/null
  fi
fi

jobs=${JOBS:-$(nproc)}
# A test whose memory runs away dies at 4 GB instead of exhausting the machine.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:hard_rss_limit_mb=4096
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-check -DLEMKE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-check -j "$jobs"

# The program under memcheck on the examples and the end-to-end cases, and a
# minute of fuzzing; each skips itself where its tool cannot be had.
bash tests/valgrind.sh
mkdir -p build-fuzz
bash fuzz/fuzz.sh "${FUZZ_SECONDS:-60}" 1 2>build-fuzz/fuzz.log || {
  tail -n 60 build-fuzz/fuzz.log
  exit 1
}
grep -E '^Done [0-9]+ runs' build-fuzz/fuzz.log || true

# Last, so that its summary closes the output.
ctest --test-dir build-check --output-on-failure -j "$jobs" </dev/null
