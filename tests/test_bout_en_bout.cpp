// Runs the built program in a temporary directory holding the case's
// inputs.dat (none for the case without a file), with standard input at its
// end, and compares its whole output and exit status with the expected ones.
#include <gtest/gtest.h>

#include <ostream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Cas {
  const char* nom;  // folder under bout_en_bout/: inputs.dat and attendu.txt
  int statut;       // exit status as the shell sees it
};

// Every end-to-end case, one row each.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

const Cas kCas[] = {
    {"flcp_exemple", 0},
    {"flcp_rayon", 0},
    {"flcp_vide", 0},
    {"sans_fichier", 255},
    {"fichier_vide", 255},
    {"mot_cle_inconnu", 0},
    {"bimatrix_exemple", 0},
    {"bimatrix_decalage", 0},
    {"bimatrix_nb_ligne", 255},
    {"bimatrix_nb_col", 255},
    {"bimatrix_nom_a", 255},
    {"bimatrix_matrice_a", 255},
    {"bimatrix_nom_b", 255},
    {"bimatrix_matrice_b", 255},
    // Traces of a few hundred kilobytes, several times Sortie's buffer,
    // from problems of bench/generer: "flcp 20" and "bimatrix 10 10 2".
    {"flcp_ordre_20", 0},
    {"bimatrix_10x10", 0},
};

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class BoutEnBout : public ::testing::TestWithParam<Cas> {};

TEST_P(BoutEnBout, SortieEtStatut) {
  const Cas& cas = GetParam();
  const fs::path source = fs::path(LEMKE_CAS) / cas.nom;
  char modele[] = "/tmp/lemke-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const fs::path dossier = modele;
  if (fs::exists(source / "inputs.dat")) fs::copy_file(source / "inputs.dat", dossier / "inputs.dat");

  const std::string commande = "cd '" + dossier.string() + "' && '" LEMKE_PROGRAMME
                               "' </dev/null >sortie.txt 2>erreurs.txt";
  const int brut = std::system(commande.c_str());
  ASSERT_TRUE(WIFEXITED(brut)) << "the program did not exit normally";
  EXPECT_EQ(WEXITSTATUS(brut), cas.statut);
  EXPECT_EQ(lire(dossier / "sortie.txt"), lire(source / "attendu.txt"));
  EXPECT_EQ(lire(dossier / "erreurs.txt"), "");
  fs::remove_all(dossier);
}

INSTANTIATE_TEST_SUITE_P(Cas, BoutEnBout, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });

// The whole trace and the prompt reach the output before the pause waits
// for a key, and the key ends the run.
TEST(Pause, VideLaSortieAvantD_attendreLaTouche) {
  char modele[] = "/tmp/lemke-pause-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const fs::path dossier = modele;
  fs::copy_file(fs::path(LEMKE_CAS) / "flcp_exemple" / "inputs.dat", dossier / "inputs.dat");
  int entree[2], sortie[2];
  ASSERT_EQ(pipe(entree), 0);
  ASSERT_EQ(pipe(sortie), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(entree[0], 0);
    dup2(sortie[1], 1);
    close(entree[1]);
    close(sortie[0]);
    if (chdir(dossier.c_str()) == 0) execl(LEMKE_PROGRAMME, LEMKE_PROGRAMME, nullptr);
    _exit(127);
  }
  close(entree[0]);
  close(sortie[1]);
  const std::string attendu = lire(fs::path(LEMKE_CAS) / "flcp_exemple" / "attendu.txt");
  std::string recu;
  // Wait (a minute at most, so that a fault fails rather than hangs) for the
  // whole output while standard input stays open and empty.
  while (recu.size() < attendu.size()) {
    pollfd p{sortie[0], POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) break;
    char t[4096];
    const ssize_t n = read(sortie[0], t, sizeof t);
    if (n <= 0) break;
    recu.append(t, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(recu, attendu);
  int statut = -1;
  EXPECT_EQ(waitpid(pid, &statut, WNOHANG), 0) << "the program did not wait for the key";
  ASSERT_EQ(write(entree[1], "\n", 1), 1);
  close(entree[1]);
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  close(sortie[0]);
  fs::remove_all(dossier);
}

}  // namespace
