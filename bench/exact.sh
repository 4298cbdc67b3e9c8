#!/usr/bin/env bash
# Runs the program on generated problems in exact arithmetic (--exact)
# against its default road in double, in the same mode, side by side in one
# run: rationals on GMP (the default build), the same with threads, on
# Boost's own integers (-DLEMKE_GMP=OFF), and, when AVANT names it, another
# build of the program (an older commit's, say). Reports the median wall
# time, the peak memory, the bytes written and the ratio to the double road
# in the same mode.
#
#   bash bench/exact.sh [problem ...]
#   AVANT=/tmp/old/build-bench/lemke bash bench/exact.sh flcp100
#
# Problems: flcp20 flcp50 flcp100 flcp150 flcp200 bim10 bim15 bim30 bim50
# bim100 (default: all). Modes: quiet (--quiet), full (the whole trace;
# left out beyond order 100 and games of 50 × 50, whose traces run to
# gigabytes) and, for games up to 15 × 15, all (--all --quiet).
# REPETITIONS (default 3) sets the runs per measure, the median kept; runs
# beyond 20 s are made once. TRACE=0 leaves out the whole traces, BOOST=0
# the Boost build, THREADS (default 3; 1: none) the threads of the threaded
# road. Every run has --max-seconds 0: no limit stops one road before another.
# Needs cmake, g++, /usr/bin/time (package time), libboost-dev, libgmp-dev and libbenchmark-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-3}
trace=${TRACE:-1}
avecBoost=${BOOST:-1}
fils=${THREADS:-3}
avant=${AVANT:-}
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] || problemes=(flcp20 flcp50 flcp100 flcp150 flcp200 bim10 bim15 bim30 bim50 bim100)
jobs=${JOBS:-3}

# construire_gmp_et_boost (sets gmp and boost), generer, une_mesure and mediane.
source bench/problemes.sh
construire_gmp_et_boost lemke generer
[ -z "$avant" ] || avant=$(realpath "$avant")

travail=$(mktemp -d /tmp/lemke-exact-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The median of `mediane`, or a single run when one run lasts beyond 20 s.
mesurer() {
  local premiere
  premiere=$(une_mesure "$@")
  if [ "${premiere%% *}" -gt 20000000 ] || [ "$repetitions" -le 1 ]; then
    echo "$premiere"
  else
    mediane "$@"
  fi
}

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Machine: $cpu, $(nproc) processors; medians of $repetitions runs"
printf '\n%-8s %-6s %-22s %10s %9s %12s %9s\n' problem mode road "time (s)" "peak MiB" bytes ratio

for p in "${problemes[@]}"; do
  mkdir -p "$travail/$p"
  generer "$p" >"$travail/$p/inputs.dat"
  modes=(quiet)
  taille=${p//[a-z]/}
  if [ "$trace" = 1 ]; then
    case $p in flcp*) [ "$taille" -le 100 ] && modes+=(full) ;; bim*) [ "$taille" -le 50 ] && modes+=(full) ;; esac
  fi
  case $p in bim*) [ "$taille" -le 15 ] && modes+=(all) ;; esac
  for mode in "${modes[@]}"; do
    options=(--no-pause --no-meter --max-seconds 0)
    case $mode in quiet) options+=(--quiet) ;; all) options+=(--all --quiet) ;; esac
    roads=("double|$gmp|" "exact (GMP)|$gmp|--exact")
    [ "$fils" -gt 1 ] && roads+=("exact (GMP, $fils threads)|$gmp|--exact --threads $fils")
    [ "$avecBoost" = 1 ] && roads+=("exact (Boost)|$boost|--exact")
    [ -n "$avant" ] && roads+=("exact (before)|$avant|--exact")
    t_double=
    for road in "${roads[@]}"; do
      IFS='|' read -r nom programme extra <<<"$road"
      # shellcheck disable=SC2086
      read -r t m < <(mesurer "$travail/$p" "$travail/sortie.txt" "$programme" "${options[@]}" $extra)
      o=$(stat -c %s "$travail/sortie.txt")
      if [ -z "$t_double" ]; then
        t_double=$t
        printf '%-8s %-6s %-22s %10.3f %9.1f %12d\n' "$p" "$mode" "$nom" \
          "$(awk -v t="$t" 'BEGIN { print t / 1e6 }')" "$(awk -v m="$m" 'BEGIN { print m / 1024 }')" "$o"
        continue
      fi
      # Every exact road writes the same bytes.
      if [ -f "$travail/exact.txt" ] && ! cmp -s "$travail/exact.txt" "$travail/sortie.txt"; then
        echo "$p $mode: $nom writes another output than the first exact road" >&2
        exit 1
      fi
      [ -f "$travail/exact.txt" ] || mv "$travail/sortie.txt" "$travail/exact.txt"
      awk -v p="$p" -v s="$mode" -v n="$nom" -v t="$t" -v m="$m" -v o="$o" -v td="$t_double" 'BEGIN {
        printf "%-8s %-6s %-22s %10.3f %9.1f %12d %8.1fx\n", p, s, n, t / 1e6, m / 1024, o, t / td
      }'
    done
    rm -f "$travail/exact.txt"
  done
done
