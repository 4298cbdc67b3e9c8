#!/usr/bin/env bash
# The plain double trace (no option: the whole tableau after each pivot)
# against a copy of its bytes, side by side in one run: for each problem, the
# median time of the run writing its trace into a file over that of a copy
# of the same bytes from the page cache into another file (cat), the two
# taken in turn, each into a new file; the cost of a launch alone (a run of
# true) is taken off both first. Each build and
# thread count named is measured in turn and must write the same bytes.
#
#   bash bench/rapports_trace.sh [problem ...]
#   AVANT=/tmp/old/build-bench/lemke FILS="1 2 4" bash bench/rapports_trace.sh
#
# Problems (bench/problemes.sh): default flcp200 flcp400. AVANT names another
# build of the program (an older commit's, say), measured first as it is;
# FILS (default: "default", the build's own choice) the values of --threads
# this build is measured with. REPETITIONS (default 5) runs per measure, the
# median kept; CPUS (default: none) the processors every run is pinned to
# (taskset -c, e.g. 8-11). Needs cmake, g++, /usr/bin/time (package time)
# and, for CPUS, taskset (util-linux).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-5}
avant=${AVANT:-}
cpus=${CPUS:-}
read -r -a fils <<<"${FILS:-default}"
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] || problemes=(flcp200 flcp400)

cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-3}" --target lemke generer >/dev/null
apres=$PWD/build-bench/lemke
[ -z "$avant" ] || avant=$(realpath "$avant")
epingle=()
[ -z "$cpus" ] || epingle=(taskset -c "$cpus")

travail=$(mktemp -d /tmp/lemke-trace-XXXXXX)
trap 'rm -rf "$travail"' EXIT
# generer, une_mesure and mediane.
source bench/problemes.sh

options=(--no-pause --no-meter --max-seconds 0)
# The median of field $2 over the lines of $travail/mesures of parity $1
# (1: the runs, 0: the copies).
colonne() {
  awk -v p="$1" -v f="$2" 'NR % 2 == p { print $f }' "$travail/mesures" | sort -n |
    awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
rapport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
temps() { awk -v t="$1" 'BEGIN { printf "%.3f", t / 1e6 }'; }

# The cost of a launch alone (a run of true), taken off every time.
read -r lancement _ < <(repetitions=$((repetitions * 3)) mediane "$travail" /dev/null "${epingle[@]}" true)
net() { echo $(($1 > lancement ? $1 - lancement : 0)); }

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) processors, medians of $repetitions runs${cpus:+, pinned to processors $cpus}"
printf '\n%-8s %-16s %10s %10s %8s %10s %12s\n' problem build "trace (s)" "copy (s)" ratio "peak MiB" bytes
for p in "${problemes[@]}"; do
  dossier=$travail/$p
  mkdir -p "$dossier"
  generer "$p" >"$dossier/inputs.dat"
  builds=()
  [ -z "$avant" ] || builds=("before|$avant|")
  for f in "${fils[@]}"; do
    if [ "$f" = default ]; then builds+=("after|$apres|"); else builds+=("after -t $f|$apres|$f"); fi
  done
  reference=
  for b in "${builds[@]}"; do
    IFS='|' read -r nom programme nombre <<<"$b"
    commande=("${epingle[@]}" "$programme" "${options[@]}")
    [ -z "$nombre" ] || commande+=(--threads "$nombre")
    # Every build writes the same bytes.
    une_mesure "$dossier" "$travail/trace" "${commande[@]}" >/dev/null
    if [ -z "$reference" ]; then
      reference=$travail/reference
      mv "$travail/trace" "$reference"
    elif ! cmp -s "$travail/trace" "$reference"; then
      echo "$p: $nom writes a different trace" >&2
      exit 1
    fi
    # The runs and the copies taken in turn, so that a change of the
    # machine's load falls on both.
    # The runs and the copies in turn, so that a change of the machine's
    # load falls on both; each into a new file (no truncation timed).
    for ((i = 0; i < repetitions; i++)); do
      rm -f "$travail/trace" "$travail/copie"
      une_mesure "$dossier" "$travail/trace" "${commande[@]}"
      rm -f "$travail/trace"
      une_mesure "$dossier" "$travail/copie" "${epingle[@]}" cat "$reference"
    done >"$travail/mesures"
    trace=$(colonne 1 1) memoire=$(colonne 1 2) copie=$(colonne 0 1)
    trace=$(net "$trace") copie=$(net "$copie")
    printf '%-8s %-16s %10s %10s %7sx %10.1f %12s\n' "$p" "$nom" "$(temps "$trace")" "$(temps "$copie")" \
      "$(rapport "$trace" "$copie")" "$(awk -v m="$memoire" 'BEGIN { print m / 1024 }')" "$(stat -c %s "$reference")"
    rm -f "$travail/trace" "$travail/copie"
  done
  rm -f "$reference"
done
