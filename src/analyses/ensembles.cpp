#include "ensembles.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace lemke {

namespace {

// A set of strategies of one player, one bit each.
using Bits = std::vector<std::uint64_t>;

bool contient(const Bits& a, int i) {
  return (a[static_cast<std::size_t>(i) / 64] >> (i % 64)) & 1;
}

bool vide(const Bits& a) {
  return std::all_of(a.begin(), a.end(), [](std::uint64_t w) { return w == 0; });
}

// Whether a and b hold the same members below `j`.
bool memesAvant(const Bits& a, const Bits& b, int j) {
  const std::size_t mots = static_cast<std::size_t>(j) / 64;
  for (std::size_t k = 0; k < mots; ++k)
    if (a[k] != b[k]) return false;
  const std::uint64_t masque = (std::uint64_t{1} << (j % 64)) - 1;
  return j % 64 == 0 || ((a[mots] ^ b[mots]) & masque) == 0;
}

// The work between two questions to `arreter` (words of bit sets read).
constexpr long long kTravailEntreArrets = 1 << 16;

// The search: the graph of the pairs, player 1's strategies as the objects
// and player 2's as the attributes of the closed sets.
class Recherche {
 public:
  Recherche(const std::vector<std::pair<int, int>>& paires,
            const std::function<bool(long long)>& arreter)
      : arreter_(arreter) {
    for (const auto& [x, y] : paires) {
      n1_ = std::max(n1_, x + 1);
      n2_ = std::max(n2_, y + 1);
    }
    mots1_ = static_cast<std::size_t>(n1_ + 63) / 64;
    mots2_ = static_cast<std::size_t>(n2_ + 63) / 64;
    voisins_.assign(n1_, Bits(mots2_, 0));
    colonnes_.assign(n2_, Bits(mots1_, 0));
    paires_.resize(n1_);
    for (std::size_t p = 0; p < paires.size(); ++p) {
      const auto [x, y] = paires[p];
      voisins_[x][y / 64] |= std::uint64_t{1} << (y % 64);
      colonnes_[y][x / 64] |= std::uint64_t{1} << (x % 64);
      paires_[x].emplace_back(y, static_cast<int>(p));
    }
  }

  EnsemblesConvexes toutes() {
    if (n1_ == 0) return std::move(resultat_);
    // Every closed set from the greatest one: all of player 1's strategies
    // and their common partners.
    Bits tous(mots1_, 0);
    for (int x = 0; x < n1_; ++x) tous[x / 64] |= std::uint64_t{1} << (x % 64);
    struct Etape {
      Bits extension, partenaires;
      int suivant;  // the next strategy of player 2 to add
    };
    std::vector<Etape> pile;
    pile.push_back({tous, partenairesCommuns(tous), 0});
    if (!garder(pile.back().extension, pile.back().partenaires)) return std::move(resultat_);
    while (!pile.empty()) {
      Etape& e = pile.back();
      if (e.suivant == n2_) {
        pile.pop_back();
        continue;
      }
      const int j = e.suivant++;
      if (contient(e.partenaires, j)) continue;
      if ((travail_ += static_cast<long long>(mots1_)) >= kTravailEntreArrets) {
        travail_ = 0;
        if (demander(static_cast<long long>(resultat_.ensembles.size())))
          return std::move(resultat_);
      }
      Bits extension(mots1_);
      for (std::size_t k = 0; k < mots1_; ++k) extension[k] = e.extension[k] & colonnes_[j][k];
      if (vide(extension)) continue;
      Bits partenaires = partenairesCommuns(extension);
      if (!memesAvant(partenaires, e.partenaires, j)) continue;  // met from a smaller j
      if (!garder(extension, partenaires)) return std::move(resultat_);
      pile.push_back({std::move(extension), std::move(partenaires), j + 1});
    }
    return std::move(resultat_);
  }

 private:
  // The strategies of player 2 that are partners of every strategy of
  // `extension` (not empty).
  Bits partenairesCommuns(const Bits& extension) {
    Bits communs(mots2_, ~std::uint64_t{0});
    for (std::size_t k = 0; k < mots1_; ++k)
      for (std::uint64_t w = extension[k]; w != 0; w &= w - 1) {
        const std::size_t x = k * 64 + static_cast<std::size_t>(std::countr_zero(w));
        for (std::size_t l = 0; l < mots2_; ++l) communs[l] &= voisins_[x][l];
        travail_ += static_cast<long long>(mots2_);
      }
    return communs;
  }

  // Keeps the set of `extension` × `partenaires` when it is one (partners
  // not empty) and the search goes on; false when it is asked to stop.
  bool garder(const Bits& extension, const Bits& partenaires) {
    if (vide(partenaires)) return true;
    if (demander(static_cast<long long>(resultat_.ensembles.size()) + 1)) return false;
    std::vector<int> ensemble;
    for (int x = 0; x < n1_; ++x)
      if (contient(extension, x))
        for (const auto& [y, p] : paires_[x])
          if (contient(partenaires, y)) ensemble.push_back(p);
    std::sort(ensemble.begin(), ensemble.end());
    resultat_.ensembles.push_back(std::move(ensemble));
    return true;
  }

  // Whether `arreter` asks to stop, told `n` sets; the search is then
  // incomplete.
  bool demander(long long n) {
    if (arreter_ && arreter_(n)) resultat_.complet = false;
    return !resultat_.complet;
  }

  const std::function<bool(long long)>& arreter_;
  int n1_ = 0, n2_ = 0;
  std::size_t mots1_ = 0, mots2_ = 0;
  std::vector<Bits> voisins_;                             // player 1's strategy: its partners
  std::vector<Bits> colonnes_;                            // player 2's strategy: its partners
  std::vector<std::vector<std::pair<int, int>>> paires_;  // player 1's: (partner, pair)
  long long travail_ = 0;
  EnsemblesConvexes resultat_;
};

}  // namespace

EnsemblesConvexes ensemblesConvexes(const std::vector<std::pair<int, int>>& paires,
                                    const std::function<bool(long long)>& arreter) {
  EnsemblesConvexes e = Recherche(paires, arreter).toutes();
  std::sort(e.ensembles.begin(), e.ensembles.end());
  return e;
}

}  // namespace lemke
