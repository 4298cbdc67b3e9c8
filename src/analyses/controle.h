// Checks of an answer against the problem as read, for doubles and for exact
// rationals alike.
#pragma once

#include "systeme.h"

namespace lemke {

// How far w and z (n entries each) are from solving the LCP (M, q).
template <class Nombre>
struct ControleLCPDe {
  Nombre residu{};      // the largest |w_i - (M z)_i - q_i|
  Nombre minW{};        // the smallest w_i (0 when n < 1)
  Nombre minZ{};        // the smallest z_i
  Nombre maxProduit{};  // the largest w_i z_i
};
template <class Nombre>
ControleLCPDe<Nombre> controlerLCP(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                                   const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n);

// What the mixed strategies x (m entries) and y (n) give in the game of loss
// matrices A and B (m × n).
template <class Nombre>
struct ControleJeuDe {
  Nombre perte1{};                   // x^T A y, player 1's expected loss (perteEsperee)
  Nombre perte2{};                   // x^T B y, player 2's
  VecteurDe<Nombre> pertesLignes;    // (A y)_i: each of player 1's strategies against y
  VecteurDe<Nombre> pertesColonnes;  // (x^T B)_j: each of player 2's strategies against x
};
template <class Nombre>
ControleJeuDe<Nombre> controlerJeu(const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                   const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m,
                                   int n);

// The smallest and the largest entry of v (n >= 1 entries), and the largest |v_i|.
template <class Nombre>
Nombre minimum(const VecteurDe<Nombre>& v, int n);
template <class Nombre>
Nombre maximum(const VecteurDe<Nombre>& v, int n);
template <class Nombre>
Nombre plusGrandeValeurAbsolue(const MatriceDe<Nombre>& M, int lignes, int colonnes);

// Whether the square matrix M of order n is positive semidefinite (x^T M x >= 0
// for every x), by symmetric elimination on (M + M^T) / 2 with the largest
// diagonal pivot first. Doubles allow `tolerance` (relative to the largest
// entry); rationals decide exactly.
template <class Nombre>
bool semiDefiniePositive(const MatriceDe<Nombre>& M, int n, double tolerance);

}  // namespace lemke
