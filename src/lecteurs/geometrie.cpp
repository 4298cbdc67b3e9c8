#include "geometrie.h"

#include "exact.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace lemke {

namespace {

// The point of segment a-b where the linear function f, fa at a and fb at b
// (of opposite signs), is zero.
Point intersection(Point a, Point b, double fa, double fb) {
  const double t = fa / (fa - fb);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

template <class Nombre>
std::vector<Nombre> intersection(const std::vector<Nombre>& a, const std::vector<Nombre>& b,
                                 const Nombre& fa, const Nombre& fb) {
  const Nombre t = fa / (fa - fb);
  std::vector<Nombre> r(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) r[i] = a[i] + t * (b[i] - a[i]);
  return r;
}

template <class Nombre>
Nombre produit(const std::vector<Nombre>& c, const std::vector<Nombre>& x) {
  Nombre s(0);
  for (std::size_t i = 0; i < c.size(); ++i) s += c[i] * x[i];
  return s;
}

// Sutherland-Hodgman on one edge for any vertex type: keeps where f <= 0.
template <class Sommet, class Fonction>
std::vector<Sommet> garder(const std::vector<Sommet>& p, Fonction f) {
  std::vector<Sommet> r;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Sommet& a = p[i];
    const Sommet& b = p[(i + 1) % n];
    const auto fa = f(a), fb = f(b);
    if (fa <= 0) r.push_back(a);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) r.push_back(intersection(a, b, fa, fb));
  }
  return r;
}

// The part of the segment (two ends) where c x <= 0.
template <class Nombre>
std::vector<std::vector<Nombre>> garderSegment(const std::vector<std::vector<Nombre>>& s,
                                               const std::vector<Nombre>& c) {
  using Reg = std::vector<std::vector<Nombre>>;
  if (s.size() != 2) return {};
  const Nombre fa = produit(c, s[0]), fb = produit(c, s[1]);
  if (fa > 0 && fb > 0) return {};
  if (fa <= 0 && fb <= 0) return s;
  const std::vector<Nombre> i = intersection(s[0], s[1], fa, fb);
  return fa <= 0 ? Reg{s[0], i} : Reg{i, s[1]};
}

// The graph of grapheMeilleureReponse from the signs of d0 and d1 and, when
// they are opposite, the t where the difference is zero.
GrapheReponse graphe(int signe0, int signe1, double croisement) {
  GrapheReponse g;
  if (signe0 == 0 && signe1 == 0) {
    g.carre = true;
    g.ligne = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return g;
  }
  // The best response where the difference has a strict sign.
  auto reponse = [](int signe) { return signe < 0 ? 1.0 : 0.0; };
  if (signe0 == 0)
    g.ligne = {{0, 1 - reponse(signe1)}, {0, reponse(signe1)}, {1, reponse(signe1)}};
  else if (signe1 == 0)
    g.ligne = {{0, reponse(signe0)}, {1, reponse(signe0)}, {1, 1 - reponse(signe0)}};
  else if (signe0 == signe1)
    g.ligne = {{0, reponse(signe0)}, {1, reponse(signe0)}};
  else
    g.ligne = {{0, reponse(signe0)},
               {croisement, reponse(signe0)},
               {croisement, reponse(signe1)},
               {1, reponse(signe1)}};
  return g;
}

