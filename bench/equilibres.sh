#!/usr/bin/env bash
# Every extreme equilibrium of random games: `lemke --all --quiet` side by
# side with Debian's lrsnash (package lrslib) on the same games. Random
# nondegenerate games 10 × 10, 15 × 15, 20 × 20 (bench/generer's, losses in
# hundredths in [1, 100]; lrsnash gets the payoffs -100 × loss, integers), and
# degenerate games 5 × 5 to 10 × 10 (integer losses 1 … 5), and on request
# games of integer losses 1 … 99 (some ties: degenerate). Prints, per size,
# the median wall time and the largest resident memory of each program, and
# the equilibria each found (summed over the games), and says whether the
# two sets agree on every game.
#
#   bash bench/equilibres.sh [size ...]      sizes as 15 (nondegenerate), d7 (degenerate)
#                                            or p15 (integer losses 1 … 99)
#
# AVANT, when set, names another build of lemke, run on the same games
# after this one (its median time and memory in two more columns), and
# whose whole output must be the same (counted in a last column).
# GAMES (default 5) sets the games per size (seeds 1 … GAMES), or SEEDS the
# seeds themselves ("3 4"), to run a size's games in several processes.
# OPTIONS (default --lexico) are added to lemke's, after --max-seconds 0
# (no time bound). The sets are compared within 1e-7 on each probability
# (lemke's doubles printed to 10 decimals, lrsnash's fractions).
set -euo pipefail
cd "$(dirname "$0")/.."

