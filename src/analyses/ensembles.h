// The maximal convex sets of equilibria of a bimatrix game: the maximal
// pairs (X, Y) of sets of extreme strategies such that every x of X with
// every y of Y is an equilibrium (Avis, Rosenberg, Savani, von Stengel,
// "Enumeration of Nash equilibria for two-player games", Economic Theory
// 42, 2010, section 4: the maximal bicliques of the bipartite graph of the
// extreme equilibria). Every equilibrium lies in the convex hull of one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lemke {

// The maximal convex sets of the extreme equilibria `paires`, each given as
// the pair (index of player 1's strategy, index of player 2's): every set as
// the indices in `paires` of its extreme equilibria, increasing, the sets in
// the order of their first ones. The sets are the closures of the
// intersections of the neighbourhoods of player 1's strategies. `arreter`,
// when given, is asked at each strategy of player 1 and a true answer ends
// the search, giving back no set.
std::vector<std::vector<int>> ensemblesConvexes(const std::vector<std::pair<int, int>>& paires,
                                                const std::function<bool()>& arreter = {});

}  // namespace lemke
