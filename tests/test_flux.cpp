// The byte stream and its elementary reads against the C library's own reads
// on the same bytes: same success, same value to the bit, same bytes taken,
// same byte next.
#include "flux.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lecturefichier.h"

using namespace lemke;

namespace {

// The C library's read that each of our reads reproduces.
enum class Genre { entete, entier, reel, reelPuisBlancs, blancs, caractere, ligne };

const Genre kGenres[] = {Genre::entete, Genre::entier,    Genre::reel, Genre::reelPuisBlancs,
                         Genre::blancs, Genre::caractere, Genre::ligne};

const char* nomGenre(Genre g) {
  switch (g) {
    case Genre::entete: return "entete";
    case Genre::entier: return "entier";
    case Genre::reel: return "reel";
    case Genre::reelPuisBlancs: return "reelPuisBlancs";
    case Genre::blancs: return "blancs";
    case Genre::caractere: return "caractere";
    case Genre::ligne: return "ligne";
  }
  return "?";
}

// Bytes written so that a failure message shows them all.
std::string lisible(const std::string& octets) {
  std::string s;
  for (unsigned char c : octets) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      s += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      s += code;
    }
  }
  return s;
}

// A double to the bit, but a NaN only by its sign.
std::string decrire(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  char s[64];
  std::snprintf(s, sizeof s, "%a", v);
  return s;
}

// What one read did.
struct Issue {
  bool reussi = false;
  std::string valeur;  // what it yielded (empty on failure)
  std::string texte;   // reals: the characters of the number
  long long pris = 0;  // bytes taken from the start of the stream
  int suivant = EOF;   // the next byte, EOF at the end
  bool operator==(const Issue&) const = default;
};

void PrintTo(const Issue& i, std::ostream* os) {
  *os << (i.reussi ? "lu " : "echec ") << '"' << lisible(i.valeur) << "\" texte \""
      << lisible(i.texte) << "\" pris " << i.pris << " suivant " << i.suivant;
}

// A stream on a copy of `octets`, as the C library reads it.
struct FichierMemoire {
  explicit FichierMemoire(std::string octets)
      : copie(std::move(octets)), fichier(fmemopen(copie.data(), copie.size(), "r")) {}
  std::string copie;
  Fichier fichier;
};

// The characters of the number at the start of what a real read took, after
// its white space: the longest prefix that strtod takes.
std::string prefixeNumerique(const std::string& pris) {
  std::size_t debut = 0;
  const std::string_view blancs = " \t\n\v\f\r";
  while (debut < pris.size() && blancs.find(pris[debut]) != std::string_view::npos) ++debut;
  const std::string nombre = pris.substr(debut);
  char* fin = nullptr;
  std::strtod(nombre.c_str(), &fin);
  return nombre.substr(0, static_cast<std::size_t>(fin - nombre.c_str()));
}

// One read by the C library on `f`, a stream over `octets`.
Issue lireParGlibc(Genre g, std::FILE* f, const std::string& octets) {
  const long avant = std::ftell(f);
  Issue i;
  switch (g) {
    case Genre::entete: {
      char mot[64];
      int debut = 0, fin = 0;
      i.reussi = std::fscanf(f, "#type: %n%63s%n\n", &debut, mot, &fin) == 1;
      if (i.reussi) i.valeur.assign(mot, static_cast<std::size_t>(fin - debut));
      break;
    }
    case Genre::entier: {
      long long v = 0;
      i.reussi = std::fscanf(f, "%lld", &v) == 1;
      if (i.reussi) i.valeur = std::to_string(v);
      break;
    }
    case Genre::reel:
    case Genre::reelPuisBlancs: {
      double v = 0;
      i.reussi = std::fscanf(f, g == Genre::reel ? "%lf" : "%lf ", &v) == 1;
      if (i.reussi) {
        i.valeur = decrire(v);
        i.texte = prefixeNumerique(octets.substr(static_cast<std::size_t>(avant),
                                                 static_cast<std::size_t>(std::ftell(f) - avant)));
      }
      break;
    }
    case Genre::blancs:
      std::fscanf(f, " ");
      i.reussi = true;
      break;
    case Genre::caractere: {
      char c;
      i.reussi = std::fscanf(f, "%c", &c) == 1;
      if (i.reussi) i.valeur.assign(1, c);
      break;
    }
    case Genre::ligne: {
      char ligne[5];
      i.reussi = std::fgets(ligne, sizeof ligne, f) != nullptr;
      if (i.reussi) i.valeur.assign(ligne, static_cast<std::size_t>(std::ftell(f) - avant));
      break;
    }
  }
  i.pris = std::ftell(f);
  i.suivant = std::fgetc(f);
  if (i.suivant != EOF) std::ungetc(i.suivant, f);
  return i;
}

