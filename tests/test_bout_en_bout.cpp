// Runs the built program in a temporary directory holding the case's
// inputs.dat (none for the case without a file), with standard input at its
// end, and compares its whole output and exit status with the expected ones.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

}  // namespace
