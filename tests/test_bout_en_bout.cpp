// Runs the built program in a temporary folder holding the case's inputs.dat
// (none for the case without a file), with standard input at its end and
// the case's options, and compares its whole output and exit status with
// the expected ones.
//
// Statuses in the table are those the run returns (0 or -1); the shell sees
// -1 as 255.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "aide.h"
#include "lignecommande.h"

namespace fs = std::filesystem;

namespace {

using ::testing::IsEmpty;
using ::testing::StartsWith;

struct Cas {
  const char* nom;  // folder under bout_en_bout/: inputs.dat (or none) and attendu.txt
  int statut;
  std::vector<std::string> options = {};  // after the program's name
  // The case's problem file when it is not inputs.dat: the folder's file of
  // that name, named last on the command line (a Gambit file, *.nfg).
  const char* fichier = nullptr;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// Every end-to-end case, one row each.
const Cas kCas[] = {
    {.nom = "flcp_exemple", .statut = 0},
    {.nom = "flcp_rayon", .statut = 0},
    {.nom = "flcp_vide", .statut = 0},
    {.nom = "sans_fichier", .statut = -1},
    {.nom = "fichier_vide", .statut = -1},
    {.nom = "mot_cle_inconnu", .statut = 0},
    {.nom = "bimatrix_exemple", .statut = 0},
    {.nom = "bimatrix_decalage", .statut = 0},
    {.nom = "bimatrix_nb_ligne", .statut = -1},
    {.nom = "bimatrix_nb_col", .statut = -1},
    {.nom = "bimatrix_nom_a", .statut = -1},
    {.nom = "bimatrix_matrice_a", .statut = -1},
    {.nom = "bimatrix_nom_b", .statut = -1},
    {.nom = "bimatrix_matrice_b", .statut = -1},
    // Layout that --check notes but that reads as written: the plain trace,
    // not a line more.
    {.nom = "flcp_mise_en_page", .statut = 0},
    {.nom = "bimatrix_mise_en_page", .statut = 0},
    // A decimal comma: the numbers read are not those written, and the run
    // says so in one line after "Lecture correcte".
    {.nom = "flcp_virgule", .statut = 0},
    {.nom = "bimatrix_virgule", .statut = 0},
    // Traces of a few hundred kilobytes, several times Sortie's buffer,
    // from problems of bench/generer: "flcp 20" and "bimatrix 10 10 2".
    {.nom = "flcp_ordre_20", .statut = 0},
    {.nom = "bimatrix_10x10", .statut = 0},
    // Every solution of an LCP: the trace, then the list; a P-matrix's one.
    {.nom = "flcp_tous_unique", .statut = 0, .options = {"--all", "--no-pause"}},
    // Three isolated solutions, the list alone, in fractions.
    {.nom = "flcp_tous_plusieurs", .statut = 0, .options = {"--all", "-q", "--exact"}},
    // None, and the row that proves it.
    {.nom = "flcp_tous_aucune", .statut = 0, .options = {"--all", "-q"}},
    // A segment and a ray of solutions: the convex set and its direction.
    {.nom = "flcp_tous_continu", .statut = 0, .options = {"--all", "-q", "--exact"}},
    // An LCP of order 3 under --all and --svg: the line that there is no
    // picture after the list, at the end of the run.
    {.nom = "flcp_tous_image", .statut = 0, .options = {"--all", "-q", "--svg", "x.svg"}},
    // Beyond the largest order, refused once read.
    {.nom = "flcp_tous_trop_grand", .statut = kStatutLigneDeCommande, .options = {"--all"}},
    // A search stopped by the memory bound at its first step: the line that
    // the P-matrix test was not done, then the bound's.
    {.nom = "flcp_tous_memoire", .statut = 0, .options = {"--all", "-q", "--max-memory", "1"}},
    // The identity game of order 3 has 7 convex sets: --max-sets 2 lists
    // every equilibrium, the first 2 sets found, and says so.
    {.nom = "bimatrix_tous_max_sets", .statut = 0, .options = {"--all", "-q", "--max-sets", "2"}},
    // M positive semidefinite, a tie between z0's row and another that the
    // doubles break the other way: a ray at z0 = 0, whose point is the
    // solution, told after "Pas de solution".
    {.nom = "flcp_rayon_z0_nul", .statut = 0, .options = {"--no-pause"}},
    // Losses from 1e-8 to 1e8: one printed weight 2e-10 off, its exact value
    // in one line before the strategies.
    {.nom = "bimatrix_chiffres_faux", .statut = 0, .options = {"--no-pause", "-q"}},
    // A game that says its matrices are payoffs: the line of --gains.
    {.nom = "bimatrix_gains", .statut = 0},
    // Its list of every equilibrium: the expected payoffs, not the losses.
    {.nom = "bimatrix_gains_tous", .statut = 0, .options = {"--all", "-q"}},
    // M = 1e-4001 under --exact: its exact value, not a double's zero, so
    // that z = 10^4001 solves it.
    {.nom = "flcp_exact_minuscule", .statut = 0, .options = {"--exact"}},
    // A quiet exact run, its pivots followed in doubles and certified, its
    // answer solved exactly; and one whose ratio test ties exactly (rows 0
    // and 1 after z0's entry), settled on the exact values of the base: the
    // bytes of the integer road either way.
    {.nom = "flcp_exact_silencieux", .statut = 0, .options = {"--exact", "-q"}},
    {.nom = "flcp_exact_egalite", .statut = 0, .options = {"--exact", "-q"}},
    // Gambit's files: the payoff version with names, the outcome version,
    // and the two refusals, of three players and of an extensive game.
    {.nom = "nfg_gains", .statut = 0, .fichier = "jeu.nfg"},
    {.nom = "nfg_issues", .statut = 0, .fichier = "selten.nfg"},
    {.nom = "nfg_trois_joueurs", .statut = -1, .fichier = "trois.nfg"},
    {.nom = "nfg_extensif", .statut = -1, .fichier = "arbre.nfg"},
    // The readable view in place of the trace, the other lines as they are:
    // an LCP of order 2 (a tie at z_art's entry), one in fractions, a game
    // from label 0, a degenerate game that --lexico solves (ties at its
    // starts), and a game's paths under --all.
    {.nom = "flcp_lisible", .statut = 0, .options = {"--readable"}},
    {.nom = "flcp_lisible_exact", .statut = 0, .options = {"--readable", "--exact"}},
    {.nom = "bimatrix_lisible", .statut = 0, .options = {"--readable", "--label", "0"}},
    {.nom = "bimatrix_lisible_lexico", .statut = 0, .options = {"--readable", "--lexico"}},
    {.nom = "bimatrix_lisible_tous", .statut = 0, .options = {"--readable", "--all"}},
    // Quiet runs, whose pivots skip the zeros (a 7 x 7 game's path of
    // label 0 under both rules, a degenerate 6 x 6 game, an LCP whose M and
    // q hold -0): the outputs of the full pivot, byte for byte.
    {.nom = "bimatrix_silencieux_long",
     .statut = 0,
     .options = {"-q", "--no-pause", "--label", "0", "--max-pivots", "0"}},
    {.nom = "bimatrix_silencieux_long_lexico",
     .statut = 0,
     .options = {"-q", "--no-pause", "--label", "0", "--lexico"}},
    {.nom = "bimatrix_silencieux_degenere_lexico",
     .statut = 0,
     .options = {"-q", "--no-pause", "--lexico"}},
    {.nom = "flcp_silencieux_zeros_signes", .statut = 0, .options = {"-q", "--no-pause"}},
};

// The case's inputs.dat, none when the folder has no such file.
std::optional<std::string> entreeDu(const fs::path& dossier) {
  if (!fs::exists(dossier / "inputs.dat")) return std::nullopt;
  return lire(dossier / "inputs.dat");
}

class BoutEnBout : public ::testing::TestWithParam<Cas> {};

TEST_P(BoutEnBout, SortieEtStatut) {
  const Cas& cas = GetParam();
  const fs::path source = fs::path(LEMKE_CAS) / cas.nom;
  ASSERT_TRUE(fs::exists(source / "attendu.txt")) << source;
  const std::optional<std::string> inputs = cas.fichier ? std::optional(lire(source / cas.fichier))
                                                        : entreeDu(source);
  std::vector<std::string> options = cas.options;
  if (cas.fichier) options.emplace_back(cas.fichier);
  const ExecutionProgramme run = cas.fichier ? lancerAvecFichiers({{cas.fichier, *inputs}}, options)
                                             : lancerProgramme(inputs, options);
  ASSERT_TRUE(run.termine) << "the program did not exit normally";
  EXPECT_EQ(run.statut, statutVuParLeShell(cas.statut));
  EXPECT_EQ(run.sortie, lire(source / "attendu.txt"));
  EXPECT_THAT(run.erreurs, IsEmpty());

  // The program is the run in memory followed by the pause; the file that
  // is not there could not be opened for want of it.
  std::vector<std::string> mots = {"lemke"};
  mots.insert(mots.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& m : mots) argv.push_back(m.data());
  const Reglages reglages =
      analyserLigneDeCommande(static_cast<int>(argv.size()), argv.data()).reglages;
  const Execution memoire = inputs ? executer(*inputs, reglages)
                                   : executer(Fichier(), ENOENT, reglages);
  EXPECT_EQ(memoire.statut, cas.statut);
  EXPECT_THAT(run.sortie, StartsWith(memoire.sortie));
}

INSTANTIATE_TEST_SUITE_P(Cas, BoutEnBout, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });

// A case folder left out of the table would never run.
TEST(TableDesCas, ChaqueDossierASaLigne) {
  std::vector<std::string> dossiers, noms;
  for (const auto& d : fs::directory_iterator(LEMKE_CAS))
    if (d.is_directory()) dossiers.push_back(d.path().filename().string());
  for (const Cas& c : kCas) noms.emplace_back(c.nom);
  std::sort(dossiers.begin(), dossiers.end());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(dossiers, noms);
}

// The whole trace and the prompt reach the output before the pause waits
// for a key, and the key ends the run.
TEST(Pause, VideLaSortieAvantD_attendreLaTouche) {
  const fs::path source = fs::path(LEMKE_CAS) / "flcp_exemple";
  const std::string attendu = lire(source / "attendu.txt");
  ASSERT_FALSE(attendu.empty());
  ProgrammeLance programme(lire(source / "inputs.dat"), ProgrammeLance::Entree::tube);
  // The whole output while standard input stays open and empty.
  EXPECT_EQ(programme.lireSortie(attendu.size()), attendu);
  ASSERT_TRUE(programme.enCours()) << "the program did not wait for the key";
  ASSERT_TRUE(programme.ecrireEntree("\n"));
  const ExecutionProgramme fin = programme.terminer();
  EXPECT_TRUE(fin.termine);
  EXPECT_EQ(fin.statut, 0);
  EXPECT_EQ(fin.sortie, attendu) << "nothing more after the key";
  EXPECT_THAT(fin.erreurs, IsEmpty());
}

// Large problems, whose tableaux are formatted on threads and written by a
// thread of its own: the same whole output, errors and status with one
// thread, several, and the default count.
struct GrandProbleme {
  const char* nom;
  std::string (*inputs)();
};

void PrintTo(const GrandProbleme& p, std::ostream* os) { *os << p.nom; }

const GrandProbleme kGrandsProblemes[] = {
    // 85 × 171 values a tableau: below the size shared out.
    {"lcp_85",
     [] {
       std::mt19937 h(85);
       return lcpAuHasard(h, 85);
     }},
    {"lcp_95",
     [] {
       std::mt19937 h(95);
       return lcpAuHasard(h, 95);
     }},
    {"jeu_50_50",
     [] {
       std::mt19937 h(50);
       return jeuAuHasard(h, 50, 50);
     }},
    {"jeu_70_40",
     [] {
       std::mt19937 h(70);
       return jeuAuHasard(h, 70, 40);
     }},
};

class TraceSurDesFils : public ::testing::TestWithParam<GrandProbleme> {};

TEST_P(TraceSurDesFils, LaMemeQueSurUnFil) {
  const std::string inputs = GetParam().inputs();
  const ExecutionProgramme un = lancerProgramme(inputs, {"--threads", "1"});
  ASSERT_TRUE(un.termine);
  ASSERT_GT(compter(un.sortie, "#Verif Mat"), 1u) << "the problem makes no pivot";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--threads", "2"}, {"--threads", "5"}, {}}) {
    const ExecutionProgramme plusieurs = lancerProgramme(inputs, options);
    EXPECT_TRUE(plusieurs.termine);
    EXPECT_EQ(plusieurs.statut, un.statut);
    EXPECT_EQ(plusieurs.erreurs, un.erreurs);
    EXPECT_TRUE(plusieurs.sortie == un.sortie)
        << (options.empty() ? "default" : options[1]) << " threads: another output";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TraceSurDesFils, ::testing::ValuesIn(kGrandsProblemes),
                         [](const auto& i) { return std::string(i.param.nom); });

// The whole trace of a large problem, written by the threads, is out before
// the pause waits for a key.
TEST(Pause, VideLaSortieDesFilsAvantD_attendreLaTouche) {
  std::mt19937 h(50);
  const std::string inputs = jeuAuHasard(h, 50, 50);
  const ExecutionProgramme attendu = lancerProgramme(inputs, {"--threads", "1"});
  ASSERT_TRUE(attendu.termine);
  ProgrammeLance programme(inputs, ProgrammeLance::Entree::tube, {"--threads", "3"});
  EXPECT_TRUE(programme.lireSortie(attendu.sortie.size()) == attendu.sortie);
  ASSERT_TRUE(programme.enCours()) << "the program did not wait for the key";
  ASSERT_TRUE(programme.ecrireEntree("\n"));
  const ExecutionProgramme fin = programme.terminer();
  EXPECT_TRUE(fin.termine);
  EXPECT_EQ(fin.statut, attendu.statut);
}

}  // namespace
