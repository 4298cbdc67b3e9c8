#include "lemke.h"

#include <string_view>
#include <utility>

std::string nomVariable(int k, int N) {
  if (k == 2 * N) return "z_art";
  return (k < N ? "w_" : "z_") + std::to_string(k < N ? k : k - N);
}

// ------------------------------------------------------------ pivot step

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

// ------------------------------------------------------------ pivot rules

int selectionPivot(const Vd& v, int n) {
  int r = -1;
  double meilleur = 0.0;
  for (int i = 0; i < n; ++i)
    if (v[i] < meilleur) {
      meilleur = v[i];
      r = i;
    }
  return r;
}

int selectionPivot2(const Tableau& T, const Vd& /*q*/, int col, int lo, int hi) {
  int r = -1;
  double meilleur = -kSentinelle;
  for (int i = lo; i < hi; ++i)
    if (T[i][col] > meilleur) {
      meilleur = T[i][col];
      r = i;
    }
  return r;
}

namespace {

// The minimum-ratio scan: its row (-1 if none) and the smallest ratio.
int testDuRapport(const Vd& q, const Tableau& T, int n, int col, double& minimum) {
  int r = -1;
  minimum = kSentinelle;
  for (int k = 0; k < n; ++k)
    if (T[k][col] > 0) {
      const double rapport = q[k] / T[k][col];
      if (rapport < minimum) {
        minimum = rapport;
        r = k;
      }
    }
  return r;
}

}  // namespace

int selectionPivotLexico(const Vd& q, const Tableau& T, int n, int col, int pref) {
  double minimum;
  const int r = testDuRapport(q, T, n, col, minimum);
  if (T[pref][col] > 0 && q[pref] / T[pref][col] <= minimum) return pref;
  return r;
}

int selectionPivotLexico2(const Vd& q, const Tableau& T, int n, int col) {
  double minimum;
  return testDuRapport(q, T, n, col, minimum);
}

int limitePivots(int n) { return 2 * n + 11; }

// ------------------------------------------------------------ the trace

namespace {

// The state after a pivot: the title, the tableau, what stands before q,
// then q and the base.
void ecrireEtat(Sortie& out, std::string_view titre, std::string_view avantQ, const Systeme& s) {
  out.texte(titre);
  verifMat2D(out, s.T, s.n, 2 * s.n + 1);
  out.texte(avantQ);
  verifVd(out, s.q, s.n);
  out.texte("#base \n");
  verifVi(out, s.base, s.n);
}

// The exit line: the row of the last ratio test, the variable that left (or
// would leave) and whether the method ended on its termination test.
void ecrireSortie(Sortie& out, int r, int sortant, bool termine) {
  out.formate("Sortie Algo retour %d sortie %d et variable de terminaison %d\n", r, sortant,
              termine ? 1 : 0);
}

void baseIdentite(Systeme& s) {
  for (int i = 0; i < s.n; ++i) s.base[i] = i;
}

}  // namespace

// ---------------------------------------------------- Lemke's method

Fin methodeLemke(Sortie& out, Systeme& s, Temoin* observateur) {
  Temoin personne;  // stands in when no one watches
  Temoin& temoin = observateur ? *observateur : personne;
  const char* init = "\n\n##DANS LEMKE\nInit : Pivot ligne %d et valeur %f\n";
  const int n = s.n;
  if (n < 1) {
    out.formate(init, -1, 0.0);
    temoin.fin(s, Fin::SansPivot, -1, 0);
    return Fin::SansPivot;
  }
  const int z0 = 2 * n;
  baseIdentite(s);
  // z0 enters in the row of the most negative q_i, which makes q >= 0.
  int r = selectionPivot(s.q, n);
  out.formate(init, r, r == -1 ? 0.0 : s.T[r][z0]);
  temoin.departLemke(s, r);
  if (r == -1) {  // w = q, z = 0 already solves it
    temoin.fin(s, Fin::SansPivot, -1, 0);
    return Fin::SansPivot;
  }

  const int r0 = r;  // z0's row for as long as it stays basic
  int sortant = s.base[r0];
  s.base[r0] = z0;
  int entrant = z0;
  bool z0Sorti = false;
  int j = 0;
  for (;;) {
    temoin.avantPivot(s, j, r, entrant, sortant);
    out.formate("\n\n##DANS LEMKE\nIteration %d de lemke : Pivot ligne %d colonne %d\n", j, r,
                entrant);
    Pivotage(s.T, s.q, n, r, entrant);
    ecrireEtat(out, "\n##Apres pivotage\n#Verif Mat\n", "#vecteur q\n", s);
    temoin.apresPivot(s);
    // The complement of the variable that has just left enters next.
    entrant = complement(sortant, n);
    z0Sorti = sortant == z0;
    r = selectionPivotLexico(s.q, s.T, n, entrant, r0);
    if (r == -1 || z0Sorti) break;
    sortant = s.base[r];
    s.base[r] = entrant;
    if (++j >= limitePivots(n)) break;
  }
  ecrireSortie(out, r, sortant, z0Sorti);
  const Fin fin = z0Sorti ? Fin::Resolu : r == -1 ? Fin::Rayon : Fin::LimitePivots;
  temoin.fin(s, fin, entrant, z0Sorti || r == -1 ? j + 1 : j);
  return fin;
}

int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base) {
  Systeme s{std::move(T), std::move(q), std::move(base), n};
  const Fin fin = methodeLemke(out, s);
  T = std::move(s.T);
  q = std::move(s.q);
  base = std::move(s.base);
  if (fin == Fin::SansPivot) return 0;
  return fin == Fin::Resolu ? 2 * n : -1;
}

