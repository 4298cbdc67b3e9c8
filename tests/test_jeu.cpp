// Bimatrix games: the LCP of a game, the Lemke-Howson method and the mixed
// strategies. A registry of small games, then random games checked for
// equilibrium.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "aide.h"
#include "compatibilite.h"
#include "game.h"
#include "main.h"

namespace {

using ::testing::DoubleNear;
using ::testing::Each;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pointwise;

struct Jeu {
  const char* nom;
  Mat A, B;
  int resultat;
  std::string init;  // the first start line
  // The second start line ("" when none may be written), and the exit line;
  // not checked when absent.
  std::optional<std::string> initII = std::nullopt;
  std::optional<std::string> sortie = std::nullopt;
  Vd x = {}, y = {};  // the mixed strategies (when the result is 1)
};

void PrintTo(const Jeu& c, std::ostream* os) { *os << c.nom; }

const Jeu kJeux[] = {
    {.nom = "pur_2x2",
     .A = {{2, 1}, {3, 4}},
     .B = {{3, 1}, {2, 2}},
     .resultat = 1,
     .init = "Init : Pivot ligne 0 colonne 7\n",
     .initII = "Init II : Pivot ligne 3 colonne 4 et premiere entree 4\n",
     .sortie = "Sortie Algo retour 0 sortie 3 et variable de terminaison 1\n",
     .x = {1, 0},
     .y = {0, 1}},
    // Equal entries in the start rule: the lowest row starts.
    {.nom = "egalite_au_depart",
     .A = {{2, 1}, {3, 1}},
     .B = {{3, 1}, {2, 2}},
     .resultat = 1,
     .init = "Init : Pivot ligne 0 colonne 7\n",
     .initII = "Init II : Pivot ligne 3 colonne 4 et premiere entree 4\n",
     .x = {1, 0},
     .y = {0, 1}},
    {.nom = "transposee_1x2",
     .A = {{1, 2}},
     .B = {{3, 4}},
     .resultat = 1,
     .init = "Init : Pivot ligne 0 colonne 5\n",
     .initII = "Init II : Pivot ligne 1 colonne 3 et premiere entree 3\n",
     .x = {1},
     .y = {1, 0}},
    {.nom = "mixte_2x2",
     .A = {{1, 2}, {2, 1}},
     .B = {{2, 1}, {1, 2}},
     .resultat = 1,
     .init = "Init : Pivot ligne 1 colonne 7\n",
     .x = {0.5, 0.5},
     .y = {0.5, 0.5}},
    // Player 2 with one strategy starts on its only column.
    {.nom = "une_colonne",
     .A = {{3}, {1}},
     .B = {{2}, {5}},
     .resultat = 1,
     .init = "Init : Pivot ligne 1 colonne 5\n",
     .initII = "Init II : Pivot ligne 2 colonne 4 et premiere entree 4\n",
     .x = {0, 1},
     .y = {1}},
    {.nom = "un_contre_un",
     .A = {{4}},
     .B = {{2}},
     .resultat = 1,
     .init = "Init : Pivot ligne 0 colonne 3\n",
     .initII = "Init II : Pivot ligne 1 colonne 2 et premiere entree 2\n",
     .sortie = "Sortie Algo retour 0 sortie 1 et variable de terminaison 1\n",
     .x = {1},
     .y = {1}},
    // No loss beats the start value of the start rule: no pivot is made.
    {.nom = "depart_sans_ligne",
     .A = {{1, 3.5e38}},
     .B = {{3, 4}},
     .resultat = -1,
     .init = "Init : Pivot ligne -1 colonne 5\n",
     .initII = "",
     .sortie = "Sortie Algo retour -1 sortie -1 et variable de terminaison 0\n"},
    {.nom = "second_depart_sans_ligne",
     .A = {{1, 2}},
     .B = {{4e38, 5e38}},
     .resultat = -1,
     .init = "Init : Pivot ligne 0 colonne 5\n",
     .initII = "Init II : Pivot ligne -1 colonne 3 et premiere entree 3\n",
     .sortie = "Sortie Algo retour -1 sortie 0 et variable de terminaison 0\n"},
};

class Jeux : public ::testing::TestWithParam<Jeu> {};

TEST_P(Jeux, DepartsSortieEtStrategies) {
  const Jeu& jeu = GetParam();
  const int m = taille(jeu.A), n = taille(jeu.A[0]);
  Vd x(m, 7.0), y(n, 7.0);
  const std::string trace = capture([&](Sortie& o) { calculBiM(o, m, n, jeu.A, jeu.B, x, y); });
  EXPECT_THAT(trace, HasSubstr("\n##DANS LEMKE " + jeu.init));
  if (jeu.initII) {
    if (jeu.initII->empty()) {
      EXPECT_THAT(trace, Not(HasSubstr("Init II")));
    } else {
      EXPECT_THAT(trace, HasSubstr("\n##DANS LEMKE " + *jeu.initII));
    }
  }
  if (jeu.sortie) {
    EXPECT_THAT(trace, HasSubstr(*jeu.sortie));
  }
  EXPECT_EQ(compter(trace, "\n#######Fin resolution retour dans bimatrix\n\n"), 1u);
  if (jeu.resultat == -1) {
    EXPECT_THAT(trace, HasSubstr("\n\n******Dans lcp Pas de solutions (Sortie lemke)\n"));
    EXPECT_THAT(trace, Not(HasSubstr("Solution x")));
    EXPECT_EQ(x, Vd(m, 7.0));
    EXPECT_EQ(y, Vd(n, 7.0));
    return;
  }
  EXPECT_EQ(compter(trace, "\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n"), 2u);
  EXPECT_THAT(x, Pointwise(DoubleNear(1e-12), jeu.x));
  EXPECT_THAT(y, Pointwise(DoubleNear(1e-12), jeu.y));
  EXPECT_EQ(ecartsEquilibre(jeu.A, jeu.B, x, y, 1e-12), "");
}

INSTANTIATE_TEST_SUITE_P(Registre, Jeux, ::testing::ValuesIn(kJeux),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Game, ProblemeEtSolutionDuJeuPur) {
  const Mat A = {{2, 1}, {3, 4}}, B = {{3, 1}, {2, 2}};
  Vd x(2), y(2);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = game(o, 2, 2, A, B, x, y); });
  EXPECT_EQ(resultat, 1);
  EXPECT_THAT(trace, HasSubstr("(val absolue)\n0.00000   0.00000   2.00000   1.00000   \n"
                               "0.00000   0.00000   3.00000   4.00000   \n"
                               "3.00000   2.00000   0.00000   0.00000   \n"
                               "1.00000   2.00000   0.00000   0.00000   \n"));
  // The zero blocks of M show as negative zeros in the tableau.
  EXPECT_THAT(trace, HasSubstr("creation matrice et verif\n1.00000   0.00000   0.00000   0.00000"
                               "   -0.00000   -0.00000   -2.00000   -1.00000   -1.00000   \n"));
  EXPECT_THAT(trace, HasSubstr("**Parametres dim 4 ligne A 2 colonnes A 2 \n"));
  // After the two starts: the start block shows q at once after the tableau.
  EXPECT_THAT(trace,
              HasSubstr("   \n#vecteur q\n0  1.0000000000\n1  3.0000000000\n2  2.0000000000\n"
                        "3  1.0000000000\n#base \n0  7\n1  1\n2  2\n3  3\n"));
  // Iteration 1 re-pivots on the second start: same values, an empty line before q.
  EXPECT_THAT(
      trace, HasSubstr("Iteration 1 de lemke : Pivot ligne 3 colonne 4\n##Verif Mat et vecteur\n"));
  EXPECT_THAT(trace,
              HasSubstr("   \n\n#vecteur q\n0  1.0000000000\n1  3.0000000000\n"
                        "2  2.0000000000\n3  1.0000000000\n#base \n0  7\n1  1\n2  2\n3  4\n"));
  EXPECT_THAT(pivotsAffiches(trace), ::testing::ElementsAre(PivotAffiche{1, 3, 4}));
  EXPECT_THAT(trace, HasSubstr("z\n0  1.0000000000\n1  0.0000000000\n2  0.0000000000\n"
                               "3  1.0000000000\n\nw\n0  0.0000000000\n1  3.0000000000\n"
                               "2  2.0000000000\n3  0.0000000000\n"));
  EXPECT_EQ(compter(trace, "0  1.0000000000\n1  0.0000000000\n2  0.0000000000\n3  1.0000000000\n"),
            2u);  // z, by the LCP and by the game
  EXPECT_EQ(x, (Vd{1, 0}));
  EXPECT_EQ(y, (Vd{0, 1}));
  EXPECT_THAT(trace, Not(HasSubstr("decalees")));
}

