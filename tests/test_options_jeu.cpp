// The options --lexico, --label and --all, run on the built program in a
// temporary directory with standard input at its end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Execution {
  std::string sortie;  // standard output
  std::string erreurs;  // standard error
  int statut = -1;
};

// The program with `options` on `contenu` as ./inputs.dat.
Execution lancer(const std::string& contenu, const std::string& options) {
  char modele[] = "/tmp/lemke-options-XXXXXX";
  if (mkdtemp(modele) == nullptr) return {};
  const fs::path dossier = modele;
  std::ofstream(dossier / "inputs.dat", std::ios::binary) << contenu;
  const std::string commande = "cd '" + dossier.string() + "' && '" LEMKE_PROGRAMME "' " + options +
                               " </dev/null >sortie.txt 2>erreurs.txt";
  const int brut = std::system(commande.c_str());
  Execution e;
  e.sortie = lire(dossier / "sortie.txt");
  e.erreurs = lire(dossier / "erreurs.txt");
  e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
  fs::remove_all(dossier);
  return e;
}

std::string exemple(const std::string& nom) {
  return lire(fs::path(LEMKE_EXEMPLES) / nom / "inputs.dat");
}

int compte(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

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
    const Execution simple = lancer(contenu, ""),
                    avec = lancer(contenu, "--label " + std::to_string(habituelle));
    EXPECT_EQ(avec.statut, simple.statut);
    EXPECT_EQ(avec.sortie, simple.sortie);
    // Another label is another path (its first start names another column).
    const Execution autre = lancer(contenu, "--label 0");
    EXPECT_NE(autre.sortie, simple.sortie);
  }
  EXPECT_GE(jeux, 5);
}

struct Refus {
  const char* nom;
  const char* exemple;  // examples/<exemple>
  const char* options;
  const char* message;  // on standard output, or on standard error for the command line
  bool ligneDeCommande;
};
void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

const Refus kRefus[] = {
    {"etiquette_hors_du_jeu", "game-battle-of-the-sexes", "--label 4",
     "**Erreur --label 4 : les etiquettes du jeu vont de 0 a 3 (0 a 1 pour le joueur 1, 2 a 3 pour "
     "le joueur 2)\n",
     false},
    {"etiquette_sur_un_flcp", "flcp-2x2", "--label 0",
     "**Erreur --label et --all ne s'appliquent qu'a un jeu bimatriciel\n", false},
    {"tous_sur_un_flcp", "flcp-2x2", "--all",
     "**Erreur --label et --all ne s'appliquent qu'a un jeu bimatriciel\n", false},
    {"etiquette_negative", "game-battle-of-the-sexes", "--label -1",
     "lemke : --label attend un entier positif ou nul, pas -1 ; voir lemke --help\n", true},
    {"etiquette_pas_un_nombre", "game-battle-of-the-sexes", "--label 1x",
     "lemke : --label attend un entier positif ou nul, pas 1x ; voir lemke --help\n", true},
    {"tous_et_etiquette", "game-battle-of-the-sexes", "--all --label 1",
     "lemke : --all part deja de toutes les etiquettes, sans --label ; voir lemke --help\n", true},
};

class Refuse : public ::testing::TestWithParam<Refus> {};

