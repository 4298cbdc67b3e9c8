// Fraction-free elimination on integers, the one exact solve of the
// program: each entry of a row made (p x - f y) / d from the pivot row y,
// the pivot p, the row's own entry f in the pivot's column and the previous
// pivot d, a division always exact (every entry stays a minor of the
// first matrix). The integer tableau's pivots, the enumeration's polytopes
// and square systems, and the certification's final base all eliminate
// with it, on pasentiers.h's steps.
#pragma once

#include <cstddef>
#include <vector>

#include "exact.h"

namespace lemke {

// One row of a fraction-free pivot: with f = ligne[c], each entry j of
// debut … largeur-1 but c becomes (p ligne[j] - f pivot[j]) / d (without
// the division when d is 1); a row whose f is 0 is only scaled by p / d.
// ligne[c] is left as it was, for the caller to set (0 in an elimination,
// what an exchange of variables puts there otherwise). `pivot` is another
// row; t is scratch space.
void eliminerLigne(Entier* ligne, const Entier* pivot, std::size_t debut, std::size_t largeur,
                   std::size_t c, const Entier& p, const Entier& d, Entier& t);

// Solves A X = B exactly, the rows of T being those of [A | B] (A square of
// T.size() rows, integers), by fraction-free Gauss-Jordan elimination, the
// pivot of each column its first non-zero entry on or below the diagonal.
// Whether A is regular; then row i of T holds det in column i, 0 in A's
// other columns and det X in B's, det being the last pivot (the
// determinant of A up to its sign). When A is singular T is left part way
// and det is meaningless.
bool eliminerSansFractions(std::vector<std::vector<Entier>>& T, Entier& det);

// a / d in lowest terms (d non-zero, of either sign).
Rationnel quotient(const Entier& a, const Entier& d);

}  // namespace lemke
