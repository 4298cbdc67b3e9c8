// Complementary pivoting: the tableau and its base, the pivot step, the pivot
// rules, Lemke's augmented method and the Lemke-Howson method. Nothing here
// allocates.
#pragma once

#include <string>

#include "alglin.h"

// The pivoting methods' matrix: n rows of 2n + 1 columns (w, z, then z0).
using Tableau = Mat;
// Entry r is the number of the variable basic in row r of the tableau.
using Base = Vi;

// The start value of the pivot rules' searches: the largest float, held as a double.
inline constexpr double kSentinelle = 3.4028234663852886e38;

// Vectors and matrices of any number type (double, or exact rationals).
template <class Nombre>
using VecteurDe = std::vector<Nombre>;
template <class Nombre>
using MatriceDe = std::vector<VecteurDe<Nombre>>;

// The system w - M z - z0 = q in its current base: the tableau T, its
// right-hand side q and its base, all of n rows. In row r the variable
// base[r] has the value q[r]; every other variable is 0.
template <class Nombre>
struct SystemeDe {
  MatriceDe<Nombre> T;
  VecteurDe<Nombre> q;
  Base base;
  int n = 0;
};
using Systeme = SystemeDe<double>;

// How the methods choose their rows.
enum class RegleDePivot {
  PlusBasse,        // ties go to the lowest row (in Lemke's ratio test, to z0's row first)
  Lexicographique,  // ties broken by the lexicographic rules of lexicographique.h
};

// How a method ended.
enum class Fin {
  SansPivot,     // nothing to do: no q_i < 0, or no rows
  Resolu,        // the base is complementary: q holds the solution
  Rayon,         // the entering column had no positive entry (or a start found no row)
  LimitePivots,  // limitePivots pivots made without an answer
};

// A witness of a method's run, told of every step beyond what the plain
// trace writes (for explanations, pictures, checks). Every hook is called
// between two whole lines of the trace and does nothing by default.
template <class Nombre>
class TemoinDe {
 public:
  using Systeme = SystemeDe<Nombre>;
  virtual ~TemoinDe() = default;
  // Lemke's method is about to bring z0 into row `ligne` (the row of the most
  // negative q_i), or finds nothing to do (ligne = -1).
  virtual void departLemke(const Systeme& /*s*/, int /*ligne*/) {}
  // The Lemke-Howson method is about to make its starting pivot `numero`
  // (1 or 2) at `ligne`, `colonne`, in the rows lo … hi-1; or (numero 0) it
  // leaves a complementary base by bringing in `colonne`, whose pair is the
  // label dropped, at `ligne` (-1 when no row bounds it), lo = 0, hi = N.
  virtual void departLemkeHowson(const Systeme& /*s*/, int /*numero*/, int /*ligne*/,
                                 int /*colonne*/, int /*lo*/, int /*hi*/) {}
  // A loop pivot is about to be made: `entrant` enters at `ligne`, where
  // `sortant` leaves. The base already names `entrant` in that row.
  virtual void avantPivot(const Systeme& /*s*/, int /*iteration*/, int /*ligne*/, int /*entrant*/,
                          int /*sortant*/) {}
  // A pivot (a starting one included) has been made and its state written.
  virtual void apresPivot(const Systeme& /*s*/) {}
  // The method ends: how, the variable that was to enter next, and the
  // number of pivots made.
  virtual void fin(const Systeme& /*s*/, Fin /*fin*/, int /*entrant*/, int /*pivots*/) {}
};
using Temoin = TemoinDe<double>;

// Keeps how the method ended.
template <class Nombre>
class TemoinDeFin : public TemoinDe<Nombre> {
 public:
  void fin(const SystemeDe<Nombre>& /*s*/, Fin fin, int /*entrant*/, int /*pivots*/) override {
    fin_ = fin;
  }
  Fin fin() const { return fin_; }

 private:
  Fin fin_ = Fin::SansPivot;
};

// Several witnesses of one run, told in turn.
template <class Nombre>
class TemoinsDe : public TemoinDe<Nombre> {
 public:
  using Systeme = SystemeDe<Nombre>;
  // Adds a witness (not owned; null is ignored).
  void ajouter(TemoinDe<Nombre>* t) {
    if (t) temoins_.push_back(t);
  }
  // This list as a witness, or null when it is empty.
  TemoinDe<Nombre>* siPresents() { return temoins_.empty() ? nullptr : this; }

  void departLemke(const Systeme& s, int ligne) override {
    for (auto* t : temoins_) t->departLemke(s, ligne);
  }
  void departLemkeHowson(const Systeme& s, int numero, int ligne, int colonne, int lo,
                         int hi) override {
    for (auto* t : temoins_) t->departLemkeHowson(s, numero, ligne, colonne, lo, hi);
  }
  void avantPivot(const Systeme& s, int iteration, int ligne, int entrant, int sortant) override {
    for (auto* t : temoins_) t->avantPivot(s, iteration, ligne, entrant, sortant);
  }
  void apresPivot(const Systeme& s) override {
    for (auto* t : temoins_) t->apresPivot(s);
  }
  void fin(const Systeme& s, Fin fin, int entrant, int pivots) override {
    for (auto* t : temoins_) t->fin(s, fin, entrant, pivots);
  }

 private:
  std::vector<TemoinDe<Nombre>*> temoins_;
};
using Temoins = TemoinsDe<double>;

