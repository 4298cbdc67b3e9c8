// The command line and what each option does to a run: the status and first
// line of each command line; the properties that tie every option to the
// plain run (--explain only adds lines, --quiet only leaves lines out) on the
// examples, the end-to-end cases and random problems; --no-pause with a
// standard input left open; the remarks of --check; the words of --explain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "aide.h"
#include "doute.h"
#include "solutions.h"

namespace fs = std::filesystem;

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kInvite = "Tapez sur ENTREE pour continuer";

// The first line of `texte` that holds anything (runs begin with an empty line).
std::string premiereLigne(std::string_view texte) {
  for (const std::string& l : lignes(texte))
    if (!l.empty()) return l;
  return {};
}

// ------------------------------------------------------- command lines

enum class Flot { sortie, erreurs };

struct CasLigne {
  std::string nom;
  std::vector<std::string> arguments;
  int statut;                            // as the shell sees it
  Flot flot;                             // the stream written to; the other stays empty
  Matcher<const std::string&> premiere;  // its first line that holds anything
  bool invite = false;                   // the run ends with the pause's prompt
  std::string contient = {};             // text the stream holds as well, when not empty
  std::string absent = {};               // text it must not hold, when not empty
  // The folder's inputs.dat: the 2 × 2 LCP example unless said otherwise.
  std::optional<std::string> inputs = lire(cheminExemple("flcp-2x2"));
};

void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

const std::string kLcp = "*******Le modele est un FLCP";
const std::string kJeu = "*******Le modele est un jeu bimatriciel";
std::string horsLigne(const std::string& quoi) {
  return "lemke : " + quoi + " ; voir lemke --help";
}

