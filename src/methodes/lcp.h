// The linear complementarity problem as a pivoting system: its tableau, its
// solution by Lemke's method and the split of the final base into w and z;
// the same for the LCP of a bimatrix game by the Lemke-Howson method.
#pragma once

#include <utility>

#include "evenements.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// The tableau of the LCP (M, q) of order n: row i holds the identity, -M[i]
// (formed by changing signs) and -1 for z0. A new matrix of n rows of
// 2n + 1 columns, owned by the caller; no rows for n < 1.
Tableau constructionMat(const Mat& M, int n);

// The doubles a run of order n holds at once: M and the tableau (the memory
// the driver checks before it solves).
double valeursDeTravailLCP(int n);

// The system of the LCP (M, q) before any pivot: its tableau, q and an
// identity base, of the order of q.
template <class Nombre>
SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q);

// Solves w - M z = q by Lemke's method as the conduct says, telling the
// reader the system built, every step and the closing. Returns the
// method's result.
template <class Nombre>
ResultatDe<Nombre> resoudreLCP(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                               const Conduite& conduite, LecteurDe<Nombre>* lecteur);
// Solves the game's LCP (M, q) by the Lemke-Howson method (rows 0 … m-1 are
// player 1's), told likewise.
template <class Nombre>
ResultatDe<Nombre> resoudreLCPDuJeu(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q, int m,
                                    const Conduite& conduite, LecteurDe<Nombre>* lecteur);

}  // namespace lemke
