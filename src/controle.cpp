#include "controle.h"

#include <algorithm>
#include <cmath>

double minimum(const Vd& v, int n) {
  double m = v[0];
  for (int i = 1; i < n; ++i) m = std::min(m, v[i]);
  return m;
}

ControleLCP controlerLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z, int n) {
  ControleLCP c;
  if (n < 1) return c;
  c.minW = minimum(w, n);
  c.minZ = minimum(z, n);
  c.maxProduit = w[0] * z[0];
  for (int i = 0; i < n; ++i) {
    double mz = 0;
    for (int j = 0; j < n; ++j) mz += M[i][j] * z[j];
    c.residu = std::max(c.residu, std::fabs(w[i] - mz - q[i]));
    c.maxProduit = std::max(c.maxProduit, w[i] * z[i]);
  }
  return c;
}

ControleJeu controlerJeu(const Mat& A, const Mat& B, const Vd& x, const Vd& y, int m, int n) {
  ControleJeu c;
  c.pertesLignes.assign(m, 0.0);
  c.pertesColonnes.assign(n, 0.0);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      c.pertesLignes[i] += A[i][j] * y[j];
      c.pertesColonnes[j] += x[i] * B[i][j];
    }
  for (int i = 0; i < m; ++i) c.perte1 += x[i] * c.pertesLignes[i];
  for (int j = 0; j < n; ++j) c.perte2 += c.pertesColonnes[j] * y[j];
  return c;
}
