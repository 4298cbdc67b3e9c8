// Vectors and matrices: small utilities, and linear systems, inversion and
// stationary distributions in extended precision. Their displays are in
// affichage.h.
#pragma once

#include <span>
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

// The sums that normaliser divides by: any but zero (NaN included), or only
// a positive one. In doubles a player's part of a base's solution that
// rounding has broken can sum to a negative number; divided by it, it could
// pass for a strategy, so the search for every equilibrium takes only
// positive sums and leaves such a part for the checks to reject. Exact
// parts are never negative, and every other caller takes any sum but zero
// (the numeric library's normaliseVecteur divides a negative sum too).
enum class Diviseur { nonNul, positif };

// Divides every entry of v by the sum of its entries (added from index 0
// up, then each entry divided by it), in place, for doubles and exact
// rationals alike, when `diviseur` takes that sum; otherwise (a zero sum
// always) v is left unchanged. Returns the sum.
template <class Nombre>
Nombre normaliser(std::span<Nombre> v, Diviseur diviseur = Diviseur::nonNul) {
  Nombre somme(0);
  for (const Nombre& a : v) somme += a;
  if (diviseur == Diviseur::positif ? !(somme > 0) : somme == 0) return somme;
  for (Nombre& a : v) a /= somme;
  return somme;
}
// The same on a whole vector.
template <class Nombre>
Nombre normaliser(VecteurDe<Nombre>& v, Diviseur diviseur = Diviseur::nonNul) {
  return normaliser(std::span<Nombre>(v), diviseur);
}

// The matrix M with every entry negated, as 0 - a (so that 0 stays 0, not
// -0): a game's losses shown again as the payoffs they were, under --gains.
template <class Nombre>
MatriceDe<Nombre> opposee(const MatriceDe<Nombre>& M) {
  MatriceDe<Nombre> r = M;
  for (VecteurDe<Nombre>& ligne : r)
    for (Nombre& a : ligne) a = Nombre(0) - a;
  return r;
}

// --- Vector and matrix utilities, in plain double arithmetic. ---

// The sum of the n entries of v, added from index 0 up.
double prodScalV(const Vd& v, int n);
// normaliser on the first n entries of v (none when n < 1).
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
