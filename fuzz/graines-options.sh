#!/usr/bin/env bash
# Writes the option target's seeds into fuzz/corpus-options/: each example of
# the gallery (its problem, without the note that ends it) and each seed of
# fuzz/corpus/, behind the two bytes of options of several runs. Run it again
# when the gallery changes.
#   bash fuzz/graines-options.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# name, first byte (the mask), second byte (K of --label), in octal for printf.
# The mask's bits: 1 --exact, 2 --lexico, 4 --all, 8 --label K, 16 --explain,
# 32 --quiet, 64 --check, 128 --svg.
reglages=(
  "simple      000 000"
  "explain-svg 220 000"
  "quiet-exact 041 000"
  "quiet-all-lexico 046 000"
  "check       100 000"
  "label1-explain-svg 230 001"
)

rm -rf fuzz/corpus-options
mkdir -p fuzz/corpus-options
for source in examples/*/inputs.dat fuzz/corpus/*; do
  if [ "${source#examples/}" != "$source" ]; then
    nom=$(basename "$(dirname "$source")")
  else
    nom=$(basename "$source")
  fi
  probleme=$(awk '/^Note/ { exit } { print }' "$source")
  for r in "${reglages[@]}"; do
    read -r suffixe masque suite <<<"$r"
    { printf "\\$masque\\$suite"; printf '%s\n' "$probleme"; } >"fuzz/corpus-options/$nom.$suffixe"
  done
done
echo "$(ls fuzz/corpus-options | wc -l) seeds in fuzz/corpus-options/"
