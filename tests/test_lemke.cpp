// Lemke's augmented method and the LCP run: a registry of small problems,
// each with the pivots, exit line, result and solution it must give.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdio>
#include <regex>
#include <utility>
#include <vector>

#include "aide.h"
#include "lcp.h"
#include "lemke.h"

namespace {

using Pivots = std::vector<std::pair<int, int>>;

struct ProblemeLcp {
  const char* nom;
  Mat M;
  Vd q;
  int resultat;
  int ligneInit;     // the row named by the Init line
  Pivots debut;      // the first pivots made, (row, column)
  int nbPivots;      // all pivots made
  const char* sortie;  // the exit line, "" when none is written
  Base base;         // the base on return
  Vd z;              // the solution (checked when the result is not -1)
};

void PrintTo(const ProblemeLcp& c, std::ostream* os) { *os << c.nom; }

const ProblemeLcp kProblemes[] = {
    {"q_positif", {{1, 2}, {3, 4}}, {1, 0}, 0, -1, {}, 0, "", {0, 1}, {0, 0}},
    {"egalite_premiere_ligne", {{1, 0}, {0, 1}}, {-3, -3}, 4, 0, {{0, 4}}, 3,
     "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n", {3, 2}, {3, 3}},
    {"ordre_1", {{1}}, {-2}, 2, 0, {{0, 2}, {0, 1}}, 2,
     "Sortie Algo retour 0 sortie 2 et variable de terminaison 1\n", {1}, {2}},
    {"rayon", {{-1}}, {-1}, -1, 0, {{0, 2}}, 1,
     "Sortie Algo retour -1 sortie 0 et variable de terminaison 0\n", {2}, {}},
    {"trois_pivots", {{2, 1}, {1, 2}}, {-5, -6}, 4, 1, {{1, 4}, {0, 3}, {1, 2}}, 3,
     "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n", {3, 2}, {4.0 / 3, 7.0 / 3}},
    {"deux_pivots", {{2, 4}, {3, 1}}, {5, -4}, 4, 1, {{1, 4}, {1, 3}}, 2,
     "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n", {0, 3}, {0, 4}},
    // Degenerate: from iteration 2 on the pivots cycle in row 1 through the
    // columns 5, 4, 2, 1 until the limit of 2n + 11 pivots; row 1 of the base
  // already carries w_1, the entering variable of the pivot not made.
    {"cycle", {{0, 0, 0}, {2, -1, -1}, {-3, -2, 1}}, {-1, -1, 2}, -1, 0,
     {{0, 6}, {2, 3}, {1, 5}, {1, 4}, {1, 2}, {1, 1}, {1, 5}, {1, 4}}, 17,
     "Sortie Algo retour 1 sortie 2 et variable de terminaison 0\n", {6, 1, 3}, {}},
};

// The (row, column) of every "Iteration" line of a trace.
Pivots pivotsDe(const std::string& trace) {
  Pivots p;
  const std::regex iteration("Iteration \\d+ de lemke : Pivot ligne (-?\\d+) colonne (\\d+)");
  for (std::sregex_iterator it(trace.begin(), trace.end(), iteration), fin; it != fin; ++it)
    p.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
  return p;
}

class Lemke : public ::testing::TestWithParam<ProblemeLcp> {};

TEST_P(Lemke, PivotsSortieEtSolution) {
  const ProblemeLcp& pb = GetParam();
  const int n = static_cast<int>(pb.q.size());
  Tableau T = constructionMat(pb.M, n);
  Vd q = pb.q;
  Base base(n, -7);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = lemke(o, T, q, n, base); });

  EXPECT_EQ(resultat, pb.resultat);
  char init[64];
  std::snprintf(init, sizeof init, "Init : Pivot ligne %d et valeur %s\n", pb.ligneInit,
                pb.ligneInit == -1 ? "0.000000" : "-1.000000");
  EXPECT_NE(trace.find(init), std::string::npos) << trace;
  const Pivots pivots = pivotsDe(trace);
  EXPECT_EQ(static_cast<int>(pivots.size()), pb.nbPivots);
  ASSERT_GE(pivots.size(), pb.debut.size());
  EXPECT_EQ(Pivots(pivots.begin(), pivots.begin() + pb.debut.size()), pb.debut);
  const std::string sortie = pb.sortie;
  if (sortie.empty()) {
    EXPECT_EQ(trace.find("Sortie Algo"), std::string::npos);
  } else {
    ASSERT_GE(trace.size(), sortie.size());
    EXPECT_EQ(trace.substr(trace.size() - sortie.size()), sortie);
  }
  EXPECT_EQ(base, pb.base);
  if (resultat == 0) {
    EXPECT_EQ(q, pb.q);
    EXPECT_EQ(T, constructionMat(pb.M, n));
  }
}

