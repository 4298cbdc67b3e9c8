// The explained trace: lines for a student, each beginning with
// kPrefixeExplication, between the lines of the plain trace.
#pragma once

#include <vector>

#include "evenements.h"
#include "reglages.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// Explains each step of a method as it happens: the column heads and the
// start, each pivot (why the variable enters, the ratio test, which variable
// leaves), the value of z0, and the ending in words. For a game of m rows for
// player 1 (m = 0 for an LCP), strategies are named beside the variables.
// Under the lexicographic rule, ties are named with the column that broke
// them.
template <class Nombre>
class ExplicationDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // Writes to `out`; `pasAPas` false leaves out the lines of the steps (a
  // quiet run keeps only the closing checks).
  ExplicationDe(Sortie& out, RegleDePivot regle = RegleDePivot::PlusBasse, bool pasAPas = true)
      : out_(out), regle_(regle), pasAPas_(pasAPas) {}

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void departLemke(const Systeme& s, int ligne) override;
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  // The closing checks of the answer.
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  void reponseTous(const EquilibresDe<Nombre>& e) override;

 private:
  void ligne(const std::string& texte);
  std::string nom(int k, int N) const;
  void colonnes(const Systeme& s);
  void testDuRapport(const Systeme& s, int entrant, int choisie);
  std::string departageLexico(const Systeme& s, int choisie, const Nombre& d,
                              const std::vector<int>& lignes,
                              const std::vector<Nombre>& diviseurs) const;

  Sortie& out_;
  RegleDePivot regle_;
  bool pasAPas_;
  int m_ = 0;                   // a game's rows of player 1
  bool jeu_ = false;            // a game, or an LCP
  const Matrice* M_ = nullptr;  // the LCP as read, or the game's losses
  const Vecteur* q_ = nullptr;
  const Matrice* B_ = nullptr;
  bool depuisEquilibre_ = false;  // the path leaves an equilibrium, not the artificial start
};
using Explication = ExplicationDe<double>;

// The closing check of an LCP answer against the problem as read (M, q):
// the largest |w - M z - q|, the smallest entries of w and z and the largest
// w_i z_i, on explanation lines.
template <class Nombre>
void expliquerVerificationLCP(Sortie& out, const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                              const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n);
// The closing check of a game's mixed strategies x (m) and y (n) against the
// loss matrices as read: each player's expected loss, the supports, and for
// each strategy its expected loss and whether it is a best response.
template <class Nombre>
void expliquerVerificationJeu(Sortie& out, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                              const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m, int n);

}  // namespace lemke
