#include "exact.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace lemke {

namespace {

// Exponents whose power of ten is still reasonable to form exactly.
constexpr long long kExposantMax = 4000;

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

// The exact value of a decimal or hexadecimal text (rationnelDuTexte's
// form without a fraction bar), or nothing when the text is not of that
// form or its exponent too far from zero.
std::optional<Rationnel> valeurDuTexte(std::string_view texte) {
  std::size_t i = 0;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
  const bool hexa = texte.size() >= i + 2 && texte[i] == '0' &&
                    (texte[i + 1] == 'x' || texte[i + 1] == 'X');
  if (hexa) i += 2;
  const unsigned base = hexa ? 16 : 10;
  const char lettre = hexa ? 'p' : 'e';
  Entier mantisse = 0;
  long long decimales = 0;  // digits after the point
  bool point = false, chiffre = false;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    const int d = valeurChiffre(c);
    if (d < 0 || d >= static_cast<int>(base)) break;
    mantisse = mantisse * base + d;
    chiffre = true;
    if (point) ++decimales;
  }
  long long exposant = 0;
  if (i < texte.size() && (texte[i] == lettre || texte[i] == lettre - 'a' + 'A')) {
    ++i;
    bool moins = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) moins = texte[i++] == '-';
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
      exposant = std::min<long long>(exposant * 10 + (texte[i] - '0'), 1LL << 40);
    if (moins) exposant = -exposant;
  }
  if (!chiffre || i != texte.size()) return std::nullopt;
  // value = mantisse × base^-decimales × (10 or 2)^exposant
  long long puissanceDix = hexa ? 0 : exposant - decimales;
  long long puissanceDeux = hexa ? exposant - 4 * decimales : 0;
  if (puissanceDix < -kExposantMax || puissanceDix > kExposantMax ||
      puissanceDeux < -4 * kExposantMax || puissanceDeux > 4 * kExposantMax)
    return std::nullopt;
  Rationnel r(mantisse);
  if (puissanceDix != 0) {
    const Rationnel p(puissance(10, puissanceDix < 0 ? -puissanceDix : puissanceDix));
    r = puissanceDix < 0 ? r / p : r * p;
  }
  if (puissanceDeux != 0) {
    const Rationnel p(puissance(2, puissanceDeux < 0 ? -puissanceDeux : puissanceDeux));
    r = puissanceDeux < 0 ? r / p : r * p;
  }
  return negatif ? -r : r;
}

}  // namespace

Rationnel rationnelDuTexte(std::string_view texte, double approche) {
  const std::size_t barre = texte.find('/');
  if (barre == std::string_view::npos)
    return valeurDuTexte(texte).value_or(rationnelDuDouble(approche));
  // "p/q": a signed numerator over a denominator without sign, neither empty.
  const std::string_view numerateur = texte.substr(0, barre),
                         denominateur = texte.substr(barre + 1);
  const auto p = valeurDuTexte(numerateur), q = valeurDuTexte(denominateur);
  if (!p || !q || *q == 0 || denominateur.starts_with('+') || denominateur.starts_with('-'))
    return rationnelDuDouble(approche);
  return *p / *q;
}

// The written form of r into `tampon` (its room kept from one number to the
// next); the text returned lives there.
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
