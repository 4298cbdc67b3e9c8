// Bimatrix games: the LCP of a game, the Lemke-Howson method and the mixed
// strategies. A registry of small games, then random games checked for
// equilibrium.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>

#include "aide.h"
#include "game.h"
#include "lcp.h"
#include "lemke.h"
#include "main.h"

namespace {

struct Jeu {
  const char* nom;
  Mat A, B;
  int resultat;
  const char* init;    // the first start line
  const char* initII;  // the second start line, "" when none is written
  const char* sortie;  // the exit line
  Vd x, y;             // the mixed strategies (when the result is 1)
};

void PrintTo(const Jeu& c, std::ostream* os) { *os << c.nom; }

const Jeu kJeux[] = {
    {"pur_2x2", {{2, 1}, {3, 4}}, {{3, 1}, {2, 2}}, 1, "Init : Pivot ligne 0 colonne 7\n",
     "Init II : Pivot ligne 3 colonne 4 et premiere entree 4\n",
     "Sortie Algo retour 0 sortie 3 et variable de terminaison 1\n", {1, 0}, {0, 1}},
    // Equal entries in the start rule: the lowest row starts.
    {"egalite_au_depart", {{2, 1}, {3, 1}}, {{3, 1}, {2, 2}}, 1, "Init : Pivot ligne 0 colonne 7\n",
     "Init II : Pivot ligne 3 colonne 4 et premiere entree 4\n", nullptr, {1, 0}, {0, 1}},
    {"transposee_1x2", {{1, 2}}, {{3, 4}}, 1, "Init : Pivot ligne 0 colonne 5\n",
     "Init II : Pivot ligne 1 colonne 3 et premiere entree 3\n", nullptr, {1}, {1, 0}},
    {"mixte_2x2", {{1, 2}, {2, 1}}, {{2, 1}, {1, 2}}, 1, "Init : Pivot ligne 1 colonne 7\n",
     nullptr, nullptr, {0.5, 0.5}, {0.5, 0.5}},
    // Player 2 with one strategy starts on its only column.
    {"une_colonne", {{3}, {1}}, {{2}, {5}}, 1, "Init : Pivot ligne 1 colonne 5\n",
     "Init II : Pivot ligne 2 colonne 4 et premiere entree 4\n", nullptr, {0, 1}, {1}},
    {"un_contre_un", {{4}}, {{2}}, 1, "Init : Pivot ligne 0 colonne 3\n",
     "Init II : Pivot ligne 1 colonne 2 et premiere entree 2\n",
     "Sortie Algo retour 0 sortie 1 et variable de terminaison 1\n", {1}, {1}},
    // No loss beats the start value of the start rule: no pivot is made.
    {"depart_sans_ligne", {{1, 3.5e38}}, {{3, 4}}, -1, "Init : Pivot ligne -1 colonne 5\n", "",
     "Sortie Algo retour -1 sortie -1 et variable de terminaison 0\n", {}, {}},
    {"second_depart_sans_ligne", {{1, 2}}, {{4e38, 5e38}}, -1, "Init : Pivot ligne 0 colonne 5\n",
     "Init II : Pivot ligne -1 colonne 3 et premiere entree 3\n",
     "Sortie Algo retour -1 sortie 0 et variable de terminaison 0\n", {}, {}},
};

int compte(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

class Jeux : public ::testing::TestWithParam<Jeu> {};

TEST_P(Jeux, DepartsSortieEtStrategies) {
  const Jeu& jeu = GetParam();
  const int m = static_cast<int>(jeu.A.size()), n = static_cast<int>(jeu.A[0].size());
  Vd x(m, 7.0), y(n, 7.0);
  const std::string trace = capture([&](Sortie& o) { calculBiM(o, m, n, jeu.A, jeu.B, x, y); });
  EXPECT_NE(trace.find(std::string("\n##DANS LEMKE ") + jeu.init), std::string::npos) << trace;
  if (jeu.initII) {
    if (*jeu.initII)
      EXPECT_NE(trace.find(std::string("\n##DANS LEMKE ") + jeu.initII), std::string::npos);
    else
      EXPECT_EQ(trace.find("Init II"), std::string::npos);
  }
  if (jeu.sortie) {
    EXPECT_NE(trace.find(jeu.sortie), std::string::npos) << trace;
  }
  EXPECT_EQ(compte(trace, "\n#######Fin resolution retour dans bimatrix\n\n"), 1);
  if (jeu.resultat == -1) {
    EXPECT_NE(trace.find("\n\n******Dans lcp Pas de solutions (Sortie lemke)\n"),
              std::string::npos);
    EXPECT_EQ(trace.find("Solution x"), std::string::npos);
    EXPECT_EQ(x, Vd(m, 7.0));
    EXPECT_EQ(y, Vd(n, 7.0));
    return;
  }
  EXPECT_EQ(compte(trace, "\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n"), 2);
  for (int i = 0; i < m; ++i) EXPECT_NEAR(x[i], jeu.x[i], 1e-12);
  for (int j = 0; j < n; ++j) EXPECT_NEAR(y[j], jeu.y[j], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Registre, Jeux, ::testing::ValuesIn(kJeux),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Game, ProblemeEtSolutionDuJeuPur) {
  const Mat A = {{2, 1}, {3, 4}}, B = {{3, 1}, {2, 2}};
  Vd x(2), y(2);
  int resultat = 0;
  const std::string trace = capture([&](Sortie& o) { resultat = game(o, 2, 2, A, B, x, y); });
  EXPECT_EQ(resultat, 1);
  EXPECT_NE(trace.find("(val absolue)\n0.00000   0.00000   2.00000   1.00000   \n"
                       "0.00000   0.00000   3.00000   4.00000   \n"
                       "3.00000   2.00000   0.00000   0.00000   \n"
                       "1.00000   2.00000   0.00000   0.00000   \n"),
            std::string::npos);
  // The zero blocks of M show as negative zeros in the tableau.
  EXPECT_NE(trace.find("creation matrice et verif\n1.00000   0.00000   0.00000   0.00000   -0.00000"
                       "   -0.00000   -2.00000   -1.00000   -1.00000   \n"),
            std::string::npos);
  EXPECT_NE(trace.find("**Parametres dim 4 ligne A 2 colonnes A 2 \n"), std::string::npos);
  // After the two starts: the start block shows q at once after the tableau.
  EXPECT_NE(trace.find("   \n#vecteur q\n0  1.0000000000\n1  3.0000000000\n2  2.0000000000\n"
                       "3  1.0000000000\n#base \n0  7\n1  1\n2  2\n3  3\n"),
            std::string::npos);
  // Iteration 1 re-pivots on the second start: same values, an empty line before q.
  EXPECT_NE(trace.find("Iteration 1 de lemke : Pivot ligne 3 colonne 4\n##Verif Mat et vecteur\n"),
            std::string::npos);
  EXPECT_NE(trace.find("   \n\n#vecteur q\n0  1.0000000000\n1  3.0000000000\n2  2.0000000000\n"
                       "3  1.0000000000\n#base \n0  7\n1  1\n2  2\n3  4\n"),
            std::string::npos);
  EXPECT_EQ(trace.find("Iteration 2"), std::string::npos);
  EXPECT_NE(trace.find("z\n0  1.0000000000\n1  0.0000000000\n2  0.0000000000\n3  1.0000000000\n"
                       "\nw\n0  0.0000000000\n1  3.0000000000\n2  2.0000000000\n3  0.0000000000\n"),
            std::string::npos);
  EXPECT_EQ(compte(trace, "0  1.0000000000\n1  0.0000000000\n2  0.0000000000\n3  1.0000000000\n"),
            2);  // z, by the LCP and by the game
  EXPECT_EQ(x, (Vd{1, 0}));
  EXPECT_EQ(y, (Vd{0, 1}));
  EXPECT_EQ(trace.find("decalees"), std::string::npos);
}

TEST(Game, LeBlocInferieurEstLaTransposeeDeB) {
  Vd x(1), y(2);
  const std::string trace =
      capture([&](Sortie& o) { EXPECT_EQ(game(o, 1, 2, {{1, 2}}, {{3, 4}}, x, y), 1); });
  EXPECT_NE(trace.find("(val absolue)\n0.00000   1.00000   2.00000   \n3.00000   0.00000   0.00000   "
                       "\n4.00000   0.00000   0.00000   \n"),
            std::string::npos);
  EXPECT_NE(trace.find("\nw\n0  0.0000000000\n1  0.0000000000\n2  0.3333333333\n"), std::string::npos);
  EXPECT_NEAR(x[0], 1.0 / 3, 1e-15);  // not normalised yet
  EXPECT_EQ(y, (Vd{1, 0}));
}

TEST(Game, DecaleLesPertesNonPositives) {
  const Mat A = {{0, 2}, {3, -1}}, B = {{3, 1}, {2, 2}};
  Vd x(2), y(2), xd(2), yd(2);
  const std::string trace = capture([&](Sortie& o) { calculBiM(o, 2, 2, A, B, x, y); });
  // The losses are displayed as read, then shifted so that the least is 1.
  EXPECT_NE(trace.find("joueur 1 (val positive)\n0.00000   2.00000   \n3.00000   -1.00000   \n"),
            std::string::npos);
  EXPECT_NE(trace.find("(val positive)\n3.00000   1.00000   \n2.00000   2.00000   \n\n"
                       "#######Pertes du joueur 1 decalees de 2.000000 pour les rendre positives\n\n"
                       "#######Affichage du probleme la matrice des pertes (val absolue)\n"
                       "0.00000   0.00000   2.00000   4.00000   \n"
                       "0.00000   0.00000   5.00000   1.00000   \n"),
            std::string::npos)
      << trace;
  EXPECT_EQ(trace.find("joueur 2 decalees"), std::string::npos);
  // The shifted game is the game with losses A + 2: the same strategies.
  const Mat Ad = {{2, 4}, {5, 1}};
  capture([&](Sortie& o) { calculBiM(o, 2, 2, Ad, B, xd, yd); });
  EXPECT_EQ(x, xd);
  EXPECT_EQ(y, yd);

  const std::string zero = capture([&](Sortie& o) {
    calculBiM(o, 1, 1, {{5}}, {{-0.0}}, x, y);
  });
  EXPECT_NE(zero.find("#######Pertes du joueur 2 decalees de 1.000000 pour"), std::string::npos);
}

// The expected loss of each pure strategy against the other player's mix.
Vd pertes(const Mat& L, const Vd& mix, bool parLignes) {
  const std::size_t m = L.size(), n = L[0].size();
  Vd p(parLignes ? m : n, 0.0);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (parLignes)
        p[i] += L[i][j] * mix[j];
      else
        p[j] += L[i][j] * mix[i];
  return p;
}

// Every strategy of positive weight has the least expected loss.
void verifieMeilleureReponse(const Vd& mix, const Vd& perte, const std::string& qui) {
  const double moindre = *std::min_element(perte.begin(), perte.end());
  for (std::size_t i = 0; i < mix.size(); ++i)
    if (mix[i] > 0) {
      EXPECT_NEAR(perte[i], moindre, 1e-9) << qui << " strategy " << i;
    }
}

// The values displayed after a title line, one "%d  %6.10f" line each.
Vd valeursAffichees(const std::string& trace, const std::string& titre, int n) {
  Vd v;
  std::size_t p = trace.find(titre + "\n");
  if (p == std::string::npos) return v;
  p += titre.size() + 1;
  for (int i = 0; i < n; ++i) {
    const std::size_t fin = trace.find('\n', p);
    v.push_back(std::stod(trace.substr(trace.find("  ", p) + 2, fin)));
    p = fin + 1;
  }
  return v;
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
      if (trace.find("Solution x") == std::string::npos) {
        ++echecs;
        continue;
      }
      const Vd xa = valeursAffichees(trace, "Solution x", m);
      const Vd ya = valeursAffichees(trace, "Solution y", n);
      ASSERT_EQ(xa.size(), static_cast<std::size_t>(m));
      ASSERT_EQ(ya.size(), static_cast<std::size_t>(n));
      for (int i = 0; i < m; ++i) EXPECT_NEAR(xa[i], x[i], 5.1e-11);
      for (int j = 0; j < n; ++j) EXPECT_NEAR(ya[j], y[j], 5.1e-11);
      EXPECT_NEAR(prodScalV(x, m), 1.0, 1e-9);
      EXPECT_NEAR(prodScalV(y, n), 1.0, 1e-9);
      for (double v : x) EXPECT_GE(v, 0.0);
      for (double v : y) EXPECT_GE(v, 0.0);
      verifieMeilleureReponse(x, pertes(A, y, true), "player 1");
      verifieMeilleureReponse(y, pertes(B, x, false), "player 2");
    }
  }
  // Degenerate games may end without a solution; they stay few.
  std::printf("random games: %d, ended without a solution: %d\n", parties, echecs);
  EXPECT_LT(echecs, parties / 10);
}

}  // namespace