// The same read by ours.
Issue lireParFlux(Genre g, Flux& flux) {
  Issue i;
  switch (g) {
    case Genre::entete: i.reussi = lireEntete(flux, i.valeur); break;
    case Genre::entier: {
      long long v = 0;
      i.reussi = lireEntier(flux, v);
      if (i.reussi) i.valeur = std::to_string(v);
      break;
    }
    case Genre::reel:
    case Genre::reelPuisBlancs: {
      double v = 0;
      // Every byte taken after the white space is told, the number first.
      lireBlancs(flux);
      const long long debut = flux.decalage();
      ReelLu lu;
      i.reussi = lireReel(flux, v, lu);
      if (i.reussi) {
        i.texte = lu.pris.substr(0, lu.longueur);
        if (static_cast<long long>(lu.pris.size()) != flux.decalage() - debut)
          i.texte += " (pris: " + lu.pris + ")";
        i.valeur = decrire(v);
        if (g == Genre::reelPuisBlancs) lireBlancs(flux);
      }
      break;
    }
    case Genre::blancs:
      lireBlancs(flux);
      i.reussi = true;
      break;
    case Genre::caractere: {
      char c;
      i.reussi = lireCaractere(flux, c);
      if (i.reussi) i.valeur.assign(1, c);
      break;
    }
    case Genre::ligne:
      i.valeur = sauterLigne(flux);
      i.reussi = !i.valeur.empty();
      break;
  }
  i.pris = flux.decalage();
  i.suivant = flux.regarder();
  return i;
}

Issue glibcSeule(Genre g, const std::string& octets) {
  FichierMemoire m(octets);
  return lireParGlibc(g, m.fichier.get(), octets);
}

Issue fluxSeul(Genre g, const std::string& octets) {
  FichierMemoire m(octets);
  Flux flux(m.fichier.get());
  return lireParFlux(g, flux);
}

using namespace std::string_literals;

