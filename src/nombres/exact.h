// Exact rational numbers: their type, the exact value of a number's text,
// and their written form.
#pragma once

#include <string>
#include <string_view>

#if LEMKE_GMP
#include <boost/multiprecision/gmp.hpp>
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

#include "alglin.h"

// A rational number of any size, always irreducible; GMP's where the build
// found it, Boost's own otherwise. Expression templates are off, so that
// `auto` holds a number. Integers of any size likewise.
namespace lemke {

#if LEMKE_GMP
using Rationnel = boost::multiprecision::number<boost::multiprecision::gmp_rational,
                                                boost::multiprecision::et_off>;
using Entier =
    boost::multiprecision::number<boost::multiprecision::gmp_int, boost::multiprecision::et_off>;
#else
using Rationnel = boost::multiprecision::number<boost::multiprecision::cpp_rational_backend,
                                                boost::multiprecision::et_off>;
using Entier = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                             boost::multiprecision::et_off>;
#endif
using VecteurExact = VecteurDe<Rationnel>;
using MatriceExact = MatriceDe<Rationnel>;

// The exact value of the text of a number as the reader hands it over:
// an optional sign, then decimal digits with an optional point and "e"
// exponent, or "0x" and hexadecimal digits with an optional point and "p"
// (binary) exponent; or two such decimal or hexadecimal texts either side of
// a fraction bar "/", the second without sign and not zero (the numbers of
// a Gambit file; the problem file's reads never take a "/"). So "0.1" is
// 1/10, "2.5e-3" is 1/400, "0x1.8p1" is 3 and "-3/4" is -3/4.
// `approche` is the double the reader made of it: a decimal exponent so far
// below zero that the exact value would take thousands of digits is taken as
// that double's exact value (zero or a subnormal), as is any text that is
// not of the form above.
Rationnel rationnelDuTexte(std::string_view texte, double approche);

// The exact value of a finite double.
Rationnel rationnelDuDouble(double v);

// The doubles nearest to exact numbers; doubles themselves unchanged.
double enDouble(const Rationnel& r);
inline const Vd& enDouble(const Vd& v) { return v; }
inline const Mat& enDouble(const Mat& M) { return M; }
Vd enDouble(const VecteurExact& v);
Mat enDouble(const MatriceExact& M);

// The written form: an integer as itself, any other value as p/q in lowest
// terms with the sign in front ("-4/3"); zero is "0".
std::string texteExact(const Rationnel& r);

// The written form of r into `tampon`, whose room is kept from one number to
// the next; the text returned lives there.
std::string_view ecrireExact(const Rationnel& r, std::string& tampon);

}  // namespace lemke
