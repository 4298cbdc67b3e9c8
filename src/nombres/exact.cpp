#include "exact.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace lemke {

namespace {

int valeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

using Entier = decltype(boost::multiprecision::numerator(Rationnel()));

Entier puissance(unsigned base, long long e) {
  Entier r = 1, b = base;
  for (; e > 0; e >>= 1) {
    if (e & 1) r *= b;
    b *= b;
  }
  return r;
}

}  // namespace

Rationnel rationnelDuDouble(double v) {
  if (v == 0 || !std::isfinite(v)) return Rationnel(0);
  int e;
  const double m = std::frexp(v, &e);  // v = m × 2^e, 0.5 <= |m| < 1
  const auto entier = static_cast<std::int64_t>(std::ldexp(m, 53));
  Rationnel r = Rationnel(entier);
  e -= 53;
  const Entier deux = puissance(2, e < 0 ? -e : e);
  return e < 0 ? r / Rationnel(deux) : r * Rationnel(deux);
}

namespace {

// A number's text without fraction bar, cut into its parts: its value is
// the integer of `chiffres` (in `base`, no zero at either end; empty for a
// zero) times base^puissance in decimal, times 2^puissance in hexadecimal.
struct TexteDecoupe {
  bool negatif = false;
  unsigned base = 10;
  std::string_view entiers, decimales;  // the digits before and after the point
  long long puissance = 0;
};

// Exponents are held at this size, far beyond any that can be computed and
// far below the ends of long long, so that the counts cannot overflow.
constexpr long long kExposantPlafond = 1'000'000'000'000'000LL;

// The parts of `texte` (the form of valeurExacte without a fraction bar);
// false when it is not of that form.
bool decouper(std::string_view texte, TexteDecoupe& d) {
  std::size_t i = 0;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) d.negatif = texte[i++] == '-';
  const bool hexa = texte.size() >= i + 2 && texte[i] == '0' &&
                    (texte[i + 1] == 'x' || texte[i + 1] == 'X');
  if (hexa) i += 2;
  d.base = hexa ? 16 : 10;
  const auto chiffresDepuis = [&](std::size_t debut) {
    while (i < texte.size() && valeurChiffre(texte[i]) >= 0 &&
           valeurChiffre(texte[i]) < static_cast<int>(d.base))
      ++i;
    return texte.substr(debut, i - debut);
  };
  d.entiers = chiffresDepuis(i);
  if (i < texte.size() && texte[i] == '.') {
    ++i;
    d.decimales = chiffresDepuis(i);
  }
  if (d.entiers.empty() && d.decimales.empty()) return false;
  long long exposant = 0;
  const char lettre = hexa ? 'p' : 'e';
  if (i < texte.size() && (texte[i] == lettre || texte[i] == lettre - 'a' + 'A')) {
    ++i;
    bool moins = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) moins = texte[i++] == '-';
    const std::size_t debut = i;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
      exposant = std::min(exposant * 10 + (texte[i] - '0'), kExposantPlafond);
    if (i == debut) return false;
    if (moins) exposant = -exposant;
  }
  if (i != texte.size()) return false;
  // The zeros at both ends of the digits dropped, those at the end into the power.
  const long long parChiffre = hexa ? 4 : 1;
  d.puissance = exposant - parChiffre * static_cast<long long>(d.decimales.size());
  while (!d.decimales.empty() && d.decimales.back() == '0') {
    d.decimales.remove_suffix(1);
    d.puissance += parChiffre;
  }
  if (d.decimales.empty())
    while (!d.entiers.empty() && d.entiers.back() == '0') {
      d.entiers.remove_suffix(1);
      d.puissance += parChiffre;
    }
  while (!d.entiers.empty() && d.entiers.front() == '0') d.entiers.remove_prefix(1);
  if (d.entiers.empty())
    while (!d.decimales.empty() && d.decimales.front() == '0') d.decimales.remove_prefix(1);
  return true;
}

// The digits of a text cut into its parts, as chiffresDuTexte counts them.
long long chiffresDe(const TexteDecoupe& d) {
  const auto n = static_cast<long long>(d.entiers.size() + d.decimales.size());
  if (n == 0) return 1;
  const long long p = d.puissance;
  if (d.base == 10) return p >= 0 ? n + p : std::max(n, 1 - p);
  // In bits, then in decimal digits.
  const long long bits = p >= 0 ? 4 * n + p : std::max(4 * n, 1 - p);
  return static_cast<long long>(std::ceil(static_cast<double>(bits) * 0.30102999566398120));
}

