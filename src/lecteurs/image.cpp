#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base.h"
#include "chiffres.h"
#include "fichierentier.h"
#include "geometrie.h"
#include "tolerances.h"

// ------------------------------------------------------------ the reader

namespace lemke {

void TrajetImage::departLemkeHowson(const Systeme& s, const Depart& d) {
  if (d.numero == 0) return;
  if (d.numero == 1) abandonnee_ = d.colonne - s.n();
  base_ = s.base;
  // The trace relabels a start's row only after its state: the picture does it at once.
  if (d.ligne >= 0) base_[d.ligne] = d.colonne;
  nom_ = d.numero == 1 ? "I" : "II";
}
void TrajetImage::avantPivot(const Systeme& s, const Pivot& p) {
  if (estUnDepart(p)) return;
  base_ = s.base;
  nom_ = std::to_string(p.iteration);
}
void TrajetImage::apresPivot(const Systeme& s, const Pivot& /*p*/) {
  etats_.push_back({nom_, s.q, base_, {}});
}

void TrajetImage::fin(const Systeme& s, const Issue& issue) {
  issue_ = issue.fin;
  entrant_ = issue.entrant;
  colonne_.clear();
  if (issue.entrant >= 0 && issue.entrant <= 2 * s.n())
    for (int r = 0; r < s.n(); ++r) colonne_.push_back(s.T[r][issue.entrant]);
}

bool imageLCPPossible(int n) { return n == 2; }
bool imageJeuPossible(int m, int n) { return m >= 2 && m <= 3 && n >= 2 && n <= 3; }

// ------------------------------------------------------------ SVG text

namespace {

// The values that were not finite among those the writers below were given
// since the picture began (each written as 0): a picture that met one is
// not written.
thread_local int nonFinis = 0;

// v itself when finite; else 0, counted.
double fini(double v) {
  if (std::isfinite(v)) return v;
  ++nonFinis;
  return 0;
}

// v in fixed notation with at most `decimales` decimals, trailing zeros cut
// ("2", "-0.5"), never "-0".
std::string nombre(double v, int decimales) {
  v = fini(v);
  std::string s = texteFixe(v, decimales);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

// A pixel coordinate.
std::string px(double v) { return nombre(v, 2); }
// A coordinate of the problem's plane: ten significant digits.
std::string reel(double v) {
  v = fini(v);
  if (v == 0) return "0";
  return texteGeneral(v, 10);
}
// A value for a reader: four decimals, or six significant digits from a
// billion on ("1.5e+20").
std::string valeur(double v) {
  v = fini(v);
  if (std::fabs(v) < 1e9) return nombre(v, 4);
  return texteGeneral(v, 6);
}

// A value of the problem's data for a reader: as valeur, but an entry too
// small for four decimals is not shown as 0 ("1e-17").
std::string donnee(double v) {
  v = fini(v);
  if (v == 0 || std::fabs(v) >= 5e-5) return valeur(v);
  return texteGeneral(v, 6);
}

// A magnitude in a message of the run, to three significant digits, or as
// many more as it takes to tell it from `autre` ("1.0000000001e+15", not
// "1e+15", beside 1e15).
std::string grandeur(double v, double autre = 0) {
  auto ecrire = [](double x, int chiffres) { return texteGeneral(x, chiffres); };
  int chiffres = 3;
  while (chiffres < 17 && v != autre && ecrire(v, chiffres) == ecrire(autre, chiffres)) ++chiffres;
  return ecrire(v, chiffres);
}

// Whether every value is finite.
bool finis(const Vd& v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}
bool finis(const Mat& M, int lignes, int colonnes) {
  for (int i = 0; i < lignes; ++i)
    for (int j = 0; j < colonnes; ++j)
      if (!std::isfinite(M[i][j])) return false;
  return true;
}
// Whether every state the reader recorded, and the last entering column, is finite.
bool cheminFini(const TrajetImage& lecteur) {
  for (const EtatDuChemin& e : lecteur.etats())
    if (!finis(e.q)) return false;
  return finis(lecteur.colonneEntrante());
}

const char* const kCheminNonFini = "le chemin passe par des valeurs qui ne sont pas finies";
const char* const kImageNonFinie = "une valeur a dessiner n'est pas finie";

std::string echapper(std::string_view t) {
  std::string r;
  for (char c : t) {
    if (c == '&')
      r += "&amp;";
    else if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else if (c == '"')
      r += "&quot;";
    else
      r += c;
  }
  return r;
}

// "(v_0, v_1)", each value written by `ecrire`.
std::string vecteur(const Vd& v, std::string (*ecrire)(double) = valeur) {
  std::string t = "(";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) t += ", ";
    t += ecrire(v[i]);
  }
  return t + ")";
}

// The data's matrix, row by row.
std::string matrice(const Mat& M, int r, int c) {
  std::string t = "(";
  for (int i = 0; i < r; ++i) {
    if (i) t += ", ";
    t += vecteur(Vd(M[i].begin(), M[i].begin() + c), donnee);
  }
  return t + ")";
}

// The colours of the cones and of the regions of strategies 0, 1, 2, 3.
const char* const kCouleurs[] = {"#4e79a7", "#f28e2b", "#59a14f", "#e15759"};
const char* const kCouleurChemin = "#c0392b";

// An SVG document under construction: shapes in the order drawn, then every
// text above them. A text is moved off those placed before it when it would
// cover one, and the canvas grows to hold every text.
class Dessin {
 public:
  Dessin(double largeur, double hauteur, const std::string& titre)
      : largeur_(largeur), hauteur_(hauteur), titre_(titre) {
    texte(20, 28, titre, " font-size=\"16\" font-weight=\"bold\"");
  }
  // Raw markup.
  void brut(const std::string& t) { s_ += t; }
  // A text's estimated extent: 0.6 × the font size per character, the font
  // size high, its baseline at `base`.
  struct Boite {
    double gauche, droite, haut, bas, base;
  };
  // Text at (x, y) in pixels, with more attributes (each with its leading
  // blank); moved by the first of a few offsets at which it covers no text
  // placed before, and right of the canvas's left edge. Returns where it went.
  Boite texte(double x, double y, const std::string& t, const std::string& attributs = "") {
    const Boite b = placer(x, y, t, attributs, 0);
    textes_ += element(b, t, attributs);
    return b;
  }
  // The same text in a box of `couleur` with a white ground, the box kept
  // off the other texts too.
  void texteEncadre(double x, double y, const std::string& t, const std::string& attributs,
                    const char* couleur) {
    const Boite b = placer(x, y, t, attributs, kMargeCadre);
    textes_ += "<rect class=\"cadre-etiquette\" x=\"" + px(b.gauche - kMargeCadre) + "\" y=\"" +
               px(b.haut - kMargeCadre) + "\" width=\"" +
               px(b.droite - b.gauche + 2 * kMargeCadre) + "\" height=\"" +
               px(b.bas - b.haut + 2 * kMargeCadre) +
               "\" rx=\"3\" fill=\"white\" fill-opacity=\"0.85\" stroke=\"" + couleur +
               "\" stroke-width=\"1.5\"/>\n";
    textes_ += element(b, t, attributs);
  }
  // The text at (x, y) exactly, if it covers no text placed before and
  // stays right of and below the canvas's edges; else nothing. Whether it
  // was placed.
  bool texteSiLibre(double x, double y, const std::string& t, const std::string& attributs) {
    const double taille = taillePolice(attributs);
    const Boite b = boite(x, y, 0.6 * taille * static_cast<double>(caracteres(t)), taille);
    if (b.gauche < 2 || b.haut < 2 || !libre(b)) return false;
    boites_.push_back(b);
    textes_ += element(b, t, attributs);
    return true;
  }
  // The finished document.
  std::string fin() {
    double largeur = largeur_, hauteur = hauteur_;
    for (const Boite& b : boites_) {
      largeur = std::fmax(largeur, std::ceil(b.droite + 6));
      hauteur = std::fmax(hauteur, std::ceil(b.bas + 6));
    }
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    t += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(largeur) + "\" height=\"" +
         px(hauteur) + "\" viewBox=\"0 0 " + px(largeur) + " " + px(hauteur) +
         "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    t += "<title>" + echapper(titre_) + "</title>\n";
    t += "<rect x=\"0\" y=\"0\" width=\"" + px(largeur) + "\" height=\"" + px(hauteur) +
         "\" fill=\"white\"/>\n";
    return t + s_ + textes_ + "</svg>\n";
  }

