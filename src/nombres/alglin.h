// Vectors and matrices: small utilities, and linear systems, inversion and
// stationary distributions in extended precision. Their displays are in
// affichage.h.
#pragma once

#include <vector>


namespace lemke {

// A vector of doubles, a vector of ints, and a matrix held as one vector per row.
using Vd = std::vector<double>;
using Vi = std::vector<int>;
using Mat = std::vector<Vd>;
// Vectors and matrices of any number type (double, or exact rationals).
template <class Nombre>
using VecteurDe = std::vector<Nombre>;
template <class Nombre>
using MatriceDe = std::vector<VecteurDe<Nombre>>;
// --- Vector and matrix utilities, in plain double arithmetic. ---

// The sum of the n entries of v, added from index 0 up.
double prodScalV(const Vd& v, int n);
// Divides every entry of v by the sum of its entries, in place; a vector
// whose entries sum to zero is left unchanged.
void normaliseVecteur(Vd& v, int n);
// Returns M v for a square M of order n (a new vector, owned by the caller).
Vd produitMatVect(const Mat& M, const Vd& v, int n);
// Returns A B for square A and B of order n (a new matrix, owned by the caller).
Mat produitMatMat(const Mat& A, const Mat& B, int n);
// The largest |a[i] - b[i]|; 0.0 for n < 1. NaN differences never count.
double Norm(const Vd& a, const Vd& b, int n);
// Largest minus smallest of the |a[i] - b[i]|, both running from 0.0 (so equal to Norm).
double Span(const Vd& a, const Vd& b, int n);
// Transposes the square matrix M of order n in place.
void TransposeCarre(Mat& M, int n);
// Consumes the r × c matrix M and returns its c × r transpose.
Mat Transpose(Mat&& M, int r, int c);

// --- Linear systems, inversion and stationary distributions. The elimination
// works in x86-64 80-bit long double and rounds only the results to double. ---

// Solves A x = b (A square of order n, b of n entries) by Gaussian elimination
// with partial pivoting. Returns x by value; an empty vector when a pivot is
// exactly zero (A singular) or n < 1. A and b are not changed.
Vd ResolutionSysLin(const Mat& A, const Vd& b, int n);
// Writes the inverse of the square matrix A of order n into Out, which becomes
// an n × n matrix; A and Out may be the same object. Returns 0, or -1 when a
// pivot is exactly zero (A singular) or n < 1, Out then left untouched.
int Inversion(const Mat& A, Mat& Out, int n);
// The stationary distribution π of the generator Q (order n): π Q = 0 on the
// columns 0 … n-2 and Σ π = 1. Returns π by value, empty when the system is
// singular or n < 1. Q's last column has no influence; Q is not changed.
Vd CalculPI(const Mat& Q, int n);
// The same for the transition matrix P: π P = π on the columns 0 … n-2 and
// Σ π = 1. Returns π by value (empty as for CalculPI); P is not changed.
Vd CalculPIChaine(const Mat& P, int n);

}  // namespace lemke
