// The benchmarks' random problems: uniform integers from a standard engine
// (the same sequence on every library, unlike the standard distributions)
// and the generator's games, for the programs that build them in memory.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace banc {

class Hasard {
 public:
  explicit Hasard(std::uint64_t graine) : moteur_(graine) {}
  // An integer in [bas, haut].
  long entre(long bas, long haut) {
    const std::uint64_t etendue = static_cast<std::uint64_t>(haut - bas) + 1;
    return bas + static_cast<long>(moteur_() % etendue);
  }

 private:
  std::mt19937_64 moteur_;
};

// A matrix of m × n losses in hundredths in [1, 100], row after row: the
// values that `generer bimatrix` writes with two decimals, as a reader of
// its file gets them.
inline std::vector<std::vector<double>> pertesAleatoires(int m, int n, Hasard& h) {
  std::vector<std::vector<double>> L(m, std::vector<double>(n));
  for (auto& ligne : L)
    for (double& v : ligne) v = static_cast<double>(h.entre(100, 10000)) / 100;
  return L;
}

}  // namespace banc