TEST(Game, LeBlocInferieurEstLaTransposeeDeB) {
  Vd x(1), y(2);
  const std::string trace = capture([&](Sortie& o) {
    EXPECT_EQ(game(o, 1, 2, {{1, 2}}, {{3, 4}}, x, y), 1);
  });
  EXPECT_THAT(trace, HasSubstr("(val absolue)\n0.00000   1.00000   2.00000   \n"
                               "3.00000   0.00000   0.00000   \n4.00000   0.00000   0.00000   \n"));
  EXPECT_THAT(trace, HasSubstr("\nw\n0  0.0000000000\n1  0.0000000000\n2  0.3333333333\n"));
  EXPECT_NEAR(x[0], 1.0 / 3, 1e-15);  // not normalised yet
  EXPECT_EQ(y, (Vd{1, 0}));
}

TEST(Game, DecaleLesPertesNonPositives) {
  const Mat A = {{0, 2}, {3, -1}}, B = {{3, 1}, {2, 2}};
  Vd x(2), y(2), xd(2), yd(2);
  const std::string trace = capture([&](Sortie& o) { calculBiM(o, 2, 2, A, B, x, y); });
  // The losses are displayed as read, then shifted so that the least is 1.
  EXPECT_THAT(trace,
              HasSubstr("joueur 1 (val positive)\n0.00000   2.00000   \n3.00000   -1.00000   \n"));
  EXPECT_THAT(
      trace,
      HasSubstr("(val positive)\n3.00000   1.00000   \n2.00000   2.00000   \n\n"
                "#######Pertes du joueur 1 decalees de 2.000000 pour les rendre positives\n\n"
                "#######Affichage du probleme la matrice des pertes (val absolue)\n"
                "0.00000   0.00000   2.00000   4.00000   \n"
                "0.00000   0.00000   5.00000   1.00000   \n"));
  EXPECT_THAT(trace, Not(HasSubstr("joueur 2 decalees")));
  // The shifted game is the game with losses A + 2: the same strategies.
  const Mat Ad = {{2, 4}, {5, 1}};
  capture([&](Sortie& o) { calculBiM(o, 2, 2, Ad, B, xd, yd); });
  EXPECT_EQ(x, xd);
  EXPECT_EQ(y, yd);

  const std::string zero = capture([&](Sortie& o) { calculBiM(o, 1, 1, {{5}}, {{-0.0}}, x, y); });
  EXPECT_THAT(zero, HasSubstr("#######Pertes du joueur 2 decalees de 1.000000 pour"));
}