template <class Nombre>
int signe(const Nombre& v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

Polygone enveloppeConvexe(std::vector<Point> p) {
  std::sort(p.begin(), p.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(
      std::unique(p.begin(), p.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
      p.end());
  if (p.size() < 3) return p;
  // Andrew's monotone chain: the lower hull, then the upper, without the
  // points where they turn clockwise or go straight on.
  auto tourne = [](Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  Polygone h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && tourne(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, bas = k + 1; i-- > 0;) {
    while (k >= bas && tourne(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  h.resize(k - 1);
  return h;
}

GrapheReponse grapheMeilleureReponse(double d0, double d1) {
  // Divided by the larger magnitude first, so that d0 - d1 cannot overflow.
  const double plus = std::fmax(std::fabs(d0), std::fabs(d1));
  double croisement = 0;
  if (plus > 0) {
    const double a = d0 / plus, b = d1 / plus;
    if (signe(a) * signe(b) < 0) croisement = a / (a - b);
  }
  return graphe(signe(d0), signe(d1), croisement);
}

GrapheReponse grapheMeilleureReponse(const Rationnel& d0, const Rationnel& d1) {
  const int s0 = signe(d0), s1 = signe(d1);
  return graphe(s0, s1, s0 * s1 < 0 ? enDouble(Rationnel(d0 / (d0 - d1))) : 0);
}

Polygone couperDemiPlan(const Polygone& p, double a, double b, double c) {
  Polygone r = garder(p, [&](const Point& s) { return a * s.x + b * s.y + c; });
  if (r.size() < 3) r.clear();
  return r;
}

Polygone couperCadre(const Polygone& p, const Cadre& k) {
  Polygone r = couperDemiPlan(p, -1, 0, k.xmin);
  r = couperDemiPlan(r, 1, 0, -k.xmax);
  r = couperDemiPlan(r, 0, -1, k.ymin);
  return couperDemiPlan(r, 0, 1, -k.ymax);
}

double aire(const Polygone& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    s += a.x * b.y - a.y * b.x;
  }
  return std::fabs(s) / 2;
}

Point centre(const Polygone& p) {
  Point c;
  if (p.empty()) return c;
  for (const Point& s : p) {
    c.x += s.x;
    c.y += s.y;
  }
  return {c.x / p.size(), c.y / p.size()};
}

namespace {

// The power of two 2^-e that brings the largest of the magnitudes below 1/4
// (1 when all are zero or not finite). Multiplying by a power of two is exact
// down to the subnormals: signs of products and sums are those of the
// unscaled values, and none of them overflows.
double echelleDe(std::initializer_list<double> valeurs) {
  double plus = 0;
  for (double v : valeurs)
    if (std::isfinite(v)) plus = std::fmax(plus, std::fabs(v));
  if (plus == 0) return 1;
  int e = 0;
  std::frexp(plus, &e);  // plus < 2^e
  return std::ldexp(1.0, -e - 2);
}

}  // namespace

bool colineaires(Point u, Point v) {
  // Scaled, so that neither the products underflow to zero for vectors of
  // tiny entries nor they overflow for large ones.
  const double su = echelleDe({u.x, u.y}), sv = echelleDe({v.x, v.y});
  return (su * u.x) * (sv * v.y) - (su * u.y) * (sv * v.x) == 0;
}

Point sortieDuCadre(Point p, Point d, const Cadre& k) {
  double t = INFINITY;
  if (d.x > 0) t = std::fmin(t, (k.xmax - p.x) / d.x);
  if (d.x < 0) t = std::fmin(t, (k.xmin - p.x) / d.x);
  if (d.y > 0) t = std::fmin(t, (k.ymax - p.y) / d.y);
  if (d.y < 0) t = std::fmin(t, (k.ymin - p.y) / d.y);
  if (!std::isfinite(t)) return p;
  return {p.x + t * d.x, p.y + t * d.y};
}

Polygone cone(Point u, Point v, const Cadre& k) {
  // The origin and an arc far beyond the rectangle, from u round to v the
  // short way: the chords of the arc stay outside the rectangle.
  const double rayon = 4 * (std::fabs(k.xmax - k.xmin) + std::fabs(k.ymax - k.ymin));
  double a = std::atan2(u.y, u.x);
  double b = std::atan2(v.y, v.x);
  double ecart = b - a;
  while (ecart > std::numbers::pi) ecart -= 2 * std::numbers::pi;
  while (ecart < -std::numbers::pi) ecart += 2 * std::numbers::pi;
  Polygone p{{0, 0}};
  const int pas = 16;
  for (int i = 0; i <= pas; ++i) {
    const double t = a + ecart * i / pas;
    p.push_back({rayon * std::cos(t), rayon * std::sin(t)});
  }
  (void)b;
  return couperCadre(p, k);
}

namespace {

// The regions for any number type: exact rationals clip exactly.
// The coefficients (a - b) of strategy a's loss less strategy b's: exactly
// for rational numbers; for doubles, both scaled by one power of two first,
// so that the difference and the sums of the clipping neither overflow (losses
// of opposite signs near the largest double) nor underflow.
std::vector<Rationnel> difference(const std::vector<Rationnel>& a, const std::vector<Rationnel>& b,
                                  int d) {
  std::vector<Rationnel> c(d);
  for (int i = 0; i < d; ++i) c[i] = a[i] - b[i];
  return c;
}
std::vector<double> difference(const std::vector<double>& a, const std::vector<double>& b, int d) {
  double plus = 0;
  for (int i = 0; i < d; ++i) plus = std::fmax(plus, std::fmax(std::fabs(a[i]), std::fabs(b[i])));
  const double s = echelleDe({plus});
  std::vector<double> c(d);
  for (int i = 0; i < d; ++i) c[i] = s * a[i] - s * b[i];
  return c;
}

template <class Nombre>
std::vector<std::vector<std::vector<Nombre>>> regions(
    const std::vector<std::vector<Nombre>>& pertes, int d) {
  using Bary = std::vector<Nombre>;
  using Reg = std::vector<Bary>;
  Reg simplexe;
  for (int i = 0; i < d; ++i) {
    Bary sommet(d, Nombre(0));
    sommet[i] = Nombre(1);
    simplexe.push_back(sommet);
  }
  const std::size_t k = pertes.size();
  std::vector<Reg> resultat;
  for (std::size_t r = 0; r < k; ++r) {
    Reg region = simplexe;
    for (std::size_t s = 0; s < k && !region.empty(); ++s) {
      if (s == r) continue;
      // Strategy r is at least as good as s where (pertes[r] - pertes[s]) x <= 0.
      const std::vector<Nombre> c = difference(pertes[r], pertes[s], d);
      bool identiques = true;
      for (int i = 0; i < d; ++i) identiques = identiques && c[i] == 0;
      if (identiques) {
        if (s < r) region.clear();  // the lower of two equal strategies takes it all
        continue;
      }
      if (d == 2) {
        region = garderSegment(region, c);
      } else {
        region = garder(region, [&](const Bary& x) { return produit(c, x); });
        if (region.size() < 3) region.clear();
      }
    }
    resultat.push_back(region);
  }
  return resultat;
}

}  // namespace

std::vector<Region> regionsMeilleureReponse(const std::vector<std::vector<double>>& pertes, int d) {
  return regions(pertes, d);
}

std::vector<Region> regionsMeilleureReponseExactes(const MatriceExact& pertes, int d) {
  std::vector<Region> resultat;
  for (const auto& region : regions(pertes, d)) {
    resultat.emplace_back();
    for (const auto& x : region) resultat.back().push_back(enDouble(x));
  }
  return resultat;
}

}  // namespace lemke
