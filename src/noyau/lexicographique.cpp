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

namespace {

// The three choices' loop, written once over the rows of a system or of the
// integer tableau (`lignes`: lignes.signe(i, j), the sign of entry j of
// row i, -1 for q, as the comparisons read it; lignes.comparer(a, b, k,
// sens), the lexicographic order of row a divided by sens times its entry
// in column k against row b divided by its own). Among the rows lo … hi-1
// where `admise(i)`, the first lexicographic minimum (ordre -1) or maximum
// (ordre 1) of the rows so divided; -1 when none is admitted.
template <class Lignes, class Admise>
int extremeLexico(const Lignes& lignes, int lo, int hi, int k, int sens, int ordre, Admise admise) {
  int r = -1;
  for (int i = lo; i < hi; ++i) {
    if (!admise(i)) continue;
    if (r == -1 || lignes.comparer(i, r, k, sens) == ordre) r = i;
  }
  return r;
}

// Lemke's first row, the Lemke-Howson start and the ratio test on `lignes`.
template <class Lignes>
int premiereLigneDe(const Lignes& lignes) {
  const int z0 = 2 * lignes.n();
  return extremeLexico(lignes, 0, lignes.n(), z0, -1, -1,
                       [&](int i) { return lignes.signe(i, -1) < 0 && lignes.signe(i, z0) < 0; });
}

template <class Lignes>
int departDe(const Lignes& lignes, int col, int lo, int hi) {
  return extremeLexico(lignes, lo, hi, col, 1, 1, [&](int i) { return lignes.signe(i, col) < 0; });
}

template <class Lignes>
int testDuRapportDe(const Lignes& lignes, int col) {
  return extremeLexico(lignes, 0, lignes.n(), col, 1, -1,
                       [&](int k) { return lignes.signe(k, col) > 0; });
}

// The rows of a system in doubles: their entries as Rangee reads them,
// compared by comparerLexico, each divided by its entry (or its opposite).
class LignesDuSysteme {
 public:
  explicit LignesDuSysteme(const Systeme& s) : s_(s) {}
  int n() const { return s_.n(); }
  int signe(int i, int j) const {
    const double v = Rangee<double>(s_, i)[j];
    return v < 0 ? -1 : v > 0 ? 1 : 0;
  }
  int comparer(int a, int b, int k, int sens) const {
    const double da = s_.T[a][k], db = s_.T[b][k];
    return sens < 0 ? comparerLexico(s_, a, -da, b, -db) : comparerLexico(s_, a, da, b, db);
  }

 private:
  const Systeme& s_;
};

// The rows of the integer tableau, compared by cross-multiplication: row a
// divided by its entry in column k against row b divided by its own, times
// `sens` (-1 when the divisors are the entries' opposites). The comparison
// stays apart from comparerLexico's: dividing would make a fraction, and
// its greatest common divisor, of each entry compared.
class LignesEntieres {
 public:
  explicit LignesEntieres(const TableauEntier& t) : t_(t) {}
  int n() const { return t_.n(); }
  int signe(int i, int j) const { return t_.signe(i, j); }
  int comparer(int a, int b, int k, int sens) const {
    for (int j = -1; j < t_.n(); ++j) {
      const int s = t_.comparerRapports(a, b, j, k);
      if (s != 0) return sens * s;
    }
    return 0;
  }

 private:
  const TableauEntier& t_;
};

}  // namespace

int premiereLigneLexico(const Systeme& s) { return premiereLigneDe(LignesDuSysteme(s)); }
int departLexico(const Systeme& s, int col, int lo, int hi) {
  return departDe(LignesDuSysteme(s), col, lo, hi);
}
int testDuRapportLexico(const Systeme& s, int col) {
  return testDuRapportDe(LignesDuSysteme(s), col);
}

int premiereLigneLexico(const TableauEntier& t) { return premiereLigneDe(LignesEntieres(t)); }
int departLexico(const TableauEntier& t, int col, int lo, int hi) {
  return departDe(LignesEntieres(t), col, lo, hi);
}
int testDuRapportLexico(const TableauEntier& t, int col) {
  return testDuRapportDe(LignesEntieres(t), col);
}

template int comparerLexico(const Systeme&, int, const double&, int, const double&, int*);
// And for exact rationals: the explanation of an exact run.
template int comparerLexico(const SystemeDe<Rationnel>&, int, const Rationnel&, int,
                            const Rationnel&, int*);

}  // namespace lemke
