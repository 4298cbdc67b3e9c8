#include "lcp.h"

#include "lemke.h"

Tableau constructionMat(const Mat& M, int n) {
  if (n < 1) return {};
  Tableau T(n, Vd(2 * static_cast<std::size_t>(n) + 1, 0.0));
  for (int i = 0; i < n; ++i) {
    T[i][i] = 1.0;
    for (int j = 0; j < n; ++j) T[i][n + j] = -M[i][j];
    T[i][2 * n] = -1.0;
  }
  return T;
}

namespace {

// Reads w and z off the final base: row k's value q[k] belongs to the
// variable base[k], every other variable is 0.
void separerSolution(const Vd& q, const Base& base, int n, Vd& w, Vd& z) {
  for (int i = 0; i < n; ++i) w[i] = z[i] = 0.0;
  for (int k = 0; k < n; ++k) {
    const int v = base[k];
    if (v < n)
      w[v] = q[k];
    else
      z[v - n] = q[k];
  }
}

}  // namespace

int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n) {
  Tableau T = constructionMat(M, n);
  out.texte("****Methode Lemke I augmentee ");
  out.texte("\n\n**lcp creation matrice et verif\n");
  verifMat2D(out, T, n, n > 0 ? 2 * n + 1 : 0);  // no width to compute without rows
  Base base(n > 0 ? n : 0, 0);
  out.texte("\n\n**Entree dans lemke\n");
  const int resultat = lemke(out, T, q, n, base);
  if (resultat == -1) {
    out.texte("\n\n**Sortie lemke Pas de solutions\n");
  } else {
    out.texte("\n\n**Sortie lemke Verif vecteurs de la base\n");
    verifVi(out, base, n);
    out.texte("\n**Sortie lemke Verif vecteurs solution\n\n");
    verifVd(out, q, n);
    separerSolution(q, base, n, w, z);
  }
  return resultat;
}

int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int n) {
  Tableau T = constructionMat(M, N);
  out.texte("\n\n*****Dans lcp pour bimatrix game  creation matrice et verif\n");
  verifMat2D(out, T, N, 2 * N + 1);
  Base base(N > 0 ? N : 0, 0);
  out.texte("\n\n*****Dans lcp Entree dans lemke-howson pour bimatrix\n");
  out.formate("**Parametres dim %d ligne A %d colonnes A %d \n", N, m, n);
  const int resultat = lemke_Bi(out, T, q, N, base, m);
  if (resultat == -1) {
    out.texte("\n\n******Dans lcp Pas de solutions (Sortie lemke)\n");
  } else {
    const char* verif = "\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n";
    out.texte(verif);
    verifVi(out, base, N);
    separerSolution(q, base, N, w, z);
    out.texte(verif);
    out.texte("z\n");
    verifVd(out, z, N);
    out.texte("\nw\n");
    verifVd(out, w, N);
  }
  return resultat;
}
