// The pictures of --svg, checked against the built program's own trace: the
// file is well-formed XML, the path's points are the states the trace shows,
// the best-response regions tile each simplex and carry the right labels,
// librsvg renders it without complaint, and a problem without a picture
// changes the run by one line only. The guide's pictures are the program's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "aide.h"
#include "image.h"

namespace fs = std::filesystem;

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Not;

// ------------------------------------------------------------ a small XML reader

struct Element {
  std::string nom;
  std::map<std::string, std::string> attributs;
  std::vector<std::unique_ptr<Element>> enfants;
  std::string texte;

  std::string attribut(const std::string& a) const {
    auto it = attributs.find(a);
    return it == attributs.end() ? "" : it->second;
  }
  bool aLaClasse(const std::string& c) const {
    std::istringstream s(attribut("class"));
    for (std::string mot; s >> mot;)
      if (mot == c) return true;
    return false;
  }
  // Every descendant (itself included) of class c, in document order.
  void chercher(const std::string& c, std::vector<const Element*>& r) const {
    if (aLaClasse(c)) r.push_back(this);
    for (const auto& e : enfants) e->chercher(c, r);
  }
  std::vector<const Element*> deClasse(const std::string& c) const {
    std::vector<const Element*> r;
    chercher(c, r);
    return r;
  }
  const Element* parId(const std::string& id) const {
    if (attribut("id") == id) return this;
    for (const auto& e : enfants)
      if (const Element* t = e->parId(id)) return t;
    return nullptr;
  }
};

// A well-formedness parser for the XML the program writes: a declaration,
// comments, elements, attributes in quotes, text and the five entities.
// Returns the root, or null with `erreur` set.
class LecteurXml {
 public:
  explicit LecteurXml(const std::string& t) : t_(t) {}

  std::unique_ptr<Element> lire(std::string& erreur) {
    try {
      passerProlog();
      auto racine = element();
      passerBlancsEtCommentaires();
      if (i_ != t_.size()) echec("du texte apres l'element racine");
      return racine;
    } catch (const std::runtime_error& e) {
      erreur = e.what();
      return nullptr;
    }
  }

 private:
  [[noreturn]] void echec(const std::string& quoi) {
    throw std::runtime_error(quoi + " a l'octet " + std::to_string(i_));
  }
  bool devant(const char* s) const { return t_.compare(i_, std::strlen(s), s) == 0; }
  void attendre(const char* s) {
    if (!devant(s)) echec(std::string("attendu ") + s);
    i_ += std::strlen(s);
  }
  void passerBlancs() {
    while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
  }
  void passerBlancsEtCommentaires() {
    for (;;) {
      passerBlancs();
      if (!devant("<!--")) return;
      const auto fin = t_.find("-->", i_);
      if (fin == std::string::npos) echec("commentaire non ferme");
      i_ = fin + 3;
    }
  }
  void passerProlog() {
    if (devant("<?xml")) {
      const auto fin = t_.find("?>", i_);
      if (fin == std::string::npos) echec("declaration non fermee");
      i_ = fin + 2;
    }
    passerBlancsEtCommentaires();
  }
  std::string nom() {
    const std::size_t debut = i_;
    while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '-' ||
                              t_[i_] == '_' || t_[i_] == ':' || t_[i_] == '.'))
      ++i_;
    if (i_ == debut) echec("nom attendu");
    return t_.substr(debut, i_ - debut);
  }
  std::string entites(const std::string& brut) {
    std::string r;
    for (std::size_t k = 0; k < brut.size(); ++k) {
      if (brut[k] == '<') echec("'<' dans du texte");
      if (brut[k] != '&') {
        r += brut[k];
        continue;
      }
      static const std::pair<const char*, char> kEntites[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool connue = false;
      for (const auto& [e, c] : kEntites)
        if (brut.compare(k, std::strlen(e), e) == 0) {
          r += c;
          k += std::strlen(e) - 1;
          connue = true;
          break;
        }
      if (!connue) echec("entite inconnue");
    }
    return r;
  }
  std::unique_ptr<Element> element() {
    attendre("<");
    auto e = std::make_unique<Element>();
    e->nom = nom();
    for (;;) {
      passerBlancs();
      if (devant("/>")) {
        i_ += 2;
        return e;
      }
      if (devant(">")) {
        ++i_;
        break;
      }
      const std::string a = nom();
      passerBlancs();
      attendre("=");
      passerBlancs();
      if (i_ >= t_.size() || (t_[i_] != '"' && t_[i_] != '\'')) echec("guillemet attendu");
      const char q = t_[i_++];
      const auto fin = t_.find(q, i_);
      if (fin == std::string::npos) echec("valeur non fermee");
      if (e->attributs.count(a)) echec("attribut repete " + a);
      e->attributs[a] = entites(t_.substr(i_, fin - i_));
      i_ = fin + 1;
    }
    for (;;) {
      const auto lt = t_.find('<', i_);
      if (lt == std::string::npos) echec("element " + e->nom + " non ferme");
      e->texte += entites(t_.substr(i_, lt - i_));
      i_ = lt;
      if (devant("<!--")) {
        passerBlancsEtCommentaires();
      } else if (devant("</")) {
        i_ += 2;
        if (nom() != e->nom) echec("fermeture de " + e->nom + " attendue");
        passerBlancs();
        attendre(">");
        return e;
      } else {
        e->enfants.push_back(element());
      }
    }
  }

  const std::string& t_;
  std::size_t i_ = 0;
};

// ------------------------------------------------------------ running the program

// The program on the file `probleme` (a path from the run's folder) with
// --no-pause and `options` before it, in a folder that holds `fichiers`.
ExecutionProgramme lancer(const std::string& probleme, std::vector<std::string> options,
                          const Fichiers& fichiers = {}) {
  options.insert(options.begin(), "--no-pause");
  options.push_back(probleme);
  return lancerAvecFichiers(fichiers, options);
}

int statutDe(int brut) { return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1; }

// Whether Debian's SVG renderer (librsvg2-bin) is installed.
bool rsvgPresent() { return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0; }

// The renderer draws `svg` without an error and without a word.
void verifierRendu(const std::string& svg) {
  const DossierTemporaire dossier;
  const fs::path& ici = dossier.chemin();
  ASSERT_FALSE(ici.empty());
  ASSERT_TRUE(ecrireFichiers(ici, {{"image.svg", svg}}));
  const std::string commande = "cd '" + ici.string() +
                               "' && rsvg-convert -o image.png image.svg 2>rsvg.txt";
  EXPECT_EQ(statutDe(std::system(commande.c_str())), 0) << lire(ici / "rsvg.txt");
  EXPECT_THAT(lire(ici / "rsvg.txt"), ::testing::IsEmpty());
}

// ------------------------------------------------------------ the trace's states

using Vecteur = std::vector<double>;
using Matrice = std::vector<Vecteur>;

// A state after a pivot as the trace shows it, with the row of a starting
// pivot relabelled (the trace shows the base of before that relabelling).
struct Etat {
  std::string nom;
  Vecteur q;
  std::vector<int> base;
};

struct Trace {
  std::vector<Etat> etats;
  Vecteur qLu;
  Matrice M, A, B;
  int m = 0, n = 0;  // a game's sizes
  Vecteur x, y;      // a game's answer
};

// The value of a line "i  v" (an index, two blanks, a number in fixed
// notation, nan or inf), or nothing for any other line.
std::optional<double> valeurIndexee(const std::string& ligne) {
  const std::size_t blancs = ligne.find("  ");
  if (blancs == 0 || blancs == std::string::npos) return std::nullopt;
  for (std::size_t i = 0; i < blancs; ++i)
    if (!std::isdigit(static_cast<unsigned char>(ligne[i]))) return std::nullopt;
  std::string valeur = ligne.substr(blancs + 2);
  const std::string sansSigne = valeur.starts_with("-") ? valeur.substr(1) : valeur;
  const bool nombre = !sansSigne.empty() &&
                      sansSigne.find_first_not_of("0123456789.") == std::string::npos;
  if (!nombre && sansSigne != "nan" && sansSigne != "inf") return std::nullopt;
  return std::stod(valeur);
}

// The "i  v" lines from index k on.
Vecteur valeursIndexees(const std::vector<std::string>& l, std::size_t& k) {
  Vecteur v;
  for (; k < l.size(); ++k) {
    const std::optional<double> x = valeurIndexee(l[k]);
    if (!x) break;
    v.push_back(*x);
  }
  return v;
}

// The two integers that `format` (sscanf's) reads from where `debut` stands
// in `ligne`; false when `debut` is not there or the integers are not.
bool deuxEntiers(const std::string& ligne, const char* debut, const char* format, int& a, int& b) {
  const std::size_t p = ligne.find(debut);
  return p != std::string::npos && std::sscanf(ligne.c_str() + p, format, &a, &b) == 2;
}

// The rows of numbers from index k on (empty lines between them skipped), up
// to the next line of text.
Matrice lignesDeNombres(const std::vector<std::string>& l, std::size_t k) {
  Matrice M;
  for (; k < l.size() &&
         (l[k].empty() || std::isdigit(static_cast<unsigned char>(l[k][0])) || l[k][0] == '-');
       ++k) {
    if (l[k].empty()) continue;
    std::istringstream s(l[k]);
    Vecteur r;
    for (double v; s >> v;) r.push_back(v);
    M.push_back(r);
  }
  return M;
}

