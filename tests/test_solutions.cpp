// Every solution of an LCP under --all, against this test's own enumeration:
// for each of the 2^n complementary choices (w_i = 0 or z_i = 0 for each i)
// the face {y >= 0 : A y = q} of the complementary matrix A, solved exactly;
// a singular A is searched for its vertices over every subset of its
// columns; the directions of {dw = M dz, sum of dz = 1} over every
// complementary support. On random LCPs of order 1 to 8 (integers with ties and zeros,
// decimals, degenerate q, singular M, P-matrices, problems without a
// solution), the run's extreme solutions, its directions, its maximal
// convex sets, its P-matrix line and the solution it names as Lemke's are
// checked, in exact arithmetic and in doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "aide.h"
#include "compterendu.h"
#include "exact.h"
#include "execution.h"
#include "solutions.h"

namespace {

// A point (w, z) as one vector of 2n exact values.
using Point = VecteurExact;

// The answer of a run: the list of every solution, caught from its events.
template <class Nombre>
class Capteur : public LecteurDe<Nombre> {
 public:
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override { solutions = s; }
  std::optional<SolutionsLCPDe<Nombre>> solutions;
};

// The solution of the columns `colonnes` of the tableau [A | b] (its last
// column b): their coefficients, when the columns are independent and b is
// their combination; none otherwise.
std::optional<VecteurExact> resoudre(const MatriceExact& T, const std::vector<int>& colonnes) {
  const std::size_t m = T.size(), k = colonnes.size(), b = T[0].size() - 1;
  MatriceExact a(m, VecteurExact(k + 1));
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < k; ++j) a[i][j] = T[i][colonnes[j]];
    a[i][k] = T[i][b];
  }
  std::size_t ligne = 0;
  for (std::size_t j = 0; j < k; ++j, ++ligne) {
    std::size_t p = ligne;
    while (p < m && a[p][j] == 0) ++p;
    if (p == m) return std::nullopt;  // dependent
    std::swap(a[p], a[ligne]);
    for (std::size_t i = 0; i < m; ++i) {
      if (i == ligne || a[i][j] == 0) continue;
      const Rationnel f = a[i][j] / a[ligne][j];
      for (std::size_t c = j; c <= k; ++c) a[i][c] -= f * a[ligne][c];
    }
  }
  for (std::size_t i = k; i < m; ++i)
    if (a[i][k] != 0) return std::nullopt;  // b is not in their span
  VecteurExact y(k);
  for (std::size_t j = 0; j < k; ++j) y[j] = a[j][k] / a[j][j];
  return y;
}

// Keeps in `sommets` the point of coefficients y on `colonnes` (2n values
// in all) when none is negative.
void garder(std::set<Point>& sommets, const std::vector<int>& colonnes, const VecteurExact& y,
            int n) {
  Point x(2 * n, Rationnel(0));
  for (std::size_t j = 0; j < colonnes.size(); ++j) {
    if (y[j] < 0) return;
    x[colonnes[j]] = y[j];
  }
  sommets.insert(x);
}

// Every vertex of the face of the complementary columns `colonnes` of
// [A | b]: their one solution, or, when they are dependent, each subset of
// them that is independent with positive coefficients (those of `vus`, the
// subsets that other faces tried, skipped).
void sommetsDeLaFace(const MatriceExact& T, const std::vector<int>& colonnes, int n,
                     std::set<Point>& sommets, std::set<std::vector<int>>& vus) {
  if (const auto y = resoudre(T, colonnes); y && T.size() == colonnes.size()) {
    garder(sommets, colonnes, *y, n);
    return;
  }
  for (int sous = 0; sous < (1 << n); ++sous) {
    std::vector<int> c;
    for (int i = 0; i < n; ++i)
      if ((sous >> i) & 1) c.push_back(colonnes[i]);
    if (!vus.insert(c).second) continue;
    if (const auto y = resoudre(T, c))
      if (std::all_of(y->begin(), y->end(), [](const Rationnel& v) { return v > 0; }))
        garder(sommets, c, *y, n);
  }
}

