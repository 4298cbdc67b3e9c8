#include "lemkehowsondense.h"

#include <cstddef>
#include <limits>

namespace banc {

namespace {

// One player's tableau: `lignes` rows of `colonnes` entries, row after row,
// their right-hand side and the variable basic in each row.
struct TableauDense {
  int lignes = 0, colonnes = 0;
  std::vector<double> t;
  std::vector<double> q;
  std::vector<int> base;
  double& a(int i, int j) { return t[static_cast<std::size_t>(i) * colonnes + j]; }

  // Gauss-Jordan pivot at row r, column c: every other row less its
  // multiple of row r, then row r divided by its pivot (by the reciprocal).
  // Two rows never overlap, which lets the compiler do two columns at once.
  void pivoter(int r, int c) {
    const double pivot = a(r, c);
    const double* __restrict ligneR = &t[static_cast<std::size_t>(r) * colonnes];
    for (int i = 0; i < lignes; ++i) {
      if (i == r) continue;
      double* __restrict ligne = &t[static_cast<std::size_t>(i) * colonnes];
      const double f = ligne[c] / pivot;
      for (int j = 0; j < colonnes; ++j) ligne[j] = ligne[j] - f * ligneR[j];
      q[i] = q[i] - f * q[r];
    }
    const double inverse = 1.0 / pivot;
    double* ligne = &t[static_cast<std::size_t>(r) * colonnes];
    for (int j = 0; j < colonnes; ++j) ligne[j] = ligne[j] * inverse;
    q[r] = inverse * q[r];
  }
  // The row of the largest entry of column c (lowest row on ties).
  int plusGrande(int c) {
    int r = -1;
    for (int i = 0; i < lignes; ++i)
      if (r < 0 || a(i, c) > a(r, c)) r = i;
    return r;
  }
  // The minimum-ratio test on column c (lowest row on ties), -1 if no
  // entry is positive.
  int rapport(int c) {
    int r = -1;
    double minimum = std::numeric_limits<double>::infinity();
    for (int i = 0; i < lignes; ++i) {
      const double v = a(i, c);
      if (v > 0 && q[i] / v < minimum) {
        minimum = q[i] / v;
        r = i;
      }
    }
    return r;
  }
};

}  // namespace

ResultatDense lemkeHowsonDense(const Matrice& A, const Matrice& B, int etiquette, long limite) {
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size()), N = m + n;
  // Variables as the program numbers them: w_i is i, z_i is N + i. Player
  // 1's tableau holds w_0 … w_{m-1} then z_m … z_{N-1}; player 2's
  // w_m … w_{N-1} then z_0 … z_{m-1}.
  TableauDense un{m, N, std::vector<double>(static_cast<std::size_t>(m) * N, 0.0),
                  std::vector<double>(m, -1.0), std::vector<int>(m)};
  TableauDense deux{n, N, std::vector<double>(static_cast<std::size_t>(n) * N, 0.0),
                    std::vector<double>(n, -1.0), std::vector<int>(n)};
  for (int i = 0; i < m; ++i) {
    un.a(i, i) = 1;
    un.base[i] = i;
    for (int j = 0; j < n; ++j) un.a(i, m + j) = -A[i][j];
  }
  for (int j = 0; j < n; ++j) {
    deux.a(j, j) = 1;
    deux.base[j] = m + j;
    for (int i = 0; i < m; ++i) deux.a(j, n + i) = -B[i][j];
  }
  // The tableau that holds variable v, and its column there.
  auto tableauDe = [&](int v) -> TableauDense& {
    const bool w = v < N;
    const int k = w ? v : v - N;
    return (k < m) == w ? un : deux;
  };
  auto colonneDe = [&](int v) {
    if (v < N) return v < m ? v : v - m;
    return v - N < m ? n + (v - N) : v - N;
  };
  auto complement = [&](int v) { return v < N ? v + N : v - N; };

  ResultatDense resultat;
  // The two starts: z_k at the largest entry of its tableau, then the
  // complement of what left at the largest entry of the other one.
  int entrant = N + etiquette;
  for (int depart = 0; depart < 2; ++depart) {
    TableauDense& t = tableauDe(entrant);
    const int c = colonneDe(entrant);
    const int r = t.plusGrande(c);
    t.pivoter(r, c);
    ++resultat.pivots;
    const int sortant = t.base[r];
    t.base[r] = entrant;
    entrant = complement(sortant);
  }
  // The complementary loop, until w_k or z_k leaves.
  for (long boucle = 0; limite == 0 || boucle < limite; ++boucle) {
    TableauDense& t = tableauDe(entrant);
    const int c = colonneDe(entrant);
    const int r = t.rapport(c);
    if (r < 0) break;
    t.pivoter(r, c);
    ++resultat.pivots;
    const int sortant = t.base[r];
    t.base[r] = entrant;
    if (sortant == etiquette || sortant == N + etiquette) {
      resultat.equilibre = true;
      break;
    }
    entrant = complement(sortant);
  }
  resultat.x.assign(m, 0.0);
  resultat.y.assign(n, 0.0);
  for (int j = 0; j < n; ++j)
    if (deux.base[j] >= N) resultat.x[deux.base[j] - N] = deux.q[j];
  for (int i = 0; i < m; ++i)
    if (un.base[i] >= N) resultat.y[un.base[i] - N - m] = un.q[i];
  return resultat;
}

}  // namespace banc
