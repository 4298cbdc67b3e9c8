#include "pivotcreux.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pivot.h"

namespace lemke {

namespace {

// Runs closer than this are one: the few zeros between them cost less to
// compute than a run to start.
constexpr int kEcart = 8;

bool estZeroNegatif(double v) { return v == 0 && std::signbit(v); }

bool sansZeroNegatif(const Vd& q) { return std::none_of(q.begin(), q.end(), estZeroNegatif); }

// A bound computed in doubles, made an upper bound of the exact one despite
// the few roundings of the values and of the bound itself.
double majorer(double borne) { return borne * (1 + 1e-12) + std::numeric_limits<double>::min(); }

}  // namespace

PivotCreux::PivotCreux(const Systeme& s)
    : colonnes_(2 * s.n() + 1),
      supports_(s.T.size()),
      bornes_(s.T.size()),
      qSansZeroNegatif_(sansZeroNegatif(s.q)) {
  for (std::size_t i = 0; i < s.T.size(); ++i) {
    // The row's runs of non-zeros (NaN is no zero), joined kPlages at a time.
    Support& support = supports_[i];
    for (int j = 0; j < colonnes_;) {
      if (s.T[i][j] == 0) {
        ++j;
        continue;
      }
      Support run;
      run.plages[0].debut = j;
      while (j < colonnes_ && !(s.T[i][j] == 0)) ++j;
      run.plages[0].fin = j;
      run.nombre = 1;
      reunir(support, run);
    }
    plusGrandAbsolu(s, static_cast<int>(i));
  }
}

PivotCreux::Support PivotCreux::enSupport(Plage* u, int nombre) {
  // Too many runs: the two nearest become one, until there are kPlages.
  while (nombre > kPlages) {
    int plusProche = 0;
    for (int j = 1; j + 1 < nombre; ++j)
      if (u[j + 1].debut - u[j].fin < u[plusProche + 1].debut - u[plusProche].fin) plusProche = j;
    u[plusProche].fin = u[plusProche + 1].fin;
    for (int j = plusProche + 1; j + 1 < nombre; ++j) u[j] = u[j + 1];
    --nombre;
  }
  Support s;
  for (int j = 0; j < nombre; ++j) s.plages[j] = u[j];
  s.nombre = nombre;
  return s;
}

void PivotCreux::reunir(Support& a, const Support& b) {
  // Most often b is inside a already (two rows of one player's block).
  const auto dedans = [&](const Plage& p) {
    return std::any_of(a.begin(), a.end(),
                       [&](const Plage& q) { return q.debut <= p.debut && p.fin <= q.fin; });
  };
  if (std::all_of(b.begin(), b.end(), dedans)) return;
  std::array<Plage, 2 * kPlages> u;
  int nombre = 0;
  const Plage *i = a.begin(), *k = b.begin();
  while (i != a.end() || k != b.end()) {
    const Plage p = k == b.end() || (i != a.end() && i->debut < k->debut) ? *i++ : *k++;
    if (nombre > 0 && p.debut <= u[nombre - 1].fin + kEcart)
      u[nombre - 1].fin = std::max(u[nombre - 1].fin, p.fin);
    else
      u[nombre++] = p;
  }
  a = enSupport(u.data(), nombre);
}

PivotCreux::Support PivotCreux::pleine() const {
  Support s;
  s.plages[0] = {0, colonnes_};
  s.nombre = 1;
  return s;
}

void PivotCreux::toutesPleines(int r, int lo, int hi) {
  constexpr double kInconnue = std::numeric_limits<double>::infinity();
  for (int i = lo; i < hi; ++i) {
    supports_[i] = pleine();
    bornes_[i] = kInconnue;
  }
  supports_[r] = pleine();
  bornes_[r] = kInconnue;
}

void PivotCreux::pivoter(Systeme& s, int r, int c, int lo, int hi) {
  double* __restrict pivot = s.T[r].data();
  const double a = pivot[c];
  const double inv = 1.0 / a;
  const Support& support = supports_[r];
  bool fini = std::isfinite(inv) && std::isfinite(s.q[r]);
  for (const Plage& p : support)
    for (int j = p.debut; j < p.fin; ++j) fini = fini && std::isfinite(pivot[j]);
  // q stays without -0 (q[i] - y is never -0 where q[i] is not), unless the
  // pivot's own row makes one.
  if (!fini || !qSansZeroNegatif_ || estZeroNegatif(inv * s.q[r])) {
    Pivotage_partiel(s.T, s.q, s.n(), r, c, lo, hi);
    toutesPleines(r, lo, hi);
    qSansZeroNegatif_ = sansZeroNegatif(s.q);
    return;
  }
  for (int i = lo; i < hi; ++i) {
    // A zero f times a finite row changes only zeros' signs, and q[i] not
    // at all (q[i] is not -0, q[r] finite); the support tells most zeros
    // without reading the row.
    if (i == r || !peutEtreNonNul(i, c)) continue;
    double* __restrict ligne = s.T[i].data();
    if (ligne[c] == 0) continue;
    const double f = ligne[c] / a;
    s.q[i] = s.q[i] - f * s.q[r];
    // |x - f p| <= |x| + |f| |p|, to the roundings.
    bornes_[i] = majorer(bornes_[i] + std::fabs(f) * bornes_[r]);
    if (!std::isfinite(f)) {
      // Infinite times the pivot row's zeros is NaN: the whole row.
      for (int j = 0; j < colonnes_; ++j) ligne[j] = ligne[j] - f * pivot[j];
      supports_[i] = pleine();
      continue;
    }
    for (const Plage& p : support)
      for (int j = p.debut; j < p.fin; ++j) ligne[j] = ligne[j] - f * pivot[j];
    reunir(supports_[i], support);
  }
  for (const Plage& p : support)
    for (int j = p.debut; j < p.fin; ++j) pivot[j] = pivot[j] * inv;
  s.q[r] = inv * s.q[r];
  bornes_[r] = majorer(bornes_[r] * std::fabs(inv));
}

double PivotCreux::plusGrandAbsolu(const Systeme& s, int k) const {
  const double* ligne = s.T[k].data();
  // Two running maxima, each a NaN-free max of non-negative values, so
  // that the order does not matter; -1 while none is seen.
  double m0 = -1, m1 = -1;
  int couvertes = 0;
  for (const Plage& p : supports_[k]) {
    couvertes += p.fin - p.debut;
    int j = p.debut;
    for (; j + 1 < p.fin; j += 2) {
      const double x0 = std::fabs(ligne[j]), x1 = std::fabs(ligne[j + 1]);
      m0 = x0 > m0 ? x0 : m0;
      m1 = x1 > m1 ? x1 : m1;
    }
    if (j < p.fin) {
      const double x = std::fabs(ligne[j]);
      m0 = x > m0 ? x : m0;
    }
  }
  double m = m0 > m1 ? m0 : m1;
  if (couvertes < colonnes_ && m < 0) m = 0;  // the zeros beyond the support
  const double plusGrand =
      std::fmax(std::fabs(s.q[k]), m < 0 ? std::numeric_limits<double>::quiet_NaN() : m);
  bornes_[k] = plusGrand;
  return plusGrand;
}

}  // namespace lemke
