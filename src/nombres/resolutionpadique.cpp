#include "resolutionpadique.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "eliminationentiere.h"

namespace lemke {

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

// The primes are below 2^28, so that a product of two residues is below
// 2^56 and 128 of them add up without overflow.
constexpr int kBitsDuPremier = 28;
constexpr int kProduitsSansReduire = 128;
constexpr int kPremiersEssayes = 4;
// The lifting steps between two tries of the reconstruction.
constexpr int kPasEntreEssais = 24;
// The largest machine integer of the scaled system, and its largest order:
// a residual's product sum stays within 128 bits.
constexpr i64 kPlusGrandEntier = i64(1) << 62;
constexpr std::size_t kPlusGrandOrdre = std::size_t(1) << 20;

// Arithmetic modulo a prime p < 2^28, products reduced by Barrett's method
// (mu = floor(2^64 / p), one correction).
class Modulo {
 public:
  explicit Modulo(u64 p)
      : p_(p), mu_(static_cast<u64>((u128(1) << 64) / p)), deux64_(reduire(reduire(~u64(0)) + 1)) {
    // p^-1 modulo 2^128 by Newton's iteration (each doubles the bits).
    inverse128_ = p;
    for (int k = 0; k < 7; ++k) inverse128_ *= 2 - p * inverse128_;
  }
  u64 p() const { return p_; }
  // x mod p, for any x.
  u64 reduire(u64 x) const {
    const u64 q = static_cast<u64>((u128(x) * mu_) >> 64);
    const u64 r = x - q * p_;
    return r >= p_ ? r - p_ : r;
  }
  // The residue of a signed integer: |x| = h 2^64 + l gives h (2^64 mod p) + l.
  u64 residu(i128 x) const {
    const u128 a = x < 0 ? -static_cast<u128>(x) : static_cast<u128>(x);
    const u64 h = reduire(static_cast<u64>(a >> 64)), l = reduire(static_cast<u64>(a));
    const u64 r = reduire(h * deux64_ + l);
    return x < 0 && r != 0 ? p_ - r : r;
  }
  // x / p for an x that p divides, by p's inverse modulo 2^128.
  i128 diviserExactement(i128 x) const {
    return static_cast<i128>(static_cast<u128>(x) * inverse128_);
  }
  u64 produit(u64 a, u64 b) const { return reduire(a * b); }
  // The inverse of a non-zero residue (Fermat: a^(p-2)).
  u64 inverse(u64 a) const {
    u64 r = 1, e = p_ - 2;
    while (e) {
      if (e & 1) r = produit(r, a);
      a = produit(a, a);
      e >>= 1;
    }
    return r;
  }

