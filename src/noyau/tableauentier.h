// The exact road's tableau in integers: every entry an integer over one
// positive denominator per block of rows that never mix, each pivot made
// by the fraction-free rule with exact division, the pivot rules' choices
// made by cross-multiplication, and the lowest-terms fractions the readers
// see written from it.
#pragma once

#include <vector>

#include "exact.h"
#include "systeme.h"

namespace lemke {

// The system w - M z - z0 = q of SystemeDe<Rationnel> held as integers.
// Column j of row i (q as column 2n + 1) is the fraction
//   c[b(i)] * A[i][j] / (c[j] * d[block of i])
// where b(i) is the column basic in row i, c the columns' positive scales
// (the least common multiple of the denominators of each column when the
// tableau was built, 1 for most) and d the block's denominator: the
// determinant of the block's base in the scaled columns, kept positive.
// A pivot in row r, column c with p = A[r][c] makes, in the rows of r's block,
//   A[i][j] <- (A[i][j] * p - A[i][c] * A[r][j]) / d,   d <- p
// (row r unchanged; every division exact), then the block's signs flipped
// when p < 0. The ratios the pivot rules compare are ratios within one row,
// where the denominator and the scales cancel: integers are compared by
// cross-multiplication, without any fraction or greatest common divisor.
class TableauEntier {
 public:
  // The tableau of s, whose basic columns (s.base) must be unit columns.
  // Rows are in one block when a non-zero entry in one of the first
  // `colonnesLiees` columns links them (all 2n + 1 for Lemke's method, where
  // z0 enters; 2n for the Lemke-Howson method, whose players' rows share
  // only z0's column and so keep a denominator each).
  TableauEntier(const SystemeDe<Rationnel>& s, int colonnesLiees);

  int n() const { return n_; }

  // The sign (-1, 0, 1) of entry j of row i (j = -1 for q).
  int signe(int i, int j) const;
  // The sign of T[a][j] / T[a][k] - T[b][j] / T[b][k] (j = -1 for q; the
  // entries in column k non-zero).
  int comparerRapports(int a, int b, int j, int k) const;
  // The sign of T[a][j] - T[b][j] (j = -1 for q).
  int comparerValeurs(int a, int b, int j) const;

  // One pivot at row r, column c (T[r][c] non-zero) that eliminates only the
  // rows lo … hi-1: the fraction-free rule in r's block. A row of the block
  // outside lo … hi-1 with a non-zero entry in column c, or a row outside
  // the block inside lo … hi-1 (a pivot that is not one of Gauss-Jordan),
  // is refused by std::logic_error: the methods never ask for one.
  // Up to `fils` threads share the rows when the block is large enough
  // to pay for them (and the build has threads): the same integers.
  // `savoir`: the pivot keeps what the reduction of its new entries can
  // use (a few greatest common divisors per row and column); without it
  // valeur takes one full greatest common divisor per entry.
  void pivoter(int r, int c, int lo, int hi, int fils = 1, bool savoir = true);
  // Whether row i changed in the last pivot.
  bool changee(int i) const { return toutChange_ || bloc_[i] == dernierBloc_; }

  // The value of entry j of row i (j = -1 for q) in lowest terms. Right
  // after a pivot, the rows it changed are reduced from what the pivot
  // knows: a prime of the new denominator that is no prime of the previous
  // one divides A[i][c] * A[r][j] (old values), so a few small greatest
  // common divisors settle most entries; a full one otherwise.
  Rationnel valeur(int i, int j) const;
  // The same, into v.
  void ecrireValeur(Rationnel& v, int i, int j) const;
  // Row i of T, and q (its rows that the last pivot changed, or all of
  // them), written into `s` (of n rows) as valeur gives them.
  void ecrireLigne(SystemeDe<Rationnel>& s, int i) const;
  void ecrireQ(SystemeDe<Rationnel>& s, bool toutes) const;
  // A bound on the digits (chiffresDeBits) of the numerators and the
  // denominators of row i's values and of q's in lowest terms, from the
  // integers' bits alone: no greatest common divisor is taken.
  long long chiffresAuPlus(int i) const;
  // A bound on chiffresAuPlus of every row after any pivots of the tableau
  // of s, without making it: its integers are then minors of the first
  // ones (up to their signs), within Hadamard's bound, the product of the n
  // largest norms of its columns.
  static long long chiffresDesPivotsAuPlus(const SystemeDe<Rationnel>& s);
  // The whole system (T, q and the basic columns as base).
  SystemeDe<Rationnel> systeme() const;

 private:
  Entier& a(int i, int j) { return a_[static_cast<std::size_t>(i) * largeur_ + colonne(j)]; }
  const Entier& a(int i, int j) const {
    return a_[static_cast<std::size_t>(i) * largeur_ + colonne(j)];
  }
  std::size_t colonne(int j) const {
    return static_cast<std::size_t>(j < 0 ? largeur_ - 1 : static_cast<std::size_t>(j));
  }
  void construire(const SystemeDe<Rationnel>& s, int colonnesLiees);
  // Whether A[i][j] and d of i's block have a common divisor, then in g,
  // from the last pivot's knowledge when it has some.
  bool diviseurCommun(int i, int j, Entier& g) const;
  // Share `part` of `parts` of the rows `lignes` of the pivot at (r, c)
  // with p, the block's denominator before it being dAvant, and as much of
  // the columns' divisors the reduction will know.
  void eliminer(const std::vector<int>& lignes, std::size_t part, std::size_t parts, int r, int c,
                const Entier& p, const Entier& dAvant);

  int n_ = 0;
  std::size_t largeur_ = 1;  // 2n + 2: T's columns, then q
  std::vector<Entier> a_;    // n rows of largeur_
  std::vector<Entier> c_;    // the columns' scales (largeur_)
  bool echelles_ = false;    // whether a scale is not 1
  std::vector<int> base_;    // the column basic in each row
  std::vector<int> bloc_;    // each row's block
  std::vector<Entier> d_;    // each block's denominator (> 0)
  // What the last pivot knows of its block's new entries: its row,
  // gcd(|p|, previous d), gcd(A[i][c], p) and gcd(A[r][j], p) of the old
  // values; the word-sized ones as words (0 when larger).
  int dernierBloc_ = -1;
  bool toutChange_ = true;
  bool savoir_ = false;
  int ligne_ = -1;
  unsigned long communAvant_ = 1;
  std::vector<unsigned long> parLigne_;
  std::vector<Entier> parColonne_;
  std::vector<unsigned long> petitesColonnes_;
  // Scratch room for the comparisons and the reductions, which keeps its
  // allocation from one to the next (not shared between threads: those
  // run only inside a pivot).
  mutable Entier gauche_, droite_, commun_;
};

}  // namespace lemke
