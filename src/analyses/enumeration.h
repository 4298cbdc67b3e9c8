// Every extreme equilibrium of a bimatrix game, exactly, degenerate games
// included: the vertices of both players' best-response polytopes
// (von Stengel, "Computing equilibria for two-person games", Handbook of
// Game Theory 3, 2002, section 3), each enumerated by a depth-first search
// on the lexicographically feasible bases of its perturbed polytope, in
// integer tableaux (or doubles while the polytope is clearly
// nondegenerate); then the pairs of vertices whose labels are
// complementary (Avis, Rosenberg, Savani, von Stengel, "Enumeration of Nash
// equilibria for two-player games", Economic Theory 42, 2010, section 3).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "exact.h"

namespace lemke {

// The extreme equilibria of a game: the extreme strategies of each player
// that stand in some equilibrium (mixed strategies, each summing to 1), and
// each equilibrium as the pair of the indices of its two strategies, in the
// order found. `complet`: the enumeration ran to its end (no stop was
// asked). `sommets1`, `sommets2`: the vertices of each player's polytope
// visited (the origin included), what the search's time grows with.
// `gardes2`: player 2's vertices held at once (those kept to be matched),
// what its memory grows with besides the bases met. `passagesEnEntiers`:
// how many times the search of player 1's polytope on doubles took the
// integers at a base not clear-cut in doubles.
struct EquilibresExtremes {
  std::vector<VecteurExact> strategies1, strategies2;
  std::vector<std::pair<int, int>> paires;
  bool complet = true;
  long long sommets1 = 0, sommets2 = 0;
  long long gardes2 = 0, passagesEnEntiers = 0;
};

// The extreme equilibria of the game of losses A and B (m × n, m, n >= 1),
// exactly. `arreter`, when given, is asked after each vertex with the
// number of equilibria found so far, and a true answer ends the search
// (`complet` then false; what was found stays).
// Without `filtreEnDoubles` both polytopes are enumerated and their vertices
// matched by labels: time, two pivots of an integer tableau per vertex of
// each; memory, one base and one label set per vertex (a few dozen bytes
// each). With it, only player 1's polytope is, on a tableau of doubles
// while each step is clear-cut (the same bases in the same order, some two
// pivots of k × d doubles a vertex; in integers, the tableau computed again
// for the base, from a near tie or a near degenerate vertex to the next
// clearly nondegenerate one; in integers again from the start if the
// doubles lose their digits; each vertex of an equilibrium checked
// exactly), and each of its simple vertices solves the square system of
// its partner: first in doubles, with a bound of the error that proves most
// partners infeasible, then exactly for the others. Player 2's polytope is
// enumerated (on the same two tableaux) only when player 1's has a
// degenerate vertex (or a singular system), each of its vertices kept only
// if it is the partner of one of those. The answer is the same, in the
// same order; `enDoubles` false keeps both searches on integers (the same
// answer, slower: for the tests).
// About the bytes that the enumeration of a game of m × n strategies takes
// at once when it starts (its integer payoffs and the tableaux of both
// polytopes, some 48 bytes an integer), besides what grows with the
// vertices it visits.
double octetsDeLEnumeration(int m, int n);

EquilibresExtremes enumererEquilibres(const MatriceExact& A, const MatriceExact& B,
                                      const std::function<bool(long long)>& arreter = {},
                                      bool filtreEnDoubles = false, bool enDoubles = true);

}  // namespace lemke
