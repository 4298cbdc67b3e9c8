#include "base.h"

#include "reponse.h"

namespace lemke {

template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const Base& base,
                                                                 const VecteurDe<Nombre>& valeurs) {
  const int n = static_cast<int>(base.size());
  VecteurDe<Nombre> w(n, Nombre(0)), z(n, Nombre(0));
  for (int k = 0; k < n; ++k) {
    const int v = base[k];
    if (v < n)
      w[v] = valeurs[k];
    else if (v < 2 * n)
      z[v - n] = valeurs[k];
  }
  return {std::move(w), std::move(z)};
}

template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const SystemeDe<Nombre>& s) {
  return solutionDeLaBase(s.base, s.q);
}

template std::pair<Vd, Vd> solutionDeLaBase(const Base&, const Vd&);
template std::pair<VecteurExact, VecteurExact> solutionDeLaBase(const Base&, const VecteurExact&);
template std::pair<Vd, Vd> solutionDeLaBase(const Systeme&);
template std::pair<VecteurExact, VecteurExact> solutionDeLaBase(const SystemeDe<Rationnel>&);

std::string nomDuDepart(int depart, Langue langue) {
  return depart == kDepartArtificiel ? std::string(traduire(langue, "depart artificiel"))
                                     : formater(langue, "equilibre %d", depart + 1);
}

}  // namespace lemke
