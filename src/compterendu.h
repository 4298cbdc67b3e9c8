// The report of a run: the witness that writes the problem as read and the
// answer (w and z, a game's mixed strategies, or the list of every
// equilibrium found), with the warning lines that cast doubt on it. Every
// run has it, quiet ones too.
#pragma once

#include "sortie.h"
#include "temoin.h"

namespace lemke {

template <class Nombre>
class CompteRenduDe : public TemoinDe<Nombre> {
 public:
  using typename TemoinDe<Nombre>::Matrice;
  using typename TemoinDe<Nombre>::Vecteur;
  // Writes to `out`. `sansTrace`: no trace is written beside it, so a game
  // without a solution needs its one line here.
  CompteRenduDe(Sortie& out, bool sansTrace) : out_(out), sansTrace_(sansTrace) {}

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  // Each equilibrium (x, y, the expected losses, the paths that reach it),
  // the paths back to the artificial start, a warning when a path ended on
  // the pivot limit, the number found, and the line of a limit that stopped
  // the search. A method that a limit stopped is told by one warning line.
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  // It reads the answer only.
  Besoin besoin() const override { return Besoin::Rien; }

 private:
  Sortie& out_;
  bool sansTrace_;
};

}  // namespace lemke