// Inputs where a read is easy to get wrong: each is tried with every read.
const std::string kEntreesDelicates[] = {
    "",
    " ",
    "\t\n\v\f\r 7",
    "\2407",
    "x",
    "\0001"s,
    "\xff",
    // Signs and points without digits, partial exponents.
    "+",
    "-",
    "+x",
    "- 1",
    "+-1",
    "--1",
    ".",
    "-.",
    ".e1",
    "-.e",
    "1e",
    "1E",
    "1e+",
    "1e-",
    "1e+x",
    "1e+-3",
    "1e5e3",
    "1e5.3",
    "1.e2",
    "1.5.3",
    "1,5",
    "5e-1",
    "e1",
    "1e3x",
    "1.",
    // Zeros and hexadecimal forms.
    "0",
    "-0",
    "+0",
    "00",
    "00012",
    "08",
    "0e",
    "0e5",
    "0.x1",
    "00x1",
    ".0x1",
    "0x",
    "0X",
    "-0x",
    "0xg",
    "0xx",
    "0x+",
    "0x-1",
    "0x.",
    "-0x.",
    "0X.",
    "0x.p",
    "0xp3",
    "0x.e",
    "0x.8p1",
    "0X1P-3",
    "0x1p",
    "0x1p+",
    "0x1p-+1",
    "0x1pa",
    "0x1p1f",
    "0x1e+1",
    "0x1ep",
    "0xe",
    "0x1g",
    "0x1.8.1",
    "0x1.p1",
    "-0x1p3",
    "0xAbCdEf",
    "0x0.0000000000001p-1022",
    // Infinities and NaNs, whole, misspelt and cut.
    "i",
    "in",
    "inx",
    "ix",
    "-ix",
    "inf",
    "INF",
    "infx",
    "infi",
    "infinx",
    "infinit",
    "infinitx",
    "infinity",
    "INFINITY",
    "infinityx",
    "InFiNiTy5",
    "-inf",
    "+infinity",
    "n",
    "na",
    "nax",
    "nan",
    "NAN",
    "nanx",
    "nan(12)",
    "-nan(",
    "+nan",
    "-n",
    "-i",
    "NaN0x1",
    // Ranges and rounding.
    "1e400",
    "-1e400",
    "1e-400",
    "-1e-400",
    "2.4703282292062327e-324",
    "2.4703282292062328e-324",
    "4.9406564584124654e-324",
    "2.2250738585072011e-308",
    "2.2250738585072014e-308",
    "1.7976931348623158e308",
    "1.7976931348623159e308",
    "1e99999999999999999999",
    "1e-99999999999999999999",
    "0e99999999999999999999",
    "0x1p-1075",
    "0x1.0000000000001p-1075",
    "0x1p-1074",
    "0x1p1024",
    "-0x1p1024",
    "0x1.fffffffffffff8p1023",
    "0x1.fffffffffffff7ffp1023",
    "0x1p-99999999999999999999",
    "0x0.00000000000000000000000000001p99999",
    "9007199254740993",
    "0x20000000000001",
    "0x1.000000000000080000000000000000001p0",
    "0x1." + std::string(60, '0') + "1p0",
    "0x" + std::string(40, 'f') + "p-1200",
    "0x0000000000000000000001.8p-1074",
    // Short decimals, read by one division, at the ends of that road: 15 and
    // 16 significant digits, 22 and 23 after the point, leading and trailing
    // zeros, digits on one side of the point only.
    "999999999999999",
    "9999999999999999",
    "0.000000000000123456789012345",
    "0.1",
    "0.3",
    "123456.789012345",
    "1234567.89012345",
    "98765.4321098765",
    "0.0000000000000000000001",
    "0.00000000000000000000001",
    "0.1234567890123456789012",
    "00000000000000000000012.5000000000000000000",
    "5.",
    ".5",
    "-0.000",
    // Hexadecimal subnormals, where glibc's rounding is its own.
    "0x1.00000000000018p-1023",
    "0x1.00000000000014p-1023",
    "0x4251f991f2f28.ap-1074",
    "0x4251f991f2f28.9p-1074",
    "0x4251f991f2f28.8p-1074",
    "0x1.00000000000008p-1075",
    "0x39a2108d919cc3.p-1076",
    "0x1.fffffffffffff8p-1023",
    "0x1.fffffffffffffp-1023",
    "0x1.8p-1074",
    "0x1.4p-1074",
    "-0x3.4p-1074",
    "0x1p-1076",
    "0x1.0000000000000001p-1075",
    "0." + std::string(400, '0') + "1e400",
    "1" + std::string(400, '0') + "e-400",
    "0." + std::string(400, '0') + "1e70",
    "1" + std::string(400, '0') + "e-80",
    "0000000000000000000000001.5",
    std::string(1000, '9'),
    "0." + std::string(800, '0'),
    "1." + std::string(800, '5'),
    // Integers at and beyond the ends of long long.
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775807",
    "-9223372036854775808",
    "-9223372036854775809",
    "99999999999999999999999",
    "-000000000000000000000000001",
    " 12a",
    "\n\n-3",
    "12 34",
    // Headers.
    "#type: flcp",
    "#type:flcp",
    "#type:\tflcp",
    "#type:\nflcp\n",
    "#type: flcp \n\n 2",
    "#type: flcp2",
    "#typ",
    "#tx",
    " #type: a",
    "#type:",
    "#type:   ",
    "#TYPE: a",
    "#type# a",
    "#type :a",
    "#type: a\0b c"s,
    "\xef\xbb\xbf#type: flcp",
    "#type: " + std::string(62, 'a'),
    "#type: " + std::string(63, 'a') + " 2",
    "#type: " + std::string(64, 'a') + " 2",
    "#type: " + std::string(70, 'a'),
    // Lines.
    "\n",
    "\r\n",
    "ab\n",
    "abc\n",
    "abcd\n",
    "abcde\n",
    "abcdef",
    "\0\0\n"s,
    "a\nb",
};

