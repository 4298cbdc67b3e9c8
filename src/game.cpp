/*
 * Turns a bimatrix game into one linear complementarity problem of order m + n and solves it
 * through resoudreLCPDuJeu. Each loss matrix first passes through pertesPositives, then
 * matriceDuJeu places both in one square matrix, and resoudreJeu traces the problem, runs the
 * method and cuts z back into the two players' parts. The templates serve doubles and exact
 * rationals alike, and game is the plain entry for doubles.
 */
#include "game.h"

#include "exact.h"
#include "lcp.h"

namespace {

// The loss matrix L (r × c) made positive: when its least entry is not
// positive, a copy with 1 - min(L) added to every entry, announced by a
// line; otherwise L itself.
template <class Nombre>
const MatriceDe<Nombre>& pertesPositives(Sortie& out, const MatriceDe<Nombre>& L, int r, int c,
                                         int joueur, MatriceDe<Nombre>& decalee) {
  // Reading the first entry requires r and c to be at least 1.
  Nombre minimum = L[0][0];
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j)
      if (L[i][j] < minimum) minimum = L[i][j];
  if (minimum > 0) return L;
  // A least entry of -2 gives a shift of 3, so that entry becomes 1; a least entry of 0 gives a
  // shift of 1.
  const Nombre decalage = Nombre(1) - minimum;
  decalee = L;
  for (auto& ligne : decalee)
    for (auto& v : ligne) v = v + decalage;
  out.texte("\n#######Pertes du joueur ");
  out.entier(joueur);
  out.texte(" decalees de ");
  ecrireValeur(out, decalage);
  out.texte(" pour les rendre positives\n");
  return decalee;
}

}  // namespace

// The sum is made in double, so a large m + n cannot overflow an int. For m = n = 2, N is 4 and
// the total is 16 + 36 + 8 = 60.
double valeursDeTravailJeu(int m, int n) {
  const double N = static_cast<double>(m) + n;
  return N * N + N * (2 * N + 1) + 2.0 * m * n;
}

template <class Nombre>
MatriceDe<Nombre> matriceDuJeu(Sortie& out, int m, int n, const MatriceDe<Nombre>& A0,
                               const MatriceDe<Nombre>& B0) {
  // These must live as long as A and B below, which may refer to them instead of the caller's
  // matrices.
  MatriceDe<Nombre> decaleeA, decaleeB;
  const MatriceDe<Nombre>& A = pertesPositives(out, A0, m, n, 1, decaleeA);
  const MatriceDe<Nombre>& B = pertesPositives(out, B0, m, n, 2, decaleeB);
  const int N = m + n;
  MatriceDe<Nombre> M(N, VecteurDe<Nombre>(N, Nombre(0)));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) M[i][m + j] = A[i][j];
  // The second block is B transposed: row m + i takes column i of B. The two diagonal blocks keep
  // their zeros.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) M[m + i][j] = B[j][i];
  return M;
}

template <class Nombre>
int resoudreJeu(Sortie& out, int m, int n, const MatriceDe<Nombre>& A0, const MatriceDe<Nombre>& B0,
                VecteurDe<Nombre>& x, VecteurDe<Nombre>& y, TemoinDe<Nombre>* temoin,
                RegleDePivot regle, int etiquette) {
  const MatriceDe<Nombre> M = matriceDuJeu(out, m, n, A0, B0);
  const int N = m + n;
  VecteurDe<Nombre> z(N, Nombre(0)), w(N, Nombre(0)), q(N, Nombre(-1));

  out.texte("\n#######Affichage du probleme la matrice des pertes (val absolue)\n");
  verifMat2D(out, M, N, N);
  out.texte("\n#######Affichage du probleme le vecteur\n");
  verifVd(out, q, N);
  out.texte("\n#######Entree dans la resolution\n");
  const int resultat = resoudreLCPDuJeu(out, M, q, w, z, N, m, n, temoin, regle, etiquette);
  out.texte("\n#######Fin resolution retour dans bimatrix\n\n");
  // On -1, x and y keep their contents. Otherwise they are written by index, so the caller must
  // already have given them m and n entries.
  if (resultat != -1) {
    out.texte("\n#######Solution au pb lcp: z\n");
    verifVd(out, z, N);
    for (int i = 0; i < m; ++i) x[i] = z[i];
    for (int j = 0; j < n; ++j) y[j] = z[m + j];
  }
  return resultat;
}

int game(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y, Temoin* temoin,
         RegleDePivot regle, int etiquette) {
  return resoudreJeu(out, m, n, A, B, x, y, temoin, regle, etiquette);
}

// The template bodies are in this source file, so a further number type needs its own
// instantiations here.
template Mat matriceDuJeu(Sortie&, int, int, const Mat&, const Mat&);
template MatriceExact matriceDuJeu(Sortie&, int, int, const MatriceExact&, const MatriceExact&);
template int resoudreJeu(Sortie&, int, int, const Mat&, const Mat&, Vd&, Vd&, Temoin*, RegleDePivot,
                         int);
template int resoudreJeu(Sortie&, int, int, const MatriceExact&, const MatriceExact&, VecteurExact&,
                         VecteurExact&, TemoinDe<Rationnel>*, RegleDePivot, int);
