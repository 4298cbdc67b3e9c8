#include "regles.h"

#include <compare>
#include <limits>
#include <utility>
#include <vector>

#include "lexicographique.h"
#include "pivotcreux.h"

namespace lemke {

namespace {

// The loops of the rules, each written once over how its rows compare.
// `cles` gives each row a key and orders two keys, as <=> does (unordered:
// neither before the other): in doubles the value itself, a ratio being
// the quotient, and the search starting from a value of its own (the
// sentinel, or 0); on the integer tableau the row itself, compared with
// another by cross-multiplication, and the start row -1, which every row
// beats, or 0 that a row compares with by its sign.
template <class Cle, class FaireCle, class Comparer>
struct Cles {
  Cle depart;         // the start's key
  FaireCle cle;       // row i's key: cle(i)
  Comparer comparer;  // the order of two keys: comparer(a, b)
};

// Doubles compared exactly, from the start value `depart`; row i's key
// valeur(i).
template <class Valeur>
auto enDoubles(double depart, Valeur valeur) {
  const auto comparer = [](double a, double b) { return a <=> b; };
  return Cles<double, Valeur, decltype(comparer)>{depart, valeur, comparer};
}

// The rows of the integer tableau as their own keys, from row -1, the
// start; comparer(a, b) orders row a against row b (b = -1: the start).
template <class Comparer>
auto enLignes(Comparer comparer) {
  const auto cle = [](int i) { return i; };
  return Cles<int, decltype(cle), Comparer>{-1, cle, comparer};
}

// The first row of lo … hi-1 whose key comes before every other's and the
// start's in the order `sens` (less: the smallest, greater: the largest);
// -1 if none beats the start.
template <class C>
int extreme(const C& cles, int lo, int hi, std::partial_ordering sens) {
  int r = -1;
  auto meilleure = cles.depart;
  for (int i = lo; i < hi; ++i) {
    auto c = cles.cle(i);
    if (cles.comparer(c, meilleure) == sens) {
      meilleure = c;
      r = i;
    }
  }
  return r;
}

// The minimum-ratio test: among the rows 0 … n-1 where positive(k), the
// first of the smallest ratio below the start; then `preferee` (when >= 0)
// wherever its entry is positive and its ratio ties or beats that one. -1
// if none.
template <class C, class Positive>
int plusPetitRapport(const C& cles, Positive positive, int n, int preferee) {
  int r = -1;
  auto minimum = cles.depart;
  for (int k = 0; k < n; ++k) {
    if (!positive(k)) continue;
    auto c = cles.cle(k);
    if (cles.comparer(c, minimum) < 0) {
      minimum = c;
      r = k;
    }
  }
  if (preferee >= 0 && preferee != r && positive(preferee) &&
      cles.comparer(cles.cle(preferee), minimum) <= 0)
    return preferee;
  return r;
}

// The order of two exact numbers, as <=> gives it for doubles.
std::partial_ordering ordreExact(const Rationnel& a, const Rationnel& b) {
  return a < b   ? std::partial_ordering::less
         : b < a ? std::partial_ordering::greater
                 : std::partial_ordering::equivalent;
}

}  // namespace

int selectionPivot(const Vd& v, int n) {
  return extreme(enDoubles(0.0, [&](int i) { return v[i]; }), 0, n, std::partial_ordering::less);
}

int selectionPivot2(const Tableau& T, const Vd& /*q*/, int col, int lo, int hi) {
  return extreme(enDoubles(-kSentinelle, [&](int i) { return T[i][col]; }), lo, hi,
                 std::partial_ordering::greater);
}

namespace {

// The minimum-ratio test on column col in doubles, from the sentinel; the
// rows whose entry `creux` (when given) knows to be zero left unread.
int testEnDoubles(const Vd& q, const Tableau& T, int n, int col, int preferee,
                  const PivotCreux* creux = nullptr) {
  return plusPetitRapport(
      enDoubles(kSentinelle, [&](int k) { return q[k] / T[k][col]; }),
      [&](int k) { return (!creux || creux->peutEtreNonNul(k, col)) && T[k][col] > 0; }, n,
      preferee);
}

}  // namespace

int selectionPivotLexico(const Vd& q, const Tableau& T, int n, int col, int pref) {
  return testEnDoubles(q, T, n, col, pref);
}

int selectionPivotLexico2(const Vd& q, const Tableau& T, int n, int col) {
  return testEnDoubles(q, T, n, col, -1);
}

int limitePivots(int n, RegleDePivot regle) {
  return regle == RegleDePivot::Lexicographique ? 100 * (n + 1) : 2 * n + 11;
}

int limiteDemandee(long long maxPivots, RegleDePivot regle) {
  constexpr int kSansLimite = std::numeric_limits<int>::max();
  if (maxPivots == 0) return kSansLimite;
  if (maxPivots < 0 || regle == RegleDePivot::Lexicographique) return 0;
  return maxPivots > kSansLimite ? kSansLimite : static_cast<int>(maxPivots);
}

int ligneLaPlusNegative(const Systeme& s) { return selectionPivot(s.q, s.n()); }

int plusGrandeEntree(const Systeme& s, int col, int lo, int hi) {
  return selectionPivot2(s.T, s.q, col, lo, hi);
}

int testDuRapport(const Systeme& s, int col, int preferee) {
  return testEnDoubles(s.q, s.T, s.n(), col, preferee);
}

int premiereLigneSelon(RegleDePivot regle, const Systeme& s) {
  return regle == RegleDePivot::Lexicographique ? premiereLigneLexico(s) : ligneLaPlusNegative(s);
}

int departSelon(RegleDePivot regle, const Systeme& s, int col, int lo, int hi) {
  return regle == RegleDePivot::Lexicographique ? departLexico(s, col, lo, hi)
                                                : plusGrandeEntree(s, col, lo, hi);
}

int rapportSelon(RegleDePivot regle, const Systeme& s, int col, int preferee,
                 const PivotCreux* creux) {
  return regle == RegleDePivot::Lexicographique
             ? testDuRapportLexico(s, col, creux)
             : testEnDoubles(s.q, s.T, s.n(), col, preferee, creux);
}

// On the integer tableau the same loops compare its rows by
// cross-multiplication.
int premiereLigneSelon(RegleDePivot regle, const TableauEntier& t) {
  if (regle == RegleDePivot::Lexicographique) return premiereLigneLexico(t);
  // q_a against the start, 0, by its sign; a q_a >= 0 is after every q_b
  // that beat it, without a product.
  return extreme(enLignes([&](int a, int b) -> std::partial_ordering {
                   const int s = t.signe(a, -1);
                   return (b < 0 || s >= 0 ? s : t.comparerValeurs(a, b, -1)) <=> 0;
                 }),
                 0, t.n(), std::partial_ordering::less);
}

int premiereLigneSelon(RegleDePivot regle, const SystemeDe<Rationnel>& s) {
  if (regle == RegleDePivot::Lexicographique)
    return premiereLigneLexico(TableauEntier(s, 2 * s.n() + 1));
  const auto cle = [&](int i) -> const Rationnel& { return s.q[i]; };
  return extreme(
      Cles<Rationnel, decltype(cle), decltype(&ordreExact)>{Rationnel(0), cle, ordreExact}, 0,
      s.n(), std::partial_ordering::less);
}

int departSelon(RegleDePivot regle, const TableauEntier& t, int col, int lo, int hi) {
  if (regle == RegleDePivot::Lexicographique) return departLexico(t, col, lo, hi);
  // Every row beats the start.
  return extreme(enLignes([&](int a, int b) -> std::partial_ordering {
                   return b < 0 ? std::partial_ordering::greater
                                : t.comparerValeurs(a, b, col) <=> 0;
                 }),
                 lo, hi, std::partial_ordering::greater);
}

int rapportSelon(RegleDePivot regle, const TableauEntier& t, int col, int preferee) {
  if (regle == RegleDePivot::Lexicographique) return testDuRapportLexico(t, col);
  // q[k] / T[k][col] = b[k] / A[k][col] times a factor common to every row;
  // every row beats the start.
  return plusPetitRapport(
      enLignes([&](int a, int b) -> std::partial_ordering {
        return b < 0 ? std::partial_ordering::less : t.comparerRapports(a, b, -1, col) <=> 0;
      }),
      [&](int k) { return t.signe(k, col) > 0; }, t.n(), preferee);
}

int rapportExact(const VecteurExact& colonne, const VecteurExact& q, int preferee) {
  // Every row beats the start.
  return plusPetitRapport(
      enLignes([&](int a, int b) -> std::partial_ordering {
        if (b < 0) return std::partial_ordering::less;
        return ordreExact(q[a] / colonne[a], q[b] / colonne[b]);
      }),
      [&](int k) { return colonne[k] > 0; }, static_cast<int>(colonne.size()), preferee);
}

ChoixCertifie rapportCertifie(RegleDePivot regle, const std::vector<Intervalle>& colonne,
                              const std::vector<Intervalle>& q) {
  if (regle != RegleDePivot::PlusBasse) return {};
  // The positive rows' ratios, and the one of the lowest upper bound.
  std::vector<std::pair<int, Intervalle>> positives;
  std::size_t meilleure = 0;
  for (std::size_t k = 0; k < colonne.size(); ++k) {
    const SigneCertain s = signeCertain(colonne[k]);
    if (s == SigneCertain::Douteux) return {};
    if (s != SigneCertain::Positif) continue;
    positives.emplace_back(static_cast<int>(k), quotientCertain(q[k], colonne[k]));
    const Intervalle& a = positives.back().second;
    const Intervalle& b = positives[meilleure].second;
    if (a.milieu + a.rayon < b.milieu + b.rayon) meilleure = positives.size() - 1;
  }
  if (positives.empty()) return {true, -1};
  for (std::size_t k = 0; k < positives.size(); ++k)
    if (k != meilleure && !avantCertain(positives[meilleure].second, positives[k].second))
      return {};
  return {true, positives[meilleure].first};
}

}  // namespace lemke
