#include "flux.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "chiffres.h"

namespace lemke {

Flux::Flux(std::FILE* fichier) : fichier_(fichier), tampon_(new char[kTailleBloc]) {}

int Flux::regarderLoin() {
  remplir(1);
  return debut_ < fin_ ? static_cast<unsigned char>(tampon_[debut_]) : EOF;
}

void Flux::remplir(std::size_t taille) {
  if (fin_ - debut_ >= taille || epuise_) return;
  std::memmove(tampon_.get(), tampon_.get() + debut_, fin_ - debut_);
  fin_ -= debut_;
  debut_ = 0;
  // fread gives less than asked only when the file has ended (or failed):
  // one call fills the buffer, which holds more than any preview.
  const std::size_t demande = kTailleBloc - fin_;
  const std::size_t lus = std::fread(tampon_.get() + fin_, 1, demande, fichier_);
  fin_ += lus;
  if (lus < demande) epuise_ = true;
}

std::string Flux::apercu(std::size_t taille) {
  taille = std::min(taille, kApercuMax);
  remplir(taille);
  return std::string(tampon_.get() + debut_, std::min(taille, fin_ - debut_));
}

namespace {

// White space as the C library's "C" locale has it.
bool estBlanc(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool estChiffre(int c) { return c >= '0' && c <= '9'; }

bool estChiffreHexa(int c) {
  return estChiffre(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The ASCII lower case of a byte; other bytes and EOF unchanged.
int minuscule(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool estSigne(int c) { return c == '+' || c == '-'; }

// Takes one byte per letter of `mot` (lower case), appending each to `lu`,
// and stops at the first that differs in any case: that byte is taken too.
// Returns true when every letter matched.
bool lireMot(Flux& flux, std::string_view mot, std::string& lu) {
  for (char attendu : mot) {
    const int c = flux.prendre();
    if (c == EOF) return false;
    lu += static_cast<char>(c);
    if (minuscule(c) != attendu) return false;
  }
  return true;
}

// The value of an exponent's digits, held at a bound far beyond any that
// matters.
long long valeurExposant(std::string_view chiffres) {
  constexpr long long kPlafond = 1'000'000'000'000'000LL;
  const bool negatif = !chiffres.empty() && chiffres.front() == '-';
  if (!chiffres.empty() && estSigne(chiffres.front())) chiffres.remove_prefix(1);
  long long e = 0;
  for (char c : chiffres) e = std::min(kPlafond, e * 10 + (c - '0'));
  return negatif ? -e : e;
}

// For a decimal number that std::from_chars finds out of range: true when it
// is too large for a double, false when too small. `chiffres` is the number
// without its sign. The exact bounds do not matter: whatever overflows is far
// above 1 and whatever underflows far below.
[[maybe_unused]] bool debordeVersLeHaut(std::string_view chiffres) {
  long long entiers = 0;        // digits from the first nonzero one to the point
  long long zerosFraction = 0;  // zeros between the point and the first nonzero digit
  bool point = false, nonNul = false;
  std::size_t i = 0;
  for (; i < chiffres.size() && chiffres[i] != 'e' && chiffres[i] != 'E'; ++i) {
    const char c = chiffres[i];
    if (c == '.') {
      point = true;
    } else if (nonNul || c != '0') {
      nonNul = true;
      if (!point) ++entiers;
    } else if (point) {
      ++zerosFraction;
    }
  }
  const long long exposant = i < chiffres.size() ? valeurExposant(chiffres.substr(i + 1)) : 0;
  return (entiers > 0 ? entiers : -zerosFraction) + exposant > 0;
}

int valeurHexa(char c) {
  if (estChiffre(c)) return c - '0';
  return minuscule(c) - 'a' + 10;
}

// The double that the hexadecimal digits `chiffres` (after "0x", with their
// point and "p" exponent) stand for, rounded as glibc rounds them: to nearest,
// ties to even, except that a result below the smallest normal double is
// rounded without the bit just below the 53 leading ones, as if it were zero
// (so 0x1.00000000000018p-1023 gives 0x1p-1023, not the next double up).
double convertirHexa(std::string_view chiffres) {
  std::uint64_t m = 0;    // the first 16 significant digits
  int significatifs = 0;  // how many of them there are
  bool reste = false;     // a nonzero digit after those
  long long echelle = 0;  // the value is about m · 2^(echelle + exponent)
  bool point = false;
  std::size_t i = 0;
  for (; i < chiffres.size() && minuscule(chiffres[i]) != 'p'; ++i) {
    const char c = chiffres[i];
    if (c == '.') {
      point = true;
      continue;
    }
    const int d = valeurHexa(c);
    if (significatifs == 0 && d == 0) {
      if (point) echelle -= 4;
    } else if (significatifs < 16) {
      m = m * 16 + static_cast<unsigned>(d);
      ++significatifs;
      if (point) echelle -= 4;
    } else {
      reste = reste || d != 0;
      if (!point) echelle += 4;
    }
  }
  if (m == 0) return 0.0;
  const long long exposant = i < chiffres.size() ? valeurExposant(chiffres.substr(i + 1)) : 0;

  // The 53 leading bits, the bit after them and whether any bit below is set.
  const int bits = 64 - std::countl_zero(m);
  const long long e = echelle + exposant + bits - 1;  // the leading bit's power of 2
  std::uint64_t mantisse = m;
  bool arrondi = false, collant = reste;
  if (bits > 53) {
    const int decale = bits - 53;
    mantisse = m >> decale;
    arrondi = (m >> (decale - 1)) & 1;
    collant = collant || (m & ((std::uint64_t{1} << (decale - 1)) - 1)) != 0;
  } else {
    mantisse = m << (53 - bits);
  }
  if (e > 1023) return std::numeric_limits<double>::infinity();
  if (e < -1022) {
    const long long decale = -1022 - e;
    if (decale > 53) return 0.0;
    const std::uint64_t coupe = std::uint64_t{1} << (decale - 1);
    std::uint64_t sousNormal = mantisse >> decale;
    if ((mantisse & coupe) != 0 &&
        (collant || (mantisse & (coupe - 1)) != 0 || (sousNormal & 1) != 0))
      ++sousNormal;  // may carry into the smallest normal, which the bits encode the same way
    return doubleDesBits(sousNormal);
  }
  long long exposantFinal = e;
  if (arrondi && (collant || (mantisse & 1) != 0)) {
    ++mantisse;
    if (mantisse >> 53) {
      mantisse >>= 1;
      ++exposantFinal;
    }
  }
  if (exposantFinal > 1023) return std::numeric_limits<double>::infinity();
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  return doubleDesBits((static_cast<std::uint64_t>(exposantFinal + 1023) << 52) |
                       (mantisse & kFraction));
}

// The decimal digits `chiffres` (no sign, no exponent) of at most 15
// significant digits, at most 22 after the point, as the double nearest to
// them, into v: the integer of the digits and the power of ten are then
// exact doubles, and their one quotient, rounded to the nearest, is that
// double. Returns false, v untouched, for every other text (strtod's then,
// whose decimal arithmetic is slow where long double is emulated).
bool decimalCourt(std::string_view chiffres, double& v) {
  static constexpr double kPuissances[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t m = 0;
  int significatifs = 0, apresPoint = 0;
  bool point = false, chiffre = false;
  for (const char c : chiffres) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!estChiffre(c)) return false;  // an exponent, or what lireReel would not take
    chiffre = true;
    if (point) ++apresPoint;
    if (m == 0 && c == '0') continue;
    if (++significatifs > 15) return false;
    m = m * 10 + static_cast<unsigned>(c - '0');
  }
  if (!chiffre || apresPoint > 22) return false;
  v = static_cast<double>(m) / kPuissances[apresPoint];
  return true;
}

// The double nearest to the decimal digits `chiffres` (no sign; a point and
// an exponent as lireReel takes them): an infinity when too large, zero or a
// subnormal when too small. Short ones by decimalCourt; the others by std::from_chars where the C++
// library has it for doubles; otherwise (older libc++, such as Debian 12's) by strtod, which rounds
// as well on the C libraries this builds with, and reads the full stop as
// the decimal point since the program never changes the "C" locale.
double convertirDecimal(std::string_view chiffres) {
  double v = 0.0;
  if (decimalCourt(chiffres, v)) return v;
#if defined(__cpp_lib_to_chars)
  const auto resultat = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), v);
  if (resultat.ec == std::errc::result_out_of_range)
    v = debordeVersLeHaut(chiffres) ? std::numeric_limits<double>::infinity() : 0.0;
  return v;
#else
  const std::string termine(chiffres);
  return std::strtod(termine.c_str(), nullptr);
#endif
}

// The double that `nombre` denotes: an optional sign, then decimal digits (see
// convertirDecimal) or "0x" and hexadecimal digits.
double convertir(std::string_view nombre) {
  bool negatif = false;
  if (estSigne(nombre.front())) {
    negatif = nombre.front() == '-';
    nombre.remove_prefix(1);
  }
  double v = 0.0;
  if (nombre.size() > 2 && nombre[0] == '0' && minuscule(nombre[1]) == 'x') {
    v = convertirHexa(nombre.substr(2));
  } else {
    v = convertirDecimal(nombre);
  }
  return negatif ? -v : v;
}

}  // namespace

double doubleDuTexte(std::string_view nombre) { return nombre.empty() ? 0.0 : convertir(nombre); }

bool lireEntete(Flux& flux, std::string& motCle) {
  for (char attendu : std::string_view("#type:")) {
    if (flux.regarder() != static_cast<unsigned char>(attendu)) return false;
    flux.prendre();
  }
  lireBlancs(flux);
  std::string mot;
  constexpr std::size_t kLongueurMax = 63;
  while (mot.size() < kLongueurMax) {
    const int c = flux.regarder();
    if (c == EOF || estBlanc(c)) break;
    mot += static_cast<char>(flux.prendre());
  }
  if (mot.empty()) return false;
  lireBlancs(flux);
  motCle = std::move(mot);
  return true;
}

bool lireEntier(Flux& flux, long long& valeur) {
  lireBlancs(flux);
  bool negatif = false;
  if (estSigne(flux.regarder())) negatif = flux.prendre() == '-';
  if (!estChiffre(flux.regarder())) return false;
  // The magnitude, held at the largest that the sign allows.
  const unsigned long long limite =
      static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negatif ? 1 : 0);
  unsigned long long m = 0;
  while (estChiffre(flux.regarder())) {
    const unsigned chiffre = static_cast<unsigned>(flux.prendre() - '0');
    m = m > (limite - chiffre) / 10 ? limite : m * 10 + chiffre;
  }
  if (!negatif) {
    valeur = static_cast<long long>(m);
  } else if (m == limite) {
    valeur = std::numeric_limits<long long>::min();
  } else {
    valeur = -static_cast<long long>(m);
  }
  return true;
}

bool lireReel(Flux& flux, double& valeur, ReelLu& reel) {
  lireBlancs(flux);
  std::string& lu = reel.pris;  // every character taken after the white space
  lu.clear();
  if (estSigne(flux.regarder())) lu += static_cast<char>(flux.prendre());
  const std::size_t signe = lu.size();
  int c = flux.regarder();
  if (c == EOF) return false;

  if (minuscule(c) == 'i' || minuscule(c) == 'n') {
    const bool infini = minuscule(c) == 'i';
    if (!lireMot(flux, infini ? "inf" : "nan", lu)) return false;
    // After "inf", a further "i" commits to "infinity".
    if (infini && minuscule(flux.regarder()) == 'i' && !lireMot(flux, "inity", lu)) return false;
    const double v = infini ? std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::quiet_NaN();
    valeur = lu.front() == '-' ? -v : v;
    reel.longueur = lu.size();
    return true;
  }

  // Digits with at most one point and one exponent, the exponent only after a
  // digit; its sign only right after its letter. Hexadecimal after "0x", where
  // the exponent is "p" and its digits are decimal.
  bool hexa = false, chiffre = false, point = false, exposant = false;
  char lettreExposant = 'e';
  std::size_t debutExposant = 0;
  if (c == '0') {
    lu += static_cast<char>(flux.prendre());
    c = flux.regarder();
    if (minuscule(c) == 'x') {
      lu += static_cast<char>(flux.prendre());
      c = flux.regarder();
      hexa = true;
      lettreExposant = 'p';
    } else {
      chiffre = true;
    }
  }
  for (;; c = flux.regarder()) {
    if (estChiffre(c) || (hexa && !exposant && estChiffreHexa(c))) {
      chiffre = true;
    } else if (exposant && estSigne(c) && minuscule(lu.back()) == lettreExposant) {
    } else if (chiffre && !exposant && minuscule(c) == lettreExposant) {
      exposant = point = true;
      debutExposant = lu.size();
    } else if (!point && c == '.') {
      point = true;
    } else {
      break;
    }
    lu += static_cast<char>(flux.prendre());
  }
  if (lu.size() == signe || (hexa && lu.size() == signe + 2)) return false;

  // The number is the longest prefix that stands for one: an exponent
  // without digits is left out, and "0x." stands for its "0".
  std::string_view nombre = lu;
  if (!chiffre) {
    if (!hexa) return false;
    nombre = nombre.substr(0, signe + 1);
  } else if (exposant && !estChiffre(lu.back())) {
    nombre = nombre.substr(0, debutExposant);
  }
  valeur = convertir(nombre);
  reel.longueur = nombre.size();
  return true;
}

bool lireReel(Flux& flux, double& valeur, std::string* texte) {
  ReelLu lu;
  if (!lireReel(flux, valeur, lu)) return false;
  if (texte != nullptr) *texte = lu.pris.substr(0, lu.longueur);
  return true;
}

void lireBlancs(Flux& flux) {
  while (estBlanc(flux.regarder())) flux.prendre();
}

bool lireCaractere(Flux& flux, char& c) {
  const int lu = flux.prendre();
  if (lu == EOF) return false;
  c = static_cast<char>(lu);
  return true;
}

std::string sauterLigne(Flux& flux) {
  std::string pris;
  constexpr std::size_t kPortee = 4;  // a buffer of five bytes, less its terminator
  while (pris.size() < kPortee) {
    const int c = flux.prendre();
    if (c == EOF) break;
    pris += static_cast<char>(c);
    if (c == '\n') break;
  }
  return pris;
}

}  // namespace lemke
