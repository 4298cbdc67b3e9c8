// The texts of doubles as std::to_chars writes them, and their bits, also
// with a C++ library that lacks them for doubles (libc++ before 14, such as
// Emscripten's for the web page): there by snprintf, which the standard
// names as to_chars' model, in the "C" locale the program never changes.
#pragma once

#include <cstdint>
#include <string>

namespace lemke {

// The bits of v, and the double of the bits b (std::bit_cast).
inline std::uint64_t bitsDe(double v) { return __builtin_bit_cast(std::uint64_t, v); }
inline double doubleDesBits(std::uint64_t b) { return __builtin_bit_cast(double, b); }

// The shortest text that reads back to v, in fixed or scientific notation,
// whichever is shorter (fixed on a tie): to_chars(v).
std::string texteCourt(double v);
// v with `precision` significant digits: to_chars(v, general, precision),
// printf's "%.*g".
std::string texteGeneral(double v, int precision);
// The same by snprintf and strtod alone, as texteCourt does where the C++
// library lacks to_chars for doubles (NaN as "nan" or "-nan", whatever its
// payload).
std::string texteCourtParPrintf(double v);
// v with `decimales` decimals: to_chars(v, fixed, decimales), printf's "%.*f".
std::string texteFixe(double v, int decimales);

}  // namespace lemke
