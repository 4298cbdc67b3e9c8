#include "eliminationentiere.h"

#include <utility>

#include "pasentiers.h"

namespace lemke {

void eliminerLigne(Entier* ligne, const Entier* pivot, std::size_t debut, std::size_t largeur,
                   std::size_t c, const Entier& p, const Entier& d, Entier& t) {
  const Entier& f = ligne[c];
  if (f.sign() == 0) {
    if (p != d)
      for (std::size_t j = debut; j < largeur; ++j)
        if (j != c && ligne[j].sign() != 0) multiplierDiviser(ligne[j], p, d, t);
    return;
  }
  if (d != 1) {
    for (std::size_t j = debut; j < largeur; ++j)
      if (j != c) combiner(ligne[j], ligne[j], p, f, pivot[j], d, t);
  } else {
    for (std::size_t j = debut; j < largeur; ++j)
      if (j != c) combinerSansDiviser(ligne[j], ligne[j], p, f, pivot[j], t);
  }
}

bool eliminerSansFractions(std::vector<std::vector<Entier>>& T, Entier& det) {
  const std::size_t s = T.size();
  det = 1;
  Entier t, pivot;
  for (std::size_t p = 0; p < s; ++p) {
    std::size_t l = p;
    while (l < s && T[l][p].sign() == 0) ++l;
    if (l == s) return false;
    std::swap(T[l], T[p]);
    pivot = T[p][p];
    // Columns before p are zero in the other rows, but for each row i < p
    // its det in column i, which becomes the new pivot.
    for (std::size_t i = 0; i < s; ++i) {
      if (i == p) continue;
      eliminerLigne(T[i].data(), T[p].data(), p + 1, T[i].size(), p, pivot, det, t);
      T[i][p] = 0;
      if (i < p) T[i][i] = pivot;
    }
    std::swap(det, pivot);
  }
  return true;
}

Rationnel quotient(const Entier& a, const Entier& d) {
  return d.sign() < 0 ? Rationnel(-a, -d) : Rationnel(a, d);  // Boost's own wants d > 0
}

}  // namespace lemke
