#include "solutions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "arithmetique.h"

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
struct SolutionExtreme {
  VecteurExact x;  // 2n values: w then z
  Support support = 0;
};

// The depth-first search for the vertices of {x >= 0 : A x = b} of
// complementary support, A of 2n columns (w_i, z_i pairs) and b its
// right-hand side, kept together as the rows of one tableau [A | b].
//
// It runs on the complementary faces: for each pair i in turn, w_i or z_i
// may be positive and the other is 0. A chosen column enters a Gauss-Jordan
// tableau; one that depends on those already in stays out but may still be
// positive. A face whose columns all entered holds at most one point, read
// off the tableau; the vertices of a face whose columns do not (a singular
// complementary matrix) are found by a second search on its columns alone,
// which chooses for each pair its column or neither, keeps only independent
// columns, and asks every chosen one to be positive. A vertex lies on
// several faces when it is degenerate: it is kept once, by its support.
class RechercheDesFaces {
 public:
  // `masque`: the columns the search may use (a search within one face), or
  // all of them.
  RechercheDesFaces(const MatriceExact& tableau, int n, const std::function<bool()>& arret,
                    std::optional<Support> masque = std::nullopt)
      : n_(n), m_(static_cast<int>(tableau.size())), arret_(arret), masque_(masque) {
    niveaux_.assign(static_cast<std::size_t>(m_) + 1, {});
    niveaux_[0].T = tableau;
    niveaux_[0].colonneDeLigne.assign(m_, -1);
  }

