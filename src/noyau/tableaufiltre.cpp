#include "tableaufiltre.h"

#include <algorithm>
#include <cmath>

namespace lemke {

namespace {

// The unit roundoff of the doubles; the distance of a first entry's double
// to its exact value (relative, one unit in the last place with a margin);
// the relative inflation of every computed bound (above the roundings of
// its own sums, for up to kPlusGrandOrdre terms); the absolute term that
// covers underflow; the share of a lower bound kept (fl(x - y) (1 - 2^-50)
// is below x - y).
const double kU = std::ldexp(1.0, -53);
const double kConversion = std::ldexp(1.0, -51);
const double kGonfle = 1 + std::ldexp(1.0, -30);
const double kPlancher = std::ldexp(1.0, -900);
const double kMinore = 1 - std::ldexp(1.0, -50);
constexpr int kPlusGrandOrdre = 1 << 20;
// alpha is computed again beyond kVerification, and beyond kAlphaMax even
// then the bounds are given up.
constexpr double kVerification = 1.0 / 64;
constexpr double kAlphaMax = 0.25;

// A computed bound made safe: inflated, and the underflow term added.
double sur(double x) { return x * kGonfle + kPlancher; }

}  // namespace

SigneCertain signeCertain(const Intervalle& x) {
  if (!std::isfinite(x.milieu) || !std::isfinite(x.rayon)) return SigneCertain::Douteux;
  if (x.milieu == 0 && x.rayon == 0) return SigneCertain::Nul;
  if (x.milieu > x.rayon) return SigneCertain::Positif;
  if (x.milieu < -x.rayon) return SigneCertain::Negatif;
  return SigneCertain::Douteux;
}

Intervalle quotientCertain(const Intervalle& a, const Intervalle& b) {
  // |a/b - ma/mb| <= (ra + |ma/mb| rb) / (mb - rb), and m's rounding.
  const double den = (b.milieu - b.rayon) * kMinore;
  const double m = a.milieu / b.milieu;
  if (!(den > 0)) return {m, INFINITY};
  return {m, sur((a.rayon + std::fabs(m) * b.rayon) / den + kU * std::fabs(m))};
}

bool avantCertain(const Intervalle& a, const Intervalle& b) {
  const double haut = a.milieu + a.rayon, bas = b.milieu - b.rayon;
  if (!std::isfinite(haut) || !std::isfinite(bas)) return false;
  // Each of the three roundings is within kU of its result.
  return bas - haut > 4 * kU * (std::fabs(haut) + std::fabs(bas)) + kPlancher;
}

TableauFiltre::TableauFiltre(const SystemeDe<Rationnel>& s) : n_(s.n()), base_(s.base) {
  largeur_ = 2 * static_cast<std::size_t>(n_) + 2;
  t_.assign(static_cast<std::size_t>(n_) * largeur_, 0.0);
  valable_ = n_ <= kPlusGrandOrdre;
  for (int i = 0; i < n_; ++i) {
    valable_ = valable_ && base_[i] == i;
    for (int j = -1; j <= 2 * n_; ++j) {
      const double v = enDouble(j < 0 ? s.q[i] : s.T[i][j]);
      t(i, j) = v;
      valable_ = valable_ && std::isfinite(v);
    }
  }
  a_ = t_;
}

double TableauFiltre::normeDeB() const {
  double plus = 0;
  for (int i = 0; i < n_; ++i) {
    double s = 0;
    for (int l = 0; l < n_; ++l) s += std::fabs(a(i, base_[l]));
    plus = std::max(plus, s);
  }
  return sur(plus * (1 + kConversion));
}

void TableauFiltre::verifier() {
  // Column l of I - R B is e_l - R b_l, b_l the first column of the
  // variable basic in row l: R's own column for a w (no rounding but the
  // subtraction), else a product whose rounding and the first entries'
  // conversion add (gamma + 2^-51) sum |R| |b_l|.
  const std::size_t n = static_cast<std::size_t>(n_);
  const double gamma = (n_ + 4) * kU * kGonfle;
  std::vector<double> lignes(n, 0.0), b(n);
  for (int l = 0; l < n_; ++l) {
    const int v = base_[l];
    if (v < n_) {
      for (int i = 0; i < n_; ++i)
        lignes[i] += std::fabs((i == l ? 1.0 : 0.0) - t(i, v)) * (1 + kU);
      continue;
    }
    for (int k = 0; k < n_; ++k) b[k] = a(k, v);
    for (int i = 0; i < n_; ++i) {
      const double* r = &t_[indice(i, 0)];
      double s = 0, sa = 0;
      for (std::size_t k = 0; k < n; ++k) {
        const double p = r[k] * b[k];
        s += p;
        sa += std::fabs(p);
      }
      lignes[i] += std::fabs((i == l ? 1.0 : 0.0) - s) * (1 + kU) + (gamma + kConversion) * sa;
    }
  }
  double plus = 0;
  for (const double x : lignes) plus = std::max(plus, x);
  alpha_ = sur(plus);
  if (!std::isfinite(alpha_) || alpha_ >= kAlphaMax) valable_ = false;
}

bool TableauFiltre::encadrer(int j, std::vector<Intervalle>& colonne) {
  if (valable_ && alpha_ > kVerification) verifier();
  if (!valable_) return false;
  const std::size_t n = static_cast<std::size_t>(n_);
  // A basic column is exactly a unit column.
  colonne.resize(n);
  const auto basique = std::find(base_.begin(), base_.end(), j);
  if (j >= 0 && basique != base_.end()) {
    for (int i = 0; i < n_; ++i) colonne[i] = {i == basique - base_.begin() ? 1.0 : 0.0, 0.0};
    return true;
  }
  const double gamma = (n_ + 4) * kU * kGonfle;
  // rho = a - B x~, within err of the exact one (the sum's rounding and the
  // first entries' conversion).
  std::vector<double> rho(n), err(n);
  for (int i = 0; i < n_; ++i) {
    double s = a(i, j), sa = std::fabs(s);
    for (int l = 0; l < n_; ++l) {
      const double p = a(i, base_[l]) * t(l, j);
      s -= p;
      sa += std::fabs(p);
    }
    rho[i] = s;
    err[i] = sur((gamma + kConversion) * sa);
  }
  // |x - x~| <= |R rho| + alpha ||R rho|| / (1 - alpha), R rho bounded by
  // its computed value, its rounding and R applied to err.
  std::vector<double> borne(n);
  double plus = 0;
  for (int i = 0; i < n_; ++i) {
    const double* r = &t_[indice(i, 0)];
    double s = 0, sa = 0, se = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double p = r[k] * rho[k];
      s += p;
      sa += std::fabs(p);
      se += std::fabs(r[k]) * err[k];
    }
    borne[i] = sur(std::fabs(s) + gamma * sa + sur(se));
    plus = std::max(plus, borne[i]);
  }
  const double reste = sur(alpha_ * plus / ((1 - alpha_) * kMinore));
  for (int i = 0; i < n_; ++i) {
    colonne[i] = {t(i, j), sur(borne[i] + reste)};
    if (!std::isfinite(colonne[i].milieu) || !std::isfinite(colonne[i].rayon)) return false;
  }
  return true;
}