// The most pivots a method's complementary loop makes on n rows before it
// gives up, cycling being possible on degenerate problems: 2n + 11. Under the
// lexicographic rule no base repeats, and the limit, 100 (n + 1), only
// bounds very long paths (and rounding in doubles).
int limitePivots(int n, RegleDePivot regle = RegleDePivot::PlusBasse);

// The complement of variable k among N pairs: k + N for a w, k - N otherwise
// (which maps z0, variable 2N, to N).
inline int complement(int k, int N) { return k < N ? k + N : k - N; }

// The name of variable k among N pairs: "w_i" (k = i), "z_i" (k = N + i), or
// "z_art" for the artificial variable (k = 2N), which the trace calls z0.
std::string nomVariable(int k, int N);

// One Gauss-Jordan pivot on T (n rows, 2n + 1 columns) and q at row r, column
// c: every other row is eliminated with the unscaled pivot row, then row r is
// multiplied by the rounded reciprocal of the pivot. T[r][c] must be non-zero.
void Pivotage(Tableau& T, Vd& q, int n, int r, int c);
// The same, eliminating only the rows lo … hi-1 (r still skipped); row r is
// always scaled.
void Pivotage_partiel(Tableau& T, Vd& q, int n, int r, int c, int lo, int hi);

// --- The row choices of the methods, for any number type. With doubles they
// are the four rules below, whose searches start from the sentinel; with
// exact numbers they compare exactly and have no bound. ---

// The row of the most negative q_i (lowest row on ties), or -1.
template <class Nombre>
int ligneLaPlusNegative(const VecteurDe<Nombre>& q, int n);
// The row of the largest entry of column col among rows lo … hi-1, or -1.
template <class Nombre>
int plusGrandeEntree(const MatriceDe<Nombre>& T, int col, int lo, int hi);
// The minimum-ratio test on column col of s: among the rows with a positive
// entry, the smallest q[k] / T[k][col], lowest row on ties, except that the
// row `preferee` (when >= 0) takes every tie it is part of. -1 if none.
template <class Nombre>
int testDuRapport(const SystemeDe<Nombre>& s, int col, int preferee = -1);
// One pivot on s at row r, column c, eliminating only rows lo … hi-1 (r
// skipped); as Pivotage_partiel for doubles, exact otherwise.
template <class Nombre>
void pivoter(SystemeDe<Nombre>& s, int r, int c, int lo, int hi);

// The row of the most negative entry of v (lowest row on ties), or -1.
int selectionPivot(const Vd& v, int n);
// The row of the largest entry of column col among rows lo … hi-1, or -1.
// The second argument is not read.
int selectionPivot2(const Tableau& T, const Vd& q, int col, int lo, int hi);
// The minimum-ratio test on column col (rows with a positive entry, lowest
// row on ties), then pref wherever it ties or beats the minimum. -1 if none.
int selectionPivotLexico(const Vd& q, const Tableau& T, int n, int col, int pref);
// The minimum-ratio test on column col, lowest row on ties; -1 if none.
int selectionPivotLexico2(const Vd& q, const Tableau& T, int n, int col);

// Lemke's method with one artificial variable z0 (column 2n) on the system of
// an LCP as constructionMat builds it, writing every pivot to `out`, its rows
// chosen by `regle`. Sets the base (identity first) and leaves the final
// tableau, q and base in `s`.
template <class Nombre>
Fin methodeLemke(Sortie& out, SystemeDe<Nombre>& s, TemoinDe<Nombre>* temoin = nullptr,
                 RegleDePivot regle = RegleDePivot::PlusBasse);

// The label the Lemke-Howson method drops unless told otherwise, in a game of
// m × n strategies: player 2's second strategy m + 1, or m when n = 1.
inline int etiquetteParDefaut(int m, int n) { return n >= 2 ? m + 1 : m; }

// The Lemke-Howson method on the system of a bimatrix game (rows 0 … m-1 are
// player 1's, the others player 2's), writing every pivot, its rows chosen by
// `regle`. It drops `etiquette` (0 … N-1, the index of z_k; -1 for
// etiquetteParDefaut): z_k enters first in the other player's rows, then the
// complement of the variable that left there enters in the player's own
// rows. Never SansPivot.
template <class Nombre>
Fin methodeLemkeHowson(Sortie& out, SystemeDe<Nombre>& s, int m, TemoinDe<Nombre>* temoin = nullptr,
                       RegleDePivot regle = RegleDePivot::PlusBasse, int etiquette = -1);
// The Lemke-Howson path that leaves the complementary base of `s` (an
// equilibrium) by dropping `etiquette` (0 … N-1): the member of that pair
// that is not basic enters, then the complementary loop, writing every
// pivot. Resolu on another complementary base (or the same one), Rayon when
// the path runs to the artificial start, LimitePivots.
template <class Nombre>
Fin methodeLemkeHowsonDepuis(Sortie& out, SystemeDe<Nombre>& s, int etiquette,
                             TemoinDe<Nombre>* temoin = nullptr,
                             RegleDePivot regle = RegleDePivot::PlusBasse);

// methodeLemke on T, q (n rows) and base, changed in place. Returns 0 when no
// pivot is needed, 2n when z0 left the base, -1 on a ray or the pivot limit.
int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base);
// methodeLemkeHowson on T, q (N = m + n rows) and base, changed in place.
// Returns 1 when the base is complementary, -1 otherwise.
int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m);
