// What must hold on every system the program is built for (Linux, Windows
// through MinGW-w64, clang with libc++): the working type of the linear
// algebra, the doubles that the problem file's numbers read as, and the
// files written whole. The expected values are the compiler's own reading of
// each literal, which does not go through the C library that the program runs
// on. Self-contained: it
// builds where the other tests' process helpers do not (Windows).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "fichierentier.h"
#include "flux.h"

using namespace lemke;

namespace {

// The linear systems, the inversion and the stationary distributions work in
// long double: the 80-bit x87 type on x86-64 with GCC and clang, Windows
// included, whose 64-bit significand the results rely on.
TEST(TypeDeTravail, LongDoubleAUneMantisseDe64Bits) {
#if defined(__x86_64__) || defined(_M_X64)
  EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
  const long double petit = std::ldexp(1.0L, -60);
  EXPECT_NE((1.0L + petit) - 1.0L, 0.0L) << "the sum was rounded to a double";
#else
  GTEST_SKIP() << "the 80-bit type is that of x86-64";
#endif
}

struct CasLecture {
  const char* texte;  // the bytes of the file
  double attendu;     // the value read
  int suivant;        // the first byte left unread (EOF: all taken)
};

std::ostream& operator<<(std::ostream& os, const CasLecture& c) {
  return os << '"' << c.texte << '"';
}

// The bytes `texte` as an open file, removed when closed.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichierDe(const std::string& texte) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::tmpfile(), &std::fclose);
  if (f) {
    std::fwrite(texte.data(), 1, texte.size(), f.get());
    std::rewind(f.get());
  }
  return f;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

class LectureReel : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureReel, DonneLeDoubleCorrectementArrondi) {
  const CasLecture& c = GetParam();
  auto f = fichierDe(c.texte);
  ASSERT_TRUE(f) << "no temporary file";
  Flux flux(f.get());
  double v = -1.0;
  ASSERT_TRUE(lireReel(flux, v));
  if (std::isnan(c.attendu)) {
    EXPECT_TRUE(std::isnan(v)) << v;
    EXPECT_EQ(std::signbit(v), std::signbit(c.attendu));
  } else {
    EXPECT_EQ(bits(v), bits(c.attendu)) << std::hexfloat << v << " instead of " << c.attendu;
  }
  EXPECT_EQ(flux.regarder(), c.suivant);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const CasLecture kLectures[] = {
    {"0.1", 0.1, EOF},
    {"  -2.5\r\n", -2.5, '\r'},
    {"3,75", 3.0, ','},  // a comma ends the number
    {"-0", -0.0, EOF},
    {"1e", 1.0, EOF},
    {"2.5E+3x", 2500.0, 'x'},
    {"1.7976931348623157e308", 1.7976931348623157e308, EOF},
    {"1.7976931348623159e308", kInf, EOF},  // rounds past the largest double
    {"1e999", kInf, EOF},
    {"-1e999", -kInf, EOF},
    {"2.2250738585072011e-308", 2.2250738585072011e-308, EOF},  // the largest subnormal
    {"2.2250738585072012e-308", 2.2250738585072012e-308, EOF},
    {"4.9406564584124654e-324", 4.9406564584124654e-324, EOF},
    {"2.4703282292062328e-324", 4.9406564584124654e-324, EOF},  // just above half the least
    {"2.4703282292062327e-324", 0.0, EOF},                      // just below it
    {"1e-400", 0.0, EOF},
    // Halfway between two doubles: to the even one, and every digit counts.
    {"9007199254740993", 9007199254740992.0, EOF},
    {"9007199254740993.000000000000000000000000001", 9007199254740994.0, EOF},
    {"9007199254740995", 9007199254740996.0, EOF},
    {"0.30000000000000001665334536937734810635447502136230468749", 0.3, EOF},
    {"0.30000000000000001665334536937734810635447502136230468750", 0.30000000000000004, EOF},
    {"123456789012345678901234567890", 123456789012345678901234567890.0, EOF},
    {"0x1.8p1", 0x1.8p1, EOF},
    {"-0X1P-1074", -0x1p-1074, EOF},
    {"0x1.fffffffffffffp1023", 0x1.fffffffffffffp1023, EOF},
    {"0x.8", 0.5, EOF},
    {"0x1.00000000000008p0", 1.0, EOF},  // halfway, to even
    {"0x1.00000000000018p0", 0x1.0000000000002p0, EOF},
    {"inf", kInf, EOF},
    {"-Infinity ", -kInf, ' '},
    {"INFx", kInf, 'x'},
    {"nan", kNan, EOF},
    {"-NaN", -kNan, EOF},
};

INSTANTIATE_TEST_SUITE_P(Nombres, LectureReel, ::testing::ValuesIn(kLectures));

// A file written whole beside temporary files that killed runs left under
// every name "FICHIER.tmp<n>": they block nothing and stay as they are, and
// no temporary file of its own is left. Here because it runs on Windows too,
// whose calls differ (an exclusive open, a rename that replaces).
TEST(FichierEntier, LesTemporairesLaissesNeBloquentRien) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() /
                           ("lemke-plateforme-" + std::to_string(std::random_device{}()));
  ASSERT_TRUE(fs::create_directory(dossier));
  const std::string cible = (dossier / "run.json").string();
  for (int i = 0; i < 100; ++i)
    std::ofstream(cible + ".tmp" + std::to_string(i), std::ios::binary) << "laisse";
  for (const char* contenu : {"premier", "second"}) {  // new, then replaced
    EXPECT_EQ(ecrireFichierEntier(cible, contenu, ""), std::nullopt);
    std::ifstream lu(cible, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), contenu);
  }
  int fichiers = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dossier)) {
    ++fichiers;
    (void)e;
  }
  EXPECT_EQ(fichiers, 101);
  fs::remove_all(dossier);
}

}  // namespace
