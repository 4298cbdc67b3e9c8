// The functions of the original program, with their int results, their
// arrays owned by the caller and their trace written to a Sortie: thin
// adapters over the methods, the formulations, the reader of the problem
// file and the driver, which return values and tell their steps to readers.
#pragma once

#include "alglin.h"
#include "flux.h"
#include "reglages.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// --- The pivoting methods (lemke.h). ---

// methodeLemke on T, q (n rows) and base, changed in place, writing its
// trace to `out`. Returns 0 when no pivot is needed, 2n when z0 left the
// base, -1 on a ray or the pivot limit.
int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base);
// methodeLemkeHowson on T, q (N = m + n rows) and base, changed in place,
// writing its trace. Returns 1 when the base is complementary, -1 otherwise.
int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int N, Base& base, int m);

// --- The formulations (lcp.h, game.h). ---

// resoudreLCP with the trace written to `out`. q is transformed in place;
// w and z (n entries) receive the solution unless the result is -1.
// Returns the result of lemke: 0, 2n or -1.
int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n);

// resoudreLCPDuJeu of order N = m + n with the trace written to `out`. q is
// transformed in place; w and z (N entries) receive the solution unless the
// result is -1. Returns 1 or -1.
int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int n);
// resoudreJeu of the m × n game with the trace written to `out`. On success
// x (m entries) and y (n entries) receive the two parts of z, not
// normalised. Returns the result of lcp_bi: 1, or -1 with x and y untouched.
int game(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y);

// --- The problem file's blocks (lecturefichier.h). ---

// Reads the "flcp" blocks, the matrix's name line, the n rows of M, the
// separator, the vector's name line and the n values of q. M and q are
// filled from empty as the values arrive. Returns 0, or -1 after writing the
// failed read's message and its detail.
int fSaisieFCLP(Sortie& out, Flux& flux, int n, Mat& M, Vd& q);
// Reads the "bimatrix" blocks: the name of A, its m rows of n values, the
// separator, the name of B and its rows. Returns 0, or -1 after its message.
int fSaisieBiM(Sortie& out, Flux& flux, int m, int n, Mat& A, Mat& B);

// --- The model runs (the driver, execution.h). ---

// Displays the LCP (M, q) of order n, solves it, and displays w and z or
// "Pas de solution", with every reader the settings ask for. q is
// transformed; w and z receive the solution.
void calculFCLP(Sortie& out, int n, const Mat& M, Vd& q, Vd& w, Vd& z,
                const Reglages& reglages = {});

// Displays the game's loss matrices, solves it and displays the two mixed
// strategies x (m entries) and y (n entries), which it fills, with every
// reader the settings ask for.
void calculBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y,
               const Reglages& reglages = {});

}  // namespace lemke
