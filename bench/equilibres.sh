#!/usr/bin/env bash
# Every equilibrium of random games: `lemke --all --quiet` side by side with
# Debian's lrsnash (package lrslib) on the same games, 5 × 5, 10 × 10 and
# 15 × 15 (bench/generer's games, losses in hundredths in [1, 100]; lrsnash
# gets the payoffs -100 × loss, integers). Prints, per size, the median wall
# time of each program and the equilibria each found, summed over the games.
#
#   bash bench/equilibres.sh [size ...]
#
# GAMES (default 5) sets the games per size (seeds 1 … GAMES). OPTIONS (default
# --lexico) are added to lemke's: the paths of 15 × 15 games are often longer
# than the plain rule's pivot limit of 2N + 11, which --lexico lifts.
set -euo pipefail
cd "$(dirname "$0")/.."

jeux=${GAMES:-5}
options=${OPTIONS---lexico}
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(5 10 15)
command -v lrsnash >/dev/null || { echo "lrsnash not found (apt-get install lrslib)" >&2; exit 2; }

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j 4 >/dev/null
lemke=$PWD/build-bench/lemke

travail=$(mktemp -d /tmp/lemke-equilibres-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The lrsnash file of a problem file: sizes, then both matrices as payoffs.
vers_lrsnash() {
  awk 'NR == 2 { m = $1 } NR == 3 { n = $1; print m, n; print "" }
       /^[AB]$/ { lignes = m; next }
       lignes > 0 && NF > 0 {
         s = ""; for (i = 1; i <= NF; ++i) s = s sprintf("%d ", -int($i * 100 + 0.5)); print s
         if (--lignes == 0) print ""
       }' "$1"
}

# Seconds taken by a command.
chrono() {
  local debut fin
  debut=$(date +%s.%N)
  "$@" >"$travail/sortie.txt" 2>/dev/null </dev/null || true
  fin=$(date +%s.%N)
  echo "$fin - $debut" | bc
}

mediane() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }

printf '| game | games | lemke --all --quiet %s: median s | equilibria found | lrsnash: median s | equilibria found |\n' "$options"
printf '|---|---|---|---|---|---|\n'
for t in "${tailles[@]}"; do
  : >"$travail/t_lemke"; : >"$travail/t_lrs"
  total_lemke=0; total_lrs=0; limites=0
  for graine in $(seq 1 "$jeux"); do
    build-bench/bench/generer bimatrix "$t" "$t" "$graine" >"$travail/inputs.dat"
    vers_lrsnash "$travail/inputs.dat" >"$travail/jeu.txt"
    chrono "$lemke" --no-pause --all --quiet $options "$travail/inputs.dat" >>"$travail/t_lemke"
    n=$(sed -n "s/^Nombre d'equilibres trouves : //p" "$travail/sortie.txt")
    grep -q 'limite de pivots' "$travail/sortie.txt" && limites=$((limites + 1))
    total_lemke=$((total_lemke + ${n:-0}))
    chrono lrsnash "$travail/jeu.txt" >>"$travail/t_lrs"
    n=$(sed -n 's/^\*Number of equilibria found: //p' "$travail/sortie.txt")
    total_lrs=$((total_lrs + ${n:-0}))
  done
  note=""
  [ "$limites" -eq 0 ] || note=" ($limites games with a path on the pivot limit)"
  printf '| %s × %s | %s | %s | %s%s | %s | %s |\n' "$t" "$t" "$jeux" \
    "$(mediane <"$travail/t_lemke")" "$total_lemke" "$note" "$(mediane <"$travail/t_lrs")" "$total_lrs"
done
