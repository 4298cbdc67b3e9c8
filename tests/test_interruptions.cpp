// A run stopped by a signal, and an output that cannot be written. SIGINT and
// SIGTERM stop a run where a bound would, with one line and the status 128
// plus the signal's number, the trace whole, the files beside it whole and no
// temporary file left; a full device or a closed pipe on standard output
// gives one line on standard error and status 3. In memory, the signal is
// the bounds' hook (Limites::signal), so that it comes at the poll a test
// says; on the built program, a real signal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "aide.h"
#include "messages.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ------------------------------------------- the signal, in memory

// The hook's polls so far, and the poll from which the signal has come.
std::atomic<long long> sondages{0};
std::atomic<long long> premierSondageSignale{0};

// The bounds' hook: SIGINT from the poll premierSondageSignale on, else none.
int signalAuSondageDit() { return ++sondages >= premierSondageSignale ? SIGINT : 0; }

// A quiet run of `probleme` with the settings that `regler` changes, the
// signal coming at its poll `premier` (1: before the run; beyond its polls:
// never), and the polls it made.
Execution lancerSignale(const std::string& probleme, const std::function<void(Reglages&)>& regler,
                        long long premier, long long* faits = nullptr) {
  Reglages r;
  r.pause = false;
  regler(r);
  r.limites.signal = signalAuSondageDit;
  sondages = 0;
  premierSondageSignale = premier;
  Execution e = executer(probleme, r);
  if (faits) *faits = sondages;
  return e;
}

// The warning lines of a run.
std::vector<std::string> avertissements(const std::string& sortie) {
  std::vector<std::string> v;
  for (const std::string& l : lignes(sortie))
    if (l.starts_with(kPrefixeAttention)) v.push_back(l);
  return v;
}

struct CasSignal {
  const char* nom;
  std::string probleme;
  std::function<void(Reglages&)> regler;
  // The warning lines of a signal before the run, without their prefix:
  // the method's, and the search's when it had one to stop.
  std::vector<std::string> lignes;
};

const std::string kLcp = lire(cheminExemple("flcp-walkthrough"));
const std::string kMixte = lire(cheminExemple("game-3x3-mixed"));
// The paths reach one of its three equilibria, the enumeration the others.
const std::string kInatteints = lire(cheminExemple("game-3x3-unreached-equilibria"));
const std::string kLcp2 = lire(cheminExemple("flcp-2x2"));

const CasSignal kSignaux[] = {
    {"lcp",
     kLcp,
     [](Reglages&) {},
     {"resolution interrompue par le signal SIGINT apres 1 pivot, sans reponse"}},
    {"jeu",
     kMixte,
     [](Reglages&) {},
     {"resolution interrompue par le signal SIGINT apres 2 pivots, sans reponse"}},
    {"jeu_exact",
     kMixte,
     [](Reglages& r) { r.exact = true; },
     {"resolution interrompue par le signal SIGINT apres 2 pivots, sans reponse"}},
    {"tous",
     kInatteints,
     [](Reglages& r) { r.tous = true; },
     {"recherche interrompue par le signal SIGINT : aucun equilibre trouve jusque-la, d'autres "
      "peuvent manquer"}},
    {"toutes_solutions",
     kLcp2,
     [](Reglages& r) { r.tous = true; },
     {"resolution interrompue par le signal SIGINT apres 1 pivot, sans reponse",
      "recherche interrompue par le signal SIGINT : aucune solution trouvee jusque-la, d'autres "
      "peuvent manquer"}},
};

class Signaux : public ::testing::TestWithParam<CasSignal> {};

// A signal that has come before the run stops it at its first poll, with
// its line, and no answer.
TEST_P(Signaux, ArretentLaResolutionAvecUneLigne) {
  const CasSignal& c = GetParam();
  const Execution e = lancerSignale(c.probleme, c.regler, 1);
  EXPECT_EQ(e.statut, 0);
  std::vector<std::string> attendues;
  for (const std::string& l : c.lignes) attendues.push_back(kPrefixeAttention + l);
  EXPECT_EQ(avertissements(e.sortie), attendues) << e.sortie;
  EXPECT_THAT(e.sortie, Not(HasSubstr("Solution")));
}

