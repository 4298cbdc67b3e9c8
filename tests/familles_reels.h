// Families of doubles on which the fast formatter is compared with snprintf,
// shared by the unit test and the long sweep of bench/. Each family draws
// from its own seeded engine, so a failure can be replayed.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "formatage.h"

namespace familles {

namespace formatage = lemke::formatage;

// One family: its name and the function that gives its k-th value.
struct Famille {
  const char* nom;
  double (*tirer)(std::mt19937_64& h);
};

inline double deBits(std::uint64_t b) { return std::bit_cast<double>(b); }
inline double signeAuHasard(std::mt19937_64& h, double v) { return (h() & 1) ? -v : v; }
// v moved by -3 … +3 units in the last place.
inline double voisin(std::mt19937_64& h, double v) {
  const int pas = static_cast<int>(h() % 7) - 3;
  for (int i = 0; i < pas; ++i) v = std::nextafter(v, std::numeric_limits<double>::infinity());
  for (int i = 0; i > pas; --i) v = std::nextafter(v, -std::numeric_limits<double>::infinity());
  return v;
}

inline const Famille kFamilles[] = {
    // Any bit pattern: mostly huge or tiny magnitudes, some inf and nan.
    {"bits_quelconques", [](std::mt19937_64& h) { return deBits(h()); }},
    // The trace's range: magnitudes from 1e-12 to 1e15, uniform in the exponent.
    {"echelle_courante",
     [](std::mt19937_64& h) {
       const double u = static_cast<double>(h() >> 11) / 9007199254740992.0;
       return signeAuHasard(h, std::pow(10.0, -12 + 27 * u));
     }},
    // Exact halfway cases at the 5th and 10th decimal: t / 2^6 and t / 2^11
    // with t odd, for t of every size, and their neighbours.
    {"egalites_cinquieme",
     [](std::mt19937_64& h) {
       const std::uint64_t t = (h() >> (11 + h() % 50)) | 1;
       const double v = std::ldexp(static_cast<double>(t), -6);
       return signeAuHasard(h, (h() & 3) ? v : voisin(h, v));
     }},
    {"egalites_dixieme",
     [](std::mt19937_64& h) {
       const std::uint64_t t = (h() >> (11 + h() % 50)) | 1;
       const double v = std::ldexp(static_cast<double>(t), -11);
       return signeAuHasard(h, (h() & 3) ? v : voisin(h, v));
     }},
    // Near the decimal boundaries: k / 10^5 and k / 10^10 (not exact in binary)
    // and the half-steps between them, give or take a few units.
    {"pres_des_decimales",
     [](std::mt19937_64& h) {
       const double k = static_cast<double>(h() % 100000000000ULL) + ((h() & 1) ? 0.5 : 0.0);
       const double v = (h() & 1) ? k / 1e5 : k / 1e10;
       return signeAuHasard(h, voisin(h, v));
     }},
    // Decimals of 1 to 17 significant digits and exponents from -30 to 30, as
    // read, or a unit in the last place away: the shortest text of most has
    // as many digits.
    {"decimales_courtes",
     [](std::mt19937_64& h) {
       const int chiffres = 1 + static_cast<int>(h() % 17);
       std::string texte = std::to_string(1 + h() % 9);
       for (int i = 1; i < chiffres; ++i) texte += static_cast<char>('0' + h() % 10);
       texte += "e" + std::to_string(static_cast<int>(h() % 61) - 30);
       const double v = std::strtod(texte.c_str(), nullptr);
       return signeAuHasard(h, (h() & 3) ? v : voisin(h, v));
     }},
    // Powers of ten and of two, from the subnormals to past 2^64, and their neighbours.
    {"puissances",
     [](std::mt19937_64& h) {
       const double v = (h() & 1) ? std::pow(10.0, static_cast<int>(h() % 45) - 22)
                                  : std::ldexp(1.0, static_cast<int>(h() % 1100) - 1074);
       return signeAuHasard(h, voisin(h, v));
     }},
    // Integers and halves around 2^53, 2^63 and 2^64, where the fast path ends.
    {"grands_entiers",
     [](std::mt19937_64& h) {
       const int puissances[] = {52, 53, 54, 63, 64, 65};
       const double base = std::ldexp(1.0, puissances[h() % 6]);
       double v = base + static_cast<double>(static_cast<std::int64_t>(h() % 2001) - 1000);
       if (h() & 1) v = voisin(h, base);
       return signeAuHasard(h, v);
     }},
    // Subnormals, the smallest normals, zeros of both signs and tiny residues.
    {"sous_normaux_et_zeros",
     [](std::mt19937_64& h) {
       switch (h() % 4) {
         case 0: return signeAuHasard(h, deBits(h() & ((std::uint64_t{1} << 52) - 1)));
         case 1: return signeAuHasard(h, deBits((std::uint64_t{1} << 52) + h() % 1000));
         case 2: return signeAuHasard(h, 0.0);
         default: return signeAuHasard(h, std::ldexp(static_cast<double>(h() % 1000 + 1), -60));
       }
     }},
};

// Names a family in the test reports.
inline void PrintTo(const Famille& f, std::ostream* os) { *os << f.nom; }

// Compares the formatter with snprintf on v with d decimals, at the width
// the trace uses for vectors (6) when d is 10 and 1 otherwise. Returns an
// empty string when they agree, otherwise a description of the difference.
inline std::string comparer(double v, int d) {
  const int largeur = d == 10 ? 6 : 1;
  char ecrit[formatage::kLongueurMax + 1];
  const std::size_t n = formatage::ecrireFixe(ecrit, v, d, largeur);
  char attendu[400];
  const int m = std::snprintf(attendu, sizeof attendu, "%*.*f", largeur, d, v);
  if (m == static_cast<int>(n) && std::memcmp(ecrit, attendu, n) == 0) return {};
  char description[800];
  std::snprintf(description, sizeof description, "%a with %d decimals: \"%.*s\", expected \"%s\"",
                v, d, static_cast<int>(n), ecrit, attendu);
  return description;
}

}  // namespace familles