// Every solution of the LCP's polyhedron [A | b] (n rows, 2n columns of A)
// that is a vertex: those of the 2^n complementary faces.
std::set<Point> solutionsParForceBrute(const MatriceExact& T, int n) {
  std::set<Point> sommets;
  std::set<std::vector<int>> vus;
  for (int alpha = 0; alpha < (1 << n); ++alpha) {
    std::vector<int> colonnes;
    for (int i = 0; i < n; ++i) colonnes.push_back((alpha >> i) & 1 ? n + i : i);
    sommetsDeLaFace(T, colonnes, n, sommets, vus);
  }
  return sommets;
}

// Every vertex of {x >= 0 : [A | b]} (A of 2n columns) whose support holds
// no pair w_i, z_i: each of the 3^n complementary supports, solved.
std::set<Point> sommetsParSupports(const MatriceExact& T, int n) {
  std::set<Point> sommets;
  int puissance = 1;
  for (int i = 0; i < n; ++i) puissance *= 3;
  for (int code = 0; code < puissance; ++code) {
    std::vector<int> c;
    for (int i = 0, reste = code; i < n; ++i, reste /= 3)
      if (reste % 3 > 0) c.push_back(reste % 3 == 1 ? i : n + i);
    if (const auto y = resoudre(T, c))
      if (std::all_of(y->begin(), y->end(), [](const Rationnel& v) { return v > 0; }))
        garder(sommets, c, *y, n);
  }
  return sommets;
}

MatriceExact tableau(const MatriceExact& M, const VecteurExact& q) {
  const int n = taille(q);
  MatriceExact T(n, VecteurExact(2 * n + 1, Rationnel(0)));
  for (int i = 0; i < n; ++i) {
    T[i][i] = 1;
    for (int j = 0; j < n; ++j) T[i][n + j] = -M[i][j];
    T[i][2 * n] = q[i];
  }
  return T;
}

// Whether the supports of two points together hold no pair.
bool compatibles(const Point& a, const Point& b, int n) {
  for (int i = 0; i < n; ++i)
    if ((a[i] != 0 || b[i] != 0) && (a[n + i] != 0 || b[n + i] != 0)) return false;
  return true;
}

// Whether every principal minor of M is positive, each its own determinant.
bool pMatriceParForceBrute(const MatriceExact& M) {
  const int n = taille(M);
  for (int alpha = 1; alpha < (1 << n); ++alpha) {
    std::vector<int> I;
    for (int i = 0; i < n; ++i)
      if ((alpha >> i) & 1) I.push_back(i);
    MatriceExact a;
    for (int i : I) {
      a.emplace_back();
      for (int j : I) a.back().push_back(M[i][j]);
    }
    Rationnel det = 1;
    const std::size_t k = I.size();
    for (std::size_t j = 0; j < k; ++j) {
      std::size_t p = j;
      while (p < k && a[p][j] == 0) ++p;
      if (p == k) return false;
      if (p != j) {
        std::swap(a[p], a[j]);
        det = -det;
      }
      det *= a[j][j];
      for (std::size_t i = j + 1; i < k; ++i) {
        const Rationnel f = a[i][j] / a[j][j];
        for (std::size_t c = j; c < k; ++c) a[i][c] -= f * a[j][c];
      }
    }
    if (det <= 0) return false;
  }
  return true;
}

Point enPoint(const SolutionLCPDe<Rationnel>& s) {
  Point x = s.w;
  x.insert(x.end(), s.z.begin(), s.z.end());
  return x;
}
Vd enPointDouble(const SolutionLCPDe<double>& s) {
  Vd x = s.w;
  x.insert(x.end(), s.z.begin(), s.z.end());
  return x;
}

// --- The random families. ---

struct Lcp {
  MatriceExact M;
  VecteurExact q;
};

using Generateur = std::function<Lcp(std::mt19937&, int)>;

Rationnel entier(std::mt19937& g, int lo, int hi) {
  return Rationnel(std::uniform_int_distribution<int>(lo, hi)(g));
}

Lcp auHasard(std::mt19937& g, int n, int lo, int hi) {
  Lcp p{MatriceExact(n, VecteurExact(n)), VecteurExact(n)};
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) p.M[i][j] = entier(g, lo, hi);
    p.q[i] = entier(g, lo, hi);
  }
  return p;
}

struct Famille {
  const char* nom;
  int nombre;  // problems, of orders 1 to 8 in turn
  Generateur generer;
};

