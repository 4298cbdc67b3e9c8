// The pivot rules: which row a method pivots on. For doubles they are the
// four rules below, whose searches start from the sentinel; the integer
// tableau of the exact road compares exactly and has no bound. Each rule's
// loop is written once, over how its rows compare: doubles by value (a
// ratio by division), the integer tableau's rows by cross-multiplication.
// The lexicographic rule's own choices are in lexicographique.h; the
// choices *Selon pick by the rule of a run.
#pragma once

#include <vector>

#include "exact.h"
#include "systeme.h"
#include "tableauentier.h"
#include "tableaufiltre.h"
#include "tolerances.h"

namespace lemke {

class PivotCreux;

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

// The same choices on a system in doubles (the functions above):
// the row of the most negative q_i (lowest row on ties), or -1;
int ligneLaPlusNegative(const Systeme& s);
// the row of the largest entry of column col among rows lo … hi-1, or -1;
int plusGrandeEntree(const Systeme& s, int col, int lo, int hi);
// the minimum-ratio test on column col: among the rows with a positive
// entry, the smallest q[k] / T[k][col], lowest row on ties, except that the
// row `preferee` (when >= 0) takes every tie it is part of; -1 if none.
int testDuRapport(const Systeme& s, int col, int preferee = -1);

// By the rule `regle`: Lemke's first row (z0 enters there); the
// Lemke-Howson start in rows lo … hi-1 of column col; the ratio test on
// column col (the plain rule prefers `preferee` on ties; both read the
// rows' supports off `creux`, s's sparse pivot, when given).
// -1 when none.
int premiereLigneSelon(RegleDePivot regle, const Systeme& s);
int departSelon(RegleDePivot regle, const Systeme& s, int col, int lo, int hi);
int rapportSelon(RegleDePivot regle, const Systeme& s, int col, int preferee = -1,
                 const PivotCreux* creux = nullptr);

// The same choices on the exact road's integer tableau, by the same loops:
// the rows its rationals would give, found by cross-multiplication (exact
// numbers have no sentinel: every row beats the start, but q_i < 0 for
// Lemke's first row).
int premiereLigneSelon(RegleDePivot regle, const TableauEntier& t);
// Lemke's first row on an exact system by the plain rule (the lexicographic
// one is the integer tableau's): the row of the most negative q_i, lowest
// row on ties; -1 if none.
int premiereLigneSelon(RegleDePivot regle, const SystemeDe<Rationnel>& s);
int departSelon(RegleDePivot regle, const TableauEntier& t, int col, int lo, int hi);
int rapportSelon(RegleDePivot regle, const TableauEntier& t, int col, int preferee = -1);

// A choice that the filtered tableau's bounds settle (certain, then the
// row the exact numbers would give), or leave in doubt.
struct ChoixCertifie {
  bool certain = false;
  int ligne = -1;
};
// The ratio test of rapportSelon from intervals that hold the entering
// column and q (TableauFiltre::encadrer): certain when every entry of the
// column is certainly positive or certainly not, and one positive row's
// ratio certainly below every other's (its exact ratio is then the one
// smallest, which no tie or preferred row changes); in doubt otherwise, and
// always under the lexicographic rule.
ChoixCertifie rapportCertifie(RegleDePivot regle, const std::vector<Intervalle>& colonne,
                              const std::vector<Intervalle>& q);

// The ratio test of rapportSelon under the plain rule on the exact values
// of the entering column and q in the base (`preferee` taking its ties);
// -1 if no entry is positive.
int rapportExact(const VecteurExact& colonne, const VecteurExact& q, int preferee = -1);

// The most pivots a method's complementary loop makes on n rows before it
// gives up, cycling being possible on degenerate problems: 2n + 11. Under the
// lexicographic rule no base repeats, and the limit, 100 × (n + 1), only
// bounds very long paths (and rounding in doubles).
int limitePivots(int n, RegleDePivot regle = RegleDePivot::PlusBasse);
// The conduct's limit (Conduite::limite) that --max-pivots asks for: no
// limit for 0, whatever the rule; 0 (the rule's own) below 0 or under the
// lexicographic rule, else `maxPivots` (at most INT_MAX).
int limiteDemandee(long long maxPivots, RegleDePivot regle);
// The limit of a run: the conduct's own, or limitePivots.
inline int limiteDe(const Conduite& c, int n) {
  return c.limite > 0 ? c.limite : limitePivots(n, c.regle);
}

}  // namespace lemke
