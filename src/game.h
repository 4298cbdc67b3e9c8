// A bimatrix game as a linear complementarity problem.
#pragma once

#include "alglin.h"
#include "lemke.h"

// Solves the game of the m × n loss matrices A and B (only read) through the
// LCP M = [[0, A], [B^T, 0]], q = (-1, …, -1), writing the trace. A player's
// losses that are not all positive are first shifted by one constant so that
// their least entry is 1, which changes no equilibrium. On success x (m
// entries) and y (n entries) receive the two parts of z, not normalised.
// Returns the result of lcp_bi: 1, or -1 with x and y untouched.
// The doubles a run of an m × n game holds at once: A and B, the game's M of
// order m + n and its tableau (the memory the driver checks before it solves).
double valeursDeTravailJeu(int m, int n);

// A witness, when given, is told of every step of the method.
// game for any number type (double, and exact rationals).
// `regle` chooses the rows and `etiquette` is the label dropped (-1: the
// usual one).
template <class Nombre>
int resoudreJeu(Sortie& out, int m, int n, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                VecteurDe<Nombre>& x, VecteurDe<Nombre>& y, TemoinDe<Nombre>* temoin,
                RegleDePivot regle = RegleDePivot::PlusBasse, int etiquette = -1);

// The game's M = [[0, A], [B^T, 0]] of order m + n, the losses A and B (m × n)
// first made positive as game does (and announced likewise).
template <class Nombre>
MatriceDe<Nombre> matriceDuJeu(Sortie& out, int m, int n, const MatriceDe<Nombre>& A,
                               const MatriceDe<Nombre>& B);

int game(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y,
         Temoin* temoin = nullptr, RegleDePivot regle = RegleDePivot::PlusBasse,
         int etiquette = -1);