Trace lireTrace(const std::string& sortie) {
  const std::vector<std::string> l = lignes(sortie);
  Trace t;
  std::string nom;
  int ligneDepart = -1, colonneDepart = -1;
  for (std::size_t k = 0; k < l.size(); ++k) {
    int a = 0, b = 0;
    if (l[k] == "*******Affichage du probleme la matrice") t.M = lignesDeNombres(l, k + 1);
    if (l[k] == "*******Affichage matrice des pertes du joueur 1 (val positive)")
      t.A = lignesDeNombres(l, k + 1);
    if (l[k] == "*******Affichage matrice des pertes du joueur 2 (val positive)")
      t.B = lignesDeNombres(l, k + 1);
    if (l[k] == "*******Affichage du probleme le vecteur") {
      std::size_t j = k + 1;
      t.qLu = valeursIndexees(l, j);
    }
    if (deuxEntiers(l[k], "**Parametres dim ", "**Parametres dim %*d ligne A %d colonnes A %d", a,
                    b)) {
      t.m = a;
      t.n = b;
    }
    if (deuxEntiers(l[k], "Init II : ", "Init II : Pivot ligne %d colonne %d", a, b)) {
      nom = "II";
      ligneDepart = a;
      colonneDepart = b;
    } else if (deuxEntiers(l[k], "Init : ", "Init : Pivot ligne %d colonne %d", a, b)) {
      nom = "I";
      ligneDepart = a;
      colonneDepart = b;
    } else if (const std::size_t p = l[k].find("Iteration ");
               p != std::string::npos &&
               l[k].find(" de lemke : Pivot ligne", p) != std::string::npos &&
               std::sscanf(l[k].c_str() + p, "Iteration %d", &a) == 1) {
      nom = std::to_string(a);
      ligneDepart = -1;
    }
    if (l[k] == "#vecteur q") {
      std::size_t j = k + 1;
      Etat e{nom, valeursIndexees(l, j), {}};
      if (j < l.size() && l[j] == "#base ") {
        ++j;
        for (double v : valeursIndexees(l, j)) e.base.push_back(static_cast<int>(v));
      }
      if (ligneDepart >= 0) e.base[ligneDepart] = colonneDepart;
      t.etats.push_back(e);
      k = j - 1;
    }
    if (l[k] == "Solution x") {
      std::size_t j = k + 1;
      t.x = valeursIndexees(l, j);
    }
    if (l[k] == "Solution y") {
      std::size_t j = k + 1;
      t.y = valeursIndexees(l, j);
    }
  }
  return t;
}

// The value of each variable 0 … 2N in a state.
Vecteur variables(const Etat& e) {
  const std::size_t N = e.q.size();
  Vecteur v(2 * N + 1, 0.0);
  for (std::size_t r = 0; r < N; ++r) v[e.base[r]] = e.q[r];
  return v;
}

// ------------------------------------------------------------ geometry of the picture

struct Point {
  double x, y;
};
using Polygone = std::vector<Point>;

Polygone lirePoints(const std::string& s) {
  Polygone p;
  std::string t = s;
  std::replace(t.begin(), t.end(), ',', ' ');
  std::istringstream f(t);
  for (double x, y; f >> x >> y;) p.push_back({x, y});
  return p;
}

double aire(const Polygone& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    s += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
  return std::fabs(s) / 2;
}

double longueur(const Polygone& p) { return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y); }

// The barycentric coordinates of p in the simplex of 2 or 3 vertices.
Vecteur barycentre(const Polygone& s, Point p) {
  if (s.size() == 2) {
    const double dx = s[1].x - s[0].x, dy = s[1].y - s[0].y;
    const double t = ((p.x - s[0].x) * dx + (p.y - s[0].y) * dy) / (dx * dx + dy * dy);
    return {1 - t, t};
  }
  const double det = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
  const double b1 = ((p.x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (p.y - s[0].y)) / det;
  const double b2 = ((s[1].x - s[0].x) * (p.y - s[0].y) - (p.x - s[0].x) * (s[1].y - s[0].y)) / det;
  return {1 - b1 - b2, b1, b2};
}

// The distance by which p lies inside the convex polygon (negative outside);
// for a segment, inside its extent along it.
double profondeur(const Polygone& p, Point x) {
  if (p.size() == 2) {
    const double l = longueur(p);
    const double t = ((x.x - p[0].x) * (p[1].x - p[0].x) + (x.y - p[0].y) * (p[1].y - p[0].y)) / l;
    return std::min(t, l - t);
  }
  double signe = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    signe += a.x * b.y - a.y * b.x;
  }
  double d = INFINITY;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l == 0) continue;
    const double c = ((b.x - a.x) * (x.y - a.y) - (b.y - a.y) * (x.x - a.x)) / l;
    d = std::min(d, signe > 0 ? c : -c);
  }
  return d;
}

Point centre(const Element& cercle) {
  return {std::stod(cercle.attribut("cx")), std::stod(cercle.attribut("cy"))};
}

// Values printed with ten decimals, pictures in pixels to two: a hundredth of
// a pixel over a simplex of 300 pixels.
constexpr double kToleranceStrategie = 1e-4;

// ------------------------------------------------------------ the table

// An example of the gallery, by the name of its folder.
struct CasImage {
  const char* exemple;
};
void PrintTo(const CasImage& c, std::ostream* o) { *o << c.exemple; }

std::string nomDuCas(const testing::TestParamInfo<CasImage>& i) {
  std::string n = i.param.exemple;
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
}

const CasImage kLCP[] = {
    {"flcp-walkthrough"}, {"flcp-2x2"}, {"flcp-no-pivot-needed"}, {"flcp-no-solution-ray"}};
const CasImage kJeux[] = {{"game-matching-pennies"},
                          {"game-battle-of-the-sexes"},
                          {"game-chicken-negative-losses"},
                          {"game-prisoners-dilemma"},
                          {"bimatrix-2x3"},
                          {"game-3x2-three-equilibria"},
                          {"game-3x3-mixed"},
                          {"game-rock-paper-scissors"},
                          {"game-degenerate-cycling"}};

std::vector<CasImage> tousLesCas() {
  std::vector<CasImage> c(std::begin(kLCP), std::end(kLCP));
  c.insert(c.end(), std::begin(kJeux), std::end(kJeux));
  return c;
}

// The example run with --svg, its picture read and its trace.
class Image : public testing::TestWithParam<CasImage> {
 protected:
  void SetUp() override {
    execution_ = lancer(cheminExemple(GetParam().exemple), {"--svg", "image.svg"});
    ASSERT_EQ(execution_.statut, 0) << execution_.sortie << execution_.erreurs;
    ASSERT_THAT(execution_.fichiers, Contains(Key("image.svg")));
    svg_ = execution_.fichiers.at("image.svg");
    std::string erreur;
    racine_ = LecteurXml(svg_).lire(erreur);
    ASSERT_NE(racine_, nullptr) << erreur;
    trace_ = lireTrace(execution_.sortie);
  }

  ExecutionProgramme execution_;
  std::string svg_;
  std::unique_ptr<Element> racine_;
  Trace trace_;
};

TEST_P(Image, EstUnSvgAutonome) {
  EXPECT_EQ(racine_->nom, "svg");
  EXPECT_EQ(racine_->attribut("xmlns"), "http://www.w3.org/2000/svg");
  for (const char* interdit : {"<script", "href", "@import", "url(", "<image", "<foreignObject"})
    EXPECT_THAT(svg_, Not(HasSubstr(interdit)));
  // The run is the same as without the picture.
  const ExecutionProgramme simple = lancer(cheminExemple(GetParam().exemple), {});
  EXPECT_EQ(execution_.sortie, simple.sortie);
  EXPECT_EQ(execution_.erreurs, simple.erreurs);
}

class ImageJeu : public Image {};
class ImageLCP : public Image {};

