#!/usr/bin/env bash
# The exact reading of long numbers (--exact): an LCP of order 2 whose M
# holds one number of N digits, an integer ("1234...") or a fraction
# ("0.1234..."), where the answer does not hold it (M = ((1, N), (0, 1)),
# q = (-1, 1), z = (1, 0)), so that the time is that of reading the number
# and of the few products of the pivots, not of writing it. Runs the default
# build (GMP), the build on Boost's own integers (-DLEMKE_GMP=OFF) and, when
# AVANT names it, another build of the program (an older commit's, say).
# Reports the median wall time, the peak memory and the time per million
# digits, which stays about flat when the reading is linear.
#
#   bash bench/lecture_exacte.sh [DIGITS ...]
#   AVANT=/tmp/old/build/lemke bash bench/lecture_exacte.sh 200000 2000000 10485760
#
# DIGITS default: 200000 2000000 10485760 (10 MB). REPETITIONS (default 3)
# sets the runs per measure, the median kept; runs beyond 20 s are made once.
# LIMITE (default 120) the seconds after which a run is stopped and reported
# as "> LIMITE"; a run that refuses the number says so with its status.
# BOOST=0 leaves out the Boost build. Every run has --max-digits 0
# --max-seconds 0: no bound stops one road before another.
# Needs cmake, g++, /usr/bin/time (package time), libboost-dev, libgmp-dev and libbenchmark-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-3}
limite=${LIMITE:-120}
avecBoost=${BOOST:-1}
avant=${AVANT:-}
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(200000 2000000 10485760)
jobs=${JOBS:-3}

# construire_gmp_et_boost (sets gmp and boost); this script has its own une_mesure.
source bench/problemes.sh
construire_gmp_et_boost lemke
[ -z "$avant" ] || avant=$(realpath "$avant")

travail=$(mktemp -d /tmp/lemke-lecture-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# One run in folder $1 of the command from $2 on, standard input at its end:
# prints "microseconds peak_KB", "- -" when it lasted beyond $limite, or
# "refused STATUS" when it ended otherwise than with status 0.
une_mesure() {
  local dossier=$1 debut fin statut=0
  shift
  debut=$(date +%s%N)
  (cd "$dossier" && timeout "$limite" /usr/bin/time -f %M -o "$travail/memoire" "$@" \
    </dev/null >"$travail/sortie.txt" 2>/dev/null) || statut=$?
  fin=$(date +%s%N)
  if [ "$statut" = 124 ]; then
    echo "- -"
  elif [ "$statut" != 0 ]; then
    echo "refused $statut"
  else
    echo "$(( (fin - debut) / 1000 )) $(tail -n 1 "$travail/memoire")"
  fi
}

# The median of $repetitions runs, or the first alone when it lasts beyond
# 20 s, beyond the limit, or is refused.
mesurer() {
  local premiere
  premiere=$(une_mesure "$@")
  case ${premiere%% *} in
    - | refused) echo "$premiere"; return ;;
  esac
  if [ "${premiere%% *}" -gt 20000000 ] || [ "$repetitions" -le 1 ]; then
    echo "$premiere"
    return
  fi
  for ((i = 1; i < repetitions; i++)); do une_mesure "$@"; done | { echo "$premiere"; cat; } |
    sort -n | awk '{ t[NR] = $1; m[NR] = $2 } END { k = int((NR + 1) / 2); print t[k], m[k] }'
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Machine: $cpu, $(nproc) processors; medians of $repetitions runs, limit $limite s"
printf '\n%-10s %-9s %-14s %10s %9s %14s\n' digits form road "time (s)" "peak MiB" "s / M digits"

for n in "${tailles[@]}"; do
  # The pipe's head ends it early: not a failure.
  chiffres=$(yes 1234567890 | tr -d '\n' | head -c "$n" || true)
  for forme in integer fraction; do
    mkdir -p "$travail/run"
    case $forme in
      integer) nombre=$chiffres ;;
      fraction) nombre=0.$chiffres ;;
    esac
    printf '#type: flcp\n2\n\nM\n1 %s\n0 1\n\nq\n-1 1\n' "$nombre" >"$travail/run/inputs.dat"
    roads=("exact (GMP)|$gmp")
    [ "$avecBoost" = 1 ] && roads+=("exact (Boost)|$boost")
    [ -n "$avant" ] && roads+=("exact (before)|$avant")
    for road in "${roads[@]}"; do
      IFS='|' read -r nom programme <<<"$road"
      read -r t m < <(mesurer "$travail/run" "$programme" --no-pause --no-meter --quiet --exact \
        --max-digits 0 --max-seconds 0)
      if [ "$t" = - ] || [ "$t" = refused ]; then
        [ "$t" = - ] && t="> $limite" || t="status $m"
        printf '%-10s %-9s %-14s %10s %9s %14s\n' "$n" "$forme" "$nom" "$t" - -
        continue
      fi
      awk -v n="$n" -v f="$forme" -v r="$nom" -v t="$t" -v m="$m" 'BEGIN {
        printf "%-10d %-9s %-14s %10.3f %9.1f %14.3f\n", n, f, r, t / 1e6, m / 1024, t / n
      }'
    done
  done
done
