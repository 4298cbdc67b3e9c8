// The exact road's tableau followed in doubles, with rigorous bounds on the
// entries the pivot rules read, so that their decisions can be settled
// without the exact numbers wherever the bounds are tight enough, and told
// in doubt elsewhere. The bounds come from residuals, not from the errors
// carried pivot to pivot (which double at every pivot): the doubles' inverse
// of the base R (the tableau's w columns) is kept within a known distance
// alpha >= ||I - R B||, so that an entering column x = B^-1 a, approximated
// by the tableau's column x~, lies within |R (a - B x~)| + alpha ||R (a - B
// x~)|| / (1 - alpha) of it, every rounding of those sums bounded.
#pragma once

#include <cstddef>
#include <vector>

#include "exact.h"
#include "systeme.h"

namespace lemke {

// An interval [milieu - rayon, milieu + rayon] that holds an exact value.
struct Intervalle {
  double milieu = 0;
  double rayon = 0;
};

// What an interval tells of its value's sign: negative, zero (an exact
// zero, of radius 0), positive or in doubt.
enum class SigneCertain { Negatif, Nul, Positif, Douteux };
SigneCertain signeCertain(const Intervalle& x);
// An interval that holds a / b for every a of `a` and b of `b` (b
// certainly positive).
Intervalle quotientCertain(const Intervalle& a, const Intervalle& b);
// Whether every value of a is certainly below every value of b.
bool avantCertain(const Intervalle& a, const Intervalle& b);

// The system w - M z - z0 = q of SystemeDe<Rationnel> (its basic columns
// the w's) in doubles, pivoted as the double road pivots, with the bound
// alpha on its inverse of the base; the first columns in doubles too, each
// within 2^-51 of its exact value. Nothing here changes the rounding mode.
class TableauFiltre {
 public:
  // The tableau of s, whose base must be the w's (then R = B = I). Not
  // valable() when an entry is beyond the doubles or the order too large.
  explicit TableauFiltre(const SystemeDe<Rationnel>& s);

  int n() const { return n_; }
  // Whether the bounds still hold (false once a pivot or a number left the
  // doubles' range, or the inverse drifted too far to be bounded).
  bool valable() const { return valable_; }
  // Intervals that hold column j of the exact tableau (j = -1 for q) in the
  // current base, into `colonne`; false (and nothing certain) when the
  // bounds cannot be had.
  bool encadrer(int j, std::vector<Intervalle>& colonne);
  // One Gauss-Jordan pivot at row r, column c (its double non-zero, or the
  // tableau stops being valable()); alpha follows.
  void pivoter(int r, int c);
  // The column basic in each row.
  const Base& base() const { return base_; }
  // The current bound alpha on ||I - R B|| (its largest row sum).
  double alpha() const { return alpha_; }

 private:
  double& t(int i, int j) { return t_[indice(i, j)]; }
  double t(int i, int j) const { return t_[indice(i, j)]; }
  double a(int i, int j) const { return colonneA(j)[i]; }
  // Column j of the first tableau (j = -1 for q), contiguous.
  const double* colonneA(int j) const {
    return &a_[static_cast<std::size_t>(j < 0 ? 2 * n_ + 1 : j) * static_cast<std::size_t>(n_)];
  }
  std::size_t indice(int i, int j) const {
    return static_cast<std::size_t>(i) * largeur_ +
           (j < 0 ? largeur_ - 1 : static_cast<std::size_t>(j));
  }
  // alpha computed again from R and B (n^2 per basic column that is no w).
  void verifier();
  // A bound on ||B|| for every base B: the largest sum of the n largest
  // |entries| of a row of the first columns.
  double normeDesBases() const;

  int n_ = 0;
  std::size_t largeur_ = 1;  // 2n + 2: T's columns, then q
  std::vector<double> t_;    // the tableau, n rows of largeur_
  std::vector<double> a_;    // the first tableau, column after column
  Base base_;
  double alpha_ = 0;            // the largest of ecarts_
  std::vector<double> ecarts_;  // bounds on the row sums of |I - R B|
  double normeB_ = 0;
  bool valable_ = true;
};

}  // namespace lemke
