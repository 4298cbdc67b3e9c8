#include "controle.h"

#include <cmath>

#include "exact.h"
#include "game.h"

namespace lemke {

namespace {

double valeurAbsolue(double v) { return std::fabs(v); }
Rationnel valeurAbsolue(const Rationnel& v) { return v < 0 ? Rationnel(-v) : v; }

template <class Nombre>
Nombre plusGrand(const Nombre& a, const Nombre& b) {
  return a < b ? b : a;
}

}  // namespace

template <class Nombre>
Nombre minimum(const VecteurDe<Nombre>& v, int n) {
  Nombre m = v[0];
  for (int i = 1; i < n; ++i)
    if (v[i] < m) m = v[i];
  return m;
}

template <class Nombre>
Nombre maximum(const VecteurDe<Nombre>& v, int n) {
  Nombre m = v[0];
  for (int i = 1; i < n; ++i)
    if (m < v[i]) m = v[i];
  return m;
}

template <class Nombre>
Nombre plusGrandeValeurAbsolue(const MatriceDe<Nombre>& M, int lignes, int colonnes) {
  Nombre m(0);
  for (int i = 0; i < lignes; ++i)
    for (int j = 0; j < colonnes; ++j) m = plusGrand(m, valeurAbsolue(M[i][j]));
  return m;
}

template <class Nombre>
ControleLCPDe<Nombre> controlerLCP(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                                   const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n) {
  ControleLCPDe<Nombre> c;
  if (n < 1) return c;
  c.minW = minimum(w, n);
  c.minZ = minimum(z, n);
  c.maxProduit = w[0] * z[0];
  c.residu = Nombre(0);
  for (int i = 0; i < n; ++i) {
    Nombre mz(0);
    for (int j = 0; j < n; ++j) mz += M[i][j] * z[j];
    c.residu = plusGrand(c.residu, valeurAbsolue(Nombre(w[i] - mz - q[i])));
    c.maxProduit = plusGrand(c.maxProduit, Nombre(w[i] * z[i]));
  }
  return c;
}

template <class Nombre>
ControleJeuDe<Nombre> controlerJeu(const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                   const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m,
                                   int n) {
  ControleJeuDe<Nombre> c;
  c.pertesLignes.assign(m, Nombre(0));
  c.pertesColonnes.assign(n, Nombre(0));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      c.pertesLignes[i] += A[i][j] * y[j];
      c.pertesColonnes[j] += x[i] * B[i][j];
    }
  c.perte1 = perteEsperee(A, x, y, m, n);
  c.perte2 = perteEsperee(B, x, y, m, n);
  return c;
}

template <class Nombre>
bool semiDefiniePositive(const MatriceDe<Nombre>& M, int n, double tolerance) {
  MatriceDe<Nombre> S(n, VecteurDe<Nombre>(n, Nombre(0)));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) S[i][j] = (M[i][j] + M[j][i]) / 2;
  const Nombre echelle = plusGrandeValeurAbsolue(S, n, n);
  const Nombre seuil = echelle * Nombre(tolerance);
  std::vector<bool> fait(n, false);
  for (int etape = 0; etape < n; ++etape) {
    int k = -1;
    for (int i = 0; i < n; ++i)
      if (!fait[i] && (k == -1 || S[k][k] < S[i][i])) k = i;
    fait[k] = true;
    const Nombre d = S[k][k];
    if (d < -seuil) return false;
    if (!(seuil < d)) {  // a zero pivot: its row must be zero too
      for (int j = 0; j < n; ++j)
        if (!fait[j] && seuil < valeurAbsolue(S[k][j])) return false;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      if (fait[i]) continue;
      const Nombre f = S[i][k] / d;
      for (int j = 0; j < n; ++j)
        if (!fait[j]) S[i][j] -= f * S[k][j];
    }
  }
  return true;
}

#define LEMKE_CONTROLE(Nombre)                                                                    \
  template Nombre minimum(const VecteurDe<Nombre>&, int);                                         \
  template Nombre maximum(const VecteurDe<Nombre>&, int);                                         \
  template Nombre plusGrandeValeurAbsolue(const MatriceDe<Nombre>&, int, int);                    \
  template ControleLCPDe<Nombre> controlerLCP(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&, \
                                              const VecteurDe<Nombre>&, const VecteurDe<Nombre>&, \
                                              int);                                               \
  template ControleJeuDe<Nombre> controlerJeu(const MatriceDe<Nombre>&, const MatriceDe<Nombre>&, \
                                              const VecteurDe<Nombre>&, const VecteurDe<Nombre>&, \
                                              int, int);                                          \
  template bool semiDefiniePositive(const MatriceDe<Nombre>&, int, double);
LEMKE_CONTROLE(double)
LEMKE_CONTROLE(Rationnel)

}  // namespace lemke
