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
constexpr double kVerification = 0.5;
constexpr double kAlphaMax = 0.75;

// A computed bound made safe: inflated, and the underflow term added.
double sur(double x) { return x * kGonfle + kPlancher; }

// The sums of a[k] b[k], of |a[k] b[k]| and of |a[k]| c[k] (c may be null)
// over k < n, each as four interleaved partial sums in two vectors of two
// lanes (GCC's and Clang's vector extensions): the bound gamma_n of a sum's
// rounding holds in any order of its additions.
struct Sommes {
  double s = 0, absolue = 0, erreur = 0;
};
typedef double Deux __attribute__((vector_size(16)));
typedef long long DeuxEntiers __attribute__((vector_size(16)));
inline Deux absolu(Deux x) {
  const DeuxEntiers masque = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
  return reinterpret_cast<Deux>(reinterpret_cast<DeuxEntiers>(x) & masque);
}
inline Deux charger(const double* p) {
  Deux v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}
template <bool kErreur>
Sommes sommer(const double* a, const double* b, const double* c, std::size_t n) {
  Deux s0 = {0, 0}, s1 = {0, 0}, a0 = {0, 0}, a1 = {0, 0}, e0 = {0, 0}, e1 = {0, 0};
  std::size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    const Deux x0 = charger(a + k), x1 = charger(a + k + 2);
    const Deux p0 = x0 * charger(b + k), p1 = x1 * charger(b + k + 2);
    s0 += p0;
    s1 += p1;
    a0 += absolu(p0);
    a1 += absolu(p1);
    if constexpr (kErreur) {
      e0 += absolu(x0) * charger(c + k);
      e1 += absolu(x1) * charger(c + k + 2);
    }
  }
  Sommes r{(s0[0] + s0[1]) + (s1[0] + s1[1]), (a0[0] + a0[1]) + (a1[0] + a1[1]),
           (e0[0] + e0[1]) + (e1[0] + e1[1])};
  for (; k < n; ++k) {
    const double p = a[k] * b[k];
    r.s += p;
    r.absolue += std::fabs(p);
    if constexpr (kErreur) r.erreur += std::fabs(a[k]) * c[k];
  }
  return r;
}
Sommes sommer(const double* a, const double* b, std::size_t n) {
  return sommer<false>(a, b, nullptr, n);
}
Sommes sommer(const double* a, const double* b, const double* c, std::size_t n) {
  return sommer<true>(a, b, c, n);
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
      const Rationnel& exacte = j < 0 ? s.q[i] : s.T[i][j];
      if (exacte.sign() == 0) continue;
#if LEMKE_GMP
      const double v = mpq_get_d(exacte.backend().data());  // truncated: within one unit
#else
      const double v = enDouble(exacte);
#endif
      t(i, j) = v;
      valable_ = valable_ && std::isfinite(v);
    }
  }
  a_.resize(t_.size());
  for (int i = 0; i < n_; ++i)
    for (int j = -1; j <= 2 * n_; ++j)
      a_[static_cast<std::size_t>(j < 0 ? 2 * n_ + 1 : j) * static_cast<std::size_t>(n_) + i] =
          t(i, j);
  ecarts_.assign(static_cast<std::size_t>(n_), 0.0);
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
  std::vector<double> lignes(n, 0.0);
  for (int l = 0; l < n_; ++l) {
    const int v = base_[l];
    if (v < n_) {
      for (int i = 0; i < n_; ++i)
        lignes[i] += std::fabs((i == l ? 1.0 : 0.0) - t(i, v)) * (1 + kU);
      continue;
    }
    for (int i = 0; i < n_; ++i) {
      const Sommes p = sommer(&t_[indice(i, 0)], colonneA(v), n);
      lignes[i] += std::fabs((i == l ? 1.0 : 0.0) - p.s) * (1 + kU) +
                   (gamma + kConversion) * p.absolue;
    }
  }
  for (double& g : lignes) g = sur(g);
  ecarts_ = std::move(lignes);
  alpha_ = *std::max_element(ecarts_.begin(), ecarts_.end());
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
  std::vector<double> rho(colonneA(j), colonneA(j) + n), err(n);
  for (std::size_t i = 0; i < n; ++i) err[i] = std::fabs(rho[i]);
  for (int l = 0; l < n_; ++l) {
    const double x = t(l, j);
    if (x == 0) continue;
    const double* b = colonneA(base_[l]);
    for (std::size_t i = 0; i < n; ++i) {
      const double p = b[i] * x;
      rho[i] -= p;
      err[i] += std::fabs(p);
    }
  }
  for (std::size_t i = 0; i < n; ++i) err[i] = sur((gamma + kConversion) * err[i]);
  // x - x~ = R rho + G (x - x~), G = I - R B: |x - x~|_i <= |R rho|_i +
  // g_i ||R rho|| / (1 - alpha), g_i the row sums of |G|, R rho bounded by
  // its computed value, its rounding and R applied to err.
  std::vector<double> borne(n);
  double plus = 0;
  for (int i = 0; i < n_; ++i) {
    const Sommes p = sommer(&t_[indice(i, 0)], rho.data(), err.data(), n);
    borne[i] = sur(std::fabs(p.s) + gamma * p.absolue + sur(p.erreur));
    plus = std::max(plus, borne[i]);
  }
  const double reste = sur(plus / ((1 - alpha_) * kMinore));
  for (int i = 0; i < n_; ++i) {
    colonne[i] = {t(i, j), sur(borne[i] + sur(ecarts_[i] * reste))};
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
  // The doubles pivot with E~, the elementary matrix of x~ (E~ x~ = e_r);
  // then I - R' B' = -E~ (R a - x~) e_r' + E~ G (I - e_r e_r') - F B' (G =
  // I - R B, F the rounding of R' = E~ R), so that, row by row, with
  // m_i = |x~_i / x~_r|, d >= |R a - x~| and g the row sums of |G|:
  //   g'_i <= d_i + m_i d_r + g_i + m_i g_r + F_i ||B'||,
  //   g'_r <= (d_r + g_r) / |x~_r| + F_r ||B'||.
  const double ap = std::fabs(p);
  const double gamma = (n_ + 4) * kU * kGonfle;
  std::vector<double> d(n);
  for (int i = 0; i < n_; ++i) {
    const Sommes q = sommer(&t_[indice(i, 0)], colonneA(c), n);
    d[i] = sur(std::fabs(q.s - x[i]) * (1 + kU) + (gamma + kConversion) * q.absolue);
  }
  const double dr = d[r], gr = ecarts_[r];
  // The pivot, and F's row sums over R's columns.
  double* pr = &t_[indice(r, 0)];
  for (std::size_t j = 0; j < w; ++j) pr[j] /= p;
  pr[c] = 1;
  double fr = 0;
  for (std::size_t k = 0; k < n; ++k) fr += std::fabs(pr[k]);
  for (int i = 0; i < n_; ++i) {
    if (i == r) continue;
    double* pi = &t_[indice(i, 0)];
    const double f = x[i];
    double fi = 0;
    if (f != 0) {
      for (std::size_t j = 0; j < w; ++j) pi[j] -= f * pr[j];
      pi[c] = 0;
      const double af = std::fabs(f);
      for (std::size_t k = 0; k < n; ++k) fi += af * std::fabs(pr[k]) + std::fabs(pi[k]);
    }
    const double m = std::fabs(f) / ap;
    ecarts_[i] =
        sur(d[i] + sur(m * dr) + ecarts_[i] + sur(m * gr) + sur(sur(3 * kU * fi) * normeB_));
  }
  ecarts_[r] = sur(sur((dr + gr) / ap) + sur(sur(2 * kU * fr) * normeB_));
  base_[r] = c;
  alpha_ = *std::max_element(ecarts_.begin(), ecarts_.end());
  if (!std::isfinite(alpha_)) valable_ = false;
}

}  // namespace lemke
