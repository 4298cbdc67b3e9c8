#!/usr/bin/env bash
# Whether two builds of lemke write the same runs of one path: the whole
# output and status, byte for byte, of quiet runs (-q, with --lexico, with
# --label 0, with --max-pivots 3000) and of whole traces, on random games of
# bench/generer (2 × 2 to 12 × 12 and 30 × 30; nondegenerate, losses in
# hundredths, and degenerate, integer losses 1 … 5) and random LCPs
# (positive definite in thousandths, integers of dominant diagonal), SEEDS
# seeds of each (default 5), and on LCPs of zeros and signed zeros. For a
# change that should leave every byte as it is, such as a faster pivot.
#
#   bash bench/memes_chemins.sh OLD_LEMKE NEW_LEMKE
#
# Prints each run that differs, then the count; exits 1 if any does.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 OLD_LEMKE NEW_LEMKE" >&2; exit 2; }
ancien=$(realpath "$1")
nouveau=$(realpath "$2")
graines=${SEEDS:-5}

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j "${JOBS:-3}" --target generer >/dev/null
generer=build-bench/bench/generer

travail=$(mktemp -d /tmp/lemke-memes-chemins-XXXXXX)
trap 'rm -rf "$travail"' EXIT

total=0
differences=0
# Runs both builds on the problem file $2 with the options from $3 on;
# counts it, and names it if they differ.
comparer() {
  local nom=$1 fichier=$2 a b
  shift 2
  a=0; b=0
  "$ancien" --no-pause "$@" "$fichier" >"$travail/ancien.txt" 2>&1 </dev/null || a=$?
  "$nouveau" --no-pause "$@" "$fichier" >"$travail/nouveau.txt" 2>&1 </dev/null || b=$?
  total=$((total + 1))
  if [ "$a" != "$b" ] || ! cmp -s "$travail/ancien.txt" "$travail/nouveau.txt"; then
    differences=$((differences + 1))
    echo "differs: $nom $* (status $a, $b)"
  fi
}

# Every way of running one path on the file $2 (named $1); whole traces too
# when $3 is 1.
chaque() {
  local nom=$1 fichier=$2 traces=$3 options
  for options in "-q" "-q --lexico" "-q --label 0" "-q --label 0 --lexico" \
    "-q --label 0 --max-pivots 3000" "-q --max-pivots 3000"; do
    # shellcheck disable=SC2086
    comparer "$nom" "$fichier" $options
  done
  if [ "$traces" = 1 ]; then
    comparer "$nom" "$fichier"
    comparer "$nom" "$fichier" --lexico
    comparer "$nom" "$fichier" --label 0
  fi
}

for ((g = 1; g <= graines; g++)); do
  for taille in 2 3 4 5 6 8 10 12; do
    "$generer" bimatrix "$taille" $((taille + g % 3)) "$g" >"$travail/jeu.dat"
    chaque "bimatrix $taille $g" "$travail/jeu.dat" 1
    "$generer" degenere "$taille" "$taille" "$g" >"$travail/jeu.dat"
    chaque "degenere $taille $g" "$travail/jeu.dat" 1
    "$generer" flcp "$taille" "$g" >"$travail/lcp.dat"
    chaque "flcp $taille $g" "$travail/lcp.dat" 1
    "$generer" entiers "$taille" "$g" >"$travail/lcp.dat"
    chaque "entiers $taille $g" "$travail/lcp.dat" 1
  done
  "$generer" bimatrix 30 30 "$g" >"$travail/jeu.dat"
  chaque "bimatrix 30 $g" "$travail/jeu.dat" 0
  "$generer" degenere 30 30 "$g" >"$travail/jeu.dat"
  chaque "degenere 30 $g" "$travail/jeu.dat" 0
done

# LCPs whose M and q hold zeros, some written -0.
zeros=(
  "0 1 0\n-1 0 2\n0 -2 0|-1 0 -2"
  "1 0 0\n0 -0 1\n0 1 0|-0 -1 -0"
  "0 0 1\n0 0 1\n-1 -1 0|-1 -0 2"
  "2 -0 -0\n-0 2 -0\n-0 -0 2|-1 -1 -1"
)
for ((k = 0; k < ${#zeros[@]}; k++)); do
  IFS='|' read -r M q <<<"${zeros[k]}"
  printf '#type: flcp\n3\n\nM\n%b\n\nq\n%s\n' "$M" "$q" >"$travail/zeros.dat"
  chaque "zeros $k" "$travail/zeros.dat" 1
done

echo "$total runs, $differences differ"
[ "$differences" -eq 0 ]
