// The pictures' geometry: the cones of two vectors clipped to a frame, the
// best-response regions of a simplex by their areas, convex hulls, and a
// 2-strategy player's best-response graph in the unit square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exact.h"
#include "geometrie.h"

using namespace lemke;

namespace {

// The area of a region of the triangle in the chart (x_1, x_2), where the
// whole triangle has area 1/2; the length along x_1 for a segment.
double mesure(const Region& r, int d) {
  if (r.empty()) return 0;
  if (d == 2) return std::fabs(r[1][1] - r[0][1]);
  Polygone p;
  for (const Barycentre& x : r) p.push_back({x[1], x[2]});
  return aire(p);
}

struct CasRegions {
  const char* nom;
  std::vector<std::vector<double>> pertes;
  int d;
  std::vector<double> mesures;  // of each strategy's region
};
void PrintTo(const CasRegions& c, std::ostream* o) { *o << c.nom; }

class Regions : public testing::TestWithParam<CasRegions> {};

TEST_P(Regions, ChaqueStrategieASaPart) {
  const CasRegions& c = GetParam();
  const std::vector<Region> r = regionsMeilleureReponse(c.pertes, c.d);
  ASSERT_EQ(r.size(), c.mesures.size());
  for (std::size_t k = 0; k < r.size(); ++k)
    EXPECT_NEAR(mesure(r[k], c.d), c.mesures[k], 1e-12) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Regions,
    testing::Values(
        CasRegions{"Identiques", {{1, 2, 3}, {1, 2, 3}}, 3, {0.5, 0}},
        CasRegions{"IdentiquesApresUneAutre", {{5, 5, 5}, {1, 2, 3}, {1, 2, 3}}, 3, {0, 0.5, 0}},
        CasRegions{"Dominee", {{2, 2, 2}, {1, 1, 1}}, 3, {0, 0.5}},
        CasRegions{"MoitieDuSegment", {{1, 0}, {0, 1}}, 2, {0.5, 0.5}},
        CasRegions{"TroisTiersDuSegment", {{0, 3}, {1, 1}, {3, 0}}, 2, {1 / 3.0, 1 / 3.0, 1 / 3.0}},
        CasRegions{"TroisTiersDuTriangle",
                   {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}},
                   3,
                   {1 / 6.0, 1 / 6.0, 1 / 6.0}},
        // Losses whose differences, or the sums along an edge, pass the
        // largest double; and losses so small that their products vanish.
        CasRegions{"PresDuPlusGrandDouble", {{1.5e308, 0}, {0, 1.5e308}}, 2, {0.5, 0.5}},
        CasRegions{"SignesOpposesExtremes", {{1e308, -1e308}, {-1e308, 1e308}}, 2, {0.5, 0.5}},
        CasRegions{"TriangleExtreme",
                   {{0, 1.5e308, 1.5e308}, {1.5e308, 0, 1.5e308}, {1.5e308, 1.5e308, 0}},
                   3,
                   {1 / 6.0, 1 / 6.0, 1 / 6.0}},
        CasRegions{"TriangleDeSignesOpposes",
                   {{-1e308, 1e308, 1e308}, {1e308, -1e308, 1e308}, {1e308, 1e308, -1e308}},
                   3,
                   {1 / 6.0, 1 / 6.0, 1 / 6.0}},
        CasRegions{"Minuscules",
                   {{0, 3e-300}, {1e-300, 1e-300}, {3e-300, 0}},
                   2,
                   {1 / 3.0, 1 / 3.0, 1 / 3.0}}),
    [](const testing::TestParamInfo<CasRegions>& i) { return std::string(i.param.nom); });

// The same table through the exact envelopes, from the losses' exact values.
TEST_P(Regions, LesEnveloppesExactesDonnentLesMemesParts) {
  const CasRegions& c = GetParam();
  MatriceExact pertes;
  for (const std::vector<double>& ligne : c.pertes) {
    pertes.emplace_back();
    for (double v : ligne) pertes.back().push_back(rationnelDuDouble(v));
  }
  const std::vector<Region> r = regionsMeilleureReponseExactes(pertes, c.d);
  ASSERT_EQ(r.size(), c.mesures.size());
  for (std::size_t k = 0; k < r.size(); ++k)
    EXPECT_NEAR(mesure(r[k], c.d), c.mesures[k], 1e-15) << k;
}

