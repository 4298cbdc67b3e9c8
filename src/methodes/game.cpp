#include "game.h"

#include "base.h"
#include "exact.h"
#include "lcp.h"

namespace lemke {

namespace {

// The loss matrix L made positive: when its least entry is not positive, a
// copy with 1 - min(L) added to every entry, told to the reader; otherwise
// L itself.
template <class Nombre>
const MatriceDe<Nombre>& pertesPositives(const MatriceDe<Nombre>& L, int joueur,
                                         MatriceDe<Nombre>& decalee, LecteurDe<Nombre>& lecteur) {
  Nombre minimum = L[0][0];
  for (const auto& ligne : L)
    for (const Nombre& v : ligne)
      if (v < minimum) minimum = v;
  if (minimum > 0) return L;
  const Nombre decalage = Nombre(1) - minimum;
  decalee = L;
  for (auto& ligne : decalee)
    for (auto& v : ligne) v = v + decalage;
  lecteur.pertesDecalees(joueur, decalage);
  return decalee;
}

}  // namespace

double valeursDeTravailJeu(int m, int n) {
  const double N = static_cast<double>(m) + n;
  return N * N + N * (2 * N + 1) + 2.0 * m * n;
}

template <class Nombre>
MatriceDe<Nombre> matriceDuJeu(const MatriceDe<Nombre>& A0, const MatriceDe<Nombre>& B0,
                               LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  MatriceDe<Nombre> decaleeA, decaleeB;
  const MatriceDe<Nombre>& A = pertesPositives(A0, 1, decaleeA, lecteur);
  const MatriceDe<Nombre>& B = pertesPositives(B0, 2, decaleeB, lecteur);
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size()), N = m + n;
  MatriceDe<Nombre> M(N, VecteurDe<Nombre>(N, Nombre(0)));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) M[i][m + j] = A[i][j];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) M[m + i][j] = B[j][i];
  return M;
}

template <class Nombre>
Nombre perteEsperee(const MatriceDe<Nombre>& L, const VecteurDe<Nombre>& x,
                    const VecteurDe<Nombre>& y, int m, int n) {
  Nombre perte(0);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) perte += x[i] * L[i][j] * y[j];
  return perte;
}

template <class Nombre>
ResultatDe<Nombre> resoudreJeu(const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                               const Conduite& conduite, LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  const MatriceDe<Nombre> M = matriceDuJeu(A, B, &lecteur);
  const int m = static_cast<int>(A.size()), N = static_cast<int>(M.size());
  const VecteurDe<Nombre> q(N, Nombre(-1));
  lecteur.lcpDuJeu(M, q);
  ResultatDe<Nombre> r = resoudreLCPDuJeu(M, q, m, conduite, &lecteur);
  VecteurDe<Nombre> z;
  if (r.issue.fin == Fin::Resolu) z = solutionDeLaBase(r.systeme).second;
  lecteur.finLcpDuJeu(z, r.issue);
  return r;
}

#define LEMKE_JEU(Nombre)                                                                     \
  template MatriceDe<Nombre> matriceDuJeu(const MatriceDe<Nombre>&, const MatriceDe<Nombre>&, \
                                          LecteurDe<Nombre>*);                                \
  template Nombre perteEsperee(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&,            \
                               const VecteurDe<Nombre>&, int, int);                           \
  template ResultatDe<Nombre> resoudreJeu(const MatriceDe<Nombre>&, const MatriceDe<Nombre>&, \
                                          const Conduite&, LecteurDe<Nombre>*);
LEMKE_JEU(double)
LEMKE_JEU(Rationnel)
#undef LEMKE_JEU

}  // namespace lemke