 private:
  // The white margin of a boxed text.
  static constexpr double kMargeCadre = 3;
  // Where a text goes (see texte), its box kept `marge` off the texts
  // placed before; the box, with that margin, counts as placed.
  Boite placer(double x, double y, const std::string& t, const std::string& attributs,
               double marge) {
    const double taille = taillePolice(attributs);
    const double l = 0.6 * taille * static_cast<double>(caracteres(t));
    if (x < 2 + marge) x = 2 + marge;
    if (y - 0.8 * taille < 2 + marge) y = 2 + marge + 0.8 * taille;
    static constexpr double kDecalages[][2] = {{0, 0},  {0, 1},  {0, -1},  {0, 2},  {0, -2},
                                               {1, 0},  {-1, 0}, {0, 3},   {0, -3}, {1, 1},
                                               {-1, 1}, {1, -1}, {-1, -1}, {0, 4},  {0, -4}};
    auto elargie = [marge](Boite b) {
      return Boite{b.gauche - marge, b.droite + marge, b.haut - marge, b.bas + marge, b.base};
    };
    Boite choisie = boite(x, y, l, taille);
    for (const auto& d : kDecalages) {
      const double px_ = std::fmax(2 + marge, x + d[0] * (l + 4 + 2 * marge));
      const double py = y + d[1] * (taille + 3 + 2 * marge);
      if (py - 0.8 * taille < 2 + marge) continue;
      const Boite b = boite(px_, py, l, taille);
      if (libre(elargie(b))) {
        choisie = b;
        break;
      }
    }
    boites_.push_back(elargie(choisie));
    return choisie;
  }
  static std::string element(const Boite& b, const std::string& t, const std::string& attributs) {
    return "<text x=\"" + px(b.gauche) + "\" y=\"" + px(b.base) + "\"" + attributs + ">" +
           echapper(t) + "</text>\n";
  }
  static Boite boite(double x, double y, double l, double taille) {
    return {x, x + l, y - 0.8 * taille, y + 0.2 * taille, y};
  }
  // Whether b covers no text placed before.
  bool libre(const Boite& b) const {
    for (const Boite& a : boites_)
      if (std::fmin(a.droite, b.droite) - std::fmax(a.gauche, b.gauche) > 0 &&
          std::fmin(a.bas, b.bas) - std::fmax(a.haut, b.haut) > 0)
        return false;
    return true;
  }
  // The font-size in attributes, else the document's 13.
  static double taillePolice(const std::string& attributs) {
    const std::size_t p = attributs.find("font-size=\"");
    return p == std::string::npos ? 13 : std::atof(attributs.c_str() + p + 11);
  }
  // The number of characters (code points) of a UTF-8 text.
  static std::size_t caracteres(const std::string& t) {
    std::size_t n = 0;
    for (char c : t)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
  }

  double largeur_, hauteur_;
  std::string titre_;
  std::string s_;
  std::string textes_;
  std::vector<Boite> boites_;
};

// The points attribute of a polygon or a polyline, by `ecrire` per coordinate.
template <class Ecrire>
std::string points(const Polygone& p, Ecrire ecrire) {
  std::string t;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (i) t += ' ';
    t += ecrire(p[i].x);
    t += ',';
    t += ecrire(p[i].y);
  }
  return t;
}

// Labels of points that fall on the same pixel, joined: "II, 1".
class Etiquettes {
 public:
  void ajouter(Point p, const std::string& nom) {
    const std::pair<long, long> cle{std::lround(p.x), std::lround(p.y)};
    auto [it, nouveau] = index_.try_emplace(cle, liste_.size());
    if (nouveau)
      liste_.push_back({p, nom});
    else
      liste_[it->second].second += ", " + nom;
  }
  // Draws each label at its point moved by (dx, dy), and further down when
  // it would cover one drawn before.
  void dessiner(Dessin& d, double dx, double dy, const std::string& attributs) const {
    std::vector<Point> places;
    for (const auto& [p, nom] : liste_) {
      Point a{p.x + dx, p.y + dy};
      for (bool libre = false; !libre;) {
        libre = true;
        for (const Point& b : places)
          if (std::fabs(a.x - b.x) < 90 && std::fabs(a.y - b.y) < 15) {
            a.y = b.y + 16;
            libre = false;
          }
      }
      places.push_back(a);
      // A long list of names goes in rows of kParLigne, one under the other.
      std::vector<std::string> lignes{""};
      int dansLaLigne = 0;
      for (std::size_t debut = 0; debut <= nom.size();) {
        const std::size_t fin = std::min(nom.find(", ", debut), nom.size());
        if (dansLaLigne == kParLigne) {
          lignes.back() += ",";
          lignes.emplace_back();
          dansLaLigne = 0;
        }
        if (dansLaLigne) lignes.back() += ", ";
        lignes.back().append(nom, debut, fin - debut);
        ++dansLaLigne;
        debut = fin + 2;
      }
      for (std::size_t i = 0; i < lignes.size(); ++i)
        d.texte(a.x, a.y + 16 * static_cast<double>(i), lignes[i], attributs);
    }
  }

 private:
  static constexpr int kParLigne = 8;
  std::map<std::pair<long, long>, std::size_t> index_;
  std::vector<std::pair<Point, std::string>> liste_;
};

// The legend: lines from (x, y) down, titles in bold.
class Legende {
 public:
  Legende(double x, double y) : x_(x), y_(y) {}
  void titre(const std::string& t) { lignes_.push_back({t, true}); }
  void ligne(const std::string& t) { lignes_.push_back({t, false}); }
  void vide() { lignes_.push_back({"", false}); }
  double bas() const { return y_ + kPas * lignes_.size(); }
  void dessiner(Dessin& d) const {
    double y = y_;
    for (const auto& [t, gras] : lignes_) {
      if (!t.empty()) d.texte(x_, y, t, gras ? " font-weight=\"bold\"" : "");
      y += kPas;
    }
  }

 private:
  static constexpr double kPas = 18;
  double x_, y_;
  std::vector<std::pair<std::string, bool>> lignes_;
};

std::string nomIssue(Fin f, Langue l) {
  switch (f) {
    case Fin::Rayon: return std::string(traduire(l, "rayon"));
    case Fin::LimitePivots: return std::string(traduire(l, "limite de pivots atteinte"));
    case Fin::Interrompu: return std::string(traduire(l, "interrompu"));
    default: return "";
  }
}

// The base as a set of names: "{z_art, w_1}".
std::string nomsDeBase(const Base& base, int n) {
  std::string t = "{";
  for (std::size_t r = 0; r < base.size(); ++r) t += (r ? ", " : "") + nomVariable(base[r], n);
  return t + "}";
}

// The value of `variable` in the state e, exactly when e is exact, else
// `approche`, as the legend writes it.
std::string texteVariable(const EtatDuChemin& e, int variable, double approche) {
  if (e.qExact.empty()) return valeur(approche);
  for (std::size_t r = 0; r < e.base.size() && r < e.qExact.size(); ++r)
    if (e.base[r] == variable) return texteExact(e.qExact[r]);
  return "0";
}

// "(w_0, w_1), (z_0, z_1)" of the state e of an LCP of order n, exactly when
// e is exact, else from `w` and `z`.
std::string texteVariables(const EtatDuChemin& e, int n, const Vd& w, const Vd& z) {
  std::string tw = "(", tz = "(";
  for (int i = 0; i < n; ++i) {
    if (i) {
      tw += ", ";
      tz += ", ";
    }
    tw += texteVariable(e, i, w[i]);
    tz += texteVariable(e, n + i, z[i]);
  }
  return "w = " + tw + "), z = " + tz + ")";
}

// ------------------------------------------------------------ the LCP

