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
// A game whose folder is named "...-payoffs" is written with payoffs and
// says so by its line "#gains" just after the header. A folder may also
// hold the same game as a Gambit file (*.nfg), which must give the answer of
// its inputs.dat, with the strategies' names when it has them.
//
// In docs/guide.md a fenced block preceded by a comment line
//   <!-- output: examples/<name> -->   must appear, as consecutive lines, in
//                                      the output of that example;
//   <!-- input: <name> -->             is a problem file of the guide itself;
//   <!-- output: <name> -->            must appear in the output of that file;
//   <!-- file: examples/<name>/inputs.dat -->  must appear in that file.
//
// The claims of the guide's prose that a run can show are a table below:
// each names its section, the problem and the options, and the lines and
// the status the run must give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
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
    "game-3x3-unreached-equilibria",
    "game-battle-of-the-sexes",
    "game-chicken-negative-losses",
    "game-degenerate-cycling",
    "game-matching-pennies",
    "game-prisoners-dilemma",
    "game-prisoners-dilemma-payoffs",
    "game-rock-paper-scissors",
};

// The options an example runs with: none, a game written with payoffs says
// so in its file.
std::vector<std::string> optionsDe(const std::string&) { return {}; }

// ------------------------------------------------------------ the gallery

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
    EXPECT_THAT(sortie, HasSubstr(limite ? "\nPas de solution\n**Attention : la limite de pivots"
                                         : "\nPas de solution\nfin\n"));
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
  const ExecutionProgramme avec = lancerProgramme(e->contenu, optionsDe(GetParam()));
  ASSERT_TRUE(avec.termine) << "the program did not exit normally";
  EXPECT_EQ(avec.statut, 0);
  EXPECT_THAT(avec.erreurs, IsEmpty());
  verifierReponse(avec.sortie, e->reponse);

  const ExecutionProgramme sans = lancerProgramme(e->probleme, optionsDe(GetParam()));
  EXPECT_EQ(sans.statut, avec.statut);
  EXPECT_EQ(sans.sortie, avec.sortie);

  // A game of payoffs says so, and the run negates them.
  const bool gains = GetParam().ends_with("-payoffs");
  EXPECT_EQ(e->contenu.starts_with("#type: bimatrix\n#gains\n"), gains);
  EXPECT_EQ(Value(avec.sortie, HasSubstr("#######Gains des joueurs changes en pertes")), gains);
}

// Each Gambit file of the folder is the same game: the note's answer, the
// same lines from the losses on as inputs.dat's run, and its names.
TEST_P(Galerie, LesFichiersDeGambitDonnentLaMemeReponse) {
  const std::optional<Exemple> e = lireExemple(GetParam());
  ASSERT_TRUE(e);
  const ExecutionProgramme dat = lancerProgramme(e->contenu, {"--no-pause"});
  for (const auto& f : fs::directory_iterator(fs::path(LEMKE_EXEMPLES) / GetParam())) {
    if (f.path().extension() != ".nfg") continue;
    SCOPED_TRACE(f.path().string());
    const std::string nom = f.path().filename().string();
    const ExecutionProgramme nfg = lancerAvecFichiers({{nom, lire(f.path())}}, {"--no-pause", nom});
    ASSERT_EQ(nfg.statut, 0);
    verifierReponse(nfg.sortie, e->reponse);
    const std::string pertes = "*******Affichage matrice des pertes du joueur 1";
    std::string suite = nfg.sortie.substr(nfg.sortie.find(pertes));
    EXPECT_THAT(suite, HasSubstr("Strategies du joueur 1 : 0 "));
    std::string sansNoms;
    for (const std::string& l : lignes(suite))
      if (!l.starts_with("Strategies du joueur ")) sansNoms += l + "\n";
    EXPECT_EQ(sansNoms, dat.sortie.substr(dat.sortie.find(pertes)));
  }
}

INSTANTIATE_TEST_SUITE_P(Exemples, Galerie, ::testing::ValuesIn(nomsDesExemples()),
                         [](const auto& info) {
                           std::string nom = info.param;
                           for (char& c : nom)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return nom;
                         });

