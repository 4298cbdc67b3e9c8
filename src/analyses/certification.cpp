#include "certification.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "base.h"
#include "chiffres.h"
#include "chiffresimprimes.h"
#include "controle.h"
#include "eliminationentiere.h"
#include "fractionsproches.h"
#include "game.h"
#include "lcp.h"

namespace lemke {

namespace {

// The solutions X of B X = R (B square, R of several columns), exactly;
// nothing when B is singular. Each row is made of integers (times the least
// common multiple of its denominators), which the fraction-free
// elimination keeps integers: X is then its right-hand sides over det.
std::optional<MatriceExact> resoudre(const MatriceExact& B, const MatriceExact& R) {
  const int n = static_cast<int>(B.size()), k = R.empty() ? 0 : static_cast<int>(R[0].size());
  std::vector<std::vector<Entier>> a(n, std::vector<Entier>(n + k));
  for (int i = 0; i < n; ++i) {
    Entier multiple = 1;
    for (int j = 0; j < n + k; ++j) {
      const Entier d = denominator(j < n ? B[i][j] : R[i][j - n]);
      if (d != 1) multiple = multiple / gcd(multiple, d) * d;
    }
    for (int j = 0; j < n + k; ++j) {
      const Rationnel& v = j < n ? B[i][j] : R[i][j - n];
      a[i][j] = numerator(v) * (multiple / denominator(v));
    }
  }
  Entier d;
  if (!eliminerSansFractions(a, d)) return std::nullopt;
  MatriceExact X(n, VecteurExact(k));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < k; ++j) X[i][j] = quotient(a[i][n + j], d);
  return X;
}

// Column v of the LCP's system [I, -M, -1] of order n.
VecteurExact colonne(const MatriceExact& M, int v) {
  const int n = static_cast<int>(M.size());
  VecteurExact c(n, Rationnel(0));
  for (int i = 0; i < n; ++i) {
    if (v < n)
      c[i] = v == i ? 1 : 0;
    else if (v < 2 * n)
      c[i] = -M[i][v - n];
    else
      c[i] = -1;
  }
  return c;
}

// The basic solution of `base` and, when `entrant` >= 0, the entering
// column, both in the base's rows: B x = q and B t = A_entrant.
struct Solution {
  VecteurExact x, t;
};
std::optional<Solution> solutionDeBase(const MatriceExact& M, const VecteurExact& q,
                                       const Base& base, int entrant) {
  const int n = static_cast<int>(q.size());
  // A basic w_i is the unit column of row i: it takes up what the other
  // columns leave in that row. The rows without one make the system of the
  // other basic variables.
  std::vector<int> autres, lignes;
  std::vector<bool> ligneDeW(n, false);
  for (int r = 0; r < n; ++r) {
    if (base[r] < n)
      ligneDeW[base[r]] = true;
    else
      autres.push_back(r);
  }
  for (int i = 0; i < n; ++i)
    if (!ligneDeW[i]) lignes.push_back(i);
  if (lignes.size() != autres.size()) return std::nullopt;  // a w basic twice
  const int k = static_cast<int>(autres.size()), rhs = entrant >= 0 ? 2 : 1;
  std::vector<VecteurExact> colonnes;
  for (int r : autres) colonnes.push_back(colonne(M, base[r]));
  const VecteurExact e = entrant >= 0 ? colonne(M, entrant) : VecteurExact();
  MatriceExact B(k, VecteurExact(k)), R(k, VecteurExact(rhs));
  for (int a = 0; a < k; ++a) {
    for (int b = 0; b < k; ++b) B[a][b] = colonnes[b][lignes[a]];
    R[a][0] = q[lignes[a]];
    if (entrant >= 0) R[a][1] = e[lignes[a]];
  }
  const auto X = resoudre(B, R);
  if (!X) return std::nullopt;
  Solution s;
  s.x.assign(n, Rationnel(0));
  if (entrant >= 0) s.t.assign(n, Rationnel(0));
  for (int b = 0; b < k; ++b) {
    s.x[autres[b]] = (*X)[b][0];
    if (entrant >= 0) s.t[autres[b]] = (*X)[b][1];
  }
  for (int r = 0; r < n; ++r) {
    if (base[r] >= n) continue;
    const int i = base[r];
    Rationnel x = q[i], t = entrant >= 0 ? e[i] : Rationnel(0);
    for (int b = 0; b < k; ++b) {
      if (colonnes[b][i] == 0) continue;
      x -= colonnes[b][i] * (*X)[b][0];
      if (entrant >= 0) t -= colonnes[b][i] * (*X)[b][1];
    }
    s.x[r] = x;
    if (entrant >= 0) s.t[r] = t;
  }
  return s;
}

// Why the exact basic solution x of `base` is no complementary solution.
std::optional<std::string> nonComplementaire(const VecteurExact& x, const Base& base, int n,
                                             Langue l) {
  for (int r = 0; r < n; ++r) {
    if (x[r] < 0)
      return formater(l, "en exact, %s vaut %s, une valeur negative",
                      nomVariable(base[r], n).c_str(), texteExact(x[r]).c_str());
    if (base[r] == 2 * n && x[r] != 0)
      return std::string(traduire(l, "en exact, z_art reste dans la base"));
  }
  for (int r = 0; r < n; ++r)
    for (int s = 0; s < n; ++s)
      if (base[s] == base[r] + n && x[r] != 0 && x[s] != 0)
        return formater(l, "en exact, %s et %s sont tous deux positifs",
                        nomVariable(base[r], n).c_str(), nomVariable(base[s], n).c_str());
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<VecteurExact, VecteurExact>> solutionAuRayon(
    const SystemeDe<Rationnel>& s) {
  const int n = s.n();
  for (int r = 0; r < n; ++r)
    if (s.base[r] == 2 * n) {
      if (s.q[r] != 0) return std::nullopt;
      for (int k = 0; k < n; ++k)
        if (s.q[k] < 0) return std::nullopt;
      return solutionDeLaBase(s);
    }
  return std::nullopt;
}

Certificat certifierLCP(const MatriceExact& M, const VecteurExact& q, const Base& base,
                        const Issue& issue, const Vd& w, const Vd& z, const Conduite& conduite,
                        Langue l) {
  const int n = static_cast<int>(q.size());
  Certificat c;
  if (n < 1 || issue.fin == Fin::LimitePivots || issue.fin == Fin::Interrompu) return c;
  const bool rayon = issue.fin == Fin::Rayon;
  const auto s = solutionDeBase(M, q, base, rayon ? issue.entrant : -1);
  if (!s) {
    if (rayon || !solutionImprimee(M, q, w, z))
      c.echec = traduire(l, "la base finale est singuliere en exact");
    return c;
  }
  if (rayon) {
    // A ray proves something only where z0 > 0: at z0 = 0 its point, when
    // it is one, solves the LCP.
    SystemeDe<Rationnel> exact;
    exact.base = base;
    exact.q = s->x;
    exact.T.assign(n, VecteurExact(2 * n + 1, Rationnel(0)));
    if ((c.solutionAuRayon = solutionAuRayon(exact))) return c;
    int positive = -1;
    for (int r = 0; r < n && positive < 0; ++r)
      if (s->t[r] > 0) positive = r;
    if (positive < 0) {
      c.rayonExact = true;
      return c;
    }
    // The doubles missed a pivot: the exact run says where the path ends.
    ResultatDe<Rationnel> refait = resoudreLCP<Rationnel>(M, q, conduite, nullptr);
    if (refait.issue.fin == Fin::Rayon) {
      if (!(c.solutionAuRayon = solutionAuRayon(refait.systeme))) c.rayonExact = true;
      return c;
    }
    c.echec = formater(l,
                       "en exact, la colonne de %s a un coefficient positif a la ligne %d : "
                       "ce rayon vient de l'arrondi",
                       nomVariable(issue.entrant, n).c_str(), positive);
    return c;
  }
  if ((c.echec = nonComplementaire(s->x, base, n, l))) {
    if (solutionImprimee(M, q, w, z)) c.echec.reset();  // the digits printed are exact
    return c;
  }
  const auto [we, ze] = solutionDeLaBase(base, s->x);
  c.chiffres = joindre(chiffresFaux(w, we, "w"), chiffresFaux(z, ze, "z"));
  return c;
}

EquilibreExact equilibreDeLaBase(const MatriceExact& A0, const MatriceExact& B0, const Base& base,
                                 Langue l) {
  const int m = static_cast<int>(A0.size()), n = static_cast<int>(A0[0].size()), N = m + n;
  // The game's M with the losses made positive as the run made them, exactly.
  const MatriceExact M = matriceDuJeu<Rationnel>(A0, B0, nullptr);
  EquilibreExact e;
  const auto s = solutionDeBase(M, VecteurExact(N, Rationnel(-1)), base, -1);
  if (!s) {
    e.echec = traduire(l, "la base finale est singuliere en exact");
    return e;
  }
  if ((e.echec = nonComplementaire(s->x, base, N, l))) return e;
  const VecteurExact z = solutionDeLaBase(base, s->x).second;
  e.x.assign(z.begin(), z.begin() + m);
  e.y.assign(z.begin() + m, z.end());
  for (VecteurExact* v : {&e.x, &e.y})
    if (!(normaliser(*v, Diviseur::positif) > 0)) {
      e.echec = traduire(l, "en exact, un joueur ne joue aucune strategie");
      return e;
    }
  // Mutual best responses against the losses as given.
  const ControleJeuDe<Rationnel> c = controlerJeu(A0, B0, e.x, e.y, m, n);
  auto joueur = [&](int numero, const VecteurExact& poids, const VecteurExact& pertes,
                    int k) -> std::optional<std::string> {
    const Rationnel meilleure = minimum(pertes, k);
    for (int i = 0; i < k; ++i)
      if (poids[i] > 0 && pertes[i] != meilleure)
        return formater(l,
                        "en exact, la strategie %d du joueur %d est jouee sans etre une "
                        "meilleure reponse",
                        i, numero);
    return std::nullopt;
  };
  if (!(e.echec = joueur(1, e.x, c.pertesLignes, m))) e.echec = joueur(2, e.y, c.pertesColonnes, n);
  return e;
}

EquilibreExact certifierJeu(const MatriceExact& A, const MatriceExact& B, const Base& base,
                            const Vd& x, const Vd& y, Langue l) {
  EquilibreExact e = equilibreDeLaBase(A, B, base, l);
  if (!e.echec) e.chiffres = joindre(chiffresFaux(x, e.x, "x"), chiffresFaux(y, e.y, "y"));
  return e;
}

}  // namespace lemke
