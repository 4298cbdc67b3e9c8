#include "alglin.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace lemke {

// ------------------------------------------------------------- utilities

double prodScalV(const Vd& v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s = s + v[i];
  return s;
}

void normaliseVecteur(Vd& v, int n) {
  if (n > 0) normaliser(std::span<double>(v.data(), static_cast<std::size_t>(n)));
}

Vd produitMatVect(const Mat& M, const Vd& v, int n) {
  Vd y(n > 0 ? n : 0, 0.0);
  for (int i = 0; i < n; ++i) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) s = s + M[i][j] * v[j];
    y[i] = s;
  }
  return y;
}

Mat produitMatMat(const Mat& A, const Mat& B, int n) {
  const std::size_t taille = n > 0 ? n : 0;
  Mat R(taille, Vd(taille, 0.0));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int k = 0; k < n; ++k) s = s + A[i][k] * B[k][j];
      R[i][j] = s;
    }
  return R;
}

double Norm(const Vd& a, const Vd& b, int n) {
  double m = 0.0;
  for (int i = 0; i < n; ++i) {
    const double d = std::fabs(a[i] - b[i]);
    if (d > m) m = d;
  }
  return m;
}

double Span(const Vd& a, const Vd& b, int n) {
  double haut = 0.0;
  double bas = 0.0;
  for (int i = 0; i < n; ++i) {
    const double d = std::fabs(a[i] - b[i]);
    if (d > haut) haut = d;
    if (d < bas) bas = d;
  }
  return haut - bas;
}

void TransposeCarre(Mat& M, int n) {
  for (int i = 1; i < n; ++i)
    for (int j = 0; j < i; ++j) std::swap(M[i][j], M[j][i]);
}

Mat Transpose(Mat&& M, int r, int c) {
  Mat T(c > 0 ? c : 0, Vd(r > 0 ? r : 0, 0.0));
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) T[j][i] = M[i][j];
  Mat().swap(M);  // the argument is released here
  return T;
}

// ---------------------------- Linear systems, inversion, stationary laws

namespace {

using Ld = long double;
using MatL = std::vector<std::vector<Ld>>;

// The working copy of the n × n matrix A in extended precision.
MatL copieEtendue(const Mat& A, int n) {
  MatL W(n, std::vector<Ld>(n));
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < n; ++k) W[r][k] = A[r][k];
  return W;
}

// Partial pivoting at step i: brings to position i of the row order p the
// row of the largest |entry| of column i among positions i … n-1 (the
// earliest on ties). Returns false when that pivot is exactly zero.
bool placerPivot(const MatL& W, Vi& p, int i, int n) {
  int r = i;
  Ld v = W[p[i]][i];
  for (int j = i + 1; j < n; ++j)
    if (std::fabs(W[p[j]][i]) > std::fabs(v)) {
      r = j;
      v = W[p[j]][i];
    }
  std::swap(p[i], p[r]);
  return v != 0;
}

Vi ordreInitial(int n) {
  Vi p(n);
  for (int r = 0; r < n; ++r) p[r] = r;
  return p;
}

}  // namespace

Vd ResolutionSysLin(const Mat& A, const Vd& b, int n) {
  if (n < 1) return {};
  MatL W = copieEtendue(A, n);
  std::vector<Ld> c(b.begin(), b.begin() + n);
  Vi p = ordreInitial(n);

  for (int i = 0; i < n - 1; ++i) {
    if (!placerPivot(W, p, i, n)) return {};
    const int P = p[i];
    const Ld pivot = W[P][i];
    for (int j = i + 1; j < n; ++j) {
      const int R = p[j];
      const Ld m = W[R][i] / pivot;
      // The right-hand side entry goes through double before each update.
      c[R] = static_cast<Ld>(static_cast<double>(c[R])) - c[P] * m;
      for (int k = i; k < n; ++k) W[R][k] = W[R][k] - W[P][k] * m;
    }
  }
  // Every earlier diagonal entry is a pivot checked above; the last is not.
  if (W[p[n - 1]][n - 1] == 0) return {};

  std::vector<Ld> x(n);
  x[n - 1] = c[p[n - 1]] / W[p[n - 1]][n - 1];
  for (int r = n - 2; r >= 0; --r) {
    Ld s = 0;
    for (int k = n - 1; k > r; --k) s = s + W[p[r]][k] * x[k];
    x[r] = (c[p[r]] - s) / W[p[r]][r];
  }
  return Vd(x.begin(), x.end());
}

int Inversion(const Mat& A, Mat& Out, int n) {
  if (n < 1) return -1;
  MatL W = copieEtendue(A, n);  // A is not read after this: Out may be A
  MatL E(n, std::vector<Ld>(n, 0));
  for (int r = 0; r < n; ++r) E[r][r] = 1;
  Vi p = ordreInitial(n);

  for (int i = 0; i < n - 1; ++i) {
    if (!placerPivot(W, p, i, n)) return -1;
    const int P = p[i];
    const Ld v = W[P][i];
    for (int j = i + 1; j < n; ++j) {
      const int R = p[j];
      const Ld f = W[R][i];
      // Each term is the product first, divided by the pivot second.
      for (int k = 0; k < n; ++k) E[R][k] = E[R][k] - (E[P][k] * f) / v;
      for (int k = i; k < n; ++k) W[R][k] = W[R][k] - (W[P][k] * f) / v;
    }
  }
  if (W[p[n - 1]][n - 1] == 0) return -1;

  for (int r = n - 1; r >= 0; --r) {
    const int R = p[r];
    const Ld d = W[R][r];
    for (int k = 0; k < n; ++k) E[R][k] = E[R][k] / d;
    for (int s = 0; s < r; ++s) {
      const int S = p[s];
      const Ld g = W[S][r];
      for (int k = 0; k < n; ++k) E[S][k] = E[S][k] - E[R][k] * g;
    }
  }

  Mat inverse(n, Vd(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) inverse[i][j] = static_cast<double>(E[p[i]][j]);
  Out = std::move(inverse);
  return 0;
}

namespace {

// Solves the transposed system of M (order n) whose last column is replaced
// by ones, with the right-hand side (0, …, 0, 1).
Vd resoudreLoiStationnaire(Mat M, int n) {
  for (int i = 0; i < n; ++i) M[i][n - 1] = 1.0;
  Vd r(n, 0.0);
  r[n - 1] = 1.0;
  TransposeCarre(M, n);
  return ResolutionSysLin(M, r, n);
}

// The leading n × n block of A, as doubles unchanged.
Mat copieCarree(const Mat& A, int n) {
  Mat M(n, Vd(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) M[i][j] = A[i][j];
  return M;
}

}  // namespace

Vd CalculPI(const Mat& Q, int n) {
  if (n < 1) return {};
  return resoudreLoiStationnaire(copieCarree(Q, n), n);
}

Vd CalculPIChaine(const Mat& P, int n) {
  if (n < 1) return {};
  Mat M = copieCarree(P, n);
  for (int i = 0; i < n; ++i) M[i][i] = M[i][i] - 1.0;
  return resoudreLoiStationnaire(std::move(M), n);
}

}  // namespace lemke
