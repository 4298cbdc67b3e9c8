#include "solutions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lemke {

namespace {

// A support: bit j for the variable j of [w, z] (w_i is i, z_i is n + i).
using Support = std::uint64_t;

// Whether a support holds no pair w_i, z_i.
bool complementaire(Support s, int n) {
  const Support w = (Support{1} << n) - 1;
  return ((s & w) & (s >> n)) == 0;
}

// A point of the search's polyhedron {x >= 0 : A x = b} and its support.
struct Sommet {
  VecteurExact x;  // 2n values: w then z
  Support support = 0;
};

// The depth-first search for the vertices of {x >= 0 : A x = b} of
// complementary support, A of 2n columns (w_i, z_i pairs) and b its
// right-hand side, kept together as the rows of one tableau [A | b].
class Recherche {
 public:
  Recherche(MatriceExact tableau, int n, const std::function<bool()>& arret)
      : n_(n), m_(static_cast<int>(tableau.size())), arret_(arret) {
    niveaux_.assign(static_cast<std::size_t>(m_) + 1, {});
    niveaux_[0].T = std::move(tableau);
    niveaux_[0].colonneDeLigne.assign(m_, -1);
  }

  // The vertices found, in the search's order; whether `arret` stopped it.
  std::vector<Sommet> sommets() {
    explorer(0, 0, 0);
    return std::move(trouves_);
  }
  bool interrompue() const { return interrompue_; }

 private:
  // The tableau after `niveau` pivots: Gauss-Jordan on the chosen columns
  // (each a unit column at its row), and the column basic in each row (-1
  // for none yet).
  struct Niveau {
    MatriceExact T;
    std::vector<int> colonneDeLigne;
  };

  int droite() const { return 2 * n_; }

  // Whether some choice for the pairs k … n-1 may still make the basic
  // values positive and the rows without a basic column zero: each row of
  // the tableau is x_basic + sum over the columns left of T_rc x_c = b_r.
  bool possible(const Niveau& e, int k) const {
    for (int r = 0; r < m_; ++r) {
      const VecteurExact& ligne = e.T[r];
      const int signe = ligne[droite()].sign();
      bool monte = false, descend = false;  // a column left can raise / lower the sum
      for (int i = k; i < n_ && !(monte && descend); ++i)
        for (int c : {i, n_ + i}) {
          const int s = ligne[c].sign();
          monte = monte || s > 0;
          descend = descend || s < 0;
        }
      if (e.colonneDeLigne[r] >= 0) {
        if (signe <= 0 && !descend) return false;  // its basic value would stay <= 0
      } else if ((signe > 0 && !monte) || (signe < 0 && !descend)) {
        return false;
      }
    }
    return true;
  }

  // Brings column c into the tableau of level `niveau + 1`, copied from
  // `niveau`: false when c depends on the columns already chosen. Only the
  // columns of the pairs after k and the right-hand side are kept up to date.
  bool pivoter(int niveau, int c, int k) {
    const Niveau& e = niveaux_[niveau];
    int r = 0;
    while (r < m_ && (e.colonneDeLigne[r] >= 0 || e.T[r][c] == 0)) ++r;
    if (r == m_) return false;
    Niveau& f = niveaux_[niveau + 1];
    f.colonneDeLigne = e.colonneDeLigne;
    f.colonneDeLigne[r] = c;
    f.T.resize(m_);
    std::vector<int> colonnes;
    for (int i = k + 1; i < n_; ++i) {
      colonnes.push_back(i);
      colonnes.push_back(n_ + i);
    }
    colonnes.push_back(droite());
    for (int i = 0; i < m_; ++i) f.T[i].resize(e.T[i].size());
    const Rationnel pivot = e.T[r][c];
    for (int j : colonnes) f.T[r][j] = e.T[r][j] / pivot;
    for (int i = 0; i < m_; ++i) {
      if (i == r) continue;
      const Rationnel& facteur = e.T[i][c];
      if (facteur == 0) {
        for (int j : colonnes) f.T[i][j] = e.T[i][j];
      } else {
        for (int j : colonnes) f.T[i][j] = e.T[i][j] - facteur * f.T[r][j];
      }
    }
    return true;
  }

