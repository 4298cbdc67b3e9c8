#include "alglin.h"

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
  char t[16];
  int n = std::snprintf(t, sizeof t, "%d", v);
  ajoute(t, static_cast<std::size_t>(n));
}

void Sortie::reel(double v, int decimales, int largeur) {
  // The widest fixed-notation double: a sign, 309 digits, the point and the decimals.
  char t[400];
  int n = std::snprintf(t, sizeof t, "%*.*f", largeur, decimales, v);
  ajoute(t, static_cast<std::size_t>(n));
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
void ecrireLignes(Sortie& out, const Mat& M, int r, int c, int decimales,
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
