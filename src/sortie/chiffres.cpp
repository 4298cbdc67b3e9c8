#include "chiffres.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define LEMKE_TO_CHARS_DOUBLE 0
#else
#define LEMKE_TO_CHARS_DOUBLE 1
#endif

namespace lemke {

namespace {

// snprintf(format, precision, v) as a string, however long.
std::string printf(const char* format, int precision, double v) {
  char t[400];
  const int n = std::snprintf(t, sizeof t, format, precision, v);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof t) return std::string(t, n);
  std::string r(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(r.data(), r.size(), format, precision, v);
  r.pop_back();
  return r;
}

// Whether `texte`, which is entier × 10^puissance, reads back to v. When
// entier < 2^53 and |puissance| <= 22, both are exact doubles and one
// correctly rounded product or quotient is the value strtod reads; else
// strtod decides.
bool relu(const std::string& texte, unsigned long long entier, int puissance, double v) {
  static constexpr double kPuissances[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (entier < (1ULL << 53) && puissance >= -22 && puissance <= 22) {
    const double d = static_cast<double>(entier);
    return (puissance >= 0 ? d * kPuissances[puissance] : d / kPuissances[-puissance]) == v;
  }
  return std::strtod(texte.c_str(), nullptr) == v;
}

// The digits of the text of p + 1 significant digits that reads back to v
// (finite, positive), and the exponent of the first: v ~ d.ddd x 10^exposant.
// The nearest to v, else its neighbour on either side (at a power of two the
// doubles below are closer together: the nearest text can read as the one
// below); nothing when none of them does, except at 17 digits, which always
// do.
std::optional<std::string> chiffresRelus(double v, int p, int& exposant) {
  const std::string e = printf("%.*e", p, v);
  const std::size_t marque = e.find('e');
  exposant = std::atoi(e.c_str() + marque + 1);
  std::string chiffres;
  for (std::size_t i = 0; i < marque; ++i)
    if (e[i] != '.') chiffres += e[i];
  const unsigned long long entier = std::stoull(chiffres);
  const int puissance = exposant - p;  // the text is entier × 10^puissance
  if (relu(e, entier, puissance, v) || p >= 16) return chiffres;
  for (const unsigned long long voisin : {entier + 1, entier - 1}) {
    const std::string autres = std::to_string(voisin);
    if (autres.size() != chiffres.size()) continue;  // a carry changes the exponent
    const std::string texte = autres.substr(0, 1) + "." + autres.substr(1) + e.substr(marque);
    if (relu(texte, voisin, puissance, v)) return autres;
  }
  return std::nullopt;
}

// The shortest digits that read back to v (finite, positive) and the
// exponent of the first. A shorter text that reads back to v, padded with
// zeros, is a text of 15 digits that does: when none of 15 digits does, the
// search starts at 16 (most computed values need 16 or 17).
std::string chiffresCourts(double v, int& exposant) {
  const int debut = chiffresRelus(v, 14, exposant) ? 0 : 15;
  for (int p = debut;; ++p)
    if (std::optional<std::string> c = chiffresRelus(v, p, exposant)) return *c;
}

}  // namespace

std::string texteCourtParPrintf(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::string texte = std::signbit(v) ? "-" : "";
  if (v == 0) return texte += '0';
  int e = 0;
  const std::string c = chiffresCourts(std::fabs(v), e);
  const std::size_t n = c.size();
  std::string scientifique(1, c[0]);
  if (n > 1) {
    scientifique += '.';
    scientifique.append(c, 1);
  }
  scientifique += e < 0 ? "e-" : "e+";
  if (std::abs(e) < 10) scientifique += '0';
  scientifique += std::to_string(std::abs(e));
  std::string fixe;
  if (e < 0) {
    fixe = "0.";
    fixe.append(static_cast<std::size_t>(-e - 1), '0');
    fixe += c;
  } else if (n <= static_cast<std::size_t>(e) + 1) {
    // an integer: its exact digits, as long as the zeros and nearer
    fixe = printf("%.*f", 0, std::fabs(v));
  } else {
    fixe.assign(c, 0, static_cast<std::size_t>(e) + 1);
    fixe += '.';
    fixe.append(c, static_cast<std::size_t>(e) + 1);
  }
  return texte += fixe.size() <= scientifique.size() ? fixe : scientifique;
}

std::string texteCourt(double v) {
#if LEMKE_TO_CHARS_DOUBLE
  char t[64];
  return std::string(t, std::to_chars(t, t + sizeof t, v).ptr);
#else
  return texteCourtParPrintf(v);
#endif
}

std::string texteGeneral(double v, int precision) {
#if LEMKE_TO_CHARS_DOUBLE
  char t[64];
  return std::string(t,
                     std::to_chars(t, t + sizeof t, v, std::chars_format::general, precision).ptr);
#else
  return printf("%.*g", precision, v);
#endif
}

std::string texteFixe(double v, int decimales) {
#if LEMKE_TO_CHARS_DOUBLE
  char t[400];
  const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, decimales);
  if (r.ec == std::errc()) return std::string(t, r.ptr);
  std::string grand(4096, '\0');  // beyond 1e300 with many decimals
  return std::string(grand.data(), std::to_chars(grand.data(), grand.data() + grand.size(), v,
                                                 std::chars_format::fixed, decimales)
                                       .ptr);
#else
  return printf("%.*f", decimales, v);
#endif
}

}  // namespace lemke
