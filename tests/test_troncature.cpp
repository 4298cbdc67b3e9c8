// Each example file cut at every byte offset, with line feeds and with
// carriage returns and line feeds: every run ends with status 0 or -1, and a
// run that fails ends with the message of the read that met the end of the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "aide.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A stretch of an example file and the outcome of a file cut anywhere in
// it, its last character included.
struct Morceau {
  const char* texte;
  int statut;
  const char* fin;  // the text the output ends with
};

struct Exemple {
  const char* dossier;  // under examples/
  std::vector<Morceau> morceaux;  // in order, they make up the whole file
};

void PrintTo(const Exemple& e, std::ostream* os) { *os << e.dossier; }

const char* const kEntete = "Erreur lecture du nom methode";
const char* const kInconnu = "\n*******le nom du modele ou de la methode n'est pas reconnu\n";

const Exemple kExemples[] = {
    {.dossier = "flcp-2x2",
     .morceaux = {
         {"#type: ", -1, kEntete},
         {"flc", 0, kInconnu},  // a cut keyword is another word
         {"p\n", -1, "**Erreur dans entree dimension\n"},
         {"2\n\n", -1, "**Erreur dans entree nom matrice\n"},
         {"M\n2 1\n1 ", -1, "**Erreur dans entree Matrice\n"},
         // The last value read, the rest of the matrix is complete.
         {"2\n\n", -1, "**Erreur dans entree nom vecteur\n"},
         {"q\n-1 -", -1, "**Erreur dans entree vecteur\n"},
         {"1\n", 0, "\nfin\n\n"},
     }},
    {.dossier = "bimatrix-2x3",
     .morceaux = {
         {"#type: ", -1, kEntete},
         {"bimatri", 0, kInconnu},
         {"x\n", -1, "**Erreur dans entree nb ligne\n"},
         {"2\n", -1, "**Erreur dans entree nb col\n"},
         {"3\n\n", -1, "**Erreur dans entree\n"},
         {"A\n1 2 3\n4 5 ", -1, "**Erreur dans entree matrice A\n"},
         {"6\n\n", -1, "**Erreur dans entree nom\n"},
         {"B\n6 5 4\n3 2 ", -1, "**Erreur dans entree matrice B\n"},
         {"1\n", 0, "Solution y\n0  0.0000000000\n1  0.0000000000\n2  1.0000000000\n"},
     }},
};

std::string avecCrlf(std::string texte) {
  for (std::size_t p = texte.find('\n'); p != std::string::npos; p = texte.find('\n', p + 2))
    texte.replace(p, 1, "\r\n");
  return texte;
}

// Runs every cut of the file made of `morceaux` (each turned into CR LF when
// `crlf` is set) and checks each outcome.
void essayerToutesLesCoupes(const std::vector<Morceau>& morceaux, bool crlf) {
  std::string fichier;
  std::vector<std::size_t> finDe;  // end offset of each stretch
  for (const Morceau& m : morceaux) {
    fichier += crlf ? avecCrlf(m.texte) : m.texte;
    finDe.push_back(fichier.size());
  }
  std::size_t k = 0;
  for (std::size_t longueur = 0; longueur <= fichier.size(); ++longueur) {
    while (longueur > finDe[k]) ++k;
    const Morceau& attendu = morceaux[k];
    const Execution e = executer(fichier.substr(0, longueur));
    SCOPED_TRACE("cut after " + std::to_string(longueur) + " bytes" + (crlf ? " (CR LF)" : ""));
    ASSERT_EQ(e.statut, attendu.statut) << e.sortie;
    EXPECT_THAT(e.sortie, EndsWith(attendu.fin));
    if (attendu.statut == -1) {
      EXPECT_THAT(e.sortie, Not(HasSubstr("Lecture correcte")));
    }
  }
}

class Troncature : public ::testing::TestWithParam<Exemple> {};

TEST_P(Troncature, ChaqueCoupeFinitParLeMessageDeSaLecture) {
  const Exemple& exemple = GetParam();
  std::string entier;
  for (const Morceau& m : exemple.morceaux) entier += m.texte;
  // The note after the problem is never read: a cut inside it ends as the
  // whole problem does.
  const std::string fichier =
      lire(std::filesystem::path(LEMKE_EXEMPLES) / exemple.dossier / "inputs.dat");
  ASSERT_THAT(fichier, StartsWith(entier)) << "the stretches no longer make up the example file";
  const std::string texteNote = fichier.substr(entier.size());
  // Only a note may follow the problem: the rest of the last line, then "Note:".
  const std::vector<std::string> lignesNote = lignes(texteNote);
  if (!lignesNote.empty()) {
    ASSERT_GE(lignesNote.size(), 2u) << texteNote;
    ASSERT_THAT(lignesNote[1], StartsWith("Note:")) << "only a note may follow the problem";
  }
  std::vector<Morceau> morceaux = exemple.morceaux;
  if (!texteNote.empty())
    morceaux.push_back({texteNote.c_str(), morceaux.back().statut, morceaux.back().fin});
  essayerToutesLesCoupes(morceaux, false);
  essayerToutesLesCoupes(morceaux, true);
}

INSTANTIATE_TEST_SUITE_P(Exemples, Troncature, ::testing::ValuesIn(kExemples),
                         [](const auto& info) {
                           std::string nom = info.param.dossier;
                           for (char& c : nom)
                             if (c == '-') c = '_';
                           return nom;
                         });

}  // namespace
