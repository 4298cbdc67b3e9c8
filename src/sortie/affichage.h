// The displays of the trace: every vector, matrix and base shown goes
// through these, for doubles and for exact rationals alike (an exact value
// written as exact.h writes it, in the layout of its double form).
#pragma once

#include <string_view>

#include "alglin.h"
#include "exact.h"
#include "sortie.h"

namespace lemke {

// One line "%d  %6.10f" per entry i < n of v.
void verifVd(Sortie& out, const Vd& v, int n);
// One line "%d  %d" per entry i < n of v.
void verifVi(Sortie& out, const Vi& v, int n);
// Rows of the n × n matrix M, each value "%1.5f   ", each row ended by two line breaks.
void verifMat(Sortie& out, const Mat& M, int n);
// Rows of the r × c matrix M, each value "%1.5f   ", each row ended by one line break.
void verifMat2D(Sortie& out, const Mat& M, int r, int c);
// One value as "%f" writes it (six decimals), for the trace's one-off lines.
void ecrireValeur(Sortie& out, double v);
// As verifMat with "%1.10f   ".
void verifMatP(Sortie& out, const Mat& M, int n);
// Rows de … a-1 of M, values 0 … c-1 each written with `decimales` decimals
// and three blanks, each row closed by `finLigne`: the rows of the matrix
// displays above, for those that share them out (lignesenparallele.h).
void ecrireLignes(Sortie& out, const Mat& M, int de, int a, int c, int decimales,
                  std::string_view finLigne);

// The displays of the trace for exact numbers, with the layout of their
// double forms: one line "i  value" per entry; each matrix value followed by
// three blanks, rows ended by two line breaks (verifMat) or one (verifMat2D).
void verifVd(Sortie& out, const VecteurExact& v, int n);
void verifMat(Sortie& out, const MatriceExact& M, int n);
void verifMat2D(Sortie& out, const MatriceExact& M, int r, int c);
// A single value where the trace writes one with "%f".
void ecrireValeur(Sortie& out, const Rationnel& v);

}  // namespace lemke
