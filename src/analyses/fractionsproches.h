// The simplest fractions that printed values stand for: each value as
// printed (ten decimals) taken back to the simplest fraction within its
// rounding, so that an answer whose exact values are short fractions (an
// equilibrium of 1/3 and 2/3, or one that no final base gives) is checked
// exactly from its printed digits alone.
#pragma once

#include <optional>

#include "exact.h"

namespace lemke {

// The simplest fraction (smallest denominator) within half a unit of the
// tenth decimal of the printed v.
Rationnel fractionProche(double v);
VecteurExact fractionsProches(const Vd& v);

// Whether the simplest fractions of the printed x and y are an equilibrium
// of the game of losses A and B exactly: each summing to 1, none negative,
// every strategy they play a best response. Gives them back when so.
std::optional<std::pair<VecteurExact, VecteurExact>> equilibreImprime(const MatriceExact& A,
                                                                      const MatriceExact& B,
                                                                      const Vd& x, const Vd& y);

// Whether the simplest fractions of the printed w and z solve the LCP
// (M, q) exactly: w - M z = q, w, z >= 0, w_i z_i = 0.
bool solutionImprimee(const MatriceExact& M, const VecteurExact& q, const Vd& w, const Vd& z);

}  // namespace lemke
