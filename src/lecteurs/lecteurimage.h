// The picture's reader of a run: records the path as the picture draws it
// and, at the end of the run, writes the SVG file, or the one line that says why
// there is none.
#pragma once

#include <optional>
#include <string>

#include "evenements.h"
#include "image.h"
#include "sortie.h"

namespace lemke {

template <class Nombre>
class LecteurImageDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // The picture goes to the file `chemin`, never over `fichierProbleme`;
  // its lines to `out`. It is drawn (or its line written) once, at the end
  // of the run.
  LecteurImageDe(Sortie& out, std::string chemin, std::string fichierProbleme)
      : out_(out), chemin_(std::move(chemin)), fichierProbleme_(std::move(fichierProbleme)) {}

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  // Of a search for every equilibrium, the picture shows the equilibria it
  // found, their convex sets and where each path leads: no path is recorded.
  void debutChemin(int numero, int depart, int etiquette) override;
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  void finExecution() override;

 private:
  bool enregistre() const { return possible_ && suivi_; }
  // The LCP's picture: its path of Lemke's method.
  void dessinerLCP();
  // The game's picture, of the search `tous` when there is one.
  void dessinerJeu(const EquilibresDessines* tous = nullptr);
  Sortie& out_;
  std::string chemin_, fichierProbleme_;
  const Matrice* M_ = nullptr;  // the LCP's M, or the game's A
  const Vecteur* q_ = nullptr;
  const Matrice* B_ = nullptr;
  int m_ = 0, n_ = 0;
  bool possible_ = false;                   // the problem has a picture
  bool suivi_ = true;                       // the path is recorded (a single run's)
  std::optional<EquilibresDessines> tous_;  // what a search for every equilibrium found
  TrajetImage trajet_;
};

}  // namespace lemke