 private:
  u64 p_, mu_;
  u64 deux64_;       // 2^64 mod p
  u128 inverse128_;  // p^-1 modulo 2^128
};

// The `k` largest primes below 2^kBitsDuPremier, by trial division.
std::vector<u64> premiers(int k) {
  std::vector<u64> liste;
  for (u64 c = (u64(1) << kBitsDuPremier) - 1; static_cast<int>(liste.size()) < k; c -= 2) {
    bool premier = true;
    for (u64 d = 3; d * d <= c && premier; d += 2) premier = c % d != 0;
    if (premier) liste.push_back(c);
  }
  return liste;
}

// s += a * b.
void ajouterProduit(Entier& s, const Entier& a, i64 b) {
#if LEMKE_GMP
  const u64 m = b < 0 ? static_cast<u64>(-(b + 1)) + 1 : static_cast<u64>(b);
  if (b < 0)
    mpz_submul_ui(s.backend().data(), a.backend().data(), m);
  else
    mpz_addmul_ui(s.backend().data(), a.backend().data(), m);
#else
  s += a * Entier(b);
#endif
}

// The bits of |x| (0 for 0).
std::size_t bits(const Entier& x) {
  if (x.sign() == 0) return 0;
#if LEMKE_GMP
  return mpz_sizeinbase(x.backend().data(), 2);
#else
  return boost::multiprecision::msb(boost::multiprecision::abs(x)) + 1;
#endif
}

// The LU decomposition of the system's matrix modulo one prime, rows
// permuted: L's multipliers below the diagonal, U on and above it.
class DecompositionModulaire {
 public:
  // Decomposes B (n × n, row after row) modulo m; false when B is
  // singular modulo m's prime.
  bool decomposer(const std::vector<i64>& B, std::size_t n, const Modulo& m) {
    n_ = n;
    a_.resize(n * n);
    for (std::size_t k = 0; k < n * n; ++k) a_[k] = m.residu(B[k]);
    ligne_.resize(n);
    for (std::size_t i = 0; i < n; ++i) ligne_[i] = i;
    inverses_.resize(n);
    const u64 p = m.p();
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t l = k;
      while (l < n && a_[l * n + k] == 0) ++l;
      if (l == n) return false;
      if (l != k) {
        std::swap_ranges(a_.begin() + static_cast<std::ptrdiff_t>(l * n),
                         a_.begin() + static_cast<std::ptrdiff_t>(l * n + n),
                         a_.begin() + static_cast<std::ptrdiff_t>(k * n));
        std::swap(ligne_[l], ligne_[k]);
      }
      const u64 inv = m.inverse(a_[k * n + k]);
      inverses_[k] = inv;
      const u64* pivot = &a_[k * n];
      for (std::size_t i = k + 1; i < n; ++i) {
        u64* ligne = &a_[i * n];
        const u64 f = m.produit(ligne[k], inv);
        ligne[k] = f;
        if (f == 0) continue;
        const u64 g = p - f;
        for (std::size_t j = k + 1; j < n; ++j) ligne[j] = m.reduire(ligne[j] + g * pivot[j]);
      }
    }
    return true;
  }

  // x = B^-1 v modulo m (v of residues, x of n).
  void resoudre(const std::vector<u64>& v, std::vector<u64>& x, const Modulo& m) const {
    const std::size_t n = n_;
    const u64 p = m.p();
    x.resize(n);
    // L y = P v, then U x = y, each sum of products reduced every
    // kProduitsSansReduire terms.
    for (std::size_t i = 0; i < n; ++i) {
      const u64 s = somme(&a_[i * n], x.data(), 0, i, m);
      x[i] = m.reduire(v[ligne_[i]] + p - s);
    }
    for (std::size_t i = n; i-- > 0;) {
      const u64 s = somme(&a_[i * n], x.data(), i + 1, n, m);
      x[i] = m.produit(m.reduire(x[i] + p - s), inverses_[i]);
    }
  }

 private:
  // The sum of a[j] y[j] for j in debut … fin-1, modulo m.
  static u64 somme(const u64* a, const u64* y, std::size_t debut, std::size_t fin,
                   const Modulo& m) {
    u64 total = 0;
    for (std::size_t j = debut; j < fin;) {
      const std::size_t bout = std::min(fin, j + kProduitsSansReduire);
      u64 s = 0;
      for (; j < bout; ++j) s += a[j] * y[j];
      total = m.reduire(total + m.reduire(s));
    }
    return total;
  }

  std::size_t n_ = 0;
  std::vector<u64> a_;
  std::vector<std::size_t> ligne_;  // the row of B in each row of the decomposition
  std::vector<u64> inverses_;       // U's diagonal inverted
};

