// The files a run writes beside its trace, --svg's picture and --json's
// events, through the built program: the problem file itself is refused and
// left as it is, a link is replaced and its target left, a folder and a full
// device give the system's reason, an existing file is replaced whole,
// temporary files left behind block nothing, an empty name is a usage error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aide.h"
#include "image.h"
#include "json.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;

// One output file option: its name and the prefix of its lines.
struct OptionFichier {
  const char* option;
  const char* prefixe;
};

const OptionFichier kOptionsFichier[] = {{"--svg", kPrefixeImage}, {"--json", kPrefixeJson}};

// A case: what the folder holds before the run (`preparer`, in folder `d`
// where the problem is d/inputs.dat), the path given to the option, and what
// must hold after it.
struct CasFichier {
  const char* nom;
  std::function<void(const fs::path& d)> preparer;
  std::function<std::string(const fs::path& d)> chemin;
  // The reason the run gives for not writing the file; empty when it writes it.
  std::string raison;
  // What must hold of the folder after the run: the bytes a fresh file gets
  // (`attendu`) and the problem file's.
  std::function<void(const fs::path& d, const std::string& attendu, const std::string& probleme)>
      verifier;
};

const std::string kAncien(100000, 'x');  // far longer than any file written here

void ecrire(const fs::path& chemin, const std::string& contenu) {
  ASSERT_TRUE(ecrireFichiers(chemin.parent_path(), {{chemin.filename().string(), contenu}}));
}

const CasFichier kCas[] = {
    {"fichier_du_probleme", [](const fs::path&) {},
     [](const fs::path& d) { return (d / "inputs.dat").string(); },
     "c'est le fichier du probleme, qui n'est jamais remplace",
     [](const fs::path& d, const std::string&, const std::string& probleme) {
       EXPECT_EQ(lire(d / "inputs.dat"), probleme);
     }},
    {"lien_symbolique",
     [](const fs::path& d) {
       ecrire(d / "cible", "la cible");
       fs::create_symlink(d / "cible", d / "lien");
     },
     [](const fs::path& d) { return (d / "lien").string(); }, "",
     [](const fs::path& d, const std::string& attendu, const std::string&) {
       EXPECT_FALSE(fs::is_symlink(d / "lien"));
       EXPECT_EQ(lire(d / "lien"), attendu);
       EXPECT_EQ(lire(d / "cible"), "la cible");
     }},
    {"lien_pendant", [](const fs::path& d) { fs::create_symlink(d / "absent", d / "lien"); },
     [](const fs::path& d) { return (d / "lien").string(); }, "",
     [](const fs::path& d, const std::string& attendu, const std::string&) {
       EXPECT_FALSE(fs::is_symlink(d / "lien"));
       EXPECT_EQ(lire(d / "lien"), attendu);
       EXPECT_FALSE(fs::exists(d / "absent"));
     }},
    {"dossier", [](const fs::path& d) { fs::create_directory(d / "dossier"); },
     [](const fs::path& d) { return (d / "dossier").string(); }, "Is a directory",
     [](const fs::path& d, const std::string&, const std::string&) {
       EXPECT_TRUE(fs::is_directory(d / "dossier"));
       EXPECT_TRUE(fs::is_empty(d / "dossier"));
     }},
    // A device is written into as it is (never replaced, also as root).
    {"appareil_plein", [](const fs::path&) {}, [](const fs::path&) { return "/dev/full"; },
     "No space left on device",
     [](const fs::path&, const std::string&, const std::string&) {
       EXPECT_TRUE(fs::is_character_file("/dev/full"));
     }},
    {"fichier_existant", [](const fs::path& d) { ecrire(d / "ancien", kAncien); },
     [](const fs::path& d) { return (d / "ancien").string(); }, "",
     [](const fs::path& d, const std::string& attendu, const std::string&) {
       EXPECT_EQ(lire(d / "ancien"), attendu);
     }},
    // Temporary files that runs killed while writing left behind, under
    // every name of the form "FICHIER.tmp<n>" and more: they block nothing,
    // and stay as they are.
    {"temporaires_laisses",
     [](const fs::path& d) {
       for (int i = 0; i < 100; ++i) ecrire(d / ("neuf.tmp" + std::to_string(i)), "laisse");
       ecrire(d / "neuf.tmp", "laisse");
       ecrire(d / "neuf.tmp000000000000", "laisse");
     },
     [](const fs::path& d) { return (d / "neuf").string(); }, "",
     [](const fs::path& d, const std::string& attendu, const std::string&) {
       EXPECT_EQ(lire(d / "neuf"), attendu);
       EXPECT_EQ(lire(d / "neuf.tmp99"), "laisse");
       EXPECT_EQ(lire(d / "neuf.tmp000000000000"), "laisse");
     }},
};

struct CasComplet {
  OptionFichier option;
  CasFichier cas;
};

std::vector<CasComplet> tousLesCas() {
  std::vector<CasComplet> v;
  for (const OptionFichier& o : kOptionsFichier)
    for (const CasFichier& c : kCas) v.push_back({o, c});
  return v;
}

