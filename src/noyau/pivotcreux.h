// The pivot of a run in doubles whose readers read the tableau's values
// and not the signs of its zeros (Zeros::Valeurs): on a game's tableau,
// each pivot touches only the rows and columns of one player's block, as a
// dense method on each player's own tableau would.
//
// Each row keeps its support, a few runs of columns beyond which its entries
// are zeros. A pivot computes, with Pivotage_partiel's operations, every
// entry that can change by more than the sign of a zero: the rows whose
// entry in the pivot column is non-zero, on the pivot row's support. An
// entry left alone is the same value as the full pivot's, only a zero may
// keep its former sign: x - f * p is x itself where f or p is a zero and
// the other finite, unless x is a zero. q is the full pivot's bit for bit:
// q[i] - f * q[r] depends on the sign of a zero f only where q[i] is -0,
// and q - f q[r] has no -0 where q has none: only the pivot row's q[r] / a
// can be one, which no pivot of the methods makes (the loop pivots on
// positive entries, the starts on rows of non-zero q). A system whose q
// holds a -0, or a pivot that makes one, is pivoted in full.
// The choices of the pivot rules compare values, never the signs of zeros,
// and so are the same.
#pragma once

#include <array>
#include <vector>

#include "systeme.h"

namespace lemke {

class PivotCreux {
 public:
  // The supports of the rows of s, from their non-zero entries.
  explicit PivotCreux(const Systeme& s);
  // One pivot on s at row r, column c, eliminating rows lo … hi-1 (r
  // skipped), as Pivotage_partiel would as far as the values go; in full
  // (Pivotage_partiel itself) where the pivot row, its right-hand side or
  // the reciprocal of the pivot is not finite, or q holds a -0 before or
  // after.
  void pivoter(Systeme& s, int r, int c, int lo, int hi);
  // The largest of |q[k]| and the |T[k][j]| of row k, as a left fold of
  // std::fmax over them gives it (NaNs left out, NaN when every one is):
  // the measure of a row of the lexicographic rule, read on its support.
  // It becomes the row's bound.
  double plusGrandAbsolu(const Systeme& s, int k) const;
  // Whether entry j of row k may be non-zero (j is in its support); q's
  // entries (j = -1) may always be. Where not, it is a zero, of either sign.
  bool peutEtreNonNul(int k, int j) const {
    if (j < 0) return true;
    for (const Plage& p : supports_[k])
      if (p.debut <= j && j < p.fin) return true;
    return false;
  }
  // A bound of plusGrandAbsolu(s, k), without reading the row: the measure
  // when last read, grown by every pivot since as far as it could grow
  // (+inf where unknown; NaN where a NaN came in).
  double borne(int k) const { return bornes_[k]; }

 private:
  // The columns debut … fin-1.
  struct Plage {
    int debut, fin;
  };
  // The most runs a support keeps: a game's rows need two (a player's w
  // columns, then the other's z columns and z0's), an LCP's rows soon one.
  static constexpr int kPlages = 4;
  // At most kPlages runs, in order, apart from one another.
  struct Support {
    std::array<Plage, kPlages> plages{};
    int nombre = 0;
    const Plage* begin() const { return plages.data(); }
    const Plage* end() const { return plages.data() + nombre; }
  };
  // The runs u[0 … nombre-1] (in order, apart, up to 2 kPlages), brought back
  // to kPlages by joining the nearest, as a support.
  static Support enSupport(Plage* u, int nombre);
  // Support a made to cover b too.
  static void reunir(Support& a, const Support& b);
  // A whole row's support.
  Support pleine() const;
  // Every row of lo … hi-1 and r made whole, after a pivot in full.
  void toutesPleines(int r, int lo, int hi);

  int colonnes_;
  std::vector<Support> supports_;
  mutable std::vector<double> bornes_;  // the rows' bounds (borne)
  bool qSansZeroNegatif_;               // q holds no -0
};

}  // namespace lemke
