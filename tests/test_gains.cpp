// --gains, on the built program: a game written with payoffs is the game of
// their negatives as losses. On every game of the gallery, the file of the
// negated losses run with --gains reaches the equilibria of the original
// run plainly (one path, every path, exact or not), the list of every
// equilibrium giving the expected payoffs where the plain run gives the
// losses; the run says so in one line just after its reading, quiet or not,
// and reports the losses it solves. A file's line "#gains" is the option.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "aide.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kLigneGains = "#######Gains des joueurs changes en pertes (signe change)";

// The number `t` with the other sign: "-2" for "2", "3.5" for "-3.5".
std::string oppose(const std::string& t) {
  if (t.starts_with("-")) return t.substr(1);
  if (t.starts_with("+")) return "-" + t.substr(1);
  return "-" + t;
}

// Whether the line holds numbers only (a row of a matrix).
bool ligneDeNombres(const std::string& l) {
  std::istringstream mots(l);
  int n = 0;
  for (std::string m; mots >> m; ++n) {
    double v = 0;
    if (lireDouble(m.starts_with("+") ? m.substr(1) : m, v) != m.size() - m.starts_with("+"))
      return false;
  }
  return n > 0;
}

// A game's file with every entry of its matrices negated: the rows of
// numbers after the sizes (the first three lines), the note dropped. A
// file of payoffs that says so by its line "#gains" is given without that
// line, its numbers as they are: the same payoffs, which --gains says.
std::string pertesOpposees(const std::string& contenu) {
  const std::string probleme = contenu.substr(0, contenu.find("\nNote:") + 1);
  const std::string entete = "#type: bimatrix\n#gains\n";
  if (probleme.starts_with(entete)) return "#type: bimatrix\n" + probleme.substr(entete.size());
  std::string r;
  int numero = 0;
  for (const std::string& l : lignes(probleme)) {
    if (numero++ < 3 || !ligneDeNombres(l)) {
      r += l + "\n";
      continue;
    }
    std::istringstream mots(l);
    std::string ligne;
    for (std::string m; mots >> m;) ligne += (ligne.empty() ? "" : " ") + oppose(m);
    r += ligne + "\n";
  }
  return r;
}

// The lines of the output from the first that begins with `debut`, up to
// the end or the pause.
std::vector<std::string> depuis(const std::string& sortie, const std::string& debut) {
  std::vector<std::string> r;
  bool dedans = false;
  for (const std::string& l : lignes(sortie)) {
    dedans = dedans || l.starts_with(debut);
    if (dedans) r.push_back(l);
  }
  return r;
}

struct Cas {
  std::string exemple;
  std::vector<std::string> options;
};

std::string nomDuCas(const ::testing::TestParamInfo<Cas>& i) {
  std::string nom = i.param.exemple;
  for (const std::string& o : i.param.options) nom += "_" + o.substr(2);
  return nomDeTest(nom);
}

std::vector<Cas> lesCas() {
  std::vector<Cas> cas;
  for (const std::string& e : nomsDesExemples()) {
    if (e.starts_with("flcp")) continue;
    cas.push_back({e, {}});
    cas.push_back({e, {"--all"}});
    cas.push_back({e, {"--exact"}});
  }
  return cas;
}

class Gains : public ::testing::TestWithParam<Cas> {};

// The negated losses as payoffs give back the original answer, line for
// line, but for the expected losses, which are the payoffs' opposites.
TEST_P(Gains, LesPertesOpposeesDonnentLesMemesEquilibres) {
  const Cas& c = GetParam();
  const std::string original = lire(cheminExemple(c.exemple));
  std::vector<std::string> options = {"--no-pause"};
  options.insert(options.end(), c.options.begin(), c.options.end());
  const ExecutionProgramme simple = lancerProgramme(original, options);
  options.push_back("--gains");
  const ExecutionProgramme gains = lancerProgramme(pertesOpposees(original), options);
  ASSERT_EQ(simple.statut, 0);
  EXPECT_EQ(gains.statut, 0);
  // The answer: the one equilibrium, or the list of every one.
  const std::string debut = c.options == std::vector<std::string>{"--all"}
                                ? "*******Equilibres extremes"
                                : "*******Affichage des strategies mixtes";
  const std::vector<std::string> reponse = depuis(simple.sortie, debut);
  const bool sansEquilibre = reponse.empty();
  if (sansEquilibre)
    EXPECT_THAT(simple.sortie, HasSubstr("Pas de solutions"));
  else
    EXPECT_EQ(depuis(gains.sortie, debut), enGainsEsperes(reponse));
  EXPECT_EQ(compter(gains.sortie, "Solution x\n"), compter(simple.sortie, "Solution x\n"));
  EXPECT_EQ(compter(gains.sortie, kLigneGains), 1u);
}

INSTANTIATE_TEST_SUITE_P(Exemples, Gains, ::testing::ValuesIn(lesCas()), nomDuCas);