// The plane of the right-hand side, mapped onto a square of pixels.
struct Repere {
  Cadre cadre;
  double echelle = 1, gauche = 0, haut = 0;
  Point pixel(Point p) const {
    return {gauche + echelle * (p.x - cadre.xmin), haut + echelle * (cadre.ymax - p.y)};
  }
  // The group that draws the plane's coordinates where they belong.
  std::string transformation() const {
    return "matrix(" + reel(echelle) + " 0 0 " + reel(-echelle) + " " +
           reel(gauche - echelle * cadre.xmin) + " " + reel(haut + echelle * cadre.ymax) + ")";
  }
  // A length of so many pixels in the plane's units.
  std::string pixels(double n) const { return reel(n / echelle); }
};

// The smallest square frame around the points, with a margin, drawn in the
// square of `cote` pixels at (gauche, haut); at least `minimale` wide
// (1 when the points are all one).
Repere repereAutour(const std::vector<Point>& pts, double gauche, double haut, double cote,
                    double minimale) {
  Cadre c{pts[0].x, pts[0].x, pts[0].y, pts[0].y};
  for (const Point& p : pts) {
    c.xmin = std::fmin(c.xmin, p.x);
    c.xmax = std::fmax(c.xmax, p.x);
    c.ymin = std::fmin(c.ymin, p.y);
    c.ymax = std::fmax(c.ymax, p.y);
  }
  double largeur = std::fmax(c.xmax - c.xmin, c.ymax - c.ymin);
  largeur = largeur > 0 ? std::fmax(largeur, minimale) : 1;
  largeur *= 1.3;
  const double cx = (c.xmin + c.xmax) / 2, cy = (c.ymin + c.ymax) / 2;
  Repere r;
  r.cadre = {cx - largeur / 2, cx + largeur / 2, cy - largeur / 2, cy + largeur / 2};
  r.echelle = cote / largeur;
  r.gauche = gauche;
  r.haut = haut;
  return r;
}

// The round value of the 1, 2, 5 × 10^k nearest to v > 0 from below (v
// itself when it is not a positive finite number).
double rondEnDessous(double v) {
  if (!(v > 0) || !std::isfinite(v)) return v;
  const double puissance = std::pow(10.0, std::floor(std::log10(v)));
  for (double f : {5.0, 2.0, 1.0})
    if (f * puissance <= v) return f * puissance;
  return puissance / 2;
}

// A multiple of the round step `pas` as the axes write it: with the
// decimals of the step ("0.25" for a step of 0.05), or in scientific
// notation far from 1 ("2e-16").
std::string graduation(double v, double pas) {
  if (std::fabs(pas) >= 1e-4 && std::fabs(pas) < 1e9)
    return nombre(v,
                  std::max(0, static_cast<int>(-std::floor(std::log10(pas) + kMargeLogarithme))));
  return v == 0 ? "0" : texteGeneral(fini(v), 3);
}

// The axes' units: the multiples of a round step (4 to 10 of them across
// the frame) marked on both axes, each with its value where that covers no
// text drawn before.
void graduer(Dessin& dessin, const Repere& r) {
  const Cadre& k = r.cadre;
  const double pas = rondEnDessous((k.xmax - k.xmin) / 4);
  if (!(pas > 0)) return;
  const Point origine = r.pixel({0, 0});
  const std::string attributs = " fill=\"#666\" font-size=\"10\"";
  for (int axe = 0; axe < 2; ++axe) {
    const double bas = axe == 0 ? k.xmin : k.ymin, haut = axe == 0 ? k.xmax : k.ymax;
    for (double i = std::ceil(bas / pas); i * pas <= haut && i <= std::ceil(bas / pas) + 20; ++i) {
      if (i == 0) continue;
      const double v = i * pas;
      const Point p = r.pixel(axe == 0 ? Point{v, 0} : Point{0, v});
      const std::string t = graduation(v, pas);
      const double l = 6.0 * static_cast<double>(t.size());
      if (axe == 0) {
        dessin.brut("<line class=\"graduation\" x1=\"" + px(p.x) + "\" y1=\"" + px(origine.y - 4) +
                    "\" x2=\"" + px(p.x) + "\" y2=\"" + px(origine.y + 4) +
                    "\" stroke=\"#888\" stroke-width=\"1\"/>\n");
        dessin.texteSiLibre(p.x - l / 2, origine.y + 14, t, " class=\"graduation-0\"" + attributs);
      } else {
        dessin.brut("<line class=\"graduation\" x1=\"" + px(origine.x - 4) + "\" y1=\"" + px(p.y) +
                    "\" x2=\"" + px(origine.x + 4) + "\" y2=\"" + px(p.y) +
                    "\" stroke=\"#888\" stroke-width=\"1\"/>\n");
        dessin.texteSiLibre(origine.x - l - 6, p.y + 4, t, " class=\"graduation-1\"" + attributs);
      }
    }
  }
}

// A segment of the plane with an arrow head at b, in the plane's group.
std::string fleche(const Repere& r, Point a, Point b, const std::string& couleur, double epaisseur,
                   const std::string& plus = "") {
  std::string t = "<line x1=\"" + reel(a.x) + "\" y1=\"" + reel(a.y) + "\" x2=\"" + reel(b.x) +
                  "\" y2=\"" + reel(b.y) + "\" stroke=\"" + couleur + "\" stroke-width=\"" +
                  r.pixels(epaisseur) + "\"" + plus + "/>\n";
  const double lx = b.x - a.x, ly = b.y - a.y, l = std::hypot(lx, ly);
  if (!(l > 0)) return t;
  const double h = 10 / r.echelle, ux = lx / l, uy = ly / l;
  const Polygone tete{{b.x, b.y},
                      {b.x - h * ux - 0.4 * h * uy, b.y - h * uy + 0.4 * h * ux},
                      {b.x - h * ux + 0.4 * h * uy, b.y - h * uy - 0.4 * h * ux}};
  return t + "<polygon points=\"" + points(tete, reel) + "\" fill=\"" + couleur + "\"/>\n";
}

// How far from the origin the plane of an LCP's picture may reach. It holds
// the data with the vectors of length 1 (the columns of I, the direction d):
// at 1e15 a double holds a coordinate to an eighth of that unit only, from
// 2^53 not even to the unit (q + d rounds to q), and no one scale shows both.
constexpr double kEtendueMaximale = 1e15;

// The largest coordinate of the points, in magnitude.
double etendue(const std::vector<Point>& pts) {
  double e = 0;
  for (const Point& p : pts) e = std::fmax(e, std::fmax(std::fabs(p.x), std::fabs(p.y)));
  return e;
}

// The unit vector of the non-zero v, even for tiny or huge entries.
Point direction(Point v) {
  const double plus = std::fmax(std::fabs(v.x), std::fabs(v.y));
  const Point u{v.x / plus, v.y / plus};
  const double l = std::hypot(u.x, u.y);
  return {u.x / l, u.y / l};
}

}  // namespace

