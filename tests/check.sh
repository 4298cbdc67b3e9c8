#!/usr/bin/env bash
# Builds the program and every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# A fresh Debian machine may lack the toolchain; install it when we can.
if ! command -v cmake >/dev/null || ! command -v g++ >/dev/null \
   || [ ! -d /usr/src/googletest ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && apt-get install -y -qq cmake g++ libgtest-dev >/dev/null
  fi
fi

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-check -DLEMKE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-check -j "$jobs"
ctest --test-dir build-check --output-on-failure -j "$jobs" </dev/null