// The rational numbers of X / D modulo P (one common denominator D, each
// numerator and D at most sqrt(P / 2)), by the extended Euclidean
// algorithm on each entry the denominator found so far does not settle;
// false when some entry has none within those bounds.
bool reconstruire(const std::vector<Entier>& X, const Entier& P, std::vector<Entier>& num,
                  Entier& D) {
  const Entier borne = boost::multiprecision::sqrt(Entier(P / 2));
  D = 1;
  num.assign(X.size(), Entier(0));
  Entier y, r0, r1, t0, t1, q, t;
  for (std::size_t j = 0; j < X.size(); ++j) {
    y = X[j] * D % P;
    if (y.sign() < 0) y += P;
    if (y <= borne) {
      num[j] = y;
      continue;
    }
    if (P - y <= borne) {
      num[j] = y - P;
      continue;
    }
    r0 = P, r1 = y, t0 = 0, t1 = 1;
    while (r1 > borne) {
      q = r0 / r1;
      t = r0 - q * r1;
      r0 = std::move(r1);
      r1 = std::move(t);
      t = t0 - q * t1;
      t0 = std::move(t1);
      t1 = std::move(t);
    }
    if (t1.sign() < 0) {
      t1 = -t1;
      r1 = -r1;
    }
    if (t1.sign() == 0 || t1 * D > borne) return false;
    for (std::size_t k = 0; k < j; ++k) num[k] *= t1;
    D *= t1;
    num[j] = r1;
  }
  return true;
}

// Whether B num = c D exactly (B n × n, num and c of n).
bool verifier(const std::vector<i64>& B, const std::vector<i64>& c, std::size_t n,
              const std::vector<Entier>& num, const Entier& D) {
  Entier s;
  for (std::size_t i = 0; i < n; ++i) {
    s = 0;
    for (std::size_t j = 0; j < n; ++j)
      if (B[i * n + j] != 0) ajouterProduit(s, num[j], B[i * n + j]);
    ajouterProduit(s, D, -c[i]);
    if (s.sign() != 0) return false;
  }
  return true;
}

// Dixon's lifting of B x = c modulo powers of the primes in turn, until a
// reconstruction that the system confirms; false when every prime tried
// left B singular, or no reconstruction held within Hadamard's bound.
bool relever(const std::vector<i64>& B, const std::vector<i64>& c, std::size_t n,
             std::vector<Entier>& num, Entier& D) {
  // Hadamard's bound on the numerators and the denominator, in bits: the
  // logarithms of the columns' norms (of [B | c]), each at least 1.
  double h = 1 + 1e-6 * static_cast<double>(n);
  for (std::size_t j = 0; j <= n; ++j) {
    double carre = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double v = static_cast<double>(j < n ? B[i * n + j] : c[i]);
      carre += v * v;
    }
    h += std::max(0.0, 0.5 * std::log2(carre));
  }
  const double plafond = 2 * h + 4;
  bool petits = true;
  for (const i64 b : B) petits = petits && b < (i64(1) << 35) && b > -(i64(1) << 35);
  DecompositionModulaire lu;
  for (const u64 premier : premiers(kPremiersEssayes)) {
    const Modulo m(premier);
    if (!lu.decomposer(B, n, m)) continue;
    std::vector<i128> r(c.begin(), c.end());
    std::vector<u64> v(n), xi;
    std::vector<Entier> X(n, Entier(0));
    Entier P(1);
    // A reconstruction is tried from 60 % of Hadamard's bound on,
    // every kPasEntreEssais steps (the solution is often much smaller),
    // and at the bound itself, where it cannot fail.
    const double debut = std::min(plafond, std::max(64.0, plafond * 0.6));
    double essai = debut;
    for (;;) {
      for (std::size_t i = 0; i < n; ++i) v[i] = m.residu(r[i]);
      lu.resoudre(v, xi, m);
      for (std::size_t j = 0; j < n; ++j)
        if (xi[j] != 0) ajouterProduit(X[j], P, static_cast<i64>(xi[j]));
      P *= premier;
      // r <- (r - B xi) / p, an exact division; each product within 64
      // bits when B's entries are below 2^35.
      for (std::size_t i = 0; i < n; ++i) {
        i128 s = r[i];
        const i64* ligne = &B[i * n];
        if (petits)
          for (std::size_t j = 0; j < n; ++j) s -= ligne[j] * static_cast<i64>(xi[j]);
        else
          for (std::size_t j = 0; j < n; ++j) s -= static_cast<i128>(ligne[j]) * xi[j];
        r[i] = m.diviserExactement(s);
      }
      const double bitsDeP = static_cast<double>(bits(P));
      if (bitsDeP < std::min(essai, plafond)) continue;
      if (reconstruire(X, P, num, D) && verifier(B, c, n, num, D)) return true;
      if (bitsDeP >= plafond) return false;
      essai = bitsDeP + kPasEntreEssais * kBitsDuPremier;
    }
  }
  return false;
}

