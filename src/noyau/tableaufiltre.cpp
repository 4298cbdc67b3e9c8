#include "tableaufiltre.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

// The sums of a[k] b[k], of |a[k] b[k]| and of |a[k]| c[k] (c may be null)
// over k < n, each as four interleaved partial sums that the compiler can
// keep in vector lanes: the bound gamma_n of a sum's rounding holds in any
// order of its additions.
struct Sommes {
  double s = 0, absolue = 0, erreur = 0;
};
Sommes sommer(const double* a, const double* b, const double* c, std::size_t n) {
  double s[4] = {0, 0, 0, 0}, sa[4] = {0, 0, 0, 0}, se[4] = {0, 0, 0, 0};
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4)
    for (std::size_t l = 0; l < 4; ++l) {
      const double p = a[k + l] * b[k + l];
      s[l] += p;
      sa[l] += std::fabs(p);
      if (c) se[l] += std::fabs(a[k + l]) * c[k + l];
    }
  for (; k < n; ++k) {
    const double p = a[k] * b[k];
    s[0] += p;
    sa[0] += std::fabs(p);
    if (c) se[0] += std::fabs(a[k]) * c[k];
  }
  return {(s[0] + s[1]) + (s[2] + s[3]), (sa[0] + sa[1]) + (sa[2] + sa[3]),
          (se[0] + se[1]) + (se[2] + se[3])};
}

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
  if (valable_) normeB_ = normeDesBases();
}

double TableauFiltre::normeDesBases() const {
  // Row i of any base holds n of the row's entries: at most the n largest.
  double plus = 0;
  std::vector<double> ligne;
  for (int i = 0; i < n_; ++i) {
    ligne.clear();
    for (int j = 0; j <= 2 * n_; ++j) ligne.push_back(std::fabs(a(i, j)));
    std::nth_element(ligne.begin(), ligne.begin() + n_, ligne.end(), std::greater<>());
    double s = 0;
    for (int l = 0; l < n_; ++l) s += ligne[l];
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
      const Sommes p = sommer(&t_[indice(i, 0)], b.data(), nullptr, n);
      lignes[i] += std::fabs((i == l ? 1.0 : 0.0) - p.s) * (1 + kU) +
                   (gamma + kConversion) * p.absolue;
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
    const Sommes p = sommer(&t_[indice(i, 0)], rho.data(), err.data(), n);
    borne[i] = sur(std::fabs(p.s) + gamma * p.absolue + sur(p.erreur));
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
  std::vector<double> d(n), ac(n);
  for (int k = 0; k < n_; ++k) ac[k] = a(k, c);
  for (int i = 0; i < n_; ++i) {
    const Sommes q = sommer(&t_[indice(i, 0)], ac.data(), nullptr, n);
    d[i] = sur(std::fabs(q.s - x[i]) * (1 + kU) + (gamma + kConversion) * q.absolue);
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
  alpha_ = sur(ed + sur(normeE * alpha_) + sur(sur(normeF) * normeB_));
  if (!std::isfinite(alpha_)) valable_ = false;
}

}  // namespace lemke
