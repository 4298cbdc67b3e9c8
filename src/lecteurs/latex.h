// The LaTeX reader of a run: the problem, every pivot's tableau (its rows
// named by the basic variables, its columns by w_i, z_i, z_art and q, the
// pivot entry boxed) with the entering and leaving variables and the ratio
// test, and the answer, written whole into a file at the end of the run, for slides
// and handouts. A fragment needs only the booktabs package; the standalone
// form is a whole article. Numbers in doubles are written as the trace's
// tableaux write them (five decimals) less their trailing zeros; exact ones
// as \frac{p}{q}.
#pragma once

#include <string>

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
  // it could not be written goes to `out`. The file is written once, at the
  // end of the run.
  LatexDe(Sortie& out, std::string chemin, std::string fichierProbleme, bool autonome);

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
  // The tableau of `s` with the rows named by `base`; `pivot`, when not
  // null, is the entry boxed.
  void tableau(const Systeme& s, const Base& base, const Pivot* pivot);
  Sortie& out_;
  std::string chemin_, fichierProbleme_;
  bool autonome_;
  std::string texte_;
  bool pivots_ = false;   // a pivot was made on this path
  int numeroChemin_ = 0;  // the path of a search for every equilibrium, or 0
  Depart depart_;         // the last Lemke-Howson start
  Base base_;             // the base as it stands between pivots
};

}  // namespace lemke
