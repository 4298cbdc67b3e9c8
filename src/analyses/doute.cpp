#include "doute.h"

#include <algorithm>
#include <cmath>

#include "chiffres.h"
#include "controle.h"
#include "exact.h"

namespace lemke {

namespace {

std::string nombre(double v) { return texteGeneral(v, 3); }

double plusGrandAbsolu(const Vd& v, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

}  // namespace

std::optional<std::string> nonFini(const Vd& v, const std::string& nom, Langue l) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!std::isfinite(v[i]))
      return formater(l, "%s_%zu n'est pas un nombre fini (%s) : les calculs ont deborde",
                      nom.c_str(), i, nombre(v[i]).c_str());
  return std::nullopt;
}

std::optional<std::string> rayonDuAuDepart(const Systeme& s, int entrant, Langue l) {
  if (entrant < 0 || entrant > 2 * s.n()) return std::nullopt;
  for (int k = 0; k < s.n(); ++k)
    if (s.T[k][entrant] > 0)
      return formater(l,
                      "le rapport de la ligne %d (%s) depasse la valeur de depart des regles de "
                      "pivot : ce rayon n'en est pas un",
                      k, nombre(s.q[k] / s.T[k][entrant]).c_str());
  return std::nullopt;
}

std::optional<std::string> rayonAZeroPres(const Systeme& s, Langue l) {
  const int n = s.n();
  const double seuil = kTolerance * std::max(1.0, plusGrandAbsolu(s.q, n));
  for (int r = 0; r < n; ++r) {
    if (s.base[r] != 2 * n) continue;
    if (!(std::fabs(s.q[r]) <= seuil)) return std::nullopt;
    for (int k = 0; k < n; ++k)
      if (!(s.q[k] >= -seuil)) return std::nullopt;
    return formater(l,
                    "z0 vaut %s a la fin du chemin, 0 aux arrondis pres : ce point est "
                    "peut-etre une solution",
                    nombre(s.q[r]).c_str());
  }
  return std::nullopt;
}

void SurveillancePivots::avantPivot(const Systeme& s, const Pivot& p) {
  if (estUnDepart(p) || soupcons_.count(chemin_)) return;
  const int ligne = p.ligne, entrant = p.entrant;
  const double pivot = std::fabs(s.T[ligne][entrant]);
  double voisins = 0;
  for (int j = 0; j <= 2 * s.n(); ++j)
    if (j != entrant) voisins = std::max(voisins, std::fabs(s.T[ligne][j]));
  for (int i = 0; i < s.n(); ++i)
    if (i != ligne) voisins = std::max(voisins, std::fabs(s.T[i][entrant]));
  if (pivot < kPivotMinuscule * voisins)
    soupcons_[chemin_] = formater(langue_,
                                  "a l'iteration %d, le pivot (ligne %d, colonne %d) vaut %s, un "
                                  "residu d'arrondi a cote de %s dans sa ligne et sa colonne",
                                  p.iteration, ligne, entrant, nombre(s.T[ligne][entrant]).c_str(),
                                  nombre(voisins).c_str());
}

std::optional<std::string> SurveillancePivots::soupcon(int chemin) const {
  const auto trouve = soupcons_.find(chemin);
  if (trouve == soupcons_.end()) return std::nullopt;
  return trouve->second;
}

std::optional<std::string> douteSolutionLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z,
                                            int n, Langue l) {
  if (n < 1) return std::nullopt;
  if (const auto d = nonFini(w, "w", l); d) return d;
  if (const auto d = nonFini(z, "z", l); d) return d;
  const ControleLCPDe<double> c = controlerLCP(M, q, w, z, n);
  const double donnees = std::max(1.0, plusGrandeValeurAbsolue(M, n, n));
  const double echelle = donnees * std::max(1.0, plusGrandAbsolu(z, n)) +
                         std::max(1.0, plusGrandAbsolu(q, n));
  const double seuil = kTolerance * echelle;
  if (c.residu > seuil)
    return formater(l, "w - M z = q n'est pas verifie : ecart %s", nombre(c.residu).c_str());
  if (c.minW < -seuil)
    return formater(l, "w a une composante negative : %s", nombre(c.minW).c_str());
  if (c.minZ < -seuil)
    return formater(l, "z a une composante negative : %s", nombre(c.minZ).c_str());
  if (c.maxProduit > seuil * std::max(1.0, plusGrandAbsolu(w, n)))
    return formater(l, "w_i z_i = 0 n'est pas verifie : %s", nombre(c.maxProduit).c_str());
  return std::nullopt;
}

std::optional<std::string> douteEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y,
                                          int m, int n, Langue l) {
  if (const auto d = nonFini(x, "x", l); d) return d;
  if (const auto d = nonFini(y, "y", l); d) return d;
  const ControleJeuDe<double> c = controlerJeu(A, B, x, y, m, n);
  const double seuil = kTolerance * std::max({1.0, plusGrandeValeurAbsolue(A, m, n),
                                              plusGrandeValeurAbsolue(B, m, n)});
  auto joueur = [&](int numero, const Vd& poids, const Vd& pertes,
                    int k) -> std::optional<std::string> {
    const double meilleure = minimum(pertes, k);
    for (int i = 0; i < k; ++i) {
      if (poids[i] < -seuil)
        return formater(l, "la strategie %d du joueur %d a un poids negatif : %s", i, numero,
                        nombre(poids[i]).c_str());
      if (poids[i] > seuil && pertes[i] > meilleure + seuil)
        return formater(l,
                        "la strategie %d du joueur %d est jouee sans etre une meilleure reponse "
                        "(perte %s contre %s)",
                        i, numero, nombre(pertes[i]).c_str(), nombre(meilleure).c_str());
    }
    return std::nullopt;
  };
  if (auto d = joueur(1, x, c.pertesLignes, m)) return d;
  return joueur(2, y, c.pertesColonnes, n);
}

void ecrireDoute(Sortie& out, const std::string& pourquoi, bool finDeLigne) {
  out.message(kPrefixeAttention);
  out.formateMessage("resultat douteux : %s ; --exact donne la reponse exacte", pourquoi.c_str());
  if (finDeLigne) out.texte("\n");
}

template <class Nombre>
bool rayonSansPreuve(const MatriceDe<Nombre>& M, int n) {
  constexpr bool exact = !std::is_same_v<Nombre, double>;
  return n >= 1 && !semiDefiniePositive(M, n, exact ? 0.0 : kTolerance);
}

void avertirRayon(Sortie& out) {
  out.texte("\n");
  out.message(kPrefixeAttention);
  out.message(
      "M n'est pas semi-definie positive : ce rayon ne prouve pas qu'il n'y a pas de "
      "solution (une solution peut exister)");
}

template bool rayonSansPreuve(const Mat&, int);
template bool rayonSansPreuve(const MatriceExact&, int);

}  // namespace lemke
