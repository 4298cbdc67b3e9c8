// Exact rational numbers: their type, the exact value of a number's text,
// and their written form.
#pragma once

#include <cstddef>
#include <functional>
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

// How the exact value of a number's text came out.
enum class IssueExacte {
  Exacte,          // the value is there
  TropDeChiffres,  // more digits than the bound allows: nothing was computed
  Interrompue,     // the bound of time stopped the computation
  PasUnNombre,     // the text is not of the form of valeurExacte
};

// The bounds of one exact value: at most `chiffres` digits as chiffresDuTexte
// counts them (0: none), and `arreter`, asked before and between the large
// steps of a long computation, true when it should stop (empty: never).
struct BornesExactes {
  long long chiffres = 0;
  std::function<bool()> arreter = {};
};

// The exact value of the text of a number as the readers hand it over, into
// `valeur`: an optional sign, then decimal digits with an optional point and
// "e" exponent, or "0x" and hexadecimal digits with an optional point and
// "p" (binary) exponent; or two such decimal or hexadecimal texts either
// side of a fraction bar "/", the second without sign and not zero (the
// numbers of a Gambit file; the problem file's reads never take a "/"). So
// "0.1" is 1/10, "2.5e-3" is 1/400, "1e-4001" is 1/10^4001, "0x1.8p1" is 3
// and "-3/4" is -3/4. Every exponent is taken exactly; the digits are
// turned into an integer by halves, in time nearly linear in their number.
// `valeur` is set only when the result is Exacte.
IssueExacte valeurExacte(std::string_view texte, Rationnel& valeur,
                         const BornesExactes& bornes = {});

// The digits of a number's text as written, without computing its value:
// for m × 10^e (m its significant digits, without the zeros at either end),
// those of m plus e when e >= 0, else the more of those of m and of 10^-e;
// for a hexadecimal text the same count in bits, turned into decimal digits;
// for "p/q" the more of the two. 1 for a zero, 0 for a text that is not a
// number. Held far below the largest long long.
long long chiffresDuTexte(std::string_view texte);

// valeurExacte without bounds, for texts known to be small; a text that is
// not a number stands for the exact value of `approche`.
Rationnel rationnelDuTexte(std::string_view texte, double approche);

// The exact value of a finite double.
Rationnel rationnelDuDouble(double v);

// The doubles nearest to exact numbers; doubles themselves unchanged.
double enDouble(const Rationnel& r);
inline const Vd& enDouble(const Vd& v) { return v; }
inline const Mat& enDouble(const Mat& M) { return M; }
Vd enDouble(const VecteurExact& v);
Mat enDouble(const MatriceExact& M);

// The decimal digits of an integer of `bits` bits, to within one: the
// digits the exact road's bounds count (1 for 0 bits).
inline long long chiffresDeBits(std::size_t bits) {
  return static_cast<long long>(static_cast<double>(bits) * 0.30102999566398120) + 1;
}

// The written form: an integer as itself, any other value as p/q in lowest
// terms with the sign in front ("-4/3"); zero is "0".
std::string texteExact(const Rationnel& r);

// The written form of r into `tampon`, whose room is kept from one number to
// the next; the text returned lives there.
std::string_view ecrireExact(const Rationnel& r, std::string& tampon);

// The written forms of rationals one after another, as ecrireExact gives
// them, the decimal text of the last denominator kept for the next number
// with the same one (the entries of an exact tableau's row mostly share
// theirs): each text returned lives until the next.
class EcritureExacte {
 public:
  std::string_view ecrire(const Rationnel& r);

 private:
  std::string tampon_;
  Entier denominateur_{1};
  std::string texteDenominateur_;  // denominateur_'s text, empty at first
};

}  // namespace lemke
