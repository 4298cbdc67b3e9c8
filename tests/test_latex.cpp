// The LaTeX of --latex and the slides of --beamer read back: on every
// example of the gallery, in doubles and exact, plainly and under --all,
// each tableau's rows, entries and right-hand side are those the trace
// displays (a game's without the column z_art), its boxed entry and ratio
// test those of the JSON events of the same run, and the answer that of the
// trace; under --all a game's paths are a table, as the JSON events give
// them, with no tableau. The standalone documents and the slides of the
// gallery compile with pdflatex without an overfull line, and so do its
// fragments with booktabs alone; the lines of a run that writes no file;
// the texts in English; the documentation's example.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aide.h"
#include "beamer.h"
#include "latex.h"
#include "sortie.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ------------------------------------------------------ reading LaTeX

// A number of the LaTeX as the trace writes it exactly: "-\frac{1}{3}" is
// "-1/3"; a double's text stays as it is.
std::string sansFrac(std::string t) {
  const std::string frac = "\\frac{";
  const std::size_t f = t.find(frac);
  if (f == std::string::npos) return t;
  const std::size_t milieu = t.find("}{", f);
  const std::size_t fin = t.find('}', milieu + 2);
  if (milieu == std::string::npos || fin == std::string::npos) return "?" + t;
  return t.substr(0, f) + t.substr(f + frac.size(), milieu - f - frac.size()) + "/" +
         t.substr(milieu + 2, fin - milieu - 2);
}

// A cell: its number's text (without "$" and without the box) and whether
// it is boxed.
struct Cellule {
  std::string texte;
  bool encadree = false;
};
Cellule cellule(std::string t) {
  Cellule c;
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // The box of --latex, or the slides' coloured one.
  for (const std::string marque : {"\\fbox{", "\\lemkepivot{"})
    if (t.starts_with(marque) && t.ends_with("}")) {
      c.encadree = true;
      t = t.substr(marque.size(), t.size() - marque.size() - 1);
    }
  if (t.size() >= 2 && t.front() == '$' && t.back() == '$') t = t.substr(1, t.size() - 2);
  c.texte = sansFrac(t);
  return c;
}

// The variable named "$w_{i}$", "$z_{i}$" or "$z_{\mathrm{art}}$" among N
// pairs; -1 for any other text.
int variableLue(const std::string& t, int N) {
  if (t == "$z_{\\mathrm{art}}$") return 2 * N;
  int i = -1;
  char lettre = 0;
  if (std::sscanf(t.c_str(), "$%c_{%d}$", &lettre, &i) != 2 || i < 0 || i >= N) return -1;
  return lettre == 'w' ? i : lettre == 'z' ? N + i : -1;
}

// One tableau of the LaTeX: the basic variable of each row, its entries
// (the columns w, z, z_art, then q), the boxed entry, and the ratio test
// written under it.
struct TableauLu {
  std::vector<int> base;
  std::vector<std::vector<std::string>> lignes;
  int ligneEncadree = -1, colonneEncadree = -1;
  bool final = false;         // the last tableau of a path ("Tableau final" or "Tableau initial")
  bool artificielle = false;  // it has the column z_art
  std::vector<std::pair<int, std::string>> rapports;
  int rapportRetenu = -1;
};

// The cells of a row of a tabular, "a & b & c \\\\" (its end checked).
std::vector<std::string> cellulesDe(std::string ligne) {
  EXPECT_TRUE(ligne.ends_with(" \\\\")) << ligne;
  ligne = ligne.substr(0, ligne.size() - 3);
  std::vector<std::string> cellules;
  for (std::size_t p; (p = ligne.find(" & ")) != std::string::npos; ligne = ligne.substr(p + 3))
    cellules.push_back(ligne.substr(0, p));
  cellules.push_back(ligne);
  return cellules;
}

