// The LaTeX reader of a run, for handouts: a title with the problem's name,
// the problem, every pivot's tableau (its rows named by the basic variables,
// its columns by w_i, z_i, z_art (an LCP's only) and q, the pivot entry
// boxed) with the entering and leaving variables and the ratio test, and the
// answer; under --all on a game, condensed: the paths, the equilibria and
// their convex sets as tables. Written whole into a file at the end of the
// run, in UTF-8, its French accented (or in English under --lang en). A
// fragment needs only the booktabs package; the standalone form is a whole
// article. The pieces are those of ecriturelatex.h, shared with --beamer.
#pragma once

#include <string>

#include "ecriturelatex.h"
#include "evenements.h"
#include "sortie.h"

namespace lemke {

// The beginning of the one line a run with --latex adds when it writes no file.
inline constexpr const char* kPrefixeLatex = "**LaTeX : ";

// Writes the line of a run that writes no LaTeX file, `raison` saying why.
void signalerSansLatex(Sortie& out, const std::string& raison);

template <class Nombre>
class LatexDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // The LaTeX goes to the file `chemin`, never over `fichierProbleme`; a
  // whole document when `autonome`, a fragment otherwise. The line that says
  // it could not be written goes to `out`, whose language the LaTeX is
  // written in. `gains`: the game read was of payoffs, which the run
  // negated. The file is written once, at the end of the run.
  LatexDe(Sortie& out, std::string chemin, std::string fichierProbleme, bool autonome,
          bool gains = false);

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void pertesDecalees(int joueur, const Nombre& decalage) override;
  void lcpDuJeu(const Matrice& M, const Vecteur& q) override;
  void departLemke(const Systeme& s, int ligne) override;
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  void debutChemin(int numero, int depart, int etiquette) override;
  void finChemin(const Chemin& c) override;
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override;
  void finExecution() override;

  // The text written so far (the whole file once the run has ended).
  const std::string& texte() const { return texte_; }

 private:
  // The title: the method and the problem's name.
  void titre();
  // The tableau of `s` in the base as it stands; `pivot`, when not null,
  // is the entry boxed.
  void tableau(const Systeme& s, const Pivot* pivot);
  Sortie& out_;
  std::string chemin_, fichierProbleme_;
  bool autonome_;
  latex::RedactionLatexDe<Nombre> redaction_;
  std::string texte_;
  bool tableaux_ = false;  // the heading of the tableaux is written
  int numeroChemin_ = 0;   // the path of a search for every equilibrium, or 0
};

}  // namespace lemke