// Decimal and hexadecimal numbers at the exact midpoint between two
// neighbouring doubles (ties go to the even one), and just on either side.
std::vector<std::string> milieux() {
  const double bornes[] = {1.0,
                           0.1,
                           3.0,
                           1e23,
                           DBL_MIN,
                           DBL_MAX,
                           DBL_TRUE_MIN,
                           3 * DBL_TRUE_MIN,
                           DBL_MIN - DBL_TRUE_MIN,
                           123456789.0,
                           0x1.8p52};
  std::vector<std::string> textes;
  for (double d : bornes) {
    // The midpoint is exact in long double, whose significand is wider; above
    // DBL_MAX, the one with the double that would follow it.
    const long double milieu =
        d == DBL_MAX ? static_cast<long double>(d) + std::ldexp(1.0L, 970)
                     : (static_cast<long double>(d) + std::nextafter(d, HUGE_VAL)) / 2;
    char s[1024];
    std::snprintf(s, sizeof s, "%.900Le", milieu);
    std::string exact = s;
    const std::size_t e = exact.find('e');
    std::string mantisse = exact.substr(0, e);
    const std::string exposant = exact.substr(e);
    mantisse.erase(mantisse.find_last_not_of('0') + 1);
    textes.push_back(mantisse + exposant);
    textes.push_back(mantisse + "000001" + exposant);
    std::string dessous = mantisse;
    --dessous.back();
    textes.push_back(dessous + "99999" + exposant);
    std::snprintf(s, sizeof s, "%La", milieu);
    textes.push_back(s);
  }
  return textes;
}

// Whether the running C library rounds hexadecimal subnormals as glibc 2.36
// does; later versions round them to nearest.
bool arrondiHexaDeGlibc236() {
  return std::strtod("0x1.00000000000018p-1023", nullptr) == 0x1p-1023;
}

// Whether the two reads may be compared: not on a hexadecimal subnormal when
// the C library rounds those otherwise (FluxSousNormauxHexa checks ours).
bool comparable(const Issue& obtenu) {
  static const bool arrondiCommeNous = arrondiHexaDeGlibc236();
  if (arrondiCommeNous || obtenu.texte.find_first_of("xX") == std::string::npos) return true;
  const double v = std::strtod(obtenu.valeur.c_str(), nullptr);
  return std::fpclassify(v) != FP_SUBNORMAL && v != 0;
}

class FluxCommeGlibc : public ::testing::TestWithParam<Genre> {
 protected:
  void SetUp() override {
#ifndef __GLIBC__
    GTEST_SKIP() << "the reference reads are glibc's";
#endif
  }
  // False (after reporting it) when ours and the C library's differ.
  bool comparer(const std::string& octets) {
    const Issue obtenu = fluxSeul(GetParam(), octets);
    const Issue attendu = glibcSeule(GetParam(), octets);
    if (obtenu == attendu || !comparable(obtenu)) return true;
    ADD_FAILURE() << "sur \"" << lisible(octets) << "\"\n  flux  "
                  << ::testing::PrintToString(obtenu) << "\n  glibc "
                  << ::testing::PrintToString(attendu);
    return false;
  }
};

TEST_P(FluxCommeGlibc, EntreesDelicates) {
  for (const std::string& octets : kEntreesDelicates) comparer(octets);
  for (const std::string& octets : milieux()) comparer(octets);
}

// Short strings over the characters that numbers, words and lines are made
// of, from a fixed seed.
class Hasard {
 public:
  explicit Hasard(std::uint32_t graine) : tirage_(graine) {}
  std::uint32_t sous(std::uint32_t n) { return tirage_() % n; }