jeux=${GAMES:-5}
graines=${SEEDS:-$(seq 1 "$jeux")}
jeux=$(echo $graines | wc -w)
options=${OPTIONS---lexico}
tailles=("$@")
[ ${#tailles[@]} -gt 0 ] || tailles=(10 15 20 d5 d6 d7 d8 d9 d10)
command -v lrsnash >/dev/null || { echo "lrsnash not found (apt-get install lrslib)" >&2; exit 2; }

cmake -S . -B build-bench -DLEMKE_BENCH=ON -DLEMKE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j "${JOBS:-3}" --target lemke generer >/dev/null
lemke=$PWD/build-bench/lemke

travail=$(mktemp -d /tmp/lemke-equilibres-XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The lrsnash file of a problem file: sizes, then both matrices as payoffs
# (the losses times `echelle`, negated).
vers_lrsnash() {
  awk -v echelle="$2" 'NR == 2 { m = $1 } NR == 3 { n = $1; print m, n; print "" }
       /^[AB]$/ { lignes = m; next }
       lignes > 0 && NF > 0 {
         s = ""; for (i = 1; i <= NF; ++i) s = s sprintf("%d ", -int($i * echelle + 0.5)); print s
         if (--lignes == 0) print ""
       }' "$1"
}

# Runs a command, its output to $travail/sortie.txt; prints its wall
# seconds and its largest resident memory in Mo.
mesurer() {
  /usr/bin/time -f '%e %M' -o "$travail/temps.txt" "$@" >"$travail/sortie.txt" 2>/dev/null </dev/null || true
  awk '{ printf "%s %.0f\n", $1, $2 / 1024 }' "$travail/temps.txt"
}

# The equilibria of a run, one a line: lemke's from its list, lrsnash's
# pairs from its blocks (player 2's vertices, then player 1's), as decimals.
ensemble_lemke() {
  awk '/^Equilibre / { if (e != "") print e; e = ""; lire = 1; next }
       /^Pertes esperees/ { lire = 0 }
       lire && /^[0-9]+  / { e = e " " $2 }
       /^Solution y/ && lire { e = e " |" }
       END { if (e != "") print e }' "$1" | sort
}
ensemble_lrs() {
  awk 'function valeur(t,  p) { if (split(t, p, "/") == 2) return p[1] / p[2]; return t + 0 }
       function fermer(  a, b) { for (a = 1; a <= nu; ++a) for (b = 1; b <= nd; ++b) print un[a] " |" deux[b]; nu = nd = 0 }
       $1 == "2" { if (nu > 0) fermer(); s = ""; for (i = 2; i < NF; ++i) s = s sprintf(" %.12f", valeur($i)); deux[++nd] = s; next }
       $1 == "1" { s = ""; for (i = 2; i < NF; ++i) s = s sprintf(" %.12f", valeur($i)); un[++nu] = s; next }
       { fermer() }
       END { fermer() }' "$1" | sort
}

# Whether two lists of equilibria are the same set: as many lines, and each
# line of the first within 1e-7 of a line of the second, entry by entry.
memes_ensembles() {
  awk 'FNR == NR { a[++na] = $0; next } { b[++nb] = $0 }
       END {
         if (na != nb) exit 1
         for (i = 1; i <= na; ++i) {
           k = split(a[i], u, " "); trouve = 0
           for (j = 1; j <= nb && !trouve; ++j) {
             if (split(b[j], v, " ") != k) continue
             ok = 1
             for (l = 1; l <= k && ok; ++l)
               if (u[l] == "|") ok = v[l] == "|"; else if (u[l] - v[l] > 1e-7 || v[l] - u[l] > 1e-7) ok = 0
             trouve = ok
           }
           if (!trouve) exit 1
         }
       }' "$1" "$2"
}

mediane() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'; }
maximum() { sort -g | tail -1; }

avant=${AVANT:+$(realpath "$AVANT")}
if [ -n "$avant" ]; then
  printf '| games | before: median s | max Mo | lemke --all --quiet %s: median s | max Mo | equilibria | lrsnash: median s | max Mo | equilibria | same sets | same output as before |\n' "$options"
  printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
else
  printf '| games | lemke --all --quiet %s: median s | max Mo | equilibria | lrsnash: median s | max Mo | equilibria | same sets |\n' "$options"
  printf '|---|---|---|---|---|---|---|---|\n'
fi
for t in "${tailles[@]}"; do
  : >"$travail/t_lemke"; : >"$travail/t_lrs"; : >"$travail/m_lemke"; : >"$travail/m_lrs"
  : >"$travail/t_avant"; : >"$travail/m_avant"
  total_lemke=0; total_lrs=0; pareils=0; memes=0
  case $t in
    d*) taille=${t#d}; genre=degenere; echelle=1; nom="degenerate $taille × $taille" ;;
    p*) taille=${t#p}; genre=pertes; echelle=1; nom="losses 1-99 $taille × $taille" ;;
    *) taille=$t; genre=bimatrix; echelle=100; nom="$taille × $taille" ;;
  esac
  for graine in $graines; do
    build-bench/bench/generer "$genre" "$taille" "$taille" "$graine" >"$travail/inputs.dat"
    vers_lrsnash "$travail/inputs.dat" "$echelle" >"$travail/jeu.txt"
    read -r s mo < <(mesurer "$lemke" --no-pause --all --quiet --max-seconds 0 $options "$travail/inputs.dat")
    echo "$s" >>"$travail/t_lemke"; echo "$mo" >>"$travail/m_lemke"
    n=$(sed -n "s/^Nombre d'equilibres extremes : //p" "$travail/sortie.txt")
    total_lemke=$((total_lemke + ${n:-0}))
    ensemble_lemke "$travail/sortie.txt" >"$travail/lemke.txt"
    if [ -n "$avant" ]; then
      mv "$travail/sortie.txt" "$travail/nouvelle.txt"
      read -r s mo < <(mesurer "$avant" --no-pause --all --quiet --max-seconds 0 $options "$travail/inputs.dat")
      echo "$s" >>"$travail/t_avant"; echo "$mo" >>"$travail/m_avant"
      cmp -s "$travail/sortie.txt" "$travail/nouvelle.txt" && memes=$((memes + 1))
    fi
    read -r s mo < <(mesurer lrsnash "$travail/jeu.txt")
    echo "$s" >>"$travail/t_lrs"; echo "$mo" >>"$travail/m_lrs"
    ensemble_lrs "$travail/sortie.txt" >"$travail/lrs.txt"
    total_lrs=$((total_lrs + $(wc -l <"$travail/lrs.txt")))
    memes_ensembles "$travail/lemke.txt" "$travail/lrs.txt" && pareils=$((pareils + 1))
  done
  ligne=$(printf '%s | %s | %s | %s | %s | %s | %s of %s' \
    "$(mediane <"$travail/t_lemke")" "$(maximum <"$travail/m_lemke")" "$total_lemke" \
    "$(mediane <"$travail/t_lrs")" "$(maximum <"$travail/m_lrs")" "$total_lrs" "$pareils" "$jeux")
  if [ -n "$avant" ]; then
    printf '| %s, %s | %s | %s | %s | %s of %s |\n' "$nom" "$jeux" "$(mediane <"$travail/t_avant")" \
      "$(maximum <"$travail/m_avant")" "$ligne" "$memes" "$jeux"
  else
    printf '| %s, %s | %s |\n' "$nom" "$jeux" "$ligne"
  fi
done