ImageSvg imageLCP(const Mat& M, const Vd& q, const TrajetImage& lecteur, Langue langue) {
  constexpr int n = 2;
  auto tr = [&](const char* francais) { return std::string(traduire(langue, francais)); };
  if (!finis(M, n, n) || !finis(q)) return {"", "des donnees ne sont pas finies"};
  if (!cheminFini(lecteur)) return {"", kCheminNonFini};
  nonFinis = 0;
  const Point Q{q[0], q[1]}, d{1, 1};
  const Point colonnes[2][2] = {{{1, 0}, {0, 1}}, {{-M[0][0], -M[1][0]}, {-M[0][1], -M[1][1]}}};

  // The path: q + z_art d in every state, z_art = 0 once it has left.
  struct Etape {
    std::string nom;
    double z0;
    Point p;
  };
  std::vector<Etape> chemin;
  for (const EtatDuChemin& e : lecteur.etats()) {
    double z0 = 0;
    for (int r = 0; r < n; ++r)
      if (e.base[r] == 2 * n) z0 = e.q[r];
    chemin.push_back({e.nom, z0, {Q.x + z0 * d.x, Q.y + z0 * d.y}});
  }

  std::vector<Point> pts{
      {0, 0},        Q, {Q.x + d.x, Q.y + d.y}, colonnes[0][0], colonnes[0][1], colonnes[1][0],
      colonnes[1][1]};
  for (const Etape& e : chemin) pts.push_back(e.p);
  // The frame holds the data: the origin, q, the path and -M's columns; the
  // vectors of length 1 are drawn shorter when they would not fit.
  std::vector<Point> cadrees{{0, 0}, Q, colonnes[1][0], colonnes[1][1]};
  for (const Etape& e : chemin) cadrees.push_back(e.p);
  if (const double e = etendue(pts); !(e <= kEtendueMaximale))
    return {"",
            formater(langue,
                     "les points a dessiner vont jusqu'a %s, plus de %s fois la longueur des "
                     "colonnes de I et de d : une seule echelle ne peut les montrer ensemble",
                     grandeur(e, kEtendueMaximale).c_str(), grandeur(kEtendueMaximale).c_str())};
  // The length of the columns of I drawn, and d drawn as (unite, unite):
  // a round part of the data's extent, and inside the frame.
  const double unite =
      std::fmin(1.0, rondEnDessous(0.25 * 1.3 * std::fmax(etendue(cadrees), 1 / kEtendueMaximale)));
  const Point dd{unite * d.x, unite * d.y};
  cadrees.insert(cadrees.end(), {Point{unite, 0}, Point{0, unite}, Point{Q.x + dd.x, Q.y + dd.y}});
  const Repere r = repereAutour(cadrees, 20, 50, 520, 1 / kEtendueMaximale);
  const Cadre& k = r.cadre;
  const Point dessinees[2][2] = {{{unite, 0}, {0, unite}}, {colonnes[1][0], colonnes[1][1]}};

  // The final base's cone: the basic member of each pair.
  int solution[2] = {0, 0};  // 0: w_i, 1: z_i
  if (lecteur.issue() == Fin::Resolu && !lecteur.etats().empty())
    for (int v : lecteur.etats().back().base)
      if (v >= n && v < 2 * n) solution[v - n] = 1;
  const bool resolu = lecteur.issue() == Fin::Resolu || lecteur.issue() == Fin::SansPivot;

  Dessin dessin(920, 590, tr("LCP d'ordre 2 : cônes complémentaires et chemin de Lemke"));
  Etiquettes noms;
  dessin.brut("<g id=\"plan\" transform=\"" + r.transformation() + "\">\n");
  // The four complementary cones, a degenerate one as its two rays.
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      const Point u = dessinees[a][0], v = dessinees[b][1];
      const std::string nom = std::string("{") + (a ? "z_0" : "w_0") + ", " + (b ? "z_1" : "w_1") +
                              "}";
      const char* couleur = kCouleurs[2 * a + b];
      const bool final = resolu && solution[0] == a && solution[1] == b;
      if (!colineaires(u, v)) {
        const Polygone c = cone(u, v, k);
        dessin.brut("<polygon class=\"cone\" id=\"cone-" + std::to_string(a) + std::to_string(b) +
                    "\" points=\"" + points(c, reel) + "\" fill=\"" + couleur +
                    "\" fill-opacity=\"" + (final ? "0.45" : "0.2") + "\"/>\n");
        noms.ajouter(r.pixel(centre(c)), final ? nom + tr(" : la solution") : nom);
      } else {
        dessin.brut("<g class=\"cone-degenere\" id=\"cone-" + std::to_string(a) +
                    std::to_string(b) + "\">\n");
        for (Point w : {u, v}) {
          if (w.x == 0 && w.y == 0) continue;
          const Point bout = sortieDuCadre({0, 0}, w, k);
          dessin.brut("<line x1=\"0\" y1=\"0\" x2=\"" + reel(bout.x) + "\" y2=\"" + reel(bout.y) +
                      "\" stroke=\"" + couleur + "\" stroke-width=\"" + r.pixels(final ? 6 : 4) +
                      "\" stroke-opacity=\"0.6\"/>\n");
        }
        dessin.brut("</g>\n");
        const Point w = (u.x != 0 || u.y != 0) ? u : v;
        const Point bout = sortieDuCadre({0, 0}, w, k);
        noms.ajouter(r.pixel({0.7 * bout.x, 0.7 * bout.y}), nom + tr(" (dégénéré)"));
      }
    }
  // The axes.
  dessin.brut("<line x1=\"" + reel(k.xmin) + "\" y1=\"0\" x2=\"" + reel(k.xmax) +
              "\" y2=\"0\" stroke=\"#888\" stroke-width=\"" + r.pixels(1) + "\"/>\n");
  dessin.brut("<line x1=\"0\" y1=\"" + reel(k.ymin) + "\" x2=\"0\" y2=\"" + reel(k.ymax) +
              "\" stroke=\"#888\" stroke-width=\"" + r.pixels(1) + "\"/>\n");
  // The covering ray of z_art from q, and d.
  const Point loin = sortieDuCadre(Q, d, k);
  dessin.brut("<line x1=\"" + reel(Q.x) + "\" y1=\"" + reel(Q.y) + "\" x2=\"" + reel(loin.x) +
              "\" y2=\"" + reel(loin.y) + "\" stroke=\"#999\" stroke-width=\"" + r.pixels(1) +
              "\" stroke-dasharray=\"" + r.pixels(5) + "," + r.pixels(4) + "\"/>\n");
  dessin.brut(fleche(r, Q, {Q.x + dd.x, Q.y + dd.y}, "#777", 1.5));
  // The columns of I and -M.
  const char* nomsColonnes[2][2] = {{"w_0", "w_1"}, {"z_0", "z_1"}};
  std::vector<std::string> nulles, invisibles;
  for (int a = 0; a < 2; ++a)
    for (int i = 0; i < 2; ++i) {
      const Point v = dessinees[a][i];
      const Point pv = r.pixel(v);
      if (v.x == 0 && v.y == 0) {  // told by the legend
        nulles.push_back(nomsColonnes[a][i]);
        continue;
      }
      dessin.brut(fleche(r, {0, 0}, v, a ? "#5b2c83" : "#222", 2, " class=\"colonne\""));
      double l = std::hypot(pv.x - r.pixel({0, 0}).x, pv.y - r.pixel({0, 0}).y);
      double ux = (pv.x - r.pixel({0, 0}).x) / l, uy = (pv.y - r.pixel({0, 0}).y) / l;
      if (!(l >= 1)) {  // its head alone shows: the label goes its way from the origin
        invisibles.push_back(nomsColonnes[a][i]);
        const Point u = direction(v);
        ux = u.x;
        uy = -u.y;
      }
      dessin.texte(pv.x + 12 * ux - 10, pv.y + 12 * uy + 5, nomsColonnes[a][i],
                   std::string(" font-weight=\"bold\" fill=\"") + (a ? "#5b2c83" : "#222") + "\"");
    }
  // The path of Lemke's method, and its ray.
  if (!chemin.empty()) {
    Polygone trajet;
    for (const Etape& e : chemin) trajet.push_back(e.p);
    if (lecteur.issue() == Fin::Resolu) trajet.push_back(Q);
    dessin.brut("<polyline class=\"trajet\" points=\"" + points(trajet, reel) +
                "\" fill=\"none\" stroke=\"" + kCouleurChemin + "\" stroke-width=\"" +
                r.pixels(2.5) + "\"/>\n");
    const Vd& colonne = lecteur.colonneEntrante();
    if (lecteur.issue() == Fin::Rayon && colonne.size() == n) {
      // Along the ray z_art grows by -colonne[r] per unit of the entering variable.
      const EtatDuChemin& dernier = lecteur.etats().back();
      for (int ligne = 0; ligne < n; ++ligne) {
        if (dernier.base[ligne] != 2 * n) continue;
        if (!(-colonne[ligne] > 0)) {  // z_art stays: the point moves no more
          const Point p = r.pixel(chemin.back().p);
          noms.ajouter({p.x + 44, p.y + 16}, tr("rayon : le point ne bouge plus"));
          continue;
        }
        {
          const Point depart = chemin.back().p;
          const Point bout = sortieDuCadre(depart, d, k);
          dessin.brut(fleche(
              r, depart, bout, kCouleurChemin, 2.5,
              " class=\"rayon\" stroke-dasharray=\"" + r.pixels(8) + "," + r.pixels(4) + "\""));
          noms.ajouter(r.pixel({(depart.x + bout.x) / 2, (depart.y + bout.y) / 2}), tr("rayon"));
        }
      }
    }
    for (const Etape& e : chemin)
      dessin.brut(
          "<circle class=\"chemin\" id=\"iteration-" + e.nom + "\" cx=\"" + reel(e.p.x) +
          "\" cy=\"" + reel(e.p.y) + "\" r=\"" + r.pixels(4.5) + "\" fill=\"" + kCouleurChemin +
          "\"><title>" +
          formater(langue, "itération %s : z_art = %s", e.nom.c_str(), valeur(e.z0).c_str()) +
          "</title></circle>\n");
  }
  dessin.brut("<circle class=\"q\" cx=\"" + reel(Q.x) + "\" cy=\"" + reel(Q.y) + "\" r=\"" +
              r.pixels(3.5) + "\" fill=\"black\"/>\n");
  dessin.brut("</g>\n");

  noms.dessiner(dessin, -30, 4, " fill=\"#333\" font-style=\"italic\"");
  const Point pq = r.pixel(Q);
  dessin.texte(pq.x - 16, pq.y + 18, "q", " font-weight=\"bold\" font-size=\"15\"");
  const Point pd = r.pixel({Q.x + dd.x, Q.y + dd.y});
  dessin.texte(pd.x + 4, pd.y + 16, "d", " fill=\"#555\" font-weight=\"bold\"");
  dessin.texte(r.pixel({k.xmax, 0}).x - 80, r.pixel({k.xmax, 0}).y + 14, tr("composante 0"),
               " fill=\"#777\" font-size=\"11\"");
  dessin.texte(r.pixel({0, k.ymax}).x + 6, r.pixel({0, k.ymax}).y + 14, tr("composante 1"),
               " fill=\"#777\" font-size=\"11\"");
  Etiquettes numeros;
  for (const Etape& e : chemin) numeros.ajouter(r.pixel(e.p), e.nom);
  numeros.dessiner(dessin, 9, -7,
                   std::string(" fill=\"") + kCouleurChemin + "\" font-weight=\"bold\"");

  Legende l(570, 60);
  l.titre(tr("Le problème"));
  l.ligne("w - M z = q, w ≥ 0, z ≥ 0, w_i z_i = 0");
  l.ligne("M = " + matrice(M, n, n));
  l.ligne("q = " + vecteur(q, donnee));
  l.vide();
  l.titre(tr("Les vecteurs et les cônes"));
  l.ligne(tr("w_i : colonne i de I ; z_j : colonne j de -M"));
  l.ligne(tr("cône {a, b} : les combinaisons positives de a, b (noms en italique)"));
  l.ligne(tr("nombres rouges : le point du chemin après chaque itération"));
  l.ligne(tr("d = (1, 1) : direction de z_art (z0 de la trace)"));
  for (const std::string& nulle : nulles)
    l.ligne(nulle + tr(" = 0 : sa colonne de M est nulle, ses cônes sont des demi-droites"));
  if (unite < 1)
    l.ligne(formater(langue,
                     "w_0, w_1 et d dessinés à %s fois leur longueur, pour tenir dans le cadre",
                     graduation(unite, unite).c_str()));
  if (!(r.echelle * std::hypot(dd.x, dd.y) >= 1)) invisibles.push_back("d");
  if (!invisibles.empty()) {
    std::string noms;
    for (const std::string& v : invisibles) noms += (noms.empty() ? "" : ", ") + v;
    l.ligne(noms + tr(" : moins d'un pixel de long"));
    l.ligne(formater(langue, "(à cette échelle, 1 pixel pour %s unités)",
                     valeur(1 / r.echelle).c_str()));
  }
  l.vide();
  l.titre(tr("Le chemin : q + z_art d, par itération"));
  for (const Etape& e : chemin)
    l.ligne(formater(langue, "%s : z_art = %s, base %s", e.nom.c_str(),
                     texteVariable(lecteur.etats()[&e - chemin.data()], 2 * n, e.z0).c_str(),
                     nomsDeBase(lecteur.etats()[&e - chemin.data()].base, n).c_str()));
  if (chemin.empty()) l.ligne(tr("aucun pivot : q ≥ 0"));
  l.vide();
  l.titre(tr("La réponse"));
  Vd w(n, 0.0), z(n, 0.0);
  if (lecteur.issue() == Fin::SansPivot) {
    w = q;
  } else if (!lecteur.etats().empty()) {
    std::tie(w, z) = solutionDeLaBase(lecteur.etats().back().base, lecteur.etats().back().q);
  }
  if (resolu) {
    l.ligne(lecteur.etats().empty() ? "w = " + vecteur(w) + ", z = " + vecteur(z)
                                    : texteVariables(lecteur.etats().back(), n, w, z));
    l.ligne(formater(langue, "q dans le cône {%s, %s}", solution[0] ? "z_0" : "w_0",
                     solution[1] ? "z_1" : "w_1"));
  } else {
    std::string raison = nomIssue(lecteur.issue(), langue);
    if (lecteur.issue() == Fin::Rayon && lecteur.entrant() >= 0)
      raison +=
          formater(langue, " : %s entre sans borne", nomVariable(lecteur.entrant(), n).c_str());
    l.ligne(formater(langue, "pas de solution (%s)", raison.c_str()));
  }
  l.dessiner(dessin);
  graduer(dessin, r);
  if (nonFinis > 0) return {"", kImageNonFinie};
  return {dessin.fin(), ""};
}

