#!/usr/bin/env bash
# The exact road's outputs kept as expected files: every problem of the
# gallery, of the end-to-end cases and of tests/exact/generes is run under
# --exact with each set of options of its kind, and the whole standard output,
# the status and every file the run writes are compared byte for byte.
#
#   bash tests/exact/traces.sh comparer LEMKE [K/N]  compares (status 1 on a difference)
#   bash tests/exact/traces.sh enregistrer LEMKE     writes the expected files
# With K/N, only the K-th of N parts of the problems (every N-th one, from
# the K-th), so that N runs side by side compare them all; the first part
# also finds the sums of problems that are no longer there.
#
# An output of the gallery or the end-to-end cases of at most 64 KiB is kept
# whole under tests/exact/attendus (a difference shows as a diff); a larger
# one, and those of the generated problems (hundreds), as their SHA-256 sums
# in tests/exact/sommes.txt.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
mode=$1
lemke=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
partie=1 parties=1
if [ -n "${3:-}" ]; then
  if [ "$mode" != comparer ] || ! [[ $3 =~ ^([0-9]+)/([0-9]+)$ ]] \
     || [ "${BASH_REMATCH[1]}" -lt 1 ] || [ "${BASH_REMATCH[1]}" -gt "${BASH_REMATCH[2]}" ]; then
    echo "traces.sh: $3: a part K/N (1 <= K <= N) of the comparison only" >&2
    exit 2
  fi
  partie=${BASH_REMATCH[1]} parties=${BASH_REMATCH[2]}
fi

travail=$(mktemp -d /tmp/lemke-traces-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The option sets: "name:options"; the games' sets after the common ones. A
# set "X_fils" after X must write the same bytes as X (and has no files).
communs=("exact:--exact" "lexico:--exact --lexico" "explain:--exact --explain"
  "json:--exact --json sortie.jsonl" "latex:--exact --latex sortie.tex"
  "exact_fils:--exact --threads 3")
jeux=("all:--exact --all" "all_lexico:--exact --all --lexico" "label1:--exact --label 1"
  "label0_lexico:--exact --label 0 --lexico" "svg:--exact --svg sortie.svg")

# One run of problem $1 with options $2 in a scratch folder: its output, its
# status and the files it wrote, on standard output.
executer() {
  local probleme=$1 options=$2 statut=0 f
  rm -rf "$travail/run" && mkdir "$travail/run"
  cp "$probleme" "$travail/run/inputs.dat"
  # shellcheck disable=SC2086
  (cd "$travail/run" && "$lemke" --no-pause --no-meter --max-seconds 0 $options </dev/null) \
    >"$travail/sortie" 2>&1 || statut=$?
  cat "$travail/sortie"
  echo "== statut $statut"
  for f in "$travail/run"/sortie.*; do
    [ -e "$f" ] || continue
    echo "== $(basename "$f")"
    cat "$f"
  done
}

# The option sets of problem $1.
ensembles() {
  printf '%s\n' "${communs[@]}"
  if grep -qi '^#type: *bimatrix' "$1"; then printf '%s\n' "${jeux[@]}"; fi
}

echecs=0
sommes=$ici/sommes.txt
: >"$travail/sommes"
# Problem $1 under the name $2 with every option set of its kind: a whole
# expected file when the output is small and $3 is "entier", its sum otherwise.
verifier() {
  local probleme=$1 nom=$2 garder=$3 ensemble options attendu
  while IFS=: read -r ensemble options; do
    attendu=$ici/attendus/$nom/$ensemble.txt
    # A set named "X_fils" writes what the set X wrote, in threads.
    if [ "${ensemble%_fils}" != "$ensemble" ]; then
      [ "$mode" = enregistrer ] && continue
      executer "$probleme" "$options" >"$travail/obtenu"
      if ! cmp -s "$travail/obtenu" "$travail/par_${ensemble%_fils}"; then
        echo "DIFFERENT in threads: $nom $options" && echecs=$((echecs + 1))
      fi
      continue
    fi
    executer "$probleme" "$options" >"$travail/obtenu"
    cp "$travail/obtenu" "$travail/par_$ensemble"
    if [ "$mode" = enregistrer ] && [ "$garder" = entier ] && [ "$(stat -c %s "$travail/obtenu")" -le 65536 ]; then
      mkdir -p "$(dirname "$attendu")" && cp "$travail/obtenu" "$attendu"
    elif [ -f "$attendu" ]; then
      if ! cmp -s "$travail/obtenu" "$attendu"; then
        echo "DIFFERENT: $nom $options" && diff "$attendu" "$travail/obtenu" | head -20 || true
        echecs=$((echecs + 1))
      fi
    else
      echo "$(sha256sum <"$travail/obtenu" | cut -d' ' -f1) $nom $ensemble" >>"$travail/sommes"
    fi
  done < <(ensembles "$probleme")
}

# Every problem: its file, its name and how its outputs are kept.
problemes=() noms=() gardes=()
for dossier in "$racine"/examples/* "$racine"/tests/bout_en_bout/*; do
  [ -f "$dossier/inputs.dat" ] || continue
  problemes+=("$dossier/inputs.dat")
  noms+=("$(basename "$(dirname "$dossier")")_$(basename "$dossier")")
  gardes+=(entier)
done
for probleme in "$ici"/generes/*.dat; do
  problemes+=("$probleme")
  noms+=("generes_$(basename "$probleme" .dat)")
  gardes+=(somme)
done

[ "$mode" = enregistrer ] && rm -rf "$ici/attendus"
: >"$travail/noms"
for i in "${!problemes[@]}"; do
  [ $((i % parties)) = $((partie - 1)) ] || continue
  echo "${noms[$i]}" >>"$travail/noms"
  verifier "${problemes[$i]}" "${noms[$i]}" "${gardes[$i]}"
done
if [ "$mode" = enregistrer ]; then
  cp "$travail/sommes" "$sommes"
else
  # The expected sums of this part's problems, in the file's order.
  awk 'NR == FNR { garde[$1]; next } ($2 in garde)' "$travail/noms" "$sommes" >"$travail/attendues"
  if ! diff "$travail/attendues" "$travail/sommes" >"$travail/diff"; then
    echo "DIFFERENT sums (< expected, > obtained):"
    grep '^[<>]' "$travail/diff" | head -20 || true
    # The outputs whose sum changed, appeared or went missing.
    echecs=$((echecs + $(grep '^[<>]' "$travail/diff" | cut -d' ' -f3- | sort -u | wc -l)))
  fi
  if [ "$partie" = 1 ]; then
    printf '%s\n' "${noms[@]}" >"$travail/tous"
    awk 'NR == FNR { garde[$1]; next } !($2 in garde)' "$travail/tous" "$sommes" >"$travail/orphelines"
    if [ -s "$travail/orphelines" ]; then
      echo "sums of problems no longer there:" && head -20 "$travail/orphelines"
      echecs=$((echecs + $(wc -l <"$travail/orphelines")))
    fi
  fi
fi

if [ "$echecs" -gt 0 ]; then
  echo "$echecs outputs differ from the expected ones"
  exit 1
fi
echo "every output as expected"
