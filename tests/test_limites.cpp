// The bounds of a run (--max-paths, --max-equilibria, --max-seconds,
// --max-digits, --max-memory): each stops a run that reaches it with its one
// warning line and status 0, and changes nothing in a run that stays within
// it; their values on the command line; and the line of progress, on a
// terminal's standard error only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "aide.h"
#include "avancement.h"
#include "doute.h"
#include "ensembles.h"
#include "garde.h"
#include "limites.h"
#include "plateforme.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A quiet run of `probleme` with the settings that `regler` changes.
Execution lancer(const std::string& probleme, const std::function<void(Reglages&)>& regler) {
  Reglages r;
  r.pause = false;
  r.silencieux = true;
  regler(r);
  return executer(probleme, r);
}

// The warning lines of a run.
std::vector<std::string> avertissements(const std::string& sortie) {
  std::vector<std::string> v;
  for (const std::string& l : lignes(sortie))
    if (l.starts_with(kPrefixeAttention)) v.push_back(l);
  return v;
}

// ----------------------------------------------- a bound reached

struct CasBorne {
  const char* nom;
  std::string probleme;
  std::function<void(Reglages&)> regler;
  std::string ligne;    // the one warning line, without its prefix
  int equilibres = -1;  // under --all, the equilibria still listed
};

const std::string kId6 = jeuIdentite(6);
// 7 extreme equilibria, 7 maximal convex sets.
const std::string kId3 = jeuIdentite(3);
const std::string kMixte = lire(cheminExemple("game-3x3-mixed"));
const std::string kLcp = lire(cheminExemple("flcp-walkthrough"));
const std::string kLcpSansPivot = lire(cheminExemple("flcp-no-pivot-needed"));
// The paths reach one of its three equilibria, the enumeration the others.
const std::string kInatteints = lire(cheminExemple("game-3x3-unreached-equilibria"));

const CasBorne kBornes[] = {
    {"chemins", kId6,
     [](Reglages& r) {
       r.tous = true;
       r.limites.chemins = 50;
     },
     "recherche arretee par la limite --max-paths (50 chemins) : les 7 equilibres trouves "
     "jusque-la sont listes, d'autres peuvent manquer ; --max-paths 0 leve la limite",
     7},
    {"equilibres", kId6,
     [](Reglages& r) {
       r.tous = true;
       r.limites.equilibres = 3;
     },
     "recherche arretee par la limite --max-equilibria (3 equilibres) : les 3 equilibres "
     "trouves jusque-la sont listes, d'autres peuvent manquer ; --max-equilibria 0 leve la limite",
     3},
    {"un_equilibre", kId6,
     [](Reglages& r) {
       r.tous = true;
       r.limites.equilibres = 1;
     },
     "recherche arretee par la limite --max-equilibria (1 equilibre) : l'equilibre trouve "
     "jusque-la est liste, d'autres peuvent manquer ; --max-equilibria 0 leve la limite",
     1},
    // The paths find one equilibrium; the enumeration stops at its second.
    {"equilibres_enumeration", kInatteints,
     [](Reglages& r) {
       r.tous = true;
       r.limites.equilibres = 2;
     },
     "recherche arretee par la limite --max-equilibria (2 equilibres) : les 2 equilibres "
     "trouves jusque-la sont listes, d'autres peuvent manquer ; --max-equilibria 0 leve la limite",
     2},
    // The bounds' clock moves on by a second at each reading: the search
    // stops in its first path, after the two starts.
    {"secondes_tous", kId6,
     [](Reglages& r) {
       r.tous = true;
       r.limites.secondes = 1e-6;
       r.limites.horloge = horlogeDUneSecondeParLecture;
     },
     "recherche arretee par la limite --max-seconds (1e-06 s de calcul) : aucun equilibre "
     "trouve jusque-la, d'autres peuvent manquer ; --max-seconds 0 leve la limite",
     0},
    {"secondes_jeu", kMixte,
     [](Reglages& r) {
       r.limites.secondes = 1e-6;
       r.limites.horloge = horlogeDUneSecondeParLecture;
     },
     "resolution arretee par la limite --max-seconds (1e-06 s de calcul) apres 2 pivots, sans "
     "reponse ; --max-seconds 0 leve la limite"},
    {"chiffres", kMixte,
     [](Reglages& r) {
       r.exact = true;
       r.limites.chiffres = 1;
     },
     "resolution arretee par la limite --max-digits (1 chiffre par nombre exact) apres 4 pivots, "
     "sans reponse ; --max-digits 0 leve la limite"},
    // Every solution of an LCP that needs no pivot: the search's first
    // branch asks the bounds, and stops.
    {"secondes_toutes_solutions", kLcpSansPivot,
     [](Reglages& r) {
       r.tous = true;
       r.limites.secondes = 1e-6;
       r.limites.horloge = horlogeDUneSecondeParLecture;
     },
     "recherche arretee par la limite --max-seconds (1e-06 s de calcul) : aucune solution "
     "trouvee jusque-la, d'autres peuvent manquer ; --max-seconds 0 leve la limite"},
    {"memoire_toutes_solutions", kLcpSansPivot,
     [](Reglages& r) {
       r.tous = true;
       r.limites.memoireMo = 1;
     },
     "recherche arretee par la limite --max-memory (1 Mo de memoire) : aucune solution trouvee "
     "jusque-la, d'autres peuvent manquer ; --max-memory 0 leve la limite"},
    // The exact reading: a number beyond --max-digits is refused before
    // any is computed, however large its exponent, with where it stands;
    // one of many digits asks the clock while its digits are read.
    {"chiffres_lecture", "#type: flcp\n1\n\nM\n1\n\nq\n-1e-999999999\n",
     [](Reglages& r) { r.exact = true; },
     "lecture exacte arretee par la limite --max-digits (100000 chiffres par nombre exact) au "
     "nombre de la ligne 8, colonne 1, qui en a 1000000000, sans reponse ; --max-digits 0 leve "
     "la limite"},
    {"un_chiffre_lecture_jeu", "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n3 -0.5\n",
     [](Reglages& r) {
       r.exact = true;
       r.limites.chiffres = 1;
     },
     "lecture exacte arretee par la limite --max-digits (1 chiffre par nombre exact) au nombre "
     "de la ligne 9, colonne 3, qui en a 2, sans reponse ; --max-digits 0 leve la limite"},
    {"secondes_lecture", "#type: flcp\n1\n\nM\n1\n\nq\n-" + std::string(20000, '7') + "\n",
     [](Reglages& r) {
       r.exact = true;
       r.limites.secondes = 1e-6;
       r.limites.horloge = horlogeDUneSecondeParLecture;
     },
     "lecture exacte arretee par la limite --max-seconds (1e-06 s de calcul) pendant le calcul "
     "des valeurs exactes des nombres du fichier, sans reponse ; --max-seconds 0 leve la limite"},
    // A process holds more than a megabyte: the first pivot's check stops it.
    {"memoire_lcp", kLcp, [](Reglages& r) { r.limites.memoireMo = 1; },
     "resolution arretee par la limite --max-memory (1 Mo de memoire) apres 1 pivot, sans "
     "reponse ; --max-memory 0 leve la limite"},
};

