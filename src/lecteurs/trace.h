// The plain trace: the reader that writes every line the solver's part of a
// run writes, from its events: the formulation's displays, each start and
// pivot with the tableau, q and the base after it, the exit line, and the
// formulation's closing displays; for the search for every equilibrium, a
// heading for each path.
#pragma once

#include <optional>

#include <string_view>

#include "evenements.h"
#include "lignesenparallele.h"
#include "sortie.h"

namespace lemke {

template <class Nombre>
class TraceDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // Writes to `out`, large tableaux formatted on `fils` threads (1: none).
  explicit TraceDe(Sortie& out, int fils = 1) : out_(out), lignes_(fils) {}

  void pertesDecalees(int joueur, const Nombre& decalage) override;
  void systemeLCP(const Systeme& s) override;
  void lcpDuJeu(const Matrice& M, const Vecteur& q) override;
  void systemeJeu(const Systeme& s, int m) override;
  void departLemke(const Systeme& s, int ligne) override;
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  void finLCP(const Systeme& s, const Issue& issue) override;
  void finJeu(const Systeme& s, const Issue& issue) override;
  void finLcpDuJeu(const Vecteur& z, const Issue& issue) override;
  void debutChemin(int numero, int depart, int etiquette) override;

 private:
  // A Lemke-Howson start's line waits for the next event, so that what
  // the other readers say of the start stands before it.
  void ecrireDepartEnAttente();
  // The r × c matrix M as verifMat2D writes it.
  void ecrireMatrice(const Matrice& M, int r, int c);
  // The state after a pivot: the title, the tableau, what stands before q,
  // then q and the base.
  void ecrireEtat(std::string_view titre, std::string_view avantQ, const Systeme& s);
  Sortie& out_;
  LignesEnParallele lignes_;  // the threads of the large tableaux of doubles
  bool lemke_ = true;         // Lemke's method, or the Lemke-Howson method
  std::optional<Depart> enAttente_;
};

}  // namespace lemke
