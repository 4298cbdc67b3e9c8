# Sourced by the benchmark scripts: the problem file of a name such as
# flcp200 (an LCP of order 200) or bim50 (a game of 50 × 50), from the
# built generator, to standard output.
generer() {
  case $1 in
    flcp*) build-bench/bench/generer flcp "${1#flcp}" ;;
    bim*) build-bench/bench/generer bimatrix "${1#bim}" "${1#bim}" ;;
    *) echo "unknown problem $1" >&2; exit 2 ;;
  esac
}