  // The vertices found, in the search's order; whether `arret` stopped it.
  std::vector<SolutionExtreme> sommets() {
    if (masque_)
      explorerSommets(0, 0, 0);
    else
      explorerFaces(0, 0, 0, 0);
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
  bool permise(int c) const { return !masque_ || ((*masque_ >> c) & 1) != 0; }

  // The columns still free after pair k is decided: those of the pairs
  // after k that the search may use, and `hors` (columns chosen that did
  // not enter).
  std::vector<int> libres(int k, Support hors) const {
    std::vector<int> c;
    for (int j = 0; j < 2 * n_; ++j)
      if (((hors >> j) & 1) != 0 || (j % n_ >= k && permise(j))) c.push_back(j);
    return c;
  }

  // Whether some values of the free columns may still make every basic
  // value non-negative (positive when `strict`) and every row without a
  // basic column zero: each row reads x_basic + sum of T_rc x_c = b_r.
  bool possible(const Niveau& e, const std::vector<int>& colonnes, bool strict) const {
    for (int r = 0; r < m_; ++r) {
      const VecteurExact& ligne = e.T[r];
      const int signe = ligne[droite()].sign();
      bool monte = false, descend = false;  // a free column can raise / lower the sum
      for (std::size_t i = 0; i < colonnes.size() && !(monte && descend); ++i) {
        const int s = ligne[colonnes[i]].sign();
        monte = monte || s > 0;
        descend = descend || s < 0;
      }
      if (e.colonneDeLigne[r] >= 0) {
        if ((signe < 0 || (strict && signe == 0)) && !descend) return false;
      } else if ((signe > 0 && !monte) || (signe < 0 && !descend)) {
        return false;
      }
    }
    return true;
  }

  // Brings column c into the tableau of level `niveau + 1`, copied from
  // `niveau`: false when c depends on the columns already in. Only the
  // columns of `aJour` and the right-hand side are kept up to date.
  bool pivoter(int niveau, int c, const std::vector<int>& aJour) {
    const Niveau& e = niveaux_[niveau];
    int r = 0;
    while (r < m_ && (e.colonneDeLigne[r] >= 0 || e.T[r][c] == 0)) ++r;
    if (r == m_) return false;
    Niveau& f = niveaux_[niveau + 1];
    f.colonneDeLigne = e.colonneDeLigne;
    f.colonneDeLigne[r] = c;
    f.T.resize(m_);
    for (int i = 0; i < m_; ++i) f.T[i].resize(e.T[i].size());
    std::vector<int> colonnes = aJour;
    colonnes.push_back(droite());
    // In place, without temporaries: the search makes many pivots.
    using boost::multiprecision::multiply;
    using boost::multiprecision::subtract;
    for (int j : colonnes) {
      f.T[r][j] = e.T[r][j];
      f.T[r][j] /= e.T[r][c];
    }
    for (int i = 0; i < m_; ++i) {
      if (i == r) continue;
      const Rationnel& facteur = e.T[i][c];
      for (int j : colonnes) {
        if (facteur == 0 || f.T[r][j] == 0) {
          f.T[i][j] = e.T[i][j];
        } else {
          multiply(produit_, facteur, f.T[r][j]);
          subtract(f.T[i][j], e.T[i][j], produit_);
        }
      }
    }
    return true;
  }

  // Whether to stop: `arret` asked at the first branch and every so often.
  bool arreter() {
    if (!interrompue_ && noeuds_++ % kNoeudsEntreArrets == 0 && arret_ && arret_())
      interrompue_ = true;
    return interrompue_;
  }

  // Keeps a vertex not met before.
  void garder(SolutionExtreme s) {
    if (vus_.insert(s.support).second) trouves_.push_back(std::move(s));
  }

  // The point of the tableau's basic columns, if it is one of the polyhedron.
  void garderLaBase(const Niveau& e) {
    SolutionExtreme s{VecteurExact(2 * n_, Rationnel(0)), 0};
    for (int r = 0; r < m_; ++r) {
      const Rationnel& b = e.T[r][droite()];
      const int c = e.colonneDeLigne[r];
      if (c < 0 ? b != 0 : b < 0) return;
      if (c >= 0 && b > 0) {
        s.x[c] = b;
        s.support |= Support{1} << c;
      }
    }
    garder(std::move(s));
  }

  // The faces: pair k to decide, `niveau` pivots made, `face` the columns
  // chosen so far, `hors` those of them that did not enter.
  void explorerFaces(int k, int niveau, Support face, Support hors) {
    if (arreter()) return;
    const Niveau& e = niveaux_[niveau];
    const std::vector<int> colonnes = libres(k, hors);
    if (!possible(e, colonnes, false)) return;
    if (k == n_) {
      if (hors == 0) {
        garderLaBase(e);
        return;
      }
      RechercheDesFaces dedans(niveaux_[0].T, n_, arret_, face);
      for (SolutionExtreme& s : dedans.sommets()) garder(std::move(s));
      noeuds_ += dedans.noeuds_;
      interrompue_ = interrompue_ || dedans.interrompue_;
      return;
    }
    const std::vector<int> aJour = libres(k + 1, hors);
    for (int c : {k, n_ + k}) {
      const Support avec = face | (Support{1} << c);
      if (pivoter(niveau, c, aJour))
        explorerFaces(k + 1, niveau + 1, avec, hors);
      else
        explorerFaces(k + 1, niveau, avec, hors | (Support{1} << c));
    }
  }

  // The vertices within the columns of masque_: pair k to decide, `niveau`
  // pivots made, `support` the columns chosen so far (all entered).
  void explorerSommets(int k, int niveau, Support support) {
    if (arreter()) return;
    const Niveau& e = niveaux_[niveau];
    if (!possible(e, libres(k, 0), true)) return;
    if (k == n_) {
      garderLaBase(e);
      return;
    }
    explorerSommets(k + 1, niveau, support);  // neither column of the pair positive
    const std::vector<int> aJour = libres(k + 1, 0);
    for (int c : {k, n_ + k})
      if (permise(c) && pivoter(niveau, c, aJour))
        explorerSommets(k + 1, niveau + 1, support | (Support{1} << c));
  }

  static constexpr long long kNoeudsEntreArrets = 1024;
  int n_, m_;
  const std::function<bool()>& arret_;
  std::optional<Support> masque_;
  std::vector<Niveau> niveaux_;
  std::vector<SolutionExtreme> trouves_;
  std::set<Support> vus_;
  long long noeuds_ = 0;
  bool interrompue_ = false;
  Rationnel produit_;  // the pivots' working number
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

// The point s as w and z, its numbers taken (s.x is left empty).
SolutionLCPDe<Rationnel> enSolution(SolutionExtreme& s, int n) {
  SolutionLCPDe<Rationnel> x{
      VecteurExact(std::make_move_iterator(s.x.begin()), std::make_move_iterator(s.x.begin() + n)),
      VecteurExact(std::make_move_iterator(s.x.begin() + n), std::make_move_iterator(s.x.end()))};
  VecteurExact().swap(s.x);
  return x;
}

// The maximal cliques of the graph on `supports` where two are joined when
// their union is complementary (Bron and Kerbosch, with a pivot). `arret`
// is asked every so often (at most kTravailEntreArrets pairs tested
// between two questions); a true answer ends the search, `interrompue`.
class Cliques {
 public:
  Cliques(const std::vector<Support>& supports, int n, const std::function<bool()>& arret)
      : supports_(supports), n_(n), arret_(arret) {}
  std::vector<std::vector<int>> toutes() {
    if (supports_.empty()) return {};
    std::vector<int> P(supports_.size());
    for (std::size_t i = 0; i < P.size(); ++i) P[i] = static_cast<int>(i);
    std::vector<int> R;
    etendre(R, P, {});
    return std::move(cliques_);
  }
  bool interrompue() const { return interrompue_; }

 private:
  static constexpr long long kTravailEntreArrets = 1 << 16;
  bool relies(int a, int b) const { return complementaire(supports_[a] | supports_[b], n_); }
  // Whether to stop, `paires` more pairs tested.
  bool arreter(std::size_t paires) {
    travail_ += static_cast<long long>(paires);
    if (!interrompue_ && travail_ >= kTravailEntreArrets) {
      travail_ = 0;
      interrompue_ = arret_ && arret_();
    }
    return interrompue_;
  }
  std::vector<int> voisins(const std::vector<int>& ens, int v) {
    std::vector<int> garde;
    for (int u : ens)
      if (u != v && relies(u, v)) garde.push_back(u);
    arreter(ens.size());
    return garde;
  }
  void etendre(std::vector<int>& R, std::vector<int> P, std::vector<int> X) {
    if (arreter(1)) return;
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
      for (int u : *ens) {
        if (const std::size_t k = voisins(P, u).size(); k >= plus) {
          plus = k;
          pivot = u;
        }
        if (interrompue_) return;
      }
    const std::vector<int> candidats = P;
    for (int v : candidats) {
      if (v != pivot && relies(v, pivot)) continue;
      R.push_back(v);
      etendre(R, voisins(P, v), voisins(X, v));
      R.pop_back();
      if (interrompue_) return;
      P.erase(std::find(P.begin(), P.end(), v));
      X.push_back(v);
    }
  }
  const std::vector<Support>& supports_;
  int n_;
  const std::function<bool()>& arret_;
  std::vector<std::vector<int>> cliques_;
  long long travail_ = kTravailEntreArrets;  // the first call asks
  bool interrompue_ = false;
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
    if (noeuds++ % 256 == 0 && arret && arret()) {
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

std::string raisonOrdreTropGrand(int n, Langue langue) {
  return formater(langue,
                  "--all liste toutes les solutions d'un flcp d'ordre %d au plus (ordre lu : %d) : "
                  "au-dela, l'enumeration exacte des cones complementaires serait trop longue",
                  kOrdreToutesSolutions, n);
}

PMatrice pMatrice(const MatriceExact& M, const std::function<bool()>& arret) {
  if (M.size() > static_cast<std::size_t>(kOrdrePMatrice)) return PMatrice::NonVerifiee;
  long long noeuds = 0;
  bool interrompue = false;
  const bool positifs = mineursPositifs(M, 0, arret, noeuds, interrompue);
  if (!positifs) return PMatrice::Non;
  return interrompue ? PMatrice::Interrompue : PMatrice::Oui;
}

SolutionsLCPDe<Rationnel> toutesLesSolutions(const MatriceExact& M, const VecteurExact& q,
                                             const std::function<bool()>& arret) {
  const int n = static_cast<int>(q.size());
  SolutionsLCPDe<Rationnel> s;
  RechercheDesFaces recherche(tableauDesSolutions(M, q), n, arret);
  std::vector<SolutionExtreme> sommets = recherche.sommets();
  s.interrompue = recherche.interrompue();
  for (SolutionExtreme& v : sommets) s.solutions.push_back(enSolution(v, n));
  std::vector<SolutionExtreme> directions;
  if (!sommets.empty() && !s.interrompue) {
    RechercheDesFaces rayons(tableauDesDirections(M), n, arret);
    directions = rayons.sommets();
    s.interrompue = rayons.interrompue();
  }
  // The maximal convex sets: the maximal sets of extreme solutions and
  // directions whose supports together hold no pair, with a solution.
  std::vector<Support> supports;
  for (const SolutionExtreme& v : sommets) supports.push_back(v.support);
  for (const SolutionExtreme& d : directions) supports.push_back(d.support);
  const int k = static_cast<int>(sommets.size());
  std::vector<int> nouvelle(directions.size(), -1);
  Cliques cliques(supports, n, arret);
  const std::vector<std::vector<int>> toutes = cliques.toutes();
  s.interrompue = s.interrompue || cliques.interrompue();
  for (const std::vector<int>& c : toutes) {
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
  // Stopped in the check of M, the run says it stopped rather than leave
  // the check unsaid.
  s.interrompue = s.interrompue || s.pMatrice == PMatrice::Interrompue;
  if (sommets.empty() && !s.interrompue)
    for (int i = 0; i < n && s.ligneSansSolution < 0; ++i)
      if (q[i] < 0 &&
          std::none_of(M[i].begin(), M[i].end(), [](const Rationnel& a) { return a > 0; }))
        s.ligneSansSolution = i;
  return s;
}

namespace {

// A list of exact solutions in the run's number type, each exact one freed
// once converted (v is left empty).
template <class Nombre>
std::vector<SolutionLCPDe<Nombre>> enNombresDuRun(std::vector<SolutionLCPDe<Rationnel>>&& v) {
  std::vector<SolutionLCPDe<Nombre>> d;
  d.reserve(v.size());
  for (SolutionLCPDe<Rationnel>& x : v) {
    d.push_back({Arithmetique<Nombre>::depuisExact(std::move(x.w)),
                 Arithmetique<Nombre>::depuisExact(std::move(x.z))});
    x = {};
  }
  std::vector<SolutionLCPDe<Rationnel>>().swap(v);
  return d;
}

}  // namespace

template <class Nombre>
SolutionsLCPDe<Nombre> solutionsDe(const MatriceExact& M, const VecteurExact& q,
                                   const ReponseLCPDe<Nombre>& lemke, LecteurDe<Nombre>& lecteur) {
  using A = Arithmetique<Nombre>;
  SolutionsLCPDe<Rationnel> exactes = toutesLesSolutions(M, q, [&lecteur] {
    lecteur.rechercheDeSolutions();
    return lecteur.arretDemande();
  });
  SolutionsLCPDe<Nombre> s;
  if (lemke.resolu() && !lemke.doute)
    for (std::size_t i = 0; i < exactes.solutions.size() && s.trouveeParLemke < 0; ++i) {
      const SolutionLCPDe<Rationnel>& x = exactes.solutions[i];
      if (A::represente(lemke.w, x.w) && A::represente(lemke.z, x.z))
        s.trouveeParLemke = static_cast<int>(i);
    }
  s.solutions = enNombresDuRun<Nombre>(std::move(exactes.solutions));
  s.directions = enNombresDuRun<Nombre>(std::move(exactes.directions));
  s.ensembles = std::move(exactes.ensembles);
  s.pMatrice = exactes.pMatrice;
  s.ligneSansSolution = exactes.ligneSansSolution;
  s.interrompue = exactes.interrompue;
  return s;
}

template SolutionsLCPDe<double> solutionsDe(const MatriceExact&, const VecteurExact&,
                                            const ReponseLCPDe<double>&, LecteurDe<double>&);
template SolutionsLCPDe<Rationnel> solutionsDe(const MatriceExact&, const VecteurExact&,
                                               const ReponseLCPDe<Rationnel>&,
                                               LecteurDe<Rationnel>&);

}  // namespace lemke
