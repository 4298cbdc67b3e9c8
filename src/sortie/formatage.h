// Numbers in fixed notation, as the trace writes them.
#pragma once

#include <cstddef>

namespace lemke {

namespace formatage {

// The most decimals the formatter takes.
inline constexpr int kDecimalesMax = 17;
// The most characters it writes for a width up to kLongueurMax: a sign, the
// 309 digits of the largest double, the point and 17 decimals. A caller
// leaves one more byte of room (the printf-based build writes a terminator).
inline constexpr std::size_t kLongueurMax = 1 + 309 + 1 + kDecimalesMax;

// Writes at dest the double v as "%<largeur>.<decimales>f" writes it in the C
// locale with glibc: fixed notation rounded to nearest (ties to even on the
// exact binary value), a minus sign on every negative value and on negative
// zeros, "inf", "-inf", "nan" or "-nan" for the values that are not finite,
// blanks in front up to `largeur` characters. decimales lies in
// 0 … kDecimalesMax and largeur in 0 … kLongueurMax; dest has room for
// kLongueurMax + 1 characters. Returns the number of characters written,
// without a terminator. Depends on no C library formatting.
std::size_t ecrireFixe(char* dest, double v, int decimales, int largeur);

}  // namespace formatage

}  // namespace lemke