class FichiersEcrits : public ::testing::TestWithParam<CasComplet> {};

TEST_P(FichiersEcrits, SelonCeQueLeCheminNomme) {
  const auto& [o, c] = GetParam();
  const std::string probleme = lire(cheminExemple("game-battle-of-the-sexes"));
  // The bytes the option writes into a new file, and the run beside it.
  DossierTemporaire reference;
  ecrire(reference.chemin() / "inputs.dat", probleme);
  const std::string neuf = (reference.chemin() / "neuf").string();
  const std::string entree = (reference.chemin() / "inputs.dat").string();
  const ExecutionProgramme modele =
      lancerProgramme(std::nullopt, {"--no-pause", o.option, neuf, entree});
  const std::string attendu = lire(neuf);
  ASSERT_FALSE(attendu.empty()) << modele.sortie;

  DossierTemporaire dossier;
  const fs::path& d = dossier.chemin();
  ecrire(d / "inputs.dat", probleme);
  c.preparer(d);
  const Fichiers avant = fichiersDu(d);
  const std::string chemin = c.chemin(d);
  const ExecutionProgramme run =
      lancerProgramme(std::nullopt, {"--no-pause", o.option, chemin, (d / "inputs.dat").string()});
  EXPECT_EQ(run.statut, 0);
  EXPECT_EQ(run.erreurs, "");
  // The reference run's output, and one line more at the end when the file
  // is not written.
  std::string trace = modele.sortie;
  if (!c.raison.empty())
    trace += std::string(o.prefixe) + "le fichier " + chemin + " ne peut etre ecrit : " + c.raison +
             "\n";
  EXPECT_EQ(run.sortie, trace);
  c.verifier(d, attendu, probleme);
  // No temporary file is left behind (those that were there stay).
  for (const fs::directory_entry& e : fs::directory_iterator(d)) {
    const std::string nom = e.path().filename().string();
    if (!avant.contains(nom)) {
      EXPECT_EQ(nom.find(".tmp"), std::string::npos) << e.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FichiersEcrits, ::testing::ValuesIn(tousLesCas()),
                         [](const auto& i) {
                           return std::string(i.param.option.option + 2) + "_" + i.param.cas.nom;
                         });

// An empty name is a usage error, before anything is read.
TEST(FichiersEcrits, UnNomVideEstRefuse) {
  for (const OptionFichier& o : kOptionsFichier) {
    const ExecutionProgramme run = lancerProgramme(std::nullopt, {"--no-pause", o.option, ""});
    EXPECT_EQ(run.statut, 2);
    EXPECT_EQ(run.sortie, "");
    EXPECT_EQ(run.erreurs, std::string("lemke : ") + o.option +
                               " attend un nom de fichier, pas un nom vide ; voir lemke --help\n");
  }
}

// The web page's one run: the picture and the events written beside the
// output of the options alone, which says nothing of them, whether the run
// draws its picture, has none to draw, refuses an option or reads no
// problem.
TEST(FichiersEcrits, SansLigneLaSortieEstCelleDuRunSansFichiers) {
  struct Cas {
    const char* nom;
    std::string probleme;
    bool tous;
    bool image;  // the picture is drawn
  };
  const std::string lcp2 = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n";
  const std::string lcp3 = "#type: flcp\n3\n\nM\n2 1 0\n1 2 1\n0 1 2\n\nq\n-1 -1 -1\n";
  std::string lcp17 = "#type: flcp\n17\n\nM\n";
  for (int i = 0; i < 17; ++i)
    for (int j = 0; j < 17; ++j) lcp17 += (i == j ? "1" : "0") + std::string(j < 16 ? " " : "\n");
  lcp17 += "\nq\n";
  for (int j = 0; j < 17; ++j) lcp17 += std::string("-1") + (j < 16 ? " " : "\n");
  const Cas cas[] = {{"lcp2", lcp2, false, true},
                     {"lcp2_tous", lcp2, true, true},
                     {"lcp3", lcp3, false, false},
                     {"lcp17_tous", lcp17, true, false},
                     {"jeu4", jeuIdentite(4), false, false},
                     {"jeu2_tous", jeuIdentite(2), true, true},
                     {"illisible", "#type: flcp\n2\n\nM\n2 x\n", false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierTemporaire dossier;
    Reglages seul;
    seul.tous = c.tous;
    Reglages page = seul;
    page.image = (dossier.chemin() / "run.svg").string();
    page.json = (dossier.chemin() / "run.json").string();
    page.jsonTableaux = page.fichiersSansLigne = true;
    const Execution attendue = executer(c.probleme, seul);
    const Execution lue = executer(c.probleme, page);
    EXPECT_EQ(lue.sortie, attendue.sortie);
    EXPECT_EQ(lue.statut, attendue.statut);
    EXPECT_EQ(fs::exists(page.image), c.image);
    // With their lines, the same settings say something of the files.
    page.fichiersSansLigne = false;
    if (!c.image) {
      EXPECT_NE(executer(c.probleme, page).sortie, attendue.sortie);
    }
  }
}

}  // namespace