void TableauFiltre::pivoter(int r, int c) {
  if (!valable_) return;
  const std::size_t n = static_cast<std::size_t>(n_), w = largeur_;
  std::vector<double> x(n);
  for (int i = 0; i < n_; ++i) x[i] = t(i, c);
  const double p = x[r];
  if (!std::isfinite(p) || p == 0) {
    valable_ = false;
    return;
  }
  const double gamma = (n_ + 4) * kU * kGonfle;
  // The doubles pivot with E~, the elementary matrix of x~ (E~ x~ = e_r);
  // then I - R' B' = -E~ (R a - x~) e_r' + E~ (I - R B) (I - e_r e_r') - F B'
  // (F: the rounding of R' = E~ R), so that
  //   alpha' <= ||E~ d|| + ||E~|| alpha + ||F|| ||B'||,  d >= |R a - x~|.
  const double ap = std::fabs(p);
  double dr = 0;
  std::vector<double> d(n);
  for (int i = 0; i < n_; ++i) {
    const double* ri = &t_[indice(i, 0)];
    double s = 0, sa = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double q = ri[k] * a(static_cast<int>(k), c);
      s += q;
      sa += std::fabs(q);
    }
    d[i] = sur(std::fabs(s - x[i]) * (1 + kU) + (gamma + kConversion) * sa);
  }
  dr = d[r];
  double ed = sur(dr / ap), normeE = sur(1 / ap);
  for (int i = 0; i < n_; ++i) {
    if (i == r) continue;
    const double m = std::fabs(x[i]) / ap;
    ed = std::max(ed, sur(d[i] + m * dr));
    normeE = std::max(normeE, sur(1 + m));
  }
  // The pivot, and F's row sums over R's columns.
  double normeF = 0;
  double* pr = &t_[indice(r, 0)];
  double fr = 0;
  for (std::size_t j = 0; j < w; ++j) pr[j] /= p;
  pr[c] = 1;
  for (std::size_t k = 0; k < n; ++k) fr += std::fabs(pr[k]);
  normeF = 2 * kU * fr;
  for (int i = 0; i < n_; ++i) {
    if (i == r || x[i] == 0) continue;
    double* pi = &t_[indice(i, 0)];
    const double f = x[i];
    for (std::size_t j = 0; j < w; ++j) pi[j] -= f * pr[j];
    pi[c] = 0;
    double fi = 0;
    const double af = std::fabs(f);
    for (std::size_t k = 0; k < n; ++k) fi += af * std::fabs(pr[k]) + std::fabs(pi[k]);
    normeF = std::max(normeF, 3 * kU * fi);
  }
  base_[r] = c;
  alpha_ = sur(ed + sur(normeE * alpha_) + sur(sur(normeF) * normeDeB()));
  if (!std::isfinite(alpha_)) valable_ = false;
}

}  // namespace lemke
