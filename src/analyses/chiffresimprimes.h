// The digits an answer in doubles is printed with (ten decimals), against
// the exact values they stand for: each printed value is right when it is
// within max(1e-10, 1e-9 |v|) of its exact value v.
#pragma once

#include <optional>
#include <string>

#include "exact.h"

namespace lemke {

// The decimals of an answer's values as printed.
inline constexpr int kDecimalesImprimees = 10;

// The exact value of the text that prints v in an answer (ten decimals).
Rationnel valeurImprimee(double v);

// Whether the printed value `imprimee` stands for the exact value `exacte`:
// within max(1e-10, 1e-9 |exacte|) of it.
bool chiffresJustes(const Rationnel& imprimee, const Rationnel& exacte);

// The exact value v as an answer prints it, correctly rounded to ten
// decimals, followed by its fraction in parentheses when that is short and
// not an integer: "0.0000000664 (83/1250000000)".
std::string texteArrondi(const Rationnel& v);

// The components of v (named nom_0, nom_1, ...) whose printed digits are
// not right against the exact values e, each as "nom_i = <exact value>"
// (texteArrondi), separated by ", "; nothing when every one is right or
// is not a finite number (another check tells that).
std::optional<std::string> chiffresFaux(const Vd& v, const VecteurExact& e, const std::string& nom);

// The two lists a and b joined by ", ", either of them perhaps missing.
std::optional<std::string> joindre(std::optional<std::string> a,
                                   const std::optional<std::string>& b);

}  // namespace lemke
