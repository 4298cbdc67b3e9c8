// Lemke's augmented method and the LCP run: a registry of small problems,
// each with the pivots, exit line, result and solution it must give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "aide.h"
#include "compatibilite.h"
#include "lcp.h"
#include "lemke.h"

namespace {

using ::testing::DoubleNear;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pointwise;

using Pivots = std::vector<std::pair<int, int>>;  // (row, column) of each pivot

struct ProblemeLcp {
  const char* nom;
  Mat M;
  Vd q;
  int resultat;
  int ligneInit;       // the row named by the Init line
  Pivots debut;        // the first pivots made
  int nbPivots;        // all pivots made
  std::string sortie;  // the exit line, "" when none is written
  Base base;           // the base on return
  Vd z = {};           // the solution (checked when the result is not -1)
};

void PrintTo(const ProblemeLcp& c, std::ostream* os) { *os << c.nom; }

const ProblemeLcp kProblemes[] = {
    {.nom = "q_positif",
     .M = {{1, 2}, {3, 4}},
     .q = {1, 0},
     .resultat = 0,
     .ligneInit = -1,
     .debut = {},
     .nbPivots = 0,
     .sortie = "",
     .base = {0, 1},
     .z = {0, 0}},
    {.nom = "egalite_premiere_ligne",
     .M = {{1, 0}, {0, 1}},
     .q = {-3, -3},
     .resultat = 4,
     .ligneInit = 0,
     .debut = {{0, 4}},
     .nbPivots = 3,
     .sortie = "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n",
     .base = {3, 2},
     .z = {3, 3}},
    {.nom = "ordre_1",
     .M = {{1}},
     .q = {-2},
     .resultat = 2,
     .ligneInit = 0,
     .debut = {{0, 2}, {0, 1}},
     .nbPivots = 2,
     .sortie = "Sortie Algo retour 0 sortie 2 et variable de terminaison 1\n",
     .base = {1},
     .z = {2}},
    {.nom = "rayon",
     .M = {{-1}},
     .q = {-1},
     .resultat = -1,
     .ligneInit = 0,
     .debut = {{0, 2}},
     .nbPivots = 1,
     .sortie = "Sortie Algo retour -1 sortie 0 et variable de terminaison 0\n",
     .base = {2}},
    {.nom = "trois_pivots",
     .M = {{2, 1}, {1, 2}},
     .q = {-5, -6},
     .resultat = 4,
     .ligneInit = 1,
     .debut = {{1, 4}, {0, 3}, {1, 2}},
     .nbPivots = 3,
     .sortie = "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n",
     .base = {3, 2},
     .z = {4.0 / 3, 7.0 / 3}},
    {.nom = "deux_pivots",
     .M = {{2, 4}, {3, 1}},
     .q = {5, -4},
     .resultat = 4,
     .ligneInit = 1,
     .debut = {{1, 4}, {1, 3}},
     .nbPivots = 2,
     .sortie = "Sortie Algo retour 1 sortie 4 et variable de terminaison 1\n",
     .base = {0, 3},
     .z = {0, 4}},
    // Degenerate: from iteration 2 on the pivots cycle in row 1 through the
    // columns 5, 4, 2, 1 until the limit of 2n + 11 pivots; row 1 of the base
    // already carries w_1, the entering variable of the pivot not made.
    {.nom = "cycle",
     .M = {{0, 0, 0}, {2, -1, -1}, {-3, -2, 1}},
     .q = {-1, -1, 2},
     .resultat = -1,
     .ligneInit = 0,
     .debut = {{0, 6}, {2, 3}, {1, 5}, {1, 4}, {1, 2}, {1, 1}, {1, 5}, {1, 4}},
     .nbPivots = 17,
     .sortie = "Sortie Algo retour 1 sortie 2 et variable de terminaison 0\n",
     .base = {6, 1, 3}},
};

class Lemke : public ::testing::TestWithParam<ProblemeLcp> {};

TEST_P(Lemke, PivotsSortieEtSolution) {
  const ProblemeLcp& pb = GetParam();
  const int n = taille(pb.q);
  Tableau T = constructionMat(pb.M, n);
  Vd q = pb.q;
  Base base(n, -7);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = lemke::lemke(o, T, q, n, base); });

  EXPECT_EQ(resultat, pb.resultat);
  EXPECT_THAT(trace,
              HasSubstr("Init : Pivot ligne " + std::to_string(pb.ligneInit) + " et valeur " +
                        (pb.ligneInit == -1 ? "0.000000" : "-1.000000") + "\n"));
  // The pivots are numbered from 0, one after the other.
  Pivots pivots;
  for (const PivotAffiche& p : pivotsAffiches(trace)) {
    EXPECT_EQ(p.iteration, taille(pivots)) << p;
    pivots.emplace_back(p.ligne, p.colonne);
  }
  EXPECT_EQ(taille(pivots), pb.nbPivots);
  ASSERT_GE(pivots.size(), pb.debut.size());
  EXPECT_EQ(Pivots(pivots.begin(), pivots.begin() + taille(pb.debut)), pb.debut);
  if (pb.sortie.empty()) {
    EXPECT_THAT(trace, Not(HasSubstr("Sortie Algo")));
  } else {
    EXPECT_THAT(trace, EndsWith(pb.sortie));
  }
  EXPECT_EQ(base, pb.base);
  if (resultat == 0) {
    EXPECT_EQ(q, pb.q);
    EXPECT_EQ(T, constructionMat(pb.M, n));
  }
}