TEST(JeuxAleatoires, LesStrategiesAfficheesSontUnEquilibre) {
  std::mt19937 alea(20261222);
  int echecs = 0, parties = 0;
  for (int decalage : {0, 1}) {
    std::uniform_int_distribution<int> perte(decalage ? -5 : 1, decalage ? 5 : 9);
    for (int tirage = 0; tirage < 400; ++tirage) {
      const int m = 1 + tirage % 5, n = 1 + (tirage / 5) % 5;
      Mat A(m, Vd(n)), B(m, Vd(n));
      for (auto* L : {&A, &B})
        for (Vd& ligne : *L)
          for (double& v : ligne) v = perte(alea);
      Vd x(m, 0.0), y(n, 0.0);
      const std::string trace = capture([&](Sortie& o) { calculBiM(o, m, n, A, B, x, y); });
      ++parties;
      const Vd xa = vecteurAffiche(trace, "Solution x");
      if (xa.empty()) {
        ++echecs;
        continue;
      }
      SCOPED_TRACE("A = " + chiffres(A) + ", B = " + chiffres(B));
      // The display rounds to ten decimals.
      EXPECT_THAT(xa, Pointwise(DoubleNear(5.1e-11), x));
      EXPECT_THAT(vecteurAffiche(trace, "Solution y"), Pointwise(DoubleNear(5.1e-11), y));
      EXPECT_THAT(x, Each(Ge(0.0)));
      EXPECT_THAT(y, Each(Ge(0.0)));
      EXPECT_EQ(ecartsEquilibre(A, B, x, y, 1e-9), "");
    }
  }
  // Degenerate games may end without a solution; they stay few.
  std::printf("random games: %d, ended without a solution: %d\n", parties, echecs);
  EXPECT_LT(echecs, parties / 10);
}

}  // namespace
