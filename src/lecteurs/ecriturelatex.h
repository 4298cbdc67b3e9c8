// The LaTeX that the two LaTeX readers share (--latex, a handout; --beamer,
// slides): numbers, matrices and tuples in math mode, the variables' names,
// the problem's statement (payoffs shown as payoffs under --gains), the
// tableau with its pivot marked, the ratio test, the sentences that tell a
// run's steps and its answer, and the condensed tables of --all. Every text
// goes through the catalogue, keyed by its French with its accents (the
// file is UTF-8); each reader only lays the pieces out.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "evenements.h"
#include "exact.h"

namespace lemke::latex {

// What the LaTeX is for: a handout (an article, or a fragment of one), or
// slides (beamer), whose formulas and tables take less of the height.
enum class Support { Document, Diapositives };

// The definitions that every file of the two readers carries before its
// first formula: \lemkeajuste{H}{X} sets X, scaled down (never up) to the
// line's width and to the height H at most, so that no tableau or matrix
// runs off the page or the frame (graphicx's \resizebox; defined once, also
// when fragments are \input several times).
extern const char* const kMacrosLatex;
// `table` (a tabular, or a formula in math mode) scaled down by
// \lemkeajuste to the height `hauteur` at most, centred, in the size
// `taille`, its columns narrow and its rows tall (for fractions).
std::string ajuste(const std::string& table, const std::string& hauteur,
                   const std::string& taille = "\\small");

// A double as the trace's tableaux write it ("%.5f"), less its trailing
// zeros and its point, and without the sign of a zero; an exact number as an
// integer or \frac{p}{q}, its sign in front.
std::string nombre(double v);
std::string nombre(const Rationnel& v);
// Text of the program (a doubt, say) as LaTeX text.
std::string echappe(const std::string& t);
// The problem's name, the path of its file as given (less a leading "./"),
// in \texttt, with a break allowed after each '/', '-' and '_'; a
// character that LaTeX's UTF-8 cannot set is written '?'.
std::string nomDuFichier(const std::string& chemin);
// Variable k among N pairs, in math mode: w_{i}, z_{i} or z_{\mathrm{art}}.
std::string variable(int k, int N);
std::string enMaths(const std::string& t);
// The French text `francais` in `langue` (the catalogue), each "%s" in it
// replaced by the next of `valeurs`; in French the space of the text before
// a colon or a semicolon is LaTeX's unbreakable one (~).
std::string texte(Langue langue, std::string_view francais,
                  std::initializer_list<std::string> valeurs = {});

// The pieces of a run in LaTeX, with what they need to remember between
// the events: whether the problem is a game (whose tableaux have no column
// z_art: it only repeats q), the base as it stands between pivots, the last
// Lemke-Howson start, the shifts of the losses, whether a pivot was made.
template <class Nombre>
class RedactionLatexDe {
 public:
  using Systeme = SystemeDe<Nombre>;
  using Matrice = MatriceDe<Nombre>;
  using Vecteur = VecteurDe<Nombre>;
  // In `langue`, for `support`; `gains`: the game read was of payoffs,
  // which the run negated.
  RedactionLatexDe(Langue langue, Support support, bool gains)
      : langue_(langue), support_(support), gains_(gains) {}

  // The text `francais` in the run's language, with its values.
  std::string t(std::string_view francais, std::initializer_list<std::string> valeurs = {}) const {
    return texte(langue_, francais, valeurs);
  }
  Langue langue() const { return langue_; }

  // The method's name, the title's: Lemke's, or Lemke-Howson's once the
  // game is stated.
  std::string titreDeLaMethode() const;
  // The statement of an LCP (M, q); of a game whose losses are A and B (its
  // payoffs under --gains, shown as such): a sentence and the matrices
  // displayed. The game is remembered.
  std::string enonceLCP(const Matrice& M, const Vecteur& q);
  std::string enonceJeu(const Matrice& A, const Matrice& B);
  // A player's losses shifted, remembered for the sentence of lcpDuJeu.
  void decalage(int joueur, const Nombre& d) { decalages_.push_back({joueur, d}); }
  // The shifts in one sentence (empty when there were none), then the game's LCP.
  std::string lcpDuJeu(const Matrice& M, const Vecteur& q);