// ------------------------------------------------------------ the game

namespace {

// One player's simplex in the picture: its vertices in pixels, its own
// labels (from `premiere`) and the best-response regions of the other's.
struct Simplexe {
  int d = 0;
  std::vector<Point> sommets;
  int premiere = 0;                         // label of this player's strategy 0
  int premiereAutre = 0;                    // label of the other player's strategy 0
  std::vector<std::vector<double>> pertes;  // the other's losses, one row per strategy
  std::vector<Region> regions;              // where each of them is a best response

  Point pixel(const Barycentre& x) const {
    Point p;
    for (int i = 0; i < d; ++i) {
      p.x += x[i] * sommets[i].x;
      p.y += x[i] * sommets[i].y;
    }
    return p;
  }
};

Simplexe simplexe(int d, double gauche, double haut) {
  Simplexe s;
  s.d = d;
  constexpr double cote = 300;
  if (d == 2) {
    s.sommets = {{gauche, haut + 150}, {gauche + cote, haut + 150}};
  } else {
    const double bas = haut + 280;
    s.sommets = {
        {gauche, bas}, {gauche + cote, bas}, {gauche + cote / 2, bas - cote * std::sqrt(3.0) / 2}};
  }
  return s;
}

// A player's part of z, normalised; empty when it is all zero. The part is
// scaled by a power of two first (exactly), so that a sum of large values
// does not overflow.
Vd strategie(const Vd& z, int debut, int taille) {
  Vd x(z.begin() + debut, z.begin() + debut + taille);
  double plus = 0;
  for (double v : x) plus = std::fmax(plus, std::fabs(v));
  if (!(plus > 0)) return {};
  int e = 0;
  std::frexp(plus, &e);
  const double echelle = std::ldexp(1.0, -e);
  for (double& v : x) v *= echelle;
  if (!(normaliser(x, Diviseur::positif) > 0)) return {};
  return x;
}

// A player's part of the state e's z, normalised, as the legend writes it:
// exact fractions when e is exact, else `approche`; "0" when the part is all
// zero.
std::string texteStrategie(const EtatDuChemin& e, int debut, int taille, const Vd& approche) {
  if (e.qExact.empty()) return approche.empty() ? "0" : vecteur(approche);
  const VecteurExact z = solutionDeLaBase(e.base, e.qExact).second;
  VecteurExact x(z.begin() + debut, z.begin() + debut + taille);
  if (!(normaliser(x, Diviseur::positif) > 0)) return "0";
  std::string t = "(";
  for (std::size_t i = 0; i < x.size(); ++i) t += (i ? ", " : "") + texteExact(x[i]);
  return t + ")";
}

// Points of a simplex or of the square marked by name (equilibria): a
// black circle each, the names beside.
struct Marque {
  std::string nom;
  Vd x;
};

// The marks, their names in black beside them; `prefixe` opens each
// circle's id.
void dessinerMarques(Dessin& dessin, const std::vector<std::pair<std::string, Point>>& marques,
                     const std::string& prefixe) {
  Etiquettes noms;
  for (const auto& [nom, p] : marques) {
    dessin.brut("<circle class=\"equilibre\" id=\"" + prefixe + nom + "\" cx=\"" + px(p.x) +
                "\" cy=\"" + px(p.y) + "\" r=\"9\" fill=\"none\" stroke=\"#111\" " +
                "stroke-width=\"2\"/>\n");
    noms.ajouter(p, nom);
  }
  noms.dessiner(dessin, 10, 18, " fill=\"#111\" font-weight=\"bold\"");
}

// A convex set of points in pixels, grey: a segment, or a polygon (one
// point alone is left to its mark).
void dessinerEnsemble(Dessin& dessin, const std::vector<Point>& sommets, const std::string& id) {
  const Polygone h = enveloppeConvexe(sommets);
  if (h.size() < 2) return;
  const std::string forme = h.size() == 2 ? "polyline" : "polygon";
  dessin.brut("<" + forme + " class=\"ensemble\" id=\"" + id + "\" points=\"" + points(h, px) +
              "\" fill=\"#222\" fill-opacity=\"0.25\" stroke=\"#222\" stroke-opacity=\"0.45\" " +
              "stroke-width=\"7\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n");
}

// One player's simplex, its regions, faces and vertices; then the path
// (its states named), the equilibrium found (or none), the marked points
// and the convex sets (each as its points of this simplex); its words in
// `langue`.
void dessinerSimplexe(Dessin& dessin, const Simplexe& s, const std::string& id,
                      const std::vector<std::pair<std::string, Vd>>& chemin, const Vd* equilibre,
                      const std::vector<Marque>& marques,
                      const std::vector<std::vector<Vd>>& ensembles, Langue langue) {
  dessin.brut("<g class=\"joueur\" id=\"" + id + "\">\n");
  const std::vector<Region>& regions = s.regions;
  const Point milieu = s.d == 2 ? s.pixel({0.5, 0.5}) : s.pixel({1 / 3.0, 1 / 3.0, 1 / 3.0});
  Polygone bord(s.sommets.begin(), s.sommets.end());
  for (std::size_t k = 0; k < regions.size(); ++k) {
    if (regions[k].empty()) continue;
    Polygone p;
    for (const Barycentre& x : regions[k]) p.push_back(s.pixel(x));
    const std::string etiquette = std::to_string(s.premiereAutre + static_cast<int>(k));
    const char* couleur = kCouleurs[k % 4];
    const std::string debut = "<" + std::string(s.d == 2 ? "polyline" : "polygon") +
                              " class=\"region\" id=\"" + id + "-region-" + etiquette +
                              "\" points=\"" + points(p, px) + "\"";
    if (s.d == 2)
      dessin.brut(debut + " fill=\"none\" stroke=\"" + couleur +
                  "\" stroke-width=\"18\" stroke-opacity=\"0.45\"/>\n");
    else
      dessin.brut(debut + " fill=\"" + couleur + "\" fill-opacity=\"0.3\" stroke=\"" + couleur +
                  "\" stroke-width=\"1\"/>\n");
    const Point c = centre(p);
    dessin.texteEncadre(c.x - 4, s.d == 2 ? c.y - 20 : c.y + 5, etiquette,
                        std::string(" class=\"etiquette-region\" font-weight=\"bold\" "
                                    "font-size=\"15\" fill=\"") +
                            couleur + "\"",
                        couleur);
  }
  dessin.brut("<" + std::string(s.d == 2 ? "polyline" : "polygon") +
              " class=\"simplexe\" points=\"" + points(bord, px) +
              "\" fill=\"none\" stroke=\"#222\" stroke-width=\"1.5\"/>\n");
  // The vertices (pure strategies) and the faces (a strategy not played).
  for (int i = 0; i < s.d; ++i) {
    const Point v = s.sommets[i];
    const double ux = v.x - milieu.x, uy = v.y - milieu.y, l = std::hypot(ux, uy);
    const double dy = s.d == 2 ? 34 : uy < 0 ? -20 : 20;  // above the top corner, below the others
    dessin.texte(v.x + (s.d == 2 ? 0 : 20 * ux / l) - 30, v.y + dy,
                 formater(langue, "stratégie %d", i), " fill=\"#555\" font-size=\"11\"");
    Point face;
    if (s.d == 2) {
      face = {s.sommets[1 - i].x - 8, s.sommets[1 - i].y + 52};
    } else {
      const Point a = s.sommets[(i + 1) % 3], b = s.sommets[(i + 2) % 3];
      const Point m{(a.x + b.x) / 2, (a.y + b.y) / 2};
      const double fx = m.x - milieu.x, fy = m.y - milieu.y, f = std::hypot(fx, fy);
      face = {m.x + 18 * fx / f - 8, m.y + 18 * fy / f + 5};
    }
    std::string etiquette = "[";
    etiquette += std::to_string(s.premiere + i);
    etiquette += ']';
    dessin.texte(face.x, face.y, etiquette, " fill=\"#222\" font-size=\"13\"");
  }
  // The convex sets of equilibria, under the points.
  for (std::size_t k = 0; k < ensembles.size(); ++k) {
    std::vector<Point> p;
    for (const Vd& x : ensembles[k]) p.push_back(s.pixel(x));
    dessinerEnsemble(dessin, p, id + "-ensemble-" + std::to_string(k + 1));
  }
  // The path, then the equilibrium.
  Polygone trajet;
  Etiquettes numeros;
  std::string cercles;
  for (const auto& [nom, x] : chemin) {
    if (x.empty()) continue;
    const Point p = s.pixel(x);
    trajet.push_back(p);
    numeros.ajouter(p, nom);
    cercles += "<circle class=\"chemin\" id=\"" + id + "-" + nom + "\" cx=\"" + px(p.x) +
               "\" cy=\"" + px(p.y) + "\" r=\"4.5\" fill=\"" + kCouleurChemin + "\"><title>" + nom +
               std::string(traduire(langue, " : ")) + vecteur(x) + "</title></circle>\n";
  }
  if (trajet.size() > 1)
    dessin.brut("<polyline class=\"trajet\" points=\"" + points(trajet, px) +
                "\" fill=\"none\" stroke=\"" + kCouleurChemin + "\" stroke-width=\"2.5\"/>\n");
  dessin.brut(cercles);
  if (equilibre && !equilibre->empty()) {
    const Point p = s.pixel(*equilibre);
    dessin.brut("<circle class=\"equilibre\" cx=\"" + px(p.x) + "\" cy=\"" + px(p.y) +
                "\" r=\"10\" fill=\"none\" stroke=\"#111\" stroke-width=\"2\"/>\n");
  }
  numeros.dessiner(dessin, 8, -8,
                   std::string(" fill=\"") + kCouleurChemin + "\" font-weight=\"bold\"");
  std::vector<std::pair<std::string, Point>> places;
  for (const Marque& q : marques) places.push_back({q.nom, s.pixel(q.x)});
  dessinerMarques(dessin, places, id + "-");
  dessin.brut("</g>\n");
}

// The colours of the two players' best responses in the square.
const char* const kCouleursReponses[] = {"#6b3fa0", "#138d90"};

// The unit square of a 2 × 2 game at (gauche, haut), `cote` pixels wide:
// x_1 rightwards, y_1 upwards (the weights of each player's strategy 1),
// both players' best-response graphs, the marked points (equilibria) and
// the convex sets (as (x_1, y_1) pairs of their extreme points: a
// rectangle, since such a set is a product); its words in `langue`.
void dessinerCarre(Dessin& dessin, const GrapheReponse& joueur1, const GrapheReponse& joueur2,
                   const std::vector<Marque>& marques,
                   const std::vector<std::vector<Point>>& ensembles, double gauche, double haut,
                   double cote, Langue langue) {
  auto pixel = [&](double x1, double y1) {
    return Point{gauche + cote * x1, haut + cote * (1 - y1)};
  };
  dessin.brut("<g id=\"carre\">\n");
  dessin.brut("<rect class=\"carre\" x=\"" + px(gauche) + "\" y=\"" + px(haut) + "\" width=\"" +
              px(cote) + "\" height=\"" + px(cote) +
              "\" fill=\"#fafafa\" stroke=\"#222\" stroke-width=\"1.5\"/>\n");
  // Player 1's graph has its own weight x_1 across, player 2's its own y_1 up.
  const GrapheReponse* graphes[2] = {&joueur1, &joueur2};
  for (int j = 0; j < 2; ++j) {
    Polygone p;
    for (const Point& ts : graphes[j]->ligne)
      p.push_back(j == 0 ? pixel(ts.y, ts.x) : pixel(ts.x, ts.y));
    const std::string debut = "<" + std::string(graphes[j]->carre ? "polygon" : "polyline") +
                              " class=\"reponse\" id=\"reponse-joueur" + std::to_string(j + 1) +
                              "\" points=\"" + points(p, px) + "\" stroke=\"" +
                              kCouleursReponses[j] + "\"";
    if (graphes[j]->carre)
      dessin.brut(debut + " fill=\"" + kCouleursReponses[j] +
                  "\" fill-opacity=\"0.2\" stroke-width=\"2\"/>\n");
    else
      dessin.brut(debut + " fill=\"none\" stroke-width=\"" + (j == 0 ? "7" : "3.5") +
                  "\" stroke-opacity=\"0.8\" stroke-linejoin=\"round\"/>\n");
  }
  for (std::size_t k = 0; k < ensembles.size(); ++k) {
    double x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    for (const Point& e : ensembles[k]) {
      x0 = std::fmin(x0, e.x);
      x1 = std::fmax(x1, e.x);
      y0 = std::fmin(y0, e.y);
      y1 = std::fmax(y1, e.y);
    }
    dessinerEnsemble(dessin, {pixel(x0, y0), pixel(x1, y0), pixel(x1, y1), pixel(x0, y1)},
                     "carre-ensemble-" + std::to_string(k + 1));
  }
  std::vector<std::pair<std::string, Point>> places;
  for (const Marque& q : marques) places.push_back({q.nom, pixel(q.x[0], q.x[1])});
  dessinerMarques(dessin, places, "carre-");
  dessin.brut("</g>\n");
  // The axes' units, and their names.
  const std::string petit = " fill=\"#666\" font-size=\"10\"";
  dessin.texte(gauche - 12, haut + cote + 12, "0", petit);  // of both axes, at their corner
  for (const auto& [v, t] : {std::pair{0.5, "0.5"}, std::pair{1.0, "1"}}) {
    const double l = 6.0 * static_cast<double>(std::string_view(t).size());
    dessin.texte(pixel(v, 0).x - l / 2, haut + cote + 14, t, " class=\"graduation-0\"" + petit);
    dessin.texte(gauche - l - 6, pixel(0, v).y + 4, t, " class=\"graduation-1\"" + petit);
  }
  dessin.texte(gauche + cote / 2 - 90, haut + cote + 32,
               std::string(traduire(langue, "x_1 : poids de la stratégie 1 du joueur 1")),
               " fill=\"#333\" font-size=\"11\"");
  dessin.texte(gauche - 30, haut - 16,
               std::string(traduire(langue, "y_1 : poids de la stratégie 1 du joueur 2")),
               " fill=\"#333\" font-size=\"11\"");
}

// Player 1's and player 2's best-response graphs of the 2 × 2 game: the
// difference of the losses of strategies 1 and 0 against each pure
// strategy of the other, halved (no overflow), exactly when exact.
std::pair<GrapheReponse, GrapheReponse> graphesDuJeu(const Mat& A, const Mat& B,
                                                     const MatriceExact* Ae,
                                                     const MatriceExact* Be) {
  if (Ae && Be) {
    const MatriceExact& a = *Ae;
    const MatriceExact& b = *Be;
    return {grapheMeilleureReponse(Rationnel(a[1][0] - a[0][0]), Rationnel(a[1][1] - a[0][1])),
            grapheMeilleureReponse(Rationnel(b[0][1] - b[0][0]), Rationnel(b[1][1] - b[1][0]))};
  }
  return {grapheMeilleureReponse(A[1][0] / 2 - A[0][0] / 2, A[1][1] / 2 - A[0][1] / 2),
          grapheMeilleureReponse(B[0][1] / 2 - B[0][0] / 2, B[1][1] / 2 - B[1][0] / 2)};
}

// The name of the equilibrium of index i: "E1" for 0. The texts of the
// search's legend are built by appending (MinGW's optimiser warns falsely
// on sums of a literal and a string).
std::string nomEquilibre(int i) {
  std::string t = "E";
  t += std::to_string(i + 1);
  return t;
}

// x = (…) and y = (…) of an equilibrium, exactly when it is exact.
std::string texteEquilibre(const EquilibreDessine& e) {
  auto texte = [](const Vd& v, const VecteurExact& exact) {
    if (exact.empty()) return vecteur(v);
    std::string t = "(";
    for (std::size_t i = 0; i < exact.size(); ++i) {
      if (i) t += ", ";
      t += texteExact(exact[i]);
    }
    t += ')';
    return t;
  };
  std::string t = "x = ";
  t += texte(e.x, e.xExact);
  t += ", y = ";
  t += texte(e.y, e.yExact);
  return t;
}

// Where a path of the search ends, in the legend's words.
std::string arriveeDuChemin(const Chemin& c, Langue l) {
  if (c.arrivee >= 0) return nomEquilibre(c.arrivee);
  if (c.doute) return std::string(traduire(l, "non certifié"));
  if (c.fin == Fin::Rayon) return "A";
  if (c.fin == Fin::LimitePivots) return std::string(traduire(l, "limite de pivots"));
  return nomIssue(c.fin, l);
}

// The legend's part of a search: the equilibria, their convex sets, and for
// every start the equilibrium each label leads to.
void legendeDesEquilibres(Legende& l, const EquilibresDessines& tous, Langue langue) {
  auto tr = [&](const char* francais) { return std::string(traduire(langue, francais)); };
  l.titre(tr(tous.complet ? "Tous les équilibres extrêmes (cercles noirs, E1, E2, …)"
                          : "Les équilibres atteints par les chemins (cercles noirs, E1, E2, …)"));
  for (std::size_t i = 0; i < tous.equilibres.size(); ++i) {
    std::string t = nomEquilibre(static_cast<int>(i));
    t += tr(" : ");
    t += texteEquilibre(tous.equilibres[i]);
    l.ligne(t);
  }
  if (tous.equilibres.empty()) l.ligne(tr("aucun équilibre trouvé"));
  if (tous.partielle)
    l.ligne(tr("la recherche s'est arrêtée avant sa fin : d'autres peuvent manquer"));
  if (!tous.ensembles.empty()) {
    l.vide();
    l.titre(tr("Les ensembles convexes maximaux d'équilibres (en gris)"));
    for (const std::vector<int>& e : tous.ensembles) {
      std::string t = "{";
      for (std::size_t i = 0; i < e.size(); ++i) {
        if (i) t += ", ";
        t += nomEquilibre(e[i]);
      }
      t += "}";
      t += tr(e.size() == 1 ? " : un équilibre isolé"
                            : " : toutes les combinaisons convexes de ses extrêmes (x d'un côté, "
                              "y de l'autre)");
      l.ligne(t);
    }
  }
  l.vide();
  l.titre(
      tr("Les chemins : départ, puis étiquette abandonnée → arrivée (A : le départ artificiel)"));
  // The starts in the order of the search: the artificial one, then each equilibrium.
  std::vector<int> departs;
  for (const Chemin& c : tous.chemins)
    if (std::find(departs.begin(), departs.end(), c.depart) == departs.end())
      departs.push_back(c.depart);
  for (int d : departs) {
    std::string t = d == kDepartArtificiel ? std::string("A") : nomEquilibre(d);
    t += tr(" :");
    bool premier = true;
    for (const Chemin& c : tous.chemins)
      if (c.depart == d) {
        t += premier ? " " : ", ";
        t += std::to_string(c.etiquette);
        t += " → ";
        t += arriveeDuChemin(c, langue);
        premier = false;
      }
    l.ligne(t);
  }
}

}  // namespace

