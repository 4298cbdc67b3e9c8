/*
 * Recovers short exact fractions from printed decimals and uses them to test an answer with no
 * tolerance. Each value becomes an interval of half a last digit either side, where a
 * continued-fraction descent picks the simplest fraction. Both checks refuse non-finite input
 * first, convert the vectors, then compare the exact controls' results by equality.
 */
#include "fractionsproches.h"

#include <algorithm>
#include <cmath>

#include "chiffresimprimes.h"
#include "controle.h"

namespace lemke {

namespace {

// The simplest fraction in [bas, haut], 0 <= bas <= haut: an integer when
// one is there, else the integer part and the simplest in the inverted
// interval of what is left, as continued fractions go.
Rationnel plusSimple(const Rationnel& bas, const Rationnel& haut) {
  // Example: [0.3, 0.4] holds no integer, so the search moves to [1/0.4, 1/0.3] = [2.5, 3.33...],
  // finds 3 there and returns 0 + 1/3.
  const Entier entier = numerator(bas) / denominator(bas);
  if (Rationnel(entier) == bas) return bas;
  if (!(haut < Rationnel(entier + 1))) return Rationnel(entier + 1);
  const Rationnel e(entier);
  // Inverting swaps the ends; neither divisor is zero, since bas is not an integer here and so
  // exceeds e.
  return e + 1 / plusSimple(1 / (haut - e), 1 / (bas - e));
}

}  // namespace

Rationnel fractionProche(double v) {
  const Rationnel p = valeurImprimee(v);
  const Rationnel demi(1, 20000000000LL);
  const Rationnel bas = p - demi, haut = p + demi;
  // An interval touching zero gives 0, so plusSimple gets strictly positive ends, negative
  // intervals being mirrored.
  if (!(bas > 0) && !(haut < 0)) return Rationnel(0);
  if (bas > 0) return plusSimple(bas, haut);
  return -plusSimple(-haut, -bas);
}

VecteurExact fractionsProches(const Vd& v) {
  VecteurExact r;
  for (double a : v) r.push_back(fractionProche(a));
  return r;
}

std::optional<std::pair<VecteurExact, VecteurExact>> equilibreImprime(const MatriceExact& A,
                                                                      const MatriceExact& B,
                                                                      const Vd& x, const Vd& y) {
  const int m = static_cast<int>(x.size()), n = static_cast<int>(y.size());
  for (const Vd* v : {&x, &y})
    for (double a : *v)
      if (!std::isfinite(a)) return std::nullopt;
  VecteurExact fx = fractionsProches(x), fy = fractionsProches(y);
  for (const VecteurExact* v : {&fx, &fy}) {
    Rationnel somme = 0;
    for (const Rationnel& a : *v) {
      if (a < 0) return std::nullopt;
      somme += a;
    }
    // Exact equality can hold because the fractions undo the rounding: three weights printed
    // 0.3333333333 sum to 0.9999999999, but as 1/3 each to 1.
    if (somme != 1) return std::nullopt;
  }
  const ControleJeuDe<Rationnel> c = controlerJeu(A, B, fx, fy, m, n);
  const Rationnel meilleure1 = minimum(c.pertesLignes, m),
                  meilleure2 = minimum(c.pertesColonnes, n);
  // Only strategies with positive weight must reach the minimum; an unplayed one may tie with it
  // or lose more.
  for (int i = 0; i < m; ++i)
    if (fx[i] > 0 && c.pertesLignes[i] != meilleure1) return std::nullopt;
  for (int j = 0; j < n; ++j)
    if (fy[j] > 0 && c.pertesColonnes[j] != meilleure2) return std::nullopt;
  return std::make_pair(std::move(fx), std::move(fy));
}

bool solutionImprimee(const MatriceExact& M, const VecteurExact& q, const Vd& w, const Vd& z) {
  const int n = static_cast<int>(q.size());
  for (const Vd* v : {&w, &z})
    for (double a : *v)
      if (!std::isfinite(a)) return false;
  const VecteurExact fw = fractionsProches(w), fz = fractionsProches(z);
  const ControleLCPDe<Rationnel> c = controlerLCP(M, q, fw, fz, n);
  return c.residu == 0 && !(c.minW < 0) && !(c.minZ < 0) && c.maxProduit == 0;
}

}  // namespace lemke
