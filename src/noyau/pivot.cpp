#include "pivot.h"

#include "exact.h"

namespace lemke {

namespace {

// Row i minus f times the unscaled pivot row; q likewise. The two rows are
// distinct arrays, which lets the compiler do the columns two at a time:
// each lane is the same multiply, then subtract, as the scalar code.
void eliminerLigne(Tableau& T, Vd& q, int i, int r, int c, double a, int colonnes) {
  double* __restrict ligne = T[i].data();
  const double* __restrict pivot = T[r].data();
  const double f = ligne[c] / a;
  for (int j = 0; j < colonnes; ++j) ligne[j] = ligne[j] - f * pivot[j];
  q[i] = q[i] - f * q[r];
}

// Row r times the rounded reciprocal of its pivot a; q[r] likewise.
void normaliserLignePivot(Tableau& T, Vd& q, int r, double a, int colonnes) {
  const double inv = 1.0 / a;
  double* __restrict ligne = T[r].data();
  for (int j = 0; j < colonnes; ++j) ligne[j] = ligne[j] * inv;
  q[r] = inv * q[r];
}

}  // namespace

void Pivotage_partiel(Tableau& T, Vd& q, int n, int r, int c, int lo, int hi) {
  const int colonnes = 2 * n + 1;
  const double a = T[r][c];
  for (int i = lo; i < hi; ++i)
    if (i != r) eliminerLigne(T, q, i, r, c, a, colonnes);
  normaliserLignePivot(T, q, r, a, colonnes);
}

void Pivotage(Tableau& T, Vd& q, int n, int r, int c) { Pivotage_partiel(T, q, n, r, c, 0, n); }

template <class Nombre>
void pivoter(SystemeDe<Nombre>& s, int r, int c, int lo, int hi) {
  if constexpr (std::is_same_v<Nombre, double>) {
    Pivotage_partiel(s.T, s.q, s.n(), r, c, lo, hi);
  } else {
    const int colonnes = 2 * s.n() + 1;
    const Nombre a = s.T[r][c];
    for (int i = lo; i < hi; ++i) {
      if (i == r) continue;
      const Nombre f = s.T[i][c] / a;
      if (f == 0) continue;  // exact: nothing changes
      for (int j = 0; j < colonnes; ++j) s.T[i][j] -= f * s.T[r][j];
      s.q[i] -= f * s.q[r];
    }
    for (int j = 0; j < colonnes; ++j) s.T[r][j] /= a;
    s.q[r] /= a;
  }
}

template void pivoter(Systeme&, int, int, int, int);
template void pivoter(SystemeDe<Rationnel>&, int, int, int, int);

}  // namespace lemke
