// The fast formatter against snprintf, value by value, on millions of doubles
// of every kind; Sortie::reel on what the fast path leaves to snprintf; and
// the shortest texts written without std::to_chars against it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "aide.h"
#include "chiffres.h"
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
      const int d = static_cast<int>(h() % (formatage::kDecimalesMax + 1));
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

// Where the C++ library has no to_chars for doubles (the web page's build),
// the shortest text is found by snprintf and strtod: the same text, fixed or
// scientific, as to_chars gives here.
class TexteCourt : public ::testing::TestWithParam<familles::Famille> {};

TEST_P(TexteCourt, CommeToChars) {
  const familles::Famille& famille = GetParam();
  std::mt19937_64 h(std::hash<std::string>{}(famille.nom) + 1);
  int echecs = 0;
  for (int k = 0; k < 20'000 && echecs < 10; ++k) {
    const double v = famille.tirer(h);
    if (std::isnan(v)) continue;  // libraries differ on a NaN's payload; the JSON writes null
    char t[64];
    const std::string attendu(t, std::to_chars(t, t + sizeof t, v).ptr);
    if (lemke::texteCourtParPrintf(v) != attendu) {
      ADD_FAILURE() << attendu << " written " << lemke::texteCourtParPrintf(v);
      ++echecs;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, TexteCourt, ::testing::ValuesIn(familles::kFamilles),
                         [](const auto& info) { return std::string(info.param.nom); });

// Beyond the 128-bit fast path: values that are not finite, and magnitudes
// of 2^64 and more, whose integer part the formatter expands itself.
TEST(Formatage, HorsDuCheminRapideCommeSnprintf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double valeurs[] = {inf,
                            -inf,
                            std::nan(""),
                            -std::nan(""),
                            18446744073709551616.0,  // 2^64
                            -18446744073709551616.0,
                            18446744073709555712.0,  // 2^64 + 2^12
                            1e300,
                            -1e300,
                            std::ldexp(1.0, 1023),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            std::ldexp(9007199254740991.0, 100)};
  for (const double v : valeurs)
    for (const int d : {0, 1, 5, 10, formatage::kDecimalesMax}) {
      const std::string ecart = familles::comparer(v, d);
      EXPECT_TRUE(ecart.empty()) << ecart;
    }
  // The widest value it writes fills its bound exactly.
  char t[formatage::kLongueurMax + 1];
  EXPECT_EQ(
      formatage::ecrireFixe(t, -std::numeric_limits<double>::max(), formatage::kDecimalesMax, 1),
      formatage::kLongueurMax);
}

// Through the output path, with the widths of the displays, and with
// precisions and widths beyond the formatter's, which go to snprintf.
struct Reel {
  double v;
  int decimales;
  int largeur;
};

TEST(SortieReel, CommeSnprintfHorsDuCheminRapide) {
  const double inf = std::numeric_limits<double>::infinity();
  const Reel cas[] = {
      {inf, 10, 6},
      {-inf, 10, 6},
      {std::nan(""), 10, 6},
      {-std::nan(""), 10, 6},
      {inf, 5, 1},
      {-inf, 5, 1},
      {std::nan(""), 5, 1},
      {-std::nan(""), 5, 1},
      {1e300, 5, 1},
      {-1e300, 10, 6},
      {18446744073709551616.0, 5, 1},
      {-0.0, 10, 6},
      {0.5, 0, 6},
      {3.25, 1, 8},
      {-2.5, 2, 20},
      {1.0, 30, 1},
      {1e-300, 40, 1},
      {2.0 / 3, 5, -4},
      // Wider than any fixed buffer of a few hundred characters.
      {-1.7976931348623157e308, 100, 1},
      {0.1, 10, 500},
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
