// Fast fixed-notation formatting of doubles, byte for byte as the C library's
// "%.<d>f" writes them, for the values a trace is made of. Everything else
// (non-finite values, magnitudes of 2^64 and more, over 17 decimals) is left
// to the caller's fallback.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace formatage {

// The most characters ecrireFixeRapide writes: a sign, the 20 digits of an
// integer part below 2^64, the point and 17 decimals.
inline constexpr std::size_t kLongueurMax = 1 + 20 + 1 + 17;
// The most decimals the fast path handles: m × 10^17 < 2^110 for every 53-bit m.
inline constexpr int kDecimalesMax = 17;

namespace detail {

// 10^d for every d the fast path takes.
inline constexpr std::uint64_t kPuissances[kDecimalesMax + 1] = {
    1ULL,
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

// The decimal digits of v, without leading zeros ("0" for 0), at p.
// Returns the number written.
inline std::size_t ecrireEntier(char* p, std::uint64_t v) {
  if (v < 10) {
    p[0] = static_cast<char>('0' + v);
    return 1;
  }
  std::size_t n = 2;
  for (std::uint64_t t = v / 100; t != 0; t /= 10) ++n;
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

// The fast path with d decimals (see ecrireFixeRapide); p10 is 10^d.
__attribute__((always_inline)) inline std::size_t fixe(char* dest, double v, int d,
                                                       std::uint64_t p10) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int exposant = static_cast<int>(bits >> 52 & 0x7ff);
  if (exposant == 0x7ff) [[unlikely]]
    return 0;  // inf and nan
  // v = ±m × 2^e; zeros and subnormals have no implicit bit and e = -1074.
  const std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{exposant != 0} << 52;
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
    if (e > 11) return 0;  // 2^64 or more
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
    __extension__ typedef unsigned __int128 u128;
    const u128 produit = static_cast<u128>(m) * p10;
    const u128 pair = (produit >> s) & 1;
    const u128 q = (produit + ((static_cast<u128>(1) << (s - 1)) - 1) + pair) >> s;
    if (q >> 64 == 0) [[likely]] {
      const std::uint64_t q64 = static_cast<std::uint64_t>(q);
      entiere = q64 / p10;
      decimales = q64 % p10;
    } else {
      entiere = static_cast<std::uint64_t>(q / p10);  // below 2^54: |v| < 2^53
      decimales = static_cast<std::uint64_t>(q % p10);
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
      cinqDecimales(p, decimales / 100000);
      cinqDecimales(p + 5, decimales % 100000);
    } else {
      ecrireDecimales(p, decimales, d);
    }
    p += d;
  }
  return static_cast<std::size_t>(p - dest);
}

// Any other number of decimals, kept out of line.
__attribute__((noinline)) inline std::size_t fixeAutre(char* dest, double v, int d) {
  if (d < 0 || d > kDecimalesMax) return 0;
  return fixe(dest, v, d, kPuissances[d]);
}

}  // namespace detail

// Writes at dest (room for kLongueurMax characters) the finite double v with
// `decimales` decimals, exactly as snprintf's "%.<decimales>f" writes it, and
// returns the number of characters, without a terminator. Returns 0, writing
// nothing, when v is not finite, |v| >= 2^64 or decimales is outside 0 … 17.
__attribute__((always_inline)) inline std::size_t ecrireFixeRapide(char* dest, double v,
                                                                   int decimales) {
  // The trace's two precisions, with their divisions by constants.
  if (decimales == 5) return detail::fixe(dest, v, 5, 100000);
  if (decimales == 10) return detail::fixe(dest, v, 10, 10000000000);
  return detail::fixeAutre(dest, v, decimales);
}

}  // namespace formatage