  // Pair k is to be decided, `niveau` pivots made, `support` the columns
  // chosen so far.
  void explorer(int k, int niveau, Support support) {
    if (interrompue_) return;
    if (++noeuds_ % kNoeudsEntreArrets == 0 && arret_ && arret_()) {
      interrompue_ = true;
      return;
    }
    const Niveau& e = niveaux_[niveau];
    if (!possible(e, k)) return;
    if (k == n_) {
      Sommet s{VecteurExact(2 * n_, Rationnel(0)), support};
      for (int r = 0; r < m_; ++r)
        if (e.colonneDeLigne[r] >= 0) s.x[e.colonneDeLigne[r]] = e.T[r][droite()];
      trouves_.push_back(std::move(s));
      return;
    }
    explorer(k + 1, niveau, support);  // neither w_k nor z_k positive
    for (int c : {k, n_ + k})
      if (pivoter(niveau, c, k)) explorer(k + 1, niveau + 1, support | (Support{1} << c));
  }

  static constexpr long long kNoeudsEntreArrets = 1024;
  int n_, m_;
  const std::function<bool()>& arret_;
  std::vector<Niveau> niveaux_;
  std::vector<Sommet> trouves_;
  long long noeuds_ = 0;
  bool interrompue_ = false;
};

// The tableau [I, -M | q] of the LCP's polyhedron.
MatriceExact tableauDesSolutions(const MatriceExact& M, const VecteurExact& q) {
  const int n = static_cast<int>(q.size());
  MatriceExact T(n, VecteurExact(2 * n + 1, Rationnel(0)));
  for (int i = 0; i < n; ++i) {
    T[i][i] = 1;
    for (int j = 0; j < n; ++j) T[i][n + j] = -M[i][j];
    T[i][2 * n] = q[i];
  }
  return T;
}

// The tableau of the directions: [I, -M | 0] and the row sum of dz = 1.
MatriceExact tableauDesDirections(const MatriceExact& M) {
  const int n = static_cast<int>(M.size());
  MatriceExact T = tableauDesSolutions(M, VecteurExact(n, Rationnel(0)));
  VecteurExact somme(2 * n + 1, Rationnel(0));
  for (int j = n; j <= 2 * n; ++j) somme[j] = 1;
  T.push_back(std::move(somme));
  return T;
}

SolutionLCPDe<Rationnel> enSolution(const Sommet& s, int n) {
  return {VecteurExact(s.x.begin(), s.x.begin() + n), VecteurExact(s.x.begin() + n, s.x.end())};
}

// The maximal cliques of the graph on `supports` where two are joined when
// their union is complementary (Bron and Kerbosch, with a pivot).
class Cliques {
 public:
  Cliques(const std::vector<Support>& supports, int n) : supports_(supports), n_(n) {}
  std::vector<std::vector<int>> toutes() {
    if (supports_.empty()) return {};
    std::vector<int> P(supports_.size());
    for (std::size_t i = 0; i < P.size(); ++i) P[i] = static_cast<int>(i);
    std::vector<int> R;
    etendre(R, P, {});
    return std::move(cliques_);
  }

 private:
  bool relies(int a, int b) const { return complementaire(supports_[a] | supports_[b], n_); }
  std::vector<int> voisins(const std::vector<int>& ens, int v) const {
    std::vector<int> garde;
    for (int u : ens)
      if (u != v && relies(u, v)) garde.push_back(u);
    return garde;
  }
  void etendre(std::vector<int>& R, std::vector<int> P, std::vector<int> X) {
    if (P.empty() && X.empty()) {
      std::vector<int> c = R;
      std::sort(c.begin(), c.end());
      cliques_.push_back(std::move(c));
      return;
    }
    // The pivot: the candidate with the most neighbours among P.
    int pivot = !P.empty() ? P.front() : X.front();
    std::size_t plus = 0;
    for (const std::vector<int>* ens : {&P, &X})
      for (int u : *ens)
        if (const std::size_t k = voisins(P, u).size(); k >= plus) {
          plus = k;
          pivot = u;
        }
    const std::vector<int> candidats = P;
    for (int v : candidats) {
      if (v != pivot && relies(v, pivot)) continue;
      R.push_back(v);
      etendre(R, voisins(P, v), voisins(X, v));
      R.pop_back();
      P.erase(std::find(P.begin(), P.end(), v));
      X.push_back(v);
    }
  }
  const std::vector<Support>& supports_;
  int n_;
  std::vector<std::vector<int>> cliques_;
};

// The Schur complements of M: S holds the indices from `debut` on after the
// pivots on the chosen ones before; each index i from there on must have a
// positive S_ii (the ratio of two principal minors), and the search goes on
// after a pivot on it. False when a minor is not positive.
bool mineursPositifs(const MatriceExact& S, int debut, const std::function<bool()>& arret,
                     long long& noeuds, bool& interrompue) {
  const int n = static_cast<int>(S.size());
  for (int i = debut; i < n; ++i) {
    if (interrompue) return true;
    if (++noeuds % 256 == 0 && arret && arret()) {
      interrompue = true;
      return true;
    }
    if (S[i][i] <= 0) return false;
    if (i + 1 == n) continue;
    MatriceExact suite = S;
    for (int j = i + 1; j < n; ++j) {
      if (S[j][i] == 0) continue;
      const Rationnel facteur = S[j][i] / S[i][i];
      for (int l = i + 1; l < n; ++l) suite[j][l] = S[j][l] - facteur * S[i][l];
    }
    if (!mineursPositifs(suite, i + 1, arret, noeuds, interrompue)) return false;
  }
  return true;
}

}  // namespace

