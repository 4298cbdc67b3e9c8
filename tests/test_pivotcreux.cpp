// The sparse pivot of quiet runs (PivotCreux) against the full pivot: the
// same path, q bit for bit and every entry of T the same value, whatever
// the zeros, ties, signed zeros and overflows of the problem.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "aide.h"
#include "doute.h"
#include "game.h"
#include "lcp.h"
#include "lemke.h"
#include "pivot.h"
#include "pivotcreux.h"

namespace {

// What differs between two results of one method, the second's T allowed
// other signs on its zeros only; empty when nothing does.
std::string ecartEntre(const ResultatDe<double>& a, const ResultatDe<double>& b) {
  const Issue &i = a.issue, &j = b.issue;
  if (i.fin != j.fin || i.pivots != j.pivots || i.entrant != j.entrant || i.ligne != j.ligne ||
      i.sortant != j.sortant)
    return "issue: " + std::to_string(i.pivots) + " against " + std::to_string(j.pivots) +
           " pivots";
  if (a.systeme.base != b.systeme.base) return "base";
  const Vd &qa = a.systeme.q, &qb = b.systeme.q;
  if (qa.size() != qb.size() || std::memcmp(qa.data(), qb.data(), qa.size() * sizeof(double)) != 0)
    return "q: " + chiffres(qa) + " against " + chiffres(qb);
  for (std::size_t r = 0; r < a.systeme.T.size(); ++r)
    for (std::size_t c = 0; c < a.systeme.T[r].size(); ++c) {
      const double x = a.systeme.T[r][c], y = b.systeme.T[r][c];
      const bool memeValeur = x == y || (std::isnan(x) && std::isnan(y));
      if (!memeValeur || (x != 0 && std::memcmp(&x, &y, sizeof x) != 0))
        return "T[" + std::to_string(r) + "][" + std::to_string(c) + "]";
    }
  return "";
}

enum class Famille { Jeu, JeuDegenere, LCP, LCPCreux, LCPEnorme };

struct Cas {
  Famille famille;
  int m, n;  // a game's sizes; an LCP's order is m
  unsigned graine;
};

// The problem of a case: a game's losses (A, B) or an LCP (M, q).
struct Probleme {
  Mat A, B, M;
  Vd q;
};

Probleme probleme(const Cas& c) {
  std::mt19937 h(c.graine);
  auto entier = [&](int bas, int haut) { return bas + static_cast<int>(h() % (haut - bas + 1)); };
  Probleme p;
  auto matrice = [&](int lignes, int colonnes, auto valeur) {
    Mat X(lignes, Vd(colonnes));
    for (Vd& ligne : X)
      for (double& v : ligne) v = valeur();
    return X;
  };
  switch (c.famille) {
    case Famille::Jeu:
    case Famille::JeuDegenere: {
      const int haut = c.famille == Famille::Jeu ? 9999 : 4;
      const double echelle = c.famille == Famille::Jeu ? 100 : 1;
      auto perte = [&] { return (1 + entier(0, haut)) / echelle; };
      p.A = matrice(c.m, c.n, perte);
      p.B = matrice(c.m, c.n, perte);
      break;
    }
    case Famille::LCP:
      p.M = matrice(c.m, c.m, [&] { return entier(-9, 9) / 4.0; });
      p.q = matrice(1, c.m, [&] { return entier(-9, 3) / 4.0; })[0];
      break;
    case Famille::LCPCreux: {
      // Mostly zeros, a third written -0; q with zeros of both signs.
      auto valeur = [&] {
        const int t = entier(0, 8);
        return t < 3 ? 0.0 : t < 6 ? -0.0 : entier(-3, 3);
      };
      p.M = matrice(c.m, c.m, valeur);
      p.q = matrice(1, c.m, [&] { return entier(0, 2) == 0 ? -0.0 : entier(-3, 1); })[0];
      break;
    }
    case Famille::LCPEnorme: {
      // Magnitudes that overflow, and underflow, in a few pivots.
      auto valeur = [&] {
        const int t = entier(0, 5);
        return t == 0 ? 0.0 : (entier(0, 1) ? 1 : -1) * std::ldexp(1.0, t < 3 ? 1000 : -1000);
      };
      p.M = matrice(c.m, c.m, valeur);
      p.q = matrice(1, c.m, [&] { return -std::ldexp(1.0, entier(-900, 900)); })[0];
      break;
    }
  }
  return p;
}

// The method of the case under `regle` and label `etiquette` (games), its
// zeros read as `zeros`; `surveillance` watches its pivots.
ResultatDe<double> resoudre(const Cas& c, const Probleme& p, RegleDePivot regle, int etiquette,
                            Zeros zeros, SurveillancePivots& surveillance) {
  const Conduite conduite{regle, etiquette, 0, 1, zeros};
  if (c.famille == Famille::Jeu || c.famille == Famille::JeuDegenere)
    return resoudreJeu(p.A, p.B, conduite, &surveillance);
  return resoudreLCP(p.M, p.q, conduite, &surveillance);
}

class PivotCreuxContrePivotComplet : public testing::TestWithParam<Cas> {};

TEST_P(PivotCreuxContrePivotComplet, MemeCheminMemesValeurs) {
  const Cas& c = GetParam();
  const Probleme p = probleme(c);
  const bool jeu = c.famille == Famille::Jeu || c.famille == Famille::JeuDegenere;
  const std::vector<int> etiquettes = jeu ? std::vector<int>{-1, 0, c.m + c.n - 1}
                                          : std::vector{-1};
  for (const RegleDePivot regle : {RegleDePivot::PlusBasse, RegleDePivot::Lexicographique})
    for (const int etiquette : etiquettes) {
      SCOPED_TRACE(testing::Message() << "lexico " << (regle == RegleDePivot::Lexicographique)
                                      << ", label " << etiquette);
      SurveillancePivots vuComplet, vuCreux;
      const ResultatDe<double> complet = resoudre(c, p, regle, etiquette, Zeros::Signes, vuComplet);
      const ResultatDe<double> creux = resoudre(c, p, regle, etiquette, Zeros::Valeurs, vuCreux);
      EXPECT_EQ(ecartEntre(complet, creux), "");
      EXPECT_EQ(vuComplet.soupcon(), vuCreux.soupcon());
    }
}

std::vector<Cas> lesCas() {
  std::vector<Cas> cas;
  for (unsigned graine = 1; graine <= 6; ++graine) {
    for (const int taille : {2, 3, 5, 8, 13}) {
      cas.push_back({Famille::Jeu, taille, taille + static_cast<int>(graine % 3), graine});
      cas.push_back({Famille::JeuDegenere, taille, taille, graine});
      cas.push_back({Famille::LCP, taille, 0, graine});
      cas.push_back({Famille::LCPCreux, taille, 0, graine});
      cas.push_back({Famille::LCPEnorme, taille, 0, graine});
    }
    cas.push_back({Famille::Jeu, 30, 30, graine});
    cas.push_back({Famille::JeuDegenere, 30, 25, graine});
  }
  return cas;
}

// A case's name: its family, sizes and seed.
std::string nomDuCas(const testing::TestParamInfo<Cas>& info) {
  static const char* const noms[] = {"jeu", "degenere", "lcp", "creux", "enorme"};
  const Cas& c = info.param;
  return std::string(noms[static_cast<int>(c.famille)]) + std::to_string(c.m) + "x" +
         std::to_string(c.n) + "_" + std::to_string(c.graine);
}

INSTANTIATE_TEST_SUITE_P(Familles, PivotCreuxContrePivotComplet, testing::ValuesIn(lesCas()),
                         nomDuCas);

// One pivot where the sparse pivot cannot skip: a -0 in q, a non-finite
// pivot row, a pivot whose q[r] / a is -0. It is then the full pivot, bit
// for bit, zeros' signs included.
struct CasEnEntier {
  const char* nom;
  Tableau T;
  Vd q;
  int r, c;
};

class PivotCreuxEnEntier : public testing::TestWithParam<CasEnEntier> {};

TEST_P(PivotCreuxEnEntier, EstLePivotComplet) {
  const CasEnEntier& cas = GetParam();
  Systeme creux{cas.T, cas.q, Base(cas.q.size())};
  Systeme complet = creux;
  PivotCreux(creux).pivoter(creux, cas.r, cas.c, 0, creux.n());
  Pivotage_partiel(complet.T, complet.q, complet.n(), cas.r, cas.c, 0, complet.n());
  for (int i = 0; i < creux.n(); ++i) {
    EXPECT_EQ(std::memcmp(creux.T[i].data(), complet.T[i].data(), creux.T[i].size() * 8), 0)
        << i << ": " << chiffres(creux.T[i]) << " against " << chiffres(complet.T[i]);
    EXPECT_EQ(std::memcmp(&creux.q[i], &complet.q[i], 8), 0) << i;
  }
}

constexpr double kInfini = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cas, PivotCreuxEnEntier,
    testing::Values(
        // Row 1's zero at the pivot column, q[1] = -0: the sign of 0 / 2 matters.
        CasEnEntier{
            "zero_negatif_dans_q", {{2, 0, -0.0, 1, 0}, {-0.0, 1, 0, -0.0, 3}}, {1, -0.0}, 0, 0},
        CasEnEntier{
            "ligne_pivot_infinie", {{2, kInfini, 0, 0, 1}, {0, 1, -0.0, -0.0, 2}}, {1, 1}, 0, 0},
        CasEnEntier{"q_pivot_infini", {{2, 1, 0, 0, 1}, {-0.0, 1, -0.0, 0, 2}}, {kInfini, 1}, 0, 0},
        // q[0] / -2 is -0.
        CasEnEntier{"zero_negatif_fait", {{-2, 1, 0, 0, 1}, {-0.0, 1, -0.0, 0, 2}}, {0, 1}, 0, 0},
        // A pivot of 2^-1070: its reciprocal is infinite.
        CasEnEntier{"inverse_infini",
                    {{std::ldexp(1.0, -1070), 1, 0, 0, 1}, {-0.0, 1, -0.0, 0, 2}},
                    {1, 1},
                    0,
                    0}),
    [](const testing::TestParamInfo<CasEnEntier>& info) { return std::string(info.param.nom); });

// The measure of a row that the lexicographic rule reads, on its support:
// the left fold of fmax over |q[k]| and the whole row, NaNs left out.
TEST(PivotCreux, PlusGrandAbsoluEstLeRepliDeFmax) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Six rows of 13 columns: one entry, NaNs in q or the row, a row of NaNs,
  // of -inf, of -0 and a subnormal.
  Systeme s{Mat(6, Vd(13, 0.0)), {7, kNaN, kNaN, 0.5, kNaN, 1e-310}, Base(6)};
  s.T[0][1] = -3;
  s.T[1][0] = kNaN;
  s.T[2] = Vd(13, kNaN);
  s.T[3] = Vd(13, -kInfini);
  s.T[4] = Vd(13, -0.0);
  s.T[5][12] = -4e-320;
  const PivotCreux creux(s);
  for (int k = 0; k < s.n(); ++k) {
    double repli = std::fabs(s.q[k]);
    for (double t : s.T[k]) repli = std::fmax(repli, std::fabs(t));
    const double mesure = creux.plusGrandAbsolu(s, k);
    EXPECT_TRUE(mesure == repli || (std::isnan(mesure) && std::isnan(repli)))
        << k << ": " << mesure << " against " << repli;
  }
}

}  // namespace
