// The gallery of examples/ and the trace excerpts of docs/guide.md, checked
// against the built program, run in a temporary directory with standard
// input at its end.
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
// An output marker may add the program's options after the name, as in
//   <!-- output: examples/<name> --lexico --explain -->
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lignes = std::vector<std::string>;
using Vecteur = std::vector<double>;
using Matrice = std::vector<Vecteur>;

// Printed values are rounded to ten decimals (displayed matrices to five,
// which is exact for the gallery's short decimals); this covers that rounding
// in the sums and products of the checks below.
constexpr double kTolerance = 1e-9;

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

Lignes decouper(const std::string& texte) {
  Lignes l;
  std::istringstream s(texte);
  for (std::string ligne; std::getline(s, ligne);) l.push_back(ligne);
  return l;
}

struct Execution {
  std::string sortie;
  int statut = -1;
};

// The program's output and exit status with `contenu` as ./inputs.dat and
// the command line's `options`.
Execution lancer(const std::string& contenu, const std::string& options = "") {
  char modele[] = "/tmp/lemke-galerie-XXXXXX";
  if (mkdtemp(modele) == nullptr) return {};
  const fs::path dossier = modele;
  std::ofstream(dossier / "inputs.dat", std::ios::binary) << contenu;
  const std::string commande = "cd '" + dossier.string() + "' && '" LEMKE_PROGRAMME "' " +
                               options + " </dev/null >sortie.txt 2>&1";
  const int brut = std::system(commande.c_str());
  Execution e;
  e.sortie = lire(dossier / "sortie.txt");
  e.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
  fs::remove_all(dossier);
  return e;
}

// ------------------------------------------------------------ the gallery

struct Exemple {
  std::string nom;
  std::string contenu;   // the whole file
  std::string probleme;  // the file without its note
  std::string reponse;   // the text after "answer:"
};

// Every example folder, sorted by name; a file without a note or without
// exactly one answer line fails the test.
std::vector<Exemple> exemples() {
  std::vector<Exemple> liste;
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES)) {
    if (!fs::is_regular_file(d.path() / "inputs.dat")) continue;
    Exemple e;
    e.nom = d.path().filename().string();
    e.contenu = lire(d.path() / "inputs.dat");
    const auto note = e.contenu.find("\nNote:");
    EXPECT_NE(note, std::string::npos) << e.nom << ": no line \"Note:\" after the last block";
    if (note == std::string::npos) continue;
    e.probleme = e.contenu.substr(0, note + 1);
    int reponses = 0;
    for (const std::string& l : decouper(e.contenu.substr(note + 1)))
      if (l.rfind("answer:", 0) == 0) {
        ++reponses;
        e.reponse = l.substr(7);
      }
    EXPECT_EQ(reponses, 1) << e.nom << ": the note needs exactly one line \"answer: ...\"";
    liste.push_back(e);
  }
  std::sort(liste.begin(), liste.end(),
            [](const Exemple& a, const Exemple& b) { return a.nom < b.nom; });
  return liste;
}

// "4/3", "-1", "0.5".
double nombre(const std::string& s) {
  const auto barre = s.find('/');
  if (barre == std::string::npos) return std::stod(s);
  return std::stod(s.substr(0, barre)) / std::stod(s.substr(barre + 1));
}

// The vector "(a, b, ...)" that follows `nom =` in the answer.
std::optional<Vecteur> vecteurDeReponse(const std::string& reponse, const std::string& nom) {
  const std::regex motif("\\b" + nom + "\\s*=\\s*\\(([^)]*)\\)");
  std::smatch m;
  if (!std::regex_search(reponse, m, motif)) return std::nullopt;
  Vecteur v;
  std::istringstream s(m[1].str());
  for (std::string terme; std::getline(s, terme, ',');) v.push_back(nombre(terme));
  return v;
}

std::size_t indexDe(const Lignes& L, const std::string& ligne) {
  return static_cast<std::size_t>(std::find(L.begin(), L.end(), ligne) - L.begin());
}