// The digits of a long integer read by halves: the value of the upper half
// times base^(length of the lower half), plus the lower half, the powers
// made once each by squaring. In time M(n) log n, M the time of a product.
class LectureParMoities {
 public:
  LectureParMoities(unsigned base, const std::function<bool()>& arreter)
      : base_(base), paquet_(base == 10 ? 19 : 15), arreter_(arreter) {}

  // The integer of `chiffres` (two views read one after the other, all
  // digits of the base) into r; false when `arreter` stopped it.
  bool lire(std::string_view haut, std::string_view bas, Entier& r) {
    haut_ = haut;
    bas_ = bas;
    return valeur(0, haut.size() + bas.size(), r);
  }

 private:
  // The digits from a to b: a digit of the two views as one sequence.
  char chiffre(std::size_t k) const { return k < haut_.size() ? haut_[k] : bas_[k - haut_.size()]; }

  // The value of the digits [a, b) into r.
  bool valeur(std::size_t a, std::size_t b, Entier& r) {
    const std::size_t n = b - a, feuille = kPaquetsParFeuille * paquet_;
    if (n <= feuille) {
      r = 0;
      for (std::size_t k = a; k < b;) {
        std::uint64_t paquet = 0, echelle = 1;
        for (const std::size_t fin = std::min(b, k + paquet_); k < fin; ++k) {
          paquet = paquet * base_ + static_cast<unsigned>(valeurChiffre(chiffre(k)));
          echelle *= base_;
        }
        r *= echelle;
        r += paquet;
      }
      return true;
    }
    // The lower part: the largest feuille × 2^j digits shorter than n.
    std::size_t j = 0, bas = feuille;
    while (2 * bas < n) {
      bas *= 2;
      ++j;
    }
    if (n >= kChiffresEntreArrets && arreter_ && arreter_()) return false;
    Entier haut;
    if (!valeur(a, b - bas, haut) || !valeur(b - bas, b, r)) return false;
    haut *= puissance(j);
    r += haut;
    return true;
  }

  // base^(feuille × 2^j).
  const Entier& puissance(std::size_t j) {
    if (puissances_.empty()) {
      Entier p = 1;
      for (std::size_t k = 0; k < kPaquetsParFeuille * paquet_; ++k) p *= base_;
      puissances_.push_back(p);
    }
    while (puissances_.size() <= j) puissances_.push_back(puissances_.back() * puissances_.back());
    return puissances_[j];
  }

  static constexpr std::size_t kPaquetsParFeuille = 16;
  // Digits from which a step asks whether to stop.
  static constexpr std::size_t kChiffresEntreArrets = 1 << 14;

  unsigned base_;
  std::size_t paquet_;  // the digits that fit in 64 bits
  const std::function<bool()>& arreter_;
  std::string_view haut_, bas_;
  std::vector<Entier> puissances_;
};

// Beyond these digits no machine holds a number: refused even without a bound.
constexpr long long kChiffresCalculables = 1LL << 30;

// The powers from which the computation asks whether to stop.
constexpr long long kGrandePuissance = 1 << 14;

// The exact value of a text cut into its parts, within `bornes`.
IssueExacte valeurDe(const TexteDecoupe& d, Rationnel& valeur, const BornesExactes& bornes) {
  const long long chiffres = chiffresDe(d);
  if ((bornes.chiffres > 0 && chiffres > bornes.chiffres) || chiffres > kChiffresCalculables)
    return IssueExacte::TropDeChiffres;
  Entier m;
  if (!LectureParMoities(d.base, bornes.arreter).lire(d.entiers, d.decimales, m))
    return IssueExacte::Interrompue;
  if (m != 0 && d.puissance != 0) {
    // A large power asks first, as the long digit strings do.
    if ((d.puissance >= kGrandePuissance || d.puissance <= -kGrandePuissance) && bornes.arreter &&
        bornes.arreter())
      return IssueExacte::Interrompue;
    const unsigned facteur = d.base == 10 ? 10 : 2;
    const Entier p = boost::multiprecision::pow(
        Entier(facteur), static_cast<unsigned>(d.puissance < 0 ? -d.puissance : d.puissance));
    if (d.puissance > 0) {
      m *= p;
    } else {
      valeur = Rationnel(m, p);
      if (d.negatif) valeur = -valeur;
      return IssueExacte::Exacte;
    }
  }
  valeur = Rationnel(d.negatif ? Entier(-m) : m);
  return IssueExacte::Exacte;
}

}  // namespace