std::vector<CasLigne> casDeLigne() {
  const std::string jeu = cheminExemple("bimatrix-2x3").string();
  return {
      // The file: ./inputs.dat by default, or the one named.
      {.nom = "sans_argument",
       .arguments = {},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .invite = true,
       .contient = "Iteration 0 de lemke"},
      {.nom = "fichier_nomme",
       .arguments = {jeu},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kJeu,
       .invite = true},
      {.nom = "fichier_relatif",
       .arguments = {"inputs.dat"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .invite = true},
      {.nom = "fichier_absent",
       .arguments = {"--no-pause", "absent.dat"},
       .statut = 255,
       .flot = Flot::sortie,
       .premiere = "**Erreur d'ouverture du fichier",
       .contient = "\n**Detail : absent.dat : No such file or directory\n"},
      // A folder opens on POSIX systems: it is refused as one that does not.
      {.nom = "dossier",
       .arguments = {"--no-pause", "."},
       .statut = 255,
       .flot = Flot::sortie,
       .premiere = "**Erreur d'ouverture du fichier",
       .contient = "\n**Detail : . : Is a directory\n",
       .absent = "Erreur lecture"},
      {.nom = "sans_inputs",
       .arguments = {"--no-pause"},
       .statut = 255,
       .flot = Flot::sortie,
       .premiere = "**Erreur d'ouverture du fichier",
       .contient = "\n**Detail : ./inputs.dat : No such file or directory\n",
       .inputs = std::nullopt},
      {.nom = "inputs_ignore_quand_un_fichier_est_nomme",
       .arguments = {"--no-pause", jeu},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kJeu,
       .inputs = std::nullopt},

      // Each option, and where it may stand.
      {.nom = "no_pause",
       .arguments = {"--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "\nfin\n"},
      {.nom = "quiet",
       .arguments = {"--quiet"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .invite = true,
       .contient = "Solution z",
       .absent = "Iteration"},
      {.nom = "q",
       .arguments = {"-q", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "Solution z",
       .absent = "Iteration"},
      // The warnings of a misread stay when the tableaux go.
      {.nom = "quiet_garde_les_avertissements",
       .arguments = {"-q", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "*******Lecture correcte\n**Attention : ligne 8, colonne 3 : texte jamais lu "
                   "sur la ligne de la derniere valeur du vecteur : \",5\\n\" (une virgule "
                   "decimale ? le separateur decimal est le point)\n****Entree dans calcul\n",
       .absent = "Iteration",
       .inputs = "#type: flcp\n1\n\nM\n2\n\nq\n-1,5\n"},
      {.nom = "all_quiet_garde_les_avertissements",
       .arguments = {"--all", "-q", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kJeu,
       .contient = "*****Lecture correcte\n**Attention : ligne 6, colonne 2 : texte ignore apres "
                   "la derniere valeur de la ligne 0 de A : \",5\\n\" (une virgule decimale ? "
                   "le separateur decimal est le point)\n****Entree dans calcul\n",
       .absent = "Chemin",
       .inputs = "#type: bimatrix\n1\n1\n\nA\n1,5\n\nB\n2\n"},
      {.nom = "explain",
       .arguments = {"--explain"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .invite = true,
       .contient = "\n-- Colonnes du tableau : "},
      {.nom = "e",
       .arguments = {"-e", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "\n-- Colonnes du tableau : "},
      {.nom = "quiet_explain",
       .arguments = {"-q", "-e", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "\n-- Verification sur le probleme lu",
       .absent = "Iteration"},
      {.nom = "options_groupees",
       .arguments = {"-qe", "--no-pause"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "\n-- Verification sur le probleme lu",
       .absent = "Iteration"},
      {.nom = "options_apres_le_fichier",
       .arguments = {jeu, "--no-pause", "-q"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kJeu,
       .absent = "Iteration"},
      {.nom = "fin_des_options",
       .arguments = {"--no-pause", "--", "inputs.dat"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp},
      {.nom = "option_abregee",
       .arguments = {"--no-p", "--qui"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .absent = "Iteration"},
      {.nom = "check",
       .arguments = {"--check"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Rien a signaler dans ./inputs.dat"},
      {.nom = "check_fichier",
       .arguments = {"--check", jeu},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Rien a signaler dans " + jeu},
      {.nom = "check_dossier",
       .arguments = {"--check", "/"},
       .statut = 255,
       .flot = Flot::sortie,
       .premiere = "**Erreur d'ouverture du fichier",
       .contient = "\n**Detail : / : Is a directory\n",
       .absent = "Erreur lecture"},
      {.nom = "check_fichier_absent",
       .arguments = {"--check", "absent.dat"},
       .statut = 255,
       .flot = Flot::sortie,
       .premiere = "**Erreur d'ouverture du fichier",
       .contient = "\n**Detail : absent.dat : No such file or directory\n"},

      // The usage and the version: nothing read, no pause.
      {.nom = "help",
       .arguments = {"--help"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Usage : lemke [OPTIONS] [FICHIER]",
       .inputs = std::nullopt},
      {.nom = "h",
       .arguments = {"-h"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Usage : lemke [OPTIONS] [FICHIER]",
       .inputs = std::nullopt},
      {.nom = "help_et_version",
       .arguments = {"--help", "--version"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Usage : lemke [OPTIONS] [FICHIER]"},
      {.nom = "version_et_help",
       .arguments = {"--version", "-h"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = MatchesRegex("lemke [^ ]+")},
      {.nom = "help_avec_un_fichier",
       .arguments = {"-q", "inputs.dat", "-h"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = "Usage : lemke [OPTIONS] [FICHIER]"},
      {.nom = "version",
       .arguments = {"--version"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = MatchesRegex("lemke [^ ]+"),
       .inputs = std::nullopt},

      // What is not understood: one line on standard error, status 2, nothing read.
      {.nom = "option_longue_inconnue",
       .arguments = {"--pas-une-option"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue --pas-une-option")},
      {.nom = "option_courte_inconnue",
       .arguments = {"-x"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue -x")},
      {.nom = "option_inconnue_dans_un_groupe",
       .arguments = {"-qx"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue -x")},
      // --help and --version answer only a command line understood otherwise.
      {.nom = "option_inconnue_avant_help",
       .arguments = {"--pas-une-option", "--help"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue --pas-une-option")},
      {.nom = "help_avant_une_option_inconnue",
       .arguments = {"--help", "--pas-une-option"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue --pas-une-option")},
      {.nom = "version_avant_une_option_inconnue",
       .arguments = {"--version", "-x"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue -x")},
      {.nom = "option_inconnue_avant_version",
       .arguments = {"-qx", "--version"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("option inconnue -x")},
      {.nom = "help_et_deux_fichiers",
       .arguments = {"a.dat", "--help", "b.dat"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("un seul fichier, pas aussi b.dat")},
      // An abbreviation of two options names them both.
      {.nom = "option_ambigue",
       .arguments = {"--ex"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("l'option --ex est ambigue : --explain ou --exact")},
      {.nom = "option_ambigue_avec_une_valeur",
       .arguments = {"--l=3", "inputs.dat"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne(
           "l'option --l est ambigue : --lexico, --label, --latex, --latex-standalone ou --lang")},
      // A long name that begins another is itself, not an abbreviation.
      {.nom = "latex_devant_latex_standalone",
       .arguments = {"--no-pause", "-q", "--latex", "run.tex"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .absent = "ambigue"},
      {.nom = "option_ambigue_apres_help",
       .arguments = {"--help", "--e"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("l'option --e est ambigue : --explain ou --exact")},
      {.nom = "abreviation_d_une_seule_option",
       .arguments = {"--exa", "--no-pause", "-q"},
       .statut = 0,
       .flot = Flot::sortie,
       .premiere = kLcp,
       .contient = "Solution z\n0  1/3\n",
       .absent = "ambigue"},
      {.nom = "deux_fichiers",
       .arguments = {"inputs.dat", "autre.dat"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("un seul fichier, pas aussi autre.dat")},
      // No option takes a value: one given is refused by the option's name.
      {.nom = "valeur_a_une_option_courte",
       .arguments = {"--quiet=oui"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("l'option --quiet ne prend pas de valeur")},
      {.nom = "valeur_a_une_option_longue",
       .arguments = {"--no-pause=1", "inputs.dat"},
       .statut = 2,
       .flot = Flot::erreurs,
       .premiere = horsLigne("l'option --no-pause ne prend pas de valeur")},
  };
}

class LigneDeCommande : public ::testing::TestWithParam<CasLigne> {};

TEST_P(LigneDeCommande, StatutEtPremiereLigne) {
  const CasLigne& c = GetParam();
  const ExecutionProgramme run = lancerProgramme(c.inputs, c.arguments);
  ASSERT_TRUE(run.termine) << "the program did not exit by itself";
  EXPECT_EQ(run.statut, c.statut) << run.sortie << run.erreurs;
  const std::string& ecrit = c.flot == Flot::sortie ? run.sortie : run.erreurs;
  EXPECT_THAT(c.flot == Flot::sortie ? run.erreurs : run.sortie, IsEmpty());
  EXPECT_THAT(premiereLigne(ecrit), c.premiere) << ecrit;
  if (c.flot == Flot::erreurs) {
    EXPECT_EQ(lignes(ecrit).size(), 1u) << ecrit;
  }
  if (c.invite) {
    EXPECT_THAT(ecrit, EndsWith(kInvite + " *******\n"));
  } else {
    EXPECT_THAT(ecrit, Not(HasSubstr(kInvite)));
  }
  if (!c.contient.empty()) {
    EXPECT_THAT(ecrit, HasSubstr(c.contient));
  }
  if (!c.absent.empty()) {
    EXPECT_THAT(ecrit, Not(HasSubstr(c.absent)));
  }
}

INSTANTIATE_TEST_SUITE_P(Options, LigneDeCommande, ::testing::ValuesIn(casDeLigne()),
                         [](const auto& info) { return info.param.nom; });

// The usage names every option on a line of its own, and every exit status.
TEST(Aide, ChaqueOptionEtChaqueStatut) {
  const ExecutionProgramme run = lancerProgramme(std::nullopt, {"--help"});
  const std::vector<std::string> l = lignes(run.sortie);
  for (const char* option :
       {"--help", "--version", "--no-pause", "--quiet", "--explain", "--check"})
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [&](const std::string& x) {
                              return x.find_first_not_of(' ') == x.find('-') &&
                                     x.find(std::string(option) + " ") != std::string::npos;
                            }),
              1)
        << option;
  for (const char* statut : {"  0 ", "  1 ", "  2 ", "  255 "})
    EXPECT_THAT(l, Contains(StartsWith(statut))) << statut;
}

// ----------------------------------------------------- --no-pause

// With --no-pause the program reads nothing from its standard input: it
// exits while the pipe is still open and nothing was ever written to it, as
// `sleep 5 | lemke --no-pause FILE` does.
TEST(NoPause, FinitSansRienLireDeSonEntree) {
  const fs::path source = fs::path(LEMKE_CAS) / "flcp_exemple";
  ProgrammeLance programme(lire(source / "inputs.dat"), ProgrammeLance::Entree::tube,
                           {"--no-pause"});
  const ExecutionProgramme fin = programme.attendreSaFin();
  ASSERT_TRUE(fin.termine) << "the program waited on its open standard input";
  EXPECT_EQ(fin.statut, 0);
  const std::string attendu = lire(source / "attendu.txt");
  // The plain run's output without the pause's prompt.
  const std::size_t invite = attendu.rfind("\n ************ " + kInvite);
  ASSERT_NE(invite, std::string::npos);
  EXPECT_EQ(fin.sortie, attendu.substr(0, invite));
  EXPECT_THAT(fin.erreurs, IsEmpty());
}

// ------------------------------------ the options against the plain run

struct Probleme {
  std::string nom;
  std::optional<std::string> contenu;  // none: no file could be opened
};

void PrintTo(const Probleme& p, std::ostream* os) { *os << p.nom; }

// Random LCPs and games of a few rows, the same on every run: integer
// entries, negative ones too, so that rays, pivot limits and shifted losses
// come up as well as solutions.
std::vector<Probleme> problemesAleatoires() {
  std::mt19937 alea(20240611);
  auto entre = [&](int bas, int haut) {
    return bas + static_cast<int>(alea() % static_cast<std::uint32_t>(haut - bas + 1));
  };
  auto rangee = [&](int n, int bas, int haut) {
    std::string s;
    for (int j = 0; j < n; ++j) s += (j ? " " : "") + std::to_string(entre(bas, haut));
    return s + "\n";
  };
  std::vector<Probleme> p;
  for (int k = 0; k < 24; ++k) {
    const int n = entre(1, 4);
    std::string f = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
    for (int i = 0; i < n; ++i) f += rangee(n, -3, 5);
    f += "\nq\n" + rangee(n, -5, 3);
    p.push_back({"lcp_" + std::to_string(k), f});
  }
  for (int k = 0; k < 24; ++k) {
    const int m = entre(1, 3), n = entre(1, 3);
    std::string f = "#type: bimatrix\n" + std::to_string(m) + "\n" + std::to_string(n) + "\n\nA\n";
    for (int i = 0; i < m; ++i) f += rangee(n, -2, 6);
    f += "\nB\n";
    for (int i = 0; i < m; ++i) f += rangee(n, -2, 6);
    p.push_back({"jeu_" + std::to_string(k), f});
  }
  return p;
}

// Every example, every end-to-end case, then the random problems.
std::vector<Probleme> problemes() {
  std::vector<Probleme> p;
  std::vector<fs::path> dossiers;
  for (const fs::path& racine : {fs::path(LEMKE_EXEMPLES), fs::path(LEMKE_CAS)})
    for (const auto& d : fs::directory_iterator(racine))
      if (d.is_directory()) dossiers.push_back(d.path());
  std::sort(dossiers.begin(), dossiers.end());
  for (const fs::path& d : dossiers) {
    std::string nom = d.parent_path().filename().string() + "_" + d.filename().string();
    std::replace(nom.begin(), nom.end(), '-', '_');
    if (fs::exists(d / "inputs.dat")) {
      p.push_back({nom, lire(d / "inputs.dat")});
    } else {
      p.push_back({nom, std::nullopt});
    }
  }
  for (Probleme& a : problemesAleatoires()) p.push_back(std::move(a));
  return p;
}

Execution executerAvec(const Probleme& p, const Reglages& reglages) {
  return p.contenu ? executer(*p.contenu, reglages) : executer(Fichier(), ENOENT, reglages);
}

// `texte` without its lines that begin with "-- ", every other byte kept.
std::string sansExplications(std::string_view texte) {
  std::string reste;
  while (!texte.empty()) {
    const std::size_t fin = std::min(texte.find('\n'), texte.size() - 1) + 1;
    if (!texte.starts_with(kPrefixeExplication)) reste += texte.substr(0, fin);
    texte.remove_prefix(fin);
  }
  return reste;
}

// Whether every line of `court` stands in `long_`, in the same order.
bool sousSuite(const std::vector<std::string>& court, const std::vector<std::string>& long_) {
  auto l = long_.begin();
  for (const std::string& x : court) {
    l = std::find(l, long_.end(), x);
    if (l == long_.end()) return false;
    ++l;
  }
  return true;
}

// The closing check: the lines of `texte` that begin with "-- Verification"
// and the "-- " lines that follow them.
std::vector<std::string> verificationFinale(std::string_view texte) {
  const std::vector<std::string> l = lignes(texte);
  auto debut = std::find_if(l.begin(), l.end(),
                            [](const std::string& x) { return x.starts_with("-- Verification"); });
  std::vector<std::string> v;
  for (; debut != l.end() && debut->starts_with(kPrefixeExplication); ++debut) v.push_back(*debut);
  return v;
}

class Proprietes : public ::testing::TestWithParam<Probleme> {};

TEST_P(Proprietes, ExplainAjouteQuietRetire) {
  const Probleme& p = GetParam();
  const Execution simple = executerAvec(p, {});
  const Execution explique = executerAvec(p, {.expliquer = true});
  const Execution silencieux = executerAvec(p, {.silencieux = true});
  const Execution lesDeux = executerAvec(p, {.silencieux = true, .expliquer = true});
  for (const Execution* e : {&explique, &silencieux, &lesDeux}) EXPECT_EQ(e->statut, simple.statut);

  // --explain only adds lines that begin with "-- ".
  EXPECT_EQ(sansExplications(explique.sortie), simple.sortie);
  // --quiet only leaves whole lines out: never the result, always the pivots.
  const std::vector<std::string> lignesSimples = lignes(simple.sortie);
  EXPECT_TRUE(sousSuite(lignes(silencieux.sortie), lignesSimples)) << silencieux.sortie;
  EXPECT_THAT(silencieux.sortie, Not(HasSubstr("Iteration ")));
  for (const char* resultat : {"Solution z", "Solution x", "Solution y", "\nPas de solution\n",
                               "Dans lcp Pas de solutions", "Erreur", kPrefixeDetail})
    if (simple.sortie.find(resultat) != std::string::npos) {
      EXPECT_THAT(silencieux.sortie, HasSubstr(resultat));
    }
  // Both: the quiet run with the explanation's lines, the closing check kept.
  EXPECT_EQ(sansExplications(lesDeux.sortie), silencieux.sortie);
  EXPECT_EQ(verificationFinale(lesDeux.sortie), verificationFinale(explique.sortie));
  const bool resolu = simple.sortie.find("Solution z") != std::string::npos ||
                      simple.sortie.find("Solution x") != std::string::npos;
  EXPECT_EQ(!verificationFinale(explique.sortie).empty(), resolu) << explique.sortie;
}

INSTANTIATE_TEST_SUITE_P(Problemes, Proprietes, ::testing::ValuesIn(problemes()),
                         [](const auto& info) { return info.param.nom; });

// ------------------------------------------------------------- --check

struct RemarqueAttendue {
  std::string position;  // "LIGNE:COLONNE"
  std::string texte;     // a piece of its text
  // The numbers read are not those written: a plain run tells it too, as
  // "**Attention : ligne LIGNE, colonne COLONNE : " and the same text.
  bool dansLaTrace = false;
};

struct CasVerification {
  std::string nom;
  std::string fichier;
  int statut;  // as the shell sees it
  // The remarks, in order.
  std::vector<RemarqueAttendue> remarques;
  std::vector<std::string> options = {};  // besides --check
};

void PrintTo(const CasVerification& c, std::ostream* os) { *os << c.nom; }

const std::string kM = "#type: flcp\n2\n\nM\n";
const std::string kVirgule = "(une virgule decimale ? le separateur decimal est le point)";
const std::string kSeparateur = "n'est pas prise en entier par le saut de ligne";

// An LCP of order n: M the identity but the last value of its first row,
// written `derniere`; q all -1.
std::string flcpDOrdre(int n, const std::string& derniere) {
  std::string f = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      f += (j > 0 ? " " : "") + (i == 0 && j == n - 1 ? derniere : std::string(i == j ? "1" : "0"));
    f += "\n";
  }
  f += "\nq\n";
  for (int i = 0; i < n; ++i) f += (i > 0 ? " -1" : "-1");
  return f + "\n";
}

const CasVerification kVerifications[] = {
    {"valeur_en_trop_en_fin_de_ligne",
     kM + "2 1 9\n1 2\n\nq\n-1 -1\n",
     1,
     {{"5:5", "texte ignore apres la derniere valeur de la ligne 0 de M : \" 9\\n\"", true}}},
    {"virgule_dans_la_derniere_valeur_d_une_ligne",
     kM + "2 1,5\n1 2\n\nq\n-1 -1\n",
     1,
     {{"5:4", "de la ligne 0 de M : \",5\\n\" " + kVirgule, true}}},
    {"virgule_dans_la_derniere_valeur_d_une_ligne_de_b",
     "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n1 2,5\n",
     1,
     {{"9:4", "de la ligne 0 de B : \",5\\n\" " + kVirgule, true}}},
    {"virgule_dans_la_derniere_valeur_de_q",
     kM + "2 1\n1 2\n\nq\n-1 -6,5\n",
     1,
     {{"9:6", "derniere valeur du vecteur : \",5\\n\" " + kVirgule, true}}},
    {"valeur_laissee_sur_la_ligne_de_q",
     kM + "2 1\n1 2\n\nq\n-1 -1 7\n",
     1,
     {{"9:7", "texte jamais lu sur la ligne de la derniere valeur du vecteur : \"7\\n\"", true}}},
    {"dimension_nulle", "#type: flcp\n0\n\nM\n\nq\n", 1, {{"2:1", "dimension 0 :"}}},
    {"dimension_negative", "#type: flcp\n-2\n\nM\n\nq\n", 1, {{"2:1", "dimension -2 :"}}},
    // "M" is the name; "at 1" goes with the line skip and the 2 becomes M's only value.
    {"ligne_du_nom_trop_longue",
     "#type: flcp\n1\n\nMat 12\n3\n\nq\n-2\n",
     1,
     {{"4:6", "la ligne du nom de la matrice est plus longue", true}}},
    {"ligne_du_nom_du_vecteur_trop_longue",
     kM + "2 1\n1 2\n\nqv  1 7\n-1 -1\n",
     1,
     {{"8:7", "la ligne du nom du vecteur est plus longue", true},
      {"9:4", "texte jamais lu sur la ligne de la derniere valeur du vecteur : \"-1\\n\"", true}}},
    {"separateur_de_quatre_tirets",
     kM.substr(0, 14) + "----\nM\n2 1\n1 2\n----\nq\n-1 -1\n",
     1,
     {{"3:1", "avant la matrice " + kSeparateur}, {"7:1", "avant le vecteur " + kSeparateur}}},
    // With CR LF the four dashes leave the line's end to the name: the run fails.
    {"separateur_de_quatre_tirets_crlf",
     "#type: flcp\r\n2\r\n----\r\nM\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n",
     255,
     {{"3:1", "avant la matrice " + kSeparateur}}},
    {"separateur_de_cinq_blancs",
     kM.substr(0, 14) + "     \nM\n2 1\n1 2\n\nq\n-1 -1\n",
     255,
     {{"3:1", "avant la matrice " + kSeparateur}}},
    {"separateur_de_a",
     "#type: bimatrix\n1\n1\n--\nA\n1\n-----\nB\n1\n",
     255,
     {{"7:1", "avant B " + kSeparateur}}},
    {"mot_cle_en_majuscules",
     "#type: FLCP\n2\n",
     1,
     {{"1:8", "le modele \"FLCP\" n'est reconnu qu'ecrit flcp (les majuscules comptent)"}}},
    {"mot_cle_capitalise_apres_des_blancs",
     "#type: \t Bimatrix\n2\n",
     1,
     {{"1:10", "n'est reconnu qu'ecrit bimatrix"}}},
    {"mot_cle_en_majuscules_ligne_suivante",
     "#type:\nFlcp\n2\n",
     1,
     {{"2:1", "n'est reconnu qu'ecrit flcp"}}},
    {"mot_cle_inconnu",
     "#type: lcp\n2\n",
     1,
     {{"1:8", "les modeles connus sont flcp et bimatrix"}}},
    // The options that a run would refuse on the problem read: after the
    // file's remarks, at the keyword or at the game's sizes.
    {"label_sur_un_flcp",
     kM + "2 1\n1 2\n\nq\n-1 -1\n",
     1,
     {{"1:8", "l'option --label serait refusee : --label ne s'applique qu'a un jeu bimatriciel"}},
     {"--label", "0"}},
    {"all_sur_un_flcp", kM + "2 1\n1 2\n\nq\n-1 -1\n", 0, {}, {"--all"}},
    {"all_sur_un_flcp_trop_grand_mal_lu",
     flcpDOrdre(kOrdreToutesSolutions + 1, "1,5"),
     1,
     {{"5:" + std::to_string(2 * (kOrdreToutesSolutions + 1)), "de la ligne 0 de M : \",5", true},
      {"2:1",
       "l'option --all serait refusee : --all liste toutes les solutions d'un flcp d'ordre " +
           std::to_string(kOrdreToutesSolutions) +
           " au plus (ordre lu : " + std::to_string(kOrdreToutesSolutions + 1) + ")"}},
     {"--all"}},
    {"label_hors_du_jeu",
     "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n3 4\n",
     1,
     {{"2:1",
       "l'option --label 3 serait refusee : les etiquettes du jeu vont de 0 a 2 (0 a 0 pour le "
       "joueur 1, 1 a 2 pour le joueur 2)"}},
     {"--label", "3"}},
    {"label_hors_du_jeu_apres_des_blancs",
     "#type: bimatrix\n\n  2\n1\n\nA\n1\n2\n\nB\n3\n4\n",
     1,
     {{"3:3", "l'option --label 3 serait refusee : les etiquettes du jeu vont de 0 a 2"}},
     {"--label", "3"}},
    {"gains_sur_un_flcp",
     kM + "2 1\n1 2\n\nq\n-1 -1\n",
     1,
     {{"1:8", "l'option --gains serait refusee : --gains ne s'applique qu'a un jeu bimatriciel"}},
     {"--gains"}},
    {"gains_sur_un_jeu", "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n3 4\n", 0, {}, {"--gains"}},
    {"label_du_jeu", "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n3 4\n", 0, {}, {"--label", "2"}},
    {"all_sur_un_jeu", "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n3 4\n", 0, {}, {"--all"}},
    // What reads as meant has nothing to report.
    {"exemple", kM + "2 1\n1 2\n\nq\n-1 -1\n", 0, {}},
    {"exemple_crlf", "#type: flcp\r\n2\r\n\r\nM\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n", 0, {}},
    {"blancs_en_fin_de_ligne", kM + "2 1  \n1 2\t\n\nq\n-1 -1  \n", 0, {}},
};

class Verification : public ::testing::TestWithParam<CasVerification> {};

TEST_P(Verification, TrouveChaqueLectureSilencieuse) {
  const CasVerification& c = GetParam();
  std::vector<std::string> arguments = {"--check", "inputs.dat"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  const ExecutionProgramme run = lancerProgramme(c.fichier, arguments);
  ASSERT_TRUE(run.termine);
  EXPECT_EQ(run.statut, c.statut) << run.sortie;
  EXPECT_THAT(run.erreurs, IsEmpty());
  std::vector<std::string> remarques;
  for (const std::string& l : lignes(run.sortie))
    if (l.starts_with("inputs.dat:")) remarques.push_back(l);
  ASSERT_EQ(remarques.size(), c.remarques.size()) << run.sortie;
  // The plain run's warnings: the same texts, for the remarks that change the numbers.
  std::vector<std::string> avertissements, attendus;
  for (const std::string& l : lignes(executer(c.fichier).sortie))
    if (l.starts_with(kPrefixeAttention)) avertissements.push_back(l);
  for (std::size_t k = 0; k < remarques.size(); ++k) {
    const RemarqueAttendue& r = c.remarques[k];
    const std::string debut = "inputs.dat:" + r.position + ": ";
    EXPECT_THAT(remarques[k], AllOf(StartsWith(debut), HasSubstr(r.texte)));
    if (!r.dansLaTrace) continue;
    const std::size_t deuxPoints = r.position.find(':');
    attendus.push_back(std::string(kPrefixeAttention) + "ligne " +
                       r.position.substr(0, deuxPoints) + ", colonne " +
                       r.position.substr(deuxPoints + 1) + " : " +
                       remarques[k].substr(std::min(debut.size(), remarques[k].size())));
  }
  EXPECT_EQ(avertissements, attendus);
  const std::string dernier = lignes(run.sortie).back();
  switch (c.statut) {
    case 0: EXPECT_EQ(dernier, "Rien a signaler dans inputs.dat"); break;
    case 1:
      EXPECT_EQ(dernier, std::to_string(c.remarques.size()) + " remarque(s) sur inputs.dat");
      break;
    default: {  // the run's message and its detail, before the remarks
      const std::vector<std::string> l = lignes(executer(c.fichier).sortie);
      ASSERT_GE(l.size(), 2u);
      EXPECT_THAT(run.sortie, StartsWith(l[l.size() - 2] + "\n" + l.back() + "\n"));
    }
  }
  EXPECT_THAT(run.sortie, Not(HasSubstr(kInvite)));
}

INSTANTIATE_TEST_SUITE_P(Fichiers, Verification, ::testing::ValuesIn(kVerifications),
                         [](const auto& info) { return info.param.nom; });

// Every shipped example reads as meant.
TEST(Verification, RienSurLesExemples) {
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES)) {
    if (!d.is_directory()) continue;
    SCOPED_TRACE(d.path().filename().string());
    const ExecutionProgramme run =
        lancerProgramme(lire(d.path() / "inputs.dat"), {"--check", "inputs.dat"});
    EXPECT_EQ(run.statut, 0);
    EXPECT_EQ(run.sortie, "Rien a signaler dans inputs.dat\n");
  }
}

// A file that cannot be read: status 255 and the run's own message and detail.
TEST(Verification, FichierIlliSible) {
  const ExecutionProgramme absent = lancerProgramme(std::nullopt, {"--check", "inputs.dat"});
  EXPECT_EQ(absent.statut, 255);
  EXPECT_EQ(absent.sortie,
            "**Erreur d'ouverture du fichier\n**Detail : inputs.dat : No such file or directory\n");
  const ExecutionProgramme vide = lancerProgramme(std::string(), {"--check", "inputs.dat"});
  EXPECT_EQ(vide.statut, 255);
  EXPECT_EQ(vide.sortie, "Erreur lecture du nom methode\n**Detail : le fichier est vide\n");
  const ExecutionProgramme coupe = lancerProgramme(kM + "2 1\n1", {"--check", "inputs.dat"});
  EXPECT_EQ(coupe.statut, 255);
  EXPECT_EQ(
      coupe.sortie,
      "**Erreur dans entree Matrice\n**Detail : le fichier se termine a la ligne 6, colonne 2\n");
}

// ------------------------------------------------------------ --explain

struct CasExplication {
  std::string nom;
  std::string exemple;              // under examples/
  std::vector<std::string> lignes;  // whole lines the explained run holds, in order
  bool tous = false;                // with --all
};

void PrintTo(const CasExplication& c, std::ostream* os) { *os << c.nom; }

const CasExplication kExplications[] = {
    {"noms_et_rapports_et_solution",
     "flcp-2x2",
     {"-- Colonnes du tableau : w_0 w_1 z_0 z_1 z_art",
      "-- Iteration 1 : entre z_0, le complement de w_0 qui vient de sortir.",
      "-- Rapports q_k / T[k][2] des lignes a coefficient positif : ligne 0 : 0.5 ; ligne 1 : 0",
      "-- Le plus petit rapport est a la ligne 1.",
      "-- Sort w_1, la variable de base de la ligne 1.",
      "-- Sort z_art, la variable de base de la ligne 0.",
      "-- z_art vaut maintenant 0 (elle a quitte la base).",
      "-- Fin apres 3 pivots : z_art a quitte la base, la base est complementaire et q donne la "
      "solution (w_i z_i = 0 pour tout i).",
      "-- Verification sur le probleme lu : max |w - M z - q| = 0, min w = 0, min z = 0.333333, "
      "max w_i z_i = 0."}},
    {"rayon",
     "flcp-no-solution-ray",
     {"-- q_1 = -2 est le plus negatif : z_art entre a la ligne 1, ce qui rend tout q positif ou "
      "nul, et w_1 sort.",
      "-- Fin apres 2 pivots : la colonne 2 de z_0, qui devait entrer, n'a aucun coefficient "
      "positif ; rien ne borne sa croissance (un rayon, comme une colonne non bornee du "
      "simplexe) : pas de solution trouvee."}},
    {"limite_des_pivots",
     "flcp-cycling",
     {"-- Colonnes du tableau : w_0 w_1 w_2 z_0 z_1 z_2 z_art",
      "-- Fin : la limite de 17 pivots est atteinte sans solution (le probleme est degenere et "
      "les pivots tournent en rond ; essayer --lexico)."}},
    {"sans_pivot",
     "flcp-no-pivot-needed",
     {"-- Aucun q_i n'est negatif : w = q, z = 0 est deja une solution, aucun pivot n'est fait.",
      "-- Fin : aucun pivot n'etait necessaire."}},
    {"jeu",
     "bimatrix-2x3",
     {"-- Colonnes du tableau : w_0 w_1 w_2 w_3 w_4 z_0 z_1 z_2 z_3 z_4 z_art",
      "-- Verification sur les pertes lues : perte esperee du joueur 1 = 3, du joueur 2 = 4.",
      "-- Joueur 1 : support {0} ; strategie 0 : perte 3, meilleure reponse ; strategie 1 : "
      "perte 6, pas une meilleure reponse.",
      "-- Joueur 2 : support {2} ; strategie 0 : perte 6, pas une meilleure reponse ; strategie "
      "1 : perte 5, pas une meilleure reponse ; strategie 2 : perte 4, meilleure reponse."}},
    // A path from an equilibrium that ends on its first pivot: one pivot, in the singular.
    {"un_seul_pivot",
     "bimatrix-2x3",
     {"-- Fin apres 3 pivots : une variable de la paire de l'etiquette abandonnee a quitte la "
      "base, la base est complementaire ; chaque strategie jouee est une meilleure reponse.",
      "-- Fin apres 1 pivot : rien ne borne w_0 (joueur 1, strategie 0) ; ce chemin ramene au "
      "depart artificiel."},
     true},
};

class Explication : public ::testing::TestWithParam<CasExplication> {};

TEST_P(Explication, DitCeQuiSePasse) {
  const CasExplication& c = GetParam();
  const Execution e = executer(lire(cheminExemple(c.exemple)), {.expliquer = true, .tous = c.tous});
  EXPECT_TRUE(sousSuite(c.lignes, lignes(e.sortie))) << e.sortie;
}

INSTANTIATE_TEST_SUITE_P(Exemples, Explication, ::testing::ValuesIn(kExplications),
                         [](const auto& info) { return info.param.nom; });

}  // namespace