// Wherever the signal comes, at any of the run's polls (each pivot, each
// path, each vertex of the enumeration, each convex set, each branch of the
// search of an LCP's solutions), the run stops there and says so in one
// line (two when it stops the method of an LCP and, under --all, the search
// for its solutions after it); after its last poll, the run is the plain one.
TEST_P(Signaux, AChaqueSondageUneLigneEtUneSeule) {
  const CasSignal& c = GetParam();
  long long polls = 0;
  const Execution entiere = lancerSignale(c.probleme, c.regler, 1LL << 60, &polls);
  Reglages seul;
  seul.pause = false;
  c.regler(seul);
  EXPECT_EQ(entiere.sortie, executer(c.probleme, seul).sortie);
  ASSERT_GT(polls, 0);
  for (long long n = 1; n <= polls + 1; ++n) {
    SCOPED_TRACE("signal at poll " + std::to_string(n) + " of " + std::to_string(polls));
    const Execution e = lancerSignale(c.probleme, c.regler, n);
    if (n > polls) {
      EXPECT_EQ(e.sortie, entiere.sortie);
      continue;
    }
    const std::vector<std::string> lignesDAttention = avertissements(e.sortie);
    ASSERT_FALSE(lignesDAttention.empty()) << e.sortie;
    for (const std::string& l : lignesDAttention)
      EXPECT_THAT(l, HasSubstr(" interrompue par le signal SIGINT ")) << e.sortie;
    EXPECT_LE(compter(e.sortie, "resolution interrompue"), 1u) << e.sortie;
    EXPECT_LE(compter(e.sortie, "recherche interrompue"), 1u) << e.sortie;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Signaux, ::testing::ValuesIn(kSignaux),
                         [](const auto& i) { return std::string(i.param.nom); });

// In English, the line of the same stop.
TEST(Signaux, EnAnglais) {
  const Execution e = lancerSignale(
      kInatteints,
      [](Reglages& r) {
        r.tous = true;
        r.langue = Langue::Anglais;
      },
      1);
  EXPECT_THAT(e.sortie, HasSubstr("search interrupted by the signal SIGINT: no equilibrium found "
                                  "so far, others may be missing\n"));
}

// The "end" event names the signal.
TEST(Signaux, LeJsonNommeLeSignal) {
  DossierTemporaire dossier;
  const Execution e = lancerSignale(
      kMixte, [&](Reglages& r) { r.json = (dossier.chemin() / "run.json").string(); }, 1);
  EXPECT_TRUE(
      lire(dossier.chemin() / "run.json")
          .ends_with(R"({"event":"end","ending":"interrupted","pivots":2,"signal":"SIGINT"})"
                     "\n"))
      << lire(dossier.chemin() / "run.json") << e.sortie;
}

// ------------------------------------- the signal, to the built program

// The game of n × n strategies whose losses are the identity, a long search
// for every equilibrium with its bounds lifted; an LCP of order n (2n on the
// diagonal, -1, 0, 1 elsewhere) whose exact trace is large.
std::string lcpExactLong(int n) {
  std::string texte = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      texte += (i == j ? std::to_string(2 * n) : std::to_string((i * 7 + j * 3) % 3 - 1)) +
               (j + 1 < n ? " " : "\n");
  texte += "\nq\n";
  for (int j = 0; j < n; ++j) texte += std::to_string(-1 - (j * 5) % 9) + (j + 1 < n ? " " : "\n");
  return texte;
}

struct CasProcessus {
  const char* nom;
  std::string probleme;
  std::vector<std::string> arguments;  // before --json run.json inputs.dat
  int signal;
  std::string debut;  // the beginning of the line of the stop, without its prefix
  std::string fin;    // what follows that line
};

const CasProcessus kProcessus[] = {
    {"recherche_sigint",
     jeuIdentite(14),
     {"--all", "--max-paths", "0", "--max-equilibria", "0", "--max-seconds", "0"},
     SIGINT,
     "recherche interrompue par le signal SIGINT : ",
     ""},
    {"exact_sigterm",
     lcpExactLong(120),
     {"--exact", "--max-seconds", "0"},
     SIGTERM,
     "resolution interrompue par le signal SIGTERM apres ",
     "\nfin\n\n"},
};

class SignauxAuProgramme : public ::testing::TestWithParam<CasProcessus> {};

// Once the run has begun writing (its first bytes read), the signal: the run
// stops with its line and the status 128 plus the signal's number; its
// trace's lines are whole, the JSON events too, and no temporary file is
// left. The trace runs to gigabytes: the run cannot have ended by itself,
// whatever the machine's speed, for it waits for the test to read.
TEST_P(SignauxAuProgramme, ArretentLeRunAvecSaLigneEtSonStatut) {
  const CasProcessus& c = GetParam();
  std::vector<std::string> arguments = c.arguments;
  for (const char* a : {"--no-pause", "--json", "run.json", "inputs.dat"}) arguments.push_back(a);
  ProgrammeLance programme(Fichiers{{"inputs.dat", c.probleme}}, ProgrammeLance::Entree::aSaFin,
                           arguments);
  ASSERT_FALSE(programme.lireSortie(1).empty());
  ASSERT_TRUE(programme.signaler(c.signal));
  const ExecutionProgramme run = programme.attendreSaFin();
  EXPECT_TRUE(run.termine);
  EXPECT_EQ(run.statut, 128 + c.signal);
  EXPECT_EQ(run.erreurs, "");
  const std::string prefixe = std::string(kPrefixeAttention) + c.debut;
  const std::size_t ligne = run.sortie.rfind("\n" + prefixe);
  ASSERT_NE(ligne, std::string::npos)
      << run.statut << " " << run.sortie.size() << " " << run.erreurs << "\n"
      << run.sortie.substr(run.sortie.size() - std::min<std::size_t>(run.sortie.size(), 2000));
  EXPECT_EQ(compter(run.sortie, " interrompue par le signal "), 1u);
  const std::size_t finDeLigne = run.sortie.find('\n', ligne + 1);
  ASSERT_NE(finDeLigne, std::string::npos);
  EXPECT_EQ(run.sortie.substr(finDeLigne + 1), c.fin);
  // The events: each line one whole JSON object, the last the end, naming
  // the signal.
  ASSERT_TRUE(run.fichiers.contains("run.json"));
  const std::string& json = run.fichiers.at("run.json");
  ASSERT_TRUE(json.ends_with("\n"));
  for (const std::string& l : lignes(json)) ASSERT_TRUE(lireJson(l).has_value()) << l;
  EXPECT_THAT(lignes(json).back(), HasSubstr("\"ending\":\"interrupted\""));
  EXPECT_THAT(lignes(json).back(), HasSubstr(std::string("\"signal\":\"") +
                                             (c.signal == SIGINT ? "SIGINT" : "SIGTERM")));
  for (const auto& [nom, contenu] : run.fichiers)
    EXPECT_TRUE(nom == "inputs.dat" || nom == "run.json") << nom;
}

INSTANTIATE_TEST_SUITE_P(Table, SignauxAuProgramme, ::testing::ValuesIn(kProcessus),
                         [](const auto& i) { return std::string(i.param.nom); });

// A signal at the pause ends it at once, without ENTER.
TEST(SignauxAuProgramme, UnSignalFinitLaPause) {
  ProgrammeLance programme(Fichiers{{"inputs.dat", kLcp2}}, ProgrammeLance::Entree::tube, {});
  const std::string invite = "Tapez sur ENTREE pour continuer *******\n";
  for (std::size_t vu = 0; !programme.lireSortie(vu + 1).ends_with(invite);) {
    ASSERT_GT(programme.lireSortie(vu + 1).size(), vu) << "the output ended before the pause";
    vu = programme.lireSortie(vu + 1).size();
  }
  ASSERT_TRUE(programme.signaler(SIGINT));
  const ExecutionProgramme run = programme.attendreSaFin();
  EXPECT_TRUE(run.termine);
  EXPECT_EQ(run.statut, 128 + SIGINT);
  EXPECT_TRUE(run.sortie.ends_with(invite));
}

// ------------------------------- standard output that cannot be written

struct CasEcriture {
  const char* nom;
  std::vector<std::string> arguments;
  bool tubeFerme;  // a closed pipe, else the full device
  std::string erreurs;
  bool grand = false;  // a large game, whose tableaux go through the threads
};

const std::vector<std::string> kRunLong = {"--no-pause",       "--all", "--max-paths",   "0",
                                           "--max-equilibria", "0",     "--max-seconds", "0",
                                           "inputs.dat"};

const CasEcriture kEcritures[] = {
    {"appareil_plein",
     {"--no-pause", "inputs.dat"},
     false,
     "lemke : la sortie standard ne peut etre ecrite : No space left on device\n"},
    {"appareil_plein_aide",
     {"--help"},
     false,
     "lemke : la sortie standard ne peut etre ecrite : No space left on device\n"},
    {"appareil_plein_anglais",
     {"--lang", "en", "--no-pause", "inputs.dat"},
     false,
     "lemke: standard output cannot be written: No space left on device\n"},
    {"tube_ferme",
     {"--no-pause", "inputs.dat"},
     true,
     "lemke : la sortie standard ne peut etre ecrite : Broken pipe\n"},
    // A search that would last for minutes stops at once: nothing of it
    // could be read.
    {"tube_ferme_recherche_longue", kRunLong, true,
     "lemke : la sortie standard ne peut etre ecrite : Broken pipe\n"},
    // With the pause, which is then left out.
    {"tube_ferme_pause",
     {"inputs.dat"},
     true,
     "lemke : la sortie standard ne peut etre ecrite : Broken pipe\n"},
    // The tableaux formatted on threads and written by one of its own.
    {"appareil_plein_fils",
     {"--no-pause", "--threads", "3", "inputs.dat"},
     false,
     "lemke : la sortie standard ne peut etre ecrite : No space left on device\n",
     true},
    {"tube_ferme_fils",
     {"--threads", "3", "inputs.dat"},
     true,
     "lemke : la sortie standard ne peut etre ecrite : Broken pipe\n",
     true},
};

class SortieImpossible : public ::testing::TestWithParam<CasEcriture> {};

// One line on standard error, status 3, whatever the cause; a closed pipe
// does not end the program by SIGPIPE.
TEST_P(SortieImpossible, UneLigneEtLeStatut3) {
  const CasEcriture& c = GetParam();
  const bool long_ = c.arguments == kRunLong;
  std::mt19937 hasard(50);
  const std::string inputs = c.grand ? jeuAuHasard(hasard, 50, 50)
                             : long_ ? jeuIdentite(14)
                                     : kLcp2;
  ProgrammeLance programme(Fichiers{{"inputs.dat", inputs}}, ProgrammeLance::Entree::tube,
                           c.arguments, c.tubeFerme ? kTubeSansLecteur : "/dev/full");
  const ExecutionProgramme run = programme.attendreSaFin();
  EXPECT_TRUE(run.termine);
  EXPECT_EQ(run.statut, 3);
  EXPECT_EQ(run.erreurs, c.erreurs);
}

INSTANTIATE_TEST_SUITE_P(Table, SortieImpossible, ::testing::ValuesIn(kEcritures),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
