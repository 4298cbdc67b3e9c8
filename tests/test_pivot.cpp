// The pivot step: elimination with the unscaled pivot row, then the pivot
// row times the rounded reciprocal, nothing forced to 0 or 1.
#include <gtest/gtest.h>

#include <cmath>

#include "aide.h"
#include "lcp.h"
#include "lemke.h"
#include "pivot.h"

namespace {

TEST(Pivotage, SurMoinsUnDonneDesZerosNegatifs) {
  Tableau T = constructionMat({{2, 1}, {1, 2}}, 2);
  Vd q = {-5, -6};
  Pivotage(T, q, 2, 1, 4);
  EXPECT_EQ(T[0], (Vd{1, -1, -1, 1, 0}));
  EXPECT_EQ(q[0], 1);
  EXPECT_EQ(T[1], (Vd{-0.0, -1, 1, 2, 1}));
  EXPECT_TRUE(std::signbit(T[1][0]));
  EXPECT_EQ(q[1], 6);
}

TEST(Pivotage, GardeLesResidusDeL_arrondi) {
  // With the pivot 49, 1 - (1/49) * 49 leaves 2^-53, and 49 * (1/49) is just
  // below 1; dividing the pivot row by 49 instead would give 5/49 =
  // 0.10204081632653061, one unit above 5 * (1/49).
  Tableau T = {{49, 5, 7, 0.1, 1}, {1, 2, 3, 4, 5}};
  Vd q = {5, 7};
  Pivotage(T, q, 2, 0, 0);
  // The failure messages give every digit: the residues lie far below six.
  EXPECT_EQ(T[0], (Vd{0.9999999999999999, 0.1020408163265306, 0.14285714285714285,
                      0.002040816326530612, 0.02040816326530612}))
      << chiffres(T[0]);
  EXPECT_EQ(T[1], (Vd{1.1102230246251565e-16, 1.8979591836734695, 2.857142857142857,
                      3.9979591836734696, 4.979591836734694}))
      << chiffres(T[1]);
  EXPECT_EQ(q, (Vd{0.1020408163265306, 6.8979591836734695})) << chiffres(q);
}

TEST(Pivotage, PivotUnLaisseSaLigne) {
  Tableau T = {{1, 2, 3, 4, 5}, {2, 1, 0, -1, 3}};
  Vd q = {1, 1};
  Pivotage(T, q, 2, 0, 0);
  EXPECT_EQ(T[0], (Vd{1, 2, 3, 4, 5}));
  EXPECT_EQ(T[1], (Vd{0, -3, -6, -9, -7}));
  EXPECT_EQ(q, (Vd{1, -1}));
}

TEST(PivotagePartiel, NeToucheQueSaPlageEtLaLignePivot) {
  const Tableau depart = {{1, 0, 0, 0, 0, 0, -2}, {0, 1, 0, 0, 0, 0, -4}, {0, 0, 1, 0, 0, 0, -1}};
  const Vd q0 = {1, 2, 3};
  {
    // Range {2} without the pivot row 0: rows 0 and 2 change, row 1 does not.
    Tableau T = depart;
    Vd q = q0;
    Pivotage_partiel(T, q, 3, 0, 6, 2, 3);
    EXPECT_EQ(T[0], (Vd{-0.5, -0.0, -0.0, -0.0, -0.0, -0.0, 1}));
    EXPECT_EQ(T[1], depart[1]);
    EXPECT_EQ(T[2], (Vd{-0.5, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(q, (Vd{-0.5, 2, 2.5}));
  }
  {
    // An empty range: the pivot row is scaled and nothing else moves.
    Tableau T = depart;
    Vd q = q0;
    Pivotage_partiel(T, q, 3, 1, 6, 2, 2);
    EXPECT_EQ(T[0], depart[0]);
    EXPECT_EQ(T[1], (Vd{-0.0, -0.25, -0.0, -0.0, -0.0, -0.0, 1}));
    EXPECT_EQ(T[2], depart[2]);
    EXPECT_EQ(q, (Vd{1, -0.5, 3}));
  }
}

}  // namespace