// Every tableau of `latex` (--latex's, or the slides'), in order; a failure
// for a line that breaks the layout.
std::vector<TableauLu> tableauxLus(const std::string& latex) {
  std::vector<TableauLu> tableaux;
  const std::vector<std::string> l = lignes(latex);
  bool final = false;
  std::vector<int> lignesDesRapports;  // the slides' ratio test: its rows
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].starts_with("\\paragraph{")) final = l[i].starts_with("\\paragraph{Tableau ");
    if (l[i].starts_with("\\begin{frame}")) final = l[i].starts_with("\\begin{frame}{Tableau ");
    // The slides' ratio test, a table: "Ligne & 0 & 1 \\", then after the
    // q_k and the coefficients, "Rapport & $0.5$ & \lemkepivot{$0$} \\".
    if (l[i].starts_with("Ligne & ")) {
      lignesDesRapports.clear();
      const std::vector<std::string> c = cellulesDe(l[i]);
      for (std::size_t k = 1; k < c.size(); ++k) lignesDesRapports.push_back(std::stoi(c[k]));
    }
    if (l[i].starts_with("Rapport & ") && !tableaux.empty()) {
      const std::vector<std::string> c = cellulesDe(l[i]);
      EXPECT_EQ(c.size(), lignesDesRapports.size() + 1) << l[i];
      for (std::size_t k = 1; k < c.size() && k <= lignesDesRapports.size(); ++k) {
        const Cellule v = cellule(c[k]);
        tableaux.back().rapports.push_back({lignesDesRapports[k - 1], v.texte});
        if (v.encadree) tableaux.back().rapportRetenu = lignesDesRapports[k - 1];
      }
    }
    if (l[i].starts_with("Rapports ") && !tableaux.empty()) {
      // "…~: ligne 0~: $0.5$~; ligne 1~: \fbox{$0$}~; la ligne 1 est retenue."
      TableauLu& t = tableaux.back();
      std::string reste = l[i];
      for (std::size_t p; (p = reste.find(" ligne ")) != std::string::npos;) {
        reste = reste.substr(p + 7);
        int k = -1;
        if (std::sscanf(reste.c_str(), "%d", &k) != 1) break;
        const std::size_t deuxPoints = reste.find("~: "), fin = reste.find("~;");
        if (deuxPoints == std::string::npos || fin == std::string::npos || fin < deuxPoints) break;
        const Cellule c = cellule(reste.substr(deuxPoints + 3, fin - deuxPoints - 3));
        t.rapports.push_back({k, c.texte});
        if (c.encadree) t.rapportRetenu = k;
      }
      EXPECT_THAT(l[i], ::testing::EndsWith(" est retenue.")) << l[i];
    }
    // A tableau: its heading, after "\toprule", begins with "Base".
    if (!l[i].starts_with("\\begin{tabular}") || i + 2 >= l.size() ||
        !l[i + 2].starts_with("Base &"))
      continue;
    TableauLu t;
    t.final = final;
    // The heading: Base, then one column a variable (w_i, z_i, an LCP's
    // z_art), then q.
    std::size_t j = i + 1;
    while (j < l.size() && l[j] != "\\midrule") ++j;
    const int colonnes = j > 0 ? static_cast<int>(compter(l[j - 1], " & ")) : 0;
    const int N = (colonnes - 1) / 2;
    t.artificielle = colonnes % 2 == 0;
    for (++j; j < l.size() && l[j] != "\\bottomrule"; ++j) {
      const std::vector<std::string> cellules = cellulesDe(l[j]);
      EXPECT_EQ(taille(cellules), colonnes + 1) << l[j];
      t.base.push_back(variableLue(cellules[0], N));
      std::vector<std::string> valeurs;
      for (std::size_t c = 1; c < cellules.size(); ++c) {
        const Cellule v = cellule(cellules[c]);
        if (v.encadree) {
          t.ligneEncadree = taille(t.lignes);
          t.colonneEncadree = static_cast<int>(c) - 1;
        }
        valeurs.push_back(v.texte);
      }
      t.lignes.push_back(valeurs);
    }
    tableaux.push_back(t);
    i = j;
  }
  return tableaux;
}

