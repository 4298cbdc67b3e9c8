#include "meilleuresreponses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chiffres.h"
#include "chiffresimprimes.h"

namespace lemke {

namespace {

Rationnel valeurAbsolue(const Rationnel& v) { return v < 0 ? Rationnel(-v) : v; }

// The most a printed value p can be from its exact value v, when
// |p - v| <= max(1e-10, 1e-9 |v|): 2e-10 + 2e-9 |p| bounds it.
Rationnel erreurPermise(const Rationnel& p) {
  return Rationnel(2, 10000000000LL) + valeurAbsolue(p) * Rationnel(2, 1000000000LL);
}

// One player's side: the printed weights p of its k strategies, each's
// exact loss against the other's printed strategy, and the bound on how
// much of those losses the printed digits may move (`marge`).
std::optional<std::string> joueur(int numero, const VecteurExact& p, const VecteurExact& pertes,
                                  const Rationnel& marge, Langue l) {
  const int k = static_cast<int>(p.size());
  Rationnel somme = 0, permis = 0;
  for (int i = 0; i < k; ++i) {
    const Rationnel e = erreurPermise(p[i]);
    if (p[i] < -e)
      return formater(l, "en exact, la strategie %d du joueur %d a un poids imprime negatif : %s",
                      i, numero, texteExact(p[i]).c_str());
    somme += p[i];
    permis += e;
  }
  if (permis < valeurAbsolue(Rationnel(somme - 1)))
    return formater(l, "en exact, les poids imprimes du joueur %d ont pour somme %s, loin de 1",
                    numero, texteExact(somme).c_str());
  const Rationnel meilleure = *std::min_element(pertes.begin(), pertes.end());
  for (int i = 0; i < k; ++i) {
    if (!(erreurPermise(p[i]) < p[i])) continue;  // perhaps 0 in exact
    const Rationnel ecart = pertes[i] - meilleure;
    if (2 * marge < ecart)
      return formater(l,
                      "en exact, la strategie %d du joueur %d est jouee mais perd %s de plus "
                      "qu'une meilleure reponse contre les strategies imprimees, plus que "
                      "l'arrondi des chiffres imprimes n'explique (%s)",
                      i, numero, texteGeneral(enDouble(ecart), 6).c_str(),
                      texteGeneral(enDouble(2 * marge), 3).c_str());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ecartAuxMeilleuresReponses(const MatriceExact& A, const MatriceExact& B,
                                                      const Vd& x, const Vd& y, Langue l) {
  const int m = static_cast<int>(x.size()), n = static_cast<int>(y.size());
  if (m < 1 || n < 1 || static_cast<int>(A.size()) != m) return std::nullopt;
  for (double v : x)
    if (!std::isfinite(v)) return std::nullopt;  // told by the other checks
  for (double v : y)
    if (!std::isfinite(v)) return std::nullopt;
  VecteurExact px, py;
  for (double v : x) px.push_back(valeurImprimee(v));
  for (double v : y) py.push_back(valeurImprimee(v));
  // The losses against the printed strategies, exactly; and how far the
  // printed digits may move them: the largest sum over a row (a column) of
  // |loss| times the error allowed on the other's weights, bounded above
  // in doubles with a margin far beyond their rounding.
  VecteurExact lignes(m, Rationnel(0)), colonnes(n, Rationnel(0));
  std::vector<double> ex(m), ey(n), sommeLignes(m, 0), sommeColonnes(n, 0);
  for (int i = 0; i < m; ++i) ex[i] = enDouble(erreurPermise(px[i]));
  for (int j = 0; j < n; ++j) ey[j] = enDouble(erreurPermise(py[j]));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      if (A[i][j] != 0 && py[j] != 0) lignes[i] += A[i][j] * py[j];
      if (B[i][j] != 0 && px[i] != 0) colonnes[j] += px[i] * B[i][j];
      sommeLignes[i] += std::fabs(enDouble(A[i][j])) * ey[j];
      sommeColonnes[j] += std::fabs(enDouble(B[i][j])) * ex[i];
    }
  const double margeLignes = *std::max_element(sommeLignes.begin(), sommeLignes.end()) * 1.001;
  const double margeColonnes = *std::max_element(sommeColonnes.begin(), sommeColonnes.end()) *
                               1.001;
  if (!std::isfinite(margeLignes) || !std::isfinite(margeColonnes)) return std::nullopt;
  if (auto d = joueur(1, px, lignes, rationnelDuDouble(margeLignes), l)) return d;
  return joueur(2, py, colonnes, rationnelDuDouble(margeColonnes), l);
}

}  // namespace lemke