// Each player's points are the normalised strategies of the trace's states
// (none while a player plays nothing), and the equilibrium its answer.
TEST_P(ImageJeu, LeCheminEstCeluiDeLaTrace) {
  {
    const int m = trace_.m, n = trace_.n;
    ASSERT_GT(m, 0);
    for (int joueur = 1; joueur <= 2; ++joueur) {
      SCOPED_TRACE("joueur " + std::to_string(joueur));
      const std::string id = "joueur" + std::to_string(joueur);
      const Element* g = racine_->parId(id);
      ASSERT_NE(g, nullptr);
      const std::vector<const Element*> simplexes = g->deClasse("simplexe");
      ASSERT_EQ(simplexes.size(), 1u);
      const Polygone s = lirePoints(simplexes[0]->attribut("points"));
      ASSERT_EQ(static_cast<int>(s.size()), joueur == 1 ? m : n);
      std::vector<const Element*> cercles = g->deClasse("chemin");
      std::size_t k = 0;
      for (const Etat& e : trace_.etats) {
        const Vecteur v = variables(e);
        const int N = m + n, debut = N + (joueur == 1 ? 0 : m), taille = joueur == 1 ? m : n;
        Vecteur x(v.begin() + debut, v.begin() + debut + taille);
        double somme = 0;
        for (double a : x) somme += a;
        if (somme <= 0) continue;  // this player plays nothing yet: no point
        ASSERT_LT(k, cercles.size()) << "etat " << e.nom;
        EXPECT_EQ(cercles[k]->attribut("id"), id + "-" + e.nom);
        const Vecteur b = barycentre(s, centre(*cercles[k]));
        for (int i = 0; i < taille; ++i)
          EXPECT_NEAR(b[i], x[i] / somme, kToleranceStrategie) << e.nom;
        ++k;
      }
      EXPECT_EQ(k, cercles.size());
      // The equilibrium is the answer the program writes.
      const Vecteur& reponse = joueur == 1 ? trace_.x : trace_.y;
      const std::vector<const Element*> equilibres = g->deClasse("equilibre");
      ASSERT_EQ(equilibres.size(), reponse.empty() ? 0u : 1u);
      if (!reponse.empty()) {
        const Vecteur b = barycentre(s, centre(*equilibres[0]));
        for (std::size_t i = 0; i < reponse.size(); ++i)
          EXPECT_NEAR(b[i], reponse[i], kToleranceStrategie);
      }
    }
  }
}

// The points are q + z_art (1, 1) in every state of the trace, and q itself.
TEST_P(ImageLCP, LeCheminEstCeluiDeLaTrace) {
  {
    const Element* plan = racine_->parId("plan");
    ASSERT_NE(plan, nullptr);
    const std::vector<const Element*> cercles = plan->deClasse("chemin");
    ASSERT_EQ(cercles.size(), trace_.etats.size());
    ASSERT_EQ(trace_.qLu.size(), 2u);
    for (std::size_t k = 0; k < cercles.size(); ++k) {
      const Etat& e = trace_.etats[k];
      const double z0 = variables(e)[4];
      EXPECT_EQ(cercles[k]->attribut("id"), "iteration-" + e.nom);
      const Point p = centre(*cercles[k]);
      EXPECT_NEAR(p.x, trace_.qLu[0] + z0, 1e-8 * (1 + std::fabs(p.x))) << e.nom;
      EXPECT_NEAR(p.y, trace_.qLu[1] + z0, 1e-8 * (1 + std::fabs(p.y))) << e.nom;
    }
    const std::vector<const Element*> q = plan->deClasse("q");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(centre(*q[0]).x, trace_.qLu[0], 1e-9);
    EXPECT_NEAR(centre(*q[0]).y, trace_.qLu[1], 1e-9);
  }
}

// Every vertex of a cone's polygon is a non-negative combination of the two
// columns that name it (the identity's and -M's).
TEST_P(ImageLCP, LesConesSontEngendresParLeursColonnes) {
  ASSERT_EQ(trace_.M.size(), 2u);
  const Matrice& M = trace_.M;
  const Point colonnes[2][2] = {{{1, 0}, {0, 1}}, {{-M[0][0], -M[1][0]}, {-M[0][1], -M[1][1]}}};
  int vus = 0;
  for (const Element* c : racine_->deClasse("cone")) {
    const std::string id = c->attribut("id");
    ASSERT_EQ(id.size(), 7u) << id;
    const Point u = colonnes[id[5] - '0'][0], v = colonnes[id[6] - '0'][1];
    const double det = u.x * v.y - u.y * v.x;
    ASSERT_NE(det, 0) << id;
    const Polygone p = lirePoints(c->attribut("points"));
    EXPECT_GT(aire(p), 0) << id;
    for (const Point& s : p) {
      const double a = (s.x * v.y - s.y * v.x) / det, b = (u.x * s.y - u.y * s.x) / det;
      EXPECT_GE(a, -1e-7 * (1 + std::fabs(b))) << id;
      EXPECT_GE(b, -1e-7 * (1 + std::fabs(a))) << id;
    }
    ++vus;
  }
  // The four complementary cones, a degenerate one as a group of rays.
  EXPECT_EQ(vus + racine_->deClasse("cone-degenere").size(), 4u);
}

// The regions lie in their simplex and cover it once: their areas (lengths
// for a segment) add up to the simplex's, and every point of a grid lies in
// one region, strictly inside at most one. At a region's inner points its
// label is a best response (the least loss) of the other player.
TEST_P(ImageJeu, LesRegionsPavantLeSimplexe) {
  const int m = trace_.m, n = trace_.n;
  ASSERT_EQ(static_cast<int>(trace_.A.size()), m);
  ASSERT_EQ(static_cast<int>(trace_.B.size()), m);
  for (int joueur = 1; joueur <= 2; ++joueur) {
    SCOPED_TRACE("joueur " + std::to_string(joueur));
    const std::string id = "joueur" + std::to_string(joueur);
    const Element* g = racine_->parId(id);
    ASSERT_NE(g, nullptr);
    const Polygone s = lirePoints(g->deClasse("simplexe").at(0)->attribut("points"));
    const double total = s.size() == 2 ? longueur(s) : aire(s);
    double somme = 0;
    std::vector<std::pair<int, Polygone>> regions;
    for (const Element* r : g->deClasse("region")) {
      const std::string rid = r->attribut("id");
      const std::string prefixe = id + "-region-";
      ASSERT_EQ(rid.rfind(prefixe, 0), 0u) << rid;
      const Polygone p = lirePoints(r->attribut("points"));
      for (const Point& v : p) EXPECT_GE(profondeur(s, v), -0.01) << rid;
      somme += s.size() == 2 ? longueur(p) : aire(p);
      regions.push_back({std::stoi(rid.substr(prefixe.size())), p});
    }
    EXPECT_NEAR(somme, total, 1e-4 * total);
    // The other player's losses against a point of this simplex.
    auto pertes = [&](const Vecteur& x) {
      Vecteur l;
      if (joueur == 1)
        for (int j = 0; j < n; ++j) {
          double v = 0;
          for (int i = 0; i < m; ++i) v += trace_.B[i][j] * x[i];
          l.push_back(v);
        }
      else
        for (int i = 0; i < m; ++i) {
          double v = 0;
          for (int j = 0; j < n; ++j) v += trace_.A[i][j] * x[j];
          l.push_back(v);
        }
      return l;
    };
    const int premiereAutre = joueur == 1 ? m : 0;
    constexpr int kPas = 24;
    for (int a = 1; a < kPas; ++a)
      for (int b = 0; b < (s.size() == 2 ? 1 : kPas - a); ++b) {
        const Vecteur x =
            s.size() == 2 ? Vecteur{1.0 - a / double(kPas), a / double(kPas)}
                          : Vecteur{1.0 - (a + b + 0.5) / kPas, a / double(kPas), (b + 0.5) / kPas};
        Point p{0, 0};
        for (std::size_t i = 0; i < s.size(); ++i) {
          p.x += x[i] * s[i].x;
          p.y += x[i] * s[i].y;
        }
        int dedans = 0, auBord = 0;
        for (const auto& [etiquette, r] : regions) {
          const double d = profondeur(r, p);
          if (d > 0.05) {
            ++dedans;
            const Vecteur l = pertes(x);
            EXPECT_LE(l[etiquette - premiereAutre], *std::min_element(l.begin(), l.end()) + 1e-9)
                << "etiquette " << etiquette;
          }
          if (d > -0.05) ++auBord;
        }
        EXPECT_LE(dedans, 1) << p.x << "," << p.y;
        EXPECT_GE(auBord, 1) << p.x << "," << p.y;
      }
  }
}

// librsvg draws it, without a warning, and the drawing is far from blank: a
// blank page of the same size compresses to a small fraction of its PNG.
TEST_P(Image, SeDessine) {
  if (!rsvgPresent()) GTEST_SKIP() << "rsvg-convert est absent (paquet Debian librsvg2-bin)";
  const DossierTemporaire dossier;
  const fs::path& ici = dossier.chemin();
  ASSERT_FALSE(ici.empty());
  const std::string largeur = racine_->attribut("width"), hauteur = racine_->attribut("height");
  ASSERT_TRUE(ecrireFichiers(
      ici, {{"image.svg", svg_},
            {"blanc.svg",
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + largeur + "\" height=\"" +
                 hauteur + "\"><rect width=\"100%\" height=\"100%\" fill=\"white\"/></svg>\n"}}));
  const std::string commande = "cd '" + ici.string() +
                               "' && rsvg-convert -o image.png image.svg 2>rsvg.txt"
                               " && rsvg-convert -o blanc.png blanc.svg";
  ASSERT_EQ(statutDe(std::system(commande.c_str())), 0) << lire(ici / "rsvg.txt");
  EXPECT_THAT(lire(ici / "rsvg.txt"), ::testing::IsEmpty());
  ASSERT_TRUE(fs::exists(ici / "image.png"));
  EXPECT_GT(fs::file_size(ici / "image.png"), 5 * fs::file_size(ici / "blanc.png"));
}

INSTANTIATE_TEST_SUITE_P(Galerie, Image, testing::ValuesIn(tousLesCas()), nomDuCas);
INSTANTIATE_TEST_SUITE_P(Galerie, ImageLCP, testing::ValuesIn(kLCP), nomDuCas);
INSTANTIATE_TEST_SUITE_P(Galerie, ImageJeu, testing::ValuesIn(kJeux), nomDuCas);