// Whether v is an integer, read in place.
bool entierEnPlace(const Rationnel& v) {
#if LEMKE_GMP
  return mpz_cmp_ui(mpq_denref(v.backend().data()), 1) == 0;
#else
  return boost::multiprecision::denominator(v) == 1;
#endif
}

// Whether v l (l a multiple of v's denominator, below 2^62) is below
// 2^62 in absolute value, then in `mot`, computed in machine words from v
// in place (false otherwise, `mot` unchanged).
bool motEnPlace(const Rationnel& v, i64 l, i64& mot) {
#if LEMKE_GMP
  mpz_srcptr num = mpq_numref(v.backend().data()), den = mpq_denref(v.backend().data());
  if (mpz_sizeinbase(num, 2) > 62 || mpz_sizeinbase(den, 2) > 62) return false;
  i64 produit;
  if (__builtin_mul_overflow(mpz_get_si(num), l / mpz_get_si(den), &produit)) return false;
  if (produit >= kPlusGrandEntier || produit <= -kPlusGrandEntier) return false;
  mot = produit;
  return true;
#else
  static_cast<void>(v);
  static_cast<void>(l);
  static_cast<void>(mot);
  return false;
#endif
}

// The solution of the rows `lignes` and the columns `colonnes` of A x = b
// (as many of each) as numerators over one positive common denominator D.
Resolution resoudreEnEntiers(const MatriceExact& A, const Vi& lignes, const Vi& colonnes,
                             const VecteurExact& b, std::vector<Entier>& num, Entier& D) {
  using boost::multiprecision::denominator;
  using boost::multiprecision::numerator;
  const std::size_t n = lignes.size();
  num.clear();
  D = 1;
  if (n == 0) return Resolution::Reguliere;
  const auto entree = [&](std::size_t i, std::size_t j) -> const Rationnel& {
    const std::size_t ligne = static_cast<std::size_t>(lignes[i]);
    return j < n ? A[ligne][static_cast<std::size_t>(colonnes[j])] : b[ligne];
  };
  // [A | b], each row times the common multiple l of its denominators:
  // in machine words when every integer fits.
  std::vector<Entier> l(n, Entier(1));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= n; ++j) {
      const Rationnel& v = entree(i, j);
      if (entierEnPlace(v)) continue;
      const Entier d(denominator(v));
      l[i] = l[i] / boost::multiprecision::gcd(l[i], d) * d;
    }
  // Row i, column j as an integer.
  const auto entier = [&](std::size_t i, std::size_t j) {
    const Rationnel& v = entree(i, j);
    return l[i] == 1 ? Entier(numerator(v))
                     : Entier(numerator(v)) * (l[i] / Entier(denominator(v)));
  };
  bool enMots = n <= kPlusGrandOrdre;
  std::vector<i64> B, c;
  if (enMots) {
    B.resize(n * n);
    c.resize(n);
    for (std::size_t i = 0; i < n && enMots; ++i) {
      const bool petit = boost::multiprecision::abs(l[i]) < kPlusGrandEntier;
      const i64 lEnMot = petit ? l[i].convert_to<i64>() : 0;
      for (std::size_t j = 0; j <= n && enMots; ++j) {
        i64& mot = j < n ? B[i * n + j] : c[i];
        if (petit && motEnPlace(entree(i, j), lEnMot, mot)) continue;
        const Entier v = entier(i, j);
        enMots = boost::multiprecision::abs(v) < kPlusGrandEntier;
        if (enMots) mot = v.convert_to<i64>();
      }
    }
  }
  if (enMots && relever(B, c, n, num, D)) return Resolution::Reguliere;
  // Large integers, or singular modulo every prime tried: the
  // fraction-free elimination decides.
  std::vector<std::vector<Entier>> T(n, std::vector<Entier>(n + 1));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j <= n; ++j) T[i][j] = entier(i, j);
  if (!eliminerSansFractions(T, D)) return Resolution::Singuliere;
  num.resize(n);
  for (std::size_t i = 0; i < n; ++i) num[i] = D.sign() < 0 ? Entier(-T[i][n]) : T[i][n];
  if (D.sign() < 0) D = -D;
  return Resolution::Reguliere;
}

}  // namespace

