#include "alglin.h"

#include "formatage.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>

// ---------------------------------------------------------------- Sortie

void Sortie::ajoute(const char* p, std::size_t n) {
  if (n > tampon_.size() - plein_) {
    vider();
    if (n > tampon_.size()) {  // larger than the buffer: straight through
      if (flux_) std::fwrite(p, 1, n, flux_);
      if (cible_) cible_->append(p, n);
      return;
    }
  }
  std::memcpy(tampon_.data() + plein_, p, n);
  plein_ += n;
}

void Sortie::vider() {
  if (plein_ > 0) {
    if (flux_) std::fwrite(tampon_.data(), 1, plein_, flux_);
    if (cible_) cible_->append(tampon_.data(), plein_);
    plein_ = 0;
  }
  if (flux_) std::fflush(flux_);
}

void Sortie::texte(std::string_view s) { ajoute(s.data(), s.size()); }

void Sortie::entier(int v) {
#ifndef LEMKE_REEL_PRINTF
  char t[16];
  const auto fin = std::to_chars(t, t + sizeof t, v).ptr;
  ajoute(t, static_cast<std::size_t>(fin - t));
#else
  formate("%d", v);
#endif
}

void Sortie::reel(double v, int decimales, int largeur) {
#ifndef LEMKE_REEL_PRINTF
  // The common values are written straight into the buffer.
  if (tampon_.size() - plein_ < formatage::kLongueurMax) [[unlikely]]
    vider();
  const std::size_t n = formatage::ecrireFixeRapide(tampon_.data() + plein_, v, decimales);
  if (n > 0 && static_cast<std::ptrdiff_t>(n) >= largeur) [[likely]] {
    plein_ += n;
    return;
  }
#endif
  // Everything else, what needs blanks in front, and every value in the
  // printf-per-value build.
  formate("%*.*f", largeur, decimales, v);
}

void Sortie::formate(const char* format, ...) {
  char t[512];
  va_list args;
  va_start(args, format);
  va_list copie;
  va_copy(copie, args);
  int n = std::vsnprintf(t, sizeof t, format, args);
  va_end(args);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof t) {
    ajoute(t, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::string grand(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(grand.data(), grand.size(), format, copie);
    ajoute(grand.data(), static_cast<std::size_t>(n));
  }
  va_end(copie);
}

// -------------------------------------------------------------- displays

void verifVd(Sortie& out, const Vd& v, int n) {
  for (int i = 0; i < n; ++i) {
    out.entier(i);
    out.texte("  ");
    out.reel(v[i], 10, 6);
    out.texte("\n");
  }
}

void verifVi(Sortie& out, const Vi& v, int n) {
  for (int i = 0; i < n; ++i) {
    out.entier(i);
    out.texte("  ");
    out.entier(v[i]);
    out.texte("\n");
  }
}

namespace {

// Rows 0 … r-1 of M, values 0 … c-1 each written with `decimales` decimals
// and three blanks, each row closed by `finLigne`.
__attribute__((flatten)) void ecrireLignes(Sortie& out, const Mat& M, int r, int c, int decimales,
                  std::string_view finLigne) {
  for (int i = 0; i < r; ++i) {
    const Vd& ligne = M[i];
    for (int j = 0; j < c; ++j) {
      out.reel(ligne[j], decimales);
      out.texte("   ");
    }
    out.texte(finLigne);
  }
}

}  // namespace

void verifMat(Sortie& out, const Mat& M, int n) { ecrireLignes(out, M, n, n, 5, "\n\n"); }

void verifMat2D(Sortie& out, const Mat& M, int r, int c) {
  ecrireLignes(out, M, r, c, 5, "\n");
}

void verifMatP(Sortie& out, const Mat& M, int n) { ecrireLignes(out, M, n, n, 10, "\n\n"); }

// ------------------------------------------------------------- utilities

double prodScalV(const Vd& v, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) s = s + v[i];
  return s;
}

void normaliseVecteur(Vd& v, int n) {
  const double s = prodScalV(v, n);
  if (s == 0.0) return;  // nothing to scale by
  for (int i = 0; i < n; ++i) v[i] = v[i] / s;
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

// The pivot position of column i among the positions i … n-1 of the row
// order p: the largest absolute value, the earliest position on ties.
int positionPivot(const MatL& W, const Vi& p, int i, int n) {
  int r = i;
  Ld v = W[p[i]][i];
  for (int j = i + 1; j < n; ++j)
    if (std::fabs(W[p[j]][i]) > std::fabs(v)) {
      r = j;
      v = W[p[j]][i];
    }
  return r;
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
    const int r = positionPivot(W, p, i, n);
    std::swap(p[i], p[r]);
    const int P = p[i];
    const Ld pivot = W[P][i];
    if (pivot == 0) return {};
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
    const int r = positionPivot(W, p, i, n);
    std::swap(p[i], p[r]);
    const int P = p[i];
    const Ld v = W[P][i];
    if (v == 0) return -1;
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