std::string raisonOrdreTropGrand(int n) {
  return "--all liste toutes les solutions d'un flcp d'ordre " +
         std::to_string(kOrdreToutesSolutions) + " au plus (ordre lu : " + std::to_string(n) +
         ") : au-dela, l'enumeration exacte des cones complementaires serait trop longue";
}

PMatrice pMatrice(const MatriceExact& M, const std::function<bool()>& arret) {
  if (M.size() > static_cast<std::size_t>(kOrdrePMatrice)) return PMatrice::NonVerifiee;
  long long noeuds = 0;
  bool interrompue = false;
  const bool positifs = mineursPositifs(M, 0, arret, noeuds, interrompue);
  if (!positifs) return PMatrice::Non;
  return interrompue ? PMatrice::NonVerifiee : PMatrice::Oui;
}

SolutionsLCPDe<Rationnel> toutesLesSolutions(const MatriceExact& M, const VecteurExact& q,
                                             const std::function<bool()>& arret) {
  const int n = static_cast<int>(q.size());
  SolutionsLCPDe<Rationnel> s;
  Recherche recherche(tableauDesSolutions(M, q), n, arret);
  const std::vector<Sommet> sommets = recherche.sommets();
  s.interrompue = recherche.interrompue();
  for (const Sommet& v : sommets) s.solutions.push_back(enSolution(v, n));
  std::vector<Sommet> directions;
  if (!sommets.empty() && !s.interrompue) {
    Recherche rayons(tableauDesDirections(M), n, arret);
    directions = rayons.sommets();
    s.interrompue = rayons.interrompue();
  }
  // The maximal convex sets: the maximal sets of extreme solutions and
  // directions whose supports together hold no pair, with a solution.
  std::vector<Support> supports;
  for (const Sommet& v : sommets) supports.push_back(v.support);
  for (const Sommet& d : directions) supports.push_back(d.support);
  const int k = static_cast<int>(sommets.size());
  std::vector<int> nouvelle(directions.size(), -1);
  for (const std::vector<int>& c : Cliques(supports, n).toutes()) {
    if (c.front() >= k) continue;  // directions alone: no solution
    EnsembleDeSolutions e;
    for (int i : c) {
      if (i < k) {
        e.solutions.push_back(i);
        continue;
      }
      int& j = nouvelle[i - k];
      if (j < 0) {
        j = static_cast<int>(s.directions.size());
        s.directions.push_back(enSolution(directions[i - k], n));
      }
      e.directions.push_back(j);
    }
    s.ensembles.push_back(std::move(e));
  }
  for (EnsembleDeSolutions& e : s.ensembles) std::sort(e.directions.begin(), e.directions.end());
  std::sort(s.ensembles.begin(), s.ensembles.end(),
            [](const EnsembleDeSolutions& a, const EnsembleDeSolutions& b) {
              return a.solutions != b.solutions ? a.solutions < b.solutions
                                                : a.directions < b.directions;
            });
  if (!s.interrompue) s.pMatrice = pMatrice(M, arret);
  if (sommets.empty() && !s.interrompue)
    for (int i = 0; i < n && s.ligneSansSolution < 0; ++i)
      if (q[i] < 0 &&
          std::none_of(M[i].begin(), M[i].end(), [](const Rationnel& a) { return a > 0; }))
        s.ligneSansSolution = i;
  return s;
}

}  // namespace lemke
