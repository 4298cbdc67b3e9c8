// The exact value of a number's text (valeurExacte, exact.h): every
// exponent and every length read exactly, against values made here another
// way (powers by repeated products, integers by the number type's own
// reading of a string); the digits that --max-digits counts on the text
// alone; the bounds, which refuse before anything is computed or stop a long
// computation; and the texts that are no number.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact.h"

namespace {

using lemke::BornesExactes;
using lemke::chiffresDuTexte;
using lemke::Entier;
using lemke::IssueExacte;
using lemke::Rationnel;
using lemke::valeurExacte;

// base^e by e products: slow, but nothing like the reader's.
Rationnel puissance(int base, int e) {
  Entier p = 1;
  for (int k = 0; k < e; ++k) p *= base;
  return Rationnel(p);
}

// The digit `c` written n times.
std::string fois(char c, std::size_t n) { return std::string(n, c); }

struct CasTexte {
  const char* nom;
  std::string texte;
  Rationnel attendu;
};

void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

std::vector<CasTexte> casDeTextes() {
  const Rationnel dix4001 = puissance(10, 4001);
  // 0.111...1 with 5000 ones: (10^5000 - 1) / 9 / 10^5000.
  const Rationnel dix5000 = puissance(10, 5000);
  const Rationnel uns = (dix5000 - 1) / 9 / dix5000;
  // "123456789" k times: 123456789 (10^9k - 1) / (10^9 - 1).
  const int k = 3001;
  const Rationnel motif = Rationnel(123456789) * (puissance(10, 9 * k) - 1) / (1000000000 - 1);
  std::string repete;
  for (int i = 0; i < k; ++i) repete += "123456789";
  return {
      {"entier", "42", 42},
      {"signe_moins", "-2.5e-3", Rationnel(-1) / 400},
      {"signe_plus", "+0.5", Rationnel(1) / 2},
      {"moins_zero", "-0.0", 0},
      {"point_seul_devant", ".25", Rationnel(1) / 4},
      {"point_seul_derriere", "5.", 5},
      {"zeros_aux_deux_bouts", "000123.4500e2", 12345},
      {"exposant_majuscule", "1E+3", 1000},
      {"exposant_aux_zeros", "1e0000000000000000000000000000000001", 10},
      {"exposant_de_1e400", "1e400", puissance(10, 400)},
      {"exposant_de_moins_4001", "1e-4001", 1 / dix4001},
      {"exposant_de_plus_4001", "-3e4001", -3 * dix4001},
      {"zero_a_l_exposant_immense", "0.000e999999999999999999", 0},
      {"fraction_de_5000_uns", "0." + fois('1', 5000), uns},
      {"fraction_qui_se_simplifie", "0.5e-4000", 1 / (2 * puissance(10, 4000))},
      {"motif_de_27009_chiffres", repete, motif},
      {"motif_decale_par_l_exposant", repete.substr(0, 9) + "." + repete.substr(9) + "e-4",
       motif / puissance(10, 9 * (k - 1) + 4)},
      {"hexa", "0x1.8p1", 3},
      {"hexa_exposant_tres_negatif", "-0x1p-5000", -1 / puissance(2, 5000)},
      {"hexa_majuscules", "0X.Fp4", 15},
      {"fraction_de_gambit", "-6/8", Rationnel(-3) / 4},
      {"fraction_de_decimaux", "1e2/1e-2", 10000},
      {"fraction_d_exposants_immenses", "1e4001/3e4001", Rationnel(1) / 3},
  };
}

class TexteExact : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TexteExact, ValeurExacte) {
  const CasTexte& c = GetParam();
  Rationnel r;
  ASSERT_EQ(valeurExacte(c.texte, r), IssueExacte::Exacte);
  EXPECT_EQ(r, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, TexteExact, ::testing::ValuesIn(casDeTextes()),
                         [](const auto& i) { return std::string(i.param.nom); });

// Digit strings of every length about the halves' sizes (a leaf of 304
// decimal or 240 hexadecimal digits, then twice, four times that), against
// the number type's own reading of the same string.
TEST(TexteExact, LongueursAutourDesMoities) {
  std::mt19937 tirage(20270103u);
  for (const bool hexa : {false, true}) {
    const std::size_t feuille = hexa ? 240 : 304;
    for (const std::size_t n : {std::size_t{1}, std::size_t{18}, std::size_t{19}, std::size_t{20},
                                feuille - 1, feuille, feuille + 1, 2 * feuille, 2 * feuille + 1,
                                4 * feuille + 7, std::size_t{20000}, std::size_t{70001}}) {
      std::string chiffres;
      for (std::size_t i = 0; i < n; ++i)
        chiffres += (hexa ? "0123456789abcdef" : "0123456789")[tirage() % (hexa ? 16 : 10)];
      chiffres[0] = '7';  // no zero in front
      Rationnel r;
      ASSERT_EQ(valeurExacte((hexa ? "0x" : "") + chiffres, r), IssueExacte::Exacte) << n;
      EXPECT_EQ(r, Rationnel(Entier((hexa ? "0x" : "") + chiffres))) << (hexa ? "hex " : "") << n;
    }
  }
}

// What --max-digits counts: the digits of the numerator or of the
// denominator of the text's value as written, without computing it.
TEST(TexteExact, ChiffresDuTexte) {
  const std::pair<const char*, long long> cas[] = {
      {"0", 1},
      {"-0.000e5", 1},
      {"123", 3},
      {"1.5", 2},
      {"1000", 4},
      {"1e5", 6},
      {"1e-4001", 4002},
      {"0.5e-4000", 4002},
      {"12.5e-1", 3},
      {"1e999999999", 1000000000},
      {"0x1p-100", 31},
      {"0xff", 3},
      {"1/1e-4001", 4002},
      {"abc", 0},
      {"1e", 0},
      {"", 0},
  };
  for (const auto& [texte, chiffres] : cas) EXPECT_EQ(chiffresDuTexte(texte), chiffres) << texte;
  // An exponent of any length is held, and counts no less than the largest.
  EXPECT_GT(chiffresDuTexte("1e" + fois('9', 40)), 1'000'000'000'000'000LL - 1);
}

// The bounds: beyond --max-digits nothing is computed, however large the
// exponent; at the bound the number is read; a stop asked is heard in a long
// computation only.
TEST(TexteExact, Bornes) {
  Rationnel r = 7;
  const BornesExactes cent{.chiffres = 100000};
  EXPECT_EQ(valeurExacte("1e999999999", r, cent), IssueExacte::TropDeChiffres);
  EXPECT_EQ(valeurExacte("-1e-" + fois('9', 30), r, cent), IssueExacte::TropDeChiffres);
  EXPECT_EQ(valeurExacte("1e-100000", r, cent), IssueExacte::TropDeChiffres);
  EXPECT_EQ(valeurExacte("1/" + fois('3', 100001), r, cent), IssueExacte::TropDeChiffres);
  EXPECT_EQ(r, 7) << "a refused value leaves its place as it was";
  ASSERT_EQ(valeurExacte("1e-99999", r, cent), IssueExacte::Exacte);
  EXPECT_EQ(r, 1 / puissance(10, 99999));
  // Even without a bound, a number that no memory holds.
  EXPECT_EQ(valeurExacte("1e" + fois('9', 18), r), IssueExacte::TropDeChiffres);

  const BornesExactes arret{.arreter = [] { return true; }};
  EXPECT_EQ(valeurExacte(fois('3', 20000), r, arret), IssueExacte::Interrompue);
  EXPECT_EQ(valeurExacte("1e20000", r, arret), IssueExacte::Interrompue);
  ASSERT_EQ(valeurExacte("2.5e-3", r, arret), IssueExacte::Exacte);
  EXPECT_EQ(r, Rationnel(1) / 400);
}

TEST(TexteExact, PasUnNombre) {
  for (const char* texte : {"",     "-",   "+",  ".",   "e5",  "1e",  "1e+",     "1.2.3",
                            "0x",   "0x.", "1x", "inf", "nan", "1/0", "1/0.0e7", "1/-2",
                            "1/+2", "1/",  "/2", "1 ",  " 1",  "1,5", "0x1p",    "1/2/3"}) {
    Rationnel r;
    EXPECT_EQ(valeurExacte(texte, r), IssueExacte::PasUnNombre) << '"' << texte << '"';
  }
}

}  // namespace
