/*
 * Sets up a linear complementarity problem as a tableau with the w variables in the base, hands it
 * to a pivoting method, and reads w and z back from the final base. The two template solvers tell
 * an observer about the system before and after the method runs. `lcp` and `lcp_bi` wrap them for
 * doubles, with a trace on `out` and an integer as the outcome.
 */
#include "lcp.h"

#include "exact.h"
#include "lemke.h"
#include "trace.h"

namespace lemke {

namespace {

// The tableau of the LCP (M, q) of order n, for any number type.
template <class Nombre>
MatriceDe<Nombre> construireTableau(const MatriceDe<Nombre>& M, int n) {
  // Returns before the size below is computed, where a negative n would turn into a huge unsigned
  // number.
  if (n < 1) return {};
  MatriceDe<Nombre> T(n, VecteurDe<Nombre>(2 * static_cast<std::size_t>(n) + 1, Nombre(0)));
  for (int i = 0; i < n; ++i) {
    T[i][i] = Nombre(1);
    // The rows state w - Mz - z_art = q, hence the minus signs. For n = 2, row 0 is 1, 0,
    // -M[0][0], -M[0][1], -1.
    for (int j = 0; j < n; ++j) T[i][n + j] = -M[i][j];
    T[i][2 * n] = Nombre(-1);
  }
  return T;
}

// Copies w and z out, when the result gives them.
void rendre(const std::pair<Vd, Vd>& wz, Vd& w, Vd& z, int n) {
  for (int i = 0; i < n; ++i) {
    w[i] = wz.first[i];
    z[i] = wz.second[i];
  }
}

}  // namespace

Tableau constructionMat(const Mat& M, int n) { return construireTableau(M, n); }

// Counts n * n values for M and n * (2n + 1) for the tableau: 9 + 21 = 30 for n = 3. The sum is
// made in doubles because an int would overflow for n = 30000.
double valeursDeTravailLCP(int n) {
  const double ordre = n > 0 ? n : 0;
  return ordre * ordre + ordre * (2 * ordre + 1);
}

// The order comes from q, and M must have at least that many rows and columns. The starting base
// stands for w = q and z = 0.
template <class Nombre>
SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q) {
  const int n = static_cast<int>(q.size());
  Base base(n, 0);
  for (int i = 0; i < n; ++i) base[i] = i;
  return SystemeDe<Nombre>{construireTableau(M, n), q, std::move(base)};
}

// A variable outside the base stays 0, and the artificial one, 2n, is passed over. With n = 2,
// base {3, 0} and q = {5, 1}, z[1] is 5 and w[0] is 1.
template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const SystemeDe<Nombre>& s) {
  const int n = s.n();
  VecteurDe<Nombre> w(n, Nombre(0)), z(n, Nombre(0));
  for (int k = 0; k < n; ++k) {
    const int v = s.base[k];
    if (v < n)
      w[v] = s.q[k];
    else if (v < 2 * n)
      z[v - n] = s.q[k];
  }
  return {std::move(w), std::move(z)};
}

// The observer sees `s` before it is moved into the method; afterwards only `r.systeme` may be
// read.
template <class Nombre>
ResultatDe<Nombre> resoudreLCP(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                               const Conduite& conduite, TemoinDe<Nombre>* observateur) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  SystemeDe<Nombre> s = systemeInitial(M, q);
  temoin.systemeLCP(s);
  ResultatDe<Nombre> r = methodeLemke(std::move(s), conduite, &temoin);
  temoin.finLCP(r.systeme, r.issue);
  return r;
}

template <class Nombre>
ResultatDe<Nombre> resoudreLCPDuJeu(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q, int m,
                                    const Conduite& conduite, TemoinDe<Nombre>* observateur) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  SystemeDe<Nombre> s = systemeInitial(M, q);
  temoin.systemeJeu(s, m);
  ResultatDe<Nombre> r = methodeLemkeHowson(std::move(s), m, conduite, &temoin);
  temoin.finJeu(r.systeme, r.issue);
  return r;
}

// Returns -1 on failure, with w and z untouched, 0 when no pivot was needed and 2n when pivots led
// to the solution. In each case q is overwritten with the final column.
int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n) {
  TraceDe<double> trace(out);
  const ResultatDe<double> r =
      resoudreLCP<double>(M, Vd(q.begin(), q.begin() + (n > 0 ? n : 0)), {}, &trace);
  q = r.systeme.q;
  if (r.issue.fin == Fin::Rayon || r.issue.fin == Fin::LimitePivots ||
      r.issue.fin == Fin::Interrompu)
    return -1;
  rendre(solutionDeLaBase(r.systeme), w, z, n);
  return r.issue.fin == Fin::Resolu ? 2 * n : 0;
}

// Returns 1 when solved and -1 otherwise, when w and z keep their values but q has changed. q must
// hold at least N entries.
int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int /*n*/) {
  TraceDe<double> trace(out);
  const ResultatDe<double> r =
      resoudreLCPDuJeu<double>(M, Vd(q.begin(), q.begin() + N), m, {}, &trace);
  q = r.systeme.q;
  if (r.issue.fin != Fin::Resolu) return -1;
  rendre(solutionDeLaBase(r.systeme), w, z, N);
  return 1;
}

#define LEMKE_LCP(Nombre)                                                                          \
  template SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&);   \
  template std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(                       \
      const SystemeDe<Nombre>&);                                                                   \
  template ResultatDe<Nombre> resoudreLCP(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&,      \
                                          const Conduite&, TemoinDe<Nombre>*);                     \
  template ResultatDe<Nombre> resoudreLCPDuJeu(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&, \
                                               int, const Conduite&, TemoinDe<Nombre>*);
LEMKE_LCP(double)
LEMKE_LCP(Rationnel)
#undef LEMKE_LCP

}  // namespace lemke