IssueExacte valeurExacte(std::string_view texte, Rationnel& valeur, const BornesExactes& bornes) {
  const std::size_t barre = texte.find('/');
  TexteDecoupe p, q;
  if (barre == std::string_view::npos) {
    if (!decouper(texte, p)) return IssueExacte::PasUnNombre;
    return valeurDe(p, valeur, bornes);
  }
  // "p/q": a signed numerator over a denominator without sign, neither empty nor zero.
  const std::string_view numerateur = texte.substr(0, barre),
                         denominateur = texte.substr(barre + 1);
  if (denominateur.starts_with('+') || denominateur.starts_with('-') || !decouper(numerateur, p) ||
      !decouper(denominateur, q) || (q.entiers.empty() && q.decimales.empty()))
    return IssueExacte::PasUnNombre;
  Rationnel a, b;
  IssueExacte issue = valeurDe(p, a, bornes);
  if (issue == IssueExacte::Exacte) issue = valeurDe(q, b, bornes);
  if (issue != IssueExacte::Exacte) return issue;
  valeur = a / b;
  return IssueExacte::Exacte;
}

long long chiffresDuTexte(std::string_view texte) {
  const std::size_t barre = texte.find('/');
  TexteDecoupe p, q;
  if (barre == std::string_view::npos) return decouper(texte, p) ? chiffresDe(p) : 0;
  if (!decouper(texte.substr(0, barre), p) || !decouper(texte.substr(barre + 1), q)) return 0;
  return std::max(chiffresDe(p), chiffresDe(q));
}

Rationnel rationnelDuTexte(std::string_view texte, double approche) {
  Rationnel r;
  if (valeurExacte(texte, r) == IssueExacte::Exacte) return r;
  return rationnelDuDouble(approche);
}

// The written form of r into `tampon` (its room kept from one number to the
// next); the text returned lives there.
std::string_view EcritureExacte::ecrire(const Rationnel& r) {
#if LEMKE_GMP
  mpz_srcptr num = mpq_numref(r.backend().data()), den = mpq_denref(r.backend().data());
  if (mpz_cmp_ui(den, 1) == 0) return ecrireExact(r, tampon_);
  if (texteDenominateur_.empty() || mpz_cmp(den, denominateur_.backend().data()) != 0) {
    mpz_set(denominateur_.backend().data(), den);
    texteDenominateur_.resize(mpz_sizeinbase(den, 10) + 1);
    mpz_get_str(texteDenominateur_.data(), 10, den);
    texteDenominateur_.resize(std::strlen(texteDenominateur_.data()));
  }
  tampon_.resize(mpz_sizeinbase(num, 10) + texteDenominateur_.size() + 3);
  mpz_get_str(tampon_.data(), 10, num);
  std::size_t longueur = std::strlen(tampon_.data());
  tampon_[longueur++] = '/';
  tampon_.replace(longueur, texteDenominateur_.size(), texteDenominateur_);
  longueur += texteDenominateur_.size();
  return std::string_view(tampon_.data(), longueur);
#else
  return ecrireExact(r, tampon_);
#endif
}

std::string_view ecrireExact(const Rationnel& r, std::string& tampon) {
#if LEMKE_GMP
  mpz_srcptr num = mpq_numref(r.backend().data()), den = mpq_denref(r.backend().data());
  const bool entier = mpz_cmp_ui(den, 1) == 0;
  tampon.resize(mpz_sizeinbase(num, 10) + (entier ? 0 : mpz_sizeinbase(den, 10)) + 3);
  mpz_get_str(tampon.data(), 10, num);
  std::size_t longueur = std::strlen(tampon.data());
  if (!entier) {
    tampon[longueur++] = '/';
    mpz_get_str(tampon.data() + longueur, 10, den);
    longueur += std::strlen(tampon.data() + longueur);
  }
  return std::string_view(tampon.data(), longueur);
#else
  const Entier num = boost::multiprecision::numerator(r);
  const Entier den = boost::multiprecision::denominator(r);
  tampon = den == 1 ? num.str() : num.str() + "/" + den.str();
  return tampon;
#endif
}

std::string texteExact(const Rationnel& r) {
  std::string tampon;
  return std::string(ecrireExact(r, tampon));
}

double enDouble(const Rationnel& r) { return r.convert_to<double>(); }

Vd enDouble(const VecteurExact& v) {
  Vd d;
  d.reserve(v.size());
  for (const Rationnel& r : v) d.push_back(enDouble(r));
  return d;
}

Mat enDouble(const MatriceExact& M) {
  Mat d;
  d.reserve(M.size());
  for (const VecteurExact& ligne : M) d.push_back(enDouble(ligne));
  return d;
}

}  // namespace lemke
