// The linear system solver and the inversion in extended precision, and the
// stationary distributions built on the solver.
//
// Several cases below are small integer systems whose exact answer is known
// and which the elimination gets exactly right only when it is carried out as
// written: in long double, with the right-hand side entry rounded to double
// before each update, with the given pivot choice and summation order. Each
// was found by search; its comment says which departure gives another answer.
#include <gtest/gtest.h>

#include <string>

#include "aide.h"

namespace {

// The failure messages give every digit of a result (chiffres): the residues
// that tell the cases apart lie far below the printer's default six digits.

struct Systeme {
  const char* nom;
  Mat A;
  Vd b;
  Vd x;
};

TEST(ResolutionSysLin, SystemesAReponseExacte) {
  const Systeme cas[] = {
      {"ordre 1", {{3}}, {1}, {1.0 / 3.0}},
      {"pivot sur la seconde ligne", {{2, 1}, {4, 3}}, {3, 7}, {1, 1}},
      {"zero en haut a gauche", {{0, 1}, {1, 0}}, {2, 3}, {3, 2}},
      // Two exchanges; the components come out in the column order.
      {"permutation", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {1, 2, 3}, {2, 3, 1}},
      // In double the working values give (3.9999999999999991, 4.9999999999999991).
      {"precision etendue", {{-2, 6}, {9, -6}}, {22, 6}, {4, 5}},
      // Without rounding the right-hand side entry to double before each
      // update, x1 comes out as 2.7105054312137611e-20.
      {"second membre arrondi", {{-5, -6, 5}, {0, -8, 1}, {-3, -7, 7}}, {-25, 1, -11}, {6, 0, 1}},
      // Column 0 holds 4, -4, 4: the first keeps the pivot. Taking a later
      // equal candidate gives x1 = -1.2390881971262907e-19.
      {"egalite des candidats", {{4, -8, -8}, {-4, 2, 3}, {4, -1, -9}}, {-88, 43, -97}, {-4, 0, 9}},
      // The back substitution sums from the last column down; summing from
      // the diagonal up gives x0 = -1.9274705288631189e-19.
      {"ordre de la remontee",
       {{-1, -1, 5, 4}, {-6, 4, -4, -9}, {9, -9, -9, 3}, {-4, 6, -6, 0}},
       {62, -94, -18, -60},
       {0, -3, 7, 6}},
  };
  for (const auto& c : cas) {
    const Vd x = ResolutionSysLin(c.A, c.b, taille(c.A));
    EXPECT_EQ(x, c.x) << c.nom << ": " << chiffres(x);
  }
}

TEST(ResolutionSysLin, ArgumentsIntactsEtAppelsEgaux) {
  const Mat A0 = {{4, 1, 2}, {1, 5, 3}, {2, 3, 7}};
  const Vd b0 = {1, 2, 3};
  Mat A = A0;
  Vd b = b0;
  const Vd x = ResolutionSysLin(A, b, 3);
  EXPECT_EQ(A, A0);
  EXPECT_EQ(b, b0);
  EXPECT_EQ(ResolutionSysLin(A, b, 3), x);
  // The residual is at rounding level: the system was solved.
  const Vd Ax = produitMatVect(A, x, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Ax[i], b[i], 1e-15);
}

// Singular matrices: the first pivot zero, a middle pivot zero after the
// elimination, the last pivot zero, an order-1 zero, and no order at all.
const Mat kSingulieres[] = {
    {{0, 1}, {0, 2}},
    {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}},
    {{1, 2}, {2, 4}},
    {{0}},
};

TEST(ResolutionSysLin, SinguliereSansResultat) {
  for (const auto& A : kSingulieres)
    EXPECT_TRUE(ResolutionSysLin(A, Vd(A.size(), 1.0), taille(A)).empty()) << A.size();
  EXPECT_TRUE(ResolutionSysLin({{1}}, {1}, 0).empty());
}

struct Inverse {
  const char* nom;
  Mat A;
  Mat inverse;
};