// --------------------------------------------------- reading the trace

// The state the trace displays after a pivot: the tableau and q.
struct EtatAffiche {
  std::vector<std::vector<std::string>> T;
  std::vector<std::string> q;
};

// The words of a line.
std::vector<std::string> mots(const std::string& ligne) {
  std::istringstream flux(ligne);
  std::vector<std::string> r;
  for (std::string m; flux >> m;) r.push_back(m);
  return r;
}

// Every state displayed after a pivot, in order.
std::vector<EtatAffiche> etatsAffiches(const std::string& trace) {
  std::vector<EtatAffiche> etats;
  const std::vector<std::string> l = lignes(trace);
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] != "#Verif Mat" && l[i] != "##DANS LEMKE Verif Mat et vecteur" &&
        l[i] != "##Verif Mat et vecteur")
      continue;
    EtatAffiche e;
    std::size_t j = i + 1;
    for (; j < l.size() && !l[j].empty() && l[j] != "#vecteur q"; ++j) e.T.push_back(mots(l[j]));
    while (j < l.size() && l[j] != "#vecteur q") ++j;
    for (++j; j < l.size() && l[j] != "#base "; ++j) e.q.push_back(mots(l[j]).at(1));
    etats.push_back(e);
    i = j;
  }
  return etats;
}

// ---------------------------------------------------- the comparisons

double enDouble(const std::string& t) {
  double v = std::nan("");
  if (lireDouble(t, v) != t.size()) return std::nan("");
  return v;
}

// Whether the LaTeX's `latex` is the trace's `trace` written as the LaTeX
// writes it: the same text in exact arithmetic; in doubles the same value,
// within `ecart` (the LaTeX's five decimals against the trace's ten).
bool memeNombre(const std::string& latex, const std::string& trace, bool exact, double ecart) {
  if (exact) return latex == trace;
  const double a = enDouble(latex), b = enDouble(trace);
  return std::fabs(a - b) <= ecart;
}
constexpr double kCinqDecimales = 5.0001e-6;

struct Cas {
  std::string exemple;
  bool exact;
  bool tous;
  bool diapositives;  // --beamer's slides, else --latex's handout
};

std::string nomDuCas(const ::testing::TestParamInfo<Cas>& i) {
  std::string nom = i.param.exemple + (i.param.exact ? "_exact" : "_double") +
                    (i.param.tous ? "_tous" : "") + (i.param.diapositives ? "_beamer" : "");
  return nomDeTest(nom);
}

std::vector<Cas> lesCas() {
  std::vector<Cas> cas;
  for (const std::string& e : nomsDesExemples())
    for (const bool exact : {false, true})
      for (const bool tous : {false, true})
        for (const bool diapositives : {false, true}) cas.push_back({e, exact, tous, diapositives});
  return cas;
}

// The pivot events of a --json file, in order.
std::vector<ValeurJson> pivotsJson(const std::string& texte) {
  std::vector<ValeurJson> r;
  for (const std::string& l : lignes(texte)) {
    const auto v = lireJson(l);
    EXPECT_TRUE(v) << l;
    if (v && (*v)["event"] && (*v)["event"]->texte == "pivot") r.push_back(*v);
  }
  return r;
}
// The events of a --json file named `nom`, in order.
std::vector<ValeurJson> evenementsJson(const std::string& texte, const std::string& nom) {
  std::vector<ValeurJson> r;
  for (const std::string& l : lignes(texte))
    if (const auto v = lireJson(l); v && (*v)["event"] && (*v)["event"]->texte == nom)
      r.push_back(*v);
  return r;
}
int entier(const ValeurJson* v) { return v ? static_cast<int>(v->nombre) : -999; }
std::string texteJson(const ValeurJson& v, bool exact) {
  if (exact) return v.texte;
  char t[64];
  std::snprintf(t, sizeof t, "%.17g", v.nombre);
  return t;
}