// The values of the display "i  v" that follows the line `titre`.
Vecteur vecteurAffiche(const Lignes& L, const std::string& titre) {
  Vecteur v;
  for (std::size_t i = indexDe(L, titre) + 1; i < L.size(); ++i) {
    std::istringstream s(L[i]);
    std::size_t indice;
    double valeur;
    if (!(s >> indice >> valeur) || indice != v.size()) break;
    v.push_back(valeur);
  }
  return v;
}

// The rows of the matrix displayed after the line `titre` (rows separated
// by empty lines or not), up to the first line that is not a row.
Matrice matriceAffichee(const Lignes& L, const std::string& titre, std::size_t lignes) {
  Matrice M;
  for (std::size_t i = indexDe(L, titre) + 1; i < L.size() && M.size() < lignes; ++i) {
    if (L[i].empty()) continue;
    std::istringstream s(L[i]);
    Vecteur ligne;
    for (double v; s >> v;) ligne.push_back(v);
    if (ligne.empty()) break;
    M.push_back(ligne);
  }
  return M;
}

struct FinDeMethode {
  int retour = 0, sortie = 0, terminaison = 0;  // the three numbers of the exit line
  int derniereIteration = -1;                   // the number of the last iteration line
};

FinDeMethode finDe(const std::string& trace) {
  FinDeMethode s;
  const std::regex fin("Sortie Algo retour (-?\\d+) sortie (-?\\d+) et variable de terminaison (\\d+)");
  for (std::sregex_iterator it(trace.begin(), trace.end(), fin), e; it != e; ++it) {
    s.retour = std::stoi((*it)[1]);
    s.sortie = std::stoi((*it)[2]);
    s.terminaison = std::stoi((*it)[3]);
  }
  const std::regex iteration("Iteration (\\d+) de lemke");
  for (std::sregex_iterator it(trace.begin(), trace.end(), iteration), e; it != e; ++it)
    s.derniereIteration = std::stoi((*it)[1]);
  return s;
}

void attendreProche(const Vecteur& obtenu, const Vecteur& attendu, const std::string& quoi) {
  ASSERT_EQ(obtenu.size(), attendu.size()) << quoi;
  for (std::size_t i = 0; i < attendu.size(); ++i)
    EXPECT_NEAR(obtenu[i], attendu[i], kTolerance) << quoi << ", entry " << i;
}

// The solution of an LCP: the stated z, and w - M z = q, w >= 0, z >= 0,
// w_i z_i = 0 on the printed values.
void verifierLcp(const Lignes& L, const Vecteur& zAttendu) {
  const Vecteur q = vecteurAffiche(L, "*******Affichage du probleme le vecteur");
  const std::size_t n = q.size();
  const Matrice M = matriceAffichee(L, "*******Affichage du probleme la matrice", n);
  const Vecteur w = vecteurAffiche(L, "Solution w"), z = vecteurAffiche(L, "Solution z");
  ASSERT_EQ(M.size(), n);
  ASSERT_EQ(w.size(), n) << "no \"Solution w\"";
  attendreProche(z, zAttendu, "Solution z");
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_EQ(M[i].size(), n);
    double Mz = 0;
    for (std::size_t j = 0; j < n; ++j) Mz += M[i][j] * z[j];
    EXPECT_NEAR(w[i] - Mz, q[i], kTolerance) << "row " << i << " of w - M z = q";
    EXPECT_GE(w[i], -kTolerance) << "w_" << i;
    EXPECT_GE(z[i], -kTolerance) << "z_" << i;
    EXPECT_NEAR(w[i] * z[i], 0.0, kTolerance) << "w_" << i << " z_" << i;
  }
}

