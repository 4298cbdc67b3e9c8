#!/usr/bin/env bash
# Runs the program (built without sanitizers) under valgrind's memcheck on
# each example file and each end-to-end case, with standard input at its
# end. Exits non-zero on any memory error or leak.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && apt-get install -y -qq valgrind >/dev/null
  else
    echo "valgrind: not installed and cannot be installed here; skipped"
    exit 0
  fi
fi

cmake -S . -B build-valgrind -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-valgrind -j 4 --target lemke >/dev/null
programme=$(pwd)/build-valgrind/lemke

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0
passes=0
for cas in examples/*/ tests/bout_en_bout/*/; do
  rm -f "$dossier/inputs.dat"
  if [ -f "$cas/inputs.dat" ]; then cp "$cas/inputs.dat" "$dossier/inputs.dat"; fi
  if (cd "$dossier" && valgrind -q --error-exitcode=99 --leak-check=full \
        --show-leak-kinds=all --errors-for-leak-kinds=all "$programme" \
        </dev/null >/dev/null 2>"$dossier/valgrind.txt"); then
    statut=0
  else
    statut=$?
  fi
  # The program's own statuses are 0 and 255; 99 is valgrind's.
  if [ "$statut" = 99 ] || [ -s "$dossier/valgrind.txt" ]; then
    echo "valgrind: FAILED on $cas"
    cat "$dossier/valgrind.txt"
    echecs=$((echecs + 1))
  else
    passes=$((passes + 1))
  fi
done
echo "valgrind: $passes runs without error or leak, $echecs with"
[ "$echecs" = 0 ]
