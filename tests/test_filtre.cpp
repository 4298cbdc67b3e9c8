// The filtered road of exact quiet runs: the exact solve of a base by p-adic
// lifting against plain fractions, the bounds of the filtered tableau
// against the integer tableau's exact values along the exact rule's path,
// the certified ratio test's doubts, and whole runs of Lemke's method on
// the filtered road against the integer road (the same pivots, ending and
// answer; a tie settled on exact values, and the fallback where the doubles
// cannot hold the numbers).
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "aide.h"
#include "evenements.h"
#include "exact.h"
#include "lcp.h"
#include "regles.h"
#include "resolutionpadique.h"
#include "tableauentier.h"
#include "tableaufiltre.h"

namespace {

using namespace lemke;

// ------------------------------------------------ the exact solve

// A x = b by Gauss-Jordan in plain fractions; none when A is singular.
std::optional<VecteurExact> enFractions(MatriceExact A, VecteurExact b) {
  const std::size_t n = A.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t l = k;
    while (l < n && A[l][k] == 0) ++l;
    if (l == n) return std::nullopt;
    std::swap(A[l], A[k]);
    std::swap(b[l], b[k]);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k || A[i][k] == 0) continue;
      const Rationnel f = A[i][k] / A[k][k];
      for (std::size_t j = k; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  for (std::size_t i = 0; i < n; ++i) b[i] /= A[i][i];
  return b;
}

// Systems of one kind: order, entries k / denominateur with |k| at most
// amplitude, times 2^decalage (beyond machine words: the elimination's
// road), singular ones (a row the sum of two others), and unit columns
// (every third column e_i, which takes row i out of the solve).
struct Systemes {
  std::string nom;
  int n;
  int amplitude;
  int denominateur;
  int decalage = 0;
  bool singuliers = false;
  bool unites = false;
};
std::ostream& operator<<(std::ostream& os, const Systemes& s) { return os << s.nom; }

class ResolutionPadique : public ::testing::TestWithParam<Systemes> {};

TEST_P(ResolutionPadique, DonneLaSolutionDesFractions) {
  const Systemes& f = GetParam();
  std::mt19937 hasard(17);
  std::uniform_int_distribution<int> k(-f.amplitude, f.amplitude);
  const Entier echelle = Entier(1) << f.decalage;
  for (int essai = 0; essai < 12; ++essai) {
    MatriceExact A(f.n, VecteurExact(f.n));
    VecteurExact b(f.n);
    for (int i = 0; i < f.n; ++i) {
      for (int j = 0; j < f.n; ++j) A[i][j] = Rationnel(k(hasard) * echelle, f.denominateur);
      b[i] = Rationnel(k(hasard) * echelle, f.denominateur);
    }
    if (f.singuliers && f.n >= 3)
      for (int j = 0; j < f.n; ++j) A[f.n - 1][j] = A[0][j] + A[1][j];
    if (f.unites)
      for (int j = 0; j < f.n; j += 3)
        for (int i = 0; i < f.n; ++i) A[i][j] = i == (j * 7 + essai) % f.n ? 1 : 0;
    const std::optional<VecteurExact> attendue = enFractions(A, b);
    VecteurExact x;
    const Resolution r = resoudrePadique(A, b, x);
    ASSERT_EQ(r == Resolution::Reguliere, attendue.has_value()) << "system " << essai;
    if (attendue) {
      EXPECT_EQ(x, *attendue) << "system " << essai;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Familles, ResolutionPadique,
    ::testing::Values(Systemes{"ordre1", 1, 9, 1}, Systemes{"entiers", 6, 9, 1},
                      Systemes{"petitsEntiers", 8, 1, 1},  // often singular
                      Systemes{"millioniemes", 12, 999999, 1000000},
                      Systemes{"fractions", 7, 50, 7}, Systemes{"ordre40", 40, 99, 1},
                      Systemes{"singuliers", 9, 9, 3, 0, true},
                      Systemes{"grandsEntiers", 5, 9, 1, 70},
                      Systemes{"grandsSinguliers", 5, 9, 1, 70, true},
                      Systemes{"colonnesUnites", 10, 9, 5, 0, false, true},
                      Systemes{"colonnesUnitesSingulieres", 10, 9, 5, 0, true, true},
                      Systemes{"toutesUnites", 1, 9, 1, 0, false, true}),
    [](const auto& info) { return info.param.nom; });

// ------------------------------------------------ problems

// LCPs of one family: order, and M of entries k / denominateur (|k| at
// most amplitude), `diagonale` added to its diagonal (a dominant one), q of
// entries k / denominateur, k from -amplitudeQ to amplitudeQ / 2.
struct Problemes {
  std::string nom;
  int n;
  int amplitude;
  int denominateur;
  int diagonale;
  int amplitudeQ;
  // Whether the filtered road is expected to hold to the end on every one.
  bool tientJusquAuBout;
};
std::ostream& operator<<(std::ostream& os, const Problemes& p) { return os << p.nom; }

struct Lcp {
  MatriceExact M;
  VecteurExact q;
};

Lcp lcpAuHasard(const Problemes& f, std::mt19937& hasard) {
  std::uniform_int_distribution<int> k(-f.amplitude, f.amplitude);
  Lcp p{MatriceExact(f.n, VecteurExact(f.n)), VecteurExact(f.n)};
  for (int i = 0; i < f.n; ++i) {
    for (int j = 0; j < f.n; ++j)
      p.M[i][j] = Rationnel(k(hasard) + (i == j ? f.diagonale : 0), f.denominateur);
    p.q[i] = Rationnel(std::uniform_int_distribution<int>(-f.amplitudeQ, f.amplitudeQ / 2)(hasard),
                       f.denominateur);
  }
  return p;
}

const Problemes kFamilles[] = {
    {"entiersDiagonaleDominante", 30, 9, 1, 1000, 99999, true},
    {"millioniemesDiagonaleDominante", 25, 999999, 1000000, 30000000, 999999, true},
    {"fractions", 12, 20, 7, 60, 9999, true},
    {"quelconques", 10, 9, 1, 0, 9, false},    // rays and long paths
    {"degeneres", 8, 1, 1, 0, 1, false},       // entries -1, 0, 1: ties and zeros
    {"petitsEntiers", 15, 3, 1, 8, 3, false},  // ties in the ratio test
};

// ------------------------------------------------ the bounds

class BornesDuFiltre : public ::testing::TestWithParam<Problemes> {};

// Along the exact rule's path (on the integer tableau), every interval of
// the filtered tableau holds the exact value, for every column and q.
TEST_P(BornesDuFiltre, TiennentLaValeurExacte) {
  const Problemes& f = GetParam();
  std::mt19937 hasard(5);
  int certaines = 0;
  for (int essai = 0; essai < 4; ++essai) {
    const Lcp p = lcpAuHasard(f, hasard);
    const SystemeDe<Rationnel> s = systemeInitial(p.M, p.q);
    const int n = s.n();
    TableauEntier exact(s, 2 * n + 1);
    TableauFiltre filtre(s);
    ASSERT_TRUE(filtre.valable());
    int r = premiereLigneSelon(RegleDePivot::PlusBasse, exact);
    if (r < 0) continue;
    int entrant = 2 * n, sortant = r;
    std::vector<Intervalle> colonne;
    for (int pivot = 0; pivot < 4 * n && r >= 0; ++pivot) {
      exact.pivoter(r, entrant, 0, n);
      filtre.pivoter(r, entrant);
      if (!filtre.valable()) break;
      for (int j = -1; j <= 2 * n; ++j) {
        if (!filtre.encadrer(j, colonne)) continue;
        ++certaines;
        for (int i = 0; i < n; ++i) {
          const Rationnel ecart = exact.valeur(i, j) - rationnelDuDouble(colonne[i].milieu);
          ASSERT_LE(boost::multiprecision::abs(ecart), rationnelDuDouble(colonne[i].rayon))
              << "problem " << essai << " pivot " << pivot << " row " << i << " column " << j;
        }
      }
      if (sortant == 2 * n) break;
      entrant = complement(sortant, n);
      r = rapportSelon(RegleDePivot::PlusBasse, exact, entrant, -1);
      if (r >= 0) sortant = filtre.base()[r];
    }
  }
  if (f.tientJusquAuBout) {
    EXPECT_GT(certaines, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, BornesDuFiltre, ::testing::ValuesIn(kFamilles),
                         [](const auto& info) { return info.param.nom; });

// ------------------------------------------------ the certified ratio test

struct CasDeRapport {
  std::string nom;
  std::vector<Intervalle> colonne, q;
  bool certain;
  int ligne;
};
std::ostream& operator<<(std::ostream& os, const CasDeRapport& t) { return os << t.nom; }

class RapportCertifie : public ::testing::TestWithParam<CasDeRapport> {};

TEST_P(RapportCertifie, TrancheOuDoute) {
  const CasDeRapport& t = GetParam();
  const ChoixCertifie c = rapportCertifie(RegleDePivot::PlusBasse, t.colonne, t.q);
  EXPECT_EQ(c.certain, t.certain);
  if (t.certain) {
    EXPECT_EQ(c.ligne, t.ligne);
  }
  EXPECT_FALSE(rapportCertifie(RegleDePivot::Lexicographique, t.colonne, t.q).certain);
}

constexpr double e = 1e-12;
INSTANTIATE_TEST_SUITE_P(
    Cas, RapportCertifie,
    ::testing::Values(
        // 2/1 beats 3/1 and the negative row.
        CasDeRapport{"unMinimum", {{1, e}, {1, e}, {-1, e}}, {{3, e}, {2, e}, {1, e}}, true, 1},
        // 2/1 and 4/2: an exact tie is always in doubt.
        CasDeRapport{"egalite", {{1, 0}, {2, 0}}, {{2, 0}, {4, 0}}, false, -1},
        // Ratios 1 and 1 + 1e-13 whose bounds overlap.
        CasDeRapport{"chevauchement", {{1, e}, {1, e}}, {{1, e}, {1 + 1e-13, e}}, false, -1},
        // An entry whose interval holds 0.
        CasDeRapport{"signeDouteux", {{1, e}, {1e-13, e}}, {{1, e}, {5, e}}, false, -1},
        // Exact zeros and negative entries are left out; none positive: -1.
        CasDeRapport{"aucunePositive", {{0, 0}, {-3, e}}, {{1, e}, {1, e}}, true, -1},
        CasDeRapport{"zeroExact", {{0, 0}, {2, e}}, {{-1, e}, {1, e}}, true, 1},
        // A bound beyond the doubles settles nothing.
        CasDeRapport{"infini", {{1, INFINITY}, {1, e}}, {{1, e}, {2, e}}, false, -1}),
    [](const auto& info) { return info.param.nom; });

// ------------------------------------------------ whole runs

// A reader of what a method does: its pivots and its end, reading the
// system as `besoin` says (Tout keeps the integer road, Rien lets the
// filtered one run).
class Releve : public LecteurDe<Rationnel> {
 public:
  explicit Releve(Besoin b) : besoin_(b) {}
  void avantPivot(const SystemeDe<Rationnel>& /*s*/, const Pivot& p) override {
    pivots += std::to_string(p.iteration) + ":" + std::to_string(p.ligne) + "," +
              std::to_string(p.entrant) + "," + std::to_string(p.sortant) + " ";
  }
  void fin(const SystemeDe<Rationnel>& s, const Issue& i) override {
    issue = std::to_string(static_cast<int>(i.fin)) + " " + std::to_string(i.pivots) + " " +
            std::to_string(i.entrant) + " " + std::to_string(i.ligne) + " " +
            std::to_string(i.sortant);
    for (int k = 0; k < s.n(); ++k)
      valeurs += std::to_string(s.base[k]) + "=" + texteExact(s.q[k]) + " ";
  }
  Besoin besoin() const override { return besoin_; }
  std::string pivots, issue, valeurs;

 private:
  Besoin besoin_;
};

class RouteFiltree : public ::testing::TestWithParam<Problemes> {};

// The same pivots, ending and values as the integer road; the filtered
// road held to the end (no integer tableau in the result) wherever the
// family has no ties.
TEST_P(RouteFiltree, CommeLaRouteEntiere) {
  const Problemes& f = GetParam();
  std::mt19937 hasard(11);
  for (int essai = 0; essai < 6; ++essai) {
    const Lcp p = lcpAuHasard(f, hasard);
    for (const int limite : {0, 3}) {
      Conduite conduite;
      conduite.limite = limite;
      Releve entiere(Besoin::Tout), filtree(Besoin::Rien);
      const ResultatDe<Rationnel> a = resoudreLCP(p.M, p.q, conduite, &entiere);
      const ResultatDe<Rationnel> b = resoudreLCP(p.M, p.q, conduite, &filtree);
      const std::string cas = "problem " + std::to_string(essai) + " limit " +
                              std::to_string(limite);
      EXPECT_EQ(filtree.pivots, entiere.pivots) << cas;
      EXPECT_EQ(filtree.issue, entiere.issue) << cas;
      EXPECT_EQ(filtree.valeurs, entiere.valeurs) << cas;
      EXPECT_EQ(b.systeme.base, a.systeme.base) << cas;
      EXPECT_EQ(b.systeme.q, a.systeme.q) << cas;
      if (f.tientJusquAuBout && a.issue.fin != Fin::SansPivot) {
        EXPECT_EQ(b.entier, nullptr) << cas << ": the filtered road fell back";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, RouteFiltree, ::testing::ValuesIn(kFamilles),
                         [](const auto& info) { return info.param.nom; });

// Two rows tie exactly in the ratio test after z0 enters (q = (-1, -1, -2),
// M = I: rows 0 and 1 give the same ratio), which no interval settles: the
// column and q solved exactly in the base settle it, on the filtered road.
// Numbers beyond the doubles leave it at once for the integer road. Either
// way the run is the integer road's.
TEST(RouteFiltree, UnDouteSeTrancheEnNombresExactsOuSurLaRouteEntiere) {
  const struct {
    const char* nom;
    MatriceExact M;
    VecteurExact q;
    bool filtree;
  } cas[] = {
      {"egalite", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {-1, -1, -2}, true},
      {"horsDesDoubles",
       {{Rationnel(Entier(1) << 1100), 0}, {0, 1}},
       {-1, Rationnel(-1) / Rationnel(Entier(1) << 1100)},
       false},
  };
  for (const auto& c : cas) {
    Releve entiere(Besoin::Tout), filtree(Besoin::Rien);
    const ResultatDe<Rationnel> a = resoudreLCP(c.M, c.q, Conduite{}, &entiere);
    const ResultatDe<Rationnel> b = resoudreLCP(c.M, c.q, Conduite{}, &filtree);
    EXPECT_EQ(filtree.pivots, entiere.pivots) << c.nom;
    EXPECT_EQ(filtree.issue, entiere.issue) << c.nom;
    EXPECT_EQ(filtree.valeurs, entiere.valeurs) << c.nom;
    EXPECT_EQ(b.entier == nullptr, c.filtree) << c.nom;
  }
}

// The lexicographic rule and a reader of the whole tableau keep the
// integer road.
TEST(RouteFiltree, SeulementOuPersonneNeLitLeTableau) {
  std::mt19937 hasard(3);
  const Lcp p = lcpAuHasard(kFamilles[0], hasard);
  Conduite lexico;
  lexico.regle = RegleDePivot::Lexicographique;
  Releve rien(Besoin::Rien), tout(Besoin::Tout);
  EXPECT_NE(resoudreLCP(p.M, p.q, lexico, &rien).entier, nullptr);
  EXPECT_NE(resoudreLCP(p.M, p.q, Conduite{}, &tout).entier, nullptr);
  EXPECT_EQ(resoudreLCP(p.M, p.q, Conduite{}, &rien).entier, nullptr);
}

}  // namespace
