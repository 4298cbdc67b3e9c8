// Each example file cut at every byte offset, with line feeds and with
// carriage returns and line feeds: every run ends with status 0 or -1, and a
// run that fails ends with the message of the read that met the end of the
// file, then a line of detail that says where the file ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "aide.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The line of detail expected after the message of a file cut after `coupe`
// (the whole cut file), without its prefix and line feed.
using DetailAttendu = std::string (*)(std::string_view coupe);

// A stretch of an example file and the outcome of a file cut anywhere in
// it, its last character included.
struct Morceau {
  const char* texte;
  int statut;
  const char* fin;                 // the text the output ends with, or before its detail
  DetailAttendu detail = nullptr;  // null: no detail (the problem was read)
};

struct Exemple {
  const char* dossier;            // under examples/
  std::vector<Morceau> morceaux;  // in order, they make up the whole file
};

void PrintTo(const Exemple& e, std::ostream* os) { *os << e.dossier; }

const char* const kEntete = "Erreur lecture du nom methode";
const char* const kInconnu = "\n*******le nom du modele ou de la methode n'est pas reconnu\n";

// The header cut short: nothing, part of "#type:", or "#type:" without a word.
std::string enteteCoupe(std::string_view coupe) {
  if (coupe.empty()) return "le fichier est vide";
  if (coupe.starts_with("#type:")) return "\"#type:\" est la, mais aucun nom de modele ne suit";
  return "on attendait \"#type:\" au tout debut, on trouve \"" + std::string(coupe) + "\"";
}
// The keyword cut short: the word after "#type: " is no model's.
std::string motCoupe(std::string_view coupe) {
  return "mot-cle lu : \"" + std::string(coupe.substr(coupe.find(' ') + 1)) +
         "\" ; les modeles connus sont flcp et bimatrix";
}
// A read that met the end of the file: its line (one more than the line
// feeds before it) and column (one more than the bytes since the last line
// feed, a carriage return counting as one).
std::string finDuFichier(std::string_view coupe) {
  const std::size_t sauts = static_cast<std::size_t>(std::count(coupe.begin(), coupe.end(), '\n'));
  const std::size_t debutLigne =
      coupe.rfind('\n') == std::string_view::npos ? 0 : coupe.rfind('\n') + 1;
  return "le fichier se termine a la ligne " + std::to_string(sauts + 1) + ", colonne " +
         std::to_string(coupe.size() - debutLigne + 1);
}

const Exemple kExemples[] = {
    {.dossier = "flcp-2x2",
     .morceaux =
         {
             {"#type: ", -1, kEntete, enteteCoupe},
             {"flc", 0, kInconnu, motCoupe},  // a cut keyword is another word
             {"p\n", -1, "**Erreur dans entree dimension\n", finDuFichier},
             {"2\n\n", -1, "**Erreur dans entree nom matrice\n", finDuFichier},
             {"M\n2 1\n1 ", -1, "**Erreur dans entree Matrice\n", finDuFichier},
             // The last value read, the rest of the matrix is complete.
             {"2\n\n", -1, "**Erreur dans entree nom vecteur\n", finDuFichier},
             {"q\n-1 -", -1, "**Erreur dans entree vecteur\n", finDuFichier},
             {"1\n", 0, "\nfin\n\n"},
         }},
    {.dossier = "bimatrix-2x3",
     .morceaux =
         {
             {"#type: ", -1, kEntete, enteteCoupe},
             {"bimatri", 0, kInconnu, motCoupe},
             {"x\n", -1, "**Erreur dans entree nb ligne\n", finDuFichier},
             {"2\n", -1, "**Erreur dans entree nb col\n", finDuFichier},
             {"3\n\n", -1, "**Erreur dans entree\n", finDuFichier},
             {"A\n1 2 3\n4 5 ", -1, "**Erreur dans entree matrice A\n", finDuFichier},
             {"6\n\n", -1, "**Erreur dans entree nom\n", finDuFichier},
             {"B\n6 5 4\n3 2 ", -1, "**Erreur dans entree matrice B\n", finDuFichier},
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
    const std::string coupe = fichier.substr(0, longueur);
    const Execution e = executer(coupe);
    SCOPED_TRACE("cut after " + std::to_string(longueur) + " bytes" + (crlf ? " (CR LF)" : ""));
    ASSERT_EQ(e.statut, attendu.statut) << e.sortie;
    if (attendu.detail == nullptr) {
      EXPECT_THAT(e.sortie, EndsWith(attendu.fin));
      EXPECT_THAT(e.sortie, Not(HasSubstr(kPrefixeDetail)));
    } else {
      // The header's message has no line break: its detail begins a line
      // and leaves it open for the pause.
      const bool entete = std::string_view(attendu.fin) == kEntete;
      const std::string detail = kPrefixeDetail + attendu.detail(coupe);
      EXPECT_THAT(e.sortie,
                  EndsWith(std::string(attendu.fin) + (entete ? "\n" + detail : detail + "\n")));
    }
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
    morceaux.push_back(
        {texteNote.c_str(), morceaux.back().statut, morceaux.back().fin, morceaux.back().detail});
  essayerToutesLesCoupes(morceaux, false);
  essayerToutesLesCoupes(morceaux, true);
}

INSTANTIATE_TEST_SUITE_P(Exemples, Troncature, ::testing::ValuesIn(kExemples),
                         [](const auto& info) { return nomDeTest(info.param.dossier); });

}  // namespace
