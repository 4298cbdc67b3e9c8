// The Beamer reader of a run, for a projector: a whole beamer document of
// one frame a step. A title frame with the method, the problem's name (its
// file) and its data (a game's payoffs as payoffs under --gains), a frame
// with a game's LCP, then one frame per pivot: what enters and leaves, the
// tableau before the pivot with the pivot entry boxed in colour, and for a
// pivot of the complementary loop its ratio test (each row's q_k, its
// coefficient and their ratio, the least one, which chooses the row, boxed
// too); a frame with the final tableau and how the method ended; a last
// frame with the answer. Under --all on a game the paths, the equilibria and
// their convex sets are a frame each, as tables. Written whole into a file at
// the end of the run, in UTF-8, its French accented (or in English under
// --lang en); the pieces are those of ecriturelatex.h, shared with --latex.
#pragma once

#include <string>

#include "ecriturelatex.h"
#include "evenements.h"
#include "sortie.h"

namespace lemke {

// The beginning of the one line a run with --beamer adds when it writes no file.
inline constexpr const char* kPrefixeBeamer = "**Beamer : ";

// Writes the line of a run that writes no Beamer file, `raison` saying why.
void signalerSansBeamer(Sortie& out, const std::string& raison);

template <class Nombre>
class BeamerDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // The document goes to the file `chemin`, never over `fichierProbleme`
  // (whose name is the title's); the line that says it could not be written
  // goes to `out`, whose language the slides are written in. `gains`: the
  // game read was of payoffs, which the run negated. The file is written
  // once, at the end of the run.
  BeamerDe(Sortie& out, std::string chemin, std::string fichierProbleme, bool gains = false);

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
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override;
  void finExecution() override;

  // The text written so far (the whole file once the run has ended).
  const std::string& texte() const { return texte_; }

 private:
  // The title frame: the method, the problem's name, then `enonce`.
  void titre(const std::string& enonce);
  // A frame titled `titre` holding `contenu`; `options` between brackets when not empty.
  void diapositive(const std::string& titre, const std::string& contenu,
                   const std::string& options = {});
  // The tableau of `s` in the base as it stands, `pivot` (when not null) boxed,
  // scaled down to the frame.
  std::string tableau(const Systeme& s, const Pivot* pivot) const;
  // The ratio test of a loop pivot as a table (empty for any other pivot).
  std::string rapports(const Systeme& s, const Pivot& p) const;
  Sortie& out_;
  std::string chemin_, fichierProbleme_;
  latex::RedactionLatexDe<Nombre> redaction_;
  std::string texte_;
  std::string sansPivot_;  // the sentence of Lemke's method that needs no pivot
  int numeroChemin_ = 0;   // the path of a search for every equilibrium, or 0
};

}  // namespace lemke
