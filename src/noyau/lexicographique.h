// The lexicographic row choices: ties broken by the perturbation of the
// right-hand side q + (eps, eps^2, ..., eps^n) in the first base, which no
// degenerate problem survives. A row k stands for the vector
// (q[k], T[k][0], ..., T[k][n-1]): its value and its entries in the columns
// of the first base (the w columns, the identity at the start), whose rows
// are those of the inverse of the current base, so no two rows are ever
// proportional and every choice below has exactly one winner. In doubles
// the ties are those of the exact values: an entry within rounding of zero
// is zero, and two values within rounding of one another are equal, so that
// the choices are those of the exact numbers wherever rounding alone
// separates them.
#pragma once

#include "systeme.h"
#include "tableauentier.h"
#include "tolerances.h"

namespace lemke {

class PivotCreux;

// Compares row a of s, divided by da, with row b divided by db (da, db
// non-zero, of the same sign as one another when the caller compares ratios):
// -1, 0 or 1 as the first vector is lexicographically smaller, equal or
// larger (in doubles, within kToleranceLexico). When `colonne` is given it receives where they
// first differ: -1 for q, j for column j, n when they are equal.
template <class Nombre>
int comparerLexico(const SystemeDe<Nombre>& s, int a, const Nombre& da, int b, const Nombre& db,
                   int* colonne = nullptr);

// Lemke's first row: among the rows with q[i] < 0, where z0's column (2n) is
// negative, the lexicographic minimum of the row divided by -T[i][2n]. On a
// fresh tableau this is the most negative q_i, the HIGHEST row among equal
// ones. -1 when no q_i is negative.
int premiereLigneLexico(const Systeme& s);

// The Lemke-Howson start in rows lo … hi-1 of column col: among the rows where
// the column is negative, the lexicographic maximum of the row divided by
// T[i][col] (in doubles, a residue within rounding of zero is no entry).
// On fresh rows (q = -1, the identity) this is the largest entry,
// the smallest loss, the HIGHEST row among equal ones. -1 when none.
int departLexico(const Systeme& s, int col, int lo, int hi);

// The lexicographic minimum-ratio test on column col: among the rows with a
// positive entry (in doubles, beyond rounding of zero), the lexicographic
// minimum of the row divided by T[k][col].
// Where the plain ratios q[k] / T[k][col] differ it is the plain test. -1
// when no entry is positive. `creux`, the sparse pivot of s when it has
// one, measures the rows on their supports (the same choice, sooner).
int testDuRapportLexico(const Systeme& s, int col, const PivotCreux* creux = nullptr);

// The same three choices on the exact road's integer tableau, by the same
// loop, whose rows are compared by cross-multiplication instead of
// comparerLexico's divisions; the same rows as on its rationals.
int premiereLigneLexico(const TableauEntier& t);
int departLexico(const TableauEntier& t, int col, int lo, int hi);
int testDuRapportLexico(const TableauEntier& t, int col);

}  // namespace lemke
