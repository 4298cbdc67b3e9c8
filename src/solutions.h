// Every solution of a small LCP w - M z = q, w, z >= 0, w_i z_i = 0, in
// exact rationals. The solutions are the union of the complementary faces of
// the polyhedron P = {(w, z) >= 0 : w - M z = q}; the extreme ones are the
// vertices of P whose support (the variables that are positive) holds no
// pair w_i, z_i. A depth-first search chooses for each pair i, in turn,
// whether w_i, z_i or neither is in the support, keeps the chosen columns of
// [I, -M] in a Gauss-Jordan tableau (a column dependent on them ends its
// branch) and ends a branch as soon as one row of the tableau shows that no
// choice left can make q a positive combination of the chosen columns. Each
// vertex has one support, so each is found once, degenerate problems
// (singular principal submatrices, q on the boundary of cones) included.
#pragma once

#include <functional>
#include <string>

#include "exact.h"
#include "reponse.h"

namespace lemke {

// The largest order whose solutions --all lists: the search visits at most
// 3^n branches (a few million at 14) and, in practice, far fewer.
inline constexpr int kOrdreToutesSolutions = 14;
// The largest order whose 2^n principal minors are checked for a P-matrix.
inline constexpr int kOrdrePMatrice = 14;

// Why --all refuses an LCP of order n beyond kOrdreToutesSolutions, in words.
std::string raisonOrdreTropGrand(int n);

// Every extreme solution of the LCP (M, q) of order n <= kOrdreToutesSolutions,
// in the order the search meets them; the extreme directions of its
// unbounded convex sets and those maximal convex sets; whether M is a
// P-matrix; a row that proves there is none. `arret` is asked every so often
// whether to stop: then the result is `interrompue` and holds what was found
// so far. `trouveeParLemke` and `interruption` are left for the caller.
SolutionsLCPDe<Rationnel> toutesLesSolutions(const MatriceExact& M, const VecteurExact& q,
                                             const std::function<bool()>& arret);

// Whether every principal minor of M (n × n) is positive, for
// n <= kOrdrePMatrice (NonVerifiee beyond, or when `arret` stops it).
PMatrice pMatrice(const MatriceExact& M, const std::function<bool()>& arret);

}  // namespace lemke