// ------------------------------------------------------------ runs without a picture

struct CasSansImage {
  const char* nom;
  const char* contenu;  // the problem file, or null for an example
  const char* exemple;
  const char* fichier;  // where --svg writes
};

std::string nomSansImage(const testing::TestParamInfo<CasSansImage>& i) { return i.param.nom; }
void PrintTo(const CasSansImage& c, std::ostream* o) { *o << c.nom; }

class SansImage : public testing::TestWithParam<CasSansImage> {};

// No file `fichier` after the run `avec`, one line beginning "**Image : " at
// its end, and without that line it is the run `sans`, the same without --svg.
void uneLigneEtRienDAutre(const ExecutionProgramme& avec, const ExecutionProgramme& sans,
                          const std::string& fichier) {
  EXPECT_THAT(avec.fichiers, Not(Contains(Key(fichier))));
  EXPECT_EQ(avec.statut, sans.statut);
  EXPECT_EQ(avec.erreurs, sans.erreurs);
  const std::vector<std::string> l = lignes(avec.sortie);
  ASSERT_THAT(l, Contains(::testing::StartsWith("**Image : "))) << avec.sortie;
  EXPECT_THAT(l, Contains(HasSubstr("**Image")).Times(1));
  const std::size_t debut = avec.sortie.find("**Image : ");
  const std::size_t fin = avec.sortie.find('\n', debut);
  std::string retiree = avec.sortie;
  retiree.erase(debut, fin - debut + 1);
  // A message without its own line break gets one before the picture's line.
  if (sans.sortie.size() + 1 == retiree.size() && retiree.back() == '\n') retiree.pop_back();
  EXPECT_EQ(retiree, sans.sortie);
}

TEST_P(SansImage, UneLigneEtRienDAutre) {
  const CasSansImage& c = GetParam();
  Fichiers fichiers;
  if (c.contenu) fichiers["probleme.dat"] = c.contenu;
  const std::string probleme = c.contenu ? "probleme.dat" : cheminExemple(c.exemple).string();
  const ExecutionProgramme avec = lancer(probleme, {"--svg", c.fichier}, fichiers);
  const ExecutionProgramme sans = lancer(probleme, {}, fichiers);
  uneLigneEtRienDAutre(avec, sans, c.fichier);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SansImage,
    testing::Values(
        CasSansImage{"LcpOrdre3", nullptr, "flcp-cycling", "image.svg"},
        CasSansImage{"LcpOrdre4", nullptr, "flcp-quadratic-program", "image.svg"},
        CasSansImage{"LcpOrdre1", "#type: flcp\n1\n\nM\n1\n\nq\n-2\n", nullptr, "image.svg"},
        CasSansImage{"Jeu4x2",
                     "#type: bimatrix\n4\n2\n\nA\n1 2\n2 1\n3 3\n4 4\n\nB\n2 1\n1 2\n1 1\n1 1\n",
                     nullptr, "image.svg"},
        CasSansImage{"Jeu1x2", "#type: bimatrix\n1\n2\n\nA\n1 2\n\nB\n2 1\n", nullptr, "image.svg"},
        CasSansImage{"FichierIllisible", "#type: flcp\nx\n", nullptr, "image.svg"},
        CasSansImage{"ModeleInconnu", "#type: autre\n2\n", nullptr, "image.svg"},
        CasSansImage{"SansEntete", "rien\n", nullptr, "image.svg"},
        CasSansImage{"DossierAbsent", nullptr, "flcp-walkthrough", "absent/image.svg"},
        CasSansImage{"JeuDossierAbsent", nullptr, "game-matching-pennies", "absent/image.svg"}),
    nomSansImage);

// ------------------------------------------------------------ extreme data

// The words of `texte` (runs of ASCII letters) that a writer of numbers
// gives a value that is not finite: "nan", "inf" or "infinity", in any case.
std::vector<std::string> motsNonFinis(const std::string& texte) {
  std::vector<std::string> trouves;
  for (std::size_t i = 0; i < texte.size();) {
    if (!std::isalpha(static_cast<unsigned char>(texte[i]))) {
      ++i;
      continue;
    }
    std::string mot;
    for (; i < texte.size() && std::isalpha(static_cast<unsigned char>(texte[i])); ++i)
      mot += static_cast<char>(std::tolower(static_cast<unsigned char>(texte[i])));
    if (mot == "nan" || mot == "inf" || mot == "infinity") trouves.push_back(mot);
  }
  return trouves;
}

// Data beside which the vectors of length 1 of an LCP's picture vanish, or
// whose path overflows, and losses near the largest double.
struct CasExtreme {
  const char* nom;
  const char* contenu;
  std::vector<std::string> options;
  bool image;           // a picture is drawn; else the run says why not
  const char* attendu;  // in the picture's legend, or in the line "**Image : "
};

std::string nomExtreme(const testing::TestParamInfo<CasExtreme>& i) { return i.param.nom; }
void PrintTo(const CasExtreme& c, std::ostream* o) { *o << c.nom; }

class DonneesExtremes : public testing::TestWithParam<CasExtreme> {};

// Either a well-formed picture in which every number is finite, drawn by
// librsvg without a warning, the run itself unchanged; or no file and the
// one line that says why.
TEST_P(DonneesExtremes, ImageFinieOuLigneQuiDitPourquoi) {
  const CasExtreme& c = GetParam();
  const Fichiers fichiers{{"probleme.dat", c.contenu}};
  std::vector<std::string> options = c.options;
  options.insert(options.end(), {"--svg", "image.svg"});
  const ExecutionProgramme avec = lancer("probleme.dat", options, fichiers);
  const ExecutionProgramme sans = lancer("probleme.dat", c.options, fichiers);
  ASSERT_EQ(sans.statut, 0) << sans.sortie;
  if (!c.image) {
    uneLigneEtRienDAutre(avec, sans, "image.svg");
    const std::vector<std::string> l = lignes(avec.sortie);
    ASSERT_FALSE(l.empty());
    EXPECT_THAT(l.back(), ::testing::StartsWith("**Image : pas d'image, "));
    EXPECT_THAT(l.back(), HasSubstr(c.attendu));
    return;
  }
  ASSERT_THAT(avec.fichiers, Contains(Key("image.svg"))) << avec.sortie;
  EXPECT_EQ(avec.sortie, sans.sortie);
  const std::string& svg = avec.fichiers.at("image.svg");
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(svg).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  EXPECT_EQ(racine->nom, "svg");
  EXPECT_THAT(motsNonFinis(svg), ::testing::IsEmpty());
  EXPECT_THAT(svg, HasSubstr(c.attendu));
  if (rsvgPresent()) verifierRendu(svg);
}

// "#type: flcp" of order 2, M's rows then q.
std::string lcp2(const char* M0, const char* M1, const char* q) {
  return std::string("#type: flcp\n2\n\nM\n") + M0 + "\n" + M1 + "\n\nq\n" + q + "\n";
}
// "#type: bimatrix" of m × n, A's rows then B's, each row's entries in one string.
std::string jeu(int m, int n, const std::vector<const char*>& A,
                const std::vector<const char*>& B) {
  std::string t = "#type: bimatrix\n" + std::to_string(m) + "\n" + std::to_string(n) + "\n\nA\n";
  for (const char* ligne : A) t += std::string(ligne) + "\n";
  t += "\nB\n";
  for (const char* ligne : B) t += std::string(ligne) + "\n";
  return t;
}

const std::string kLcpColonnesMinuscules = lcp2("2e-17 1e-17", "1e-17 2e-17", "-1 -3");
const std::string kLcpGrandeEchelle = lcp2("2e5 1e5", "1e5 2e5", "-1e5 -3e5");
const std::string kLcpMinusculesPartout = lcp2("1e-300 1e-300", "1e-300 1e-300", "-1e-300 -1e-300");
const std::string kLcpPresDeLaLimite = lcp2("1 0", "0 1", "-1e14 -1");
const std::string kLcpJusteAuDela = lcp2("1 0", "0 1", "-1.1e15 -1");
const std::string kLcpMDe1e20 = lcp2("1e20 1", "1 1e20", "-1 -1");
const std::string kLcpQDe1e20 = lcp2("2 1", "1 2", "-1e20 -1");
const std::string kLcpDe1e308 = lcp2("1e308 -1e308", "-1e308 1e308", "-1e308 -1e308");
const std::string kLcpCheminNonFini = lcp2("1e-308 -3e7", "-1e308 3", "1e308 -1e10");
const std::string kLcpExactNonFini = lcp2("2 1e15", "-3e7 1e-17", "2 -1e308");
const std::string kJeuMinuscules = jeu(2, 2, {"1 1e-17", "1e-17 1"}, {"1 1e-17", "1e-17 1"});
const std::string kJeuDe1e20 =
    jeu(2, 3, {"1 1e-17 1", "1e-17 1 1e20"}, {"1e20 1 1e-17", "1 1e-17 1e20"});
const std::string kJeuDiagonaleDe1e308 =
    jeu(3, 3, {"1e308 2 3", "4 1e308 6", "7 8 1e308"}, {"1e308 2 3", "4 1e308 6", "7 8 1e308"});