TEST_P(Lemke, LcpDonneUneSolutionComplementaire) {
  const ProblemeLcp& pb = GetParam();
  const int n = taille(pb.q);
  Vd q = pb.q, w(n, 9.0), z(n, 9.0);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = lcp(o, pb.M, q, w, z, n); });
  EXPECT_EQ(resultat, pb.resultat);
  if (resultat == -1) {
    EXPECT_EQ(w, Vd(n, 9.0));  // untouched
    EXPECT_EQ(z, Vd(n, 9.0));
    EXPECT_THAT(trace, HasSubstr("\n\n**Sortie lemke Pas de solutions\n"));
    return;
  }
  EXPECT_THAT(z, Pointwise(DoubleNear(1e-12), pb.z));
  EXPECT_EQ(ecartsLcp(pb.M, pb.q, w, z, 1e-12), "");
  // Read from a complementary base: no value below zero, and in each pair
  // one value exactly zero.
  EXPECT_THAT(w, Each(Ge(0.0)));
  EXPECT_THAT(z, Each(Ge(0.0)));
  for (int i = 0; i < n; ++i) EXPECT_TRUE(w[i] == 0 || z[i] == 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Registre, Lemke, ::testing::ValuesIn(kProblemes),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Lcp, TableauEtSeparation) {
  Vd q = {-5, -6}, w(2), z(2);
  const std::string trace = capture([&](Sortie& o) {
    EXPECT_EQ(lcp(o, {{2, 1}, {1, 2}}, q, w, z, 2), 4);
  });
  EXPECT_THAT(trace, HasSubstr("**lcp creation matrice et verif\n"
                               "1.00000   0.00000   -2.00000   -1.00000   -1.00000   \n"
                               "0.00000   1.00000   -1.00000   -2.00000   -1.00000   \n"));
  EXPECT_THAT(trace, HasSubstr("Verif vecteurs de la base\n0  3\n1  2\n\n**Sortie lemke Verif "
                               "vecteurs solution\n\n0  2.3333333333\n1  1.3333333333\n"));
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
  const std::string trace = capture([&](Sortie& o) {
    EXPECT_EQ(lcp(o, {{1, 0}, {0, 1}}, q, w, z, 2), 0);
  });
  EXPECT_THAT(trace, HasSubstr("1.00000   0.00000   -1.00000   -0.00000   -1.00000   \n"));
  EXPECT_EQ(w, (Vd{1, 2}));
  EXPECT_EQ(z, (Vd{0, 0}));
}

TEST(Lemke, OrdreNulSansPivot) {
  Tableau T;
  Vd q;
  Base base;
  int resultat = 7;
  EXPECT_EQ(capture([&](Sortie& o) { resultat = lemke::lemke(o, T, q, 0, base); }),
            "\n\n##DANS LEMKE\nInit : Pivot ligne -1 et valeur 0.000000\n");
  EXPECT_EQ(resultat, 0);
}

}  // namespace
