#!/usr/bin/env bash
# The exact road's ratios to the double road, side by side in one run: for
# each problem, the median time of `--exact --quiet` over that of `--quiet`
# (double), and for the problems of order 100 or less, the median time of
# the whole exact trace over that of a copy of its bytes from the page
# cache into a file (cat); the cost of a launch alone (a run of true) is
# taken off every time first. With AVANT naming another build of the program
# (an older commit's, say), its ratios in the same run beside.
#
#   bash bench/rapports_exacts.sh [problem ...]
#   AVANT=/tmp/old/build-bench/lemke CPU=13 bash bench/rapports_exacts.sh
#
# Problems (bench/problemes.sh): default ent100 ent150 ent200 (integers, a
# dominant diagonal), six100 six150 six200 (positive definite, millionths)
# and flcp100 flcp150 flcp200 (the same in thousandths). REPETITIONS
# (default 5) runs per measure, the median kept (three times as many for the
# double road's few milliseconds and for the launch alone); CPU (default: none) the
# processor every run is pinned to (taskset). Every run has --max-seconds 0.
# Needs cmake, g++, /usr/bin/time (package time), libgmp-dev and, for CPU,
# taskset (util-linux).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-5}
avant=${AVANT:-}
cpu=${CPU:-}
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] ||
  problemes=(ent100 ent150 ent200 six100 six150 six200 flcp100 flcp150 flcp200)

cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}" --target lemke generer >/dev/null
apres=$PWD/build-bench/lemke
[ -z "$avant" ] || avant=$(realpath "$avant")
epingle=()
[ -z "$cpu" ] || epingle=(taskset -c "$cpu")

travail=$(mktemp -d /tmp/lemke-rapports-XXXXXX)
trap 'rm -rf "$travail"' EXIT
# generer, une_mesure and mediane.
source bench/problemes.sh

options=(--no-pause --no-meter --max-seconds 0)
# The ratio a / b of two medians in microseconds, with one decimal.
rapport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }'; }
temps() { awk -v t="$1" 'BEGIN { printf "%.3f", t / 1e6 }'; }

# The cost of a launch alone (a run of true), taken off every time.
read -r lancement _ < <(repetitions=$((repetitions * 3)) mediane "$travail" /dev/null "${epingle[@]}" true)
net() { echo $(($1 > lancement ? $1 - lancement : 0)); }

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), medians of $repetitions runs${cpu:+, pinned to processor $cpu}"
printf '\n%-8s %-6s %-7s %12s %12s %8s\n' problem mode build "exact (s)" "reference (s)" ratio
for p in "${problemes[@]}"; do
  dossier=$travail/$p
  mkdir -p "$dossier"
  generer "$p" >"$dossier/inputs.dat"
  taille=${p//[a-z]/}
  builds=("after|$apres")
  [ -z "$avant" ] || builds=("before|$avant" "${builds[@]}")
  for b in "${builds[@]}"; do
    nom=${b%%|*} programme=${b#*|}
    read -r double _ < <(repetitions=$((repetitions * 3)) mediane "$dossier" /dev/null "${epingle[@]}" "$programme" "${options[@]}" --quiet)
    read -r exact _ < <(mediane "$dossier" /dev/null "${epingle[@]}" "$programme" "${options[@]}" --quiet --exact)
    double=$(net "$double") exact=$(net "$exact")
    printf '%-8s %-6s %-7s %12s %12s %8s\n' "$p" quiet "$nom" "$(temps "$exact")" "$(temps "$double")" "$(rapport "$exact" "$double")"
    if [ "$taille" -le 100 ]; then
      read -r trace _ < <(mediane "$dossier" "$travail/trace" "${epingle[@]}" "$programme" "${options[@]}" --exact)
      read -r copie _ < <(mediane "$dossier" "$travail/copie" "${epingle[@]}" cat "$travail/trace")
      trace=$(net "$trace") copie=$(net "$copie")
      printf '%-8s %-6s %-7s %12s %12s %8s  (%s bytes)\n' "$p" trace "$nom" "$(temps "$trace")" "$(temps "$copie")" "$(rapport "$trace" "$copie")" "$(stat -c %s "$travail/trace")"
      rm -f "$travail/trace" "$travail/copie"
    fi
  done
done
