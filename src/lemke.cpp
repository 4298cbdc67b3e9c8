#include "lemke.h"

#include "exact.h"
#include "lexicographique.h"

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
int parcoursDesRapports(const Vd& q, const Tableau& T, int n, int col, double& minimum) {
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
  const int r = parcoursDesRapports(q, T, n, col, minimum);
  if (T[pref][col] > 0 && q[pref] / T[pref][col] <= minimum) return pref;
  return r;
}

int selectionPivotLexico2(const Vd& q, const Tableau& T, int n, int col) {
  double minimum;
  return parcoursDesRapports(q, T, n, col, minimum);
}

int limitePivots(int n, RegleDePivot regle) {
  return regle == RegleDePivot::Lexicographique ? 100 * (n + 1) : 2 * n + 11;
}

// ------------------------------------------ row choices, any number type

namespace {

// Doubles keep the four rules exactly, with their sentinel; exact numbers
// compare without a bound.
int plusNegative(const Vd& q, int n) { return selectionPivot(q, n); }
template <class Nombre>
int plusNegative(const VecteurDe<Nombre>& q, int n) {
  int r = -1;
  for (int i = 0; i < n; ++i)
    if (q[i] < 0 && (r == -1 || q[i] < q[r])) r = i;
  return r;
}

int plusGrande(const Tableau& T, int col, int lo, int hi) {
  return selectionPivot2(T, Vd(), col, lo, hi);
}
template <class Nombre>
int plusGrande(const MatriceDe<Nombre>& T, int col, int lo, int hi) {
  int r = -1;
  for (int i = lo; i < hi; ++i)
    if (r == -1 || T[i][col] > T[r][col]) r = i;
  return r;
}

int rapportMinimum(const Systeme& s, int col, int preferee) {
  return preferee >= 0 ? selectionPivotLexico(s.q, s.T, s.n, col, preferee)
                       : selectionPivotLexico2(s.q, s.T, s.n, col);
}
template <class Nombre>
int rapportMinimum(const SystemeDe<Nombre>& s, int col, int preferee) {
  int r = -1;
  Nombre minimum{};
  for (int k = 0; k < s.n; ++k)
    if (s.T[k][col] > 0) {
      Nombre rapport = s.q[k] / s.T[k][col];
      if (r == -1 || rapport < minimum || (rapport == minimum && k == preferee)) {
        minimum = std::move(rapport);
        r = k;
      }
    }
  return r;
}

void pivotPartiel(Systeme& s, int r, int c, int lo, int hi) {
  Pivotage_partiel(s.T, s.q, s.n, r, c, lo, hi);
}
template <class Nombre>
void pivotPartiel(SystemeDe<Nombre>& s, int r, int c, int lo, int hi) {
  const int colonnes = 2 * s.n + 1;
  const Nombre a = s.T[r][c];
  for (int i = lo; i < hi; ++i) {
    if (i == r) continue;
    const Nombre f = s.T[i][c] / a;
    if (f == 0) continue;  // exact: nothing changes
    for (int j = 0; j < colonnes; ++j) s.T[i][j] -= f * s.T[r][j];
    s.q[i] -= f * s.q[r];
  }
  for (int j = 0; j < colonnes; ++j) s.T[r][j] /= a;
  s.q[r] /= a;
}

}  // namespace

template <class Nombre>
int ligneLaPlusNegative(const VecteurDe<Nombre>& q, int n) {
  return plusNegative(q, n);
}
template <class Nombre>
int plusGrandeEntree(const MatriceDe<Nombre>& T, int col, int lo, int hi) {
  return plusGrande(T, col, lo, hi);
}
template <class Nombre>
int testDuRapport(const SystemeDe<Nombre>& s, int col, int preferee) {
  return rapportMinimum(s, col, preferee);
}
template <class Nombre>
void pivoter(SystemeDe<Nombre>& s, int r, int c, int lo, int hi) {
  pivotPartiel(s, r, c, lo, hi);
}

