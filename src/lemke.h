// Complementary pivoting: the pivot step, Lemke's augmented method, the
// Lemke-Howson method and the pivot selection rules. Nothing here allocates.
#pragma once

#include "alglin.h"

// The complement of variable k among N pairs: k + N for a w, k - N otherwise
// (which maps z0, variable 2N, to N).
inline int complement(int k, int N) { return k < N ? k + N : k - N; }

// One Gauss-Jordan pivot on T (n rows, 2n + 1 columns) and q at row r, column
// c: every other row is eliminated with the unscaled pivot row, then row r is
// multiplied by the rounded reciprocal of the pivot. T[r][c] must be non-zero.
void Pivotage(Tableau& T, Vd& q, int n, int r, int c);
// The same, eliminating only the rows lo … hi-1 (r still skipped); row r is
// always scaled.
void Pivotage_partiel(Tableau& T, Vd& q, int n, int r, int c, int lo, int hi);

// Lemke's method with one artificial variable z0 (column 2n) on the tableau
// of an LCP of order n, writing every pivot to `out`. Fills `base` (n
// entries). Returns 0 when no pivot is needed, 2n when z0 left the base
// (q then holds the basic values row by row), -1 on a ray or the pivot limit.
int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base);
// The Lemke-Howson method on the tableau of a bimatrix game (N = m + n rows,
// rows 0 … m-1 player 1's), writing every pivot. Fills `base` (N entries).
// Returns 1 when the base is complementary, -1 otherwise.
int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m);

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