class Bornes : public ::testing::TestWithParam<CasBorne> {};

TEST_P(Bornes, ArretentLaResolutionAvecUneLigne) {
  const CasBorne& c = GetParam();
  const Execution e = lancer(c.probleme, c.regler);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(avertissements(e.sortie),
            std::vector<std::string>{std::string(kPrefixeAttention) + c.ligne})
      << e.sortie;
  if (c.equilibres >= 0) {
    EXPECT_EQ(compter(e.sortie, "\nEquilibre "), static_cast<std::size_t>(c.equilibres));
    // The lists say they may miss some, and give no convex sets.
    EXPECT_THAT(e.sortie,
                HasSubstr("Nombre d'equilibres extremes : " + std::to_string(c.equilibres) +
                          " (liste peut-etre incomplete)\n"));
    EXPECT_THAT(e.sortie, HasSubstr("*******Equilibres extremes du jeu (liste peut-etre "
                                    "incomplete)*******"));
    EXPECT_THAT(e.sortie, Not(HasSubstr("Ensemble")));
  } else {
    // A stopped method has no answer, and says nothing of one.
    EXPECT_THAT(e.sortie, Not(HasSubstr("Solution")));
    EXPECT_THAT(e.sortie, Not(HasSubstr("Pas de solution")));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Bornes, ::testing::ValuesIn(kBornes),
                         [](const auto& i) { return std::string(i.param.nom); });

// The trace of a stopped method ends on its exit line, without the lines of
// a method that found no solution; the explanation says why it ended.
TEST(Bornes, LaTraceEtLExplicationDUneMethodeArretee) {
  Reglages r;
  r.pause = false;
  r.expliquer = true;
  r.limites.secondes = 1e-6;
  r.limites.horloge = horlogeDUneSecondeParLecture;
  const Execution e = executer(kMixte, r);
  EXPECT_THAT(e.sortie, HasSubstr("Sortie Algo retour"));
  EXPECT_THAT(e.sortie, Not(HasSubstr("Pas de solutions")));
  EXPECT_THAT(e.sortie, HasSubstr("-- Fin apres 2 pivots : une limite de la resolution est "
                                  "atteinte, sans reponse (la ligne **Attention dit laquelle)."));
}

// A search that needs exactly as many paths as its bound allows is whole: no
// line, the same list as without the bound.
TEST(Bornes, UneRechercheQuiTientDansLaBorneEstEntiere) {
  const Execution libre = lancer(kId6, [](Reglages& r) {
    r.tous = true;
    r.limites.chemins = 0;
  });
  const std::size_t chemins = compter(libre.sortie, " pivots\n") +
                              compter(libre.sortie, " pivot\n");
  ASSERT_GT(chemins, 50u);
  const Execution juste = lancer(kId6, [&](Reglages& r) {
    r.tous = true;
    r.limites.chemins = static_cast<long long>(chemins);
  });
  EXPECT_EQ(juste.sortie, libre.sortie);
  for (const std::string& l : avertissements(juste.sortie))
    EXPECT_THAT(l, Not(HasSubstr("--max-paths")));
}

// Without --max-digits, a number whose exact value no memory holds is
// refused as a problem too large, before it is computed; --nfg writes no
// number beyond the bound, and says so.
TEST(Bornes, LecturesExactesSansBorneNiPlace) {
  const Execution e = lancer("#type: flcp\n1\n\nM\n1e999999999999\n\nq\n-1\n", [](Reglages& r) {
    r.exact = true;
    r.limites.chiffres = 0;
  });
  EXPECT_EQ(e.statut, -1);
  EXPECT_THAT(e.sortie, HasSubstr("\n**Erreur memoire insuffisante pour ce probleme\n**Detail : "
                                  "il faudrait "))
      << e.sortie;
  DossierTemporaire d;
  const std::string nfg = (d.chemin() / "jeu.nfg").string();
  const Execution jeu =
      lancer("#type: bimatrix\n1\n1\n\nA\n1e-200000\n\nB\n1\n", [&](Reglages& r) { r.nfg = nfg; });
  EXPECT_THAT(jeu.sortie,
              HasSubstr("**NFG : le fichier " + nfg +
                        " n'est pas ecrit : le nombre de la ligne 6, colonne 1 a 200001 chiffres, "
                        "plus que la limite --max-digits (100000) ; --max-digits 0 leve la "
                        "limite\n"));
  EXPECT_FALSE(std::filesystem::exists(nfg));
}

// ------------------------------------------- a bound not reached

// Every example, plain, exact and (games) with --all: the run is the same
// with the default bounds, without any, and with bounds far above it.
TEST(Bornes, NeChangentRienSousLeurSeuil) {
  for (const std::string& nom : nomsDesExemples()) {
    const std::string probleme = lire(cheminExemple(nom));
    const bool jeu = probleme.find("bimatrix") != std::string::npos;
    for (int variante = 0; variante < (jeu ? 3 : 2); ++variante) {
      auto regler = [&](Reglages& r) {
        r.silencieux = false;
        r.exact = variante == 1;
        r.tous = variante == 2;
      };
      const Execution defaut = lancer(probleme, regler);
      const Execution sans = lancer(probleme, [&](Reglages& r) {
        regler(r);
        r.limites = Limites{0, 0, 0, 0, 0};
        r.limites.ensembles = 0;
      });
      const Execution larges = lancer(probleme, [&](Reglages& r) {
        regler(r);
        r.limites = Limites{1000000, 1000000, 3600, 10000000, 1000000};
        r.limites.ensembles = 1000000;
      });
      EXPECT_EQ(sans.sortie, defaut.sortie) << nom << " variante " << variante;
      EXPECT_EQ(larges.sortie, defaut.sortie) << nom << " variante " << variante;
      EXPECT_EQ(sans.statut, defaut.statut);
    }
  }
}

// --------------------------------------------------- JSON events

// The "end" event of a stopped run is "interrupted" and names the bound; so
// is the "path-end" of a path stopped on its way.
TEST(Bornes, LeJsonDitLArretEtLaBorne) {
  struct Cas {
    std::string probleme;
    std::function<void(Reglages&)> regler;
    std::string fin;
  };
  const Cas cas[] = {
      {kId6,
       [](Reglages& r) {
         r.tous = true;
         r.limites.chemins = 50;
       },
       R"({"event":"end","ending":"interrupted","equilibria":7,"paths":50,"reached":7,"complete":false,"limit":"--max-paths"})"},
      {kMixte, [](Reglages& r) { r.limites.memoireMo = 1; },
       R"({"event":"end","ending":"interrupted","pivots":2,"limit":"--max-memory"})"},
      {kId6,
       [](Reglages& r) {
         r.tous = true;
         r.limites.secondes = 1e-6;
         r.limites.horloge = horlogeDUneSecondeParLecture;
       },
       R"({"event":"path-end","path":1,"ending":"interrupted","pivots":2})"
       "\n"
       R"({"event":"end","ending":"interrupted","equilibria":0,"paths":1,"reached":0,"complete":false,"limit":"--max-seconds"})"},
      // The sets stopped: every equilibrium, the sets found, and that they
      // are not all.
      {kId3,
       [](Reglages& r) {
         r.tous = true;
         r.limites.ensembles = 1;
       },
       R"({"event":"convex-set","number":1,"equilibria":[5]})"
       "\n"
       R"({"event":"end","ending":"interrupted","equilibria":7,"paths":54,"reached":7,"complete":true,"convex_sets":1,"convex_sets_complete":false,"limit":"--max-sets"})"},
  };
  for (const Cas& c : cas) {
    DossierTemporaire dossier;
    const Execution e = lancer(c.probleme, [&](Reglages& r) {
      c.regler(r);
      r.json = (dossier.chemin() / "run.json").string();
    });
    const std::string json = lire(dossier.chemin() / "run.json");
    ASSERT_TRUE(json.ends_with(c.fin + "\n")) << json << e.sortie;
    for (const std::string& l : lignes(c.fin)) EXPECT_TRUE(lireJson(l).has_value()) << l;
  }
}

// ------------------------------------------------ the command line

struct CasValeur {
  const char* nom;
  std::vector<std::string> arguments;
  std::string erreur;  // standard error, whole; empty for a run
};

const CasValeur kValeurs[] = {
    {"pas_un_entier",
     {"--max-paths", "x"},
     "lemke : --max-paths attend un entier positif ou nul, pas x ; voir lemke --help\n"},
    {"negatif",
     {"--max-equilibria", "-1"},
     "lemke : --max-equilibria attend un entier positif ou nul, pas -1 ; voir lemke --help\n"},
    {"vide",
     {"--max-digits", ""},
     "lemke : --max-digits attend un entier positif ou nul, pas  ; voir lemke --help\n"},
    {"trop_grand",
     {"--max-memory", "99999999999999999"},
     "lemke : --max-memory 99999999999999999 : le nombre est trop grand (au plus 1000000000000) "
     "; voir lemke --help\n"},
    {"deux_points",
     {"--max-seconds", "1.2.3"},
     "lemke : --max-seconds attend un nombre de secondes positif ou nul, pas 1.2.3 ; voir lemke "
     "--help\n"},
    {"point_seul",
     {"--max-seconds", "."},
     "lemke : --max-seconds attend un nombre de secondes positif ou nul, pas . ; voir lemke "
     "--help\n"},
    {"exposant",
     {"--max-seconds", "1e3"},
     "lemke : --max-seconds attend un nombre de secondes positif ou nul, pas 1e3 ; voir lemke "
     "--help\n"},
    {"ensembles_negatif",
     {"--max-sets", "-2"},
     "lemke : --max-sets attend un entier positif ou nul, pas -2 ; voir lemke --help\n"},
    {"decimal", {"--max-seconds", "0.5"}, ""},
    {"zero", {"--max-paths=0", "--max-memory", "0", "--max-sets=0", "--no-meter"}, ""},
};

class ValeursDesBornes : public ::testing::TestWithParam<CasValeur> {};

TEST_P(ValeursDesBornes, SontLuesOuRefusees) {
  const CasValeur& c = GetParam();
  std::vector<std::string> arguments{"--no-pause"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const ExecutionProgramme run = lancerProgramme(kLcp, arguments);
  EXPECT_EQ(run.erreurs, c.erreur);
  EXPECT_EQ(run.statut, c.erreur.empty() ? 0 : 2);
  if (c.erreur.empty())
    EXPECT_EQ(run.sortie, lancerProgramme(kLcp, {"--no-pause"}).sortie);
  else
    EXPECT_EQ(run.sortie, "");
}

INSTANTIATE_TEST_SUITE_P(Table, ValeursDesBornes, ::testing::ValuesIn(kValeurs),
                         [](const auto& i) { return std::string(i.param.nom); });

// --help names each bound with its default.
TEST(ValeursDesBornes, LAideDonneChaqueDefaut) {
  const std::string aide = lancerProgramme(std::nullopt, {"--help"}).sortie;
  for (const std::string& attendu :
       {"--max-paths N jeu avec --all : au plus N chemins (defaut " +
            std::to_string(kCheminsParDefaut),
        "au plus N equilibres gardes (defaut " + std::to_string(kEquilibresParDefaut),
        "secondes de calcul (defaut " + std::to_string(static_cast<int>(kSecondesParDefaut)) +
            " avec --all ou --exact",
        "au plus D chiffres par nombre (defaut " + std::to_string(kChiffresParDefaut),
        "au plus N ensembles convexes maximaux listes (defaut " +
            std::to_string(kEnsemblesParDefaut),
        std::string("au depart plus 70 pour cent de la memoire encore disponible"),
        std::string("sinon la moitie de celle de la machine"), std::string("--no-meter")})
    EXPECT_THAT(aide, HasSubstr(attendu));
  EXPECT_EQ(kPartDeLaMemoire, 0.5);   // "la moitie"
  EXPECT_EQ(kPartDuDisponible, 0.7);  // "70 pour cent"
}

// ------------------------------------- the search for the convex sets

// --max-sets N lists every equilibrium and at most N sets: a search that
// finds an (N+1)-th stops with the line; one that has exactly N is whole.
struct CasEnsembles {
  const char* nom;
  long long borne;
  std::size_t ensembles;  // the sets listed
  std::string ligne;      // the warning line, without its prefix; empty for none
};

const CasEnsembles kEnsembles[] = {
    {"un", 1, 1,
     "recherche des ensembles convexes arretee par la limite --max-sets (1 ensemble) : tous les "
     "equilibres extremes sont listes, mais seulement l'ensemble trouve jusque-la, d'autres "
     "peuvent manquer ; --max-sets 0 leve la limite"},
    {"six", 6, 6,
     "recherche des ensembles convexes arretee par la limite --max-sets (6 ensembles) : tous les "
     "equilibres extremes sont listes, mais seulement les 6 ensembles trouves jusque-la, "
     "d'autres peuvent manquer ; --max-sets 0 leve la limite"},
    {"juste", 7, 7, ""},
    {"sans_limite", 0, 7, ""},
};

class BorneDesEnsembles : public ::testing::TestWithParam<CasEnsembles> {};

TEST_P(BorneDesEnsembles, ListeTousLesEquilibresEtAuPlusNEnsembles) {
  const CasEnsembles& c = GetParam();
  const auto regler = [&](Reglages& r) {
    r.tous = true;
    r.limites.ensembles = c.borne;
  };
  const Execution e = lancer(kId3, regler);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(compter(e.sortie, "\nEquilibre "), 7u);
  EXPECT_EQ(compter(e.sortie, "\nEnsemble "), c.ensembles) << e.sortie;
  EXPECT_THAT(e.sortie, HasSubstr("Nombre d'equilibres extremes : 7\n"));
  if (c.ligne.empty()) {
    EXPECT_THAT(avertissements(e.sortie), ::testing::IsEmpty());
    EXPECT_EQ(e.sortie, lancer(kId3, [](Reglages& r) { r.tous = true; }).sortie);
  } else {
    EXPECT_EQ(avertissements(e.sortie),
              std::vector<std::string>{std::string(kPrefixeAttention) + c.ligne});
    EXPECT_THAT(e.sortie,
                HasSubstr("Nombre d'ensembles convexes maximaux : " + std::to_string(c.ensembles) +
                          " (liste peut-etre incomplete)\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BorneDesEnsembles, ::testing::ValuesIn(kEnsembles),
                         [](const auto& i) { return std::string(i.param.nom); });

// The maximal bicliques of a bipartite graph by brute force: for every
// non-empty set S of player 1's strategies, Y the partners common to all of
// S and X those partners of all of Y; each (X, Y) with Y not empty once.
std::set<std::vector<int>> bicliquesParForceBrute(const std::vector<std::pair<int, int>>& paires,
                                                  int n1) {
  std::set<std::vector<int>> ensembles;
  const auto relies = [&](int x, int y) {
    return std::find(paires.begin(), paires.end(), std::pair{x, y}) != paires.end();
  };
  for (unsigned S = 1; S < (1u << n1); ++S) {
    std::vector<int> Y;
    for (const auto& [x, y] : paires)
      if (std::find(Y.begin(), Y.end(), y) == Y.end()) {
        bool commun = true;
        for (int a = 0; a < n1; ++a)
          if ((S >> a & 1) && !relies(a, y)) commun = false;
        if (commun) Y.push_back(y);
      }
    if (Y.empty()) continue;
    std::vector<int> ensemble;
    for (std::size_t p = 0; p < paires.size(); ++p) {
      const auto [a, b] = paires[p];
      bool tousY = std::find(Y.begin(), Y.end(), b) != Y.end();
      for (int y : Y) tousY = tousY && relies(a, y);
      if (tousY) ensemble.push_back(static_cast<int>(p));
    }
    ensembles.insert(ensemble);
  }
  return ensembles;
}

// On random bipartite graphs of up to 9 × 70 strategies (the bit sets of
// player 2's over more than one word), the search finds the brute force's
// sets, each once; a stop asked at its k-th question keeps the sets found
// before it, every one a set of the whole list.
TEST(EnsemblesConvexes, SontLesBicliquesMaximalesEtSArretentQuandOnLeDemande) {
  std::mt19937 alea(12345);
  for (int essai = 0; essai < 200; ++essai) {
    const int n1 = 1 + static_cast<int>(alea() % 9);
    const int n2 = 1 + static_cast<int>(alea() % (essai % 4 == 0 ? 70 : 8));
    const unsigned densite = 1 + alea() % 9;
    std::vector<std::pair<int, int>> paires;
    for (int x = 0; x < n1; ++x) {
      paires.emplace_back(x, static_cast<int>(alea() % n2));  // each strategy in one at least
      for (int y = 0; y < n2; ++y)
        if (alea() % 10 < densite && paires.back() != std::pair{x, y}) paires.emplace_back(x, y);
    }
    const std::set<std::vector<int>> attendus = bicliquesParForceBrute(paires, n1);
    const EnsemblesConvexes tous = ensemblesConvexes(paires);
    ASSERT_TRUE(tous.complet);
    EXPECT_EQ(std::set<std::vector<int>>(tous.ensembles.begin(), tous.ensembles.end()), attendus)
        << "essai " << essai;
    EXPECT_EQ(tous.ensembles.size(), attendus.size()) << "a set found twice, essai " << essai;
    EXPECT_TRUE(std::is_sorted(tous.ensembles.begin(), tous.ensembles.end()));
    long long questions = 0;
    const long long arret = 1 + static_cast<long long>(alea() % (attendus.size() + 1));
    const EnsemblesConvexes coupe =
        ensemblesConvexes(paires, [&](long long) { return ++questions >= arret; });
    EXPECT_EQ(coupe.complet, questions < arret);
    EXPECT_LT(coupe.ensembles.size(), static_cast<std::size_t>(arret));
    for (const std::vector<int>& e : coupe.ensembles) EXPECT_TRUE(attendus.count(e));
  }
}

// The search asks between two sets too, not only at each: on the 16 × 16
// "crown" (x and y joined unless x = y), whose 2^16 - 2 sets are the pairs
// (S, the complement of S), it asks more often than it finds a set.
TEST(EnsemblesConvexes, DemandentEntreDeuxEnsembles) {
  std::vector<std::pair<int, int>> paires;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      if (x != y) paires.emplace_back(x, y);
  long long questions = 0;
  const EnsemblesConvexes tous = ensemblesConvexes(paires, [&](long long) {
    ++questions;
    return false;
  });
  EXPECT_EQ(tous.ensembles.size(), 65534u);
  EXPECT_GT(questions, static_cast<long long>(tous.ensembles.size()));
}

// ---------------------------------------------------- the watch itself

// The watch's own checks, with the bounds' clock moving by a second a
// reading: a set beyond --max-sets, the time at a set, and an allocation
// that would pass the memory bound (or not).
TEST(Garde, EnsemblesTempsEtAllocations) {
  struct Cas {
    const char* nom;
    Limites limites;
    std::function<void(GardeDe<double>&)> etape;
    std::optional<std::string> option;  // the bound that stops, or none
  };
  const auto limites = [](long long ensembles, double secondes, long long memoireMo) {
    Limites l;
    l.ensembles = ensembles;
    l.secondes = secondes;
    l.memoireMo = memoireMo;
    l.horloge = horlogeDUneSecondeParLecture;
    return l;
  };
  const Cas cas[] = {
      {"n_ensembles", limites(3, 0, 0), [](GardeDe<double>& g) { g.etapeEnsembles(3); }, {}},
      {"n_plus_un", limites(3, 0, 0), [](GardeDe<double>& g) { g.etapeEnsembles(4); },
       "--max-sets"},
      {"sans_limite",
       limites(0, 0, 0),
       [](GardeDe<double>& g) { g.etapeEnsembles(1LL << 40); },
       {}},
      {"temps", limites(0, 1e-6, 0), [](GardeDe<double>& g) { g.etapeEnsembles(1); },
       "--max-seconds"},
      // A terabyte as the bound: the process holds less, but not twice that.
      {"allocation_trop_grande", limites(0, 0, 1 << 20),
       [](GardeDe<double>& g) { g.avantAllocation(2.2e12); }, "--max-memory"},
      {"allocation_permise",
       limites(0, 0, 1 << 20),
       [](GardeDe<double>& g) { g.avantAllocation(1e6); },
       {}},
  };
  for (const Cas& c : cas) {
    GardeDe<double> garde(c.limites);
    c.etape(garde);
    EXPECT_EQ(garde.arretDemande(), c.option.has_value()) << c.nom;
    if (c.option && garde.interruption()) {
      EXPECT_EQ(garde.interruption()->option, *c.option) << c.nom;
    }
  }
}

// --------------------------------------------- the default memory bound

// What the process holds plus 70 % of what is available; half the machine's
// memory when that cannot be told; no bound when neither can; at least 1 Mo.
TEST(MemoireParDefaut, DuDisponibleSinonDeLaMachine) {
  constexpr double Mo = 1048576;
  struct Cas {
    double tenus, disponibles, physique;
    long long attendu;
  };
  const Cas cas[] = {
      {100 * Mo, 1000 * Mo, 16000 * Mo, 800},
      {0, 0, 2000 * Mo, 1000},
      {0, 0, 0, 0},
      {0, 1, 0, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(memoireParDefaut(c.tenus, c.disponibles, c.physique), c.attendu)
        << c.tenus << " " << c.disponibles << " " << c.physique;
}

// Under an address-space limit (ulimit -v) the memory available is at most
// what the limit leaves, whatever the machine has: in a child process whose
// limit is set 64 Mo above what it has mapped.
TEST(MemoireParDefaut, TientCompteDeLEspaceDAdresses) {
#if defined(__linux__)
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    long total = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &total) != 1) total = 0;
      std::fclose(statm);
    }
    const double prises = static_cast<double>(total) * static_cast<double>(sysconf(_SC_PAGE_SIZE));
    const double marge = 64.0 * 1048576;
    rlimit limite{};
    limite.rlim_cur = limite.rlim_max = static_cast<rlim_t>(prises + marge);
    if (total == 0 || setrlimit(RLIMIT_AS, &limite) != 0) _exit(3);
    const double disponible = memoireDisponible();
    _exit(disponible > 0 && disponible <= marge ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
#else
  GTEST_SKIP() << "Linux only";
#endif
}

// A problem whose tableau alone would pass the memory bound is refused once
// read, before it starts: an LCP of order 300 (2 Mo of doubles) under
// --max-memory 2, which the process's own memory already fills.
TEST(MemoireParDefaut, UnTableauAuDelaDeLaBorneEstRefuse) {
  std::string probleme = "#type: flcp\n300\n\nM\n";
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 300; ++j)
      probleme += (i == j ? "1" : "0") + std::string(j < 299 ? " " : "\n");
  probleme += "\nq\n";
  for (int i = 0; i < 300; ++i) probleme += i < 299 ? "-1 " : "-1\n";
  const ExecutionProgramme run =
      lancerProgramme(probleme, {"--no-pause", "-q", "--max-memory", "2"});
  EXPECT_EQ(run.statut, 255);
  EXPECT_EQ(run.sortie,
            "\n*******Le modele est un FLCP\n*******La methode utilisee est la classique "
            "augmentee\n**Erreur memoire insuffisante pour ce probleme\n**Detail : il faudrait 2 "
            "Mo de travail pour 0 Mo de memoire\n");
  // Without the bound the same problem is solved.
  EXPECT_EQ(lancerProgramme(probleme, {"--no-pause", "-q"}).statut, 0);
}

// ---------------------------------------------- the line of progress

// A line of progress written into a temporary file, read back whole.
class Ecran {
 public:
  Ecran() : f_(std::tmpfile()) {}
  Ecran(const Ecran&) = delete;
  Ecran& operator=(const Ecran&) = delete;
  ~Ecran() {
    if (f_) std::fclose(f_);
  }
  std::FILE* flux() { return f_; }
  std::string contenu() {
    std::fflush(f_);
    std::rewind(f_);
    std::string t;
    for (int c; (c = std::fgetc(f_)) != EOF;) t += static_cast<char>(c);
    std::fseek(f_, 0, SEEK_END);
    return t;
  }

 private:
  std::FILE* f_;
};

Systeme systemeDeQuatre() {
  Systeme s;
  s.T.assign(4, Vd(9, 0.0));
  s.q.assign(4, 1.0);
  s.base = {0, 1, 2, 3};
  return s;
}

// Each line rewrites the one before in place (the longer one covered by
// blanks) and the answer erases it.
TEST(Avancement, RecritSaLigneEtLEfface) {
  Ecran ecran;
  const Systeme s = systemeDeQuatre();
  {
    AvancementDe<double> a(ecran.flux(), 0, 0, 1);
    a.apresPivot(s, Pivot{});
    EXPECT_EQ(ecran.contenu(), "\rlemke : 1 pivot");
    Chemin c;
    c.fin = Fin::Resolu;
    c.arrivee = 0;
    c.baseNouvelle = true;
    a.finChemin(c);  // 4 paths from the artificial start, 4 from the base found
    EXPECT_EQ(ecran.contenu(), "\rlemke : 1 pivot\rlemke : 1 pivot, chemins 1 / 8, 1 equilibre");
    a.reponseTous(EquilibresDe<double>{});
  }
  const std::string ligne = "lemke : 1 pivot, chemins 1 / 8, 1 equilibre";
  EXPECT_EQ(ecran.contenu(),
            "\rlemke : 1 pivot\r" + ligne + "\r" + std::string(ligne.size(), ' ') + "\r");
}

// After the paths, the enumeration's vertices and equilibria; after an LCP's
// answer, the search for its every solution, erased by the list.
TEST(Avancement, DitLEnumerationEtLaRechercheDesSolutions) {
  const Systeme s = systemeDeQuatre();
  {
    Ecran ecran;
    AvancementDe<double> a(ecran.flux(), 0, 0, 1);
    a.apresPivot(s, Pivot{});
    a.etapeEnumeration(0);
    a.etapeEnumeration(1);
    a.reponseTous(EquilibresDe<double>{});
    const std::string un = "lemke : 1 pivot ; enumeration : 1 sommet, 0 equilibres";
    const std::string deux = "lemke : 1 pivot ; enumeration : 2 sommets, 1 equilibre";
    EXPECT_EQ(ecran.contenu(), "\rlemke : 1 pivot\r" + un + "\r" + deux + "\r" +
                                   std::string(deux.size(), ' ') + "\r");
  }
  {
    Ecran ecran;
    AvancementDe<double> a(ecran.flux(), 0, 0, 1);
    a.apresPivot(s, Pivot{});
    a.reponseLCP(ReponseLCPDe<double>{});
    a.rechercheDeSolutions();
    a.reponseSolutionsLCP(SolutionsLCPDe<double>{});
    const std::string ligne = "lemke : 1 pivot ; recherche de toutes les solutions";
    const std::string pivot = "lemke : 1 pivot";
    EXPECT_EQ(ecran.contenu(), "\r" + pivot + "\r" + std::string(pivot.size(), ' ') + "\r\r" +
                                   ligne + "\r" + std::string(ligne.size(), ' ') + "\r");
  }
}

// Before its delay, or between its clock readings, it writes nothing.
TEST(Avancement, SeTaitAvantSonDelai) {
  Ecran ecran;
  const Systeme s = systemeDeQuatre();
  {
    AvancementDe<double> tard(ecran.flux(), 3600, 0, 1);
    for (int i = 0; i < 1000; ++i) tard.apresPivot(s, Pivot{});
    AvancementDe<double> rare(ecran.flux(), 0, 0, 1000);
    for (int i = 0; i < 999; ++i) rare.apresPivot(s, Pivot{});
  }
  EXPECT_EQ(ecran.contenu(), "");
}

// The built program with its standard error on a pseudo-terminal (standard
// output into a pipe), `arguments` after its name: what reached the
// terminal and the status.
struct SurTerminal {
  std::string terminal, sortie;
  int statut = -1;
};

SurTerminal lancerSurTerminal(const std::vector<std::string>& arguments) {
  SurTerminal r;
  const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
  if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) return r;
  const std::string esclave = ptsname(maitre);
  int tube[2];
  if (pipe(tube) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    const int e = open(esclave.c_str(), O_RDWR | O_NOCTTY);
    const int rien = open("/dev/null", O_RDONLY);
    dup2(rien, 0);
    dup2(tube[1], 1);
    dup2(e, 2);
    std::vector<char*> argv{const_cast<char*>(LEMKE_PROGRAMME)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(LEMKE_PROGRAMME, argv.data());
    _exit(127);
  }
  close(tube[1]);
  // Both streams are read as they come, so that neither fills up.
  pollfd fd[2] = {{maitre, POLLIN, 0}, {tube[0], POLLIN, 0}};
  bool sortieOuverte = true;
  char bloc[4096];
  while (sortieOuverte && poll(fd, 2, 60000) > 0) {
    if (fd[0].revents & POLLIN) {
      const ssize_t n = read(maitre, bloc, sizeof bloc);
      if (n > 0) r.terminal.append(bloc, static_cast<std::size_t>(n));
    }
    if (fd[1].revents & (POLLIN | POLLHUP)) {
      const ssize_t n = read(tube[0], bloc, sizeof bloc);
      if (n > 0)
        r.sortie.append(bloc, static_cast<std::size_t>(n));
      else
        sortieOuverte = false;
    }
  }
  int etat = 0;
  if (sortieOuverte) kill(pid, SIGKILL);
  waitpid(pid, &etat, 0);
  // What the terminal still holds.
  fd[0].events = POLLIN;
  while (poll(fd, 1, 100) > 0 && (fd[0].revents & POLLIN)) {
    const ssize_t n = read(maitre, bloc, sizeof bloc);
    if (n <= 0) break;
    r.terminal.append(bloc, static_cast<std::size_t>(n));
  }
  close(tube[0]);
  close(maitre);
  r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  return r;
}

// A run of a second and a half that its time bound alone stops, on any
// machine: the 20 × 20 identity game in exact numbers, every equilibrium,
// with no bound on the paths or the equilibria kept (the default 10000 paths
// take a second on a fast machine; without them the search finds a few
// hundred of the game's equilibria in 15 s and goes on).
std::vector<std::string> longueRecherche(const std::string& fichier) {
  return {"--no-pause",       "-q", "--all",         "--exact", "--max-paths", "0",
          "--max-equilibria", "0",  "--max-seconds", "1.5",     fichier};
}

TEST(Avancement, SurUnTerminalSeulement) {
  DossierTemporaire dossier;
  const std::string fichier = (dossier.chemin() / "id20.dat").string();
  ASSERT_TRUE(ecrireFichiers(dossier.chemin(), {{"id20.dat", jeuIdentite(20)}}));

  const SurTerminal terminal = lancerSurTerminal(longueRecherche(fichier));
  EXPECT_EQ(terminal.statut, 0);
  EXPECT_THAT(terminal.terminal, ::testing::StartsWith("\rlemke : "));
  EXPECT_THAT(terminal.terminal, HasSubstr(" equilibres"));
  // Erased at the end: the start of the line, blanks, the start again.
  const std::string& t = terminal.terminal;
  const std::size_t avant = t.size() > 1 ? t.rfind('\r', t.size() - 2) : std::string::npos;
  ASSERT_NE(avant, std::string::npos);
  EXPECT_EQ(t.substr(avant), "\r" + std::string(t.size() - avant - 2, ' ') + "\r");
  EXPECT_EQ(terminal.sortie.find('\r'), std::string::npos);

  std::vector<std::string> muet = longueRecherche(fichier);
  muet.insert(muet.begin(), "--no-meter");
  const SurTerminal silence = lancerSurTerminal(muet);
  EXPECT_EQ(silence.statut, 0);
  EXPECT_EQ(silence.terminal, "");
  EXPECT_THAT(silence.sortie, HasSubstr("--max-seconds (1.5 s de calcul)"));

  // Standard error into a pipe: nothing at all.
  const ExecutionProgramme tube =
      lancerAvecFichiers({{"id20.dat", jeuIdentite(20)}}, longueRecherche("id20.dat"));
  EXPECT_EQ(tube.statut, 0);
  EXPECT_EQ(tube.erreurs, "");
  EXPECT_THAT(tube.sortie, HasSubstr("--max-seconds (1.5 s de calcul)"));
}

}  // namespace