// Every strategy of positive weight must have the least expected loss
// against the other player's mix: pertes[k] is the loss of strategy k.
void meilleuresReponses(const Vecteur& poids, const Vecteur& pertes, const std::string& joueur) {
  const double moindre = *std::min_element(pertes.begin(), pertes.end());
  for (std::size_t k = 0; k < poids.size(); ++k)
    if (poids[k] > 0) {
      EXPECT_LE(pertes[k], moindre + kTolerance)
          << joueur << "'s strategy " << k << " has weight " << poids[k]
          << " but is not a best reply";
    }
}

// The equilibrium of a game: the stated x and y, and the best-reply property
// of the printed strategies against the losses as read.
void verifierJeu(const Lignes& L, const Vecteur& xAttendu, const Vecteur& yAttendu) {
  const Vecteur x = vecteurAffiche(L, "Solution x"), y = vecteurAffiche(L, "Solution y");
  attendreProche(x, xAttendu, "Solution x");
  attendreProche(y, yAttendu, "Solution y");
  const std::size_t m = x.size(), n = y.size();
  const Matrice A = matriceAffichee(L, "*******Affichage matrice des pertes du joueur 1 (val positive)", m);
  const Matrice B = matriceAffichee(L, "*******Affichage matrice des pertes du joueur 2 (val positive)", m);
  ASSERT_EQ(A.size(), m);
  ASSERT_EQ(B.size(), m);
  Vecteur perte1(m, 0.0), perte2(n, 0.0);
  for (std::size_t i = 0; i < m; ++i) {
    ASSERT_EQ(A[i].size(), n);
    ASSERT_EQ(B[i].size(), n);
    for (std::size_t j = 0; j < n; ++j) {
      perte1[i] += A[i][j] * y[j];
      perte2[j] += B[i][j] * x[i];
    }
  }
  meilleuresReponses(x, perte1, "player 1");
  meilleuresReponses(y, perte2, "player 2");
}

TEST(Galerie, AuMoinsDixExemples) { EXPECT_GE(exemples().size(), 10u); }

// The program's output bears out the answer stated in each note.
TEST(Galerie, ReponsesDesNotes) {
  for (const Exemple& e : exemples()) {
    SCOPED_TRACE("examples/" + e.nom + ", answer:" + e.reponse);
    const Execution run = lancer(e.contenu);
    const Lignes L = decouper(run.sortie);
    const FinDeMethode fin = finDe(run.sortie);
    EXPECT_EQ(run.statut, 0);
    if (run.sortie.find("Lecture correcte\n") == std::string::npos) {
      ADD_FAILURE() << "the problem is not read:\n" << run.sortie;
      continue;
    }
    const bool jeu = run.sortie.find("*******Le modele est un jeu bimatriciel\n") != std::string::npos;
    const auto z = vecteurDeReponse(e.reponse, "z");
    const auto x = vecteurDeReponse(e.reponse, "x"), y = vecteurDeReponse(e.reponse, "y");
    const bool rayon = e.reponse.find("(ray)") != std::string::npos;
    const bool limite = e.reponse.find("(pivot limit)") != std::string::npos;
    if (z) {
      EXPECT_FALSE(jeu);
      verifierLcp(L, *z);
    } else if (x && y) {
      EXPECT_TRUE(jeu);
      verifierJeu(L, *x, *y);
    } else if (e.reponse.find("no solution") != std::string::npos && (rayon || limite)) {
      EXPECT_FALSE(jeu);
      EXPECT_NE(run.sortie.find("\nPas de solution\nfin\n"), std::string::npos);
      EXPECT_EQ(run.sortie.find("Solution z"), std::string::npos);
    } else if (e.reponse.find("no equilibrium found") != std::string::npos && (rayon || limite)) {
      EXPECT_TRUE(jeu);
      EXPECT_NE(run.sortie.find("******Dans lcp Pas de solutions (Sortie lemke)"), std::string::npos);
      EXPECT_EQ(run.sortie.find("Solution x"), std::string::npos);
    } else {
      ADD_FAILURE() << "the answer line is not understood";
      continue;
    }
    if (rayon) {
      EXPECT_EQ(fin.retour, -1) << "the method must end on a ray";
    }
    if (limite) {
      // Lemke's method gives up after iteration 2n + 10, the Lemke-Howson loop
      // after iteration 2N + 11; n and N are the number of entries of q.
      const int lignes = static_cast<int>(
          vecteurAffiche(L, jeu ? "#######Affichage du probleme le vecteur"
                                : "*******Affichage du probleme le vecteur")
              .size());
      EXPECT_EQ(fin.derniereIteration, 2 * lignes + (jeu ? 11 : 10)) << "not the pivot limit";
      EXPECT_NE(fin.retour, -1) << "the method ended on a ray, not on the pivot limit";
      EXPECT_EQ(fin.terminaison, 0);
    }
  }
}