  // A soup of the characters and fragments of numbers, words and lines.
  std::string soupe() {
    static const char kCaracteres[] = "0123456789.,eExXpP+-infatyINFATY() \t\r\nbz#:";
    static const char* const kFragments[] = {"0x", "inf",    "nan",  "infinity", "e+", "e-",
                                             "p-", "#type:", "\r\n", "0.",       "1e", "-0x1"};
    std::string s;
    const std::uint32_t longueur = sous(13);
    for (std::uint32_t k = 0; k < longueur; ++k) {
      if (sous(4) == 0)
        s += kFragments[sous(std::size(kFragments))];
      else
        s += kCaracteres[sous(sizeof kCaracteres - 1)];
    }
    return s;
  }

  // A number of many digits with a point somewhere and an exponent near the
  // ends of the range.
  std::string nombreDecimal() {
    std::string s = sous(2) ? "-" : "";
    const std::uint32_t chiffres = 1 + sous(40);
    const std::uint32_t point = sous(chiffres + 1);
    for (std::uint32_t k = 0; k < chiffres; ++k) {
      if (k == point) s += '.';
      s += static_cast<char>('0' + sous(10));
    }
    s += 'e' + std::to_string(static_cast<int>(sous(700)) - 360);
    return s;
  }

  std::string nombreHexa() {
    static const char kChiffres[] = "0123456789abcdefABCDEF";
    std::string s = sous(2) ? "-0x" : "0X";
    const std::uint32_t chiffres = 1 + sous(24);
    const std::uint32_t point = sous(chiffres + 1);
    for (std::uint32_t k = 0; k < chiffres; ++k) {
      if (k == point) s += '.';
      s += kChiffres[sous(sizeof kChiffres - 1)];
    }
    s += 'p' + std::to_string(static_cast<int>(sous(2200)) - 1150);
    return s;
  }

  std::string entree() {
    switch (sous(5)) {
      case 0: return nombreDecimal();
      case 1: return nombreHexa();
      default: return soupe();
    }
  }

 private:
  std::mt19937 tirage_;
};

constexpr int kTirages = 50000;

TEST_P(FluxCommeGlibc, ChainesAuHasard) {
  Hasard hasard(20240611u + static_cast<std::uint32_t>(GetParam()));
  // Stops at the first difference: one report is enough.
  for (int k = 0; k < kTirages; ++k) {
    std::string octets = hasard.entree();
    if (GetParam() == Genre::entete && hasard.sous(2) == 0) octets = "#type:" + octets;
    if (!comparer(octets)) return;
  }
}

// Hexadecimal numbers below the smallest normal double: glibc rounds them
// without the bit just below their 53 leading bits; ours does the same on
// every platform.
struct CasSousNormal {
  const char* texte;
  double valeur;
};

class FluxSousNormauxHexa : public ::testing::TestWithParam<CasSousNormal> {};

TEST_P(FluxSousNormauxHexa, ArrondisCommeGlibc) {
  FichierMemoire m(GetParam().texte);
  Flux flux(m.fichier.get());
  double v = 0;
  ASSERT_TRUE(lireReel(flux, v));
  EXPECT_EQ(decrire(v), decrire(GetParam().valeur));
}

INSTANTIATE_TEST_SUITE_P(Cas, FluxSousNormauxHexa,
                         ::testing::Values(
                             // Above the midpoint only by the lost bit: down to the even neighbour.
                             CasSousNormal{"0x1.00000000000018p-1023", 0x1p-1023},
                             CasSousNormal{"0x4251f991f2f28.ap-1074", 0x4251f991f2f28p-1074},
                             CasSousNormal{"0x1.00000000000008p-1075", 0.0},
                             // A set bit further down still counts.
                             CasSousNormal{"0x1.00000000000014p-1023", 0x1.0000000000002p-1023},
                             CasSousNormal{"0x4251f991f2f28.9p-1074", 0x4251f991f2f29p-1074},
                             CasSousNormal{"0x1.0000000000000001p-1075", 0x1p-1074},
                             // The midpoint itself, and a carry into the normal range.
                             CasSousNormal{"0x1.8p-1074", 0x1p-1073},
                             CasSousNormal{"0x1.fffffffffffff8p-1023", 0x1p-1022}));