// ------------------------------------------------------------ the trace

namespace {

// The state after a pivot: the title, the tableau, what stands before q,
// then q and the base.
template <class Nombre>
void ecrireEtat(Sortie& out, std::string_view titre, std::string_view avantQ,
                const SystemeDe<Nombre>& s) {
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

// The line of Lemke's first choice: the row where z0 enters and its entry.
template <class Nombre>
void ecrireInit(Sortie& out, int r, const Nombre& valeur) {
  out.texte("\n\n##DANS LEMKE\nInit : Pivot ligne ");
  out.entier(r);
  out.texte(" et valeur ");
  ecrireValeur(out, valeur);
  out.texte("\n");
}

template <class Nombre>
void baseIdentite(SystemeDe<Nombre>& s) {
  for (int i = 0; i < s.n; ++i) s.base[i] = i;
}

// The ratio test of the rule: the plain one prefers `preferee` on ties (when
// >= 0), the lexicographic one needs no preference.
template <class Nombre>
int rapportSelon(RegleDePivot regle, const SystemeDe<Nombre>& s, int col, int preferee = -1) {
  return regle == RegleDePivot::Lexicographique ? testDuRapportLexico(s, col)
                                                : testDuRapport(s, col, preferee);
}

// The start rule of the rule: the largest entry of column col in rows lo … hi-1.
template <class Nombre>
int departSelon(RegleDePivot regle, const SystemeDe<Nombre>& s, int col, int lo, int hi) {
  return regle == RegleDePivot::Lexicographique ? departLexico(s, col, lo, hi)
                                                : plusGrandeEntree(s.T, col, lo, hi);
}

}  // namespace

// ---------------------------------------------------- Lemke's method

template <class Nombre>
Fin methodeLemke(Sortie& out, SystemeDe<Nombre>& s, TemoinDe<Nombre>* observateur,
                 RegleDePivot regle) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int n = s.n;
  if (n < 1) {
    ecrireInit(out, -1, Nombre(0));
    temoin.fin(s, Fin::SansPivot, -1, 0);
    return Fin::SansPivot;
  }
  const int z0 = 2 * n;
  baseIdentite(s);
  // z0 enters in the row of the most negative q_i, which makes q >= 0.
  int r = regle == RegleDePivot::Lexicographique ? premiereLigneLexico(s)
                                                 : ligneLaPlusNegative(s.q, n);
  ecrireInit(out, r, r == -1 ? Nombre(0) : s.T[r][z0]);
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
    pivoter(s, r, entrant, 0, n);
    ecrireEtat(out, "\n##Apres pivotage\n#Verif Mat\n", "#vecteur q\n", s);
    temoin.apresPivot(s);
    // The complement of the variable that has just left enters next.
    entrant = complement(sortant, n);
    z0Sorti = sortant == z0;
    r = rapportSelon(regle, s, entrant, r0);
    if (r == -1 || z0Sorti) break;
    sortant = s.base[r];
    s.base[r] = entrant;
    if (++j >= limitePivots(n, regle)) break;
  }
  ecrireSortie(out, r, sortant, z0Sorti);
  const Fin fin = z0Sorti ? Fin::Resolu : r == -1 ? Fin::Rayon : Fin::LimitePivots;
  temoin.fin(s, fin, entrant, z0Sorti || r == -1 ? j + 1 : j);
  return fin;
}

