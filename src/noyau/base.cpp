#include "base.h"

#include "reponse.h"

namespace lemke {

template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const SystemeDe<Nombre>& s) {
  const int n = s.n();
  VecteurDe<Nombre> w(n, Nombre(0)), z(n, Nombre(0));
  for (int k = 0; k < n; ++k) {
    const int v = s.base[k];
    if (v < n)
      w[v] = s.q[k];
    else if (v < 2 * n)
      z[v - n] = s.q[k];
  }
  return {std::move(w), std::move(z)};
}

template std::pair<Vd, Vd> solutionDeLaBase(const Systeme&);
template std::pair<VecteurExact, VecteurExact> solutionDeLaBase(const SystemeDe<Rationnel>&);

std::string nomDuDepart(int depart) {
  return depart == kDepartArtificiel ? "depart artificiel"
                                     : "equilibre " + std::to_string(depart + 1);
}

}  // namespace lemke
