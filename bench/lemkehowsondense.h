// A plain dense Lemke-Howson method, the benchmarks' yardstick for the cost
// of a pivot: each player's rows in a tableau of doubles of their own,
// m × (m + n) and n × (m + n), every row of a tableau eliminated at every
// pivot. It follows the program's rules (the two starts at the largest
// entry, the ratio test's lowest row on ties) with the program's order of
// operations in a pivot, so that on the same game and label it makes the
// same pivots and ends at the same base.
#pragma once

#include <vector>

namespace banc {

using Matrice = std::vector<std::vector<double>>;

// How the method ended and where: the pivots made (the two starts
// included), the values of the mixed strategies' variables z (x for
// player 1, then y; not normalised), and whether the base is
// complementary (false: no row bounded the entering variable, or the limit).
struct ResultatDense {
  bool equilibre = false;
  long pivots = 0;
  std::vector<double> x, y;
};

// The method on the game of positive losses A and B (m × n each), dropping
// label `etiquette` (0 … m-1 player 1's strategies, m … m+n-1 player 2's),
// for at most `limite` pivots of the loop (0: none).
ResultatDense lemkeHowsonDense(const Matrice& A, const Matrice& B, int etiquette, long limite = 0);

}  // namespace banc