// Refused with status 2 and no pause.
TEST_P(Refuse, StatutDeuxSansPause) {
  const Refus& r = GetParam();
  const Execution e = lancer(exemple(r.exemple), r.options);
  EXPECT_EQ(e.statut, 2);
  if (r.ligneDeCommande) {
    EXPECT_EQ(e.erreurs, r.message);
    EXPECT_EQ(e.sortie, "");
  } else {
    EXPECT_NE(e.sortie.find(r.message), std::string::npos) << e.sortie;
    EXPECT_EQ(e.sortie.find(kPause), std::string::npos);
    EXPECT_EQ(e.sortie.find("Lecture correcte"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Refuse, ::testing::ValuesIn(kRefus),
                         [](const auto& i) { return std::string(i.param.nom); });

// The gallery's degenerate problems end with an answer under --lexico: the
// LCP on its ray (it has no solution), the game on an equilibrium.
TEST(OptionLexico, LesExemplesDegeneresAboutissent) {
  const Execution lcp = lancer(exemple("flcp-cycling"), "--no-pause --lexico");
  EXPECT_EQ(lcp.statut, 0);
  EXPECT_NE(lcp.sortie.find("Sortie Algo retour -1 sortie 2 et variable de terminaison 0\n"),
            std::string::npos);
  EXPECT_EQ(lcp.sortie.find("Iteration 16 de lemke"), std::string::npos);
  const Execution jeu = lancer(exemple("game-degenerate-cycling"), "--no-pause --lexico");
  EXPECT_EQ(jeu.statut, 0);
  EXPECT_NE(jeu.sortie.find("Solution x\n0  0.0000000000\n1  0.0000000000\n2  1.0000000000\n"
                            "Solution y\n0  0.0000000000\n1  0.0000000000\n2  1.0000000000\n"),
            std::string::npos)
      << jeu.sortie;
}

// --explain names the ties and how the lexicographic rule broke them.
TEST(OptionLexico, LesEgalitesSontExpliquees) {
  const Execution e = lancer(exemple("flcp-cycling"), "--no-pause --lexico --explain");
  EXPECT_NE(e.sortie.find("-- q_1 = -1 est le plus negatif (a egalite avec les lignes 0 : regle "
                          "lexicographique"),
            std::string::npos)
      << e.sortie;
  EXPECT_NE(e.sortie.find("la ligne 1 l'emporte sur la ligne 0 a la colonne w_0)"), std::string::npos);
}

// --all on the 3 x 2 game: the list of the three equilibria; the paths'
// traces, one per start and label, unless quiet.
TEST(OptionAll, TroisEquilibresEtLeursChemins) {
  const std::string jeu = exemple("game-3x2-three-equilibria");
  const Execution silencieux = lancer(jeu, "--no-pause --all --quiet");
  const Execution complet = lancer(jeu, "--no-pause --all");
  EXPECT_EQ(silencieux.statut, 0);
  EXPECT_EQ(complet.statut, 0);
  for (const Execution* e : {&silencieux, &complet}) {
    EXPECT_NE(e->sortie.find("\nNombre d'equilibres trouves : 3\n"), std::string::npos);
    EXPECT_EQ(compte(e->sortie, "\nEquilibre "), 3);
  }
  EXPECT_EQ(compte(silencieux.sortie, "=========== Chemin"), 0);
  EXPECT_EQ(compte(silencieux.sortie, "Iteration"), 0);
  // 5 labels from the artificial start and from each of the 3 equilibria.
  EXPECT_EQ(compte(complet.sortie, "=========== Chemin"), 20);
  EXPECT_NE(complet.sortie.find("=========== Chemin 1 : depart artificiel, etiquette 0 ==========="),
            std::string::npos);
  EXPECT_NE(complet.sortie.find("=========== Chemin 6 : equilibre 1, etiquette 0 ==========="),
            std::string::npos);
  // The list closes both runs alike.
  const auto liste = [](const std::string& s) { return s.substr(s.find("*******Equilibres atteints")); };
  EXPECT_EQ(liste(silencieux.sortie), liste(complet.sortie));
}

// A degenerate game without --lexico: the paths that reach the pivot limit
// are named, with the advice.
TEST(OptionAll, LimiteDePivotsSignalee) {
  const std::string jeu = exemple("game-degenerate-cycling");
  const Execution sans = lancer(jeu, "--no-pause --all --quiet");
  EXPECT_NE(sans.sortie.find("\nChemins arretes par la limite de pivots (jeu degenere, ou chemin trop long : essayer "
                             "--lexico) :\n"),
            std::string::npos);
  const Execution avec = lancer(jeu, "--no-pause --all --quiet --lexico");
  EXPECT_EQ(avec.sortie.find("limite de pivots"), std::string::npos);
  EXPECT_NE(avec.sortie.find("Nombre d'equilibres trouves : "), std::string::npos);
}

}  // namespace
