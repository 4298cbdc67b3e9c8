// The gallery of examples/ and the trace excerpts of docs/guide.md, checked
// against the built program, run in a temporary folder with standard input
// at its end.
//
// Every examples/<name>/inputs.dat ends, after its last block, with a note
// that begins with a line "Note:" and holds one line "answer: ...":
//   answer: z = (4/3, 7/3)                        an LCP and its solution z
//   answer: no solution (ray)                     an LCP, the method ends on a ray
//   answer: no solution (pivot limit)             an LCP, the method gives up
//   answer: x = (1/2, 1/2), y = (1/2, 1/2)        a game and the equilibrium found
//   answer: no equilibrium found (pivot limit)    a game, the method gives up
//
// In docs/guide.md a fenced block preceded by a comment line
//   <!-- output: examples/<name> -->   must appear, as consecutive lines, in
//                                      the output of that example;
//   <!-- input: <name> -->             is a problem file of the guide itself;
//   <!-- output: <name> -->            must appear in the output of that file;
//   <!-- file: examples/<name>/inputs.dat -->  must appear in that file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "aide.h"

namespace fs = std::filesystem;

namespace {

using ::testing::Contains;
using ::testing::DoubleNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pointwise;
using ::testing::Value;
using Lignes = std::vector<std::string>;

// Printed values are rounded to ten decimals (displayed matrices to five,
// which is exact for the gallery's short decimals); this covers that rounding
// in the sums and products of the checks below.
constexpr double kTolerance = 1e-9;

// Every example the gallery must hold; each folder found runs whether it is
// listed or not.
const char* const kExemplesAttendus[] = {
    "bimatrix-2x3",
    "flcp-2x2",
    "flcp-cycling",
    "flcp-no-pivot-needed",
    "flcp-no-solution-ray",
    "flcp-positive-definite",
    "flcp-quadratic-program",
    "flcp-walkthrough",
    "game-3x2-three-equilibria",
    "game-3x3-mixed",
    "game-battle-of-the-sexes",
    "game-chicken-negative-losses",
    "game-degenerate-cycling",
    "game-matching-pennies",
    "game-prisoners-dilemma",
    "game-rock-paper-scissors",
};

// ------------------------------------------------------------ the gallery

// Every folder under examples/, sorted by name.
std::vector<std::string> dossiersDExemples() {
  std::vector<std::string> noms;
  std::error_code erreur;
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES, erreur))
    if (d.is_directory()) noms.push_back(d.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// "4/3", "-1", "0.5", blanks around; NaN when it is none of these.
double nombre(std::string_view s) {
  const auto lireReel = [](std::string_view t, double& v) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return !t.empty() && lireDouble(t, v) == t.size();
  };
  const std::size_t barre = s.find('/');
  double numerateur, denominateur = 1;
  if (!lireReel(s.substr(0, barre), numerateur) ||
      (barre != std::string_view::npos && !lireReel(s.substr(barre + 1), denominateur)))
    return std::numeric_limits<double>::quiet_NaN();
  return numerateur / denominateur;
}

// The vector "(a, b, ...)" that follows the word `nom` and "=" in the answer.
std::optional<Vd> vecteurDeReponse(std::string_view reponse, std::string_view nom) {
  const auto lettre = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  for (std::size_t p = reponse.find(nom); p != std::string_view::npos;
       p = reponse.find(nom, p + 1)) {
    if (p > 0 && lettre(reponse[p - 1])) continue;
    std::string_view s = reponse.substr(p + nom.size());
    const auto sauterBlancs = [&s] {
      while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    };
    sauterBlancs();
    if (s.empty() || s.front() != '=') continue;
    s.remove_prefix(1);
    sauterBlancs();
    const std::size_t fin = s.find(')');
    if (s.empty() || s.front() != '(' || fin == std::string_view::npos) continue;
    Vd v;
    std::string_view termes = s.substr(1, fin - 1);
    while (true) {
      const std::size_t virgule = termes.find(',');
      v.push_back(nombre(termes.substr(0, virgule)));
      if (virgule == std::string_view::npos) break;
      termes.remove_prefix(virgule + 1);
    }
    return v;
  }
  return std::nullopt;
}

