#!/usr/bin/env bash
# Every solution of random LCPs: `lemke --all --quiet`, in doubles and under
# --exact, on LCPs of orders 8, 12, 14 and 16 (or the orders given) of two
# kinds: bench/generer's, whose M is positive definite (a P-matrix: one
# solution, and the search cuts little), and integers in [-9, 9] for M and q
# (often none or several). Prints, per order and kind, the median wall time
# of each road, the largest peak resident memory (GNU time's, when
# installed) and the extreme solutions found, summed over the problems.
#
#   bash bench/solutions.sh [order ...]
#
# PROBLEMS (default 5) sets the problems per order and kind (seeds 1 … PROBLEMS).
set -euo pipefail
cd "$(dirname "$0")/.."

problemes=${PROBLEMS:-5}
ordres=("$@")
[ ${#ordres[@]} -gt 0 ] || ordres=(8 12 14 16)

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j 3 >/dev/null
lemke=$PWD/build-bench/lemke

travail=$(mktemp -d /tmp/lemke-solutions-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# An LCP of order $1, integers in [-9, 9], from the seed $2.
entiers() {
  awk -v n="$1" -v graine="$2" 'BEGIN {
    srand(graine); printf "#type: flcp\n%d\n\nM\n", n
    for (i = 0; i < n; ++i) { s = ""; for (j = 0; j < n; ++j) s = s int(rand() * 19 - 9) " "; print s }
    s = ""; for (i = 0; i < n; ++i) s = s int(rand() * 19 - 9) " "; printf "\nq\n%s\n", s
  }'
}

# Seconds taken by a run of lemke on the problem, its peak memory in kB
# appended to $travail/memoire when GNU time is there.
chrono() {
  local debut fin
  debut=$(date +%s.%N)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -a -o "$travail/memoire" "$@" >"$travail/sortie.txt" 2>/dev/null </dev/null || true
  else
    "$@" >"$travail/sortie.txt" 2>/dev/null </dev/null || true
  fi
  fin=$(date +%s.%N)
  echo "$fin - $debut" | bc
}

mediane() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }

printf '| order | kind | problems | median s | median s, --exact | peak memory | extreme solutions found |\n'
printf '|---|---|---|---|---|---|---|\n'
for n in "${ordres[@]}"; do
  for sorte in definie entiers; do
    : >"$travail/t"; : >"$travail/te"; : >"$travail/memoire"
    total=0
    for graine in $(seq 1 "$problemes"); do
      if [ "$sorte" = definie ]; then
        build-bench/bench/generer flcp "$n" "$graine" >"$travail/inputs.dat"
      else
        entiers "$n" "$graine" >"$travail/inputs.dat"
      fi
      chrono "$lemke" --no-pause --all --quiet "$travail/inputs.dat" >>"$travail/t"
      k=$(sed -n "s/^Nombre de solutions extremes : //p" "$travail/sortie.txt")
      total=$((total + ${k:-0}))
      chrono "$lemke" --no-pause --all --quiet --exact "$travail/inputs.dat" >>"$travail/te"
    done
    memoire="-"
    [ -s "$travail/memoire" ] && memoire="$(sort -n "$travail/memoire" | tail -1) kB"
    nom="M positive definite"
    [ "$sorte" = definie ] || nom="integers in [-9, 9]"
    printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$n" "$nom" "$problemes" \
      "$(mediane <"$travail/t")" "$(mediane <"$travail/te")" "$memoire" "$total"
  done
done