// The line stands just after the reading's "Lecture correcte", before the
// warnings of the reading, in every kind of run; the report shows the
// losses that the run solves, the payoffs negated.
TEST(Gains, LaLigneSuitLaLectureEtLeCompteRenduMontreLesPertes) {
  // Player 1's last payoff is followed by a comment, of which a warning tells.
  const std::string jeu = "#type: bimatrix\n2\n2\n\nA\n3 0\n5 1 x\n\nB\n3 5\n0 1\n";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"-q"}, {"-e"}, {"--all"}, {"--exact"}}) {
    std::vector<std::string> arguments = {"--no-pause", "--gains"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ExecutionProgramme run = lancerProgramme(jeu, arguments);
    SCOPED_TRACE(options.empty() ? "(seul)" : options[0]);
    EXPECT_EQ(run.statut, 0);
    const std::vector<std::string> l = lignes(run.sortie);
    const auto lecture = std::find(l.begin(), l.end(), "*****Lecture correcte");
    ASSERT_NE(lecture, l.end());
    ASSERT_LT(lecture + 2, l.end());
    EXPECT_EQ(*(lecture + 1), kLigneGains);
    EXPECT_THAT(*(lecture + 2), ::testing::StartsWith("**Attention : ligne 7"));
    EXPECT_EQ(compter(run.sortie, kLigneGains), 1u);
    const bool exact = !options.empty() && options[0] == "--exact";
    EXPECT_THAT(run.sortie, HasSubstr("*******Affichage matrice des pertes du joueur 1 (val "
                                      "positive)\n" +
                                      std::string(exact ? "-3   0   \n-5   -1   \n"
                                                        : "-3.00000   0.00000   \n-5.00000   "
                                                          "-1.00000   \n")));
  }
  const ExecutionProgramme sans = lancerProgramme(jeu, {"--no-pause"});
  EXPECT_THAT(sans.sortie, Not(HasSubstr("Gains")));
}

// The line "#gains" just after the header: the run of --gains on the same
// file without it, byte for byte, with --gains too (the same as one); any
// other text there, or the line in an flcp, is the error it was.
struct CasEntete {
  std::string nom;
  std::string fichier;
  std::vector<std::string> options;
  // Empty: the run of the file without its second line under --gains.
  std::string erreur = {};
};

std::ostream& operator<<(std::ostream& os, const CasEntete& c) { return os << c.nom; }

const std::string kJeu = "2\n2\n\nA\n3 0\n5 1\n\nB\n3 5\n0 1\n";

class Entete : public ::testing::TestWithParam<CasEntete> {};

TEST_P(Entete, LaLigneGainsVautLOption) {
  const CasEntete& c = GetParam();
  std::vector<std::string> options = {"--no-pause"};
  options.insert(options.end(), c.options.begin(), c.options.end());
  const ExecutionProgramme run = lancerProgramme(c.fichier, options);
  if (!c.erreur.empty()) {
    EXPECT_EQ(run.statut, 255);
    EXPECT_THAT(run.sortie, HasSubstr(c.erreur));
    EXPECT_THAT(run.sortie, Not(HasSubstr("Lecture correcte")));
    return;
  }
  options.push_back("--gains");
  const ExecutionProgramme attendu = lancerProgramme("#type: bimatrix\n" + kJeu, options);
  EXPECT_EQ(run.statut, 0);
  EXPECT_EQ(run.sortie, attendu.sortie);
  EXPECT_EQ(compter(run.sortie, kLigneGains), 1u);
  EXPECT_THAT(run.sortie, HasSubstr("Solution x\n0  0"));
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Entete,
    ::testing::Values(CasEntete{"seule", "#type: bimatrix\n#gains\n" + kJeu, {}},
                      CasEntete{"avecGains", "#type: bimatrix\n#gains\n" + kJeu, {"--gains"}},
                      CasEntete{"exacte", "#type: bimatrix\n#gains\n" + kJeu, {"--exact"}},
                      CasEntete{"silencieuse", "#type: bimatrix\n#gains\n" + kJeu, {"-q"}},
                      CasEntete{"crlf", "#type: bimatrix\r\n#gains\r\n" + kJeu, {}},
                      CasEntete{"apresUneLigneVide", "#type: bimatrix\n\n#gains\n" + kJeu, {}},
                      CasEntete{"suivieDuTexte",
                                "#type: bimatrix\n#gains 2\n" + kJeu,
                                {},
                                "**Erreur dans entree nb ligne\n**Detail : ligne 2, colonne 1"},
                      CasEntete{"collee",
                                "#type: bimatrix\n#gainsx\n" + kJeu,
                                {},
                                "**Erreur dans entree nb ligne\n**Detail : ligne 2, colonne 1"},
                      CasEntete{"majuscules",
                                "#type: bimatrix\n#GAINS\n" + kJeu,
                                {},
                                "**Erreur dans entree nb ligne\n"},
                      CasEntete{"flcp",
                                "#type: flcp\n#gains\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
                                {},
                                "**Erreur dans entree dimension\n**Detail : ligne 2, colonne 1"}),
    [](const auto& i) { return i.param.nom; });

// --check reads the line as a run does: nothing to report.
TEST(Entete, LaVerificationLAccepte) {
  const ExecutionProgramme run =
      lancerProgramme("#type: bimatrix\n#gains\n" + kJeu, {"--check", "inputs.dat"});
  EXPECT_EQ(run.statut, 0);
  EXPECT_EQ(run.sortie, "Rien a signaler dans inputs.dat\n");
}

}  // namespace