int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base) {
  Systeme s{std::move(T), std::move(q), std::move(base), n};
  const Fin fin = methodeLemke<double>(out, s);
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
template <class Nombre>
void ecrireEtatDepart(Sortie& out, const SystemeDe<Nombre>& s) {
  ecrireEtat(out, "\n##DANS LEMKE Verif Mat et vecteur\n", "#vecteur q\n", s);
}

template <class Nombre>
void ecrireEtatBoucle(Sortie& out, const SystemeDe<Nombre>& s) {
  ecrireEtat(out, "\n##Verif Mat et vecteur\n", "\n#vecteur q\n", s);
}

// The rows of one player: lo … hi-1.
struct Rangees {
  int lo, hi;
};

// The two starting pivots from column `depart` (a strategy of the player of
// rows `autres`): the other player's best reply to it in the rows `premieres`,
// then the best reply to that in the rows `autres`. Each is confined to its
// player's rows, and each relabels the base after its state is written.
// Returns false, after the exit line, when a start rule finds no row;
// otherwise `pas` holds the variable that entered second and the one that
// left in its row.
template <class Nombre>
bool pivotsDeDepart(Sortie& out, SystemeDe<Nombre>& s, Rangees premieres, Rangees autres,
                    int depart, Pas& pas, TemoinDe<Nombre>& temoin, RegleDePivot regle) {
  const int p = departSelon(regle, s, depart, premieres.lo, premieres.hi);
  temoin.departLemkeHowson(s, 1, p, depart, premieres.lo, premieres.hi);
  out.formate("\n##DANS LEMKE Init : Pivot ligne %d colonne %d\n", p, depart);
  if (p == -1) {
    ecrireSortie(out, -1, -1, false);
    temoin.fin(s, Fin::Rayon, depart, 0);
    return false;
  }
  pivoter(s, p, depart, premieres.lo, premieres.hi);
  ecrireEtatDepart(out, s);
  temoin.apresPivot(s);
  const int sortiPremier = s.base[p];
  s.base[p] = depart;

  const int f = complement(sortiPremier, s.n);
  const int r = departSelon(regle, s, f, autres.lo, autres.hi);
  temoin.departLemkeHowson(s, 2, r, f, autres.lo, autres.hi);
  out.formate("\n##DANS LEMKE Init II : Pivot ligne %d colonne %d et premiere entree %d\n", r, f,
              f);
  if (r == -1) {
    ecrireSortie(out, -1, sortiPremier, false);
    temoin.fin(s, Fin::Rayon, f, 1);
    return false;
  }
  pivoter(s, r, f, autres.lo, autres.hi);
  ecrireEtatDepart(out, s);
  temoin.apresPivot(s);
  pas.entrant = f;
  pas.sortant = s.base[r];
  s.base[r] = f;
  return true;
}

// The complementary loop from the pivot that `pas` names (its row -1 when
// none bounds the entering variable; the base already names the entering
// variable in that row): each pivot brings in the complement of the variable
// that left before, in the row of the minimum-ratio test, until a member of
// the pair `k` leaves (the base is then complementary), no row bounds the
// entering variable, or the pivot limit. `avant` pivots were made before it.
template <class Nombre>
Fin boucleComplementaire(Sortie& out, SystemeDe<Nombre>& s, int k, Pas& pas,
                         TemoinDe<Nombre>& temoin, RegleDePivot regle, int avant) {
  const int N = s.n;
  bool complementaire = false;
  int pivots = 0;
  while (pas.ligne != -1 && !complementaire && pivots < limitePivots(N, regle)) {
    ++pivots;
    temoin.avantPivot(s, pivots, pas.ligne, pas.entrant, pas.sortant);
    out.formate("\n\n##DANS LEMKE\t Iteration %d de lemke : Pivot ligne %d colonne %d", pivots,
                pas.ligne, pas.entrant);
    pivoter(s, pas.ligne, pas.entrant, 0, N);
    ecrireEtatBoucle(out, s);
    temoin.apresPivot(s);
    pas.entrant = complement(pas.sortant, N);
    complementaire = pas.sortant == k || pas.sortant == N + k;
    pas.ligne = rapportSelon(regle, s, pas.entrant);
    if (pas.ligne != -1 && !complementaire) {
      pas.sortant = s.base[pas.ligne];
      s.base[pas.ligne] = pas.entrant;
    }
  }
  ecrireSortie(out, pas.ligne, pas.sortant, complementaire);
  const Fin fin = complementaire ? Fin::Resolu : pas.ligne == -1 ? Fin::Rayon : Fin::LimitePivots;
  temoin.fin(s, fin, pas.entrant, pivots + avant);
  return fin;
}

}  // namespace

