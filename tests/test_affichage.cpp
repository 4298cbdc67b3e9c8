// The console layouts of vectors, bases and matrices, and the output path.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <limits>

#include "affichage.h"
#include "aide.h"

namespace {

const Mat kDeuxParDeux = {{1, 2}, {3, 4}};
const double kInf = std::numeric_limits<double>::infinity();

struct Affichage {
  const char* nom;
  std::function<void(Sortie&)> ecrire;
  const char* attendu;
};

void PrintTo(const Affichage& c, std::ostream* os) { *os << c.nom; }

const Affichage kAffichages[] = {
    {.nom = "vd",
     .ecrire =
         [](Sortie& o) {
           verifVd(o, Vd{1.5, -2}, 2);
         },
     .attendu = "0  1.5000000000\n1  -2.0000000000\n"},
    {.nom = "vd_longueur_partielle",
     .ecrire =
         [](Sortie& o) {
           verifVd(o, Vd{1, 2, 3}, 1);
         },
     .attendu = "0  1.0000000000\n"},
    {.nom = "vd_vide", .ecrire = [](Sortie& o) { verifVd(o, Vd{1}, 0); }, .attendu = ""},
    {.nom = "vd_negatif", .ecrire = [](Sortie& o) { verifVd(o, Vd{1}, -1); }, .attendu = ""},
    // Ten decimals always exceed the width of six; only what is not a number is padded.
    {.nom = "vd_non_finis",
     .ecrire =
         [](Sortie& o) {
           verifVd(o, Vd{kInf, -kInf, std::nan("")}, 3);
         },
     .attendu = "0     inf\n1    -inf\n2     nan\n"},
    {.nom = "vi", .ecrire = [](Sortie& o) { verifVi(o, {7}, 1); }, .attendu = "0  7\n"},
    {.nom = "vi_vide", .ecrire = [](Sortie& o) { verifVi(o, {7}, 0); }, .attendu = ""},
    {.nom = "mat",
     .ecrire = [](Sortie& o) { verifMat(o, kDeuxParDeux, 2); },
     .attendu = "1.00000   2.00000   \n\n3.00000   4.00000   \n\n"},
    {.nom = "mat_vide", .ecrire = [](Sortie& o) { verifMat(o, kDeuxParDeux, -2); }, .attendu = ""},
    {.nom = "mat2d",
     .ecrire = [](Sortie& o) { verifMat2D(o, kDeuxParDeux, 2, 2); },
     .attendu = "1.00000   2.00000   \n3.00000   4.00000   \n"},
    {.nom = "mat2d_rectangle",
     .ecrire = [](Sortie& o) { verifMat2D(o, kDeuxParDeux, 1, 2); },
     .attendu = "1.00000   2.00000   \n"},
    {.nom = "mat2d_sans_colonne",
     .ecrire = [](Sortie& o) { verifMat2D(o, kDeuxParDeux, 2, 0); },
     .attendu = "\n\n"},
    {.nom = "mat2d_sans_ligne",
     .ecrire = [](Sortie& o) { verifMat2D(o, kDeuxParDeux, 0, 2); },
     .attendu = ""},
    {.nom = "matp",
     .ecrire = [](Sortie& o) { verifMatP(o, kDeuxParDeux, 2); },
     .attendu = "1.0000000000   2.0000000000   \n\n3.0000000000   4.0000000000   \n\n"},
    // A negative value that rounds to zero keeps its sign, and so does -0.
    {.nom = "zeros_negatifs",
     .ecrire =
         [](Sortie& o) {
           verifMat2D(o, Mat{{-0.000001, -0.0, 0.0, 0.000004}}, 1, 4);
         },
     .attendu = "-0.00000   -0.00000   0.00000   0.00000   \n"},
    {.nom = "arrondi",
     .ecrire =
         [](Sortie& o) {
           verifMat2D(o, Mat{{2.0 / 3, -1.0 / 3, 1e6, 0.000005}}, 1, 4);
         },
     .attendu = "0.66667   -0.33333   1000000.00000   0.00001   \n"},
};

class Affichages : public ::testing::TestWithParam<Affichage> {};

TEST_P(Affichages, EcritLaDisposition) {
  EXPECT_EQ(capture(GetParam().ecrire), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Routines, Affichages, ::testing::ValuesIn(kAffichages),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Sortie, GardeL_ordreAuDelaDuTampon) {
  // Far more than the buffer holds, in pieces small and large (beyond a
  // block of the text in blocks too), to a string and to blocks.
  std::string attendu;
  const auto ecrire = [&attendu](Sortie& o) {
    attendu.clear();
    for (int i = 0; i < 20000; ++i) {
      o.entier(i);
      attendu += std::to_string(i);
      if (i % 5000 == 0) {
        const std::string gros(i == 10000 ? 3000000 : 100000, 'a' + i % 26);
        o.texte(gros);
        attendu += gros;
      }
      o.formate("%s%d;", i % 2 ? "x" : "", -i);
      attendu += (i % 2 ? "x" : "") + std::to_string(-i) + ";";
    }
  };
  EXPECT_EQ(capture(ecrire), attendu);
  TexteParMorceaux blocs;
  {
    Sortie o(blocs);
    ecrire(o);
  }
  EXPECT_EQ(blocs.taille(), attendu.size());
  EXPECT_EQ(blocs.texte(), attendu);
  EXPECT_GT(blocs.blocs().size(), 2U);
}

TEST(Sortie, FormateUneLigneLongue) {
  const std::string mot(2000, 'z');
  EXPECT_EQ(capture([&](Sortie& o) { o.formate("<%s>%d", mot.c_str(), 5); }), "<" + mot + ">5");
}

TEST(Sortie, ReelLePlusLarge) {
  char attendu[400];
  std::snprintf(attendu, sizeof attendu, "%1.10f", -1.7976931348623157e308);
  EXPECT_EQ(capture([](Sortie& o) { o.reel(-1.7976931348623157e308, 10); }), attendu);
}

}  // namespace
