// The pivot step: one Gauss-Jordan pivot on the tableau and its right-hand
// side, in doubles with the step's own order of operations, or exact.
#pragma once

#include "systeme.h"

namespace lemke {

// One Gauss-Jordan pivot on T (n rows, 2n + 1 columns) and q at row r, column
// c: every other row is eliminated with the unscaled pivot row, then row r is
// multiplied by the rounded reciprocal of the pivot. T[r][c] must be non-zero.
void Pivotage(Tableau& T, Vd& q, int n, int r, int c);
// The same, eliminating only the rows lo … hi-1 (r still skipped); row r is
// always scaled.
void Pivotage_partiel(Tableau& T, Vd& q, int n, int r, int c, int lo, int hi);

// One pivot on s at row r, column c, eliminating only rows lo … hi-1 (r
// skipped): Pivotage_partiel for doubles; for exact numbers each row less
// its exact multiple of row r, then row r divided by its pivot.
template <class Nombre>
void pivoter(SystemeDe<Nombre>& s, int r, int c, int lo, int hi);

}  // namespace lemke