template <class Nombre>
Fin methodeLemkeHowson(Sortie& out, SystemeDe<Nombre>& s, int m, TemoinDe<Nombre>* observateur,
                       RegleDePivot regle, int etiquette) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int N = s.n;
  baseIdentite(s);
  // Player 2's second strategy starts unless told otherwise, or its only one.
  const int k = etiquette >= 0 ? etiquette : etiquetteParDefaut(m, N - m);
  const Rangees joueur1{0, m}, joueur2{m, N};
  const bool deJoueur2 = k >= m;
  Pas pas;
  if (!pivotsDeDepart(out, s, deJoueur2 ? joueur1 : joueur2, deJoueur2 ? joueur2 : joueur1, N + k,
                      pas, temoin, regle))
    return Fin::Rayon;
  // The column that has just become basic: the test gives the second start's
  // row again, and the first loop pivot changes no value.
  pas.ligne = rapportSelon(regle, s, pas.entrant);
  // The one pair (w_k, z_k) that can have both members basic.
  return boucleComplementaire(out, s, k, pas, temoin, regle, 2);
}

template <class Nombre>
Fin methodeLemkeHowsonDepuis(Sortie& out, SystemeDe<Nombre>& s, int etiquette,
                             TemoinDe<Nombre>* observateur, RegleDePivot regle) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int N = s.n;
  // The member of the pair that is not basic enters.
  bool wBasique = false;
  for (int r = 0; r < N; ++r) wBasique = wBasique || s.base[r] == etiquette;
  Pas pas;
  pas.entrant = wBasique ? N + etiquette : etiquette;
  pas.ligne = rapportSelon(regle, s, pas.entrant);
  temoin.departLemkeHowson(s, 0, pas.ligne, pas.entrant, 0, N);
  out.formate("\n##DANS LEMKE Depart d'un equilibre : etiquette %d, entree %d\n", etiquette,
              pas.entrant);
  if (pas.ligne != -1) {
    pas.sortant = s.base[pas.ligne];
    s.base[pas.ligne] = pas.entrant;
  }
  return boucleComplementaire(out, s, etiquette, pas, temoin, regle, 0);
}

int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m) {
  Systeme s{std::move(T), std::move(q), std::move(base), N};
  const Fin fin = methodeLemkeHowson<double>(out, s, m);
  T = std::move(s.T);
  q = std::move(s.q);
  base = std::move(s.base);
  return fin == Fin::Resolu ? 1 : -1;
}

// The methods and their row choices for doubles.
template int ligneLaPlusNegative(const Vd&, int);
template int plusGrandeEntree(const Tableau&, int, int, int);
template int testDuRapport(const Systeme&, int, int);
template void pivoter(Systeme&, int, int, int, int);
template Fin methodeLemke(Sortie&, Systeme&, Temoin*, RegleDePivot);
template Fin methodeLemkeHowson(Sortie&, Systeme&, int, Temoin*, RegleDePivot, int);
template Fin methodeLemkeHowsonDepuis(Sortie&, Systeme&, int, Temoin*, RegleDePivot);

// And for exact rationals.
template int ligneLaPlusNegative(const VecteurExact&, int);
template int plusGrandeEntree(const MatriceExact&, int, int, int);
template int testDuRapport(const SystemeDe<Rationnel>&, int, int);
template void pivoter(SystemeDe<Rationnel>&, int, int, int, int);
template Fin methodeLemke(Sortie&, SystemeDe<Rationnel>&, TemoinDe<Rationnel>*, RegleDePivot);
template Fin methodeLemkeHowson(Sortie&, SystemeDe<Rationnel>&, int, TemoinDe<Rationnel>*,
                                RegleDePivot, int);
template Fin methodeLemkeHowsonDepuis(Sortie&, SystemeDe<Rationnel>&, int, TemoinDe<Rationnel>*,
                                      RegleDePivot);
