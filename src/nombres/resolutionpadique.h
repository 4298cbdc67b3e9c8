// The exact solve of a square system of rationals by p-adic lifting
// (Dixon): one LU decomposition modulo a word-sized prime, then each step
// of the lifting a solve modulo that prime and an update of the residual in
// machine integers, then rational reconstruction of the solution over one
// common denominator, checked against the system exactly. Systems whose
// integers do not fit in machine words, or that stay singular modulo every
// prime tried, are solved by the fraction-free elimination instead.
#pragma once

#include "exact.h"

namespace lemke {

// Whether a square system has one solution.
enum class Resolution { Reguliere, Singuliere };

// Solves A x = b exactly: A square (A.size() rows of A.size() rationals), b
// of A.size() rationals. When A is regular, x is its solution, every entry
// in lowest terms; when A is singular x is left empty. Rows are scaled to
// integers first (each by the least common multiple of its denominators).
Resolution resoudrePadique(const MatriceExact& A, const VecteurExact& b, VecteurExact& x);
// The same for the columns `colonnes` of A (A.size() rows, as many columns
// named, in that order) without copying them.
Resolution resoudrePadique(const MatriceExact& A, const Vi& colonnes, const VecteurExact& b,
                           VecteurExact& x);

}  // namespace lemke
