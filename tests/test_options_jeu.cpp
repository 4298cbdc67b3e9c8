// The options --lexico, --label and --all, run on the built program in a
// temporary directory with standard input at its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "aide.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The example's problem file, as the folder's inputs.dat.
std::string exemple(const std::string& nom) { return lire(cheminExemple(nom)); }

const char* const kPause = "Tapez sur ENTREE";

// The label of the usual start gives the plain run byte for byte, on every
// game of the gallery.
TEST(OptionLabel, LEtiquetteHabituelleRedonneLaTrace) {
  int jeux = 0;
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES)) {
    const std::string contenu = lire(d.path() / "inputs.dat");
    std::istringstream s(contenu);
    std::string entete;
    int m = 0, n = 0;
    if (!std::getline(s, entete) || entete != "#type: bimatrix" || !(s >> m >> n)) continue;
    SCOPED_TRACE(d.path().filename().string());
    ++jeux;
    const int habituelle = n >= 2 ? m + 1 : m;
    const ExecutionProgramme simple = lancerProgramme(contenu),
                             avec =
                                 lancerProgramme(contenu, {"--label", std::to_string(habituelle)});
    EXPECT_EQ(avec.statut, simple.statut);
    EXPECT_EQ(avec.sortie, simple.sortie);
    // Another label is another path (its first start names another column).
    const ExecutionProgramme autre = lancerProgramme(contenu, {"--label", "0"});
    EXPECT_NE(autre.sortie, simple.sortie);
  }
  EXPECT_GE(jeux, 5);
}

struct Refus {
  const char* nom;
  const char* exemple;  // examples/<exemple>
  std::vector<std::string> options;
  const char* message;  // on standard output, or on standard error for the command line
  bool ligneDeCommande;
};
void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

const Refus kRefus[] = {
    {"etiquette_hors_du_jeu",
     "game-battle-of-the-sexes",
     {"--label", "4"},
     "**Erreur --label 4 : les etiquettes du jeu vont de 0 a 3 (0 a 1 pour le joueur 1, 2 a 3 pour "
     "le joueur 2)\n",
     false},
    {"etiquette_sur_un_flcp",
     "flcp-2x2",
     {"--label", "0"},
     "**Erreur --label ne s'applique qu'a un jeu bimatriciel\n",
     false},
    {"etiquette_negative",
     "game-battle-of-the-sexes",
     {"--label", "-1"},
     "lemke : --label attend un entier positif ou nul, pas -1 ; voir lemke --help\n",
     true},
    {"etiquette_pas_un_nombre",
     "game-battle-of-the-sexes",
     {"--label", "1x"},
     "lemke : --label attend un entier positif ou nul, pas 1x ; voir lemke --help\n",
     true},
    // Beyond a billion, a label that an int holds is the game's to refuse;
    // one that it does not, the command line's.
    {"etiquette_d_un_int",
     "game-battle-of-the-sexes",
     {"--label", "2147483647"},
     "**Erreur --label 2147483647 : les etiquettes du jeu vont de 0 a 3 (0 a 1 pour le joueur 1, "
     "2 a 3 pour le joueur 2)\n",
     false},
    {"etiquette_trop_grande_pour_un_int",
     "game-battle-of-the-sexes",
     {"--label", "2147483648"},
     "lemke : --label 2147483648 : le nombre est trop grand (au plus 2147483647) ; voir lemke "
     "--help\n",
     true},
    {"etiquette_de_30_chiffres",
     "game-battle-of-the-sexes",
     {"--label", "000123456789012345678901234567890"},
     "lemke : --label 000123456789012345678901234567890 : le nombre est trop grand (au plus "
     "2147483647) ; voir lemke --help\n",
     true},
    {"gains_sur_un_flcp",
     "flcp-2x2",
     {"--gains"},
     "**Erreur --gains ne s'applique qu'a un jeu bimatriciel\n",
     false},
    {"latex_sans_nom",
     "flcp-2x2",
     {"--latex", ""},
     "lemke : --latex attend un nom de fichier, pas un nom vide ; voir lemke --help\n",
     true},
    {"latex_standalone_sans_nom",
     "game-battle-of-the-sexes",
     {"--latex-standalone="},
     "lemke : --latex-standalone attend un nom de fichier, pas un nom vide ; voir lemke --help\n",
     true},
    {"deux_fichiers_latex",
     "game-battle-of-the-sexes",
     {"--latex", "a.tex", "--latex-standalone", "b.tex"},
     "lemke : un seul fichier LaTeX : --latex ou --latex-standalone, une fois ; voir lemke "
     "--help\n",
     true},
    {"tous_et_etiquette",
     "game-battle-of-the-sexes",
     {"--all", "--label", "1"},
     "lemke : --all part deja de toutes les etiquettes, sans --label ; voir lemke --help\n",
     true},
};