// An example's file split at its note.
struct Exemple {
  std::string contenu;   // the whole file
  std::string probleme;  // the file without its note
  std::string reponse;   // the text after "answer:"
};

// Reads examples/<nom>/inputs.dat; a file without a note or without
// exactly one answer line fails the test.
std::optional<Exemple> lireExemple(const std::string& nom) {
  const fs::path fichier = fs::path(LEMKE_EXEMPLES) / nom / "inputs.dat";
  if (!fs::is_regular_file(fichier)) {
    ADD_FAILURE() << fichier << " is missing";
    return std::nullopt;
  }
  Exemple e;
  e.contenu = lire(fichier);
  const std::size_t note = e.contenu.find("\nNote:");
  if (note == std::string::npos) {
    ADD_FAILURE() << "no line \"Note:\" after the last block";
    return std::nullopt;
  }
  e.probleme = e.contenu.substr(0, note + 1);
  int reponses = 0;
  for (const std::string& l : lignes(std::string_view(e.contenu).substr(note + 1)))
    if (l.starts_with("answer:")) {
      ++reponses;
      e.reponse = l.substr(7);
    }
  EXPECT_EQ(reponses, 1) << "the note needs exactly one line \"answer: ...\"";
  return e;
}

// The solution of an LCP: the stated z, and w - M z = q, w >= 0, z >= 0,
// w_i z_i = 0 on the printed values.
void verifierLcp(const std::string& sortie, const Vd& zAttendu) {
  const Vd q = vecteurAffiche(sortie, "*******Affichage du probleme le vecteur");
  const Mat M = matriceAffichee(sortie, "*******Affichage du probleme la matrice", q.size());
  const Vd w = vecteurAffiche(sortie, "Solution w"), z = vecteurAffiche(sortie, "Solution z");
  EXPECT_THAT(z, Pointwise(DoubleNear(kTolerance), zAttendu)) << "Solution z";
  EXPECT_EQ(ecartsLcp(M, q, w, z, kTolerance), "");
}

// The equilibrium of a game: the stated x and y, and the best-reply property
// of the printed strategies against the losses as read.
void verifierJeu(const std::string& sortie, const Vd& xAttendu, const Vd& yAttendu) {
  const Vd x = vecteurAffiche(sortie, "Solution x"), y = vecteurAffiche(sortie, "Solution y");
  EXPECT_THAT(x, Pointwise(DoubleNear(kTolerance), xAttendu)) << "Solution x";
  EXPECT_THAT(y, Pointwise(DoubleNear(kTolerance), yAttendu)) << "Solution y";
  const Mat A = matriceAffichee(
      sortie, "*******Affichage matrice des pertes du joueur 1 (val positive)", x.size());
  const Mat B = matriceAffichee(
      sortie, "*******Affichage matrice des pertes du joueur 2 (val positive)", x.size());
  EXPECT_EQ(ecartsEquilibre(A, B, x, y, kTolerance), "");
}