// ------------------------------------------------ Lemke-Howson method

namespace {

// Where the complementary loop stands between two pivots: the row and the
// column of the next pivot, and the variable that leaves there.
struct Pas {
  int ligne = -1;
  int entrant = -1;
  int sortant = -1;
};

// After a starting pivot q follows the tableau at once; after a loop pivot an
// empty line stands between them.
void ecrireEtatDepart(Sortie& out, const Systeme& s) {
  ecrireEtat(out, "\n##DANS LEMKE Verif Mat et vecteur\n", "#vecteur q\n", s);
}

void ecrireEtatBoucle(Sortie& out, const Systeme& s) {
  ecrireEtat(out, "\n##Verif Mat et vecteur\n", "\n#vecteur q\n", s);
}

// The two starting pivots from column `depart` (player 2's strategy): player
// 1's best reply to it in rows 0 … m-1, then player 2's best reply to that in
// rows m … N-1. Each is confined to its player's rows, and each relabels the
// base after its state is written. Returns false, after the exit line, when a
// start rule finds no row; otherwise `pas` holds the variable that entered
// second and the one that left in its row.
bool pivotsDeDepart(Sortie& out, Systeme& s, int m, int depart, Pas& pas, Temoin& temoin) {
  const int N = s.n;
  const int p = selectionPivot2(s.T, s.q, depart, 0, m);
  temoin.departLemkeHowson(s, 1, p, depart, 0, m);
  out.formate("\n##DANS LEMKE Init : Pivot ligne %d colonne %d\n", p, depart);
  if (p == -1) {
    ecrireSortie(out, -1, -1, false);
    temoin.fin(s, Fin::Rayon, depart, 0);
    return false;
  }
  Pivotage_partiel(s.T, s.q, N, p, depart, 0, m);
  ecrireEtatDepart(out, s);
  temoin.apresPivot(s);
  const int sortiPremier = s.base[p];
  s.base[p] = depart;

  const int f = complement(sortiPremier, N);
  const int r = selectionPivot2(s.T, s.q, f, m, N);
  temoin.departLemkeHowson(s, 2, r, f, m, N);
  out.formate("\n##DANS LEMKE Init II : Pivot ligne %d colonne %d et premiere entree %d\n", r, f,
              f);
  if (r == -1) {
    ecrireSortie(out, -1, sortiPremier, false);
    temoin.fin(s, Fin::Rayon, f, 1);
    return false;
  }
  Pivotage_partiel(s.T, s.q, N, r, f, m, N);
  ecrireEtatDepart(out, s);
  temoin.apresPivot(s);
  pas.entrant = f;
  pas.sortant = s.base[r];
  s.base[r] = f;
  return true;
}

// The complementary loop: each pivot brings in the complement of the
// variable that left before, in the row of the minimum-ratio test, until a
// member of the pair `k` leaves (the base is then complementary), no row
// bounds the entering variable, or the pivot limit.
Fin boucleComplementaire(Sortie& out, Systeme& s, int k, Pas& pas, Temoin& temoin) {
  const int N = s.n;
  pas.ligne = selectionPivotLexico2(s.q, s.T, N, pas.entrant);
  bool complementaire = false;
  int pivots = 0;
  while (pas.ligne != -1 && !complementaire && pivots < limitePivots(N)) {
    ++pivots;
    temoin.avantPivot(s, pivots, pas.ligne, pas.entrant, pas.sortant);
    out.formate("\n\n##DANS LEMKE\t Iteration %d de lemke : Pivot ligne %d colonne %d", pivots,
                pas.ligne, pas.entrant);
    Pivotage(s.T, s.q, N, pas.ligne, pas.entrant);
    ecrireEtatBoucle(out, s);
    temoin.apresPivot(s);
    pas.entrant = complement(pas.sortant, N);
    complementaire = pas.sortant == k || pas.sortant == N + k;
    pas.ligne = selectionPivotLexico2(s.q, s.T, N, pas.entrant);
    if (pas.ligne != -1 && !complementaire) {
      pas.sortant = s.base[pas.ligne];
      s.base[pas.ligne] = pas.entrant;
    }
  }
  ecrireSortie(out, pas.ligne, pas.sortant, complementaire);
  const Fin fin = complementaire ? Fin::Resolu : pas.ligne == -1 ? Fin::Rayon : Fin::LimitePivots;
  temoin.fin(s, fin, pas.entrant, pivots + 2);
  return fin;
}

}  // namespace

Fin methodeLemkeHowson(Sortie& out, Systeme& s, int m, Temoin* observateur) {
  Temoin personne;  // stands in when no one watches
  Temoin& temoin = observateur ? *observateur : personne;
  const int N = s.n;
  baseIdentite(s);
  // Player 2's second strategy starts, or its only one.
  const int depart = N - m >= 2 ? N + m + 1 : N + m;
  Pas pas;
  if (!pivotsDeDepart(out, s, m, depart, pas, temoin)) return Fin::Rayon;
  // The one pair (w_k, z_k) that can have both members basic.
  return boucleComplementaire(out, s, depart - N, pas, temoin);
}

int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m) {
  Systeme s{std::move(T), std::move(q), std::move(base), N};
  const Fin fin = methodeLemkeHowson(out, s, m);
  T = std::move(s.T);
  q = std::move(s.q);
  base = std::move(s.base);
  return fin == Fin::Resolu ? 1 : -1;
}
