#include "chiffresimprimes.h"

#include <cmath>

#include "chiffres.h"

namespace lemke {

namespace {

// 10^k exactly.
Entier puissanceDeDix(int k) {
  Entier p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

Rationnel valeurAbsolue(const Rationnel& v) { return v < 0 ? Rationnel(-v) : v; }

// The fractions longer than this are left out of texteArrondi.
constexpr std::size_t kFractionCourte = 30;

}  // namespace

Rationnel valeurImprimee(double v) {
  const std::string texte = texteFixe(v, kDecimalesImprimees);
  return rationnelDuTexte(texte, v);
}

bool chiffresJustes(const Rationnel& imprimee, const Rationnel& exacte) {
  const Rationnel absolu(Entier(1), puissanceDeDix(kDecimalesImprimees));
  const Rationnel relatif = valeurAbsolue(exacte) / Rationnel(puissanceDeDix(9));
  const Rationnel permis = relatif < absolu ? absolu : relatif;
  return !(permis < valeurAbsolue(Rationnel(imprimee - exacte)));
}

std::string texteArrondi(const Rationnel& v) {
  // round(|v| 10^10), halves away from zero, then the decimal point put in.
  const Entier echelle = puissanceDeDix(kDecimalesImprimees);
  const Rationnel a = valeurAbsolue(v) * Rationnel(echelle);
  const Entier n = numerator(a), d = denominator(a);
  const Entier arrondi = (2 * n + d) / (2 * d);
  std::string chiffres = arrondi.str();
  if (chiffres.size() <= static_cast<std::size_t>(kDecimalesImprimees))
    chiffres.insert(0, kDecimalesImprimees + 1 - chiffres.size(), '0');
  chiffres.insert(chiffres.size() - kDecimalesImprimees, ".");
  std::string texte = (v < 0 && arrondi != 0 ? "-" : "") + chiffres;
  if (denominator(v) != 1) {
    const std::string fraction = texteExact(v);
    if (fraction.size() <= kFractionCourte) texte += " (" + fraction + ")";
  }
  return texte;
}

std::optional<std::string> chiffresFaux(const Vd& v, const VecteurExact& e,
                                        const std::string& nom) {
  std::optional<std::string> liste;
  for (std::size_t i = 0; i < v.size() && i < e.size(); ++i) {
    if (!std::isfinite(v[i]) || chiffresJustes(valeurImprimee(v[i]), e[i])) continue;
    liste = joindre(liste, nom + "_" + std::to_string(i) + " = " + texteArrondi(e[i]));
  }
  return liste;
}

std::optional<std::string> joindre(std::optional<std::string> a,
                                   const std::optional<std::string>& b) {
  if (!a) return b;
  if (b) *a += ", " + *b;
  return a;
}

}  // namespace lemke
