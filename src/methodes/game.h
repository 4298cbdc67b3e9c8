// A bimatrix game as a linear complementarity problem.
#pragma once

#include "evenements.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// The doubles a run of an m × n game holds at once: A and B, the game's M of
// order m + n and its tableau (the memory the driver checks before it solves).
double valeursDeTravailJeu(int m, int n);

// The game's M = [[0, A], [B^T, 0]] of order m + n from the loss matrices A
// and B (m × n, only read). A player's losses that are not all positive are
// first shifted by one constant so that their least entry is 1, which
// changes no equilibrium; the reader is told of each shift.
template <class Nombre>
MatriceDe<Nombre> matriceDuJeu(const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                               LecteurDe<Nombre>* lecteur);

// A player's expected loss x^T L y, x (m entries) and y (n) the two mixed
// strategies and L (m × n, only read) that player's losses: the terms
// (x_i L_ij) y_j added into one sum, row after row from (0, 0).
template <class Nombre>
Nombre perteEsperee(const MatriceDe<Nombre>& L, const VecteurDe<Nombre>& x,
                    const VecteurDe<Nombre>& y, int m, int n);

// Solves the game of the loss matrices A and B through the LCP (M, -1, …,
// -1) by the Lemke-Howson method as the conduct says, telling the reader
// every step. Returns the method's result; z's first m entries are player
// 1's strategy, the others player 2's, not normalised.
template <class Nombre>
ResultatDe<Nombre> resoudreJeu(const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                               const Conduite& conduite, LecteurDe<Nombre>* lecteur);

}  // namespace lemke