const std::string kJeuExactDe1e20 = jeu(2, 2, {"1e20 2", "1e14 3"}, {"1e-200 -1e20", "1e14 3"});
const std::string kJeuSignesOpposes =
    jeu(2, 2, {"1e308 -1e308", "-1e308 1e308"}, {"-1e308 1e308", "1e308 -1e308"});
// Decimal data: the picture is set by them, not by the vectors of length 1.
const std::string kLcpDecimal = lcp2("0.2 0.1", "0.1 0.3", "-0.1 -0.2");
const std::string kLcpDecimalRayon = lcp2("-0.1 0.2", "0.3 -0.1", "-0.2 -0.1");
const std::string kJeuDecimal = jeu(2, 2, {"0.1 0.3", "0.3 0.2"}, {"0.2 0.1", "0.1 0.3"});
// 2 × 2 games where a player is indifferent: against one strategy of the
// other (a whole side of the square is a best response), or always.
const std::string kJeuIndifferent = jeu(2, 2, {"1 1", "2 2"}, {"1 1", "2 1"});
const std::string kJeuToutIndifferent = jeu(2, 2, {"1 1", "1 1"}, {"1 1", "1 1"});
const std::string kJeuDe1e300 =
    jeu(3, 3, {"1e300 2 3", "4 1e300 6", "7 8 1e-300"}, {"1e-300 2e300 3", "4 5 6e300", "7 8 9"});

constexpr const char* kTropLoin = "plus de 1e+15 fois la longueur des colonnes de I et de d";
constexpr const char* kNonFini = "le chemin passe par des valeurs qui ne sont pas finies";

INSTANTIATE_TEST_SUITE_P(
    Cas, DonneesExtremes,
    testing::Values(
        CasExtreme{"LcpColonnesMinuscules",
                   kLcpColonnesMinuscules.c_str(),
                   {},
                   true,
                   "z_0, z_1 : moins d'un pixel de long"},
        CasExtreme{"LcpGrandeEchelle",
                   kLcpGrandeEchelle.c_str(),
                   {},
                   true,
                   "w_0, w_1, d : moins d'un pixel de long"},
        CasExtreme{"LcpMinusculesPartout",
                   kLcpMinusculesPartout.c_str(),
                   {},
                   true,
                   "M = ((1e-300, 1e-300), (1e-300, 1e-300))"},
        CasExtreme{"LcpPresDeLaLimite", kLcpPresDeLaLimite.c_str(), {}, true, "q = (-1e+14, -1)"},
        CasExtreme{"LcpPresDeLaLimiteExact",
                   kLcpPresDeLaLimite.c_str(),
                   {"--exact"},
                   true,
                   "w_0, w_1, z_0, z_1, d : moins d'un pixel de long"},
        CasExtreme{"LcpJusteAuDela", kLcpJusteAuDela.c_str(), {}, false, "vont jusqu'a 1.1e+15"},
        CasExtreme{"LcpMDe1e20", kLcpMDe1e20.c_str(), {}, false, kTropLoin},
        CasExtreme{"LcpMDe1e20Exact", kLcpMDe1e20.c_str(), {"--exact"}, false, kTropLoin},
        CasExtreme{"LcpQDe1e20", kLcpQDe1e20.c_str(), {}, false, "vont jusqu'a 1e+20"},
        CasExtreme{"LcpQDe1e20Lexico", kLcpQDe1e20.c_str(), {"--lexico"}, false, kTropLoin},
        CasExtreme{"LcpDe1e308", kLcpDe1e308.c_str(), {}, false, kNonFini},
        CasExtreme{"LcpCheminNonFini", kLcpCheminNonFini.c_str(), {}, false, kNonFini},
        CasExtreme{"LcpExactNonFini", kLcpExactNonFini.c_str(), {"--exact"}, false, kNonFini},
        CasExtreme{"JeuMinuscules", kJeuMinuscules.c_str(), {}, true, "1e-17"},
        CasExtreme{"JeuDe1e20", kJeuDe1e20.c_str(), {}, true, "1e+20"},
        CasExtreme{"JeuDe1e20Quiet", kJeuDe1e20.c_str(), {"--quiet"}, true, "1e+20"},
        CasExtreme{"JeuDiagonaleDe1e308", kJeuDiagonaleDe1e308.c_str(), {}, true, "1e+308"},
        CasExtreme{"JeuExactDe1e20", kJeuExactDe1e20.c_str(), {"--exact"}, true, "1e-200"},
        CasExtreme{"JeuSignesOpposes", kJeuSignesOpposes.c_str(), {}, false, kNonFini},
        CasExtreme{
            "JeuSignesOpposesExact", kJeuSignesOpposes.c_str(), {"--exact"}, false, kNonFini},
        CasExtreme{"JeuDe1e300", kJeuDe1e300.c_str(), {}, false, kNonFini}),
    nomExtreme);

// ------------------------------------------------------------ readable texts

// A text's box in pixels, as a reader would estimate it from the SVG alone:
// 0.6 × font-size per character, the font-size high, its baseline at y.
struct Boite {
  double gauche, droite, haut, bas;
  std::string texte;
};