// The program's output bears out the answer stated in the note.
void verifierReponse(const std::string& sortie, const std::string& reponse) {
  ASSERT_THAT(sortie, HasSubstr("Lecture correcte\n")) << "the problem is not read";
  const bool jeu = Value(sortie, HasSubstr("*******Le modele est un jeu bimatriciel\n"));
  const auto z = vecteurDeReponse(reponse, "z");
  const auto x = vecteurDeReponse(reponse, "x"), y = vecteurDeReponse(reponse, "y");
  const bool rayon = Value(reponse, HasSubstr("(ray)"));
  const bool limite = Value(reponse, HasSubstr("(pivot limit)"));
  const bool sansSolution = Value(reponse, HasSubstr("no solution"));
  const bool sansEquilibre = Value(reponse, HasSubstr("no equilibrium found"));
  if (z) {
    EXPECT_FALSE(jeu);
    verifierLcp(sortie, *z);
  } else if (x && y) {
    EXPECT_TRUE(jeu);
    verifierJeu(sortie, *x, *y);
  } else if (sansSolution && (rayon || limite)) {
    EXPECT_FALSE(jeu);
    EXPECT_THAT(sortie, HasSubstr("\nPas de solution\nfin\n"));
    EXPECT_THAT(sortie, Not(HasSubstr("Solution z")));
  } else if (sansEquilibre && (rayon || limite)) {
    EXPECT_TRUE(jeu);
    EXPECT_THAT(sortie, HasSubstr("******Dans lcp Pas de solutions (Sortie lemke)"));
    EXPECT_THAT(sortie, Not(HasSubstr("Solution x")));
  } else {
    ADD_FAILURE() << "the answer line is not understood";
    return;
  }
  const std::optional<FinDeMethode> fin = finDeMethode(sortie);
  if (rayon) {
    ASSERT_TRUE(fin) << "no exit line";
    EXPECT_EQ(fin->retour, -1) << "the method must end on a ray";
  }
  if (limite) {
    // Lemke's method gives up after iteration 2n + 10, the Lemke-Howson loop
    // after iteration 2N + 11; n and N are the number of entries of q.
    const int lignesDeQ =
        taille(vecteurAffiche(sortie, jeu ? "#######Affichage du probleme le vecteur"
                                          : "*******Affichage du probleme le vecteur"));
    const std::vector<PivotAffiche> pivots = pivotsAffiches(sortie);
    ASSERT_FALSE(pivots.empty()) << "no pivot";
    ASSERT_TRUE(fin) << "no exit line";
    EXPECT_EQ(pivots.back().iteration, 2 * lignesDeQ + (jeu ? 11 : 10)) << "not the pivot limit";
    EXPECT_NE(fin->retour, -1) << "the method ended on a ray, not on the pivot limit";
    EXPECT_EQ(fin->terminaison, 0);
  }
}

class Galerie : public ::testing::TestWithParam<std::string> {};

// The stated answer holds, and nothing after the last block is read: the
// file gives the same output and status with its note and without it.
TEST_P(Galerie, ReponseDeLaNoteEtNoteJamaisLue) {
  const std::optional<Exemple> e = lireExemple(GetParam());
  ASSERT_TRUE(e);
  SCOPED_TRACE("examples/" + GetParam() + ", answer:" + e->reponse);
  const ExecutionProgramme avec = lancerProgramme(e->contenu);
  ASSERT_TRUE(avec.termine) << "the program did not exit normally";
  EXPECT_EQ(avec.statut, 0);
  EXPECT_THAT(avec.erreurs, IsEmpty());
  verifierReponse(avec.sortie, e->reponse);

  const ExecutionProgramme sans = lancerProgramme(e->probleme);
  EXPECT_EQ(sans.statut, avec.statut);
  EXPECT_EQ(sans.sortie, avec.sortie);
}

INSTANTIATE_TEST_SUITE_P(Exemples, Galerie, ::testing::ValuesIn(dossiersDExemples()),
                         [](const auto& info) {
                           std::string nom = info.param;
                           for (char& c : nom)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return nom;
                         });

// A missing example fails here, as its own test would never be made.
TEST(ListeDesExemples, ChaqueExempleAttenduEstLa) {
  const std::vector<std::string> trouves = dossiersDExemples();
  for (const char* nom : kExemplesAttendus) {
    EXPECT_THAT(trouves, Contains(std::string(nom))) << "examples/" << nom << " is missing";
    EXPECT_TRUE(fs::is_regular_file(fs::path(LEMKE_EXEMPLES) / nom / "inputs.dat"))
        << "examples/" << nom << "/inputs.dat is missing";
  }
  EXPECT_GE(trouves.size(), 10u);
}

// -------------------------------------------------------------- the guide

struct Bloc {
  std::string genre;  // "output", "input" or "file"
  std::string cible;  // what follows it in the marker
  Lignes lignes;
  std::size_t ligneGuide;  // line of the marker, from 1
};

