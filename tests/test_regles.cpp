// The stand-alone pivot rules: exact comparisons, strict improvements (so the
// lowest row wins ties), the sentinel start values, and the preferred row.
#include <gtest/gtest.h>

#include <vector>

#include "aide.h"
#include "lemke.h"
#include "regles.h"

namespace {

// A tableau whose column 1 holds `colonne`; column 0 holds values that would
// change every answer if a rule read the wrong column.
Tableau enColonne1(const Vd& colonne) {
  Tableau T;
  for (double v : colonne) T.push_back({-100.0, v});
  return T;
}

TEST(SelectionPivot, LaPlusNegativeEtLaPlusBasseSurLesEgalites) {
  struct Cas {
    Vd v;
    int n;
    int attendu;
  };
  const Cas cas[] = {
      {{0, -2, -2, 1}, 4, 1}, {{0, 0}, 2, -1},
      {{-0.0, 3}, 2, -1},  // a negative zero is not below 0
      {{1, -1}, 1, -1},    // only the first n entries count
      {{-1}, 0, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(selectionPivot(c.v, c.n), c.attendu) << c.v.size();
}

TEST(SelectionPivot2, LaPlusGrandeDeLaPlage) {
  struct Cas {
    Vd colonne;
    int lo, hi;
    int attendu;
  };
  const Cas cas[] = {
      {{-1, -1}, 0, 2, 0},        {{-1, -1}, 1, 1, -1},
      {{5, 1, 3, 3}, 1, 4, 2},     // row 0 lies outside the range; 3 ties go to row 2
      {{5, 1, 3}, 0, 2, 0},        // row 2 lies outside the range
      {{-kSentinelle}, 0, 1, -1},  // the start value itself never qualifies
  };
  const Vd q = {7, 7, 7, 7};  // not read
  for (const auto& c : cas)
    EXPECT_EQ(selectionPivot2(enColonne1(c.colonne), q, 1, c.lo, c.hi), c.attendu)
        << c.lo << " " << c.hi;
}

TEST(SelectionPivotLexico, TestDuRapportEtLigneDePreference) {
  struct Cas {
    const char* nom;
    Vd q;
    Vd colonne;
    int pref;
    int lexico2;  // selectionPivotLexico2
    int lexico;   // selectionPivotLexico with pref
  };
  const Cas cas[] = {
      {"egalite, pref en bas", {2, 4}, {1, 2}, 1, 0, 1},
      {"egalite, pref en haut", {2, 4}, {1, 2}, 0, 0, 0},
      {"pref hors jeu", {0, 4}, {-1, 2}, 0, 1, 1},
      {"pref moins bon", {1, 2}, {1, 1}, 1, 0, 0},
      {"egalite sans pref", {3, 1, 1}, {1, 1, 1}, 0, 1, 1},
      {"zero hors jeu", {-5, 3}, {0, 1}, 1, 1, 1},  // -5 / 0 would be -inf
      {"aucun positif", {1, 1}, {0, -1}, 0, -1, -1},
      {"aucun positif, pref 1", {1, 1}, {-0.0, -1}, 1, -1, -1},
      {"rapport au-dela du depart", {1e300}, {1}, 0, -1, -1},
  };
  for (const auto& c : cas) {
    const Tableau T = enColonne1(c.colonne);
    const int n = taille(c.q);
    EXPECT_EQ(selectionPivotLexico2(c.q, T, n, 1), c.lexico2) << c.nom;
    EXPECT_EQ(selectionPivotLexico(c.q, T, n, 1, c.pref), c.lexico) << c.nom;
  }
}

}  // namespace