// The tuple "(a, b, c)" after "$<nom> = " in the LaTeX, each entry as the
// trace writes it exactly.
std::vector<std::string> nUpletLu(const std::string& latex, const std::string& nom) {
  std::vector<std::string> r;
  const std::size_t debut = latex.find("$" + nom + " = (");
  if (debut == std::string::npos) return r;
  const std::size_t ouvre = debut + nom.size() + 5, ferme = latex.find(")$", ouvre);
  std::string dedans = latex.substr(ouvre, ferme - ouvre);
  for (std::size_t p; (p = dedans.find(", ")) != std::string::npos; dedans = dedans.substr(p + 2))
    r.push_back(sansFrac(dedans.substr(0, p)));
  r.push_back(sansFrac(dedans));
  return r;
}

class Latex : public ::testing::TestWithParam<Cas> {};

TEST_P(Latex, LesTableauxSontCeuxDeLaTrace) {
  const Cas& c = GetParam();
  DossierTemporaire dossier;
  Reglages reglages;
  reglages.fichier = cheminExemple(c.exemple).string();
  reglages.exact = c.exact;
  reglages.tous = c.tous;
  const std::string fichier = (dossier.chemin() / "run.tex").string();
  (c.diapositives ? reglages.beamer : reglages.latex) = fichier;
  reglages.json = (dossier.chemin() / "run.json").string();
  const Execution e = executer(Fichier(std::fopen(reglages.fichier.c_str(), "rb")), 0, reglages);
  ASSERT_EQ(e.statut, 0);
  EXPECT_THAT(e.sortie, Not(HasSubstr(kPrefixeLatex)));
  EXPECT_THAT(e.sortie, Not(HasSubstr(kPrefixeBeamer)));
  const std::string latex = lire(fichier);
  const std::vector<TableauLu> tableaux = tableauxLus(latex);
  const std::vector<EtatAffiche> etats = etatsAffiches(e.sortie);
  const std::string json = lire(reglages.json);
  const std::vector<ValeurJson> pivots = pivotsJson(json);
  const bool jeu = !c.exemple.starts_with("flcp");

  // Under --all a game's paths are a table, each row as the JSON tells the
  // path (its label, its pivots), and no tableau; so are its equilibria.
  if (c.tous && jeu) {
    EXPECT_TRUE(tableaux.empty());
    const std::vector<ValeurJson> debuts = evenementsJson(json, "path");
    const std::vector<ValeurJson> fins = evenementsJson(json, "path-end");
    ASSERT_EQ(debuts.size(), fins.size());
    ASSERT_EQ(debuts.size(), compter(e.sortie, "=========== Chemin "));
    // The rows of the tables, under the heading (a subsection, or a frame) of each.
    std::size_t chemin = 0, equilibres = 0;
    std::string partie;
    bool dedans = false;
    for (const std::string& ligne : lignes(latex)) {
      if (ligne.starts_with("\\subsection*{") || ligne.starts_with("\\begin{frame}"))
        partie = ligne;
      if (ligne == "\\midrule" || ligne == "\\bottomrule") {
        dedans = ligne == "\\midrule";
        continue;
      }
      if (!dedans) continue;
      const std::vector<std::string> cellules = cellulesDe(ligne);
      if (partie.ends_with("{Chemins de Lemke--Howson}")) {
        ASSERT_EQ(cellules.size(), 5u) << ligne;
        ASSERT_LT(chemin, debuts.size());
        EXPECT_EQ(cellules[0], std::to_string(chemin + 1));
        EXPECT_EQ(cellules[2], std::to_string(entier(debuts[chemin]["label"])));
        EXPECT_EQ(cellules[3], std::to_string(entier(fins[chemin]["pivots"])));
        ++chemin;
      } else if (partie.ends_with("{Équilibres extrêmes}")) {
        EXPECT_EQ(cellules.size(), 6u) << ligne;
        EXPECT_EQ(cellules[0], std::to_string(equilibres + 1));
        ++equilibres;
      }
    }
    EXPECT_EQ(chemin, debuts.size());
    EXPECT_EQ(equilibres, compter(e.sortie, "\nEquilibre "));
    return;
  }

  // Each path's tableaux: one before each pivot, then the final one.
  std::size_t etat = 0, pivot = 0, chemins = 0;
  bool premierDuChemin = true;
  for (std::size_t t = 0; t < tableaux.size(); ++t) {
    const TableauLu& tab = tableaux[t];
    SCOPED_TRACE("tableau " + std::to_string(t + 1));
    const int N = taille(tab.base);
    for (const int v : tab.base) EXPECT_GE(v, 0) << "a row's name is not a variable";
    // After the first of a path, each tableau is the state after a pivot.
    if (!premierDuChemin) {
      ASSERT_LT(etat, etats.size()) << "more tableaux than the trace's states";
      const EtatAffiche& s = etats[etat++];
      // The base as the JSON gives it: the trace relabels a start's row
      // only in the next display.
      ASSERT_GT(pivot, 0u);
      std::vector<int> base;
      if (const ValeurJson* b = pivots[pivot - 1]["basis"])
        for (const ValeurJson& v : b->elements) base.push_back(static_cast<int>(v.nombre));
      EXPECT_EQ(tab.base, base);
      ASSERT_EQ(taille(s.T), N);
      // A game's tableaux have no column z_art, the last of the trace's.
      EXPECT_EQ(tab.artificielle, !jeu);
      for (int i = 0; i < N; ++i) {
        ASSERT_EQ(tab.lignes[i].size(), s.T[i].size() + (jeu ? 0 : 1));
        for (std::size_t j = 0; j + 1 < tab.lignes[i].size(); ++j)
          EXPECT_TRUE(memeNombre(tab.lignes[i][j], s.T[i][j], c.exact, 0))
              << "row " << i << ", column " << j << ": " << tab.lignes[i][j] << " against "
              << s.T[i][j];
        EXPECT_TRUE(memeNombre(tab.lignes[i].back(), s.q[i], c.exact, kCinqDecimales))
            << "q_" << i << ": " << tab.lignes[i].back() << " against " << s.q[i];
      }
    } else if (!c.tous) {
      // The first: the system as built, in its starting base.
      for (int i = 0; i < N; ++i) EXPECT_EQ(tab.base[i], i);
    }
    premierDuChemin = tab.final;
    if (tab.final) {
      ++chemins;
      EXPECT_EQ(tab.ligneEncadree, -1) << "a final tableau has no pivot";
      continue;
    }
    // A pivot: its entry, the variable that leaves and its ratio test.
    ASSERT_LT(pivot, pivots.size()) << "more pivots than the JSON's";
    const ValeurJson& p = pivots[pivot++];
    EXPECT_EQ(tab.ligneEncadree, entier(p["row"]));
    EXPECT_EQ(tab.colonneEncadree, entier(p["entering"]));
    // The variable that leaves stands in the pivot's row, unless the entering
    // one does: the Lemke-Howson loop's first pivot, on the second start's.
    if (tab.ligneEncadree >= 0 && tab.base[tab.ligneEncadree] != entier(p["entering"])) {
      EXPECT_EQ(tab.base[tab.ligneEncadree], entier(p["leaving"]));
    }
    const ValeurJson* rapports = p["ratios"];
    if (!rapports) {
      EXPECT_TRUE(tab.rapports.empty());
      continue;
    }
    ASSERT_EQ(tab.rapports.size(), rapports->elements.size());
    for (std::size_t k = 0; k < tab.rapports.size(); ++k) {
      const ValeurJson& r = rapports->elements[k];
      EXPECT_EQ(tab.rapports[k].first, entier(r["row"]));
      EXPECT_TRUE(memeNombre(tab.rapports[k].second, texteJson(*r["ratio"], c.exact), c.exact,
                             kCinqDecimales))
          << tab.rapports[k].second;
    }
    EXPECT_EQ(tab.rapportRetenu, entier(p["row"]));
  }
  EXPECT_EQ(etat, etats.size()) << "states of the trace without a tableau";
  EXPECT_EQ(pivot, pivots.size()) << "pivots without a tableau";
  EXPECT_EQ(chemins, 1u);

  // The answer; under --all, of an LCP, its solutions after Lemke's.
  if (c.tous) {
    std::size_t solutions = 0;
    for (const std::string& l : lignes(e.sortie))
      solutions += l.starts_with("Solution ") && l.size() > 9 && std::isdigit(l[9]);
    EXPECT_EQ(compter(latex, "\\item $w = "), solutions);
    EXPECT_EQ(compter(latex, "(trouvée par la méthode de Lemke)"),
              compter(e.sortie, "(trouvee par la methode de Lemke)"));
  }
  for (const char* v : {"w", "z", "x", "y"}) {
    const std::vector<std::string> trace = valeursAffichees(e.sortie, std::string("Solution ") + v);
    const std::vector<std::string> lu = nUpletLu(latex, v);
    ASSERT_EQ(lu.size(), trace.size()) << v;
    for (std::size_t i = 0; i < lu.size(); ++i)
      EXPECT_TRUE(memeNombre(lu[i], trace[i], c.exact, kCinqDecimales))
          << v << "_" << i << ": " << lu[i] << " against " << trace[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Exemples, Latex, ::testing::ValuesIn(lesCas()), nomDuCas);

// ----------------------------------------------------------- pdflatex

int statutDe(int retour) { return WIFEXITED(retour) ? WEXITSTATUS(retour) : -1; }

// Every standalone document of the gallery (plain, --all in doubles and
// exactly, under --gains for a game of losses given as payoffs), and its
// slides (plain and exact), compiles without an error and without an
// overfull line, and so does one article that \inputs every fragment with
// booktabs and graphicx alone.
TEST(Pdflatex, LaGalerieCompile) {
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdflatex est absent (paquets Debian texlive-latex-base et "
                    "texlive-latex-recommended)";
  if (std::system("kpsewhich booktabs.sty >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "booktabs.sty est absent (paquet Debian texlive-latex-recommended)";
  const bool beamer = std::system("kpsewhich beamer.cls pgfcore.sty >/dev/null 2>&1") == 0;
  if (!beamer)
    std::printf(
        "beamer.cls or pgfcore.sty is missing (Debian packages texlive-latex-recommended, "
        "texlive-pictures): the slides are not compiled\n");
  DossierTemporaire dossier;
  const fs::path ici = dossier.chemin();
  std::vector<std::string> documents;
  std::string fragments =
      "\\documentclass{article}\n\\usepackage{booktabs}\n\\usepackage{graphicx}\n"
      "\\begin{document}\n";
  for (const std::string& exemple : nomsDesExemples()) {
    struct Variante {
      std::string suffixe;
      bool exact, tous, autonome, diapositives = false;
    };
    std::vector<Variante> variantes = {{"", false, false, true},
                                       {"-fragment", false, false, false},
                                       {"-tous", false, true, true},
                                       {"-tous-exact", true, true, true}};
    if (beamer) {
      variantes.push_back({"-beamer", false, false, true, true});
      variantes.push_back({"-beamer-exact", true, false, true, true});
    }
    for (const Variante& v : variantes) {
      Reglages r;
      r.fichier = cheminExemple(exemple).string();
      r.exact = v.exact;
      r.tous = v.tous;
      const std::string tex = (ici / (exemple + v.suffixe + ".tex")).string();
      (v.diapositives ? r.beamer : r.latex) = tex;
      r.latexAutonome = v.autonome;
      executer(Fichier(std::fopen(r.fichier.c_str(), "rb")), 0, r);
      ASSERT_TRUE(fs::exists(tex)) << tex;
      if (v.autonome)
        documents.push_back(exemple + v.suffixe);
      else
        fragments += "\\section*{" + exemple + "}\n\\input{" + exemple + v.suffixe + "}\n";
    }
  }
  std::ofstream(ici / "fragments.tex") << fragments << "\\end{document}\n";
  documents.push_back("fragments");
  for (const std::string& d : documents) {
    SCOPED_TRACE(d);
    const std::string commande = "cd '" + ici.string() +
                                 "' && pdflatex -interaction=nonstopmode -halt-on-error " + d +
                                 ".tex >/dev/null 2>&1";
    EXPECT_EQ(statutDe(std::system(commande.c_str())), 0) << lire(ici / (d + ".log"));
    EXPECT_TRUE(fs::exists(ici / (d + ".pdf")));
    const std::string journal = lire(ici / (d + ".log"));
    EXPECT_THAT(journal, Not(HasSubstr("\n! "))) << "a LaTeX error";
    for (const std::string& l : lignes(journal)) EXPECT_THAT(l, Not(HasSubstr("Overfull \\hbox")));
  }
}

// ------------------------------------------------- no file written

struct SansFichier {
  const char* nom;
  std::string inputs;                  // the folder's inputs.dat
  std::vector<std::string> arguments;  // after --no-pause
  std::string ligne;                   // the run's line that says why
};
void PrintTo(const SansFichier& c, std::ostream* os) { *os << c.nom; }

const std::string kFlcp = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n";

std::vector<SansFichier> casSansFichier() {
  return {
      {"fichier_absent",
       kFlcp,
       {"--latex", "run.tex", "absent.dat"},
       "**LaTeX : pas de fichier, aucun probleme n'a ete resolu"},
      {"probleme_illisible",
       "#type: flcp\n2\n\nM\nx\n",
       {"--latex", "run.tex", "inputs.dat"},
       "**LaTeX : pas de fichier, aucun probleme n'a ete resolu"},
      {"option_refusee",
       kFlcp,
       {"--gains", "--latex-standalone", "run.tex", "inputs.dat"},
       "**LaTeX : pas de fichier, l'option refusee arrete la resolution"},
      {"dossier_absent",
       kFlcp,
       {"--latex", "pas/la/run.tex", "inputs.dat"},
       "**LaTeX : le fichier pas/la/run.tex ne peut etre ecrit : …"},
      {"le_fichier_du_probleme",
       kFlcp,
       {"--latex", "inputs.dat", "inputs.dat"},
       "**LaTeX : le fichier inputs.dat ne peut etre ecrit : …"},
      {"diapositives_fichier_absent",
       kFlcp,
       {"--beamer", "run.tex", "absent.dat"},
       "**Beamer : pas de fichier, aucun probleme n'a ete resolu"},
      {"diapositives_option_refusee",
       kFlcp,
       {"--gains", "--beamer", "run.tex", "inputs.dat"},
       "**Beamer : pas de fichier, l'option refusee arrete la resolution"},
      {"diapositives_dossier_absent",
       kFlcp,
       {"--beamer", "pas/la/run.tex", "inputs.dat"},
       "**Beamer : le fichier pas/la/run.tex ne peut etre ecrit : …"},
      {"diapositives_sur_le_probleme",
       kFlcp,
       {"--beamer", "inputs.dat", "inputs.dat"},
       "**Beamer : le fichier inputs.dat ne peut etre ecrit : …"},
  };
}

class SansLatex : public ::testing::TestWithParam<SansFichier> {};

// One line says why, at the end of the run; the problem file is untouched
// and no LaTeX file (handout or slides) is left.
TEST_P(SansLatex, UneLigneDitPourquoi) {
  const SansFichier& c = GetParam();
  std::vector<std::string> arguments = {"--no-pause"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const ExecutionProgramme run = lancerAvecFichiers({{"inputs.dat", c.inputs}}, arguments);
  ASSERT_TRUE(run.termine);
  const std::vector<std::string> l = lignes(run.sortie);
  ASSERT_FALSE(l.empty());
  const std::string derniere = l.back();
  constexpr std::string_view points = "…";
  if (c.ligne.ends_with(points))
    EXPECT_THAT(derniere, ::testing::StartsWith(c.ligne.substr(0, c.ligne.size() - points.size())));
  else
    EXPECT_EQ(derniere, c.ligne);
  const bool diapositives = c.ligne.starts_with(kPrefixeBeamer);
  EXPECT_EQ(compter(run.sortie, diapositives ? kPrefixeBeamer : kPrefixeLatex), 1u);
  EXPECT_EQ(run.fichiers.at("inputs.dat"), c.inputs);
  EXPECT_EQ(run.fichiers.count("run.tex"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cas, SansLatex, ::testing::ValuesIn(casSansFichier()),
                         [](const auto& i) { return std::string(i.param.nom); });

// The run's output is the same with --latex and --beamer as without them,
// for every example, in doubles and exact: the files are all that they add.
TEST(Latex, LaSortieEstCelleDuRunSansLatex) {
  for (const std::string& exemple : nomsDesExemples())
    for (const bool exact : {false, true}) {
      SCOPED_TRACE(exemple + (exact ? " --exact" : ""));
      DossierTemporaire dossier;
      Reglages r;
      r.fichier = cheminExemple(exemple).string();
      r.exact = exact;
      const Execution sans = executer(Fichier(std::fopen(r.fichier.c_str(), "rb")), 0, r);
      r.latex = (dossier.chemin() / "run.tex").string();
      r.beamer = (dossier.chemin() / "diapositives.tex").string();
      const Execution avec = executer(Fichier(std::fopen(r.fichier.c_str(), "rb")), 0, r);
      EXPECT_EQ(avec.sortie, sans.sortie);
      EXPECT_EQ(avec.statut, sans.statut);
      EXPECT_TRUE(fs::exists(r.latex));
      EXPECT_TRUE(fs::exists(r.beamer));
    }
}

// The example of --latex in docs/options.md is the program's own output,
// run as it says, the problem's name the path given.
TEST(Latex, LExempleDeLaDocumentationEstLaSortieDuProgramme) {
  const std::string doc = lire(LEMKE_DOC_OPTIONS);
  const std::size_t debut = doc.find("```latex\n");
  ASSERT_NE(debut, std::string::npos);
  const std::size_t fin = doc.find("```", debut + 9);
  const std::string probleme = "examples/flcp-2x2/inputs.dat";
  const ExecutionProgramme run =
      lancerAvecFichiers({{probleme, lire(cheminExemple("flcp-2x2"))}},
                         {"--no-pause", "--latex", "tableaux.tex", probleme});
  ASSERT_EQ(run.statut, 0);
  EXPECT_EQ(run.fichiers.at("tableaux.tex"), doc.substr(debut + 9, fin - debut - 9));
}

// Under --lang en the texts of the handout and of the slides are English,
// payoffs and all; in French they have their accents.
TEST(Latex, LesTextesSontDansLaLangueDuRun) {
  const std::string jeu = lire(cheminExemple("game-prisoners-dilemma-payoffs"));
  for (const bool anglais : {false, true}) {
    std::vector<std::string> arguments = {"--no-pause", "--all", "--latex",   "h.tex",
                                          "--beamer",   "d.tex", "inputs.dat"};
    if (anglais) arguments.insert(arguments.begin(), {"--lang", "en"});
    const ExecutionProgramme run = lancerAvecFichiers({{"inputs.dat", jeu}}, arguments);
    ASSERT_EQ(run.statut, 0);
    for (const char* f : {"h.tex", "d.tex"}) {
      SCOPED_TRACE(f);
      const std::string t = run.fichiers.at(f);
      EXPECT_THAT(t, HasSubstr(anglais ? "The Lemke--Howson method" : "Méthode de Lemke--Howson"));
      EXPECT_THAT(t, HasSubstr(anglais ? "payoff matrices" : "matrices de gains"));
      EXPECT_THAT(t, HasSubstr(anglais ? "Payoff 1" : "Gain 1"));
      EXPECT_THAT(t, HasSubstr(anglais ? "Extreme equilibria" : "Équilibres extrêmes"));
      EXPECT_THAT(t, Not(HasSubstr(anglais ? "joueur" : "player")));
    }
  }
}

}  // namespace
