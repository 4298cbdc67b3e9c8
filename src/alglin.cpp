#include "alglin.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>

// ------------------------------------------------- fast fixed notation
//
// Byte for byte as the C library's "%.<d>f" writes them, for the values a
// trace is made of. Everything else (non-finite values, magnitudes of 2^64
// and more, over 17 decimals) is left to snprintf.

namespace formatage {
namespace {


// 10^d for every d the fast path takes.
inline constexpr std::uint64_t kPuissances[kDecimalesMax + 1] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL};

// "00" "01" … "99": two digits per lookup.
struct Paires {
  char c[200];
  constexpr Paires() : c() {
    for (int i = 0; i < 100; ++i) {
      c[2 * i] = static_cast<char>('0' + i / 10);
      c[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
inline constexpr Paires kPaires{};

// The two digits of v < 100 at p.
inline void deuxChiffres(char* p, unsigned v) {
  p[0] = kPaires.c[2 * v];
  p[1] = kPaires.c[2 * v + 1];
}

// The decimal digits of v, without leading zeros ("0" for 0), at p.
// Returns the number written.
inline std::size_t ecrireEntier(char* p, std::uint64_t v) {
  if (v < 10) {
    p[0] = static_cast<char>('0' + v);
    return 1;
  }
  std::size_t n = 2;
  for (std::uint64_t t = v / 100; t != 0; t /= 10) ++n;
  char* q = p + n;
  while (v >= 100) {
    q -= 2;
    deuxChiffres(q, static_cast<unsigned>(v % 100));
    v /= 100;
  }
  if (v >= 10) {
    q -= 2;
    deuxChiffres(q, static_cast<unsigned>(v));
  } else {
    *--q = static_cast<char>('0' + v);
  }
  return n;
}

// Exactly d digits of f < 10^d, leading zeros included, at p.
inline void ecrireDecimales(char* p, std::uint64_t f, int d) {
  for (int i = d - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + f % 10);
    f /= 10;
  }
}

// Exactly five digits of f < 10^5 at p.
inline void cinqDecimales(char* p, std::uint64_t f) {
  const unsigned v = static_cast<unsigned>(f);
  deuxChiffres(p, v / 1000);
  deuxChiffres(p + 2, v / 10 % 100);
  p[4] = static_cast<char>('0' + v % 10);
}

// The fast path with d decimals (see ecrireFixeRapide); p10 is 10^d.
__attribute__((always_inline)) inline std::size_t fixe(char* dest, double v, int d,
                                                       std::uint64_t p10) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int exposant = static_cast<int>(bits >> 52 & 0x7ff);
  if (exposant == 0x7ff) [[unlikely]]
    return 0;  // inf and nan
  // v = ±m × 2^e; zeros and subnormals have no implicit bit and e = -1074.
  const std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{exposant != 0} << 52;
  const int e = (exposant != 0 ? exposant : 1) - 1075;
  if (m == 0) {  // zeros, the most common values of a tableau
    char* p = dest;
    *p = '-';
    p += bits >> 63;
    *p++ = '0';
    if (d > 0) {
      *p++ = '.';
      std::memset(p, '0', static_cast<std::size_t>(d));
      p += d;
    }
    return static_cast<std::size_t>(p - dest);
  }
  std::uint64_t entiere;    // the digits before the point
  std::uint64_t decimales;  // the d digits after it
  if (e >= 0) [[unlikely]] {
    if (e > 11) return 0;  // 2^64 or more
    entiere = m << e;
    decimales = 0;
  } else {
    // q = |v| × 10^d = m × 10^d / 2^s rounded to the nearest, ties to even,
    // as the C library rounds in the default rounding mode: adding half a
    // unit less one, plus the bit that makes a tie go to the even side,
    // carries exactly when q must round up. The product is below 2^110, so
    // beyond s = 110 it is less than half a unit: a shift of 127 gives the
    // same 0 as any larger one.
    const int s = -e < 127 ? -e : 127;
    __extension__ typedef unsigned __int128 u128;
    const u128 produit = static_cast<u128>(m) * p10;
    const u128 pair = (produit >> s) & 1;
    const u128 q = (produit + ((static_cast<u128>(1) << (s - 1)) - 1) + pair) >> s;
    if (q >> 64 == 0) [[likely]] {
      const std::uint64_t q64 = static_cast<std::uint64_t>(q);
      entiere = q64 / p10;
      decimales = q64 % p10;
    } else {
      entiere = static_cast<std::uint64_t>(q / p10);  // below 2^54: |v| < 2^53
      decimales = static_cast<std::uint64_t>(q % p10);
    }
  }
  // The sign, on negative zeros and tiny negatives too; written always and
  // kept only when the sign bit is set, which spares a branch.
  char* p = dest;
  *p = '-';
  p += bits >> 63;
  p += ecrireEntier(p, entiere);
  if (d > 0) {
    *p++ = '.';
    if (d == 5) {
      cinqDecimales(p, decimales);
    } else if (d == 10) {
      cinqDecimales(p, decimales / 100000);
      cinqDecimales(p + 5, decimales % 100000);
    } else {
      ecrireDecimales(p, decimales, d);
    }
    p += d;
  }
  return static_cast<std::size_t>(p - dest);
}

// Any other number of decimals, kept out of line.
__attribute__((noinline)) inline std::size_t fixeAutre(char* dest, double v, int d) {
  if (d < 0 || d > kDecimalesMax) return 0;
  return fixe(dest, v, d, kPuissances[d]);
}


// The trace's two precisions, with their divisions by constants.
__attribute__((always_inline)) inline std::size_t fixeRapide(char* dest, double v, int decimales) {
  if (decimales == 5) return fixe(dest, v, 5, 100000);
  if (decimales == 10) return fixe(dest, v, 10, 10000000000);
  return fixeAutre(dest, v, decimales);
}

}  // namespace

std::size_t ecrireFixeRapide(char* dest, double v, int decimales) {
  return fixeRapide(dest, v, decimales);
}

}  // namespace formatage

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
  const std::size_t n = formatage::fixeRapide(tampon_.data() + plein_, v, decimales);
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
