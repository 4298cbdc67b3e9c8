#include "lexicographique.h"

#include "exact.h"

namespace lemke {

template <class Nombre>
int comparerLexico(const SystemeDe<Nombre>& s, int a, const Nombre& da, int b, const Nombre& db,
                   int* colonne) {
  auto ordre = [&](const Nombre& u, const Nombre& v, int ou) {
    if (colonne) *colonne = ou;
    return u < v ? -1 : 1;
  };
  {
    const Nombre u = s.q[a] / da, v = s.q[b] / db;
    if (!(u == v)) return ordre(u, v, -1);
  }
  for (int j = 0; j < s.n(); ++j) {
    const Nombre u = s.T[a][j] / da, v = s.T[b][j] / db;
    if (!(u == v)) return ordre(u, v, j);
  }
  if (colonne) *colonne = s.n();
  return 0;
}

template <class Nombre>
int premiereLigneLexico(const SystemeDe<Nombre>& s) {
  const int z0 = 2 * s.n();
  int r = -1;
  Nombre diviseur{};
  for (int i = 0; i < s.n(); ++i) {
    if (!(s.q[i] < 0) || !(s.T[i][z0] < 0)) continue;
    const Nombre d = -s.T[i][z0];
    if (r == -1 || comparerLexico(s, i, d, r, diviseur) < 0) {
      r = i;
      diviseur = d;
    }
  }
  return r;
}

template <class Nombre>
int departLexico(const SystemeDe<Nombre>& s, int col, int lo, int hi) {
  int r = -1;
  for (int i = lo; i < hi; ++i) {
    if (!(s.T[i][col] < 0)) continue;
    if (r == -1 || comparerLexico(s, i, s.T[i][col], r, s.T[r][col]) > 0) r = i;
  }
  return r;
}

template <class Nombre>
int testDuRapportLexico(const SystemeDe<Nombre>& s, int col) {
  int r = -1;
  for (int k = 0; k < s.n(); ++k) {
    if (!(s.T[k][col] > 0)) continue;
    if (r == -1 || comparerLexico(s, k, s.T[k][col], r, s.T[r][col]) < 0) r = k;
  }
  return r;
}

template int comparerLexico(const Systeme&, int, const double&, int, const double&, int*);
template int premiereLigneLexico(const Systeme&);
template int departLexico(const Systeme&, int, int, int);
template int testDuRapportLexico(const Systeme&, int);

// And for exact rationals.
template int comparerLexico(const SystemeDe<Rationnel>&, int, const Rationnel&, int,
                            const Rationnel&, int*);
template int premiereLigneLexico(const SystemeDe<Rationnel>&);
template int departLexico(const SystemeDe<Rationnel>&, int, int, int);
template int testDuRapportLexico(const SystemeDe<Rationnel>&, int);

}  // namespace lemke
