// The readable view of --readable, written in place of the plain trace: each
// tableau with its rows named by their basic variable and its columns by
// w_i, z_i, z_art and q, in aligned columns, the pivot entry in brackets (a
// game's as its two players' blocks, without z_art, which the Lemke-Howson
// method never brings in); before it, in
// words, the variable that enters, the row where it enters (with the ratio
// test's winning ratio, or the start's reason) and the variable that
// leaves; the ending in words. Numbers in doubles have four significant
// digits (at most four decimals), integers all theirs, and no zero a sign;
// exact ones are p/q.
#pragma once

#include <string>
#include <vector>

#include "evenements.h"
#include "exact.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// The text of a number in the readable view: an integer as itself, any
// other double with four significant digits but at most four decimals
// (so that a residue below 0.00005 reads 0), less its trailing zeros, a
// zero without its sign; an exact number as p/q.
std::string nombreLisible(double v);
std::string nombreLisible(const Rationnel& v);

// The rows of a tableau as the readable view lays them out: every column
// as wide as its widest cell, the first (the names) to the left, the others
// to the right, two blanks apart (one when the line would pass
// kLargeurLisible), the last one (q) behind a bar. Every row has as many
// cells. Each line is indented by two blanks and ends with a line feed.
inline constexpr std::size_t kLargeurLisible = 100;
std::string aligner(const std::vector<std::vector<std::string>>& lignes);

template <class Nombre>
class LisibleDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // Writes to `out` (in its language); `regle` says how ties were broken.
  LisibleDe(Sortie& out, RegleDePivot regle) : out_(out), regle_(regle) {}

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void pertesDecalees(int joueur, const Nombre& decalage) override;
  void systemeLCP(const Systeme& s) override;
  void systemeJeu(const Systeme& s, int m) override;
  void departLemke(const Systeme& s, int ligne) override;
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  void debutChemin(int numero, int depart, int etiquette) override;
  void finChemin(const Chemin& c) override;

 private:
  // The tableau of `s` with its rows named by base_; `pivot`, when not
  // null, has its entry in brackets. A game's is written as its two
  // blocks, each player's rows in the columns of its w and of the other
  // player's z, the only ones where they are not zero.
  void tableau(const Systeme& s, const Pivot* pivot);
  // The line that says which rows among lo … hi-1 tied with row `r` and
  // which rule chose it: on q when `colonne` is -1, else on the ratio of
  // q to column `colonne`, among the rows whose entry there is positive
  // (negative when `negatives`). None without a tie.
  void egalites(const Systeme& s, int r, int colonne, int lo, int hi, bool negatives);
  std::string nom(int k) const;
  // The lines that say what a game's LCP is, once.
  void introductionJeu();

  Sortie& out_;
  RegleDePivot regle_;
  bool jeu_ = false;              // a game, or an LCP
  int n_ = 0;                     // the pairs of variables
  int m_ = 0;                     // a game's rows of player 1
  bool introduit_ = false;        // the game's LCP has been told
  bool depuisEquilibre_ = false;  // the path leaves an equilibrium, not the artificial start
  Depart depart_;                 // the last Lemke-Howson start
  Base base_;                     // the base as it stands between pivots
};

}  // namespace lemke
