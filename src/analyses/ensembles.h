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

// The sets found: each as the indices of its extreme equilibria,
// increasing, the sets in the order of their first ones; `complet`, whether
// the search ran to its end (no stop was asked).
struct EnsemblesConvexes {
  std::vector<std::vector<int>> ensembles;
  bool complet = true;
};

// The maximal convex sets of the extreme equilibria `paires`, each given as
// the pair (index of player 1's strategy, index of player 2's). The sets
// are the maximal bicliques, found one after the other by a depth-first
// search on the closed sets of player 2's strategies (Kuznetsov's
// close-by-one: each set met once, by its canonical extension), so that the
// search holds only its path besides the sets it keeps. `arreter`, when
// given, is asked at each set found, with the number of sets found, that one
// included, before it is kept, and every so often between two, with the
// number kept: a true answer ends the search, `complet` then false and the
// set just found not kept.
EnsemblesConvexes ensemblesConvexes(const std::vector<std::pair<int, int>>& paires,
                                    const std::function<bool(long long)>& arreter = {});

}  // namespace lemke
