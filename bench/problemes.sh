# Sourced by the benchmark scripts, which set $travail (a scratch folder) and
# $repetitions first.

# Builds the bench preset's targets "$@" (the exact road on GMP) and, when
# $avecBoost is 1, the program on Boost's own integers in build-bench-boost/,
# with $jobs jobs; sets $gmp and $boost to the two programs.
construire_gmp_et_boost() {
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$jobs" --target "$@" >/dev/null
  gmp=$PWD/build-bench/lemke
  if [ "$avecBoost" = 1 ]; then
    cmake -S . -B build-bench-boost -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEMKE_TESTS=OFF \
      -DLEMKE_BENCH=OFF -DLEMKE_MEMCHECK=OFF -DLEMKE_GMP=OFF >/dev/null
    cmake --build build-bench-boost -j "$jobs" --target lemke >/dev/null
  fi
  boost=$PWD/build-bench-boost/lemke
}

# The problem file of a name such as flcp200 (an LCP of order 200), six200
# (the same in millionths), ent200 (in integers, of dominant diagonal) or
# bim50 (a game of 50 × 50), from the built generator, to standard output.
generer() {
  case $1 in
    flcp*) build-bench/bench/generer flcp "${1#flcp}" ;;
    six*) build-bench/bench/generer flcp6 "${1#six}" ;;
    ent*) build-bench/bench/generer entiers "${1#ent}" ;;
    bim*) build-bench/bench/generer bimatrix "${1#bim}" "${1#bim}" ;;
    *) echo "unknown problem $1" >&2; exit 2 ;;
  esac
}

# One run in folder $1 of the command from $3 on, standard input at its end,
# its output to $2: prints "microseconds peak_KB".
une_mesure() {
  local dossier=$1 sortie=$2 debut fin
  shift 2
  debut=$(date +%s%N)
  (cd "$dossier" && /usr/bin/time -f %M -o "$travail/memoire" "$@" </dev/null >"$sortie")
  fin=$(date +%s%N)
  echo "$(( (fin - debut) / 1000 )) $(tail -n 1 "$travail/memoire")"
}

# The median of une_mesure over $repetitions runs: "microseconds peak_KB".
mediane() {
  local i
  for ((i = 0; i < repetitions; i++)); do une_mesure "$@"; done |
    sort -n | awk '{ t[NR] = $1; m[NR] = $2 } END { k = int((NR + 1) / 2); print t[k], m[k] }'
}
