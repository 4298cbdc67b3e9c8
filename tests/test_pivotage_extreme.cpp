// Pivoting cannot run away: degenerate and cycling problems stop at the pivot
// limit, and entries as large as 1e300 or as small as 1e-300 (whose pivots
// overflow, underflow or give NaN) still end with a result or "no solution".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "aide.h"
#include "garde.h"
#include "limites.h"
#include "regles.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

using Lignes = std::vector<std::vector<double>>;

std::string texte(const Lignes& L) {
  std::string s;
  char t[32];
  for (const auto& ligne : L) {
    for (std::size_t j = 0; j < ligne.size(); ++j) {
      std::snprintf(t, sizeof t, "%s%.17g", j ? " " : "", ligne[j]);
      s += t;
    }
    s += "\n";
  }
  return s;
}

std::string fichierFlcp(const Lignes& M, const std::vector<double>& q) {
  return "#type: flcp\n" + std::to_string(M.size()) + "\n\nM\n" + texte(M) + "\nq\n" + texte({q});
}

std::string fichierJeu(const Lignes& A, const Lignes& B) {
  return "#type: bimatrix\n" + std::to_string(A.size()) + "\n" + std::to_string(A[0].size()) +
         "\n\nA\n" + texte(A) + "\nB\n" + texte(B);
}

const std::string kFinFlcp = "\nfin\n\n";
// A game without an equilibrium found ends its resolution, then warns that
// every game has one.
const std::string kFinJeuSansSolution =
    "\n#######Fin resolution retour dans bimatrix\n\n**Attention : aucun equilibre trouve (";
// What it advises last, after --max-pivots 0 when the path met the pivot limit.
const std::string kConseilJeuSansSolution =
    "--lexico, une autre etiquette (--label K) ou --exact\n";

// A whole flcp run: read, ended by "fin", within 2n + 11 pivots.
void verifierFlcp(const Lignes& M, const std::vector<double>& q) {
  const Execution e = executer(fichierFlcp(M, q));
  const int n = taille(M);
  ASSERT_EQ(e.statut, 0) << e.sortie;
  EXPECT_THAT(e.sortie, HasSubstr("Lecture correcte"));
  EXPECT_THAT(e.sortie, EndsWith(kFinFlcp));
  EXPECT_LE(taille(pivotsAffiches(e.sortie)), 2 * n + 11);
}

// A whole bimatrix run: read, ended by the strategies or by the end of the
// resolution without them, within 2N + 11 pivots of the loop.
void verifierJeu(const Lignes& A, const Lignes& B) {
  const Execution e = executer(fichierJeu(A, B));
  const int N = taille(A) + taille(A[0]);
  ASSERT_EQ(e.statut, 0) << e.sortie;
  EXPECT_THAT(e.sortie, HasSubstr("Lecture correcte"));
  EXPECT_THAT(e.sortie, ::testing::AnyOf(HasSubstr("Solution y\n"),
                                         ::testing::AllOf(HasSubstr(kFinJeuSansSolution),
                                                          EndsWith(kConseilJeuSansSolution))));
  EXPECT_LE(taille(pivotsAffiches(e.sortie)), 2 * N + 11);
}

TEST(LimiteDePivots, UnJeuDegenereS_arreteApres2NPlus11Pivots) {
  // Ties everywhere: the loop goes round until its limit, N = 6.
  const Execution e =
      executer(fichierJeu({{3, 1, 2}, {4, 1, 1}, {1, 1, 3}}, {{1, 3, 2}, {3, 2, 2}, {4, 1, 2}}));
  ASSERT_EQ(e.statut, 0) << e.sortie;
  const std::vector<PivotAffiche> pivots = pivotsAffiches(e.sortie);
  ASSERT_EQ(pivots.size(), 23u);
  EXPECT_EQ(pivots.back().iteration, 23);
  EXPECT_THAT(e.sortie, HasSubstr("Sortie Algo retour 1 sortie 11 et variable de terminaison 0\n"));
  EXPECT_THAT(e.sortie, HasSubstr("******Dans lcp Pas de solutions (Sortie lemke)\n"));
  EXPECT_THAT(e.sortie, EndsWith(kFinJeuSansSolution +
                                 "la limite de pivots est atteinte), mais tout jeu en a un : "
                                 "essayer --max-pivots 0, " +
                                 kConseilJeuSansSolution));
}