Resolution resoudrePadique(const MatriceExact& A, const VecteurExact& b, VecteurExact& x) {
  Vi colonnes(A.size());
  for (std::size_t k = 0; k < colonnes.size(); ++k) colonnes[k] = static_cast<int>(k);
  return resoudrePadique(A, colonnes, b, x);
}

Resolution resoudrePadique(const MatriceExact& A, const Vi& colonnes, const VecteurExact& b,
                           VecteurExact& x) {
  using boost::multiprecision::denominator;
  using boost::multiprecision::numerator;
  const std::size_t n = A.size();
  x.clear();
  // A unit column e_i (a basic w of the methods' tableaux) takes row i out
  // of the system: the others are solved alone, then x_k = b_i - (row i of
  // the other columns) x, over the common denominator.
  std::vector<int> unite(n, -1);  // the row of each unit column, or -1
  std::vector<bool> prise(n, false);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = static_cast<std::size_t>(colonnes[k]);
    int ligne = -1, nonNuls = 0;
    for (std::size_t i = 0; i < n && nonNuls < 2; ++i)
      if (A[i][j].sign() != 0) {
        ++nonNuls;
        ligne = static_cast<int>(i);
      }
    if (nonNuls == 1 && !prise[ligne] && A[ligne][j] == 1) {
      unite[k] = ligne;
      prise[ligne] = true;
    }
  }
  Vi lignes, autres;
  for (std::size_t i = 0; i < n; ++i)
    if (!prise[i]) lignes.push_back(static_cast<int>(i));
  for (std::size_t k = 0; k < n; ++k)
    if (unite[k] < 0) autres.push_back(colonnes[k]);
  std::vector<Entier> num;
  Entier D;
  if (resoudreEnEntiers(A, lignes, autres, b, num, D) == Resolution::Singuliere)
    return Resolution::Singuliere;
  x.resize(n);
  std::size_t r = 0;
  Entier s, l, coefficient;
  for (std::size_t k = 0; k < n; ++k) {
    if (unite[k] < 0) {
      x[k] = Rationnel(num[r++], D);
      continue;
    }
    // Row i times l, the common multiple of its denominators there.
    const std::size_t i = static_cast<std::size_t>(unite[k]);
    l = Entier(denominator(b[i]));
    for (const int j : autres) {
      const Entier d(denominator(A[i][static_cast<std::size_t>(j)]));
      if (d != 1) l = l / boost::multiprecision::gcd(l, d) * d;
    }
    s = Entier(numerator(b[i])) * (l / Entier(denominator(b[i]))) * D;
    for (std::size_t c = 0; c < autres.size(); ++c) {
      const Rationnel& v = A[i][static_cast<std::size_t>(autres[c])];
      if (v.sign() == 0) continue;
      coefficient = Entier(numerator(v)) * (l / Entier(denominator(v)));
      s -= coefficient * num[c];
    }
    x[k] = Rationnel(s, Entier(l * D));
  }
  return Resolution::Reguliere;
}

}  // namespace lemke
