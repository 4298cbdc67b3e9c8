// Plane geometry in double for the pictures: convex polygons clipped by
// half-planes and rectangles, convex hulls, the cone of two vectors, the
// regions of a simplex where each strategy of the other player is a best
// response, and a 2-strategy player's best responses in the unit square.
#pragma once

#include <vector>

#include "exact.h"

namespace lemke {

struct Point {
  double x = 0;
  double y = 0;
};
// A convex polygon, its vertices in order (either way round).
using Polygone = std::vector<Point>;

// An axis-parallel rectangle of the plane.
struct Cadre {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The part of the convex polygon p where a x + b y + c <= 0 (Sutherland-
// Hodgman on one edge); empty when nothing remains.
Polygone couperDemiPlan(const Polygone& p, double a, double b, double c);
// The part of the convex polygon p inside the rectangle.
Polygone couperCadre(const Polygone& p, const Cadre& cadre);
// The area of the polygon p (always >= 0).
double aire(const Polygone& p);
// The mean of the vertices of p (a point inside a convex p); (0, 0) when empty.
Point centre(const Polygone& p);

// The convex hull of the points, its vertices in order, none repeated: one
// point, the two ends of a segment, or a polygon; empty when there are none.
Polygone enveloppeConvexe(std::vector<Point> points);

// Whether u and v are collinear (the cone they span has no interior); a zero
// vector is collinear with everything.
bool colineaires(Point u, Point v);
// The cone {a u + b v : a, b >= 0} of two vectors that are not collinear,
// clipped to the rectangle, which must hold the origin.
Polygone cone(Point u, Point v, const Cadre& cadre);
// Where the ray from p along the non-zero direction d leaves the rectangle
// that holds p.
Point sortieDuCadre(Point p, Point d, const Cadre& cadre);

// A point of a simplex by its barycentric coordinates (one per vertex, summing to 1).
using Barycentre = std::vector<double>;
// A region of a simplex: the vertices of a convex polygon (of a segment's
// part, two ends, for a simplex of two vertices), in barycentric coordinates.
using Region = std::vector<Barycentre>;

// The best-response regions in the simplex of d vertices (d = 2 or 3) of
// `pertes` (k rows of d entries): region r is where strategy r's loss
// sum_c pertes[r][c] x_c is the least. Identical rows go to the lowest, so
// the regions cover the simplex without overlapping; a strategy that is
// never a best response gets an empty region.
std::vector<Region> regionsMeilleureReponse(const std::vector<std::vector<double>>& pertes, int d);
// The same regions computed exactly from exact losses (the exact lower
// envelope), their vertices then given as the nearest doubles.
std::vector<Region> regionsMeilleureReponseExactes(const MatriceExact& pertes, int d);

// A player of two strategies: its best responses to the other's, in the
// unit square of (t, s), t the other player's weight on its strategy 1 and
// s this player's own. Either the whole square (`carre`, then `ligne` is
// its four corners), or one polyline from t = 0 to t = 1 (a step, with a
// vertical piece where the player is indifferent, a whole side included).
struct GrapheReponse {
  bool carre = false;
  Polygone ligne;  // points (t, s)
};
// The graph when this player's loss of strategy 1 less its loss of strategy
// 0 is d0 against the other's strategy 0 and d1 against its strategy 1
// (linear between): s = 1 where it is negative, s = 0 where positive, all
// of [0, 1] where zero. Exact differences give the exact step.
GrapheReponse grapheMeilleureReponse(double d0, double d1);
GrapheReponse grapheMeilleureReponse(const Rationnel& d0, const Rationnel& d1);

}  // namespace lemke
