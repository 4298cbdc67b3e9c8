#include "equilibres.h"

#include <algorithm>
#include <map>
#include <string>

#include "base.h"
#include "exact.h"
#include "game.h"
#include "lemke.h"
#include "tableauentier.h"

namespace lemke {

namespace {

// A complementary base met at the end of a path: its system, to leave it
// again, and the equilibrium it gives.
template <class Nombre>
struct BaseAtteinte {
  SystemeDe<Nombre> s;
  std::shared_ptr<const TableauEntier> entier;  // the exact road's integer tableau
  int equilibre;
};

template <class Nombre>
class RechercheParLesChemins {
 public:
  RechercheParLesChemins(int m, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                         const Conduite& conduite, LecteurDe<Nombre>& lecteur)
      : m_(m), A_(A), B_(B), conduite_(conduite), lecteur_(lecteur) {}

  EquilibresDe<Nombre> parcourir(const SystemeDe<Nombre>& initial) {
    const int N = initial.n();
    for (int k = 0; k < N; ++k) {
      if (arret()) return std::move(resultat_);
      debut(kDepartArtificiel, k);
      Conduite c = conduite_;
      c.etiquette = k;
      noter(kDepartArtificiel, k, methodeLemkeHowson(initial, m_, c, &lecteur_));
    }
    // Every base found is left by every label, in the order found.
    for (std::size_t i = 0; i < sommets_.size(); ++i)
      for (int k = 0; k < N; ++k) {
        if (arret()) return std::move(resultat_);
        const int depart = sommets_[i].equilibre;
        debut(depart, k);
        noter(depart, k,
              methodeLemkeHowsonDepuis(sommets_[i].s, k, conduite_, &lecteur_,
                                       sommets_[i].entier.get()));
      }
    return std::move(resultat_);
  }

 private:
  // Whether a reader stops the search before its next path.
  bool arret() {
    resultat_.interrompue = resultat_.interrompue || lecteur_.arretDemande();
    return resultat_.interrompue;
  }

  void debut(int depart, int k) {
    lecteur_.debutChemin(static_cast<int>(resultat_.chemins.size()) + 1, depart, k);
  }

  // Records the path and, when it ends on a complementary base, the base and
  // its equilibrium.
  void noter(int depart, int k, ResultatDe<Nombre>&& r) {
    Chemin c{depart, k, r.issue.fin, r.issue.pivots, -1};
    resultat_.interrompue = resultat_.interrompue || c.fin == Fin::Interrompu;
    const int indice = static_cast<int>(resultat_.chemins.size());
    if (r.issue.fin == Fin::Resolu) {
      // A base met before is its equilibrium (in doubles the strategies of
      // one base reached by two paths may differ in their last bits).
      std::vector<int> cle(r.systeme.base.begin(), r.systeme.base.end());
      std::sort(cle.begin(), cle.end());
      const auto vu = vus_.find(cle);
      if (vu != vus_.end()) {
        c.arrivee = vu->second;
      } else {
        c.arrivee = equilibreDe(r.systeme);
        c.baseNouvelle = true;
        vus_.emplace(cle, c.arrivee);
        sommets_.push_back({std::move(r.systeme), std::move(r.entier), c.arrivee});
      }
      resultat_.equilibres[c.arrivee].atteintPar.push_back(indice);
    }
    resultat_.chemins.push_back(c);
    lecteur_.finChemin(c);
  }

  // The index of the equilibrium of the complementary base of s, added when new.
  int equilibreDe(const SystemeDe<Nombre>& s) {
    const int n = s.n() - m_;
    const VecteurDe<Nombre> z = solutionDeLaBase(s).second;
    EquilibreDe<Nombre> e;
    e.base = s.base;
    e.x.assign(z.begin(), z.begin() + m_);
    e.y.assign(z.begin() + m_, z.end());
    // A part whose sum is not positive (in doubles, broken by rounding) stays
    // as it is, and the checks reject it.
    normaliser(e.x, Diviseur::positif);
    normaliser(e.y, Diviseur::positif);
    for (std::size_t i = 0; i < resultat_.equilibres.size(); ++i)
      if (resultat_.equilibres[i].x == e.x && resultat_.equilibres[i].y == e.y)
        return static_cast<int>(i);
    e.perte1 = perteEsperee(A_, e.x, e.y, m_, n);
    e.perte2 = perteEsperee(B_, e.x, e.y, m_, n);
    resultat_.equilibres.push_back(std::move(e));
    return static_cast<int>(resultat_.equilibres.size()) - 1;
  }

  int m_;
  const MatriceDe<Nombre>& A_;
  const MatriceDe<Nombre>& B_;
  Conduite conduite_;
  LecteurDe<Nombre>& lecteur_;
  EquilibresDe<Nombre> resultat_;
  std::vector<BaseAtteinte<Nombre>> sommets_;
  std::map<std::vector<int>, int> vus_;  // sorted base -> its equilibrium
};

}  // namespace

template <class Nombre>
EquilibresDe<Nombre> tousLesEquilibres(const SystemeDe<Nombre>& initial, int m,
                                       const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                       const Conduite& conduite, LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  return RechercheParLesChemins<Nombre>(m, A, B, conduite, observateur ? *observateur : personne)
      .parcourir(initial);
}

template EquilibresDe<double> tousLesEquilibres(const Systeme&, int, const Mat&, const Mat&,
                                                const Conduite&, Lecteur*);
template EquilibresDe<Rationnel> tousLesEquilibres(const SystemeDe<Rationnel>&, int,
                                                   const MatriceExact&, const MatriceExact&,
                                                   const Conduite&, LecteurDe<Rationnel>*);

}  // namespace lemke