// The marker "<!-- <genre>: <cible> -->" that makes up the whole line, with
// genre output, input or file and a target without blanks; an output's
// target may be followed by options of the program ("examples/x --explain").
std::optional<std::pair<std::string, std::string>> marque(std::string_view ligne) {
  const std::string_view debut = "<!-- ", fin = " -->";
  if (!ligne.starts_with(debut) || !ligne.ends_with(fin) ||
      ligne.size() < debut.size() + fin.size())
    return std::nullopt;
  const std::string_view milieu =
      ligne.substr(debut.size(), ligne.size() - debut.size() - fin.size());
  const std::size_t deuxPoints = milieu.find(": ");
  if (deuxPoints == std::string_view::npos) return std::nullopt;
  const std::string_view genre = milieu.substr(0, deuxPoints);
  const std::string_view cible = milieu.substr(deuxPoints + 2);
  if (genre != "output" && genre != "input" && genre != "file") return std::nullopt;
  // Only an output's target may go on with the program's options.
  const std::string_view nom = genre == "output" ? cible.substr(0, cible.find(' ')) : cible;
  if (nom.empty() || std::any_of(nom.begin(), nom.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c));
      }))
    return std::nullopt;
  return std::pair{std::string(genre), std::string(cible)};
}

// The marked fenced blocks of the guide, in order.
std::vector<Bloc> blocsDuGuide() {
  const Lignes G = lignes(lire(LEMKE_GUIDE));
  std::vector<Bloc> blocs;
  for (std::size_t i = 0; i < G.size(); ++i) {
    const auto m = marque(G[i]);
    if (!m) continue;
    Bloc b{m->first, m->second, {}, i + 1};
    std::size_t j = i + 1;
    if (j >= G.size() || !G[j].starts_with("```")) {
      ADD_FAILURE() << "docs/guide.md:" << i + 1 << ": the marker is not followed by a fence";
      continue;
    }
    for (++j; j < G.size() && G[j] != "```"; ++j) b.lignes.push_back(G[j]);
    EXPECT_LT(j, G.size()) << "docs/guide.md:" << i + 1 << ": the block is not closed";
    blocs.push_back(b);
    i = j;
  }
  return blocs;
}

// Whether `extrait` stands in `texte` as consecutive whole lines.
bool contientLignes(const Lignes& texte, const Lignes& extrait) {
  if (extrait.empty()) return false;
  return std::search(texte.begin(), texte.end(), extrait.begin(), extrait.end()) != texte.end();
}

std::string joindre(const Lignes& l) {
  std::string s;
  for (const std::string& x : l) s += x + "\n";
  return s;
}

// Every excerpt of output in the guide is real output of its example, and
// every problem file it shows is the example's own.
TEST(Guide, ExtraitsConformes) {
  const std::vector<Bloc> blocs = blocsDuGuide();
  std::map<std::string, std::string> entrees;  // the guide's own problem files
  std::map<std::string, Lignes> sorties;       // outputs already computed
  int extraits = 0;
  for (const Bloc& b : blocs) {
    SCOPED_TRACE("docs/guide.md:" + std::to_string(b.ligneGuide) + " (" + b.genre + ": " + b.cible +
                 ")");
    if (b.genre == "input") {
      entrees[b.cible] = joindre(b.lignes);
    } else if (b.genre == "file") {
      const fs::path fichier = fs::path(LEMKE_EXEMPLES).parent_path() / b.cible;
      EXPECT_TRUE(contientLignes(lignes(lire(fichier)), b.lignes))
          << "the file shown is not in " << b.cible;
    } else {
      ++extraits;
      if (!sorties.count(b.cible)) {
        // The target, then the options, one word each.
        std::istringstream mots(b.cible);
        std::string cible;
        mots >> cible;
        std::vector<std::string> options;
        for (std::string o; mots >> o;) options.push_back(o);
        std::string contenu;
        if (cible.starts_with("examples/")) {
          const fs::path fichier = fs::path(LEMKE_EXEMPLES).parent_path() / cible / "inputs.dat";
          if (!fs::exists(fichier)) {
            ADD_FAILURE() << "no such example";
            continue;
          }
          contenu = lire(fichier);
        } else if (entrees.count(cible)) {
          contenu = entrees[cible];
        } else {
          ADD_FAILURE() << "no input block of that name before it";
          continue;
        }
        sorties[b.cible] = lignes(lancerProgramme(contenu, options).sortie);
      }
      EXPECT_TRUE(contientLignes(sorties[b.cible], b.lignes))
          << "this excerpt is not in the program's output:\n"
          << joindre(b.lignes);
    }
  }
  EXPECT_GE(extraits, 10) << "the guide's excerpts were not found";
}

}  // namespace
