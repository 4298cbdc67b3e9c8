#!/usr/bin/env bash
# Runs the program on large generated problems, side by side with the same
# program built to write every number by one snprintf call (lemke_printf),
# with the output to /dev/null and to a file. Reports the median wall time,
# the bytes written, MB/s, the peak memory and the ratio of the two builds,
# checks that both builds write the same bytes, times the reading of an
# order-400 file, and ends with the Google Benchmark measures.
#
#   bash bench/mesurer.sh [problem ...]
#
# Problems: flcp50 flcp100 flcp200 flcp400 bim20 bim50 bim100 (default: all).
# REPETITIONS (default 3) sets the runs per measure; the median is kept.
# AVANT=<a lemke program> measures that one too, side by side (an earlier
# build, say), checks that it writes the same bytes, and gives the ratio of
# its time to this build's.
# Needs cmake, g++, /usr/bin/time (package time) and libbenchmark-dev.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=${REPETITIONS:-3}
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] || problemes=(flcp50 flcp100 flcp200 flcp400 bim20 bim50 bim100)

cmake --preset bench >/dev/null
cmake --build --preset bench -j "${JOBS:-$(nproc)}" >/dev/null
rapide=$PWD/build-bench/lemke
lent=$PWD/build-bench/lemke_printf

travail=$(mktemp -d /tmp/lemke-bench-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# generer, une_mesure and mediane.
source bench/problemes.sh

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Machine: $cpu, $(nproc) processors; medians of $repetitions runs"
printf '\n%-8s %-9s %-7s %10s %12s %9s %9s %9s\n' problem output build "time (s)" bytes "MB/s" "peak MiB" "ratio"

for p in "${problemes[@]}"; do
  mkdir -p "$travail/$p"
  generer "$p" >"$travail/$p/inputs.dat"
  # Both builds must write the same bytes.
  (cd "$travail/$p" && "$rapide" </dev/null >"$travail/rapide.txt" && "$lent" </dev/null >"$travail/lent.txt")
  if ! cmp -s "$travail/rapide.txt" "$travail/lent.txt"; then
    echo "$p: the two builds write different outputs" >&2
    exit 1
  fi
  if [ -n "${AVANT:-}" ]; then
    (cd "$travail/$p" && "$AVANT" </dev/null >"$travail/avant.txt")
    if ! cmp -s "$travail/rapide.txt" "$travail/avant.txt"; then
      echo "$p: $AVANT writes a different output" >&2
      exit 1
    fi
  fi
  octets=$(stat -c %s "$travail/rapide.txt")
  for sortie in /dev/null file; do
    cible=$sortie
    [ "$sortie" = file ] && cible=$travail/sortie.txt
    read -r t_rapide m_rapide < <(mediane "$travail/$p" "$cible" "$rapide")
    read -r t_lent m_lent < <(mediane "$travail/$p" "$cible" "$lent")
    t_avant=0 m_avant=0
    [ -n "${AVANT:-}" ] && read -r t_avant m_avant < <(mediane "$travail/$p" "$cible" "$AVANT")
    rm -f "$travail/sortie.txt"
    awk -v p="$p" -v s="$sortie" -v o="$octets" -v tr="$t_rapide" -v mr="$m_rapide" \
        -v tl="$t_lent" -v ml="$m_lent" -v ta="$t_avant" -v ma="$m_avant" 'BEGIN {
      printf "%-8s %-9s %-7s %10.3f %12d %9.0f %9.1f %8.1fx\n", p, s, "fast", tr / 1e6, o, o / tr, mr / 1024, tl / tr
      printf "%-8s %-9s %-7s %10.3f %12d %9.0f %9.1f\n", p, s, "printf", tl / 1e6, o, o / tl, ml / 1024
      if (ta > 0)
        printf "%-8s %-9s %-7s %10.3f %12d %9.0f %9.1f %8.2fx\n", p, s, "before", ta / 1e6, o, o / ta, ma / 1024, ta / tr
    }'
  done
done

# Reading alone: the order-400 problem with q made non-negative, so that no
# pivot is made and the run is the reading and two displays.
echo
build-bench/bench/generer flcp 400 >"$travail/complet.dat"
mkdir -p "$travail/lecture"
sed '$ s/-//g' "$travail/complet.dat" >"$travail/lecture/inputs.dat"
read -r t_lecture m_lecture < <(mediane "$travail/lecture" /dev/null "$rapide")
mkdir -p "$travail/complet"
cp "$travail/complet.dat" "$travail/complet/inputs.dat"
read -r t_complet m_complet < <(mediane "$travail/complet" /dev/null "$rapide")
awk -v a="$t_lecture" -v b="$t_complet" 'BEGIN {
  printf "Order 400 without pivots (reading, M and the first tableau): %.3f s, %.1f %% of the whole run (%.3f s)\n", a / 1e6, 100 * a / b, b / 1e6
}'
# What an order-400 run needs: M (n^2 doubles), the tableau (n (2n + 1)) and
# the vectors, above the memory of a run on the smallest problem.
build-bench/bench/generer flcp 1 >"$travail/lecture/inputs.dat"
read -r t_vide m_vide < <(mediane "$travail/lecture" /dev/null "$rapide")
awk -v base="$m_vide" -v pic="$m_complet" 'BEGIN {
  n = 400; besoin = (n * n + n * (2 * n + 1) + 4 * n) * 8 / 1024
  printf "Order 400, peak memory: %.1f MiB, of which %.1f MiB above an order-1 run (%.1f MiB); M, the tableau and the vectors need %.1f MiB\n", pic / 1024, (pic - base) / 1024, base / 1024, besoin / 1024
}'

echo
build-bench/bench/bench_micro --benchmark_min_time=0.2
