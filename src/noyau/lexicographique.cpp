#include "lexicographique.h"

#include <cmath>
#include <type_traits>

#include "exact.h"
#include "pivotcreux.h"

namespace lemke {

namespace {

// What the comparisons read of row k: its entries as they are in exact
// numbers; in doubles, each entry that rounding cannot tell from zero (at
// most kToleranceLexico times the largest of q[k] and the row) as zero.
template <class Nombre>
class Rangee {
 public:
  Rangee(const SystemeDe<Nombre>& s, int k) : s_(s), k_(k) {
    if constexpr (std::is_same_v<Nombre, double>) seuil_ = seuilDeLigne(s, k);
  }
  // Row k of a system in doubles, its bound `seuil` already known.
  Rangee(const SystemeDe<Nombre>& s, int k, double seuil) : s_(s), k_(k), seuil_(seuil) {}
  // kToleranceLexico times the largest of |q[k]| and the |T[k][j]|, the
  // left fold of std::fmax over them; the same from plusGrand when given
  // (it gives that fold).
  static double seuilDeLigne(const Systeme& s, int k, const PivotCreux* plusGrand = nullptr) {
    if (plusGrand) return kToleranceLexico * plusGrand->plusGrandAbsolu(s, k);
    double plusGrande = std::fabs(s.q[k]);
    for (double t : s.T[k]) plusGrande = std::fmax(plusGrande, std::fabs(t));
    return kToleranceLexico * plusGrande;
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

namespace {

// Row a divided by da against row b divided by db, as comparerLexico:
// ra[j] and rb[j] their entries as the comparisons read them.
template <class Nombre, class Ligne>
int comparerRangees(const Ligne& ra, const Nombre& da, const Ligne& rb, const Nombre& db, int n,
                    int* colonne) {
  for (int j = -1; j < n; ++j) {
    const Nombre u = ra[j] / da, v = rb[j] / db;
    if (!memeValeur(u, v)) {
      if (colonne) *colonne = j;
      return u < v ? -1 : 1;
    }
  }
  if (colonne) *colonne = n;
  return 0;
}

}  // namespace

template <class Nombre>
int comparerLexico(const SystemeDe<Nombre>& s, int a, const Nombre& da, int b, const Nombre& db,
                   int* colonne) {
  return comparerRangees(Rangee<Nombre>(s, a), da, Rangee<Nombre>(s, b), db, s.n(), colonne);
}

namespace {

// The three choices' loop, written once over the rows of a system or of the
// integer tableau (`lignes`: lignes.negative(i, j) and lignes.positive(i,
// j), whether entry j of row i, -1 for q, is negative or positive as the
// comparisons read it; lignes.comparer(a, b, k,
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
                       [&](int i) { return lignes.negative(i, -1) && lignes.negative(i, z0); });
}

template <class Lignes>
int departDe(const Lignes& lignes, int col, int lo, int hi) {
  return extremeLexico(lignes, lo, hi, col, 1, 1, [&](int i) { return lignes.negative(i, col); });
}

template <class Lignes>
int testDuRapportDe(const Lignes& lignes, int col) {
  return extremeLexico(lignes, 0, lignes.n(), col, 1, -1,
                       [&](int k) { return lignes.positive(k, col); });
}

// The rows of a system in doubles: their entries as Rangee reads them,
// compared by comparerLexico, each divided by its entry (or its opposite).
// A row's bound is found once, when first needed, from `plusGrand` when
// given; an entry needs none when it is zero (it reads as zero whatever
// the bound) or, with `plusGrand`, beyond the bound that the row's
// borne() gives (the bound can only be lower).
class LignesDuSysteme {
 public:
  explicit LignesDuSysteme(const Systeme& s, const PivotCreux* plusGrand = nullptr)
      : s_(s), plusGrand_(plusGrand), seuils_(s.T.size()), connus_(s.T.size(), false) {}
  int n() const { return s_.n(); }
  // Whether entry j of row i (-1: q) reads as negative, as positive.
  bool negative(int i, int j) const { return nonNul(i, j) && entree(i, j) < 0 && lue(i, j) < 0; }
  bool positive(int i, int j) const { return nonNul(i, j) && entree(i, j) > 0 && lue(i, j) > 0; }
  int comparer(int a, int b, int k, int sens) const {
    const double da = s_.T[a][k], db = s_.T[b][k];
    const Lue ra{*this, a}, rb{*this, b};
    return sens < 0 ? comparerRangees(ra, -da, rb, -db, s_.n(), nullptr)
                    : comparerRangees(ra, da, rb, db, s_.n(), nullptr);
  }

 private:
  // Row i as the comparisons read it.
  struct Lue {
    const LignesDuSysteme& lignes;
    int i;
    double operator[](int j) const { return lignes.lue(i, j); }
  };
  double entree(int i, int j) const { return j < 0 ? s_.q[i] : s_.T[i][j]; }
  // Whether entry j of row i may be non-zero, as far as `plusGrand` knows.
  bool nonNul(int i, int j) const { return !plusGrand_ || plusGrand_->peutEtreNonNul(i, j); }
  // Entry j of row i as Rangee reads it (a zero's sign aside).
  double lue(int i, int j) const {
    const double v = entree(i, j);
    if (v == 0) return 0.0;
    if (!connus_[i] && plusGrand_ && std::fabs(v) > kToleranceLexico * plusGrand_->borne(i))
      return v;
    return std::fabs(v) <= seuil(i) ? 0.0 : v;
  }
  double seuil(int i) const {
    if (!connus_[i]) {
      seuils_[i] = Rangee<double>::seuilDeLigne(s_, i, plusGrand_);
      connus_[i] = true;
    }
    return seuils_[i];
  }
  const Systeme& s_;
  const PivotCreux* plusGrand_;
  mutable std::vector<double> seuils_;
  mutable std::vector<bool> connus_;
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
  bool negative(int i, int j) const { return t_.signe(i, j) < 0; }
  bool positive(int i, int j) const { return t_.signe(i, j) > 0; }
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
int testDuRapportLexico(const Systeme& s, int col, const PivotCreux* creux) {
  return testDuRapportDe(LignesDuSysteme(s, creux), col);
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
