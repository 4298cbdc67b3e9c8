// Checks of an answer against the problem as read.
#pragma once

#include "alglin.h"

// How far w and z (n entries each) are from solving the LCP (M, q).
struct ControleLCP {
  double residu = 0;      // the largest |w_i - (M z)_i - q_i|
  double minW = 0;        // the smallest w_i (0 when n < 1)
  double minZ = 0;        // the smallest z_i
  double maxProduit = 0;  // the largest w_i z_i
};
ControleLCP controlerLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z, int n);

// What the mixed strategies x (m entries) and y (n) give in the game of loss
// matrices A and B (m × n).
struct ControleJeu {
  double perte1 = 0;  // x^T A y, player 1's expected loss
  double perte2 = 0;  // x^T B y, player 2's
  Vd pertesLignes;    // (A y)_i: the loss of each of player 1's strategies against y
  Vd pertesColonnes;  // (x^T B)_j: the loss of each of player 2's strategies against x
};
ControleJeu controlerJeu(const Mat& A, const Mat& B, const Vd& x, const Vd& y, int m, int n);

// The smallest entry of v (n >= 1 entries).
double minimum(const Vd& v, int n);