ImageSvg imageJeu(const Mat& A, const Mat& B, int m, int n, const TrajetImage& lecteur,
                  const MatriceExact* Aexacte, const MatriceExact* Bexacte,
                  const EquilibresDessines* tous, Langue langue) {
  auto tr = [&](const char* francais) { return std::string(traduire(langue, francais)); };
  if (!finis(A, m, n) || !finis(B, m, n)) return {"", "des pertes ne sont pas finies"};
  if (!cheminFini(lecteur)) return {"", kCheminNonFini};
  nonFinis = 0;
  const int N = m + n;
  const bool carre = m == 2 && n == 2;
  Simplexe s1 = simplexe(m, 70, 100), s2 = simplexe(n, 490, 100);
  s1.premiere = 0;
  s1.premiereAutre = m;
  for (int j = 0; j < n; ++j) {
    s1.pertes.emplace_back();
    for (int i = 0; i < m; ++i) s1.pertes.back().push_back(B[i][j]);
  }
  s2.premiere = m;
  s2.premiereAutre = 0;
  for (int i = 0; i < m; ++i) s2.pertes.emplace_back(A[i].begin(), A[i].begin() + n);
  if (Aexacte && Bexacte) {  // the exact envelopes
    MatriceExact p1(n), p2;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < m; ++i) p1[j].push_back((*Bexacte)[i][j]);
    for (int i = 0; i < m; ++i) p2.emplace_back((*Aexacte)[i].begin(), (*Aexacte)[i].begin() + n);
    s1.regions = regionsMeilleureReponseExactes(p1, m);
    s2.regions = regionsMeilleureReponseExactes(p2, n);
  } else {
    s1.regions = regionsMeilleureReponse(s1.pertes, m);
    s2.regions = regionsMeilleureReponse(s2.pertes, n);
  }

  std::vector<std::pair<std::string, Vd>> chemin1, chemin2;
  if (!tous)
    for (const EtatDuChemin& e : lecteur.etats()) {
      const Vd z = solutionDeLaBase(e.base, e.q).second;
      chemin1.push_back({e.nom, strategie(z, 0, m)});
      chemin2.push_back({e.nom, strategie(z, m, n)});
    }
  const bool resolu = lecteur.issue() == Fin::Resolu && !chemin1.empty();
  Vd x = resolu ? chemin1.back().second : Vd(), y = resolu ? chemin2.back().second : Vd();
  // The marked points: a search's equilibria, and its convex sets.
  std::vector<Marque> marques1, marques2, marquesCarre;
  std::vector<std::vector<Vd>> ensembles1, ensembles2;
  std::vector<std::vector<Point>> ensemblesCarre;
  if (tous) {
    for (std::size_t i = 0; i < tous->equilibres.size(); ++i) {
      const EquilibreDessine& e = tous->equilibres[i];
      const std::string nom = nomEquilibre(static_cast<int>(i));
      marques1.push_back({nom, e.x});
      marques2.push_back({nom, e.y});
      if (carre) marquesCarre.push_back({nom, {e.x[1], e.y[1]}});
    }
    for (const std::vector<int>& ensemble : tous->ensembles) {
      ensembles1.emplace_back();
      ensembles2.emplace_back();
      ensemblesCarre.emplace_back();
      for (int i : ensemble) {
        if (i < 0 || i >= static_cast<int>(tous->equilibres.size())) continue;
        const EquilibreDessine& e = tous->equilibres[static_cast<std::size_t>(i)];
        ensembles1.back().push_back(e.x);
        ensembles2.back().push_back(e.y);
        ensemblesCarre.back().push_back({e.x[1], e.y[1]});
      }
    }
  } else if (resolu && carre) {
    marquesCarre.push_back({"", {x[1], y[1]}});
  }

  Legende l(20, 440);
  l.titre(
      tr("Le jeu : pertes A du joueur 1 (lignes), B du joueur 2 (colonnes), chacun minimise la "
         "sienne"));
  l.ligne("A = " + matrice(A, m, n) + "    B = " + matrice(B, m, n));
  l.ligne(formater(langue,
                   "Étiquettes : 0 à %d les stratégies du joueur 1, %d à %d celles du joueur 2.",
                   m - 1, m, N - 1));
  l.ligne(
      tr("[k] : face du simplexe où k n'est pas jouée ; k encadré, en couleur : région où k est "
         "la meilleure réponse."));
  if (carre)
    l.ligne(
        tr("Le carré : en violet la meilleure réponse x_1 du joueur 1 à y_1, en bleu-vert celle "
           "y_1 du joueur 2 à x_1 ; les équilibres à leurs croisements."));
  if (tous) {
    l.vide();
    legendeDesEquilibres(l, *tous, langue);
  } else {
    const int k = lecteur.etiquetteAbandonnee();
    if (k >= 0)
      l.ligne(formater(langue, "Étiquette abandonnée : %d (stratégie %d du joueur %d).", k,
                       k < m ? k : k - m, k < m ? 1 : 2));
    l.vide();
    l.titre(
        tr("Le chemin de Lemke-Howson (nombres rouges : itérations ; I, II : les deux départs)"));
    for (std::size_t i = 0; i < chemin1.size(); ++i)
      l.ligne(formater(langue, "%s : x = %s, y = %s", chemin1[i].first.c_str(),
                       texteStrategie(lecteur.etats()[i], 0, m, chemin1[i].second).c_str(),
                       texteStrategie(lecteur.etats()[i], m, n, chemin2[i].second).c_str()));
    l.vide();
    l.titre(tr("La réponse"));
    if (resolu)
      l.ligne(formater(langue, "Équilibre (cercle noir) : x = %s, y = %s",
                       texteStrategie(lecteur.etats().back(), 0, m, x).c_str(),
                       texteStrategie(lecteur.etats().back(), m, n, y).c_str()));
    else
      l.ligne(formater(langue, "Pas d'équilibre trouvé (%s)",
                       nomIssue(lecteur.issue(), langue).c_str()));
  }

  Dessin dessin(carre ? 1190 : 860, l.bas() + 10,
                formater(langue,
                         tous ? "Jeu %d × %d : régions de meilleure réponse et équilibres"
                              : "Jeu %d × %d : régions de meilleure réponse et chemin de "
                                "Lemke-Howson",
                         m, n));
  dessin.texte(70, 62, tr("Joueur 1 (x), régions des réponses du joueur 2"),
               " font-weight=\"bold\"");
  dessin.texte(490, 62, tr("Joueur 2 (y), régions des réponses du joueur 1"),
               " font-weight=\"bold\"");
  dessinerSimplexe(dessin, s1, "joueur1", chemin1, resolu ? &x : nullptr, marques1, ensembles1,
                   langue);
  dessinerSimplexe(dessin, s2, "joueur2", chemin2, resolu ? &y : nullptr, marques2, ensembles2,
                   langue);
  if (carre) {
    dessin.texte(900, 62, tr("Le carré (x_1, y_1)"), " font-weight=\"bold\"");
    const auto [g1, g2] = graphesDuJeu(A, B, Aexacte, Bexacte);
    dessinerCarre(dessin, g1, g2, marquesCarre, ensemblesCarre, 920, 110, 240, langue);
  }
  l.dessiner(dessin);
  if (nonFinis > 0) return {"", kImageNonFinie};
  return {dessin.fin(), ""};
}

// ------------------------------------------------------------ the file

void enregistrerImage(Sortie& out, const std::string& chemin, const std::string& svg,
                      const std::string& fichierProbleme) {
  if (const auto echec = ecrireFichierEntier(chemin, svg, fichierProbleme)) {
    out.message(kPrefixeImage);
    out.formateMessage("le fichier %s ne peut etre ecrit : %s\n", chemin.c_str(),
                       std::string(traduire(out.langue(), *echec)).c_str());
  }
}

void enregistrerImage(Sortie& out, const std::string& chemin, const ImageSvg& image,
                      const std::string& fichierProbleme) {
  if (image.raison.empty())
    enregistrerImage(out, chemin, image.svg, fichierProbleme);
  else
    signalerSansImage(out, image.raison);
}

void signalerSansImage(Sortie& out, const std::string& raison) {
  out.message(kPrefixeImage);
  out.formateMessage("pas d'image, %s\n", std::string(traduire(out.langue(), raison)).c_str());
}

}  // namespace lemke
