// Every solution of a small LCP w - M z = q, w, z >= 0, w_i z_i = 0, in
// exact rationals. The solutions are the union of the complementary faces of
// the polyhedron P = {(w, z) >= 0 : w - M z = q} (for each i, w_i = 0 or
// z_i = 0); the extreme ones are the vertices of P whose support (the
// variables that are positive) holds no pair w_i, z_i. A depth-first search
// chooses for each pair i in turn which of w_i, z_i may be positive, brings
// the chosen columns of [I, -M] into a Gauss-Jordan tableau, and ends a
// branch as soon as one row of the tableau shows that no choice left can
// make q a non-negative combination of the columns allowed. A face whose
// complementary matrix is singular is searched again for its vertices. A
// vertex is kept once, by its support, degenerate problems (singular
// principal submatrices, q on the boundary of cones) included. The
// directions of unbounded solution sets are the vertices of the same kind
// of {dw = M dz, sum of dz = 1}; the maximal convex sets are the maximal
// sets of extreme solutions and directions whose supports together hold no
// pair (Bron and Kerbosch's search for maximal cliques).
#pragma once

#include <functional>
#include <string>

#include "catalogue.h"
#include "evenements.h"
#include "exact.h"
#include "limites.h"
#include "reponse.h"

namespace lemke {

// The search visits at most the 2^n complementary faces, one pivot each,
// and searches a face whose complementary matrix is singular again on its
// own columns: at kOrdreToutesSolutions (limites.h), 65,536 faces; a
// P-matrix, where little is cut, takes about 2 s there.
// The largest order whose 2^n principal minors are checked for a P-matrix
// (half a second at order 16).
inline constexpr int kOrdrePMatrice = 16;

// Why --all refuses an LCP of order n beyond kOrdreToutesSolutions, in words.
std::string raisonOrdreTropGrand(int n, Langue langue = Langue::Francais);

// Every extreme solution of the LCP (M, q) of order n <= kOrdreToutesSolutions,
// in the order the search meets them; the extreme directions of its
// unbounded convex sets and those maximal convex sets; whether M is a
// P-matrix; a row that proves there is none. `arret` is asked every so often
// whether to stop: then the result is `interrompue` and holds what was found
// so far. `trouveeParLemke` and `interruption` are left for the caller.
SolutionsLCPDe<Rationnel> toutesLesSolutions(const MatriceExact& M, const VecteurExact& q,
                                             const std::function<bool()>& arret);

// Every solution of an LCP for a run in the number type Nombre, beside the
// answer of Lemke's method: M and q, the LCP exactly (its numbers as
// written, or the exact values of the run's); `lemke`, the run's answer;
// `lecteur`, the run's readers, told each step of the search
// (rechercheDeSolutions) and asked whether to stop (arretDemande). Gives
// toutesLesSolutions in the run's numbers, with `trouveeParLemke` the one
// the method found when it solved the LCP without doubt; `interruption` is
// left for the caller.
template <class Nombre>
SolutionsLCPDe<Nombre> solutionsDe(const MatriceExact& M, const VecteurExact& q,
                                   const ReponseLCPDe<Nombre>& lemke, LecteurDe<Nombre>& lecteur);

// Whether every principal minor of M (n × n) is positive, for
// n <= kOrdrePMatrice (NonVerifiee beyond; Interrompue when `arret`, asked
// every so often, stops it).
PMatrice pMatrice(const MatriceExact& M, const std::function<bool()>& arret);

}  // namespace lemke