// --max-pivots on the same cycling game: the plain rule stops where it says,
// and without a limit the default time bound stops the cycle (a clock that
// moves on by a second at each reading reaches its 60 s after some pivots).
TEST(LimiteDePivots, MaxPivotsFixeLaLimiteDeLaRegleSimple) {
  const Lignes A = {{3, 1, 2}, {4, 1, 1}, {1, 1, 3}}, B = {{1, 3, 2}, {3, 2, 2}, {4, 1, 2}};
  struct Cas {
    long long maxPivots;
    std::size_t pivots;  // of the loop, as the trace shows them
    const char* fin;     // the run's last line
  };
  const std::string limite =
      "**Attention : aucun equilibre trouve (la limite de pivots est atteinte), mais tout jeu en a "
      "un : essayer --max-pivots 0, " +
      kConseilJeuSansSolution;
  for (const Cas& c : {Cas{5, 5, limite.c_str()}, Cas{100, 100, limite.c_str()}}) {
    Reglages r;
    r.pause = false;
    r.limites.pivots = c.maxPivots;
    const Execution e = executer(fichierJeu(A, B), r);
    EXPECT_EQ(pivotsAffiches(e.sortie).size(), c.pivots) << c.maxPivots;
    EXPECT_THAT(e.sortie, EndsWith(c.fin));
  }
  Reglages sansLimite;
  sansLimite.pause = false;
  sansLimite.limites.pivots = 0;
  sansLimite.limites.horloge = horlogeDUneSecondeParLecture;
  const Execution e = executer(fichierJeu(A, B), sansLimite);
  EXPECT_GT(pivotsAffiches(e.sortie).size(), 23u);
  EXPECT_THAT(e.sortie, HasSubstr("**Attention : resolution arretee par la limite --max-seconds "
                                  "(60 s de calcul) apres "));
  // The lexicographic rule keeps its own limit: the option changes nothing.
  Reglages lexico, lexicoLimite;
  lexico.pause = lexicoLimite.pause = false;
  lexico.regle = lexicoLimite.regle = RegleDePivot::Lexicographique;
  lexicoLimite.limites.pivots = 3;
  EXPECT_EQ(executer(fichierJeu(A, B), lexicoLimite).sortie,
            executer(fichierJeu(A, B), lexico).sortie);
}

// --max-pivots 0 lifts the limit of either rule, and the time bound then
// stands by default; a positive N is the plain rule's alone.
TEST(LimiteDePivots, ZeroLeveLaLimiteDesDeuxRegles) {
  constexpr int kAucune = std::numeric_limits<int>::max();
  struct Cas {
    long long maxPivots;
    RegleDePivot regle;
    int limite;  // Conduite::limite: 0 for the rule's own
    double secondes;
  };
  for (const Cas& c :
       {Cas{-1, RegleDePivot::PlusBasse, 0, 0}, Cas{-1, RegleDePivot::Lexicographique, 0, 0},
        Cas{0, RegleDePivot::PlusBasse, kAucune, kSecondesParDefaut},
        Cas{0, RegleDePivot::Lexicographique, kAucune, kSecondesParDefaut},
        Cas{7, RegleDePivot::PlusBasse, 7, 0}, Cas{7, RegleDePivot::Lexicographique, 0, 0},
        Cas{1LL << 40, RegleDePivot::PlusBasse, kAucune, 0}}) {
    Reglages r;
    r.regle = c.regle;
    r.limites.pivots = c.maxPivots;
    EXPECT_EQ(limiteDemandee(c.maxPivots, c.regle), c.limite) << c.maxPivots;
    EXPECT_EQ(limitesDe(r).secondes, c.secondes) << c.maxPivots;
  }
}

TEST(ValeursExtremes, ProblemesChoisis) {
  verifierFlcp({{1e300}}, {-1e300});
  verifierFlcp({{1e-300}}, {-1e300});
  verifierFlcp({{1e300, 1e-300}, {1e-300, 1e300}}, {-1e300, -1e-300});
  verifierFlcp({{1e-300, 1e300}, {-1e300, 1e-300}}, {-1, -1e300});
  verifierFlcp({{-1e300, 1e300, 0}, {1e300, -1e300, 1e-300}, {0, 1e-300, -1e300}},
               {-1e300, -1e300, -1e-300});
  verifierJeu({{1e300, 1e-300}, {1e-300, 1e300}}, {{1e-300, 1e300}, {1e300, 1e-300}});
  verifierJeu({{1e300, 1e300}, {1e300, 1e300}}, {{1e300, 1e300}, {1e300, 1e300}});
  // Shifting losses of -1e300 next to 1e300 overflows to infinity.
  verifierJeu({{-1e300, 1e300}, {1e300, -1e300}}, {{1e300, -1e300}, {-1e300, 1e300}});
  verifierJeu({{1e-300}, {-1e-300}}, {{1e300}, {1e-300}});
}

TEST(ValeursExtremes, ProblemesTiresAuHasard) {
  const double valeurs[] = {-1e300, -1, -1e-300, 0, 1e-300, 1, 2, 1e300};
  std::mt19937 alea(2026);
  std::uniform_int_distribution<int> choix(0, 7);
  for (int tirage = 0; tirage < 300; ++tirage) {
    const int n = 1 + tirage % 4;
    Lignes M(n, std::vector<double>(n));
    std::vector<double> q(n);
    for (auto& ligne : M)
      for (double& v : ligne) v = valeurs[choix(alea)];
    for (double& v : q) v = valeurs[choix(alea)];
    SCOPED_TRACE(fichierFlcp(M, q));
    verifierFlcp(M, q);
  }
  for (int tirage = 0; tirage < 300; ++tirage) {
    const int m = 1 + tirage % 3, n = 1 + (tirage / 3) % 3;
    Lignes A(m, std::vector<double>(n)), B(m, std::vector<double>(n));
    for (auto* L : {&A, &B})
      for (auto& ligne : *L)
        for (double& v : ligne) v = valeurs[choix(alea)];
    SCOPED_TRACE(fichierJeu(A, B));
    verifierJeu(A, B);
  }
}

}  // namespace
