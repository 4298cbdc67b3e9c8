// Sums, normalisation, products, distances and transposes of vectors and matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "aide.h"
#include "exact.h"

namespace {

struct Normalisation {
  Vd avant;
  Vd apres;
};

TEST(NormaliseVecteur, DiviseParLaSommeAlgebrique) {
  const Normalisation cas[] = {
      {{1, 3}, {0.25, 0.75}},
      {{-1, -3}, {0.25, 0.75}},  // all negative: the signed sum makes them positive
      {{2, -1}, {2, -1}},        // the sum is 1
      {{5}, {1}},
      {{1, -1}, {1, -1}},  // a zero sum leaves the vector as it is
      {{0, 0, 0}, {0, 0, 0}},
      {{}, {}},
  };
  for (const auto& c : cas) {
    Vd v = c.avant;
    normaliseVecteur(v, taille(v));
    EXPECT_EQ(v, c.apres);
  }
}

TEST(Normaliser, LesSommesQuiDivisent) {
  struct Cas {
    VecteurExact avant;
    Diviseur diviseur;
    VecteurExact apres;
  };
  const Rationnel quart(1, 4), troisQuarts(3, 4);
  const Cas cas[] = {
      {{1, 3}, Diviseur::nonNul, {quart, troisQuarts}},
      {{-1, -3}, Diviseur::nonNul, {quart, troisQuarts}},
      {{1, -1}, Diviseur::nonNul, {1, -1}},  // a zero sum leaves the vector as it is
      {{1, 3}, Diviseur::positif, {quart, troisQuarts}},
      {{-1, -3}, Diviseur::positif, {-1, -3}},
      {{1, -1}, Diviseur::positif, {1, -1}},
  };
  for (const auto& c : cas) {
    VecteurExact v = c.avant;
    normaliser(v, c.diviseur);
    EXPECT_EQ(v, c.apres);
  }
  Vd nan = {std::nan(""), 1};  // NaN is no positive sum
  normaliser(nan, Diviseur::positif);
  EXPECT_EQ(nan[1], 1.0);
  Vd debut = {1, 3, 5};  // normaliseVecteur takes the first n entries only
  normaliseVecteur(debut, 2);
  EXPECT_EQ(debut, (Vd{0.25, 0.75, 5}));
}

TEST(ProdScalV, SommeDansL_ordre) {
  EXPECT_EQ(prodScalV({1e16, 1, -1e16}, 3), 0.0);  // 1e16 + 1 is 1e16 in double
  EXPECT_EQ(prodScalV({1, 2, 3}, 2), 3.0);
  EXPECT_EQ(prodScalV({1}, 0), 0.0);
  EXPECT_EQ(prodScalV({1}, -4), 0.0);
}

TEST(Norm, PlusGrandEcartAbsolu) {
  EXPECT_EQ(Norm({1, 5}, {4, 3}, 2), 3.0);
  EXPECT_EQ(Norm({1, 5}, {1, 5}, 2), 0.0);
  EXPECT_EQ(Norm({std::nan(""), 1}, {0, 3}, 2), 2.0);  // NaN never counts
  EXPECT_EQ(Norm({1}, {2}, 0), 0.0);
  EXPECT_EQ(Span({1, 5}, {4, 3}, 2), 3.0);
}

TEST(Produits, MatVectEtMatMat) {
  const Mat A = {{1, 2}, {3, 4}};
  const Mat B = {{0, 1}, {1, 0}};
  EXPECT_EQ(produitMatVect(A, {1, -1}, 2), (Vd{-1, -1}));
  EXPECT_EQ(produitMatMat(A, B, 2), (Mat{{2, 1}, {4, 3}}));
  EXPECT_TRUE(produitMatVect(A, {}, 0).empty());
  EXPECT_TRUE(produitMatMat(A, B, 0).empty());
}

TEST(Transposes, CarreEnPlaceEtRectangle) {
  Mat M = {{1, 2, 3}, {4, 5, 6}, {7, 8, -0.0}};
  const Mat origine = M;
  TransposeCarre(M, 3);
  EXPECT_EQ(M, (Mat{{1, 4, 7}, {2, 5, 8}, {3, 6, -0.0}}));
  EXPECT_TRUE(std::signbit(M[2][2]));
  TransposeCarre(M, 3);
  EXPECT_EQ(M, origine);
  Mat un = {{9}};
  TransposeCarre(un, 1);
  EXPECT_EQ(un, (Mat{{9}}));

  Mat R = {{1, 2, 3}, {4, 5, 6}};
  const Mat T = Transpose(std::move(R), 2, 3);
  EXPECT_EQ(T, (Mat{{1, 4}, {2, 5}, {3, 6}}));
  EXPECT_TRUE(Transpose(Mat{}, 0, 0).empty());
}

}  // namespace