void PrintTo(const Famille& f, std::ostream* os) { *os << f.nom; }

const Famille kFamilles[] = {
    // Small integers: ties and zeros everywhere.
    {"petits_entiers", 60, [](std::mt19937& g, int n) { return auHasard(g, n, -2, 2); }},
    // Decimals with one digit, whose doubles are not their values.
    {"decimaux", 40,
     [](std::mt19937& g, int n) {
       Lcp p = auHasard(g, n, -30, 30);
       for (auto& l : p.M)
         for (auto& a : l) a /= 10;
       for (auto& a : p.q) a /= 10;
       return p;
     }},
    // q on the boundary of cones: zeros, or a column of M.
    {"q_degenere", 50,
     [](std::mt19937& g, int n) {
       Lcp p = auHasard(g, n, -3, 3);
       const int j = std::uniform_int_distribution<int>(0, n - 1)(g);
       for (int i = 0; i < n; ++i) p.q[i] = (g() % 2) ? Rationnel(0) : Rationnel(-p.M[i][j]);
       return p;
     }},
    // Singular M: rank one or two, zero rows and equal columns.
    {"m_singuliere", 50,
     [](std::mt19937& g, int n) {
       Lcp p = auHasard(g, n, -2, 2);
       VecteurExact u(n), v(n), s(n), t(n);
       for (int i = 0; i < n; ++i) {
         u[i] = entier(g, -1, 2);
         v[i] = entier(g, -1, 2);
         s[i] = entier(g, 0, 1);
         t[i] = entier(g, -1, 1);
       }
       for (int i = 0; i < n; ++i)
         for (int j = 0; j < n; ++j) p.M[i][j] = u[i] * v[j] + s[i] * t[j];
       return p;
     }},
    // P-matrices: a positive diagonal above the sum of the row's others.
    {"p_matrices", 40,
     [](std::mt19937& g, int n) {
       Lcp p = auHasard(g, n, -2, 2);
       for (int i = 0; i < n; ++i) p.M[i][i] = 2 * n + entier(g, 0, 2);
       return p;
     }},
    // Mostly without a solution: no positive entry of M.
    {"sans_solution", 40, [](std::mt19937& g, int n) { return auHasard(g, n, -3, 0); }},
};

class ToutesLesSolutions : public ::testing::TestWithParam<Famille> {};

