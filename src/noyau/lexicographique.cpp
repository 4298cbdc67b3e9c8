#include "lexicographique.h"

#include <cmath>
#include <type_traits>

#include "exact.h"

namespace lemke {

namespace {

// What the comparisons read of row k: its entries as they are in exact
// numbers; in doubles, each entry that rounding cannot tell from zero (at
// most kToleranceLexico times the largest of q[k] and the row) as zero.
template <class Nombre>
class Rangee {
 public:
  Rangee(const SystemeDe<Nombre>& s, int k) : s_(s), k_(k) {
    if constexpr (std::is_same_v<Nombre, double>) {
      double plusGrande = std::fabs(s.q[k]);
      for (double t : s.T[k]) plusGrande = std::fmax(plusGrande, std::fabs(t));
      seuil_ = kToleranceLexico * plusGrande;
    }
  }
  // Entry j (-1 for q): a double, or a reference to the exact number.
  decltype(auto) operator[](int j) const {
    const Nombre& v = j < 0 ? s_.q[k_] : s_.T[k_][j];
    if constexpr (std::is_same_v<Nombre, double>)
      return std::fabs(v) <= seuil_ ? 0.0 : v;
    else
      return (v);
  }

 private:
  const SystemeDe<Nombre>& s_;
  int k_;
  double seuil_ = 0;
};

// Whether u and v are one value: exactly, or in doubles within
// kToleranceLexico of the larger.
bool memeValeur(const Rationnel& u, const Rationnel& v) { return u == v; }
bool memeValeur(double u, double v) {
  return u == v || std::fabs(u - v) <= kToleranceLexico * std::fmax(std::fabs(u), std::fabs(v));
}

}  // namespace

template <class Nombre>
int comparerLexico(const SystemeDe<Nombre>& s, int a, const Nombre& da, int b, const Nombre& db,
                   int* colonne) {
  const Rangee<Nombre> ra(s, a), rb(s, b);
  for (int j = -1; j < s.n(); ++j) {
    const Nombre u = ra[j] / da, v = rb[j] / db;
    if (!memeValeur(u, v)) {
      if (colonne) *colonne = j;
      return u < v ? -1 : 1;
    }
  }
  if (colonne) *colonne = s.n();
  return 0;
}

template <class Nombre>
int premiereLigneLexico(const SystemeDe<Nombre>& s) {
  const int z0 = 2 * s.n();
  int r = -1;
  Nombre diviseur{};
  for (int i = 0; i < s.n(); ++i) {
    const Rangee<Nombre> rangee(s, i);
    if (!(rangee[-1] < 0) || !(rangee[z0] < 0)) continue;
    const Nombre d = -s.T[i][z0];
    if (r == -1 || comparerLexico(s, i, d, r, diviseur) < 0) {
      r = i;
      diviseur = d;
    }
  }
  return r;
}

template <class Nombre>
int departLexico(const SystemeDe<Nombre>& s, int col, int lo, int hi) {
  int r = -1;
  for (int i = lo; i < hi; ++i) {
    if (!(Rangee<Nombre>(s, i)[col] < 0)) continue;
    if (r == -1 || comparerLexico(s, i, s.T[i][col], r, s.T[r][col]) > 0) r = i;
  }
  return r;
}

template <class Nombre>
int testDuRapportLexico(const SystemeDe<Nombre>& s, int col) {
  int r = -1;
  for (int k = 0; k < s.n(); ++k) {
    if (!(Rangee<Nombre>(s, k)[col] > 0)) continue;
    if (r == -1 || comparerLexico(s, k, s.T[k][col], r, s.T[r][col]) < 0) r = k;
  }
  return r;
}

namespace {

// comparerLexico on the integer tableau: row a divided by its entry in
// column k against row b divided by its own, times `sens` (-1 when the
// divisors are the entries' opposites).
int comparerLexicoEntier(const TableauEntier& t, int a, int b, int k, int sens) {
  for (int j = -1; j < t.n(); ++j) {
    const int s = t.comparerRapports(a, b, j, k);
    if (s != 0) return sens * s;
  }
  return 0;
}

}  // namespace

int premiereLigneLexico(const TableauEntier& t) {
  const int z0 = 2 * t.n();
  int r = -1;
  for (int i = 0; i < t.n(); ++i) {
    if (t.signe(i, -1) >= 0 || t.signe(i, z0) >= 0) continue;
    if (r == -1 || comparerLexicoEntier(t, i, r, z0, -1) < 0) r = i;
  }
  return r;
}

int departLexico(const TableauEntier& t, int col, int lo, int hi) {
  int r = -1;
  for (int i = lo; i < hi; ++i) {
    if (t.signe(i, col) >= 0) continue;
    if (r == -1 || comparerLexicoEntier(t, i, r, col, 1) > 0) r = i;
  }
  return r;
}

int testDuRapportLexico(const TableauEntier& t, int col) {
  int r = -1;
  for (int k = 0; k < t.n(); ++k) {
    if (t.signe(k, col) <= 0) continue;
    if (r == -1 || comparerLexicoEntier(t, k, r, col, 1) < 0) r = k;
  }
  return r;
}

template int comparerLexico(const Systeme&, int, const double&, int, const double&, int*);
template int premiereLigneLexico(const Systeme&);
template int departLexico(const Systeme&, int, int, int);
template int testDuRapportLexico(const Systeme&, int);

// And for exact rationals.
template int comparerLexico(const SystemeDe<Rationnel>&, int, const Rationnel&, int,
                            const Rationnel&, int*);
template int premiereLigneLexico(const SystemeDe<Rationnel>&);
template int departLexico(const SystemeDe<Rationnel>&, int, int, int);
template int testDuRapportLexico(const SystemeDe<Rationnel>&, int);

}  // namespace lemke
