// Gambit's strategic game files (.nfg): the reader on files written by hand
// from the format's description (the payoff and the outcome versions, names,
// rationals, decimals, the errors), the writer read back, and on the built
// program a file run by its name, --nfg, and every game of the gallery
// written by --nfg and read back to the same equilibria.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "aide.h"
#include "exact.h"
#include "nfg.h"

namespace {

using namespace lemke;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Selten's game of the format's description (3 × 2), in its payoff version
// and in its outcome version, with the names of the strategies.
const std::string kSeltenGains =
    "NFG 1 R \"Selten (IJGT, 75), Figure 2, normal form\"\n"
    "{ \"Player 1\" \"Player 2\" } { 3 2 }\n\n"
    "1 1 0 2 0 2 1 1 0 3 2 0\n";
const std::string kSeltenIssues =
    "NFG 1 R \"Selten (IJGT, 75), Figure 2, normal form\" { \"Player 1\" \"Player 2\" }\n\n"
    "{\n{ \"1\" \"2\" \"3\" }\n{ \"1\" \"2\" }\n}\n\n"
    "{\n{ \"\" 1, 1 }\n{ \"\" 0, 2 }\n{ \"\" 0, 2 }\n{ \"\" 1, 1 }\n{ \"\" 0, 3 }\n"
    "{ \"\" 2, 0 }\n}\n1 2 3 4 5 6\n";
// The prisoner's dilemma with named strategies, a comment, rationals and
// decimals, in the payoff version; and the same in the outcome version, one
// outcome used twice and the null outcome 0.
const std::string kDilemme =
    "NFG 1 D \"Dilemme\" { \"Ligne\" \"Colonne\" }\n"
    "{ { \"Cooperer\" \"Trahir\" } { \"Cooperer\" \"Trahir\" } }\n"
    "\"les gains d'un manuel\"\n"
    "3 3  5 0  0 5  1/2 0.5\n";
const std::string kDilemmeIssues =
    "NFG 1 R \"Dilemme\" { \"Ligne\" \"Colonne\" }\n"
    "{ { \"Cooperer\" \"Trahir\" } { \"Cooperer\" \"Trahir\" } }\n"
    "{ { \"deux\" 3 3 } { \"lui\" 5, 0 } { \"l'autre\" 0 5 } }\n"
    "1 2 3 0\n";

struct CasLu {
  std::string nom;
  std::string texte;
  Mat A, B;  // the payoffs
  std::vector<std::string> lignes = {}, colonnes = {};
};

std::ostream& operator<<(std::ostream& os, const CasLu& c) { return os << c.nom; }

class NfgLu : public ::testing::TestWithParam<CasLu> {};

TEST_P(NfgLu, DonneLesGainsEtLesNoms) {
  const CasLu& c = GetParam();
  std::string sortie;
  std::optional<ProblemeJeu> p;
  sortie = capture([&](Sortie& out) { p = lireNfg(out, c.texte, {.garderTextes = true}); });
  ASSERT_TRUE(p) << sortie;
  EXPECT_EQ(sortie, "");
  EXPECT_TRUE(p->gains);
  EXPECT_EQ(p->m, static_cast<int>(c.A.size()));
  EXPECT_EQ(p->n, static_cast<int>(c.A[0].size()));
  EXPECT_EQ(p->A, c.A);
  EXPECT_EQ(p->B, c.B);
  EXPECT_EQ(p->nomsLignes, c.lignes);
  EXPECT_EQ(p->nomsColonnes, c.colonnes);
  // Every text kept is the exact value of the double read, up to rounding.
  for (int i = 0; i < p->m; ++i)
    for (int j = 0; j < p->n; ++j)
      EXPECT_EQ(enDouble(rationnelDuTexte(p->texteA[i][j], 0)), p->A[i][j]);
}

const Mat kSeltenA = {{1, 1}, {0, 0}, {0, 2}}, kSeltenB = {{1, 1}, {2, 3}, {2, 0}};
const std::vector<std::string> kCT = {"Cooperer", "Trahir"};

INSTANTIATE_TEST_SUITE_P(
    Fichiers, NfgLu,
    ::testing::Values(
        CasLu{"seltenGains", kSeltenGains, kSeltenA, kSeltenB},
        CasLu{"seltenIssues", kSeltenIssues, kSeltenA, kSeltenB, {"1", "2", "3"}, {"1", "2"}},
        CasLu{"dilemme", kDilemme, {{3, 0}, {5, 0.5}}, {{3, 5}, {0, 0.5}}, kCT, kCT},
        CasLu{"dilemmeIssues", kDilemmeIssues, {{3, 0}, {5, 0}}, {{3, 5}, {0, 0}}, kCT, kCT},
        // Blanks anywhere, a label with a quote, signs, an exponent.
        CasLu{"miseEnPage",
              "NFG\t1\r\nR \"un \\\"jeu\\\"\"{\"a\"\"b\"}{1\n2}-1 +2 2.5e-3 -3/4",
              {{-1, 2.5e-3}},
              {{2, -0.75}}},
        CasLu{"unParUn", "NFG 1 R \"\" { \"a\" \"b\" } { 1 1 } 7 -7", {{7}}, {{-7}}}),
    [](const auto& i) { return i.param.nom; });

struct CasRefuse {
  std::string nom;
  std::string texte;
  std::string message;  // the first line
  std::string detail;   // the beginning of the second, after "**Detail : "
};

std::ostream& operator<<(std::ostream& os, const CasRefuse& c) { return os << c.nom; }

class NfgRefuse : public ::testing::TestWithParam<CasRefuse> {};

TEST_P(NfgRefuse, UneLigneEtSonDetail) {
  const CasRefuse& c = GetParam();
  std::optional<ProblemeJeu> p;
  const std::string sortie = capture([&](Sortie& out) { p = lireNfg(out, c.texte); });
  EXPECT_FALSE(p);
  const std::vector<std::string> l = lignes(sortie);
  ASSERT_EQ(l.size(), 2u) << sortie;
  EXPECT_EQ(l[0], c.message);
  EXPECT_THAT(l[1], StartsWith("**Detail : " + c.detail));
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, NfgRefuse,
    ::testing::Values(
        CasRefuse{"troisJoueurs", "NFG 1 R \"\" { \"a\" \"b\" \"c\" } { 1 1 1 } 1 2 3\n",
                  "**Erreur le jeu a 3 joueurs", "lemke ne resout que les jeux a deux joueurs"},
        CasRefuse{"unJoueur", "NFG 1 R \"\" { \"a\" } { 2 } 1 2\n", "**Erreur le jeu a 1 joueur",
                  "lemke ne resout"},
        CasRefuse{"extensif", "EFG 2 R \"x\" { \"a\" \"b\" }\n\"\"\nt \"\" 1 \"o\" { 1 2 }\n",
                  "**Erreur le fichier est un jeu sous forme extensive (EFG)", "lemke ne lit"},
        CasRefuse{"pasNfg", "#type: bimatrix\n2\n2\n", "**Erreur dans entree nfg",
                  "ligne 1, colonne 1 : on attendait \"NFG\""},
        CasRefuse{"version2", "NFG 2 R \"\" { \"a\" \"b\" } { 1 1 } 1 2\n",
                  "**Erreur dans entree nfg", "ligne 1, colonne 5 : on attendait la version 1"},
        CasRefuse{
            "gainManquant", "NFG 1 R \"\" { \"a\" \"b\" } { 2 1 }\n1 2 3\n",
            "**Erreur dans entree nfg",
            "ligne 3, colonne 1 : on attendait le gain du joueur 2 du profil 2, la fin du fichier"},
        CasRefuse{"pasUnNombre", "NFG 1 R \"\" { \"a\" \"b\" } { 1 1 }\n1 x\n",
                  "**Erreur dans entree nfg",
                  "ligne 2, colonne 3 : on attendait le gain du joueur 2 du profil 1, on trouve "
                  "\"x\""},
        CasRefuse{
            "fractionSansDenominateur", "NFG 1 R \"\" { \"a\" \"b\" } { 1 1 } 1 2/\n",
            "**Erreur dans entree nfg",
            "ligne 1, colonne 34 : on attendait le gain du joueur 2 du profil 1, on trouve \"2/\""},
        CasRefuse{"guillemetOuvert", "NFG 1 R \"\" { \"a\" \"b } { 1 1 } 1 2\n",
                  "**Erreur dans entree nfg",
                  "ligne 1, colonne 18 : le guillemet de la liste des joueurs n'est jamais ferme"},
        CasRefuse{"issueInconnue",
                  "NFG 1 R \"\" { \"a\" \"b\" } { { \"x\" } { \"y\" } } { { \"\" 1 2 } } 2\n",
                  "**Erreur dans entree nfg",
                  "ligne 1, colonne 59 : on attendait le numero d'issue du profil 1 (de 0 a 1)"},
        CasRefuse{"texteApres", "NFG 1 R \"\" { \"a\" \"b\" } { 1 1 } 1 2 3\n",
                  "**Erreur dans entree nfg",
                  "ligne 1, colonne 36 : le jeu est deja complet, on trouve \"3\""},
        CasRefuse{"tropDeProfils", "NFG 1 R \"\" { \"a\" \"b\" } { 1000000 1000000 } 1 2\n",
                  "**Erreur dans entree nfg", "ligne 1, colonne 44 : les 1000000000000 profils"},
        CasRefuse{"aucuneStrategie", "NFG 1 R \"\" { \"a\" \"b\" } { 0 1 }\n",
                  "**Erreur dans entree nfg",
                  "ligne 1, colonne 26 : on attendait le nombre de strategies d'un joueur"},
        CasRefuse{"vide", "", "**Erreur dans entree nfg", "ligne 1, colonne 1 : on attendait"}),
    [](const auto& i) { return i.param.nom; });

// The payoff version written, read back: the same payoffs, texts of the
// same exact values, the same names; losses are written negated.
TEST(NfgEcrit, RelitLeMemeJeu) {
  for (const std::string& texte : {kSeltenGains, kSeltenIssues, kDilemme, kDilemmeIssues}) {
    std::optional<ProblemeJeu> p, relu;
    capture([&](Sortie& out) { p = lireNfg(out, texte, {.garderTextes = true}); });
    ASSERT_TRUE(p);
    const std::string ecrit = texteNfg(*p, "titre");
    EXPECT_THAT(ecrit, StartsWith("NFG 1 R \"titre\" { \"Player 1\" \"Player 2\" }\n"));
    capture([&](Sortie& out) { relu = lireNfg(out, ecrit, {.garderTextes = true}); });
    ASSERT_TRUE(relu) << ecrit;
    EXPECT_EQ(relu->A, p->A);
    EXPECT_EQ(relu->B, p->B);
    EXPECT_EQ(relu->nomsLignes, p->nomsLignes);
    EXPECT_EQ(relu->nomsColonnes, p->nomsColonnes);
    for (int i = 0; i < p->m; ++i)
      for (int j = 0; j < p->n; ++j) {
        EXPECT_EQ(rationnelDuTexte(relu->texteA[i][j], 0), rationnelDuTexte(p->texteA[i][j], 0));
        EXPECT_EQ(rationnelDuTexte(relu->texteB[i][j], 0), rationnelDuTexte(p->texteB[i][j], 0));
      }
  }
  ProblemeJeu pertes;
  pertes.m = 1;
  pertes.n = 2;
  pertes.A = {{0.1, 0}};
  pertes.B = {{-2, 0.5}};
  pertes.texteA = {{"0.1", "0"}};
  pertes.texteB = {{"-2", "0x1p-1"}};
  EXPECT_EQ(texteNfg(pertes, ""),
            "NFG 1 R \"\" { \"Player 1\" \"Player 2\" }\n{ 1 2 }\n\"\"\n\n"
            "-0.1 2\n0 -1/2\n");
}

// The texts of a Gambit file's rationals have their exact value; the file's
// own texts keep theirs.
TEST(RationnelDuTexte, FractionsDeGambit) {
  EXPECT_EQ(rationnelDuTexte("3/4", 0.75), Rationnel(3) / 4);
  EXPECT_EQ(rationnelDuTexte("-6/8", -0.75), Rationnel(-3) / 4);
  EXPECT_EQ(rationnelDuTexte("1/3", 0), Rationnel(1) / 3);
  EXPECT_EQ(rationnelDuTexte("0.1", 0.1), Rationnel(1) / 10);
  // Not a fraction: the double's exact value.
  EXPECT_EQ(rationnelDuTexte("1/0", 0.5), Rationnel(1) / 2);
  EXPECT_EQ(rationnelDuTexte("1/-2", 0.5), Rationnel(1) / 2);
  EXPECT_EQ(rationnelDuTexte("1/", 0.25), Rationnel(1) / 4);
}

// ------------------------------------------------------ the built program

// A .nfg file run by its name: a game of payoffs, its names in the report.
TEST(NfgProgramme, LeFichierEstUnJeuDeGains) {
  const ExecutionProgramme run =
      lancerAvecFichiers({{"dilemme.nfg", kDilemme}}, {"--no-pause", "dilemme.nfg"});
  EXPECT_EQ(run.statut, 0);
  EXPECT_THAT(run.sortie, StartsWith("\n*******Le modele est un jeu bimatriciel\n*******La methode "
                                     "est un lemke-howson (sur des matrices de pertes positives)\n"
                                     "*****Lecture correcte\n#######Gains des joueurs changes en "
                                     "pertes (signe change)\n****Entree dans calcul\n"));
  EXPECT_THAT(run.sortie,
              HasSubstr("Solution x\n0  0.0000000000\n1  1.0000000000\nSolution y\n0  "
                        "0.0000000000\n1  1.0000000000\nStrategies du joueur 1 : 0 \"Cooperer\", "
                        "1 \"Trahir\"\nStrategies du joueur 2 : 0 \"Cooperer\", 1 \"Trahir\"\n"));
  const ExecutionProgramme tous =
      lancerAvecFichiers({{"d.NFG", kDilemme}}, {"--no-pause", "--all", "--exact", "d.NFG"});
  EXPECT_EQ(tous.statut, 0);
  EXPECT_THAT(tous.sortie, HasSubstr("*******Equilibres extremes du jeu*******\nStrategies du "
                                     "joueur 1 : 0 \"Cooperer\", 1 \"Trahir\"\n"));
  // Without names, no line of them.
  const ExecutionProgramme sans =
      lancerAvecFichiers({{"s.nfg", kSeltenGains}}, {"--no-pause", "s.nfg"});
  EXPECT_EQ(sans.statut, 0);
  EXPECT_THAT(sans.sortie, Not(HasSubstr("Strategies du joueur")));
}

// A problem file of the program's own format keeps its run under any name.
TEST(NfgProgramme, UnFichierDuProgrammeNommeNfgSeLitCommeAvant) {
  const std::string probleme = lire(cheminExemple("game-3x3-mixed"));
  const ExecutionProgramme run =
      lancerAvecFichiers({{"jeu.nfg", probleme}}, {"--no-pause", "jeu.nfg"});
  EXPECT_EQ(run.statut, 0);
  EXPECT_EQ(run.sortie, lancerProgramme(probleme, {"--no-pause"}).sortie);
}

// The errors of a .nfg file: status 255; --check reads it as a run does.
TEST(NfgProgramme, RefusEtVerification) {
  const std::string trois = "NFG 1 R \"\" { \"a\" \"b\" \"c\" } { 1 1 1 } 1 2 3\n";
  const ExecutionProgramme run = lancerAvecFichiers({{"t.nfg", trois}}, {"--no-pause", "t.nfg"});
  EXPECT_EQ(run.statut, 255);
  EXPECT_THAT(run.sortie, HasSubstr("**Erreur le jeu a 3 joueurs\n**Detail : "));
  const ExecutionProgramme verifie = lancerAvecFichiers({{"t.nfg", trois}}, {"--check", "t.nfg"});
  EXPECT_EQ(verifie.statut, 255);
  const ExecutionProgramme bon =
      lancerAvecFichiers({{"s.nfg", kSeltenIssues}}, {"--check", "s.nfg"});
  EXPECT_EQ(bon.statut, 0);
  EXPECT_EQ(bon.sortie, "Rien a signaler dans s.nfg\n");
  // --nfg on an flcp is refused as --gains is.
  const ExecutionProgramme lcp =
      lancerProgramme(lire(cheminExemple("flcp-2x2")), {"--no-pause", "--nfg", "x.nfg"});
  EXPECT_EQ(lcp.statut, 2);
  EXPECT_THAT(lcp.sortie, HasSubstr("**Erreur --nfg ne s'applique qu'a un jeu bimatriciel\n"));
}

// The lines of the output from the answer on, without the lines of names.
std::vector<std::string> reponse(const std::string& sortie, const std::string& debut) {
  std::vector<std::string> r;
  bool dedans = false;
  for (const std::string& l : lignes(sortie)) {
    dedans = dedans || l.starts_with(debut);
    if (dedans && !l.starts_with("Strategies du joueur")) r.push_back(l);
  }
  return r;
}

class NfgGalerie : public ::testing::TestWithParam<std::string> {};

// Every game of the gallery written by --nfg (its plain run unchanged but
// for nothing: --nfg adds no line) and read back: the same equilibria, in
// doubles and exactly, and the file written again from it is the same.
TEST_P(NfgGalerie, EcritPuisReluDonneLesMemesEquilibres) {
  const std::string probleme = lire(cheminExemple(GetParam()));
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--exact", "--all"}}) {
    std::vector<std::string> arguments = {"--no-pause", "--nfg", "jeu.nfg", "inputs.dat"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ExecutionProgramme ecrit = lancerAvecFichiers({{"inputs.dat", probleme}}, arguments);
    ASSERT_EQ(ecrit.statut, 0);
    std::vector<std::string> simple = {"--no-pause"};
    simple.insert(simple.end(), options.begin(), options.end());
    EXPECT_EQ(ecrit.sortie, lancerProgramme(probleme, simple).sortie);
    ASSERT_TRUE(ecrit.fichiers.count("jeu.nfg"));
    const std::string nfg = ecrit.fichiers.at("jeu.nfg");
    std::vector<std::string> relu = {"--no-pause", "--nfg", "encore.nfg", "jeu.nfg"};
    relu.insert(relu.end(), options.begin(), options.end());
    const ExecutionProgramme lu = lancerAvecFichiers({{"jeu.nfg", nfg}}, relu);
    ASSERT_EQ(lu.statut, 0);
    EXPECT_THAT(lu.sortie, HasSubstr("#######Gains des joueurs changes en pertes"));
    const std::string debut = options.empty() ? "*******Affichage matrice des pertes du joueur 1"
                                              : "*******Equilibres extremes";
    // The game read back is of payoffs: its list gives the expected payoffs.
    EXPECT_EQ(reponse(lu.sortie, debut), enGainsEsperes(reponse(ecrit.sortie, debut)));
    EXPECT_EQ(lu.fichiers.at("encore.nfg"), nfg);
  }
}

INSTANTIATE_TEST_SUITE_P(Exemples, NfgGalerie, ::testing::ValuesIn([] {
                           std::vector<std::string> jeux;
                           for (const std::string& e : nomsDesExemples())
                             if (e.starts_with("game-") || e.starts_with("bimatrix-"))
                               jeux.push_back(e);
                           return jeux;
                         }()),
                         [](const auto& i) { return nomDeTest(i.param); });

}  // namespace
