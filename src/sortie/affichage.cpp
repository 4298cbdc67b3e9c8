/*
 * Writes the trace's vectors and matrices to a Sortie, one value at a time and in a fixed layout.
 * The matrix displays for doubles share one row writer, which takes a range of rows, the decimals
 * and the row ending; those for exact rationals share a second, with no number of decimals. Sizes
 * come from the caller and are not compared with the containers, so each n, r and c must fit what
 * is passed.
 */
#include "affichage.h"

#include <string>
#include <string_view>

namespace lemke {

// Ten decimals, in a field at least six characters wide.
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

// The flatten attribute asks the compiler to inline the calls made in this body, where it can,
// since reelPuis runs once per matrix value. Row a is excluded, so the ranges 0 to 4 and 4 to 9
// write nine rows without repeating row 4; de >= a writes nothing.
__attribute__((flatten)) void ecrireLignes(Sortie& out, const Mat& M, int de, int a, int c,
                                           int decimales, std::string_view finLigne) {
  for (int i = de; i < a; ++i) {
    const Vd& ligne = M[i];
    for (int j = 0; j < c; ++j) out.reelPuis(ligne[j], decimales, "   ");
    out.texte(finLigne);
  }
}

void verifMat(Sortie& out, const Mat& M, int n) { ecrireLignes(out, M, 0, n, n, 5, "\n\n"); }

void verifMat2D(Sortie& out, const Mat& M, int r, int c) { ecrireLignes(out, M, 0, r, c, 5, "\n"); }

void ecrireValeur(Sortie& out, double v) { out.reel(v, 6); }

void verifMatP(Sortie& out, const Mat& M, int n) { ecrireLignes(out, M, 0, n, n, 10, "\n\n"); }

namespace {

// Has five parameters where the overload for doubles has seven; the number of arguments and the
// matrix type select it.
void ecrireLignes(Sortie& out, const MatriceExact& M, int r, int c, std::string_view finLigne) {
  // One writer serves the whole matrix; each text goes to out before the next value is converted.
  EcritureExacte ecriture;
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j < c; ++j) {
      out.texte(ecriture.ecrire(M[i][j]));
      out.texte("   ");
    }
    out.texte(finLigne);
  }
}

}  // namespace

void verifVd(Sortie& out, const VecteurExact& v, int n) {
  // Declared outside the loop so that every entry is converted with the same string; each result
  // is written before the next call receives that string again.
  std::string tampon;
  for (int i = 0; i < n; ++i) {
    out.entier(i);
    out.texte("  ");
    out.texte(ecrireExact(v[i], tampon));
    out.texte("\n");
  }
}

void verifMat(Sortie& out, const MatriceExact& M, int n) { ecrireLignes(out, M, n, n, "\n\n"); }

void verifMat2D(Sortie& out, const MatriceExact& M, int r, int c) {
  ecrireLignes(out, M, r, c, "\n");
}

void ecrireValeur(Sortie& out, const Rationnel& v) { out.texte(texteExact(v)); }

}  // namespace lemke