class Refuse : public ::testing::TestWithParam<Refus> {};

// Refused with status 2 and no pause.
TEST_P(Refuse, StatutDeuxSansPause) {
  const Refus& r = GetParam();
  const ExecutionProgramme e = lancerProgramme(exemple(r.exemple), r.options);
  EXPECT_EQ(e.statut, 2);
  if (r.ligneDeCommande) {
    EXPECT_EQ(e.erreurs, r.message);
    EXPECT_EQ(e.sortie, "");
  } else {
    EXPECT_THAT(e.sortie, HasSubstr(r.message));
    EXPECT_THAT(e.sortie, Not(HasSubstr(kPause)));
    EXPECT_THAT(e.sortie, Not(HasSubstr("Lecture correcte")));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Refuse, ::testing::ValuesIn(kRefus),
                         [](const auto& i) { return std::string(i.param.nom); });

// The gallery's degenerate problems end with an answer under --lexico: the
// LCP on its ray (it has no solution), the game on an equilibrium.
TEST(OptionLexico, LesExemplesDegeneresAboutissent) {
  const ExecutionProgramme lcp =
      lancerProgramme(exemple("flcp-cycling"), {"--no-pause", "--lexico"});
  EXPECT_EQ(lcp.statut, 0);
  EXPECT_THAT(lcp.sortie,
              HasSubstr("Sortie Algo retour -1 sortie 2 et variable de terminaison 0\n"));
  EXPECT_THAT(lcp.sortie, Not(HasSubstr("Iteration 16 de lemke")));
  const ExecutionProgramme jeu =
      lancerProgramme(exemple("game-degenerate-cycling"), {"--no-pause", "--lexico"});
  EXPECT_EQ(jeu.statut, 0);
  EXPECT_THAT(jeu.sortie,
              HasSubstr("Solution x\n0  0.0000000000\n1  0.0000000000\n2  1.0000000000\n"
                        "Solution y\n0  0.0000000000\n1  0.0000000000\n2  1.0000000000\n"));
}

// --explain names the ties and how the lexicographic rule broke them.
TEST(OptionLexico, LesEgalitesSontExpliquees) {
  const ExecutionProgramme e =
      lancerProgramme(exemple("flcp-cycling"), {"--no-pause", "--lexico", "--explain"});
  EXPECT_THAT(e.sortie, HasSubstr("-- q_1 = -1 est le plus negatif (a egalite avec la ligne 0 : "
                                  "regle lexicographique"));
  EXPECT_THAT(e.sortie, HasSubstr("la ligne 1 l'emporte sur la ligne 0 a la colonne w_0)"));
}

// --all on the 3 x 2 game: the list of the three equilibria; the paths'
// traces, one per start and label, unless quiet.
TEST(OptionAll, TroisEquilibresEtLeursChemins) {
  const std::string jeu = exemple("game-3x2-three-equilibria");
  const ExecutionProgramme silencieux = lancerProgramme(jeu, {"--no-pause", "--all", "--quiet"});
  const ExecutionProgramme complet = lancerProgramme(jeu, {"--no-pause", "--all"});
  EXPECT_EQ(silencieux.statut, 0);
  EXPECT_EQ(complet.statut, 0);
  for (const ExecutionProgramme* e : {&silencieux, &complet}) {
    EXPECT_THAT(e->sortie, HasSubstr("\nNombre d'equilibres extremes : 3\n"
                                     "Nombre d'equilibres atteints par les chemins : 3\n"
                                     "Nombre d'ensembles convexes maximaux : 3\n"));
    EXPECT_EQ(compter(e->sortie, "\nEquilibre "), 3u);
  }
  EXPECT_EQ(compter(silencieux.sortie, "=========== Chemin"), 0u);
  EXPECT_EQ(compter(silencieux.sortie, "Iteration"), 0u);
  // 5 labels from the artificial start and from each of the 3 equilibria.
  EXPECT_EQ(compter(complet.sortie, "=========== Chemin"), 20u);
  EXPECT_THAT(complet.sortie,
              HasSubstr("=========== Chemin 1 : depart artificiel, etiquette 0 ==========="));
  EXPECT_THAT(complet.sortie,
              HasSubstr("=========== Chemin 6 : equilibre 1, etiquette 0 ==========="));
  // The list closes both runs alike.
  const auto liste = [](const std::string& s) {
    return s.substr(s.find("*******Equilibres extremes"));
  };
  EXPECT_EQ(liste(silencieux.sortie), liste(complet.sortie));
}

// A degenerate game without --lexico: the paths that reach the pivot limit
// are named, with the advice.
TEST(OptionAll, LimiteDePivotsSignalee) {
  const std::string jeu = exemple("game-degenerate-cycling");
  const ExecutionProgramme sans = lancerProgramme(jeu, {"--no-pause", "--all", "--quiet"});
  EXPECT_THAT(sans.sortie, HasSubstr("\nChemins arretes par la limite de pivots (jeu degenere, ou "
                                     "chemin trop long : essayer --lexico) :\n"));
  const ExecutionProgramme avec =
      lancerProgramme(jeu, {"--no-pause", "--all", "--quiet", "--lexico"});
  EXPECT_THAT(avec.sortie, Not(HasSubstr("limite de pivots")));
  EXPECT_THAT(avec.sortie, HasSubstr("Nombre d'equilibres extremes : "));
}

// The whole quiet run of --all --exact on the game whose two mixed
// equilibria no path reaches: the paths' one, then the two the enumeration
// adds (checked by hand: each strategy of positive weight has the least
// expected loss), the convex sets and the counts.
TEST(OptionAll, LesEquilibresQueNulCheminNAtteint) {
  const ExecutionProgramme e = lancerProgramme(exemple("game-3x3-unreached-equilibria"),
                                               {"--no-pause", "--all", "--quiet", "--exact"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie,
            "\n"
            "*******Le modele est un jeu bimatriciel\n"
            "*******La methode est un lemke-howson (sur des matrices de pertes positives)\n"
            "*****Lecture correcte\n"
            "****Entree dans calcul\n"
            "\n"
            "*******Affichage matrice des pertes du joueur 1 (val positive)\n"
            "15   5   6   \n"
            "14   1   12   \n"
            "7   16   4   \n"
            "\n"
            "*******Affichage matrice des pertes du joueur 2 (val positive)\n"
            "13   11   10   \n"
            "2   3   8   \n"
            "9   18   17   \n"
            "\n"
            "*******Equilibres extremes du jeu*******\n"
            "\n"
            "Equilibre 1\n"
            "Solution x\n"
            "0  0\n"
            "1  0\n"
            "2  1\n"
            "Solution y\n"
            "0  1\n"
            "1  0\n"
            "2  0\n"
            "Pertes esperees : joueur 1 7, joueur 2 9\n"
            "Atteint par :\n"
            "  depart artificiel, etiquette 0 : 6 pivots\n"
            "  depart artificiel, etiquette 1 : 4 pivots\n"
            "  depart artificiel, etiquette 2 : 3 pivots\n"
            "  depart artificiel, etiquette 3 : 3 pivots\n"
            "  depart artificiel, etiquette 4 : 6 pivots\n"
            "  depart artificiel, etiquette 5 : 4 pivots\n"
            "\n"
            "Equilibre 2\n"
            "Solution x\n"
            "0  5/6\n"
            "1  1/6\n"
            "2  0\n"
            "Solution y\n"
            "0  0\n"
            "1  3/5\n"
            "2  2/5\n"
            "Pertes esperees : joueur 1 27/5, joueur 2 29/3\n"
            "Atteint par aucun chemin de Lemke-Howson\n"
            "\n"
            "Equilibre 3\n"
            "Solution x\n"
            "0  23/33\n"
            "1  1/6\n"
            "2  3/22\n"
            "Solution y\n"
            "0  58/151\n"
            "1  50/151\n"
            "2  43/151\n"
            "Pertes esperees : joueur 1 1378/151, joueur 2 701/66\n"
            "Atteint par aucun chemin de Lemke-Howson\n"
            "\n"
            "Retour au depart artificiel :\n"
            "  equilibre 1, etiquette 0 : 3 pivots\n"
            "  equilibre 1, etiquette 1 : 1 pivot\n"
            "  equilibre 1, etiquette 2 : 0 pivots\n"
            "  equilibre 1, etiquette 3 : 0 pivots\n"
            "  equilibre 1, etiquette 4 : 3 pivots\n"
            "  equilibre 1, etiquette 5 : 1 pivot\n"
            "\n"
            "*******Ensembles convexes maximaux d'equilibres*******\n"
            "Ensemble 1 : equilibre 1\n"
            "Ensemble 2 : equilibre 2\n"
            "Ensemble 3 : equilibre 3\n"
            "\n"
            "Nombre d'equilibres extremes : 3\n"
            "Nombre d'equilibres atteints par les chemins : 1\n"
            "Nombre d'ensembles convexes maximaux : 3\n");
}

}  // namespace