TEST(Inversion, MatricesAInverseExacte) {
  const Inverse cas[] = {
      {"ordre 1", {{3}}, {{1.0 / 3.0}}},
      {"pivot sur la seconde ligne", {{2, 1}, {4, 3}}, {{1.5, -0.5}, {-2, 1}}},
      {"identite", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"permutation", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
      // In double the working values give (-2.0000000000000004, 1.0000000000000002),
      // (5.0000000000000009, -2.0000000000000004).
      {"precision etendue", {{2, 1}, {5, 2}}, {{-2, 1}, {5, -2}}},
      // Forming the multiplier f / v once, as the solver does, instead of
      // the product and then the division, gives -2.8912057932946783e-19 for
      // the top-left entry.
      {"produit puis division",
       {{3, -7, -8}, {-2, 3, 3}, {-1, 1, 1}},
       {{0, 1, -3}, {1, 5, -7}, {-1, -4, 5}}},
      // Column 0 holds -1 three times: the first keeps the pivot. Taking a
      // later equal candidate gives -4.3368086899420177e-19 for entry (0, 2).
      {"egalite des candidats",
       {{-1, 6, -4}, {-1, 9, -6}, {-1, 4, -3}},
       {{-3, 2, 0}, {3, -1, -2}, {5, -2, -3}}},
  };
  for (const auto& c : cas) {
    const Mat A = c.A;
    Mat out = {{9}};  // the output takes the order of the matrix
    EXPECT_EQ(Inversion(A, out, taille(A)), 0) << c.nom;
    EXPECT_EQ(out, c.inverse) << c.nom << ": " << chiffres(out);
    EXPECT_EQ(A, c.A) << c.nom;

    Mat M = c.A;  // the same matrix as argument and output
    EXPECT_EQ(Inversion(M, M, taille(M)), 0) << c.nom;
    EXPECT_EQ(M, c.inverse) << c.nom << " en place: " << chiffres(M);
  }
}

TEST(Inversion, SinguliereEchoueSansEcrire) {
  const Mat lecteur = {{7, 8}, {9, 10}};
  for (const auto& A : kSingulieres) {
    Mat out = lecteur;
    EXPECT_EQ(Inversion(A, out, taille(A)), -1) << A.size();
    EXPECT_EQ(out, lecteur);
    Mat M = A;
    EXPECT_EQ(Inversion(M, M, taille(M)), -1);
    EXPECT_EQ(M, A);
  }
  Mat out = lecteur;
  EXPECT_EQ(Inversion({{2}}, out, 0), -1);
  EXPECT_EQ(out, lecteur);
}

struct Loi {
  const char* nom;
  Vd (*calcul)(const Mat&, int);
  Mat M;
  Vd pi;
};

TEST(LoiStationnaire, GenerateursEtChaines) {
  const Loi cas[] = {
      {"generateur", CalculPI, {{-1, 1}, {2, -2}}, {2.0 / 3.0, 1.0 / 3.0}},
      {"generateur a trois etats", CalculPI, {{-3, 1, 2}, {1, -1, 0}, {0, 2, -2}}, {0.2, 0.6, 0.2}},
      {"generateur d'ordre 1", CalculPI, {{-4}}, {1}},
      {"chaine", CalculPIChaine, {{0.5, 0.5}, {0.25, 0.75}}, {1.0 / 3.0, 2.0 / 3.0}},
      {"chaine a trois etats",
       CalculPIChaine,
       {{0.5, 0.5, 0}, {0.25, 0.5, 0.25}, {0, 0.5, 0.5}},
       {0.25, 0.5, 0.25}},
      {"chaine d'ordre 1", CalculPIChaine, {{1}}, {1}},
  };
  for (const auto& c : cas) {
    const int n = taille(c.M);
    const Vd pi = c.calcul(c.M, n);
    ASSERT_EQ(pi.size(), c.pi.size()) << c.nom;
    for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(pi[i], c.pi[i]) << c.nom << " " << i;

    // The last column is replaced by ones: other values change nothing.
    Mat autre = c.M;
    for (auto& ligne : autre) ligne[n - 1] = -123.5;
    const Mat avant = autre;
    EXPECT_EQ(c.calcul(autre, n), pi) << c.nom;
    EXPECT_EQ(autre, avant) << c.nom;  // the argument is left as it was
  }
}

TEST(LoiStationnaire, SansSolutionUniqueNiOrdre) {
  // Two closed classes: every distribution on them is stationary.
  EXPECT_TRUE(CalculPIChaine({{1, 0}, {0, 1}}, 2).empty());
  EXPECT_TRUE(CalculPI({{0, 0}, {0, 0}}, 2).empty());
  EXPECT_TRUE(CalculPI({{1}}, 0).empty());
  EXPECT_TRUE(CalculPIChaine({{1}}, -1).empty());
}

}  // namespace
