// The readable view of --readable: its numbers and the layout of its
// tableaux; and on every example of the gallery, in both number types, with
// both rules and under --all, its English beside its French (every sentence
// translated, the same tableaux), within 100 columns, without a signed zero.
// Its whole output on a few problems is in the end-to-end cases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "aide.h"
#include "exact.h"
#include "execution.h"
#include "lisible.h"

namespace {

struct CasNombre {
  double valeur;
  const char* texte;
};

TEST(NombreLisible, QuatreChiffresSignificatifsAuPlusQuatreDecimales) {
  const CasNombre cas[] = {
      {0.0, "0"},
      {-0.0, "0"},  // the sign of a zero is not shown
      {3.0, "3"},
      {-12.0, "-12"},
      {123456789.0, "123456789"},  // an integer keeps every digit
      {1.0 / 3, "0.3333"},
      {-2.0 / 3, "-0.6667"},
      {4.0 / 3, "1.333"},
      {2.5, "2.5"},  // trailing zeros cut
      {12.3456, "12.35"},
      {1234.56, "1235"},
      {0.00123, "0.0012"},
      {1e-17, "0"},  // a rounding residue reads 0, of either sign
      {-1e-17, "0"},
      {0.99999, "1"},
  };
  for (const CasNombre& c : cas) EXPECT_EQ(nombreLisible(c.valeur), c.texte) << c.valeur;
}

TEST(NombreLisible, UnRationnelEstPSurQ) {
  EXPECT_EQ(nombreLisible(Rationnel(4, 3)), "4/3");
  EXPECT_EQ(nombreLisible(Rationnel(-2)), "-2");
  EXPECT_EQ(nombreLisible(Rationnel(0)), "0");
}

TEST(Aligner, LesColonnesAligneesEtQDerriereUneBarre) {
  EXPECT_EQ(
      aligner(
          {{"base", "w_0", "z_art", "q"}, {"w_0", "1", "[-1]", "-5"}, {"z_art", "-0.5", "2", "6"}}),
      "  base    w_0  z_art |  q\n"
      "  w_0       1   [-1] | -5\n"
      "  z_art  -0.5      2 |  6\n");
}

TEST(Aligner, UnBlancEntreLesColonnesQuandDeuxPasseraientLaLargeur) {
  // Fifteen columns of seven characters, thirteen gaps and the bar before
  // q: 136 columns with two blanks a gap, 123 with one.
  const std::vector<std::string> ligne(15, "-0.6667");
  const std::string texte = aligner({ligne, ligne});
  for (const std::string& l : lignes(texte)) {
    EXPECT_EQ(l.find("  ", 2), std::string::npos) << l;
    EXPECT_EQ(l.size(), 123u);
  }
}

// The readable view alone of a run on the example `nom` as `r` says, in `langue`.
template <class Nombre>
std::string vue(const std::string& nom, Reglages r, Langue langue) {
  const ProblemeLu lu = problemeDeLExemple(nom);
  r.silencieux = true;  // no trace: the view is the reader given
  std::string texte;
  Sortie rien;
  {
    Sortie out(texte);
    out.choisirLangue(langue);
    LisibleDe<Nombre> lisible(out, r.regle);
    if (const auto* lcp = std::get_if<ProblemeLCP>(&lu))
      resoudreLCPLu<Nombre>(rien, enNombres<Nombre>(*lcp), r, &lisible);
    else if (r.tous)
      resoudreTousLu<Nombre>(rien, enNombres<Nombre>(std::get<ProblemeJeu>(lu)), r, &lisible);
    else
      resoudreJeuLu<Nombre>(rien, enNombres<Nombre>(std::get<ProblemeJeu>(lu)), r, &lisible);
  }
  return texte;
}

// The blank-separated words of a line, the headings of the tableaux in
// French where the English has its own.
std::vector<std::string> mots(const std::string& ligne, bool anglais) {
  std::vector<std::string> m;
  std::istringstream flux(ligne);
  for (std::string mot; flux >> mot;) {
    if (anglais && mot == "basis") mot = "base";
    if (anglais && mot == "player") mot = "joueur";
    m.push_back(mot);
  }
  return m;
}

// Compares the French and English views of one run.
void comparer(const std::string& francais, const std::string& anglais) {
  const std::vector<std::string> fr = lignes(francais), en = lignes(anglais);
  ASSERT_EQ(fr.size(), en.size());
  ASSERT_FALSE(fr.empty());
  for (std::size_t i = 0; i < fr.size(); ++i) {
    EXPECT_LE(fr[i].size(), kLargeurLisible) << fr[i];
    EXPECT_LE(en[i].size(), kLargeurLisible) << en[i];
    if (fr[i].empty()) {
      EXPECT_EQ(en[i], "");
    } else if (fr[i].starts_with("  ")) {  // a row of a tableau
      EXPECT_EQ(mots(fr[i], false), mots(en[i], true));
      for (std::string mot : mots(fr[i], false)) {
        if (mot.starts_with('[')) mot = mot.substr(1, mot.size() - 2);
        EXPECT_NE(mot, "-0") << fr[i];
      }
    } else {
      EXPECT_NE(fr[i], en[i]) << "not translated";
    }
  }
}

TEST(VueLisible, SonAnglaisEstSonFrancaisTraduitSurChaqueExemple) {
  for (const std::string& e : nomsDesExemples()) {
    const bool jeu = std::holds_alternative<ProblemeJeu>(problemeDeLExemple(e));
    for (const auto regle : {RegleDePivot::PlusBasse, RegleDePivot::Lexicographique})
      for (const bool tous : {false, true}) {
        if (tous && !jeu) continue;  // an LCP's --all adds nothing to the view
        Reglages r;
        r.regle = regle;
        r.tous = tous;
        SCOPED_TRACE(e + (regle == RegleDePivot::Lexicographique ? " --lexico" : "") +
                     (tous ? " --all" : ""));
        comparer(vue<double>(e, r, Langue::Francais), vue<double>(e, r, Langue::Anglais));
        r.exact = true;
        comparer(vue<Rationnel>(e, r, Langue::Francais), vue<Rationnel>(e, r, Langue::Anglais));
      }
  }
}

}  // namespace
