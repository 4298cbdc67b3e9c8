#!/usr/bin/env bash
# Runs the program on generated problems in exact arithmetic (--exact)
# against its default road in double, quiet and with the whole trace, in two
# builds: rationals on GMP (the default build) and on Boost's own integers
# (-DLEMKE_GMP=OFF). Reports the median wall time, the peak memory, the bytes
# of the trace and the ratio to the default road.
#
#   bash bench/exact.sh [problem ...]
#
# Problems: flcp20 flcp50 flcp100 bim10 bim30 (default: all).
# REPETITIONS (default 3) sets the runs per measure; the median is kept.
# TRACE=0 leaves out the runs with the whole trace.
# Needs cmake, g++, /usr/bin/time (package time), libboost-dev, libgmp-dev and libbenchmark-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-3}
trace=${TRACE:-1}
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] || problemes=(flcp20 flcp50 flcp100 bim10 bim30)
jobs=${JOBS:-$(nproc)}

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target lemke generer >/dev/null
cmake -S . -B build-bench-boost -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEMKE_TESTS=OFF \
  -DLEMKE_BENCH=OFF -DLEMKE_MEMCHECK=OFF -DLEMKE_GMP=OFF >/dev/null
cmake --build build-bench-boost -j "$jobs" --target lemke >/dev/null
gmp=$PWD/build-bench/lemke
boost=$PWD/build-bench-boost/lemke

travail=$(mktemp -d /tmp/lemke-exact-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# generer, une_mesure and mediane.
source bench/problemes.sh

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Machine: $cpu, $(nproc) processors; medians of $repetitions runs"
printf '\n%-8s %-6s %-14s %10s %9s %12s %9s\n' problem trace road "time (s)" "peak MiB" bytes ratio

for p in "${problemes[@]}"; do
  mkdir -p "$travail/$p"
  generer "$p" >"$travail/$p/inputs.dat"
  # Both exact builds must write the same bytes, and end as the default road does.
  (cd "$travail/$p" && "$gmp" --no-pause --quiet --exact </dev/null >"$travail/a.txt" &&
    "$boost" --no-pause --quiet --exact </dev/null >"$travail/b.txt")
  if ! cmp -s "$travail/a.txt" "$travail/b.txt"; then
    echo "$p: the two exact builds write different outputs" >&2
    exit 1
  fi
  modes=(quiet)
  [ "$trace" = 1 ] && modes+=(full)
  for mode in "${modes[@]}"; do
    options=(--no-pause)
    [ "$mode" = quiet ] && options+=(--quiet)
    read -r t_double m_double < <(mediane "$travail/$p" "$travail/sortie.txt" "$gmp" "${options[@]}")
    o_double=$(stat -c %s "$travail/sortie.txt")
    read -r t_gmp m_gmp < <(mediane "$travail/$p" "$travail/sortie.txt" "$gmp" "${options[@]}" --exact)
    o_gmp=$(stat -c %s "$travail/sortie.txt")
    read -r t_boost m_boost < <(mediane "$travail/$p" "$travail/sortie.txt" "$boost" "${options[@]}" --exact)
    o_boost=$(stat -c %s "$travail/sortie.txt")
    awk -v p="$p" -v s="$mode" -v td="$t_double" -v md="$m_double" -v od="$o_double" \
        -v tg="$t_gmp" -v mg="$m_gmp" -v og="$o_gmp" -v tb="$t_boost" -v mb="$m_boost" -v ob="$o_boost" 'BEGIN {
      printf "%-8s %-6s %-14s %10.3f %9.1f %12d\n", p, s, "double", td / 1e6, md / 1024, od
      printf "%-8s %-6s %-14s %10.3f %9.1f %12d %8.1fx\n", p, s, "exact (GMP)", tg / 1e6, mg / 1024, og, tg / td
      printf "%-8s %-6s %-14s %10.3f %9.1f %12d %8.1fx\n", p, s, "exact (Boost)", tb / 1e6, mb / 1024, ob, tb / td
    }'
  done
done
