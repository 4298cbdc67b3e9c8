#include "ensembles.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace lemke {

namespace {

// A set of player 2's strategies, one bit each.
using Voisins = std::vector<std::uint64_t>;

bool contientTout(const Voisins& a, const Voisins& b) {
  for (std::size_t k = 0; k < a.size(); ++k)
    if (b[k] & ~a[k]) return false;
  return true;
}

bool vide(const Voisins& a) {
  return std::all_of(a.begin(), a.end(), [](std::uint64_t w) { return w == 0; });
}

}  // namespace

std::vector<std::vector<int>> ensemblesConvexes(const std::vector<std::pair<int, int>>& paires,
                                                const std::function<bool()>& arreter) {
  int n1 = 0, n2 = 0;
  for (const auto& [x, y] : paires) {
    n1 = std::max(n1, x + 1);
    n2 = std::max(n2, y + 1);
  }
  const std::size_t mots = static_cast<std::size_t>(n2 + 63) / 64;
  std::vector<Voisins> voisins(n1, Voisins(mots, 0));
  for (const auto& [x, y] : paires) voisins[x][y / 64] |= std::uint64_t{1} << (y % 64);
  // Every non-empty intersection of neighbourhoods: the Y of the sets.
  std::set<Voisins> intersections;
  for (int x = 0; x < n1; ++x) {
    if (arreter && arreter()) return {};
    std::vector<Voisins> nouvelles{voisins[x]};
    for (const Voisins& y : intersections) {
      Voisins i(mots);
      for (std::size_t k = 0; k < mots; ++k) i[k] = y[k] & voisins[x][k];
      if (!vide(i)) nouvelles.push_back(std::move(i));
    }
    intersections.insert(nouvelles.begin(), nouvelles.end());
  }
  std::vector<std::vector<int>> ensembles;
  for (const Voisins& y : intersections) {
    std::vector<int> ensemble;
    for (std::size_t p = 0; p < paires.size(); ++p) {
      const auto [a, b] = paires[p];
      if ((y[b / 64] >> (b % 64) & 1) && contientTout(voisins[a], y))
        ensemble.push_back(static_cast<int>(p));
    }
    ensembles.push_back(std::move(ensemble));
  }
  std::sort(ensembles.begin(), ensembles.end());
  return ensembles;
}

}  // namespace lemke
