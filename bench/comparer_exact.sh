#!/usr/bin/env bash
# The exact road of two builds on large generated problems, byte for byte:
# each problem under --exact, --exact --lexico and --exact --quiet (games also
# --all --quiet), the whole output and status compared. Too large to keep as
# expected files (tests/exact keeps the small ones).
#
#   bash bench/comparer_exact.sh REFERENCE NEW [problem ...]
#
# REFERENCE and NEW are lemke programs (for instance a build of an older
# commit in a worktree of its own). Problems as bench/problemes.sh names them
# (default: flcp50 flcp75 flcp100 bim20 bim30).
set -euo pipefail
cd "$(dirname "$0")/.."
reference=$(realpath "$1")
nouveau=$(realpath "$2")
shift 2
problemes=("$@")
[ ${#problemes[@]} -gt 0 ] || problemes=(flcp50 flcp75 flcp100 bim20 bim30)

cmake --preset bench >/dev/null
cmake --build --preset bench -j 3 --target generer >/dev/null
travail=$(mktemp -d /tmp/lemke-comparer-XXXXXX)
trap 'rm -rf "$travail"' EXIT
source bench/problemes.sh

differences=0
for p in "${problemes[@]}"; do
  mkdir -p "$travail/$p"
  generer "$p" >"$travail/$p/inputs.dat"
  ensembles=("--exact" "--exact --lexico" "--exact --quiet" "--exact --threads 3")
  case $p in bim*) ensembles+=("--exact --all --quiet" "--exact --label 3") ;; esac
  for options in "${ensembles[@]}"; do
    for programme in reference nouveau; do
      statut=0
      # The reference may know no --threads: it writes what one thread writes.
      lancees=$options
      [ "$programme" = reference ] && lancees=${options/ --threads 3/}
      # shellcheck disable=SC2086
      (cd "$travail/$p" && "${!programme}" --no-pause --no-meter --max-seconds 0 $lancees \
        </dev/null >"$travail/$programme.txt" 2>&1) || statut=$?
      echo "== statut $statut" >>"$travail/$programme.txt"
    done
    if cmp -s "$travail/reference.txt" "$travail/nouveau.txt"; then
      echo "same: $p $options ($(stat -c %s "$travail/nouveau.txt") bytes)"
    else
      echo "DIFFERENT: $p $options"
      differences=$((differences + 1))
    fi
  done
done
[ "$differences" -eq 0 ]
