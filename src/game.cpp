#include "game.h"

#include <limits>

#include "lcp.h"

namespace {

// The loss matrix L (r × c) made positive: when its least entry is not
// positive, a copy with 1 - min(L) added to every entry, announced by a
// line; otherwise L itself.
const Mat& pertesPositives(Sortie& out, const Mat& L, int r, int c, int joueur, Mat& decalee) {
  double minimum = std::numeric_limits<double>::infinity();
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j)
      if (L[i][j] < minimum) minimum = L[i][j];
  if (minimum > 0) return L;
  const double decalage = 1.0 - minimum;
  decalee = L;
  for (Vd& ligne : decalee)
    for (double& v : ligne) v = v + decalage;
  // The shift goes through our own formatter: a C library's "%f" may write
  // the digits of a large value differently.
  out.texte("\n#######Pertes du joueur ");
  out.entier(joueur);
  out.texte(" decalees de ");
  out.reel(decalage, 6);
  out.texte(" pour les rendre positives\n");
  return decalee;
}

}  // namespace

double valeursDeTravailJeu(int m, int n) {
  const double N = static_cast<double>(m) + n;
  return N * N + N * (2 * N + 1) + 2.0 * m * n;
}

int game(Sortie& out, int m, int n, const Mat& A0, const Mat& B0, Vd& x, Vd& y,
         Temoin* temoin) {
  Mat decaleeA, decaleeB;
  const Mat& A = pertesPositives(out, A0, m, n, 1, decaleeA);
  const Mat& B = pertesPositives(out, B0, m, n, 2, decaleeB);

  const int N = m + n;
  Vd z(N, 0.0), w(N, 0.0), q(N, -1.0);
  Mat M(N, Vd(N, 0.0));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) M[i][m + j] = A[i][j];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) M[m + i][j] = B[j][i];

  out.texte("\n#######Affichage du probleme la matrice des pertes (val absolue)\n");
  verifMat2D(out, M, N, N);
  out.texte("\n#######Affichage du probleme le vecteur\n");
  verifVd(out, q, N);
  out.texte("\n#######Entree dans la resolution\n");
  const int resultat = lcp_bi(out, M, q, w, z, N, m, n, temoin);
  out.texte("\n#######Fin resolution retour dans bimatrix\n\n");
  if (resultat != -1) {
    out.texte("\n#######Solution au pb lcp: z\n");
    verifVd(out, z, N);
    for (int i = 0; i < m; ++i) x[i] = z[i];
    for (int j = 0; j < n; ++j) y[j] = z[m + j];
  }
  return resultat;
}
