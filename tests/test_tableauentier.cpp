// The exact road's integer tableau against the pivots in rationals: after
// every pivot of a random sequence, each value it writes is the rational
// tableau's (in lowest terms, which GMP's comparison of canonical fractions
// requires), and its comparisons are those of the rationals.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "aide.h"
#include "exact.h"
#include "pivot.h"
#include "tableauentier.h"

namespace {

// A family of systems: order, the denominators of the entries, whether the
// rows split in two blocks (a game's shape, z0's column aside), and the
// threads of the pivots.
struct Famille {
  std::string nom;
  int n;
  int denominateur;  // entries k / denominateur, k in [-9, 9]
  bool deuxBlocs;
  int fils;
  int pivots;  // tried per system
};

std::ostream& operator<<(std::ostream& os, const Famille& f) { return os << f.nom; }

class TableauEntierAuHasard : public ::testing::TestWithParam<Famille> {};

// The system [I | -M | -1] q of order n with random entries; with two blocks,
// M = [[0, A], [B, 0]] on rows 0 … n/2-1 and the others.
SystemeDe<Rationnel> systemeAuHasard(const Famille& f, std::mt19937& hasard) {
  std::uniform_int_distribution<int> k(-9, 9);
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

TEST_P(TableauEntierAuHasard, LesValeursEtLesComparaisonsDesRationnels) {
  const Famille& f = GetParam();
  std::mt19937 hasard(12345);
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