// The number of characters (code points) of a UTF-8 text.
std::size_t caracteres(const std::string& t) {
  return static_cast<std::size_t>(std::count_if(
      t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Every <text> under e, with the font-size and text-anchor it inherits.
void boites(const Element& e, double taille, const std::string& ancrage, std::vector<Boite>& r) {
  if (!e.attribut("font-size").empty()) taille = std::stod(e.attribut("font-size"));
  const std::string a = e.attribut("text-anchor").empty() ? ancrage : e.attribut("text-anchor");
  if (e.nom == "text") {
    const double x = std::stod(e.attribut("x")), y = std::stod(e.attribut("y"));
    const double l = 0.6 * taille * static_cast<double>(caracteres(e.texte));
    const double g = a == "middle" ? x - l / 2 : a == "end" ? x - l : x;
    r.push_back({g, g + l, y - 0.8 * taille, y + 0.2 * taille, e.texte});
  }
  for (const auto& f : e.enfants) boites(*f, taille, a, r);
}

// A picture to read: an example of the gallery or a problem of these tests.
struct CasLisible {
  std::string nom;
  std::string exemple;  // empty for `contenu`
  std::string contenu;
  std::vector<std::string> options;
};
void PrintTo(const CasLisible& c, std::ostream* o) { *o << c.nom; }
std::string nomLisible(const testing::TestParamInfo<CasLisible>& i) { return i.param.nom; }

std::vector<CasLisible> casLisibles() {
  std::vector<CasLisible> r;
  for (const CasImage& c : tousLesCas())
    for (bool exact : {false, true}) {
      std::string nom = c.exemple;
      std::replace(nom.begin(), nom.end(), '-', '_');
      r.push_back({exact ? nom + "_exact" : nom, c.exemple, "",
                   exact ? std::vector<std::string>{"--exact"} : std::vector<std::string>{}});
    }
  // Under --all, each game's picture of its equilibria.
  for (const CasImage& c : kJeux)
    for (bool exact : {false, true}) {
      std::string nom = std::string(c.exemple) + "_tous";
      std::replace(nom.begin(), nom.end(), '-', '_');
      r.push_back({exact ? nom + "_exact" : nom, c.exemple, "",
                   exact ? std::vector<std::string>{"--all", "--exact"}
                         : std::vector<std::string>{"--all"}});
    }
  const std::pair<const char*, std::string> problemes[] = {
      {"LcpDecimal", kLcpDecimal},
      {"LcpDecimalRayon", kLcpDecimalRayon},
      {"JeuDecimal", kJeuDecimal},
      {"JeuIndifferent", kJeuIndifferent},
      {"JeuToutIndifferent", kJeuToutIndifferent},
      {"LcpColonnesMinuscules", kLcpColonnesMinuscules},
      {"LcpGrandeEchelle", kLcpGrandeEchelle},
      {"LcpMinusculesPartout", kLcpMinusculesPartout},
      {"LcpPresDeLaLimite", kLcpPresDeLaLimite},
      {"LcpColonneNulle", lcp2("0 1", "0 2", "-1 -1")},
      {"LcpColonneNulleEnPremier", lcp2("1 0", "2 0", "-1 -2")},
      {"JeuMinuscules", kJeuMinuscules},
      {"JeuDe1e20", kJeuDe1e20},
      {"JeuDiagonaleDe1e308", kJeuDiagonaleDe1e308},
      {"JeuExactDe1e20", kJeuExactDe1e20}};
  for (const auto& [nom, contenu] : problemes)
    for (bool exact : {false, true})
      if (exact || contenu != kJeuExactDe1e20)  // a picture under --exact only
        r.push_back({std::string(nom) + (exact ? "Exact" : ""), "", contenu,
                     exact ? std::vector<std::string>{"--exact"} : std::vector<std::string>{}});
  for (const auto& [nom, contenu] : problemes)
    if (contenu.find("bimatrix") != std::string::npos && contenu != kJeuExactDe1e20)
      r.push_back({std::string(nom) + "Tous", "", contenu, {"--all"}});
  return r;
}

class TextesLisibles : public testing::TestWithParam<CasLisible> {};

// The picture is well-formed, no two of its texts overlap and none leaves
// the canvas; librsvg draws it.
void verifierTextes(const std::string& svg) {
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(svg).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  double largeur = std::stod(racine->attribut("width"));
  double hauteur = std::stod(racine->attribut("height"));
  if (!racine->attribut("viewBox").empty()) {
    std::istringstream v(racine->attribut("viewBox"));
    double x0 = 0, y0 = 0;
    v >> x0 >> y0 >> largeur >> hauteur;
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
  }
  std::vector<Boite> b;
  boites(*racine, 16, "start", b);
  ASSERT_FALSE(b.empty());
  constexpr double kJeu = 0.5;  // rounding of the pixel coordinates
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_GE(b[i].gauche, -kJeu) << b[i].texte;
    EXPECT_LE(b[i].droite, largeur + kJeu) << b[i].texte;
    EXPECT_GE(b[i].haut, -kJeu) << b[i].texte;
    EXPECT_LE(b[i].bas, hauteur + kJeu) << b[i].texte;
    for (std::size_t j = i + 1; j < b.size(); ++j) {
      const bool chevauche =
          std::min(b[i].droite, b[j].droite) - std::max(b[i].gauche, b[j].gauche) > kJeu &&
          std::min(b[i].bas, b[j].bas) - std::max(b[i].haut, b[j].haut) > kJeu;
      EXPECT_FALSE(chevauche) << "\"" << b[i].texte << "\" et \"" << b[j].texte << "\"";
    }
  }
  if (!rsvgPresent()) {
    std::cout << "rsvg-convert est absent (paquet Debian librsvg2-bin) : image non rendue\n";
    return;
  }
  verifierRendu(svg);
}

// The picture of the case's run (with --svg after its options).
ExecutionProgramme lancerCas(const CasLisible& c) {
  Fichiers fichiers;
  if (c.exemple.empty()) fichiers["probleme.dat"] = c.contenu;
  const std::string probleme = c.exemple.empty() ? std::string("probleme.dat")
                                                 : cheminExemple(c.exemple.c_str()).string();
  std::vector<std::string> options = c.options;
  options.insert(options.end(), {"--svg", "image.svg"});
  return lancer(probleme, options, fichiers);
}

TEST_P(TextesLisibles, SansChevauchementDansLeCadre) {
  const ExecutionProgramme e = lancerCas(GetParam());
  ASSERT_THAT(e.fichiers, Contains(Key("image.svg"))) << e.sortie;
  verifierTextes(e.fichiers.at("image.svg"));
}

INSTANTIATE_TEST_SUITE_P(Cas, TextesLisibles, testing::ValuesIn(casLisibles()), nomLisible);

// ------------------------------------------------------------ the scale of an LCP

class EchelleLCP : public testing::TestWithParam<CasLisible> {};

// The plane's map from its group: x ↦ e + a x, y ↦ f - a y, of
// transform="matrix(a 0 0 -a e f)".
struct Transformation {
  double a = 0, e = 0, f = 0;
  Point pixel(Point p) const { return {e + a * p.x, f - a * p.y}; }
};
Transformation transformation(const Element& plan) {
  std::string t = plan.attribut("transform");
  std::replace(t.begin(), t.end(), '(', ' ');
  std::replace(t.begin(), t.end(), ')', ' ');
  std::istringstream s(t);
  std::string mot;
  double b = 0, c = 0, d = 0;
  Transformation r;
  s >> mot >> r.a >> b >> c >> d >> r.e >> r.f;
  EXPECT_EQ(mot, "matrix");
  EXPECT_EQ(d, -r.a);
  return r;
}

// The data (the origin, q, the path's points and -M's columns) reach across
// most of the plane's 520 pixels, whatever their scale; each graduation of
// an axis stands where its value is.
TEST_P(EchelleLCP, LesDonneesRemplissentLePlanGradue) {
  const ExecutionProgramme e = lancerCas(GetParam());
  ASSERT_THAT(e.fichiers, Contains(Key("image.svg"))) << e.sortie;
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(e.fichiers.at("image.svg")).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  const Element* plan = racine->parId("plan");
  ASSERT_NE(plan, nullptr);
  const Transformation t = transformation(*plan);
  std::vector<Point> donnees{{0, 0}};
  for (const char* classe : {"q", "chemin"})
    for (const Element* c : plan->deClasse(classe)) donnees.push_back(centre(*c));
  for (const Element* c : plan->deClasse("colonne"))
    donnees.push_back({std::stod(c->attribut("x2")), std::stod(c->attribut("y2"))});
  double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
  for (const Point& p : donnees) {
    const Point q = t.pixel(p);
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
    ymin = std::min(ymin, q.y);
    ymax = std::max(ymax, q.y);
  }
  EXPECT_GE(std::max(xmax - xmin, ymax - ymin), 350);
  for (int axe = 0; axe < 2; ++axe) {
    SCOPED_TRACE("axe " + std::to_string(axe));
    const std::vector<const Element*> g = racine->deClasse("graduation-" + std::to_string(axe));
    EXPECT_GE(g.size(), 2u);
    for (const Element* v : g) {
      const double valeur = std::stod(v->texte);
      const Point p = t.pixel(axe == 0 ? Point{valeur, 0} : Point{0, valeur});
      // Centred under its mark, or beside it, its baseline 4 pixels lower.
      if (axe == 0)
        EXPECT_NEAR(std::stod(v->attribut("x")) + 3.0 * caracteres(v->texte), p.x, 0.6) << v->texte;
      else
        EXPECT_NEAR(std::stod(v->attribut("y")) - 4, p.y, 0.6) << v->texte;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EchelleLCP,
    testing::Values(CasLisible{"flcp_walkthrough", "flcp-walkthrough", "", {}},
                    CasLisible{"flcp_2x2", "flcp-2x2", "", {}},
                    CasLisible{"flcp_no_pivot_needed", "flcp-no-pivot-needed", "", {}},
                    CasLisible{"flcp_no_solution_ray", "flcp-no-solution-ray", "", {}},
                    CasLisible{"LcpDecimal", "", kLcpDecimal, {}},
                    CasLisible{"LcpDecimalExact", "", kLcpDecimal, {"--exact"}},
                    CasLisible{"LcpDecimalRayon", "", kLcpDecimalRayon, {}},
                    CasLisible{"LcpGrandeEchelle", "", kLcpGrandeEchelle, {}}),
    nomLisible);

// ------------------------------------------------------------ a 2 × 2 game's square

// The distance from p to the polyline l.
double distance(const Polygone& l, Point p) {
  double d = INFINITY;
  for (std::size_t i = 0; i + 1 < l.size(); ++i) {
    const Point a = l[i], b = l[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, n = dx * dx + dy * dy;
    const double u = n > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n, 0.0, 1.0) : 0;
    d = std::min(d, std::hypot(p.x - a.x - u * dx, p.y - a.y - u * dy));
  }
  return d;
}

// The equilibria of a search's trace: x and y of each "Equilibre k", and
// the paths that reach it, as the trace names them.
struct EquilibreLu {
  Vecteur x, y;
  std::vector<std::string> atteintPar;
};
std::vector<EquilibreLu> equilibresLus(const std::string& sortie) {
  const std::vector<std::string> l = lignes(sortie);
  std::vector<EquilibreLu> r;
  for (std::size_t k = 0; k < l.size(); ++k) {
    if (!l[k].starts_with("Equilibre ") || l[k].find(' ', 10) != std::string::npos) continue;
    EquilibreLu e;
    std::size_t j = k + 2;  // after "Solution x"
    e.x = valeursIndexees(l, j);
    ++j;  // "Solution y"
    e.y = valeursIndexees(l, j);
    for (; j < l.size() && l[j] != "Atteint par :"; ++j) {
    }
    for (++j; j < l.size() && l[j].starts_with("  "); ++j) e.atteintPar.push_back(l[j].substr(2));
    r.push_back(e);
  }
  return r;
}

class CarreDuJeu : public testing::TestWithParam<CasLisible> {};

// Each player's graph in the square is its best responses (the least
// loss of the trace's losses) against every weight of the other, from 0 to
// 1; the equilibria of the run lie on both graphs.
TEST_P(CarreDuJeu, LesMeilleuresReponsesSeCroisentAuxEquilibres) {
  const ExecutionProgramme e = lancerCas(GetParam());
  ASSERT_THAT(e.fichiers, Contains(Key("image.svg"))) << e.sortie;
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(e.fichiers.at("image.svg")).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  const Trace trace = lireTrace(e.sortie);
  ASSERT_EQ(trace.A.size(), 2u);
  ASSERT_EQ(trace.B.size(), 2u);
  const Matrice &A = trace.A, &B = trace.B;
  const Element* carre = racine->parId("carre");
  ASSERT_NE(carre, nullptr);
  const std::vector<const Element*> cadre = carre->deClasse("carre");
  ASSERT_EQ(cadre.size(), 1u);
  const double gauche = std::stod(cadre[0]->attribut("x")),
               haut = std::stod(cadre[0]->attribut("y"));
  const double cote = std::stod(cadre[0]->attribut("width"));
  auto pixel = [&](double x1, double y1) {
    return Point{gauche + cote * x1, haut + cote * (1 - y1)};
  };
  double plus = 0;
  for (const Matrice* M : {&A, &B})
    for (const Vecteur& ligne : *M)
      for (double v : ligne) plus = std::max(plus, std::fabs(v));
  const double tolerance = 1e-4 * (1 + plus);
  std::vector<Polygone> graphes;
  for (int joueur = 1; joueur <= 2; ++joueur) {
    SCOPED_TRACE("joueur " + std::to_string(joueur));
    const Element* g = carre->parId("reponse-joueur" + std::to_string(joueur));
    ASSERT_NE(g, nullptr);
    // Loss of strategy 1 less that of strategy 0 against the other's weight t.
    auto difference = [&](double t) {
      return joueur == 1 ? (A[1][0] - A[0][0]) * (1 - t) + (A[1][1] - A[0][1]) * t
                         : (B[0][1] - B[0][0]) * (1 - t) + (B[1][1] - B[1][0]) * t;
    };
    // (t, s): the other's weight, this player's own.
    Polygone ts;
    for (const Point& p : lirePoints(g->attribut("points"))) {
      const double x1 = (p.x - gauche) / cote, y1 = 1 - (p.y - haut) / cote;
      ts.push_back(joueur == 1 ? Point{y1, x1} : Point{x1, y1});
    }
    ASSERT_GE(ts.size(), 2u);
    if (g->nom == "polygon") {  // indifferent everywhere: the whole square
      EXPECT_NEAR(difference(0), 0, tolerance);
      EXPECT_NEAR(difference(1), 0, tolerance);
      EXPECT_NEAR(aire(ts), 1, 1e-4);
    } else {
      EXPECT_NEAR(ts.front().x, 0, 1e-4);
      EXPECT_NEAR(ts.back().x, 1, 1e-4);
      for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        EXPECT_LE(ts[i].x, ts[i + 1].x + 1e-4);
        for (double u : {0.0, 0.5, 1.0}) {
          const Point p{ts[i].x + u * (ts[i + 1].x - ts[i].x),
                        ts[i].y + u * (ts[i + 1].y - ts[i].y)};
          const double d = difference(p.x);
          if (p.y > 1 - 1e-4)
            EXPECT_LE(d, tolerance) << p.x;
          else if (p.y < 1e-4)
            EXPECT_GE(d, -tolerance) << p.x;
          else
            EXPECT_NEAR(d, 0, tolerance) << p.x << "," << p.y;
        }
      }
    }
    Polygone enPixels;
    for (const Point& p : ts) enPixels.push_back(joueur == 1 ? pixel(p.y, p.x) : pixel(p.x, p.y));
    if (g->nom == "polygon") enPixels.push_back(enPixels.front());
    graphes.push_back(enPixels);
  }
  // The equilibria: the run's answer, or every one of the search.
  std::vector<std::pair<Vecteur, Vecteur>> attendus;
  if (trace.x.size() == 2 && std::find(GetParam().options.begin(), GetParam().options.end(),
                                       "--all") == GetParam().options.end())
    attendus.push_back({trace.x, trace.y});
  for (const EquilibreLu& q : equilibresLus(e.sortie)) attendus.push_back({q.x, q.y});
  const std::vector<const Element*> cercles = carre->deClasse("equilibre");
  ASSERT_EQ(cercles.size(), attendus.size());
  for (std::size_t k = 0; k < cercles.size(); ++k) {
    const Point c = centre(*cercles[k]);
    const Point p = pixel(attendus[k].first[1], attendus[k].second[1]);
    EXPECT_NEAR(c.x, p.x, 0.01) << k;
    EXPECT_NEAR(c.y, p.y, 0.01) << k;
    for (const Polygone& g : graphes) EXPECT_LE(distance(g, c), 0.05) << k;
  }
}

std::vector<CasLisible> casCarres() {
  std::vector<CasLisible> r;
  for (const char* exemple : {"game-matching-pennies", "game-battle-of-the-sexes",
                              "game-chicken-negative-losses", "game-prisoners-dilemma"})
    for (const char* option : {"", "--all"}) {
      std::string nom = std::string(exemple) + (*option ? "_tous" : "");
      std::replace(nom.begin(), nom.end(), '-', '_');
      r.push_back({nom, exemple, "",
                   *option ? std::vector<std::string>{option} : std::vector<std::string>{}});
    }
  const std::pair<const char*, std::string> jeux[] = {{"JeuDecimal", kJeuDecimal},
                                                      {"JeuIndifferent", kJeuIndifferent},
                                                      {"JeuToutIndifferent", kJeuToutIndifferent}};
  for (const auto& [nom, contenu] : jeux) {
    r.push_back({nom, "", contenu, {}});
    r.push_back({std::string(nom) + "Tous", "", contenu, {"--all"}});
  }
  r.push_back({"JeuIndifferentExact", "", kJeuIndifferent, {"--exact"}});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Cas, CarreDuJeu, testing::ValuesIn(casCarres()), nomLisible);

// ------------------------------------------------------------ the picture of --all

// Under --all the run is unchanged; each equilibrium of the trace is a
// circle in both simplices, at its strategies, and the legend's line of each
// path's start says where each label leads: to the equilibrium that the
// trace says it reaches.
TEST_P(ImageJeu, SousAllLesEquilibresEtLeursChemins) {
  const ExecutionProgramme e =
      lancer(cheminExemple(GetParam().exemple), {"--all", "--svg", "image.svg"});
  ASSERT_THAT(e.fichiers, Contains(Key("image.svg"))) << e.sortie;
  // The run is the same as without the picture.
  const ExecutionProgramme simple = lancer(cheminExemple(GetParam().exemple), {"--all"});
  EXPECT_EQ(e.sortie, simple.sortie);
  EXPECT_EQ(e.erreurs, simple.erreurs);
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(e.fichiers.at("image.svg")).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  const std::vector<EquilibreLu> equilibres = equilibresLus(e.sortie);
  ASSERT_FALSE(equilibres.empty());
  for (int joueur = 1; joueur <= 2; ++joueur) {
    SCOPED_TRACE("joueur " + std::to_string(joueur));
    const std::string id = "joueur" + std::to_string(joueur);
    const Element* g = racine->parId(id);
    ASSERT_NE(g, nullptr);
    EXPECT_THAT(g->deClasse("chemin"), ::testing::IsEmpty());
    const Polygone s = lirePoints(g->deClasse("simplexe").at(0)->attribut("points"));
    EXPECT_EQ(g->deClasse("equilibre").size(), equilibres.size());
    for (std::size_t k = 0; k < equilibres.size(); ++k) {
      const Element* c = g->parId(id + "-E" + std::to_string(k + 1));
      ASSERT_NE(c, nullptr) << k;
      const Vecteur b = barycentre(s, centre(*c));
      const Vecteur& attendu = joueur == 1 ? equilibres[k].x : equilibres[k].y;
      ASSERT_EQ(b.size(), attendu.size());
      for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], attendu[i], kToleranceStrategie);
    }
  }
  std::vector<std::string> textes;
  for (const Element* t : [&] {
         std::vector<const Element*> r;
         std::function<void(const Element&)> tous = [&](const Element& x) {
           if (x.nom == "text") r.push_back(&x);
           for (const auto& f : x.enfants) tous(*f);
         };
         tous(*racine);
         return r;
       }())
    textes.push_back(t->texte);
  for (std::size_t k = 0; k < equilibres.size(); ++k)
    for (const std::string& chemin : equilibres[k].atteintPar) {
      // "depart artificiel, etiquette 2 : 3 pivots" or "equilibre 3, etiquette 1 : 2 pivots".
      const std::size_t virgule = chemin.find(", etiquette ");
      ASSERT_NE(virgule, std::string::npos) << chemin;
      const std::string depart = chemin.substr(0, virgule);
      const std::string prefixe =
          (depart == "depart artificiel" ? std::string("A") : "E" + depart.substr(10)) + " :";
      const int etiquette = std::stoi(chemin.substr(virgule + 12));
      const std::string fleche = std::to_string(etiquette) + " → E" + std::to_string(k + 1);
      EXPECT_THAT(textes,
                  Contains(::testing::AllOf(::testing::StartsWith(prefixe),
                                            ::testing::AnyOf(HasSubstr(" " + fleche + ","),
                                                             ::testing::EndsWith(" " + fleche)))))
          << chemin;
    }
}

// ------------------------------------------------------------ convex sets of equilibria

// A degenerate game and its equilibria as a complete enumeration gives them:
// the extreme ones and the maximal convex sets, by their indices.
struct CasEnsembles {
  const char* nom;
  int m, n;
  Matrice A, B;
  std::vector<std::pair<Vecteur, Vecteur>> equilibres;
  std::vector<std::vector<int>> ensembles;
};
void PrintTo(const CasEnsembles& c, std::ostream* o) { *o << c.nom; }

class EnsemblesDEquilibres : public testing::TestWithParam<CasEnsembles> {};

// In each simplex (and a 2 × 2 game's square) a convex set is drawn as the
// hull of its extreme equilibria: its vertices are their circles, and each
// of their circles lies on it; a set whose extremes meet in one point there
// is that point alone. The legend names each set, and the texts are legible.
TEST_P(EnsemblesDEquilibres, EnveloppesDeLeursExtremes) {
  const CasEnsembles& c = GetParam();
  EquilibresDessines tous;
  for (const auto& [x, y] : c.equilibres) tous.equilibres.push_back({x, y, {}, {}});
  tous.ensembles = c.ensembles;
  tous.complet = true;
  Chemin chemin;
  chemin.etiquette = 0;
  chemin.fin = Fin::Resolu;
  chemin.arrivee = 0;
  tous.chemins = {chemin};
  const TrajetImage lecteur;
  const ImageSvg image = imageJeu(c.A, c.B, c.m, c.n, lecteur, nullptr, nullptr, &tous);
  ASSERT_EQ(image.raison, "");
  verifierTextes(image.svg);
  std::string erreur;
  const std::unique_ptr<Element> racine = LecteurXml(image.svg).lire(erreur);
  ASSERT_NE(racine, nullptr) << erreur;
  std::vector<std::string> groupes{"joueur1", "joueur2"};
  if (c.m == 2 && c.n == 2) groupes.push_back("carre");
  for (const std::string& groupe : groupes) {
    SCOPED_TRACE(groupe);
    const Element* g = racine->parId(groupe);
    ASSERT_NE(g, nullptr);
    for (std::size_t k = 0; k < c.ensembles.size(); ++k) {
      std::vector<Point> extremes;
      for (int i : c.ensembles[k]) {
        const Element* cercle = g->parId(groupe + "-E" + std::to_string(i + 1));
        ASSERT_NE(cercle, nullptr) << i;
        extremes.push_back(centre(*cercle));
      }
      bool unPoint = true;
      for (const Point& p : extremes)
        unPoint = unPoint && std::hypot(p.x - extremes[0].x, p.y - extremes[0].y) < 0.01;
      const Element* e = g->parId(groupe + "-ensemble-" + std::to_string(k + 1));
      if (unPoint) {
        EXPECT_EQ(e, nullptr) << k;
        continue;
      }
      ASSERT_NE(e, nullptr) << k;
      EXPECT_TRUE(e->aLaClasse("ensemble"));
      const Polygone sommets = lirePoints(e->attribut("points"));
      ASSERT_GE(sommets.size(), 2u);
      for (const Point& s : sommets) {
        double plusPres = INFINITY;
        for (const Point& p : extremes)
          plusPres = std::min(plusPres, std::hypot(s.x - p.x, s.y - p.y));
        EXPECT_LT(plusPres, 0.01) << s.x << "," << s.y;
      }
      for (const Point& p : extremes) {
        if (sommets.size() == 2)
          EXPECT_LT(distance(sommets, p), 0.01);
        else
          EXPECT_GT(profondeur(sommets, p), -0.01);
      }
    }
  }
  for (const std::vector<int>& ensemble : c.ensembles) {
    std::string nom = "{";
    for (std::size_t i = 0; i < ensemble.size(); ++i)
      nom += (i ? ", E" : "E") + std::to_string(ensemble[i] + 1);
    EXPECT_THAT(image.svg, HasSubstr(">" + nom + "} : "));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EnsemblesDEquilibres,
    testing::Values(
        // Player 1's strategy 0 is dominant; against it player 2 is
        // indifferent: a segment of equilibria in player 2's simplex, a side
        // of the square.
        CasEnsembles{"Segment2x2",
                     2,
                     2,
                     {{1, 1}, {2, 2}},
                     {{1, 1}, {2, 1}},
                     {{{1, 0}, {1, 0}}, {{1, 0}, {0, 1}}},
                     {{0, 1}}},
        // The same with three strategies each: player 2's whole triangle.
        CasEnsembles{"Triangle3x3",
                     3,
                     3,
                     {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
                     {{0, 0, 0}, {1, 0, 2}, {2, 1, 0}},
                     {{{1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}}},
                     {{0, 1, 2}}},
        // Both indifferent everywhere: every pair is an equilibrium, the
        // whole square, each simplex whole.
        CasEnsembles{"ToutLeCarre",
                     2,
                     2,
                     {{1, 1}, {1, 1}},
                     {{1, 1}, {1, 1}},
                     {{{1, 0}, {1, 0}}, {{1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{0, 1}, {0, 1}}},
                     {{0, 1, 2, 3}}},
        // An isolated equilibrium beside a segment: against player 2's
        // strategy 1, player 1 is indifferent between its strategies 0 and
        // 1, and player 2 keeps to its strategy 1 while x_0 <= 1/2.
        CasEnsembles{"IsoleEtSegment",
                     3,
                     2,
                     {{0, 1}, {1, 1}, {2, 2}},
                     {{0, 1}, {1, 0}, {0, 0}},
                     {{{1, 0, 0}, {1, 0}}, {{0, 1, 0}, {0, 1}}, {{0.5, 0.5, 0}, {0, 1}}},
                     {{0}, {1, 2}}}),
    [](const testing::TestParamInfo<CasEnsembles>& i) { return std::string(i.param.nom); });

// ------------------------------------------------------------ exact legends

struct CasLegendeExacte {
  const char* exemple;
  const char* exacte;    // a line of the legend under --exact
  const char* approche;  // the same line without it
  std::vector<std::string> options = {};
};
void PrintTo(const CasLegendeExacte& c, std::ostream* o) { *o << c.exemple; }

class LegendeExacte : public testing::TestWithParam<CasLegendeExacte> {};

// Under --exact the legend's values are the run's fractions; without it
// they are the four-decimal approximations.
TEST_P(LegendeExacte, DesFractions) {
  const CasLegendeExacte& c = GetParam();
  std::vector<std::string> options = c.options;
  options.insert(options.end(), {"--svg", "image.svg"});
  const ExecutionProgramme approche = lancer(cheminExemple(c.exemple), options);
  options.insert(options.begin(), "--exact");
  const ExecutionProgramme exacte = lancer(cheminExemple(c.exemple), options);
  ASSERT_THAT(exacte.fichiers, Contains(Key("image.svg")));
  ASSERT_THAT(approche.fichiers, Contains(Key("image.svg")));
  EXPECT_THAT(exacte.fichiers.at("image.svg"), HasSubstr(std::string(">") + c.exacte + "<"));
  EXPECT_THAT(approche.fichiers.at("image.svg"), HasSubstr(std::string(">") + c.approche + "<"));
  EXPECT_THAT(exacte.fichiers.at("image.svg"), Not(HasSubstr(std::string(">") + c.approche + "<")));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LegendeExacte,
    testing::Values(CasLegendeExacte{"flcp-walkthrough", "w = (0, 0), z = (4/3, 7/3)",
                                     "w = (0, 0), z = (1.3333, 2.3333)"},
                    CasLegendeExacte{
                        "game-3x3-mixed",
                        "Équilibre (cercle noir) : x = (1/2, 1/6, 1/3), y = (1/2, 1/6, 1/3)",
                        "Équilibre (cercle noir) : x = (0.5, 0.1667, 0.3333), y = (0.5, 0.1667, "
                        "0.3333)"},
                    CasLegendeExacte{"game-3x3-mixed", "3 : x = (0, 1/6, 5/6), y = (1/2, 1/2, 0)",
                                     "3 : x = (0, 0.1667, 0.8333), y = (0.5, 0.5, 0)"},
                    CasLegendeExacte{"game-3x2-three-equilibria",
                                     "E3 : x = (4/5, 1/5, 0), y = (2/3, 1/3)",
                                     "E3 : x = (0.8, 0.2, 0), y = (0.6667, 0.3333)",
                                     {"--all"}}));

// ------------------------------------------------------------ the guide's pictures

struct CasGuide {
  const char* exemple;
  const char* image;  // under docs/
  std::vector<std::string> options = {};
};

void PrintTo(const CasGuide& c, std::ostream* o) { *o << c.image; }

class ImagesDuGuide : public testing::TestWithParam<CasGuide> {};

// The checked-in picture is the one the program draws now (rebuild them with
// `cmake --build build --target images-guide`), and the guide shows it.
TEST_P(ImagesDuGuide, SontAJour) {
  std::vector<std::string> options = GetParam().options;
  options.insert(options.end(), {"--svg", "image.svg"});
  const ExecutionProgramme e = lancer(cheminExemple(GetParam().exemple), options);
  ASSERT_EQ(e.statut, 0);
  ASSERT_THAT(e.fichiers, Contains(Key("image.svg")));
  const fs::path docs = fs::path(LEMKE_GUIDE).parent_path();
  EXPECT_TRUE(e.fichiers.at("image.svg") == lire(docs / GetParam().image))
      << "docs/" << GetParam().image << " est perime : cmake --build build --target images-guide";
  EXPECT_THAT(lire(LEMKE_GUIDE), HasSubstr(std::string("](") + GetParam().image + ")"));
}

INSTANTIATE_TEST_SUITE_P(
    Guide, ImagesDuGuide,
    testing::Values(CasGuide{"flcp-walkthrough", "images/flcp-walkthrough.svg"},
                    CasGuide{"game-matching-pennies", "images/game-matching-pennies.svg"},
                    CasGuide{"game-battle-of-the-sexes",
                             "images/game-battle-of-the-sexes-all.svg",
                             {"--all"}}));

}  // namespace