// Decimal losses whose three lines meet in one point: 0.2 is a best reply
// at x = (1/2, 1/2) alone. Exactly, its region is that very point and the
// other two halves meet there; in double whether such a point survives
// depends on how 0.2 - 0.1 and 0.2 - 0.3 round.
TEST(Regions, TroisDroitesConcourantesExactement) {
  MatriceExact pertes = {{Rationnel(1, 10), Rationnel(3, 10)},
                         {Rationnel(3, 10), Rationnel(1, 10)},
                         {Rationnel(2, 10), Rationnel(2, 10)}};
  const std::vector<Region> r = regionsMeilleureReponseExactes(pertes, 2);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(mesure(r[2], 2), 0.0);
  for (const Barycentre& x : r[2]) EXPECT_EQ(x[0], 0.5);
  EXPECT_EQ(mesure(r[0], 2) + mesure(r[1], 2), 1.0);
}

struct CasCone {
  const char* nom;
  Point u, v;
  double aire;  // in the frame [-1, 1] × [-1, 1]
};

class Cones : public testing::TestWithParam<CasCone> {};

TEST_P(Cones, AireDansLeCadre) {
  const CasCone& c = GetParam();
  EXPECT_NEAR(aire(cone(c.u, c.v, {-1, 1, -1, 1})), c.aire, 1e-9);
  EXPECT_NEAR(aire(cone(c.v, c.u, {-1, 1, -1, 1})), c.aire, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cas, Cones,
                         testing::Values(CasCone{"Quadrant", {1, 0}, {0, 1}, 1},
                                         CasCone{"TroisHuitiemes", {1, 0}, {-1, 1}, 1.5},
                                         CasCone{"Longueurs", {0, 5}, {-0.1, 0}, 1},
                                         CasCone{"Diagonales", {1, 1}, {1, -1}, 1}),
                         [](const testing::TestParamInfo<CasCone>& i) {
                           return std::string(i.param.nom);
                         });

TEST(Colineaires, ZeroEtMemesDirections) {
  EXPECT_TRUE(colineaires({1, 2}, {-2, -4}));
  EXPECT_TRUE(colineaires({0, 0}, {3, 1}));
  EXPECT_FALSE(colineaires({1, 2}, {2, 1}));
}

struct CasColineaires {
  const char* nom;
  Point u, v;
  bool colineaires;
};
void PrintTo(const CasColineaires& c, std::ostream* o) { *o << c.nom; }

class ColineairesExtremes : public testing::TestWithParam<CasColineaires> {};

// Entries whose products overflow or underflow: the answer is that of the
// same vectors at the scale of 1.
TEST_P(ColineairesExtremes, CommeALEchelleDeUn) {
  const CasColineaires& c = GetParam();
  EXPECT_EQ(colineaires(c.u, c.v), c.colineaires);
  EXPECT_EQ(colineaires(c.v, c.u), c.colineaires);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ColineairesExtremes,
    testing::Values(CasColineaires{"Enormes", {1e200, 2e200}, {2e200, 4e200}, true},
                    CasColineaires{"EnormesEtUn", {1e300, 1e300}, {1, 1}, true},
                    CasColineaires{"EnormesDistincts", {1e200, 1e200}, {-1e200, 1e200}, false},
                    CasColineaires{"Minuscules", {1e-200, 2e-200}, {-2e-200, -4e-200}, true},
                    CasColineaires{"MinusculesDistincts", {1e-200, 0}, {0, 1e-200}, false},
                    CasColineaires{"MinusculeEtEnorme", {1e-300, 0}, {0, 1e300}, false}),
    [](const testing::TestParamInfo<CasColineaires>& i) { return std::string(i.param.nom); });

struct CasEnveloppe {
  const char* nom;
  std::vector<Point> points;
  std::vector<Point> sommets;  // of the hull, in any order
};
void PrintTo(const CasEnveloppe& c, std::ostream* o) { *o << c.nom; }

class Enveloppes : public testing::TestWithParam<CasEnveloppe> {};

// The hull's vertices are the expected extreme points, each once, in order
// round the hull (its area that of the points' hull, whichever way round).
TEST_P(Enveloppes, LesSommetsExtremesUneFois) {
  const CasEnveloppe& c = GetParam();
  const Polygone h = enveloppeConvexe(c.points);
  auto ordre = [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  Polygone obtenus = h, attendus = c.sommets;
  std::sort(obtenus.begin(), obtenus.end(), ordre);
  std::sort(attendus.begin(), attendus.end(), ordre);
  ASSERT_EQ(obtenus.size(), attendus.size());
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(obtenus[i].x, attendus[i].x) << i;
    EXPECT_EQ(obtenus[i].y, attendus[i].y) << i;
  }
  if (h.size() >= 3) {
    // In order round it: no vertex inside the others' polygon, no crossing.
    EXPECT_GT(aire(h), 0);
    for (std::size_t i = 0; i < h.size(); ++i) {
      const Point a = h[i], b = h[(i + 1) % h.size()], p = h[(i + 2) % h.size()];
      EXPECT_GT((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x), 0) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Enveloppes,
    testing::Values(CasEnveloppe{"Aucun", {}, {}},
                    CasEnveloppe{"UnPointRepete", {{1, 2}, {1, 2}, {1, 2}}, {{1, 2}}},
                    CasEnveloppe{"Alignes", {{0, 0}, {2, 2}, {1, 1}, {2, 2}}, {{0, 0}, {2, 2}}},
                    CasEnveloppe{"CarreEtSonCentre",
                                 {{0, 0}, {1, 1}, {0.5, 0.5}, {1, 0}, {0, 1}, {0.5, 0}, {0, 0}},
                                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                    CasEnveloppe{
                        "Triangle", {{3, 0}, {0, 0}, {1, 2}, {1, 1}}, {{0, 0}, {3, 0}, {1, 2}}}),
    [](const testing::TestParamInfo<CasEnveloppe>& i) { return std::string(i.param.nom); });

struct CasGraphe {
  const char* nom;
  double d0, d1;  // loss of strategy 1 less that of strategy 0, against the other's 0 and 1
  bool carre;
  Polygone ligne;  // (t, s): the other's weight, this player's
};
void PrintTo(const CasGraphe& c, std::ostream* o) { *o << c.nom; }

class GraphesDeReponse : public testing::TestWithParam<CasGraphe> {};

void verifierGraphe(const GrapheReponse& g, const CasGraphe& c) {
  EXPECT_EQ(g.carre, c.carre);
  ASSERT_EQ(g.ligne.size(), c.ligne.size());
  for (std::size_t i = 0; i < c.ligne.size(); ++i) {
    EXPECT_DOUBLE_EQ(g.ligne[i].x, c.ligne[i].x) << i;
    EXPECT_DOUBLE_EQ(g.ligne[i].y, c.ligne[i].y) << i;
  }
}

// The step of best responses, in double and from the same values exactly.
TEST_P(GraphesDeReponse, LaMarcheDesMeilleuresReponses) {
  const CasGraphe& c = GetParam();
  {
    SCOPED_TRACE("double");
    verifierGraphe(grapheMeilleureReponse(c.d0, c.d1), c);
  }
  {
    SCOPED_TRACE("exact");
    verifierGraphe(grapheMeilleureReponse(rationnelDuDouble(c.d0), rationnelDuDouble(c.d1)), c);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GraphesDeReponse,
    testing::Values(
        // Strategy 1 always the better (the lesser loss), or always the worse.
        CasGraphe{"Toujours1", -1, -3, false, {{0, 1}, {1, 1}}},
        CasGraphe{"Toujours0", 2, 5, false, {{0, 0}, {1, 0}}},
        // Indifferent at t = 2/3 only: a step there.
        CasGraphe{"Marche", 2, -1, false, {{0, 0}, {2 / 3.0, 0}, {2 / 3.0, 1}, {1, 1}}},
        CasGraphe{"MarcheDescendante", -1, 1, false, {{0, 1}, {0.5, 1}, {0.5, 0}, {1, 0}}},
        // Indifferent at one end: the whole side there is a best response.
        CasGraphe{"CoteGauche", 0, -2, false, {{0, 0}, {0, 1}, {1, 1}}},
        CasGraphe{"CoteDroit", 3, 0, false, {{0, 0}, {1, 0}, {1, 1}}},
        // Indifferent everywhere: the whole square.
        CasGraphe{"ToutLeCarre", 0, 0, true, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        // Differences whose own difference overflows, or that underflow.
        CasGraphe{"Extremes", 1.5e308, -1.5e308, false, {{0, 0}, {0.5, 0}, {0.5, 1}, {1, 1}}},
        CasGraphe{"Minuscules", -1e-310, 3e-310, false, {{0, 1}, {0.25, 1}, {0.25, 0}, {1, 0}}}),
    [](const testing::TestParamInfo<CasGraphe>& i) { return std::string(i.param.nom); });

}  // namespace
