#include "regles.h"

#include <utility>

#include "exact.h"
#include "lexicographique.h"

namespace lemke {

int selectionPivot(const Vd& v, int n) {
  int r = -1;
  double meilleur = 0.0;
  for (int i = 0; i < n; ++i)
    if (v[i] < meilleur) {
      meilleur = v[i];
      r = i;
    }
  return r;
}

int selectionPivot2(const Tableau& T, const Vd& /*q*/, int col, int lo, int hi) {
  int r = -1;
  double meilleur = -kSentinelle;
  for (int i = lo; i < hi; ++i)
    if (T[i][col] > meilleur) {
      meilleur = T[i][col];
      r = i;
    }
  return r;
}

namespace {

// The minimum-ratio scan: its row (-1 if none) and the smallest ratio.
int parcoursDesRapports(const Vd& q, const Tableau& T, int n, int col, double& minimum) {
  int r = -1;
  minimum = kSentinelle;
  for (int k = 0; k < n; ++k)
    if (T[k][col] > 0) {
      const double rapport = q[k] / T[k][col];
      if (rapport < minimum) {
        minimum = rapport;
        r = k;
      }
    }
  return r;
}

template <class Nombre>
constexpr bool estDouble = std::is_same_v<Nombre, double>;

}  // namespace

int selectionPivotLexico(const Vd& q, const Tableau& T, int n, int col, int pref) {
  double minimum;
  const int r = parcoursDesRapports(q, T, n, col, minimum);
  if (T[pref][col] > 0 && q[pref] / T[pref][col] <= minimum) return pref;
  return r;
}

int selectionPivotLexico2(const Vd& q, const Tableau& T, int n, int col) {
  double minimum;
  return parcoursDesRapports(q, T, n, col, minimum);
}

int limitePivots(int n, RegleDePivot regle) {
  return regle == RegleDePivot::Lexicographique ? 100 * (n + 1) : 2 * n + 11;
}

template <class Nombre>
int ligneLaPlusNegative(const SystemeDe<Nombre>& s) {
  if constexpr (estDouble<Nombre>) {
    return selectionPivot(s.q, s.n());
  } else {
    int r = -1;
    for (int i = 0; i < s.n(); ++i)
      if (s.q[i] < 0 && (r == -1 || s.q[i] < s.q[r])) r = i;
    return r;
  }
}

template <class Nombre>
int plusGrandeEntree(const SystemeDe<Nombre>& s, int col, int lo, int hi) {
  if constexpr (estDouble<Nombre>) {
    return selectionPivot2(s.T, s.q, col, lo, hi);
  } else {
    int r = -1;
    for (int i = lo; i < hi; ++i)
      if (r == -1 || s.T[i][col] > s.T[r][col]) r = i;
    return r;
  }
}

template <class Nombre>
int testDuRapport(const SystemeDe<Nombre>& s, int col, int preferee) {
  if constexpr (estDouble<Nombre>) {
    return preferee >= 0 ? selectionPivotLexico(s.q, s.T, s.n(), col, preferee)
                         : selectionPivotLexico2(s.q, s.T, s.n(), col);
  } else {
    int r = -1;
    Nombre minimum{};
    for (int k = 0; k < s.n(); ++k)
      if (s.T[k][col] > 0) {
        Nombre rapport = s.q[k] / s.T[k][col];
        if (r == -1 || rapport < minimum || (rapport == minimum && k == preferee)) {
          minimum = std::move(rapport);
          r = k;
        }
      }
    return r;
  }
}

template <class Nombre>
int premiereLigneSelon(RegleDePivot regle, const SystemeDe<Nombre>& s) {
  return regle == RegleDePivot::Lexicographique ? premiereLigneLexico(s) : ligneLaPlusNegative(s);
}

template <class Nombre>
int departSelon(RegleDePivot regle, const SystemeDe<Nombre>& s, int col, int lo, int hi) {
  return regle == RegleDePivot::Lexicographique ? departLexico(s, col, lo, hi)
                                                : plusGrandeEntree(s, col, lo, hi);
}

template <class Nombre>
int rapportSelon(RegleDePivot regle, const SystemeDe<Nombre>& s, int col, int preferee) {
  return regle == RegleDePivot::Lexicographique ? testDuRapportLexico(s, col)
                                                : testDuRapport(s, col, preferee);
}

int premiereLigneSelon(RegleDePivot regle, const TableauEntier& t) {
  if (regle == RegleDePivot::Lexicographique) return premiereLigneLexico(t);
  int r = -1;
  for (int i = 0; i < t.n(); ++i)
    if (t.signe(i, -1) < 0 && (r == -1 || t.comparerValeurs(i, r, -1) < 0)) r = i;
  return r;
}

int departSelon(RegleDePivot regle, const TableauEntier& t, int col, int lo, int hi) {
  if (regle == RegleDePivot::Lexicographique) return departLexico(t, col, lo, hi);
  int r = -1;
  for (int i = lo; i < hi; ++i)
    if (r == -1 || t.comparerValeurs(i, r, col) > 0) r = i;
  return r;
}

int rapportSelon(RegleDePivot regle, const TableauEntier& t, int col, int preferee) {
  if (regle == RegleDePivot::Lexicographique) return testDuRapportLexico(t, col);
  // q[k] / T[k][col] = b[k] / A[k][col] times a factor common to every row.
  int r = -1;
  for (int k = 0; k < t.n(); ++k) {
    if (t.signe(k, col) <= 0) continue;
    if (r == -1) {
      r = k;
      continue;
    }
    const int s = t.comparerRapports(k, r, -1, col);
    if (s < 0 || (s == 0 && k == preferee)) r = k;
  }
  return r;
}

#define LEMKE_REGLES(Nombre)                                                       \
  template int ligneLaPlusNegative(const SystemeDe<Nombre>&);                      \
  template int plusGrandeEntree(const SystemeDe<Nombre>&, int, int, int);          \
  template int testDuRapport(const SystemeDe<Nombre>&, int, int);                  \
  template int premiereLigneSelon(RegleDePivot, const SystemeDe<Nombre>&);         \
  template int departSelon(RegleDePivot, const SystemeDe<Nombre>&, int, int, int); \
  template int rapportSelon(RegleDePivot, const SystemeDe<Nombre>&, int, int);
LEMKE_REGLES(double)
LEMKE_REGLES(Rationnel)
#undef LEMKE_REGLES

}  // namespace lemke
