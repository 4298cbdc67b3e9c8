#include "tableauentier.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>
#if LEMKE_FILS
#include <thread>
#endif

#include "eliminationentiere.h"
#include "pasentiers.h"

namespace lemke {

namespace {

// The fewest entries a thread of a pivot updates: below, starting it costs
// more than it saves.
constexpr std::size_t kEntreesParFil = 4096;

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// The rows' blocks: rows linked by a non-zero entry in one column share one.
class Partition {
 public:
  explicit Partition(int n) : parent_(static_cast<std::size_t>(n)) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int racine(int i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void unir(int a, int b) { parent_[racine(a)] = racine(b); }

 private:
  std::vector<int> parent_;
};

// x when it fits in a word, else 0.
unsigned long petit(const Entier& x) {
  return x <= std::numeric_limits<unsigned long>::max() ? x.convert_to<unsigned long>() : 0;
}

// The bits of |x| (x non-zero).
std::size_t bits(const Entier& x) {
#if LEMKE_GMP
  return mpz_sizeinbase(x.backend().data(), 2);
#else
  return boost::multiprecision::msb(boost::multiprecision::abs(x)) + 1;
#endif
}

#if LEMKE_GMP
mpz_ptr z(Entier& x) { return x.backend().data(); }
mpz_srcptr z(const Entier& x) { return x.backend().data(); }
#endif

}  // namespace

TableauEntier::TableauEntier(const SystemeDe<Rationnel>& s, int colonnesLiees) {
  construire(s, colonnesLiees);
}

void TableauEntier::construire(const SystemeDe<Rationnel>& s, int colonnesLiees) {
  n_ = s.n();
  largeur_ = 2 * static_cast<std::size_t>(n_) + 2;
  a_.assign(static_cast<std::size_t>(n_) * largeur_, Entier(0));
  c_.assign(largeur_, Entier(1));
  base_.assign(s.base.begin(), s.base.end());
  // Each column's scale: the least common multiple of its denominators.
  auto entree = [&](int i, int j) -> const Rationnel& { return j < 0 ? s.q[i] : s.T[i][j]; };
  for (int j = -1; j <= 2 * n_; ++j) {
    Entier& c = c_[colonne(j)];
    for (int i = 0; i < n_; ++i) {
      const Entier den(denominator(entree(i, j)));
      if (den != 1) c = c / boost::multiprecision::gcd(c, den) * den;
    }
    for (int i = 0; i < n_; ++i) {
      const Rationnel& v = entree(i, j);
      a(i, j) = Entier(numerator(v)) * (c / Entier(denominator(v)));
    }
  }
  echelles_ = false;
  for (const Entier& c : c_) echelles_ = echelles_ || c != 1;
  for (int i = 0; i < n_; ++i)
    if (c_[colonne(base_[i])] != 1 || a(i, base_[i]) != 1)
      throw std::logic_error("TableauEntier: a basic column that is no unit column");
  // The blocks.
  Partition partition(n_);
  for (int j = 0; j < colonnesLiees; ++j) {
    int premiere = -1;
    for (int i = 0; i < n_; ++i)
      if (a(i, j) != 0) {
        if (premiere >= 0) partition.unir(premiere, i);
        premiere = i;
      }
  }
  bloc_.assign(static_cast<std::size_t>(n_), -1);
  std::vector<int> numero(static_cast<std::size_t>(n_), -1);
  int blocs = 0;
  for (int i = 0; i < n_; ++i) {
    int& k = numero[partition.racine(i)];
    if (k < 0) k = blocs++;
    bloc_[i] = k;
  }
  d_.assign(static_cast<std::size_t>(blocs), Entier(1));
  toutChange_ = true;
  dernierBloc_ = -1;
  ligne_ = -1;
  parLigne_.assign(static_cast<std::size_t>(n_), 1);
  parColonne_.assign(largeur_, Entier(1));
  petitesColonnes_.assign(largeur_, 1);
}

int TableauEntier::signe(int i, int j) const { return a(i, j).sign(); }

int TableauEntier::comparerRapports(int x, int y, int j, int k) const {
  // a/b - c/e has the sign of (a e - c b) times that of b e.
  const int signes = a(x, k).sign() * a(y, k).sign();
  const int sx = a(x, j).sign() * a(x, k).sign(), sy = a(y, j).sign() * a(y, k).sign();
  if (sx != sy) return sx < sy ? -1 : 1;  // the ratios' signs differ
  if (sx == 0) return 0;
  return comparerProduits(a(x, j), a(y, k), a(y, j), a(x, k), gauche_, droite_) * signes;
}

int TableauEntier::comparerValeurs(int x, int y, int j) const {
  // c[b(x)] A[x][j] / d[x] against c[b(y)] A[y][j] / d[y]; c[j] is common.
  const Entier gauche = c_[colonne(base_[x])] * a(x, j) * d_[bloc_[y]];
  const Entier droite = c_[colonne(base_[y])] * a(y, j) * d_[bloc_[x]];
  return gauche < droite ? -1 : gauche > droite ? 1 : 0;
}

void TableauEntier::eliminer(const std::vector<int>& lignes, std::size_t part, std::size_t parts,
                             int r, int c, const Entier& p, const Entier& dAvant) {
  Entier t, g;
  // Its share of the columns' divisors (row r does not change).
  if (savoir_)
    for (std::size_t j = part * largeur_ / parts; j < (part + 1) * largeur_ / parts; ++j) {
#if LEMKE_GMP
      mpz_gcd(z(parColonne_[j]), z(a_[static_cast<std::size_t>(r) * largeur_ + j]), z(p));
#else
      parColonne_[j] =
          boost::multiprecision::gcd(a_[static_cast<std::size_t>(r) * largeur_ + j], p);
#endif
      petitesColonnes_[j] = petit(parColonne_[j]);
    }
  const Entier* pivot = &a_[static_cast<std::size_t>(r) * largeur_];
  for (std::size_t k = part * lignes.size() / parts; k < (part + 1) * lignes.size() / parts; ++k) {
    const int i = lignes[k];
    Entier* ligne = &a_[static_cast<std::size_t>(i) * largeur_];
    const Entier& f = ligne[c];  // unchanged until the row is done
    if (savoir_) {
#if LEMKE_GMP
      if (f != 0) mpz_gcd(z(g), z(f), z(p));
#else
      if (f != 0) g = boost::multiprecision::gcd(f, p);
#endif
      parLigne_[i] = f == 0 ? 0 : petit(g);
    }
    eliminerLigne(ligne, pivot, 0, largeur_, static_cast<std::size_t>(c), p, dAvant, t);
    ligne[c] = 0;
  }
}

void TableauEntier::pivoter(int r, int c, int lo, int hi, int fils, bool savoir) {
  const int b = bloc_[r];
  for (int i = 0; i < n_; ++i) {
    if (i == r || a(i, c) == 0) continue;
    const bool eliminee = i >= lo && i < hi;
    if (eliminee != (bloc_[i] == b))
      throw std::logic_error("TableauEntier: a pivot that is not one of Gauss-Jordan");
  }
  const Entier p = a(r, c);
  const Entier dAvant = d_[b];
  // What the new entries' reduction will know (the rest in eliminer).
  savoir_ = savoir;
  if (savoir)
    communAvant_ = petit(boost::multiprecision::gcd(boost::multiprecision::abs(p), dAvant));
  std::vector<int> lignes;
  for (int i = 0; i < n_; ++i)
    if (bloc_[i] == b && i != r) lignes.push_back(i);
#if LEMKE_FILS
  // Threads only where each has enough entries to update.
  const std::size_t parts =
      std::max<std::size_t>(1, std::min<std::size_t>(static_cast<std::size_t>(std::max(fils, 1)),
                                                     lignes.size() * largeur_ / kEntreesParFil));
  if (parts > 1) {
    std::vector<std::thread> autres;
    std::vector<std::exception_ptr> erreurs(parts);
    for (std::size_t k = 1; k < parts; ++k)
      autres.emplace_back([&, k] {
        try {
          eliminer(lignes, k, parts, r, c, p, dAvant);
        } catch (...) {
          erreurs[k] = std::current_exception();
        }
      });
    try {
      eliminer(lignes, 0, parts, r, c, p, dAvant);
    } catch (...) {
      erreurs[0] = std::current_exception();
    }
    for (std::thread& f : autres) f.join();
    for (const std::exception_ptr& e : erreurs)
      if (e) std::rethrow_exception(e);
  } else {
    eliminer(lignes, 0, 1, r, c, p, dAvant);
  }
#else
  static_cast<void>(fils);  // one thread in a build without them
  eliminer(lignes, 0, 1, r, c, p, dAvant);
#endif
  if (p.sign() < 0) {
    for (int i = 0; i < n_; ++i)
      if (bloc_[i] == b)
        for (std::size_t j = 0; j < largeur_; ++j) {
          Entier& x = a_[static_cast<std::size_t>(i) * largeur_ + j];
#if LEMKE_GMP
          mpz_neg(z(x), z(x));
#else
          x = -x;
#endif
        }
    d_[b] = -p;
  } else {
    d_[b] = p;
  }
  base_[r] = c;
  dernierBloc_ = b;
  ligne_ = r;
  toutChange_ = false;
}

bool TableauEntier::diviseurCommun(int i, int j, Entier& g) const {
  const Entier& x = a(i, j);
  const Entier& d = d_[bloc_[i]];
  if (d == 1) return false;
#if LEMKE_GMP
  if (!toutChange_ && savoir_ && bloc_[i] == dernierBloc_) {
    if (i == ligne_) {
      const Entier& v = parColonne_[colonne(j)];
      if (v == 1) return false;
      g = v;
      return true;
    }
    // A prime of the common divisor divides the previous denominator, or
    // A[i][c] or A[r][j] before the pivot: it divides S, when S is small.
    unsigned long S = 0;
    const unsigned long u = parLigne_[i], v = petitesColonnes_[colonne(j)];
    if (u != 0 && v != 0 && communAvant_ != 0 && !__builtin_mul_overflow(u, v, &S) &&
        !__builtin_mul_overflow(S, communAvant_, &S)) {
      if (S == 1) return false;
      unsigned long s = mpz_gcd_ui(nullptr, z(d), S);
      unsigned long h = s == 1 ? 1 : mpz_gcd_ui(nullptr, z(x), s);
      if (h == 1) return false;
      // The part of gcd(x, d) made of the primes of h, by small divisors.
      Entier xx(x), dd(d);
      g = 1;
      while (h != 1) {
        mpz_mul_ui(z(g), z(g), h);
        mpz_divexact_ui(z(xx), z(xx), h);
        mpz_divexact_ui(z(dd), z(dd), h);
        s = mpz_gcd_ui(nullptr, z(dd), h);
        h = s == 1 ? 1 : mpz_gcd_ui(nullptr, z(xx), s);
      }
      return true;
    }
  }
  mpz_gcd(z(g), z(x), z(d));
#else
  g = boost::multiprecision::gcd(x, d);
#endif
  return g != 1;
}

Rationnel TableauEntier::valeur(int i, int j) const {
  Rationnel v;
  ecrireValeur(v, i, j);
  return v;
}

void TableauEntier::ecrireValeur(Rationnel& v, int i, int j) const {
  const Entier& x = a(i, j);
  if (x == 0) {
    v = 0;
    return;
  }
  const Entier& d = d_[bloc_[i]];
#if LEMKE_GMP
  mpz_ptr num = mpq_numref(v.backend().data()), den = mpq_denref(v.backend().data());
  if (!diviseurCommun(i, j, commun_)) {
    mpz_set(num, z(x));
    mpz_set(den, z(d));
  } else {
    mpz_divexact(num, z(x), z(commun_));
    mpz_divexact(den, z(d), z(commun_));
  }
  if (echelles_) {
    // (u / v) * (e / f) with u / v and e / f in lowest terms.
    Entier e = c_[colonne(base_[i])], f = c_[colonne(j)];
    if (e != f) {
      Entier h = boost::multiprecision::gcd(e, f);
      e /= h;
      f /= h;
      mpz_gcd(z(h), num, z(f));
      mpz_divexact(num, num, z(h));
      mpz_divexact(z(f), z(f), z(h));
      mpz_gcd(z(h), z(e), den);
      mpz_divexact(den, den, z(h));
      mpz_divexact(z(e), z(e), z(h));
      mpz_mul(num, num, z(e));
      mpz_mul(den, den, z(f));
    }
  }
#else
  v = Rationnel(c_[colonne(base_[i])] * x, c_[colonne(j)] * d);
#endif
}

void TableauEntier::ecrireLigne(SystemeDe<Rationnel>& s, int i) const {
  VecteurExact& ligne = s.T[i];
  ligne.resize(2 * static_cast<std::size_t>(n_) + 1);
  for (int j = 0; j < 2 * n_ + 1; ++j) ecrireValeur(ligne[j], i, j);
}

void TableauEntier::ecrireQ(SystemeDe<Rationnel>& s, bool toutes) const {
  for (int i = 0; i < n_; ++i)
    if (toutes || changee(i)) ecrireValeur(s.q[i], i, -1);
}

long long TableauEntier::chiffresAuPlus(int i) const {
  // The value c[b(k)] A[k][j] / (c[j] d) in lowest terms has a numerator
  // that divides c[b(k)] A[k][j] and a denominator that divides c[j] d.
  std::size_t plus = 0;
  auto entree = [&](int k, int j) {
    const Entier& x = a(k, j);
    if (x.sign() == 0) return;  // 0: one digit
    plus = std::max(
        {plus, bits(c_[colonne(base_[k])]) + bits(x), bits(c_[colonne(j)]) + bits(d_[bloc_[k]])});
  };
  for (int j = 0; j < 2 * n_ + 1; ++j) entree(i, j);
  for (int k = 0; k < n_; ++k) entree(k, -1);
  return chiffresDeBits(plus);
}

namespace {

// The bits of a rational's numerator and denominator (a non-zero one),
// read in place.
std::size_t bitsDuNumerateur(const Rationnel& v) {
#if LEMKE_GMP
  return mpz_sizeinbase(mpq_numref(v.backend().data()), 2);
#else
  return bits(Entier(numerator(v)));
#endif
}
std::size_t bitsDuDenominateur(const Rationnel& v) {
#if LEMKE_GMP
  return mpz_sizeinbase(mpq_denref(v.backend().data()), 2);
#else
  return bits(Entier(denominator(v)));
#endif
}

}  // namespace

long long TableauEntier::chiffresDesPivotsAuPlus(const SystemeDe<Rationnel>& s) {
  // Column j's integers are num(v) c_j / den(v), c_j the least common
  // multiple of its denominators: below 2^(bits(num) + bits(c_j) -
  // bits(den) + 1). log2 of a column's norm is at most its largest entry's
  // bits plus half the log2 of its non-zero entries.
  const int n = s.n();
  std::vector<double> normes;
  std::size_t echelle = 0;
  for (int j = -1; j <= 2 * n; ++j) {
    auto entree = [&](int i) -> const Rationnel& { return j < 0 ? s.q[i] : s.T[i][j]; };
    Entier c(1);
    for (int i = 0; i < n; ++i) {
      const Rationnel& v = entree(i);
      if (bitsDuDenominateur(v) == 1) continue;  // 1
      const Entier den(denominator(v));
      c = c / boost::multiprecision::gcd(c, den) * den;
    }
    const std::size_t bitsDeC = bits(c);
    std::size_t plus = 0, nonNuls = 0;
    for (int i = 0; i < n; ++i) {
      const Rationnel& v = entree(i);
      if (v.sign() == 0) continue;
      const std::size_t haut = bitsDuNumerateur(v) + bitsDeC + 1, bas = bitsDuDenominateur(v);
      plus = std::max(plus, haut > bas ? haut - bas : 1);
      ++nonNuls;
    }
    normes.push_back(nonNuls == 0 ? 0.0
                                  : static_cast<double>(plus) +
                                        0.5 * std::log2(static_cast<double>(nonNuls)));
    echelle = std::max(echelle, bitsDeC);
  }
  std::sort(normes.begin(), normes.end(), std::greater<>());
  double hadamard = 2;  // the rounding of the sum, and one bit of the bound's floor
  for (int k = 0; k < n && k < static_cast<int>(normes.size()); ++k) hadamard += normes[k];
  return chiffresDeBits(echelle + static_cast<std::size_t>(std::ceil(hadamard)));
}

SystemeDe<Rationnel> TableauEntier::systeme() const {
  SystemeDe<Rationnel> s;
  s.T.assign(static_cast<std::size_t>(n_), VecteurExact(2 * static_cast<std::size_t>(n_) + 1));
  s.q.resize(static_cast<std::size_t>(n_));
  s.base.assign(base_.begin(), base_.end());
  for (int i = 0; i < n_; ++i) {
    ecrireLigne(s, i);
    s.q[i] = valeur(i, -1);
  }
  return s;
}

}  // namespace lemke