INSTANTIATE_TEST_SUITE_P(Lectures, FluxCommeGlibc, ::testing::ValuesIn(kGenres),
                         [](const auto& info) { return std::string(nomGenre(info.param)); });

// A long stream of random fragments read by a fixed cycle of reads, through
// many buffer refills: every read agrees with the C library's on the same
// stream, and the position and the preview agree with the bytes themselves.
TEST(FluxSuite, LecturesEnchaineesSurPlusieursBlocs) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the reference reads are glibc's";
#endif
  Hasard hasard(7u);
  std::string octets;
  while (octets.size() < 300000) octets += hasard.entree() + (hasard.sous(3) ? " " : "\n");
  FichierMemoire reference(octets);
  FichierMemoire notre(octets);
  Flux flux(notre.fichier.get());
  const Genre cycle[] = {Genre::reelPuisBlancs, Genre::reel,      Genre::ligne,
                         Genre::entier,         Genre::caractere, Genre::reelPuisBlancs,
                         Genre::blancs,         Genre::entete,    Genre::ligne};
  // The line feeds among the first `compte` bytes, and where the last line begins.
  std::size_t compte = 0, debutLigne = 0;
  long long lignes = 0;
  for (std::size_t k = 0; !flux.finAtteinte(); ++k) {
    const Genre g = cycle[k % std::size(cycle)];
    const Issue attendu = lireParGlibc(g, reference.fichier.get(), octets);
    const Issue obtenu = lireParFlux(g, flux);
    if (comparable(obtenu)) {
      ASSERT_EQ(obtenu, attendu) << "lecture " << k << " (" << nomGenre(g) << ")";
    }
    const std::size_t pos = static_cast<std::size_t>(flux.decalage());
    for (; compte < pos; ++compte) {
      if (octets[compte] == '\n') {
        ++lignes;
        debutLigne = compte + 1;
      }
    }
    ASSERT_EQ(flux.ligne(), lignes + 1) << "lecture " << k;
    ASSERT_EQ(flux.colonne(), static_cast<long long>(pos - debutLigne) + 1) << "lecture " << k;
    ASSERT_EQ(flux.apercu(), octets.substr(pos, Flux::kApercuMax)) << "lecture " << k;
  }
  EXPECT_EQ(flux.decalage(), static_cast<long long>(octets.size()));
}

struct CasPosition {
  const char* nom;
  std::string octets;
  int pris;  // bytes taken, one by one (beyond the end: nothing more)
  long long ligne, colonne;
};

void PrintTo(const CasPosition& c, std::ostream* os) { *os << c.nom; }

class FluxPosition : public ::testing::TestWithParam<CasPosition> {};

TEST_P(FluxPosition, LigneEtColonneDuProchainOctet) {
  const CasPosition& c = GetParam();
  FichierMemoire m(c.octets);
  Flux flux(m.fichier.get());
  for (int k = 0; k < c.pris; ++k) flux.prendre();
  EXPECT_EQ(flux.ligne(), c.ligne);
  EXPECT_EQ(flux.colonne(), c.colonne);
  EXPECT_EQ(flux.decalage(), std::min<long long>(c.pris, static_cast<long long>(c.octets.size())));
}

