#include "lcp.h"

#include "exact.h"
#include "lemke.h"

namespace lemke {

namespace {

// The tableau of the LCP (M, q) of order n, for any number type.
template <class Nombre>
MatriceDe<Nombre> construireTableau(const MatriceDe<Nombre>& M, int n) {
  if (n < 1) return {};
  MatriceDe<Nombre> T(n, VecteurDe<Nombre>(2 * static_cast<std::size_t>(n) + 1, Nombre(0)));
  for (int i = 0; i < n; ++i) {
    T[i][i] = Nombre(1);
    for (int j = 0; j < n; ++j) T[i][n + j] = -M[i][j];
    T[i][2 * n] = Nombre(-1);
  }
  return T;
}

}  // namespace

Tableau constructionMat(const Mat& M, int n) { return construireTableau(M, n); }

double valeursDeTravailLCP(int n) {
  const double ordre = n > 0 ? n : 0;
  return ordre * ordre + ordre * (2 * ordre + 1);
}

template <class Nombre>
SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q) {
  const int n = static_cast<int>(q.size());
  Base base(n, 0);
  for (int i = 0; i < n; ++i) base[i] = i;
  return SystemeDe<Nombre>{construireTableau(M, n), q, std::move(base)};
}

template <class Nombre>
ResultatDe<Nombre> resoudreLCP(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                               const Conduite& conduite, LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  SystemeDe<Nombre> s = systemeInitial(M, q);
  lecteur.systemeLCP(s);
  ResultatDe<Nombre> r = methodeLemke(std::move(s), conduite, &lecteur);
  lecteur.finLCP(r.systeme, r.issue);
  return r;
}

template <class Nombre>
ResultatDe<Nombre> resoudreLCPDuJeu(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q, int m,
                                    const Conduite& conduite, LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  SystemeDe<Nombre> s = systemeInitial(M, q);
  lecteur.systemeJeu(s, m);
  ResultatDe<Nombre> r = methodeLemkeHowson(std::move(s), m, conduite, &lecteur);
  lecteur.finJeu(r.systeme, r.issue);
  return r;
}

#define LEMKE_LCP(Nombre)                                                                          \
  template SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&);   \
  template ResultatDe<Nombre> resoudreLCP(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&,      \
                                          const Conduite&, LecteurDe<Nombre>*);                    \
  template ResultatDe<Nombre> resoudreLCPDuJeu(const MatriceDe<Nombre>&, const VecteurDe<Nombre>&, \
                                               int, const Conduite&, LecteurDe<Nombre>*);
LEMKE_LCP(double)
LEMKE_LCP(Rationnel)
#undef LEMKE_LCP

}  // namespace lemke
