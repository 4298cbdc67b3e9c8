#include "lcp.h"

#include <utility>

#include "exact.h"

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

// Reads w and z off the final base: row k's value q[k] belongs to the
// variable base[k], every other variable is 0.
template <class Nombre>
void separerSolution(const VecteurDe<Nombre>& q, const Base& base, int n, VecteurDe<Nombre>& w,
                     VecteurDe<Nombre>& z) {
  for (int i = 0; i < n; ++i) w[i] = z[i] = Nombre(0);
  for (int k = 0; k < n; ++k) {
    const int v = base[k];
    if (v < n)
      w[v] = q[k];
    else
      z[v - n] = q[k];
  }
}

}  // namespace

Tableau constructionMat(const Mat& M, int n) { return construireTableau(M, n); }

template <class Nombre>
SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q, int n) {
  Base base(n > 0 ? n : 0, 0);
  for (int i = 0; i < n; ++i) base[i] = i;
  return SystemeDe<Nombre>{construireTableau(M, n), q, std::move(base), n};
}

double valeursDeTravailLCP(int n) {
  const double ordre = n > 0 ? n : 0;
  return ordre * ordre + ordre * (2 * ordre + 1);
}

template <class Nombre>
int resoudreLCP(Sortie& out, const MatriceDe<Nombre>& M, VecteurDe<Nombre>& q, VecteurDe<Nombre>& w,
                VecteurDe<Nombre>& z, int n, TemoinDe<Nombre>* temoin, RegleDePivot regle) {
  SystemeDe<Nombre> s = systemeInitial(M, q, n);
  out.texte("****Methode Lemke I augmentee ");
  out.texte("\n\n**lcp creation matrice et verif\n");
  verifMat2D(out, s.T, n, n > 0 ? 2 * n + 1 : 0);  // no width to compute without rows
  out.texte("\n\n**Entree dans lemke\n");
  const Fin fin = methodeLemke(out, s, temoin, regle);
  q = std::move(s.q);
  if (fin == Fin::Rayon || fin == Fin::LimitePivots) {
    out.texte("\n\n**Sortie lemke Pas de solutions\n");
    return -1;
  }
  out.texte("\n\n**Sortie lemke Verif vecteurs de la base\n");
  verifVi(out, s.base, n);
  out.texte("\n**Sortie lemke Verif vecteurs solution\n\n");
  verifVd(out, q, n);
  separerSolution(q, s.base, n, w, z);
  return fin == Fin::Resolu ? 2 * n : 0;
}

template <class Nombre>
int resoudreLCPDuJeu(Sortie& out, const MatriceDe<Nombre>& M, VecteurDe<Nombre>& q,
                     VecteurDe<Nombre>& w, VecteurDe<Nombre>& z, int N, int m, int n,
                     TemoinDe<Nombre>* temoin, RegleDePivot regle, int etiquette) {
  SystemeDe<Nombre> s = systemeInitial(M, q, N);
  out.texte("\n\n*****Dans lcp pour bimatrix game  creation matrice et verif\n");
  verifMat2D(out, s.T, N, 2 * N + 1);
  out.texte("\n\n*****Dans lcp Entree dans lemke-howson pour bimatrix\n");
  out.formate("**Parametres dim %d ligne A %d colonnes A %d \n", N, m, n);
  const Fin fin = methodeLemkeHowson(out, s, m, temoin, regle, etiquette);
  q = std::move(s.q);
  if (fin != Fin::Resolu) {
    out.texte(kPasDeSolutionJeu);
    return -1;
  }
  const char* verif = "\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n";
  out.texte(verif);
  verifVi(out, s.base, N);
  separerSolution(q, s.base, N, w, z);
  out.texte(verif);
  out.texte("z\n");
  verifVd(out, z, N);
  out.texte("\nw\n");
  verifVd(out, w, N);
  return 1;
}

int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n, Temoin* temoin, RegleDePivot regle) {
  return resoudreLCP(out, M, q, w, z, n, temoin, regle);
}

int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int n, Temoin* temoin,
           RegleDePivot regle, int etiquette) {
  return resoudreLCPDuJeu(out, M, q, w, z, N, m, n, temoin, regle, etiquette);
}

template Systeme systemeInitial(const Mat&, const Vd&, int);
template SystemeDe<Rationnel> systemeInitial(const MatriceExact&, const VecteurExact&, int);
template int resoudreLCP(Sortie&, const Mat&, Vd&, Vd&, Vd&, int, Temoin*, RegleDePivot);
template int resoudreLCPDuJeu(Sortie&, const Mat&, Vd&, Vd&, Vd&, int, int, int, Temoin*,
                              RegleDePivot, int);
template int resoudreLCP(Sortie&, const MatriceExact&, VecteurExact&, VecteurExact&, VecteurExact&,
                         int, TemoinDe<Rationnel>*, RegleDePivot);
template int resoudreLCPDuJeu(Sortie&, const MatriceExact&, VecteurExact&, VecteurExact&,
                              VecteurExact&, int, int, int, TemoinDe<Rationnel>*, RegleDePivot,
                              int);
