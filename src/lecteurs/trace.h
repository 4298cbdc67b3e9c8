// The plain trace: the reader that writes every line the solver's part of a
// run writes, from its events: the formulation's displays, each start and
// pivot with the tableau, q and the base after it, the exit line, and the
// formulation's closing displays; for the search for every equilibrium, a
// heading for each path.
#pragma once

#include <optional>

#include "evenements.h"
#include "sortie.h"

namespace lemke {

template <class Nombre>
class TraceDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // Writes to `out`.
  explicit TraceDe(Sortie& out) : out_(out) {}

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
  Sortie& out_;
  bool lemke_ = true;  // Lemke's method, or the Lemke-Howson method
  std::optional<Depart> enAttente_;
};

}  // namespace lemke
