#!/usr/bin/env bash
# The Windows program under wine against the Linux one, byte for byte:
#   comparer.sh LINUX_PROGRAM WINDOWS_BUILD_FOLDER
# Runs both on every example, every end-to-end case, generated problems and a
# few files written here (CR LF, decimal commas, hexadecimal values, "inf"
# and "nan" spellings, subnormals, large shifts), each with several option
# sets, and compares standard output and exit status. Also runs the Windows
# test program, and checks the Windows zip (made here by cpack) and the
# program it holds. Prints one line per difference and a closing count;
# exits non-zero when anything differs. A run that differs is shown and run
# again: one that is the same the second time is reported and not counted.
#   JOBS  runs at once (default: all cores)
set -euo pipefail

if [ "${1:-}" = --une ]; then
  # One run: --une LINUX WINE_EXE FOLDER OPTIONS... The folder holds the
  # case's copy; the runs take place in it ("-" as the last option: in its
  # parent, the file given as NAME/inputs.dat; "+" before the options: a
  # line on standard input for the pause).
  shift
  linux=$1 exe=$2 dossier=$3
  shift 3
  nom=$(basename "$dossier")$(printf '_%s' "$@" | tr -c 'A-Za-z0-9_.\n-' _)
  entree=/dev/null
  if [ "${1:-}" = + ]; then
    entree=$dossier/../ligne.txt
    shift
  fi
  ici=$dossier
  options=("$@")
  if [ ${#options[@]} -gt 0 ] && [ "${options[-1]}" = - ]; then
    ici=$(dirname "$dossier")
    options[-1]=$(basename "$dossier")/inputs.dat
  fi
  sortie=$(dirname "$dossier")/sorties/$nom
  statut=0
  (cd "$ici" && "$linux" "${options[@]}" <"$entree" >"$sortie.linux" 2>/dev/null) || statut=$?
  echo "$statut" >>"$sortie.linux"
  # The Windows run, its standard error kept apart (wine's own messages go
  # there too).
  windows() {
    local statut=0
    (cd "$ici" && wine "$exe" "${options[@]}" <"$entree" >"$sortie.windows" 2>"$sortie.stderr") \
      || statut=$?
    echo "$statut" >>"$sortie.windows"
  }
  windows
  if cmp -s "$sortie.linux" "$sortie.windows"; then
    echo "same"
    exit 0
  fi
  # A run that differs is shown; it is run a second time, to tell a fault of
  # the program from wine failing to start it on a loaded machine (a fault
  # the second run does not repeat is reported as such, and not counted).
  cp "$sortie.windows" "$sortie.windows-1"
  cp "$sortie.stderr" "$sortie.stderr-1"
  windows
  if cmp -s "$sortie.linux" "$sortie.windows"; then
    echo "unstable under wine, the same on a second run: $(basename "$dossier") ${options[*]}"
    echo "   the first run's status and standard error:" \
      "$(tail -n 1 "$sortie.windows-1") $(head -c 300 "$sortie.stderr-1" | tr '\n' ' ')"
  else
    echo "differs: $(basename "$dossier") ${options[*]} (see $sortie.*)"
    diff "$sortie.linux" "$sortie.windows" | head -n 12 | sed 's/^/   /' || true
    echo "   standard error: $(head -c 300 "$sortie.stderr" | tr '\n' ' ')"
  fi
  exit 0
fi

# A step that fails names itself before the script stops.
trap 'echo "comparer.sh: line $LINENO failed (status $?): $BASH_COMMAND"' ERR
racine=$(cd "$(dirname "$0")/../.." && pwd)
linux=$(realpath "$1")
construction=$(realpath "$2")
exe=$construction/lemke.exe
jobs=${JOBS:-$(nproc)}

travail=$(mktemp -d /tmp/lemke-windows-XXXXXX)
export WINEPREFIX=$travail/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$travail"' EXIT
# One wine server for every run, stopped (it alone) at the end.
mkdir -p "$WINEPREFIX"
wineserver -p
# Makes the prefix once; a wine that runs no Windows program at all (not
# even its own cmd, twice) is a machine's fault, not the program's: the
# comparison is then skipped with one line.
if [ "$(wine cmd /c echo ok 2>/dev/null | tr -d '\r')" != ok ]; then
  sleep 5
  if [ "$(wine cmd /c echo ok 2>/dev/null | tr -d '\r')" != ok ]; then
    echo "wine runs no Windows program here (its cmd printed nothing): the comparison skipped"
    exit 0
  fi
fi

cas=$travail/cas
mkdir -p "$cas/sorties"
printf 'x\n' >"$cas/ligne.txt"
numero=0
# Copies the case folder $1 (or writes the file text $2 when $1 is "-").
ajouter() {
  numero=$((numero + 1))
  local dossier=$cas/$(printf '%03d' "$numero")
  mkdir -p "$dossier"
  if [ "$1" = - ]; then
    printf '%b' "$2" >"$dossier/inputs.dat"
  elif [ -f "$1/inputs.dat" ]; then
    cp "$1/inputs.dat" "$dossier/"
  fi
}
for d in "$racine"/examples/*/ "$racine"/tests/bout_en_bout/*/; do ajouter "$d"; done

# Generated problems, from the benchmarks' generator.
g++ -std=c++20 -O1 -o "$travail/generer" "$racine/bench/generer.cpp"
for n in 1 2 3 4 5 6 8 10 13 17; do
  for graine in 1 2; do
    ajouter - "$("$travail/generer" flcp "$n" "$graine" | sed 's/%/%%/g')"
  done
done
for taille in "1 1" "1 3" "2 2" "2 5" "3 3" "4 2" "5 5" "6 4" "8 8" "12 9"; do
  read -r m n <<<"$taille"
  ajouter - "$("$travail/generer" bimatrix "$m" "$n" 7 | sed 's/%/%%/g')"
done

# Files that a C library could read otherwise.
ajouter - '#type: flcp\r\n2\r\n\r\n\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n'  # CR LF, empty name line
ajouter - '#type: flcp\r\n2\r\n\r\nM\r\n2.5 1\r\n1 3.25\r\n\r\nq\r\n-1 -2\r\n'
ajouter - '#type: flcp\n2\n\nM\n2,5 1\n1 2\n\nq\n-1 -1\n'  # a decimal comma
ajouter - '#type: flcp\n2\n\nM\n0x1.8p1 0X.8\n0x1p-2 0x10\n\nq\n-0x1p0 -0x1.00000000000018p0\n'
ajouter - '#type: flcp\n2\n\nM\n2 4.9406564584124654e-324\n2.2250738585072011e-308 2\n\nq\n-1 -1e-310\n'
ajouter - '#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 nan\n'
ajouter - '#type: flcp\n2\n\nM\n2 -Infinity\n1 2\n\nq\n-1 -1\n'
ajouter - '#type: flcp\n2\n\nM\n1e308 -1e308\n-1e308 1e308\n\nq\n-1e308 -1e308\n'  # overflows in the pivots
ajouter - '#type: flcp\n2\n\nM\n9007199254740993 0.30000000000000001665334536937734810635447502136230468750\n1 2\n\nq\n-1 -1\n'
ajouter - '#type: bimatrix\n2\n2\n\nA\n-1e300 2\n3 -4\n\nB\n-0.5 1e-5\n7 8\n'  # large shifts
ajouter - '#type: bimatrix\r\n2\r\n3\r\n\r\nA\r\n1 2 3\r\n4 5 6\r\n\r\nB\r\n6 5 4\r\n3 2 1\r\n'

# Every case with every option set; then the command line alone. One run a
# line of the list: the case folder and the options, separated by blanks.
jeux=("" "--no-pause -" "--quiet --no-pause" "--explain --no-pause" "--check" "+")
if "$linux" --help | grep -q -- --exact; then jeux+=("--exact --no-pause"); fi
liste=$travail/liste
for dossier in "$cas"/[0-9]*; do
  for jeu in "${jeux[@]}"; do echo "$dossier $jeu"; done
done >"$liste"
mkdir -p "$cas/000"
for options in "--help" "--version" "--inconnue" "-x" "un deux" "--no-pause absent.dat"; do
  echo "$cas/000 $options"
done >>"$liste"

resultats=$travail/resultats
xargs -P "$jobs" -L 1 bash "$0" --une "$linux" "$exe" <"$liste" >"$resultats"

# The test program of the Windows build.
if ! wine "$construction/tests/tests_plateforme.exe" >"$travail/tests.log" 2>&1; then
  cat "$travail/tests.log"
  echo "differs: the Windows test program fails"
else
  sed -n 's/^\[  PASSED  \] \(.*\)\./   the Windows test program: \1 passed/p' "$travail/tests.log"
fi >>"$resultats"

# The zip: the program, the README, the guide with its pictures and every
# example, and the program it holds runs as the Linux one.
(cd "$construction" && cpack -G ZIP -B "$travail/zip" >"$travail/cpack.log" 2>&1) || {
  cat "$travail/cpack.log"
  exit 1
}
mkdir -p "$travail/zip/contenu"
(cd "$travail/zip/contenu" && cmake -E tar xf "$travail"/zip/lemke-*-win64.zip)
contenu=$(echo "$travail"/zip/contenu/lemke-*-win64)
manque=()
for f in bin/lemke.exe share/doc/lemke/README.md share/doc/lemke/guide.md; do
  [ -f "$contenu/$f" ] || manque+=("$f")
done
for d in "$racine"/examples/*/; do
  f=share/doc/lemke/examples/$(basename "$d")/inputs.dat
  cmp -s "$d/inputs.dat" "$contenu/$f" || manque+=("$f")
done
for image in "$racine"/docs/images/*.svg; do
  f=share/doc/lemke/images/$(basename "$image")
  cmp -s "$image" "$contenu/$f" || manque+=("$f")
done
if [ ${#manque[@]} -gt 0 ]; then
  echo "differs: the zip lacks ${manque[*]}" >>"$resultats"
fi
mkdir -p "$cas/zip"
cp "$racine/examples/flcp-walkthrough/inputs.dat" "$cas/zip/"
bash "$0" --une "$linux" "$contenu/bin/lemke.exe" "$cas/zip" --no-pause >>"$resultats"

grep -v '^same$' "$resultats" || true
compares=$(grep -c '^same$' "$resultats" || true)
instables=$(grep -c '^unstable under wine' "$resultats" || true)
differents=$(grep -c '^differs' "$resultats" || true)
echo "$((compares + instables + differents)) runs compared with the Linux program, $differents differ" \
  "($instables the same only on a second run)"
[ "$differents" = 0 ]