TEST_P(Lemke, LcpDonneUneSolutionComplementaire) {
  const ProblemeLcp& pb = GetParam();
  const int n = static_cast<int>(pb.q.size());
  Vd q = pb.q, w(n, 9.0), z(n, 9.0);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = lcp(o, pb.M, q, w, z, n); });
  EXPECT_EQ(resultat, pb.resultat);
  if (resultat == -1) {
    EXPECT_EQ(w, Vd(n, 9.0));  // untouched
    EXPECT_EQ(z, Vd(n, 9.0));
    EXPECT_NE(trace.find("\n\n**Sortie lemke Pas de solutions\n"), std::string::npos);
    return;
  }
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(z[i], pb.z[i], 1e-12) << i;
    double mz = 0;
    for (int j = 0; j < n; ++j) mz += pb.M[i][j] * z[j];
    EXPECT_NEAR(w[i] - mz, pb.q[i], 1e-12) << i;
    EXPECT_GE(w[i], 0);
    EXPECT_GE(z[i], 0);
    EXPECT_EQ(w[i] * z[i], 0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Registre, Lemke, ::testing::ValuesIn(kProblemes),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Lcp, TableauEtSeparation) {
  Vd q = {-5, -6}, w(2), z(2);
  const std::string trace =
      capture([&](Sortie& o) { EXPECT_EQ(lcp(o, {{2, 1}, {1, 2}}, q, w, z, 2), 4); });
  EXPECT_NE(trace.find("**lcp creation matrice et verif\n"
                       "1.00000   0.00000   -2.00000   -1.00000   -1.00000   \n"
                       "0.00000   1.00000   -1.00000   -2.00000   -1.00000   \n"),
            std::string::npos);
  EXPECT_NE(trace.find("Verif vecteurs de la base\n0  3\n1  2\n\n**Sortie lemke Verif vecteurs "
                       "solution\n\n0  2.3333333333\n1  1.3333333333\n"),
            std::string::npos)
      << trace;
  EXPECT_EQ(w, (Vd{0, 0}));
  EXPECT_NEAR(q[0], 7.0 / 3, 1e-15);
  EXPECT_NEAR(q[1], 4.0 / 3, 1e-15);
  EXPECT_EQ(z, (Vd{q[1], q[0]}));  // copied exactly from q by the base
}

TEST(Lcp, LesZerosDeMDeviennentNegatifs) {
  EXPECT_TRUE(std::signbit(constructionMat({{1, 0}, {0, 1}}, 2)[0][3]));
  EXPECT_FALSE(std::signbit(constructionMat({{1, -0.0}, {0, 1}}, 2)[0][3]));
  EXPECT_TRUE(constructionMat({}, 0).empty());
  Vd q = {1, 2}, w(2), z(2);
  const std::string trace =
      capture([&](Sortie& o) { EXPECT_EQ(lcp(o, {{1, 0}, {0, 1}}, q, w, z, 2), 0); });
  EXPECT_NE(trace.find("1.00000   0.00000   -1.00000   -0.00000   -1.00000   \n"),
            std::string::npos);
  EXPECT_EQ(w, (Vd{1, 2}));
  EXPECT_EQ(z, (Vd{0, 0}));
}

TEST(Lemke, OrdreNulSansPivot) {
  Tableau T;
  Vd q;
  Base base;
  int resultat = 7;
  EXPECT_EQ(capture([&](Sortie& o) { resultat = lemke(o, T, q, 0, base); }),
            "\n\n##DANS LEMKE\nInit : Pivot ligne -1 et valeur 0.000000\n");
  EXPECT_EQ(resultat, 0);
}

}  // namespace