// A missing example fails here, as its own test would never be made.
TEST(ListeDesExemples, ChaqueExempleAttenduEstLa) {
  const std::vector<std::string> trouves = nomsDesExemples();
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

// ------------------------------------------------- the guide's claims

// A claim of the guide's prose, run: the problem (an example of the
// gallery, "examples/<name>", or the text of a problem file), the options,
// and what the run must show. The program runs in a folder whose inputs.dat
// is the problem, with standard input at its end and no --no-pause.
struct Affirmation {
  std::string passage = {};   // the guide's section and what it says
  std::string probleme = {};  // "examples/<name>" or a problem file
  std::vector<std::string> options = {};
  // Consecutive lines of the output; one that ends with "…" stands for every
  // line that begins with what precedes it. Empty: no such check.
  Lignes lignes = {};
  std::string jamais = {};  // no line of the output begins with it (empty: no such check)
  int statut = 0;           // as the shell sees it
  // With "--svg image.svg" among the options: whether the picture is written.
  std::optional<bool> image = std::nullopt;
};

std::ostream& operator<<(std::ostream& os, const Affirmation& a) { return os << a.passage; }

// Whether `ligne` is what `attendue` stands for.
bool ligneConforme(const std::string& ligne, std::string_view attendue) {
  constexpr std::string_view points = "…";
  if (attendue.ends_with(points))
    return ligne.starts_with(attendue.substr(0, attendue.size() - points.size()));
  return ligne == attendue;
}

// The residue of the walkthrough's closing check, one unit in the last place
// of 6, as the check writes it (%g).
std::string uniteDernierePlaceDe6() {
  char t[32];
  std::snprintf(t, sizeof t, "%g", std::nextafter(6.0, 8.0) - 6.0);
  return t;
}

const std::string kLcpNonSemiDefini = "#type: flcp\n2\n\nM\n-1 2\n2 -1\n\nq\n-1 -1\n";
// The walkthrough's problem with `separateur` as the line before M, with
// line ends `fin`.
std::string avecSeparateur(const std::string& separateur, const std::string& fin) {
  const std::string lignes[] = {"#type: flcp", "2", separateur, "M",    "2 1",
                                "1 2",         "",  "q",        "-5 -6"};
  std::string s;
  for (const std::string& l : lignes) s += l + fin;
  return s;
}
const char* const kRemarqueSeparateur =
    "inputs.dat:3:1: la ligne de separation avant la matrice n'est pas prise en entier par le "
    "saut de ligne…";

std::vector<Affirmation> affirmationsDuGuide() {
  const Lignes resolu = {"Solution z…"};
  std::string ordre17 = "#type: flcp\n17\n\nM\n";
  for (int i = 0; i < 17; ++i)
    for (int j = 0; j < 17; ++j)
      ordre17 += std::string(j == i ? "1" : "0") + (j == 16 ? "\n" : " ");
  ordre17 += "\nq\n";
  for (int i = 0; i < 17; ++i) ordre17 += "-1 ";
  ordre17 += "\n";
  const Lignes ligne1colonne0 = {"Solution x",      "0  0.0000000000", "1  1.0000000000",
                                 "2  0.0000000000", "Solution y",      "0  1.0000000000",
                                 "1  0.0000000000", "2  0.0000000000"};
  std::vector<Affirmation> a = {
      // 1. Running the program.
      {"1: --quiet writes the banners and the problem as read",
       "examples/flcp-walkthrough",
       {"--quiet"},
       {"*******Le modele est un FLCP", "*******La methode utilisee est la classique augmentee",
        "*******Lecture correcte", "****Entree dans calcul", "",
        "*******Affichage du probleme la matrice"},
       "Iteration"},
      {"1: without --no-pause the run ends with the pause line",
       "examples/flcp-walkthrough",
       {},
       {"fin", "", "", " ************ Tapez sur ENTREE pour continuer *******"}},

      // 2.3 The traps of the format.
      {"2.3: a separator of three characters is skipped whole with LF line ends",
       avecSeparateur("abc", "\n"),
       {"--check", "inputs.dat"},
       {"Rien a signaler dans inputs.dat"}},
      {"2.3: a separator of two characters is skipped whole with CR LF line ends",
       avecSeparateur("--", "\r\n"),
       {"--check", "inputs.dat"},
       {"Rien a signaler dans inputs.dat"}},
      {"2.3: four characters with LF line ends read on by a fluke",
       avecSeparateur("----", "\n"),
       {},
       resolu},
      {"2.3: three characters with CR LF line ends read on by a fluke",
       avecSeparateur("---", "\r\n"),
       {},
       resolu},
      {"2.3: four characters with CR LF line ends fail",
       avecSeparateur("----", "\r\n"),
       {},
       {"**Erreur dans entree Matrice"},
       "",
       255},
      {"2.3: a line of five spaces fails",
       avecSeparateur("     ", "\n"),
       {},
       {"**Erreur dans entree Matrice"},
       "",
       255},
      {"2.3: a name of five characters is read",
       "#type: flcp\n2\n\nMatri\n2 1\n1 2\n\nq\n-5 -6\n",
       {},
       resolu},
      {"2.3: a decimal comma in q's last value is never read, without a message",
       "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-5 -6,5\n",
       {},
       {"*******Affichage du probleme le vecteur", "0  -5.0000000000", "1  -6.0000000000"},
       "**Erreur"},
      {"2.3: a value that is not finite is refused, in a row of M",
       "#type: flcp\n2\n\nM\n2 nan\n1 2\n\nq\n-5 -6\n",
       {},
       {"**Erreur dans entree Matrice"},
       "",
       255},
      {"2.3: a value that is not finite is refused, in q",
       "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-5 1e999\n",
       {},
       {"**Erreur dans entree vecteur"},
       "",
       255},
      {"2.3: a game's two sizes on one line",
       "#type: bimatrix\n2 3\n\nA\n1 2 3\n1 2 3\n\nB\n1 2 3\n1 2 3\n",
       {},
       {"**Erreur dans entree nb col"},
       "",
       255},
      {"2.3: a dimension of 0 is an empty problem, solved at once",
       "#type: flcp\n0\n\nM\n\nq\n",
       {},
       {"Solution w", "Solution z"},
       "Iteration"},
      {"2.3: a file without a line break after its last number is read completely",
       "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-5 -6",
       {},
       resolu},

      // 2.4 Checking a file.
      {"2.4: --check reports a separator of four characters with LF line ends",
       avecSeparateur("----", "\n"),
       {"--check", "inputs.dat"},
       {kRemarqueSeparateur, "1 remarque(s) sur inputs.dat"},
       "",
       1},
      {"2.4: --check reports a separator of three characters with CR LF line ends",
       avecSeparateur("---", "\r\n"),
       {"--check", "inputs.dat"},
       {kRemarqueSeparateur, "1 remarque(s) sur inputs.dat"},
       "",
       1},
      {"2.4: when the read fails, --check writes the error, its detail, then the remarks found",
       avecSeparateur("-----", "\n"),
       {"--check", "inputs.dat"},
       {"**Erreur dans entree Matrice", "**Detail : …", kRemarqueSeparateur},
       "1 remarque(s)",
       255},

      // 3.10 The explained trace: the residue is one unit in the last place of 6.
      {"3.10: the residue of the walkthrough's check is one unit in the last place of 6",
       "examples/flcp-walkthrough",
       {"--quiet", "--explain"},
       {"-- Verification sur le probleme lu : max |w - M z - q| = " + uniteDernierePlaceDe6() +
        ", …"}},
      {"3.10: with -q -e the banners are written",
       "examples/flcp-walkthrough",
       {"-q", "-e"},
       {"*******Le modele est un FLCP"}},

      // 3.12 The lines "**Attention".
      {"3.12: M = ((-1, 2), (2, -1)), q = (-1, -1) ends on a ray, with the warning",
       kLcpNonSemiDefini,
       {},
       {"Sortie Algo retour -1…", "", "", "**Sortie lemke Pas de solutions", "Pas de solution",
        "**Attention : M n'est pas semi-definie positive : …"}},
      {"3.12: the warning of the ray is written in exact arithmetic too",
       kLcpNonSemiDefini,
       {"--exact"},
       {"Pas de solution", "**Attention : M n'est pas semi-definie positive : …"}},
      {"3.12, 8: flcp-cycling under --lexico writes a line **Attention",
       "examples/flcp-cycling",
       {"--lexico"},
       {"Pas de solution", "**Attention : …"}},

      // 3.9, 4.8, 8: the remedies for cycling.
      {"3.9, 8: under --lexico flcp-cycling ends on a ray, not at the pivot limit",
       "examples/flcp-cycling",
       {"--lexico"},
       {"Sortie Algo retour -1…"}},
      {"4.8, 8: under --lexico the degenerate game finds row 2 against column 2",
       "examples/game-degenerate-cycling",
       {"--lexico", "--quiet"},
       {"Solution x", "0  0.0000000000", "1  0.0000000000", "2  1.0000000000", "Solution y",
        "0  0.0000000000", "1  0.0000000000", "2  1.0000000000"}},
      {"4.8: the degenerate game's default label, 4, finds nothing",
       "examples/game-degenerate-cycling",
       {"--label", "4"},
       {"******Dans lcp Pas de solutions (Sortie lemke)…"},
       "Solution x"},

      // 4.8 Losses that are not all positive.
      {"4.8: a loss of 0 is shifted so that the least becomes 1",
       "#type: bimatrix\n2\n2\n\nA\n0 2\n2 1\n\nB\n2 1\n1 2\n",
       {},
       {"#######Pertes du joueur 1 decalees de 1.000000 pour les rendre positives"},
       "#######Pertes du joueur 2"},
      {"4.8: positive losses below 1 are not shifted",
       "#type: bimatrix\n2\n2\n\nA\n0.5 2\n2 1\n\nB\n2 1\n1 2\n",
       {},
       {"Solution x"},
       "#######Pertes du joueur"},

      // 5. Every message.
      {"5: the keyword may stand on the line after #type:",
       "#type:\nflcp\n2\n\nM\n2 1\n1 2\n\nq\n-5 -6\n",
       {},
       resolu},
      {"5: # type: is no header",
       "# type: flcp\n2\n",
       {},
       {"Erreur lecture du nom methode"},
       "",
       255},
      {"5: FLCP is not a keyword, status 0",
       "#type: FLCP\n2\n",
       {},
       {"*******le nom du modele ou de la methode n'est pas reconnu",
        "**Detail : mot-cle lu : \"FLCP\" ; les modeles connus sont flcp et bimatrix"}},
      {"5: another word after the keyword",
       "#type: flcp extra\n2\n",
       {},
       {"**Erreur dans entree dimension"},
       "",
       255},
      {"5: n too large",
       "#type: flcp\n99999999999\n",
       {},
       {"**Erreur dans entree dimension"},
       "",
       255},
      {"5: the file ends after the dimension",
       "#type: flcp\n2\n",
       {},
       {"**Erreur dans entree nom matrice"},
       "",
       255},
      {"5: the file ends after the matrix",
       "#type: flcp\n2\n\nM\n2 1\n1 2\n",
       {},
       {"**Erreur dans entree nom vecteur"},
       "",
       255},
      {"5: a vector name of more than five characters",
       "#type: flcp\n2\n\nM\n2 1\n1 2\n\nvecteur\n-5 -6\n",
       {},
       {"**Erreur dans entree vecteur"},
       "",
       255},
      {"5: m < 1", "#type: bimatrix\n0\n2\n", {}, {"**Erreur dans entree nb ligne"}, "", 255},
      {"5: n < 1", "#type: bimatrix\n2\n0\n", {}, {"**Erreur dans entree nb col"}, "", 255},
      {"5: the file ends after a game's sizes",
       "#type: bimatrix\n2\n2\n",
       {},
       {"**Erreur dans entree"},
       "",
       255},
      {"5: the file ends after A",
       "#type: bimatrix\n2\n2\n\nA\n1 2\n2 1\n",
       {},
       {"**Erreur dans entree nom"},
       "",
       255},
      {"5: a value of B is not a number",
       "#type: bimatrix\n2\n2\n\nA\n1 2\n2 1\n\nB\n1 x\n2 1\n",
       {},
       {"**Erreur dans entree matrice B"},
       "",
       255},
      {"5: a decimal comma inside a row names the comma's column",
       "#type: flcp\n2\n\nM\n2,5 1\n1 2\n\nq\n-5 -6\n",
       {},
       {"**Erreur dans entree Matrice", "**Detail : ligne 5, colonne 2 : …"},
       "",
       255},

      // 5. The line **Image: exactly when --svg draws nothing.
      {"5: an LCP that ends on a ray has its picture",
       "examples/flcp-no-solution-ray",
       {"--svg", "image.svg"},
       {"Pas de solution"},
       "**Image",
       0,
       true},
      {"5: a game at the pivot limit has its picture",
       "examples/game-degenerate-cycling",
       {"--svg", "image.svg"},
       {"******Dans lcp Pas de solutions (Sortie lemke)…"},
       "**Image",
       0,
       true},
      {"3.11, 5: an LCP of order 3 has none",
       "examples/flcp-cycling",
       {"--svg", "image.svg"},
       {"**Image : pas d'image, un LCP d'ordre 3 (l'image est celle d'un LCP d'ordre 2)"},
       "",
       0,
       false},
      {"4.9, 5: a game where a player has one strategy has none",
       "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n2 1\n",
       {"--svg", "image.svg"},
       {"**Image : pas d'image, un jeu 1 x 2…"},
       "",
       0,
       false},
      {"5: a run that reads no problem has none: an unknown keyword",
       "#type: lcp\n",
       {"--svg", "image.svg"},
       {"**Image : pas d'image, aucun probleme n'a ete resolu"},
       "",
       0,
       false},
      {"5: a run that reads no problem has none: a block that cannot be read",
       avecSeparateur("-----", "\n"),
       {"--svg", "image.svg"},
       {"**Image : pas d'image, aucun probleme n'a ete resolu"},
       "",
       255,
       false},
      {"5: a run refused with status 2 says that it draws no picture",
       "examples/game-3x2-three-equilibria",
       {"--svg", "image.svg", "--label", "5"},
       {"**Image : pas d'image, l'option refusee arrete la resolution"},
       "",
       2,
       false},
      {"5: --all draws the path of the run without --all",
       "examples/game-3x2-three-equilibria",
       {"--svg", "image.svg", "--all", "--quiet"},
       {"Nombre d'equilibres extremes : 3"},
       "**Image",
       0,
       true},

      // 9. Labels and --all.
      {"9: a label outside the game is refused, with status 2 and no pause",
       "examples/game-3x2-three-equilibria",
       {"--label", "5"},
       {"**Erreur --label 5 : …"},
       " ************ Tapez sur ENTREE",
       2},
      {"9: --label on an flcp problem is refused the same way",
       "examples/flcp-walkthrough",
       {"--label", "0"},
       {"**Erreur --label ne s'applique qu'a un jeu bimatriciel"},
       " ************ Tapez sur ENTREE",
       2},
      {"9: with a single strategy for player 2 the default label is m",
       "#type: bimatrix\n3\n1\n\nA\n1\n2\n3\n\nB\n2\n1\n3\n",
       {"--explain"},
       {"-- On abandonne l'etiquette de z_3 (joueur 2, strategie 0) : …"}},
      {"9: --all --quiet writes the banners and the two loss matrices",
       "examples/game-3x2-three-equilibria",
       {"--all", "--quiet"},
       {"*******Le modele est un jeu bimatriciel",
        "*******La methode est un lemke-howson (sur des matrices de pertes positives)",
        "*****Lecture correcte", "****Entree dans calcul", "",
        "*******Affichage matrice des pertes du joueur 1 (val positive)", "4.00000   4.00000   ",
        "5.00000   2.00000   ", "7.00000   1.00000   ", "",
        "*******Affichage matrice des pertes du joueur 2 (val positive)"},
       "=========== Chemin"},
      {"9: without --quiet, --all heads each path's trace with its start and label",
       "examples/game-3x2-three-equilibria",
       {"--all"},
       {"=========== Chemin 6 : equilibre 1, etiquette 0 ==========="}},
      {"10: on an LCP, --all comes after Lemke's method and its trace as usual",
       "examples/flcp-walkthrough",
       {"--all", "--no-pause"},
       {"Solution z", "0  1.3333333333", "1  2.3333333333", "", "fin", "", "",
        "*******Toutes les solutions du LCP (sommets complementaires)*******"}},
      {"10: an unbounded set of solutions names its direction",
       "#type: flcp\n1\n\nM\n0\n\nq\n0\n",
       {"--all", "--quiet", "--no-pause"},
       {"Ensembles convexes maximaux de solutions :", "  ensemble 1 : solution 1, direction 1"}},
      {"10: beyond order 16 --all is refused once the file is read, with status 2",
       ordre17,
       {"--all"},
       {"**Erreur --all liste toutes les solutions d'un flcp d'ordre 16 au plus (ordre lu : 17) "
        ": …"},
       " ************ Tapez sur ENTREE",
       2},
  };
  // 4.8: every label but the default one leads the degenerate game to row 1
  // against column 0.
  for (const char* k : {"0", "1", "2", "3", "5"})
    a.push_back({std::string("4.8: the degenerate game from label ") + k,
                 "examples/game-degenerate-cycling",
                 {"--label", k, "--quiet"},
                 ligne1colonne0});
  // 9: the label decides which equilibrium of the 3 x 2 game a run finds.
  for (const char* k : {"0", "2", "3"})
    a.push_back({std::string("9: the 3 x 2 game from label ") + k + " finds x = (1, 0, 0)",
                 "examples/game-3x2-three-equilibria",
                 {"--label", k, "--quiet"},
                 {"Solution x", "0  1.0000000000", "1  0.0000000000", "2  0.0000000000",
                  "Solution y", "0  1.0000000000", "1  0.0000000000"}});
  for (const char* k : {"1", "4"})
    a.push_back({std::string("9: the 3 x 2 game from label ") + k + " finds x = (0, 1/3, 2/3)",
                 "examples/game-3x2-three-equilibria",
                 {"--label", k, "--quiet"},
                 {"Solution x", "0  0.0000000000", "1  0.3333333333", "2  0.6666666667",
                  "Solution y", "0  0.3333333333", "1  0.6666666667"}});
  return a;
}

class AffirmationDuGuide : public ::testing::TestWithParam<Affirmation> {};

TEST_P(AffirmationDuGuide, SeVerifie) {
  const Affirmation& a = GetParam();
  std::string contenu = a.probleme;
  if (a.probleme.starts_with("examples/")) {
    const fs::path fichier = cheminExemple(a.probleme.substr(9));
    ASSERT_TRUE(fs::is_regular_file(fichier)) << fichier;
    contenu = lire(fichier);
  }
  const ExecutionProgramme r = lancerProgramme(contenu, a.options);
  ASSERT_TRUE(r.termine) << "the program did not exit normally";
  EXPECT_EQ(r.statut, a.statut);
  const Lignes sortie = lignes(r.sortie);
  if (!a.lignes.empty()) {
    EXPECT_NE(
        std::search(sortie.begin(), sortie.end(), a.lignes.begin(), a.lignes.end(), ligneConforme),
        sortie.end())
        << "expected, as consecutive lines:\n"
        << joindre(a.lignes) << "output:\n"
        << r.sortie;
  }
  if (!a.jamais.empty()) {
    for (const std::string& l : sortie)
      EXPECT_FALSE(l.starts_with(a.jamais)) << "a line begins \"" << a.jamais << "\": " << l;
  }
  if (a.image) {
    EXPECT_EQ(r.fichiers.count("image.svg") == 1, *a.image) << "the picture";
  }
}

INSTANTIATE_TEST_SUITE_P(Guide, AffirmationDuGuide, ::testing::ValuesIn(affirmationsDuGuide()),
                         [](const auto& info) {
                           std::string nom;
                           for (char c : info.param.passage)
                             if (std::isalnum(static_cast<unsigned char>(c)))
                               nom += c;
                             else if (!nom.empty() && nom.back() != '_')
                               nom += '_';
                           while (!nom.empty() && nom.back() == '_') nom.pop_back();
                           return nom;
                         });

// 3.10: the doubles between 4 and 8 are 2^-50 apart, which is one unit in
// the last place of 6.
TEST(Guide, EcartDesDoublesEntre4Et8) {
  for (double x : {4.0, 5.0, 6.0, 7.0, std::nextafter(8.0, 0.0)})
    EXPECT_EQ(std::nextafter(x, 8.0) - x, std::ldexp(1.0, -50)) << x;
  EXPECT_EQ(uniteDernierePlaceDe6(), "8.88178e-16");
}

// 3.12: the LCP whose method ends on a ray (a claim of the table above) has
// the solution z = (1, 1), w = 0 all the same.
TEST(Guide, LeRayonSansSemiDefiniePositiveNeProuveRien) {
  const Mat M = {{-1, 2}, {2, -1}};
  EXPECT_EQ(ecartsLcp(M, {-1, -1}, {0, 0}, {1, 1}, 0), "");
}

// 3.12: of the gallery, only the cycling examples write a line
// "**Attention": flcp-cycling with and without --lexico, the degenerate game
// without it only.
TEST(Guide, SeulsLesExemplesQuiCyclentAvertissent) {
  for (const std::string& nom : nomsDesExemples())
    for (const bool lexico : {false, true}) {
      const std::vector<std::string> options = lexico
                                                   ? std::vector<std::string>{"--lexico", "--quiet"}
                                                   : std::vector<std::string>{"--quiet"};
      const std::string sortie = lancerProgramme(lire(cheminExemple(nom)), options).sortie;
      const bool avertit = sortie.starts_with("**Attention") ||
                           sortie.find("\n**Attention") != std::string::npos;
      EXPECT_EQ(avertit, nom == "flcp-cycling" || (nom == "game-degenerate-cycling" && !lexico))
          << "examples/" << nom << (lexico ? " --lexico" : "");
    }
}

// 1: section 1 names every option that --help lists.
TEST(Guide, LaSection1NommeChaqueOption) {
  const std::string aide = lancerProgramme(std::nullopt, {"--help"}).sortie;
  const std::string guide = lire(LEMKE_GUIDE);
  const std::size_t debut = guide.find("\n## 1. "), fin = guide.find("\n## 2. ");
  ASSERT_NE(debut, std::string::npos);
  ASSERT_NE(fin, std::string::npos);
  const std::string section1 = guide.substr(debut, fin - debut);
  int options = 0;
  for (const std::string& l : lignes(aide)) {
    // "  -q, --quiet  ..." or "      --svg FICHIER ...": the words that begin with '-'.
    if (!l.starts_with("  ")) continue;
    std::istringstream mots(l);
    for (std::string mot; mots >> mot && mot.starts_with("-");) {
      if (mot.ends_with(",")) mot.pop_back();
      ++options;
      const bool nommee = section1.find("`" + mot + "`") != std::string::npos ||
                          section1.find("`" + mot + " ") != std::string::npos;
      EXPECT_TRUE(nommee) << "section 1 does not name " << mot;
    }
  }
  EXPECT_GE(options, 10) << "the options of --help were not found:\n" << aide;
}

}  // namespace
