// What the pivoting methods work on and report: the system in its base, how
// to run a method, a pivot, a start, and how a method ended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alglin.h"

namespace lemke {

// The pivoting methods' matrix: n rows of 2n + 1 columns (w, z, then z0).
using Tableau = Mat;
// Entry r is the number of the variable basic in row r of the tableau.
using Base = Vi;

// The system w - M z - z0 = q in its current base: the tableau T, its
// right-hand side q and its base, all of n() rows. In row r the variable
// base[r] has the value q[r]; every other variable is 0.
template <class Nombre>
struct SystemeDe {
  MatriceDe<Nombre> T;
  VecteurDe<Nombre> q;
  Base base;
  int n() const { return static_cast<int>(base.size()); }
};
using Systeme = SystemeDe<double>;

// How the methods choose their rows.
enum class RegleDePivot {
  PlusBasse,        // ties go to the lowest row (in Lemke's ratio test, to z0's row first)
  Lexicographique,  // ties broken by the lexicographic rules of lexicographique.h
};

// How the readers of a run in doubles read the zeros of the tableau T: with
// their signs (a trace writes -0.000000), or as values only (comparisons
// and magnitudes, where -0 and +0 are one). A method whose readers read
// them as values may leave a zero's sign as it was (PivotCreux).
enum class Zeros { Signes, Valeurs };

// How to run a method: its row rule, the label a Lemke-Howson path drops
// (-1: the usual one) and the most pivots of its complementary loop (0:
// limitePivots of the rule).
// `fils` threads share the row updates of one exact pivot (on the exact
// road, where the build has threads and the tableau is large). `zeros`:
// how everything after the method reads the zeros of its tableau (in
// doubles; the exact road has no signed zeros).
struct Conduite {
  RegleDePivot regle = RegleDePivot::PlusBasse;
  int etiquette = -1;
  int limite = 0;
  int fils = 1;
  Zeros zeros = Zeros::Signes;
};

// How a method ended.
enum class Fin {
  SansPivot,     // nothing to do: no q_i < 0, or no rows
  Resolu,        // the base is complementary: q holds the solution
  Rayon,         // the entering column had no positive entry (or a start found no row)
  LimitePivots,  // the pivot limit reached without an answer
  Interrompu,    // a reader asked the method to stop (a limit of the run reached)
};

// Which pivot of a method: Lemke's first, where z0 enters in the row of the
// most negative q_i; one of the Lemke-Howson method's two starts, each
// confined to one player's rows; or a pivot of the complementary loop, in
// the row of the ratio test.
enum class SorteDePivot { EntreeDeZ0, PremierDepart, SecondDepart, Boucle };

// One pivot: `entrant` enters at `ligne`, where `sortant` leaves.
// `iteration` is the trace's number of the pivot (0 for z0's entry, 1 and
// 2 for the Lemke-Howson starts).
struct Pivot {
  SorteDePivot sorte = SorteDePivot::Boucle;
  int iteration = 0;
  int ligne = -1;
  int entrant = -1;
  int sortant = -1;
};

// Whether the pivot is one of the Lemke-Howson starts (chosen by the start
// rule, not the ratio test).
inline bool estUnDepart(const Pivot& p) {
  return p.sorte == SorteDePivot::PremierDepart || p.sorte == SorteDePivot::SecondDepart;
}

// A start of the Lemke-Howson method, chosen before its pivot: `numero` 1 or
// 2 for the two starting pivots, at `ligne` (-1 when no row fits) in column
// `colonne`, among the rows lo … hi-1; or `numero` 0 for a path that leaves
// a complementary base, `colonne` entering (the pair of the label dropped)
// at `ligne` (-1 when no row bounds it), lo = 0 and hi = n.
struct Depart {
  int numero = 1;
  int ligne = -1;
  int colonne = -1;
  int lo = 0;
  int hi = 0;
};

// How a method ended: the ending, the pivots made, the variable that was to
// enter next (-1 when none), the row of the last ratio test (-1 when none
// bounds it) and the variable that left last (or would leave there).
struct Issue {
  Fin fin = Fin::SansPivot;
  int pivots = 0;
  int entrant = -1;
  int ligne = -1;
  int sortant = -1;
};

class TableauEntier;

// A method's result: how it ended and the system in its final base. An
// exact run also gives its integer tableau, from which a method can leave
// that base again; there, when its readers did not read the whole
// tableau, systeme.T is empty (q and the base are always given).
template <class Nombre>
struct ResultatDe {
  Issue issue;
  SystemeDe<Nombre> systeme;
  std::shared_ptr<const TableauEntier> entier;
};

// The complement of variable k among N pairs: k + N for a w, k - N otherwise
// (which maps z0, variable 2N, to N).
inline int complement(int k, int N) { return k < N ? k + N : k - N; }

// The name of variable k among N pairs: "w_i" (k = i), "z_i" (k = N + i), or
// "z_art" for the artificial variable (k = 2N), which the trace calls z0.
inline std::string nomVariable(int k, int N) {
  if (k == 2 * N) return "z_art";
  return (k < N ? "w_" : "z_") + std::to_string(k < N ? k : k - N);
}

}  // namespace lemke