INSTANTIATE_TEST_SUITE_P(Cas, FluxPosition,
                         ::testing::Values(CasPosition{"debut", "ab\ncd", 0, 1, 1},
                                           CasPosition{"milieu_de_ligne", "ab\ncd", 2, 1, 3},
                                           CasPosition{"apres_saut", "ab\ncd", 3, 2, 1},
                                           CasPosition{"retour_chariot_compte", "a\r\nb", 2, 1, 3},
                                           CasPosition{"apres_crlf", "a\r\nb", 3, 2, 1},
                                           CasPosition{"lignes_vides", "\n\n\n", 3, 4, 1},
                                           CasPosition{"octet_nul_compte", "\0\0x"s, 2, 1, 3},
                                           CasPosition{"tabulation_une_colonne", "\t\tx", 2, 1, 3},
                                           CasPosition{"au_dela_de_la_fin", "a\nb", 10, 2, 2},
                                           CasPosition{"fichier_vide", "", 5, 1, 1}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(FluxPosition, SuitLesLectures) {
  FichierMemoire m("#type: flcp\r\n\n 12\n\n  -1.5e+x");
  Flux flux(m.fichier.get());
  std::string mot;
  ASSERT_TRUE(lireEntete(flux, mot));
  EXPECT_EQ(mot, "flcp");
  EXPECT_EQ(flux.ligne(), 3);
  EXPECT_EQ(flux.colonne(), 2);
  long long n = 0;
  ASSERT_TRUE(lireEntier(flux, n));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(flux.colonne(), 4);
  double v = 0;
  std::string texte;
  ASSERT_TRUE(lireReel(flux, v, &texte));
  EXPECT_EQ(v, -1.5);
  EXPECT_EQ(texte, "-1.5");
  EXPECT_EQ(flux.ligne(), 5);
  EXPECT_EQ(flux.colonne(), 9);  // "e+" taken, the x next
  EXPECT_EQ(flux.regarder(), 'x');
}

struct CasApercu {
  const char* nom;
  std::string octets;
  int pris;
  std::size_t taille;
  std::string attendu;
};

void PrintTo(const CasApercu& c, std::ostream* os) { *os << c.nom; }

class FluxApercu : public ::testing::TestWithParam<CasApercu> {};

TEST_P(FluxApercu, MontreSansPrendre) {
  const CasApercu& c = GetParam();
  FichierMemoire m(c.octets);
  Flux flux(m.fichier.get());
  for (int k = 0; k < c.pris; ++k) flux.prendre();
  const long long ligne = flux.ligne(), colonne = flux.colonne();
  EXPECT_EQ(flux.apercu(c.taille), c.attendu);
  EXPECT_EQ(flux.decalage(), c.pris);
  EXPECT_EQ(flux.ligne(), ligne);
  EXPECT_EQ(flux.colonne(), colonne);
  // The bytes shown are the bytes that come next.
  std::string suite;
  for (std::size_t k = 0; k < c.attendu.size(); ++k) suite += static_cast<char>(flux.prendre());
  EXPECT_EQ(suite, c.attendu);
}

const std::string kLong(100, 'x');

INSTANTIATE_TEST_SUITE_P(Cas, FluxApercu,
                         ::testing::Values(CasApercu{"debut", "2 1\n1 2\n", 0, 5, "2 1\n1"},
                                           CasApercu{"apres_lecture", "2 1\n1 2\n", 4, 40, "1 2\n"},
                                           CasApercu{"a_la_fin", "2 1", 3, 40, ""},
                                           CasApercu{"fichier_vide", "", 0, 40, ""},
                                           CasApercu{"octets_nuls", "a\0b\0"s, 1, 40, "\0b\0"s},
                                           CasApercu{"plafonne", kLong, 0, 1000,
                                                     kLong.substr(0, Flux::kApercuMax)},
                                           CasApercu{"par_defaut", kLong, 10, Flux::kApercuMax,
                                                     kLong.substr(0, Flux::kApercuMax)}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Across a buffer refill: the preview reaches into the next chunk.
TEST(FluxApercu, ChevaucheDeuxBlocs) {
  std::string octets;
  for (int k = 0; octets.size() < 200000; ++k) octets += std::to_string(k) + '\n';
  FichierMemoire m(octets);
  Flux flux(m.fichier.get());
  for (std::size_t pos = 0; pos < octets.size(); ++pos) {
    if (pos % 65536 > 65536 - 50 || pos % 65536 < 10) {
      ASSERT_EQ(flux.apercu(), octets.substr(pos, Flux::kApercuMax)) << pos;
    }
    ASSERT_EQ(flux.prendre(), static_cast<unsigned char>(octets[pos])) << pos;
  }
  EXPECT_TRUE(flux.finAtteinte());
  EXPECT_EQ(flux.prendre(), EOF);
}

}  // namespace
