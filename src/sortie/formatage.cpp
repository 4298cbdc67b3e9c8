// Fixed notation without the C library: exact integer arithmetic on the
// binary value of the double. The common case (|v| < 2^64) works on one
// 128-bit product; larger magnitudes, whose decimals are all zero, go through
// a short decimal expansion of their integer value.
#include "formatage.h"

#include <cstdint>
#include <cstring>

#include "chiffres.h"

namespace lemke {

namespace formatage {
namespace {

// 10^d for every d the fast path takes.
inline constexpr std::uint64_t kPuissances[kDecimalesMax + 1] = {1ULL,
                                                                 10ULL,
                                                                 100ULL,
                                                                 1000ULL,
                                                                 10000ULL,
                                                                 100000ULL,
                                                                 1000000ULL,
                                                                 10000000ULL,
                                                                 100000000ULL,
                                                                 1000000000ULL,
                                                                 10000000000ULL,
                                                                 100000000000ULL,
                                                                 1000000000000ULL,
                                                                 10000000000000ULL,
                                                                 100000000000000ULL,
                                                                 1000000000000000ULL,
                                                                 10000000000000000ULL,
                                                                 100000000000000000ULL};

// "00" "01" … "99": two digits per lookup.
struct Paires {
  char c[200];
  constexpr Paires() : c() {
    for (int i = 0; i < 100; ++i) {
      c[2 * i] = static_cast<char>('0' + i / 10);
      c[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
inline constexpr Paires kPaires{};

// The two digits of v < 100 at p.
inline void deuxChiffres(char* p, unsigned v) {
  p[0] = kPaires.c[2 * v];
  p[1] = kPaires.c[2 * v + 1];
}

// The decimal digits of v (an unsigned integer type), without leading zeros
// ("0" for 0), at p. Returns the number written.
template <typename Entier>
__attribute__((always_inline)) inline std::size_t ecrireEntierDe(char* p, Entier v) {
  if (v < 10) {
    p[0] = static_cast<char>('0' + v);
    return 1;
  }
  std::size_t n = 2;
  for (Entier t = v / 100; t != 0; t /= 10) ++n;
  char* q = p + n;
  while (v >= 100) {
    q -= 2;
    deuxChiffres(q, static_cast<unsigned>(v % 100));
    v /= 100;
  }
  if (v >= 10) {
    q -= 2;
    deuxChiffres(q, static_cast<unsigned>(v));
  } else {
    *--q = static_cast<char>('0' + v);
  }
  return n;
}

// Whether 64-bit divisions by constants are dear: WebAssembly has no 64-bit
// high product, so that the compiler makes them of several products, where
// the 32-bit ones take one. There, values below 2^32 take 32-bit divisions
// (the same digits).
#if defined(__wasm__)
inline constexpr bool kDivisions64Cheres = true;
#else
inline constexpr bool kDivisions64Cheres = false;
#endif

// The decimal digits of v, without leading zeros ("0" for 0), at p.
// Returns the number written.
__attribute__((always_inline)) inline std::size_t ecrireEntier(char* p, std::uint64_t v) {
  if constexpr (kDivisions64Cheres) {
    if (v <= 0xffffffffU) return ecrireEntierDe(p, static_cast<std::uint32_t>(v));
  }
  return ecrireEntierDe(p, v);
}

// Exactly d digits of f < 10^d, leading zeros included, at p.
inline void ecrireDecimales(char* p, std::uint64_t f, int d) {
  for (int i = d - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + f % 10);
    f /= 10;
  }
}

// Exactly five digits of f < 10^5 at p.
inline void cinqDecimales(char* p, std::uint64_t f) {
  const unsigned v = static_cast<unsigned>(f);
  deuxChiffres(p, v / 1000);
  deuxChiffres(p + 2, v / 10 % 100);
  p[4] = static_cast<char>('0' + v % 10);
}

// A 128-bit integer as its two 64-bit halves.
struct Mots {
  std::uint64_t haut;
  std::uint64_t bas;
};

// m × p10 / 2^s rounded to the nearest, ties to even (m < 2^53, p10 < 2^57,
// 1 <= s <= 127): half a unit less one, plus the bit that makes a tie go to
// the even side, is added before the shift, which then carries exactly when
// the quotient must round up.
#if defined(__wasm__)
// WebAssembly has 64-bit integers but no 128-bit product or shift (the
// compiler calls functions for them): the product is made of four 32-bit
// ones and the sum and the shift on the two halves, to the same bits.
inline Mots arrondiDecale(std::uint64_t m, std::uint64_t p10, int s) {
  const std::uint64_t m0 = m & 0xffffffffU, m1 = m >> 32;
  const std::uint64_t p0 = p10 & 0xffffffffU, p1 = p10 >> 32;
  const std::uint64_t bb = m0 * p0, bh = m0 * p1, hb = m1 * p0;
  const std::uint64_t milieu = (bb >> 32) + (bh & 0xffffffffU) + (hb & 0xffffffffU);
  std::uint64_t bas = milieu << 32 | (bb & 0xffffffffU);
  std::uint64_t haut = m1 * p1 + (bh >> 32) + (hb >> 32) + (milieu >> 32);
  const std::uint64_t pair = (s < 64 ? bas >> s : haut >> (s - 64)) & 1;
  // 2^(s-1) - 1 + pair, as two halves.
  const std::uint64_t demiBas = s - 1 < 64 ? (std::uint64_t{1} << (s - 1)) - 1 : ~std::uint64_t{0};
  const std::uint64_t demiHaut = s - 1 < 64 ? 0 : (std::uint64_t{1} << (s - 65)) - 1;
  std::uint64_t somme = bas + demiBas;
  haut += demiHaut + (somme < bas);
  bas = somme + pair;
  haut += bas < somme;
  if (s < 64) return {haut >> s, bas >> s | haut << (64 - s)};
  return {0, haut >> (s - 64)};
}
#else
inline Mots arrondiDecale(std::uint64_t m, std::uint64_t p10, int s) {
  __extension__ typedef unsigned __int128 u128;
  const u128 produit = static_cast<u128>(m) * p10;
  const u128 pair = (produit >> s) & 1;
  const u128 q = (produit + ((static_cast<u128>(1) << (s - 1)) - 1) + pair) >> s;
  return {static_cast<std::uint64_t>(q >> 64), static_cast<std::uint64_t>(q)};
}
#endif

// The fast path with d decimals (see ecrireFixe); p10 is 10^d.
__attribute__((always_inline)) inline std::size_t fixe(char* dest, double v, int d,
                                                       std::uint64_t p10) {
  const std::uint64_t bits = bitsDe(v);
  const int exposant = static_cast<int>(bits >> 52 & 0x7ff);
  if (exposant == 0x7ff) [[unlikely]]
    return 0;  // inf and nan
  // v = ±m × 2^e; zeros and subnormals have no implicit bit and e = -1074.
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{exposant != 0}
                                                                        << 52;
  const int e = (exposant != 0 ? exposant : 1) - 1075;
  if (m == 0) {  // zeros, the most common values of a tableau
    char* p = dest;
    *p = '-';
    p += bits >> 63;
    *p++ = '0';
    if (d > 0) {
      *p++ = '.';
      std::memset(p, '0', static_cast<std::size_t>(d));
      p += d;
    }
    return static_cast<std::size_t>(p - dest);
  }
  std::uint64_t entiere;    // the digits before the point
  std::uint64_t decimales;  // the d digits after it
  if (e >= 0) [[unlikely]] {
    if (e > 11) return 0;  // 2^64 or more: see entierLong
    entiere = m << e;
    decimales = 0;
  } else {
    // q = |v| × 10^d = m × 10^d / 2^s rounded to the nearest, ties to even,
    // as the C library rounds in the default rounding mode: adding half a
    // unit less one, plus the bit that makes a tie go to the even side,
    // carries exactly when q must round up. The product is below 2^110, so
    // beyond s = 110 it is less than half a unit: a shift of 127 gives the
    // same 0 as any larger one.
    const int s = -e < 127 ? -e : 127;
    const Mots q = arrondiDecale(m, p10, s);
    if (kDivisions64Cheres && p10 <= 0xffffffffU && q.bas <= 0xffffffffU) {
      const std::uint32_t q32 = static_cast<std::uint32_t>(q.bas);
      const std::uint32_t p32 = static_cast<std::uint32_t>(p10);
      entiere = q32 / p32;
      decimales = q32 % p32;
    } else if (q.haut == 0) [[likely]] {
      entiere = q.bas / p10;
      decimales = q.bas % p10;
    } else {
      __extension__ typedef unsigned __int128 u128;
      const u128 q128 = static_cast<u128>(q.haut) << 64 | q.bas;
      entiere = static_cast<std::uint64_t>(q128 / p10);  // below 2^54: |v| < 2^53
      decimales = static_cast<std::uint64_t>(q128 % p10);
    }
  }
  // The sign, on negative zeros and tiny negatives too; written always and
  // kept only when the sign bit is set, which spares a branch.
  char* p = dest;
  *p = '-';
  p += bits >> 63;
  p += ecrireEntier(p, entiere);
  if (d > 0) {
    *p++ = '.';
    if (d == 5) {
      cinqDecimales(p, decimales);
    } else if (d == 10) {
      if (kDivisions64Cheres && decimales <= 0xffffffffU) {
        const std::uint32_t d32 = static_cast<std::uint32_t>(decimales);
        cinqDecimales(p, d32 / 100000);
        cinqDecimales(p + 5, d32 % 100000);
      } else {
        cinqDecimales(p, decimales / 100000);
        cinqDecimales(p + 5, decimales % 100000);
      }
    } else {
      ecrireDecimales(p, decimales, d);
    }
    p += d;
  }
  return static_cast<std::size_t>(p - dest);
}

// The integer |v| = m × 2^e (e >= 12, so |v| >= 2^64) in decimal, then the
// point and d zeros, at p after the sign. Base 10^9 limbs, least significant
// first: the largest double has 309 digits, 35 limbs.
std::size_t entierLong(char* p, std::uint64_t m, int e, int d) {
  std::uint32_t limbes[40];
  int taille = 0;
  for (std::uint64_t t = m; t != 0; t /= 1000000000)
    limbes[taille++] = static_cast<std::uint32_t>(t % 1000000000);
  while (e > 0) {
    const int k = e < 29 ? e : 29;  // limb × 2^29 + carry stays below 2^64
    std::uint64_t retenue = 0;
    for (int i = 0; i < taille; ++i) {
      const std::uint64_t x = (static_cast<std::uint64_t>(limbes[i]) << k) + retenue;
      limbes[i] = static_cast<std::uint32_t>(x % 1000000000);
      retenue = x / 1000000000;
    }
    while (retenue != 0) {
      limbes[taille++] = static_cast<std::uint32_t>(retenue % 1000000000);
      retenue /= 1000000000;
    }
    e -= k;
  }
  char* debut = p;
  p += ecrireEntier(p, limbes[taille - 1]);
  for (int i = taille - 2; i >= 0; --i) {
    ecrireDecimales(p, limbes[i], 9);
    p += 9;
  }
  if (d > 0) {
    *p++ = '.';
    std::memset(p, '0', static_cast<std::size_t>(d));
    p += d;
  }
  return static_cast<std::size_t>(p - debut);
}

// Everything the fast path leaves: infinities, NaNs and |v| >= 2^64.
std::size_t horsChemin(char* dest, double v, int d) {
  const std::uint64_t bits = bitsDe(v);
  const int exposant = static_cast<int>(bits >> 52 & 0x7ff);
  const std::uint64_t mantisse = bits & ((std::uint64_t{1} << 52) - 1);
  char* p = dest;
  if (bits >> 63) *p++ = '-';
  if (exposant == 0x7ff) {
    std::memcpy(p, mantisse == 0 ? "inf" : "nan", 3);
    return static_cast<std::size_t>(p + 3 - dest);
  }
  const std::uint64_t m = mantisse | std::uint64_t{1} << 52;
  return static_cast<std::size_t>(p - dest) + entierLong(p, m, exposant - 1075, d);
}

// The two precisions of the trace, with their divisions by constants.
inline std::size_t sansLargeur(char* dest, double v, int d) {
  std::size_t n;
  if (d == 5)
    n = fixe(dest, v, 5, 100000);
  else if (d == 10)
    n = fixe(dest, v, 10, 10000000000);
  else
    n = fixe(dest, v, d, kPuissances[d]);
  return n != 0 ? n : horsChemin(dest, v, d);
}

}  // namespace

std::size_t ecrireFixe(char* dest, double v, int decimales, int largeur) {
  const std::size_t n = sansLargeur(dest, v, decimales);
  if (static_cast<std::ptrdiff_t>(n) >= largeur) [[likely]]
    return n;
  // Blanks in front: only values that are not finite are that short.
  const std::size_t blancs = static_cast<std::size_t>(largeur) - n;
  std::memmove(dest + blancs, dest, n);
  std::memset(dest, ' ', blancs);
  return n + blancs;
}

}  // namespace formatage

}  // namespace lemke
