#!/usr/bin/env bash
# The web page's program against the native one on the same runs: an LCP of
# order 100 (bench/generer's flcp 100), its trace and --quiet, and a 10 × 10
# game (bimatrix 10 10) under --all and --all --quiet; the trace also with
# --threads 1, the native program then on one thread as the web one always
# is (the native trace of that order is formatted on threads). Prints for each the
# median times (REPETITIONS runs each, default 21, taken in turns) and the
# ratio web/native; fails if an output differs from the native one.
#
#   bash bench/web.sh            (needs emscripten and node: docs/web.md)
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}" --target lemke generer >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-3}" --target lemke_web >/dev/null

travail=$(mktemp -d /tmp/lemke-bench-web-XXXXXX)
trap 'rm -rf "$travail"' EXIT
build-bench/bench/generer flcp 100 >"$travail/flcp100.dat"
build-bench/bench/generer bimatrix 10 10 >"$travail/jeu10.dat"

node bench/web.mjs "$PWD/build-bench/lemke" build-web/site "${REPETITIONS:-21}" \
  "flcp 100 (trace)=$travail/flcp100.dat:" \
  "flcp 100 (trace), 1 thread=$travail/flcp100.dat:--threads 1" \
  "flcp 100 --quiet=$travail/flcp100.dat:--quiet" \
  "10x10 --all=$travail/jeu10.dat:--all" \
  "10x10 --all --quiet=$travail/jeu10.dat:--all --quiet"
