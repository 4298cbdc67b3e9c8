#!/usr/bin/env bash
# Whether two builds of lemke write the same enumeration: the whole output
# and status of `--all --quiet` (and of OPTIONS, default none), byte for
# byte, on the games of the gallery (examples/) and on random games 2 × 2 to
# 10 × 10 of bench/generer: nondegenerate (losses in hundredths) and
# degenerate (integer losses 1 … 5), GAMES seeds of each (default 10). For
# a change that should leave every answer as it is, such as a faster road.
#
#   bash bench/memes_sorties.sh OLD_LEMKE NEW_LEMKE
#
# Prints each game that differs, then the count; exits 1 if any does.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 OLD_LEMKE NEW_LEMKE" >&2; exit 2; }
ancien=$(realpath "$1")
nouveau=$(realpath "$2")
jeux=${GAMES:-10}
options=${OPTIONS-}

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j "${JOBS:-3}" --target generer >/dev/null

travail=$(mktemp -d /tmp/lemke-memes-sorties-XXXXXX)
trap 'rm -rf "$travail"' EXIT

total=0
differences=0
# Runs both builds on a problem file; counts it, and names it if they differ.
comparer() {
  local nom=$1 fichier=$2 a b
  a=0; b=0
  "$ancien" --no-pause --all --quiet --max-seconds 0 $options "$fichier" >"$travail/ancien.txt" 2>&1 </dev/null || a=$?
  "$nouveau" --no-pause --all --quiet --max-seconds 0 $options "$fichier" >"$travail/nouveau.txt" 2>&1 </dev/null || b=$?
  total=$((total + 1))
  if [ "$a" != "$b" ] || ! cmp -s "$travail/ancien.txt" "$travail/nouveau.txt"; then
    differences=$((differences + 1))
    echo "differs: $nom (status $a, $b)"
  fi
}

for f in examples/*/inputs.dat; do
  grep -q '^#type: bimatrix' "$f" && comparer "$f" "$f"
done
for taille in 2 3 4 5 6 7 8 9 10; do
  for genre in bimatrix degenere; do
    for graine in $(seq 1 "$jeux"); do
      build-bench/bench/generer "$genre" "$taille" "$taille" "$graine" >"$travail/inputs.dat"
      comparer "$genre $taille × $taille, seed $graine" "$travail/inputs.dat"
    done
  done
done
# Rectangular games, both ways.
for graine in $(seq 1 "$jeux"); do
  for genre in bimatrix degenere; do
    build-bench/bench/generer "$genre" 3 7 "$graine" >"$travail/inputs.dat"
    comparer "$genre 3 × 7, seed $graine" "$travail/inputs.dat"
    build-bench/bench/generer "$genre" 8 4 "$graine" >"$travail/inputs.dat"
    comparer "$genre 8 × 4, seed $graine" "$travail/inputs.dat"
  done
done
echo "$differences of $total games differ"
[ "$differences" -eq 0 ]
