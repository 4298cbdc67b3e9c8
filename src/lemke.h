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

// The system w - M z - z0 = q in its current base: the tableau T, its
// right-hand side q and its base, all of n rows. In row r the variable
// base[r] has the value q[r]; every other variable is 0.
struct Systeme {
  Tableau T;
  Vd q;
  Base base;
  int n = 0;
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
class Temoin {
 public:
  virtual ~Temoin() = default;
  // Lemke's method is about to bring z0 into row `ligne` (the row of the most
  // negative q_i), or finds nothing to do (ligne = -1).
  virtual void departLemke(const Systeme& /*s*/, int /*ligne*/) {}
  // The Lemke-Howson method is about to make its starting pivot `numero`
  // (1 or 2) at `ligne`, `colonne`, in the rows lo … hi-1.
  virtual void departLemkeHowson(const Systeme& /*s*/, int /*numero*/, int /*ligne*/,
                                 int /*colonne*/, int /*lo*/, int /*hi*/) {}
  // A loop pivot is about to be made: `entrant` enters at `ligne`, where
  // `sortant` leaves. The base already names `entrant` in that row.
  virtual void avantPivot(const Systeme& /*s*/, int /*iteration*/, int /*ligne*/,
                          int /*entrant*/, int /*sortant*/) {}
  // A pivot (a starting one included) has been made and its state written.
  virtual void apresPivot(const Systeme& /*s*/) {}
  // The method ends: how, the variable that was to enter next, and the
  // number of pivots made.
  virtual void fin(const Systeme& /*s*/, Fin /*fin*/, int /*entrant*/, int /*pivots*/) {}
};

// The most pivots a method's complementary loop makes on n rows before it
// gives up, cycling being possible on degenerate problems: 2n + 11.
int limitePivots(int n);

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
// an LCP as constructionMat builds it, writing every pivot to `out`. Sets the
// base (identity first) and leaves the final tableau, q and base in `s`.
Fin methodeLemke(Sortie& out, Systeme& s, Temoin* temoin = nullptr);
// The Lemke-Howson method on the system of a bimatrix game (rows 0 … m-1 are
// player 1's, the others player 2's), writing every pivot. Never SansPivot.
Fin methodeLemkeHowson(Sortie& out, Systeme& s, int m, Temoin* temoin = nullptr);

// methodeLemke on T, q (n rows) and base, changed in place. Returns 0 when no
// pivot is needed, 2n when z0 left the base, -1 on a ray or the pivot limit.
int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base);
// methodeLemkeHowson on T, q (N = m + n rows) and base, changed in place.
// Returns 1 when the base is complementary, -1 otherwise.
int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m);
