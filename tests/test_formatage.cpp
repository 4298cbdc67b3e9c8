// The fast formatter against snprintf, value by value, on millions of doubles
// of every kind; and Sortie::reel on what the fast path leaves to snprintf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "aide.h"
#include "familles_reels.h"

namespace {

// Values per family and per precision. Each comparison costs one snprintf,
// so this keeps the whole suite short under the sanitizers; bench/balayage
// runs the same families as long as one likes.
constexpr int kParFamille = 1'500'000;

class Formatage : public ::testing::TestWithParam<familles::Famille> {};

TEST_P(Formatage, IdentiqueASnprintf) {
  const familles::Famille& famille = GetParam();
  std::mt19937_64 h(std::hash<std::string>{}(famille.nom));
  int echecs = 0;
  for (int k = 0; k < kParFamille && echecs < 10; ++k) {
    const double v = famille.tirer(h);
    for (int d : {5, 10}) {
      const std::string ecart = familles::comparer(v, d);
      if (!ecart.empty()) {
        ADD_FAILURE() << ecart;
        ++echecs;
      }
    }
    // The other precisions that the fast path takes, on fewer values.
    if (k % 16 == 0) {
      const int d = static_cast<int>(h() % (kDecimalesFixeMax + 1));
      const std::string ecart = familles::comparer(v, d);
      if (!ecart.empty()) {
        ADD_FAILURE() << ecart;
        ++echecs;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, Formatage, ::testing::ValuesIn(familles::kFamilles),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Formatage, RefuseCeQuIlNeSaitPasEcrire) {
  char t[kLongueurFixeMax];
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ecrireFixe(t, inf, 5), 0u);
  EXPECT_EQ(ecrireFixe(t, std::nan(""), 5), 0u);
  EXPECT_EQ(ecrireFixe(t, 18446744073709551616.0, 5), 0u);  // 2^64
  EXPECT_EQ(ecrireFixe(t, 1.0, -1), 0u);
  EXPECT_EQ(ecrireFixe(t, 1.0, kDecimalesFixeMax + 1), 0u);
  // The widest value it writes fills its bound exactly.
  EXPECT_EQ(ecrireFixe(t, -18446744073709549568.0, kDecimalesFixeMax),
            kLongueurFixeMax);
}

// Through the output path, with the widths of the displays: what the fast
// path declines is written by snprintf, padded to its width.
struct Reel {
  double v;
  int decimales;
  int largeur;
};

TEST(SortieReel, CommeSnprintfHorsDuCheminRapide) {
  const double inf = std::numeric_limits<double>::infinity();
  const Reel cas[] = {
      {inf, 10, 6},          {-inf, 10, 6},   {std::nan(""), 10, 6}, {-std::nan(""), 10, 6},
      {inf, 5, 1},           {-inf, 5, 1},    {std::nan(""), 5, 1},  {-std::nan(""), 5, 1},
      {1e300, 5, 1},         {-1e300, 10, 6}, {18446744073709551616.0, 5, 1},
      {-0.0, 10, 6},         {0.5, 0, 6},     {3.25, 1, 8},          {-2.5, 2, 20},
      {1.0, 30, 1},          {1e-300, 40, 1}, {2.0 / 3, 5, -4},
      // Wider than any fixed buffer of a few hundred characters.
      {-1.7976931348623157e308, 100, 1},     {0.1, 10, 500},
  };
  std::string attendu;
  const std::string ecrit = capture([&](Sortie& o) {
    for (const Reel& c : cas) {
      o.reel(c.v, c.decimales, c.largeur);
      o.texte("|");
      char t[1000];
      std::snprintf(t, sizeof t, "%*.*f|", c.largeur, c.decimales, c.v);
      attendu += t;
    }
  });
  EXPECT_EQ(ecrit, attendu);
}

}  // namespace
