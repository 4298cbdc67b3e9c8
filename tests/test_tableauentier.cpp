// The exact road's integer tableau against the pivots in rationals: after
// every pivot of a random sequence, each value it writes is the rational
// tableau's (in lowest terms, which GMP's comparison of canonical fractions
// requires), and its comparisons and the pivot rules' choices on it are
// those of the rationals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "aide.h"
#include "exact.h"
#include "lexicographique.h"
#include "pivot.h"
#include "regles.h"
#include "tableauentier.h"

namespace {

// A family of systems: order, the denominators of the entries, whether the
// rows split in two blocks (a game's shape, z0's column aside), the
// threads of the pivots, and the entries' range (a small one makes ties).
struct Famille {
  std::string nom;
  int n;
  int denominateur;  // entries k / denominateur, k in [-amplitude, amplitude]
  bool deuxBlocs;
  int fils;
  int pivots;  // tried per system
  int amplitude = 9;
};

std::ostream& operator<<(std::ostream& os, const Famille& f) { return os << f.nom; }

class TableauEntierAuHasard : public ::testing::TestWithParam<Famille> {};

// The system [I | -M | -1] q of order n with random entries; with two blocks,
// M = [[0, A], [B, 0]] on rows 0 … n/2-1 and the others.
SystemeDe<Rationnel> systemeAuHasard(const Famille& f, std::mt19937& hasard) {
  std::uniform_int_distribution<int> k(-f.amplitude, f.amplitude);
  const int n = f.n, m = n / 2;
  SystemeDe<Rationnel> s;
  s.T.assign(n, VecteurExact(2 * n + 1, Rationnel(0)));
  s.q.resize(n);
  s.base.resize(n);
  for (int i = 0; i < n; ++i) {
    s.T[i][i] = 1;
    for (int j = 0; j < n; ++j)
      if (!f.deuxBlocs || (i < m) != (j < m)) s.T[i][n + j] = Rationnel(k(hasard), f.denominateur);
    s.T[i][2 * n] = -1;
    s.q[i] = Rationnel(k(hasard) - 10, f.denominateur);
    s.base[i] = i;
  }
  return s;
}

// The digits of the larger of v's numerator and denominator, as the
// bounds count them.
long long chiffresExacts(const Rationnel& v) {
  using boost::multiprecision::msb;
  if (v == 0) return 1;
  const Entier num = boost::multiprecision::abs(boost::multiprecision::numerator(v));
  const Entier den = boost::multiprecision::denominator(v);
  return chiffresDeBits(std::max(msb(num), msb(den)) + 1);
}

// What differs between the two, or empty.
std::string ecart(const TableauEntier& t, const SystemeDe<Rationnel>& s) {
  for (int i = 0; i < s.n(); ++i)
    for (int j = -1; j <= 2 * s.n(); ++j) {
      const Rationnel attendu = j < 0 ? s.q[i] : s.T[i][j];
      const Rationnel v = t.valeur(i, j);
      // Equality of GMP's fractions compares their numerators and
      // denominators: a fraction not in lowest terms differs.
      if (v != attendu || numerator(v) != numerator(attendu) ||
          denominator(v) != denominator(attendu))
        return "row " + std::to_string(i) + " column " + std::to_string(j) + ": " + texteExact(v) +
               " for " + texteExact(attendu);
    }
  return {};
}

// The first row of lo … hi-1 that `admise` lets in, of the smallest key
// (std::vector's order for a row's vector); -1 if none.
template <class Admise, class Cle>
int premierMinimum(int lo, int hi, Admise admise, Cle cle) {
  int r = -1;
  for (int i = lo; i < hi; ++i)
    if (admise(i) && (r < 0 || cle(i) < cle(r))) r = i;
  return r;
}

// What differs between the rules' choices on t and the rows the
// definitions give on s, its rationals, or empty: the ratio test on column
// c (preferring each row in turn, or none), the largest entry of c in rows
// lo … hi-1, the most negative q, and their lexicographic forms, a row k
// standing for (q[k], T[k][0], ..., T[k][n-1]) divided by its entry in the
// column.
std::string ecartDesRegles(const TableauEntier& t, const SystemeDe<Rationnel>& s, int c, int lo,
                           int hi) {
  const int n = s.n(), z0 = 2 * n;
  const auto divisee = [&](int k, const Rationnel& d) {
    VecteurExact v{s.q[k] / d};
    for (int j = 0; j < n; ++j) v.push_back(s.T[k][j] / d);
    return v;
  };
  const auto positive = [&](int k) { return s.T[k][c] > 0; };
  const auto rapport = [&](int k) { return s.q[k] / s.T[k][c]; };
  const int plain = premierMinimum(0, n, positive, rapport);
  for (int preferee = -1; preferee < n; ++preferee) {
    const bool gagne = preferee >= 0 && positive(preferee) && !(rapport(plain) < rapport(preferee));
    const int r = rapportSelon(RegleDePivot::PlusBasse, t, c, preferee);
    if (r != (gagne ? preferee : plain))
      return "rapport column " + std::to_string(c) + " preferring " + std::to_string(preferee) +
             ": row " + std::to_string(r);
  }
  const struct {
    const char* regle;
    int obtenue, attendue;
  } choix[] = {
      {"depart", departSelon(RegleDePivot::PlusBasse, t, c, lo, hi),
       premierMinimum(
           lo, hi, [](int) { return true; }, [&](int i) { return -s.T[i][c]; })},
      {"premiere", premiereLigneSelon(RegleDePivot::PlusBasse, t),
       premierMinimum(
           0, n, [&](int i) { return s.q[i] < 0; }, [&](int i) { return s.q[i]; })},
      {"rapportLexico", testDuRapportLexico(t, c),
       premierMinimum(0, n, positive, [&](int k) { return divisee(k, s.T[k][c]); })},
      {"departLexico", departLexico(t, c, lo, hi),
       premierMinimum(
           lo, hi, [&](int i) { return s.T[i][c] < 0; },
           [&](int i) { return divisee(i, -s.T[i][c]); })},
      {"premiereLexico", premiereLigneLexico(t),
       premierMinimum(
           0, n, [&](int i) { return s.q[i] < 0 && s.T[i][z0] < 0; },
           [&](int i) { return divisee(i, -s.T[i][z0]); })},
  };
  for (const auto& x : choix)
    if (x.obtenue != x.attendue)
      return std::string(x.regle) + " column " + std::to_string(c) + ": row " +
             std::to_string(x.obtenue) + " for " + std::to_string(x.attendue);
  return {};
}

TEST_P(TableauEntierAuHasard, LesValeursEtLesComparaisonsDesRationnels) {
  const Famille& f = GetParam();
  std::mt19937 hasard(12345), autre(54321);
  for (int essai = 0; essai < 6; ++essai) {
    SystemeDe<Rationnel> s = systemeAuHasard(f, hasard);
    TableauEntier t(s, f.deuxBlocs ? 2 * f.n : 2 * f.n + 1);
    std::uniform_int_distribution<int> ligne(0, f.n - 1), colonne(0, 2 * f.n - 1);
    for (int pivot = 0; pivot < f.pivots; ++pivot) {
      // A random non-zero entry outside the basic columns.
      int r = ligne(hasard), c = colonne(hasard);
      if (s.T[r][c] == 0 || c == s.base[r]) continue;
      // Without knowledge kept every few pivots: the full reduction.
      const bool savoir = pivot % 4 != 3;
      t.pivoter(r, c, 0, f.n, f.fils, savoir);
      pivoter(s, r, c, 0, f.n);
      s.base[r] = c;
      ASSERT_EQ(ecart(t, s), "") << "essai " << essai << ", pivot " << pivot;
      // The bound on the digits of row r and q holds for them in lowest
      // terms (a bound below would let --max-digits miss a number).
      long long chiffres = 0;
      for (const Rationnel& v : s.T[r]) chiffres = std::max(chiffres, chiffresExacts(v));
      for (const Rationnel& v : s.q) chiffres = std::max(chiffres, chiffresExacts(v));
      EXPECT_GE(t.chiffresAuPlus(r), chiffres) << "pivot " << pivot;
      // The comparisons on the column c2, between rows with non-zero entries.
      const int c2 = colonne(hasard);
      for (int a = 0; a < f.n; ++a)
        for (int b = 0; b < f.n; ++b) {
          EXPECT_EQ(t.comparerValeurs(a, b, c2), s.T[a][c2].compare(s.T[b][c2]) < 0   ? -1
                                                 : s.T[a][c2].compare(s.T[b][c2]) > 0 ? 1
                                                                                      : 0);
          if (s.T[a][c2] == 0 || s.T[b][c2] == 0) continue;
          const Rationnel u = s.q[a] / s.T[a][c2], v = s.q[b] / s.T[b][c2];
          EXPECT_EQ(t.comparerRapports(a, b, -1, c2), u < v ? -1 : u > v ? 1 : 0);
        }
      // The rules on the same column, in a random range of rows.
      const int lo = ligne(autre), hi = std::min(f.n, lo + 1 + ligne(autre));
      EXPECT_EQ(ecartDesRegles(t, s, c2, lo, hi), "") << "pivot " << pivot;
    }
    EXPECT_EQ(ecart(TableauEntier(t.systeme(), 2 * f.n + 1), s), "") << "built again";
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, TableauEntierAuHasard,
                         // The threads' family is large enough to share its pivots.
                         ::testing::Values(Famille{"entiers", 6, 1, false, 1, 18},
                                           Famille{"milliemes", 6, 1000, false, 1, 18},
                                           Famille{"septiemes", 5, 7, false, 1, 15},
                                           Famille{"deuxBlocs", 6, 100, true, 1, 18},
                                           Famille{"egalites", 6, 1, false, 1, 18, 1},
                                           Famille{"fils", 70, 10, false, 3, 8}),
                         [](const ::testing::TestParamInfo<Famille>& i) { return i.param.nom; });

// A pivot whose column is non-zero in a row it does not eliminate is no
// Gauss-Jordan pivot: refused, not made wrong.
TEST(TableauEntier, PivotPartielRefuse) {
  std::mt19937 hasard(7);
  const SystemeDe<Rationnel> s = systemeAuHasard(Famille{"", 4, 1, false, 1, 0}, hasard);
  TableauEntier t(s, 9);
  EXPECT_THROW(t.pivoter(0, 4, 0, 2), std::logic_error);
}

}  // namespace
