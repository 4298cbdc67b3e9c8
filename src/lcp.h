// The tableau of a linear complementarity problem, its solution by Lemke's
// method, and the same for the LCP of a bimatrix game.
#pragma once

#include "alglin.h"
#include "lemke.h"

// The tableau of the LCP (M, q) of order n: row i holds the identity, -M[i]
// (formed by changing signs) and -1 for z0. A new matrix of n rows of
// 2n + 1 columns, owned by the caller; no rows for n < 1.
Tableau constructionMat(const Mat& M, int n);

// The doubles a run of order n holds at once: M and the tableau (the memory
// the driver checks before it solves).
double valeursDeTravailLCP(int n);

// Solves w - M z = q by Lemke's method, writing the trace. q is transformed
// in place; w and z (n entries) receive the solution unless the result is -1.
// Returns the result of lemke: 0, 2n or -1.
// A witness, when given, is told of every step of the method.
// `regle` chooses the rows.
int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n, Temoin* temoin = nullptr,
        RegleDePivot regle = RegleDePivot::PlusBasse);

// lcp and lcp_bi for any number type (double, and exact rationals): the
// same trace, written in that type's numbers.
// `regle` chooses the rows, `etiquette` is the label a game's path drops
// (-1: the usual one).
template <class Nombre>
int resoudreLCP(Sortie& out, const MatriceDe<Nombre>& M, VecteurDe<Nombre>& q, VecteurDe<Nombre>& w,
                VecteurDe<Nombre>& z, int n, TemoinDe<Nombre>* temoin,
                RegleDePivot regle = RegleDePivot::PlusBasse);
template <class Nombre>
int resoudreLCPDuJeu(Sortie& out, const MatriceDe<Nombre>& M, VecteurDe<Nombre>& q,
                     VecteurDe<Nombre>& w, VecteurDe<Nombre>& z, int N, int m, int n,
                     TemoinDe<Nombre>* temoin, RegleDePivot regle = RegleDePivot::PlusBasse,
                     int etiquette = -1);

// The system of the LCP (M, q) of order n before any pivot: its tableau, q
// and an identity base.
template <class Nombre>
SystemeDe<Nombre> systemeInitial(const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q, int n);

// The line lcp_bi writes when the method ends without a solution.
inline constexpr const char* kPasDeSolutionJeu =
    "\n\n******Dans lcp Pas de solutions (Sortie lemke)\n";

// Solves the game's LCP of order N = m + n by the Lemke-Howson method,
// writing the trace. q is transformed in place; w and z (N entries) receive
// the solution unless the result is -1. Returns 1 or -1. `regle` chooses the
// rows, `etiquette` is the label dropped (-1: the usual one).
int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int n,
           Temoin* temoin = nullptr, RegleDePivot regle = RegleDePivot::PlusBasse,
           int etiquette = -1);
