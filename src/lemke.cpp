#include "lemke.h"

#include <string_view>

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

// ---------------------------------------------------- Lemke's method

namespace {

// The state after a pivot: the title, the tableau, what stands before q,
// then q and the base.
void ecrireEtat(Sortie& out, std::string_view titre, std::string_view avantQ, const Tableau& T,
                const Vd& q, const Base& base, int n) {
  out.texte(titre);
  verifMat2D(out, T, n, 2 * n + 1);
  out.texte(avantQ);
  verifVd(out, q, n);
  out.texte("#base \n");
  verifVi(out, base, n);
}

void ecrireSortie(Sortie& out, int r, int sortant, int drapeau) {
  out.formate("Sortie Algo retour %d sortie %d et variable de terminaison %d\n", r, sortant,
              drapeau);
}

}  // namespace

int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base) {
  const char* init = "\n\n##DANS LEMKE\nInit : Pivot ligne %d et valeur %f\n";
  if (n < 1) {
    out.formate(init, -1, 0.0);
    return 0;
  }
  const int z0 = 2 * n;
  for (int i = 0; i < n; ++i) base[i] = i;
  int r = selectionPivot(q, n);
  out.formate(init, r, r == -1 ? 0.0 : T[r][z0]);
  if (r == -1) return 0;  // w = q, z = 0 already solves it

  const int r0 = r;  // z0's row for as long as it stays basic
  int e = base[r0];
  base[r0] = z0;
  int s = z0;
  int drapeau = 0;
  for (int j = 0;;) {
    out.formate("\n\n##DANS LEMKE\nIteration %d de lemke : Pivot ligne %d colonne %d\n", j, r, s);
    Pivotage(T, q, n, r, s);
    ecrireEtat(out, "\n##Apres pivotage\n#Verif Mat\n", "#vecteur q\n", T, q, base, n);
    s = complement(e, n);
    if (e == z0) drapeau = 1;
    r = selectionPivotLexico(q, T, n, s, r0);
    if (r == -1 || drapeau == 1) break;
    e = base[r];
    base[r] = s;
    if (++j > 2 * n + 10) break;
  }
  ecrireSortie(out, r, e, drapeau);
  return drapeau == 1 ? z0 : -1;
}

// ------------------------------------------------ Lemke-Howson method

namespace {

// After a starting pivot q follows the tableau at once; after a loop pivot an
// empty line stands between them.
void ecrireEtatDepart(Sortie& out, const Tableau& T, const Vd& q, const Base& base, int N) {
  ecrireEtat(out, "\n##DANS LEMKE Verif Mat et vecteur\n", "#vecteur q\n", T, q, base, N);
}

void ecrireEtatBoucle(Sortie& out, const Tableau& T, const Vd& q, const Base& base, int N) {
  ecrireEtat(out, "\n##Verif Mat et vecteur\n", "\n#vecteur q\n", T, q, base, N);
}

}  // namespace

int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m) {
  for (int i = 0; i < N; ++i) base[i] = i;
  // Player 2's second strategy starts, or its only one.
  const int s = N - m >= 2 ? N + m + 1 : N + m;
  // The one pair (w_k, z_k) that can have both members basic.
  const int k = s - N;

  // First start: player 1's row of smallest loss against column s.
  const int p = selectionPivot2(T, q, s, 0, m);
  out.formate("\n##DANS LEMKE Init : Pivot ligne %d colonne %d\n", p, s);
  if (p == -1) {
    ecrireSortie(out, -1, -1, 0);
    return -1;
  }
  Pivotage_partiel(T, q, N, p, s, 0, m);
  ecrireEtatDepart(out, T, q, base, N);
  int sortant = base[p];
  base[p] = s;

  // Second start: player 2's reply to player 1's strategy p.
  const int f = N + p;
  int r = selectionPivot2(T, q, f, m, N);
  out.formate("\n##DANS LEMKE Init II : Pivot ligne %d colonne %d et premiere entree %d\n", r, f,
              f);
  if (r == -1) {
    ecrireSortie(out, -1, sortant, 0);
    return -1;
  }
  Pivotage_partiel(T, q, N, r, f, m, N);
  ecrireEtatDepart(out, T, q, base, N);
  int e = complement(sortant, N);
  sortant = base[r];
  base[r] = e;

  r = selectionPivotLexico2(q, T, N, e);
  int t = 0;
  for (int j = 0; !(r == -1 || t != 0 || j > 2 * N + 10);) {
    ++j;
    out.formate("\n\n##DANS LEMKE\t Iteration %d de lemke : Pivot ligne %d colonne %d", j, r, e);
    Pivotage(T, q, N, r, e);
    ecrireEtatBoucle(out, T, q, base, N);
    e = complement(sortant, N);
    if (sortant == k || sortant == N + k) t = 1;
    r = selectionPivotLexico2(q, T, N, e);
    if (r != -1 && t == 0) {
      sortant = base[r];
      base[r] = e;
    }
  }
  ecrireSortie(out, r, sortant, t);
  return t == 1 ? 1 : -1;
}
