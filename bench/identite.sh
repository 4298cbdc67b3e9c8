#!/usr/bin/env bash
# The identity games, degenerate everywhere: the n × n game whose two loss
# matrices are the identity, for n = 6, 12 and 20 (or the sizes given), under
# `lemke --all --quiet` with each of "", --lexico, --exact and
# "--lexico --exact", the default bounds in force. Prints, per game and
# options, the wall time, the peak resident memory (GNU time's), the
# equilibria listed and whether a bound stopped the run.
#
#   bash bench/identite.sh [size ...]
#
# OPTIONS (default empty) are added to every run (--max-paths 0, say, to
# lift that bound). Needs GNU time (Debian package time).
set -euo pipefail
cd "$(dirname "$0")/.."

tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(6 12 20)
[ -x /usr/bin/time ] || { echo "GNU time not found (apt-get install time)" >&2; exit 2; }

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j "${JOBS:-3}" --target lemke >/dev/null
lemke=$PWD/build-bench/lemke

travail=$(mktemp -d /tmp/lemke-identite-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The problem file of the identity game of order $1.
identite() {
  local n=$1 i j ligne
  printf '#type: bimatrix\n%d\n%d\n' "$n" "$n"
  for bloc in A B; do
    printf '\n%s\n' "$bloc"
    for ((i = 0; i < n; ++i)); do
      ligne=""
      for ((j = 0; j < n; ++j)); do ligne+="$([ $i = $j ] && echo 1 || echo 0) "; done
      echo "${ligne% }"
    done
  done
}

printf '%-8s %-18s %10s %12s %11s %s\n' game options seconds "peak (MB)" equilibria stopped
for n in "${tailles[@]}"; do
  identite "$n" >"$travail/id$n.dat"
  for options in "" "--lexico" "--exact" "--lexico --exact"; do
    # shellcheck disable=SC2086  # the options are words
    /usr/bin/time -f '%e %M' -o "$travail/temps" \
      "$lemke" --no-pause --no-meter --all --quiet $options ${OPTIONS:-} "$travail/id$n.dat" \
      >"$travail/sortie"
    read -r secondes ko <"$travail/temps"
    equilibres=$(sed -n "s/^Nombre d'equilibres extremes : //p" "$travail/sortie")
    arret=$(grep -o -- 'la limite --max-[a-z]*' "$travail/sortie" | sed 's/la limite //' || true)
    printf '%-8s %-18s %10s %12d %11s %s\n' "${n}x$n" "${options:-(none)}" "$secondes" \
      $((ko / 1024)) "$equilibres" "${arret:-no}"
  done
done