TEST_P(ToutesLesSolutions, SontCellesDeLaForceBrute) {
  const Famille& f = GetParam();
  std::mt19937 g(2718);
  int avecPlusieurs = 0, sansSolution = 0, avecDirections = 0;
  for (int k = 0; k < f.nombre; ++k) {
    const int n = 1 + k % 8;
    const Lcp p = f.generer(g, n);
    SCOPED_TRACE(std::string(f.nom) + " problem " + std::to_string(k) + ", order " +
                 std::to_string(n));
    const std::set<Point> attendues = solutionsParForceBrute(tableau(p.M, p.q), n);
    std::set<Point> directionsAttendues;
    if (!attendues.empty()) {
      MatriceExact T = tableau(p.M, VecteurExact(n, Rationnel(0)));
      T.emplace_back(2 * n + 1, Rationnel(0));
      for (int j = n; j <= 2 * n; ++j) T.back()[j] = 1;
      for (const Point& d : sommetsParSupports(T, n))
        if (std::any_of(attendues.begin(), attendues.end(),
                        [&](const Point& x) { return compatibles(x, d, n); }))
          directionsAttendues.insert(d);
    }
    avecPlusieurs += attendues.size() > 1;
    sansSolution += attendues.empty();
    avecDirections += !directionsAttendues.empty();

    // The exact road.
    Capteur<Rationnel> capteur;
    std::string trace;
    Sortie out(trace);
    const ReponseLCPDe<Rationnel> lemke = resoudreLCPLu<Rationnel>(
        out, ProblemeLCPDe<Rationnel>{p.M, p.q}, {.silencieux = true, .tous = true}, &capteur);
    ASSERT_TRUE(capteur.solutions.has_value());
    const SolutionsLCPDe<Rationnel>& s = *capteur.solutions;
    std::vector<Point> listees, directions;
    for (const auto& x : s.solutions) listees.push_back(enPoint(x));
    for (const auto& d : s.directions) directions.push_back(enPoint(d));
    EXPECT_EQ(std::set<Point>(listees.begin(), listees.end()), attendues);
    EXPECT_EQ(listees.size(), attendues.size()) << "a solution listed twice";
    EXPECT_EQ(std::set<Point>(directions.begin(), directions.end()), directionsAttendues);
    EXPECT_EQ(directions.size(), directionsAttendues.size()) << "a direction listed twice";
    EXPECT_EQ(s.pMatrice == PMatrice::Oui, pMatriceParForceBrute(p.M));
    if (s.pMatrice == PMatrice::Oui) {
      EXPECT_EQ(listees.size(), 1u);
    }
    EXPECT_EQ(s.trouveeParLemke >= 0, lemke.resolu());
    if (s.trouveeParLemke >= 0) {
      EXPECT_EQ(s.solutions[s.trouveeParLemke].w, lemke.w);
      EXPECT_EQ(s.solutions[s.trouveeParLemke].z, lemke.z);
    }
    if (s.ligneSansSolution >= 0) {
      EXPECT_TRUE(attendues.empty());
      EXPECT_LT(p.q[s.ligneSansSolution], 0);
    }
    // The convex sets: each of compatible points, with a solution, maximal,
    // and together covering every solution and direction.
    std::vector<bool> couvert(listees.size() + directions.size(), false);
    for (const EnsembleDeSolutions& e : s.ensembles) {
      std::vector<int> membres = e.solutions;
      for (int d : e.directions) membres.push_back(taille(listees) + d);
      auto point = [&](int i) -> const Point& {
        return i < taille(listees) ? listees[i] : directions[i - taille(listees)];
      };
      EXPECT_FALSE(e.solutions.empty());
      for (int a : membres) {
        couvert[a] = true;
        for (int b : membres) EXPECT_TRUE(compatibles(point(a), point(b), n));
      }
      for (int autre = 0; autre < taille(couvert); ++autre) {
        if (std::find(membres.begin(), membres.end(), autre) != membres.end()) continue;
        EXPECT_FALSE(std::all_of(membres.begin(), membres.end(), [&](int a) {
          return compatibles(point(a), point(autre), n);
        })) << "a convex set that is not maximal";
      }
    }
    EXPECT_TRUE(std::all_of(couvert.begin(), couvert.end(), [](bool c) { return c; }));

    // The road in doubles: the same list, from the exact values as written,
    // in doubles; Lemke's certified solution named.
    Capteur<double> capteurDouble;
    const ProblemeLCPDe<Rationnel> ecrit{p.M, p.q};
    const ReponseLCPDe<double> lemkeDouble =
        resoudreLCPLu<double>(out, ProblemeLCPDe<double>{enDouble(p.M), enDouble(p.q)},
                              {.silencieux = true, .tous = true}, &capteurDouble, &ecrit);
    ASSERT_TRUE(capteurDouble.solutions.has_value());
    std::vector<Vd> enDoubles, attenduesEnDoubles;
    for (const auto& x : capteurDouble.solutions->solutions) enDoubles.push_back(enPointDouble(x));
    for (const Point& x : listees) attenduesEnDoubles.push_back(enDouble(x));
    EXPECT_EQ(enDoubles, attenduesEnDoubles);
    if (lemkeDouble.resolu() && !lemkeDouble.doute) {
      EXPECT_GE(capteurDouble.solutions->trouveeParLemke, 0);
    }
  }
  // The family holds what it is meant to.
  const std::string nom = f.nom;
  if (nom == "p_matrices") {
    EXPECT_EQ(avecPlusieurs + sansSolution, 0);
  }
  if (nom == "sans_solution") {
    EXPECT_GT(sansSolution, f.nombre / 2);
  }
  if (nom == "m_singuliere") {
    EXPECT_GT(avecDirections + avecPlusieurs, 0);
  }
  if (nom == "petits_entiers" || nom == "q_degenere") {
    EXPECT_GT(avecPlusieurs, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, ToutesLesSolutions, ::testing::ValuesIn(kFamilles),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace

namespace {

// The LCP w - M z = q of order n with M = s I and q = -s (1, ..., 1): for
// s = -1, 2^n isolated solutions; for s = 1, one, M a P-matrix.
std::pair<MatriceExact, VecteurExact> diagonal(int n, int s) {
  MatriceExact M(n, VecteurExact(n, Rationnel(0)));
  for (int i = 0; i < n; ++i) M[i][i] = s;
  return {M, VecteurExact(n, Rationnel(-s))};
}

// A stop asked at any question of the search is honoured: the result says
// it was stopped, lists only solutions of the whole list, and leaves the
// P-matrix unknown (not checked, or its check stopped). Among those stops,
// one falls in the convex sets of the 1024 solutions of -I (all of them
// found, the search stopped all the same), and one in each P-matrix check
// (at its first minor for -I).
TEST(ToutesLesSolutionsArretees, AChaqueQuestion) {
  struct Cas {
    int signe;
    std::size_t solutions;
    PMatrice pMatrice;
  };
  for (const Cas& c : {Cas{-1, 1024, PMatrice::Non}, Cas{1, 1, PMatrice::Oui}}) {
    const auto [M, q] = diagonal(c.signe == -1 ? 10 : 12, c.signe);
    long long questions = 0;
    const SolutionsLCPDe<Rationnel> entiere = toutesLesSolutions(M, q, [&] {
      ++questions;
      return false;
    });
    ASSERT_FALSE(entiere.interrompue);
    ASSERT_EQ(entiere.solutions.size(), c.solutions);
    EXPECT_EQ(entiere.pMatrice, c.pMatrice);
    bool toutesTrouveesPuisArretee = false, pMatriceArretee = false;
    for (long long k = 1; k <= questions; ++k) {
      long long posees = 0;
      const SolutionsLCPDe<Rationnel> s = toutesLesSolutions(M, q, [&] { return ++posees >= k; });
      SCOPED_TRACE("stop at question " + std::to_string(k));
      EXPECT_TRUE(s.interrompue);
      EXPECT_TRUE(s.pMatrice == PMatrice::NonVerifiee || s.pMatrice == PMatrice::Interrompue);
      EXPECT_LE(s.solutions.size(), c.solutions);
      toutesTrouveesPuisArretee |= s.solutions.size() == c.solutions && c.signe == -1;
      pMatriceArretee |= s.pMatrice == PMatrice::Interrompue;
    }
    EXPECT_EQ(toutesTrouveesPuisArretee, c.signe == -1) << "the convex sets do not ask";
    EXPECT_TRUE(pMatriceArretee) << "the P-matrix check does not ask";
  }
}

// The line of the P-matrix in the list of every solution: one line for
// each state, none for an unknown state of a search not stopped.
TEST(ToutesLesSolutionsArretees, LaLigneDeLaPMatrice) {
  struct Cas {
    PMatrice pMatrice;
    bool interrompue;
    std::string ligne;  // empty: no line names the P-matrix
  };
  const Cas cas[] = {
      {PMatrice::Oui, false,
       "M est une P-matrice (tous ses mineurs principaux sont positifs) : la solution est "
       "unique, pour tout q\n"},
      {PMatrice::Non, false,
       "M n'est pas une P-matrice (un de ses mineurs principaux n'est pas positif)\n"},
      {PMatrice::Interrompue, true,
       "Le test de P-matrice n'a pas ete termine : la recherche a ete arretee pendant ce test\n"},
      {PMatrice::NonVerifiee, true,
       "Le test de P-matrice n'a pas ete fait : la recherche a ete arretee avant ce test\n"},
      {PMatrice::NonVerifiee, false, ""},
  };
  for (const Cas& c : cas) {
    SolutionsLCPDe<double> s;
    s.pMatrice = c.pMatrice;
    s.interrompue = c.interrompue;
    const std::string texte = capture([&](Sortie& out) {
      CompteRenduDe<double> compteRendu(out, true, true);
      compteRendu.reponseSolutionsLCP(s);
    });
    EXPECT_EQ(compter(texte, "P-matrice"), c.ligne.empty() ? 0u : 1u) << texte;
    if (!c.ligne.empty()) {
      EXPECT_NE(texte.find(c.ligne), std::string::npos) << texte;
    }
  }
}

}  // namespace
