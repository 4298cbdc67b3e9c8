// Writes a large problem file for the benchmarks, always the same one for the
// same arguments:
//   generer flcp N [graine]      an LCP of order N, M positive definite, q < 0
//   generer flcp6 N [graine]     the same in millionths
//   generer entiers N [graine]   an LCP of order N in integers, M of dominant
//                                diagonal, q < 0
//   generer bimatrix M N [graine] a game of M × N strategies, losses in [1, 100]
//   generer degenere M N [graine] a game of M × N strategies, integer losses
//                                 1 … 5 (many ties: degenerate)
//   generer pertes M N [graine]   a game of M × N strategies, integer losses
//                                 1 … 99 (some ties: degenerate)
// The file goes to standard output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hasard.h"

namespace {

using banc::Hasard;

// Off the diagonal: thousandths in [-1, 1]; on it: n plus thousandths in
// [0, 1]. The symmetric part is then strictly diagonally dominant with a
// positive diagonal, so M is positive definite. q holds thousandths in [-10, -1].
void flcp(int n, Hasard& h) {
  std::printf("#type: flcp\n%d\n\nM\n", n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const long milliemes = i == j ? 1000L * n + h.entre(0, 1000) : h.entre(-1000, 1000);
      std::printf(j + 1 < n ? "%.3f " : "%.3f\n", static_cast<double>(milliemes) / 1000);
    }
  }
  std::printf("\nq\n");
  for (int i = 0; i < n; ++i)
    std::printf(i + 1 < n ? "%.3f " : "%.3f\n", static_cast<double>(h.entre(-10000, -1000)) / 1000);
}

// The same with millionths: off the diagonal in [-1, 1], on it n plus
// millionths in [0, 1]; q in [-10, -1].
void flcp6(int n, Hasard& h) {
  std::printf("#type: flcp\n%d\n\nM\n", n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const long millioniemes = i == j ? 1000000L * n + h.entre(0, 1000000)
                                       : h.entre(-1000000, 1000000);
      std::printf(j + 1 < n ? "%.6f " : "%.6f\n", static_cast<double>(millioniemes) / 1e6);
    }
  std::printf("\nq\n");
  for (int i = 0; i < n; ++i)
    std::printf(i + 1 < n ? "%.6f " : "%.6f\n",
                static_cast<double>(h.entre(-10000000, -1000000)) / 1e6);
}

// Integers: off the diagonal in [-9, 9], on it 10 n plus [0, 9] (a dominant
// diagonal); q in [-99, -1].
void entiers(int n, Hasard& h) {
  std::printf("#type: flcp\n%d\n\nM\n", n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      std::printf(j + 1 < n ? "%ld " : "%ld\n", i == j ? 10L * n + h.entre(0, 9) : h.entre(-9, 9));
  std::printf("\nq\n");
  for (int i = 0; i < n; ++i) std::printf(i + 1 < n ? "%ld " : "%ld\n", h.entre(-99, -1));
}

// Integer losses in [1, plus]: ties everywhere when plus is small, some
// in every row and column of a large game otherwise.
void degenere(int m, int n, long plus, Hasard& h) {
  std::printf("#type: bimatrix\n%d\n%d\n", m, n);
  for (const char* nom : {"A", "B"}) {
    std::printf("\n%s\n", nom);
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) std::printf(j + 1 < n ? "%ld " : "%ld\n", h.entre(1, plus));
  }
}

void matrice(int m, int n, Hasard& h) {
  for (const auto& ligne : banc::pertesAleatoires(m, n, h))
    for (std::size_t j = 0; j < ligne.size(); ++j)
      std::printf(j + 1 < ligne.size() ? "%.2f " : "%.2f\n", ligne[j]);
}

// Losses in hundredths in [1, 100]: all positive, so no shift is announced.
void bimatrix(int m, int n, Hasard& h) {
  std::printf("#type: bimatrix\n%d\n%d\n\nA\n", m, n);
  matrice(m, n, h);
  std::printf("\nB\n");
  matrice(m, n, h);
}

int usage() {
  std::fprintf(
      stderr,
      "usage: generer flcp|flcp6|entiers N [graine] | generer bimatrix M N [graine] | generer "
      "degenere|pertes M N [graine]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && (std::strcmp(argv[1], "flcp") == 0 || std::strcmp(argv[1], "flcp6") == 0 ||
                    std::strcmp(argv[1], "entiers") == 0)) {
    const int n = std::atoi(argv[2]);
    if (n < 1) return usage();
    Hasard h(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
    if (std::strcmp(argv[1], "flcp") == 0)
      flcp(n, h);
    else if (argv[1][0] == 'f')
      flcp6(n, h);
    else
      entiers(n, h);
    return 0;
  }
  if (argc >= 4 && (std::strcmp(argv[1], "bimatrix") == 0 ||
                    std::strcmp(argv[1], "degenere") == 0 || std::strcmp(argv[1], "pertes") == 0)) {
    const int m = std::atoi(argv[2]);
    const int n = std::atoi(argv[3]);
    if (m < 1 || n < 1) return usage();
    Hasard h(argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);
    if (argv[1][0] == 'b')
      bimatrix(m, n, h);
    else
      degenere(m, n, argv[1][0] == 'd' ? 5 : 99, h);
    return 0;
  }
  return usage();
}