  // The method's starts: the base remembered. The sentence of Lemke's
  // method that needs no pivot (ligne -1, empty otherwise); of the
  // Lemke-Howson path that leaves an equilibrium (empty for the first starts).
  std::string departLemke(const Systeme& s, int ligne);
  std::string departLemkeHowson(const Systeme& s, const Depart& d);
  // A pivot: its title ("Itération 2", "Départ 1"), the sentence that names
  // what enters and leaves, the tableau before it with the entry marked by
  // the macro `marque` (\fbox, say), and its ratio test (a loop pivot's).
  std::string titreDuPivot(const Pivot& p) const;
  std::string phraseDuPivot(const Systeme& s, const Pivot& p) const;
  // The tableau is a tabular alone, to be set in the size `taille` gives
  // (\small, or \footnotesize beyond nine columns of variables).
  std::string tableau(const Systeme& s, const Pivot* pivot, std::string_view marque) const;
  std::string taille(const Systeme& s) const;
  // One row of the ratio test: the row, its q_k, its coefficient in the
  // entering column, their ratio, whether it is the row chosen.
  struct Rapport {
    int ligne;
    std::string q, coefficient, valeur;
    bool retenu;
  };
  std::vector<Rapport> rapports(const Systeme& s, const Pivot& p) const;
  // The ratio test as one sentence, the chosen ratio in `marque`.
  std::string phraseDesRapports(const Systeme& s, const Pivot& p, std::string_view marque) const;
  void apresPivot(const Systeme& s, const Pivot& p);
  // The method's end: "Tableau final" (or "Tableau initial" when nothing
  // was pivoted), and how it ended (empty when it needed no pivot).
  std::string titreDeLaFin(const Issue& issue) const;
  std::string phraseDeLaFin(const Systeme& s, const Issue& issue) const;

  // The answers, a sentence each, with its doubt.
  std::string reponseLCP(const ReponseLCPDe<Nombre>& r) const;
  std::string reponseJeu(const ReponseJeuDe<Nombre>& r) const;
  // --all on a game, condensed: the paths as a table (start, label, pivots,
  // where each ended), the extreme equilibria as a table (x, y, the
  // expected losses, or payoffs under --gains, the paths reaching each;
  // empty when there is none) then the sentences on its doubts and on what
  // may be missing, the maximal convex sets as a table (empty when the
  // enumeration did not end).
  std::string tableDesChemins(const EquilibresDe<Nombre>& e) const;
  std::string tableDesEquilibres(const EquilibresDe<Nombre>& e) const;
  std::string remarquesDesEquilibres(const EquilibresDe<Nombre>& e) const;
  std::string tableDesEnsembles(const EquilibresDe<Nombre>& e) const;
  // Every solution of an LCP: the list, its directions and convex sets, the counts.
  std::string solutionsLCP(const SolutionsLCPDe<Nombre>& s) const;

  // Whether the problem is a game; whether a pivot was made on this path.
  bool jeu() const { return jeu_; }
  bool pivots() const { return pivots_; }
  // The number of the variable a tableau shows last before q: z_art's
  // column (2N) for an LCP, none for a game.
  int colonnes(int N) const { return jeu_ ? 2 * N : 2 * N + 1; }

 private:
  struct Decalage {
    int joueur;
    Nombre par;
  };
  // A displayed formula, as the support sets it.
  std::string affiche(const std::string& maths) const;
  Langue langue_;
  Support support_;
  bool gains_;
  bool jeu_ = false;
  bool pivots_ = false;
  Depart depart_;
  Base base_;
  std::vector<Decalage> decalages_;
};

// A matrix in math mode: \left( \begin{array}{rr} … \end{array} \right);
// a vector as a column; a vector as a tuple (a, b, c).
template <class Nombre>
std::string matrice(const MatriceDe<Nombre>& M, std::size_t colonnes);
template <class Nombre>
std::string colonne(const VecteurDe<Nombre>& v);
template <class Nombre>
std::string nUplet(const VecteurDe<Nombre>& v);

}  // namespace lemke::latex