// Nothing after the last block is read: each file gives the same output and
// status with its note and without it.
TEST(Galerie, NoteJamaisLue) {
  for (const Exemple& e : exemples()) {
    SCOPED_TRACE("examples/" + e.nom);
    const Execution avec = lancer(e.contenu), sans = lancer(e.probleme);
    EXPECT_EQ(avec.statut, sans.statut);
    EXPECT_EQ(avec.sortie, sans.sortie);
  }
}

// -------------------------------------------------------------- the guide

struct Bloc {
  std::string genre;  // "output", "input" or "file"
  std::string cible;  // what follows it in the marker
  std::string options;  // the options of an output's run
  Lignes lignes;
  std::size_t ligneGuide;  // line of the marker, from 1
};

// The marked fenced blocks of the guide, in order.
std::vector<Bloc> blocsDuGuide() {
  const Lignes G = decouper(lire(LEMKE_GUIDE));
  const std::regex marque("<!-- (output|input|file): (\\S+)((?: --?[a-z][-a-z]*(?: [0-9]+)?)*) -->");
  std::vector<Bloc> blocs;
  for (std::size_t i = 0; i < G.size(); ++i) {
    std::smatch m;
    if (!std::regex_match(G[i], m, marque)) continue;
    Bloc b{m[1], m[2], m[3], {}, i + 1};
    std::size_t j = i + 1;
    if (j >= G.size() || G[j].rfind("```", 0) != 0) {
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
  std::map<std::string, Lignes> sorties;       // outputs already computed, by target and options
  int extraits = 0;
  for (const Bloc& b : blocs) {
    SCOPED_TRACE("docs/guide.md:" + std::to_string(b.ligneGuide) + " (" + b.genre + ": " +
                 b.cible + ")");
    if (b.genre == "input") {
      entrees[b.cible] = joindre(b.lignes);
    } else if (b.genre == "file") {
      const fs::path fichier = fs::path(LEMKE_EXEMPLES).parent_path() / b.cible;
      EXPECT_TRUE(contientLignes(decouper(lire(fichier)), b.lignes))
          << "the file shown is not in " << b.cible;
    } else {
      ++extraits;
      const std::string execution = b.cible + b.options;
      if (!sorties.count(execution)) {
        std::string contenu;
        if (b.cible.rfind("examples/", 0) == 0) {
          const fs::path fichier = fs::path(LEMKE_EXEMPLES).parent_path() / b.cible / "inputs.dat";
          if (!fs::exists(fichier)) {
            ADD_FAILURE() << "no such example";
            continue;
          }
          contenu = lire(fichier);
        } else if (entrees.count(b.cible)) {
          contenu = entrees[b.cible];
        } else {
          ADD_FAILURE() << "no input block of that name before it";
          continue;
        }
        sorties[execution] = decouper(lancer(contenu, b.options).sortie);
      }
      EXPECT_TRUE(contientLignes(sorties[execution], b.lignes))
          << "this excerpt is not in the program's output:\n"
          << joindre(b.lignes);
    }
  }
  EXPECT_GE(extraits, 10) << "the guide's excerpts were not found";
}

}  // namespace
