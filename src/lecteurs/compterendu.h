// The report of a run: the reader that writes the problem as read and the
// answer (w and z, a game's mixed strategies, the list of every
// equilibrium found, or every solution of an LCP), with the warning lines that cast doubt on it.
// Every run has it, quiet ones too.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "evenements.h"
#include "sortie.h"

namespace lemke {

template <class Nombre>
class CompteRenduDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // Writes to `out`. `sansTrace`: no trace is written beside it, so a game
  // without a solution needs its one line here. `listeSeule`: an LCP's
  // answer is told only in the list of all its solutions that follows it
  // (--all --quiet). `gains`: the game read was of payoffs, which the run
  // negated: the list of every equilibrium gives the expected payoffs.
  CompteRenduDe(Sortie& out, bool sansTrace, bool listeSeule = false, bool gains = false)
      : out_(out), sansTrace_(sansTrace), listeSeule_(listeSeule), gains_(gains) {}

  // The names of a game's strategies (player 1's, player 2's), written with
  // its answer when given: one line per player after the strategies (or
  // after the list's title), each strategy's number and name.
  void nommer(std::vector<std::string> lignes, std::vector<std::string> colonnes) {
    nomsLignes_ = std::move(lignes);
    nomsColonnes_ = std::move(colonnes);
  }

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  // Each extreme equilibrium (x, y, the expected losses or under --gains
  // payoffs, the paths that
  // reach it, or that none does), the paths back to the artificial start, a
  // warning when a path ended on the pivot limit, the maximal convex sets
  // (when the enumeration ended), the counts (extreme equilibria, reached by
  // paths, convex sets), and the line of a limit that stopped the search,
  // the lists then said to be maybe incomplete. A method that a limit
  // stopped is told by one warning line.
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  // It reads the answer only.
  Besoin besoin() const override { return Besoin::Rien; }
  Zeros zeros() const override { return Zeros::Valeurs; }
  // Each extreme solution of the LCP (w and z, and whether Lemke's method
  // found it), the directions of its unbounded parts, its maximal convex
  // sets when some holds more than one, the number found, whether M is a
  // P-matrix, the line that there is none (and the row that proves it), and
  // the line of a limit that stopped the search.
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override;

 private:
  // The lines of the strategies' names, when known.
  void ecrireNoms();
  // The lines of an LCP's solution w, z.
  void ecrireSolution(const Vecteur& w, const Vecteur& z);

  Sortie& out_;
  bool sansTrace_;
  bool listeSeule_;
  bool gains_;
  std::vector<std::string> nomsLignes_, nomsColonnes_;
};

}  // namespace lemke
