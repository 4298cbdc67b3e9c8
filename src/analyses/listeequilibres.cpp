/*
 * Turns the equilibria found by path following into an exact list without repeats, then adds those
 * that only the enumeration finds and groups them all into convex sets. When certifierTous is used
 * it comes first: the strategies it returns are indexed like the list it leaves, and completer
 * relies on that to recognise an equilibrium already listed. Paths and sets refer to equilibria by
 * position in that list, so a step that renumbers it must translate those positions too.
 */
#include "listeequilibres.h"

#include <algorithm>
#include <cstddef>

#include "arithmetique.h"
#include "controle.h"
#include "ensembles.h"
#include "enumeration.h"

namespace lemke {

namespace {

// Whether an equilibrium of the paths has the exact strategies x and y:
// its exact ones when known, else its own numbers stand for them.
template <class Nombre>
bool memesStrategies(const EquilibreDe<Nombre>& e, const StrategiesExactes* exacts,
                     const VecteurExact& x, const VecteurExact& y) {
  if (exacts) return exacts->first == x && exacts->second == y;
  return Arithmetique<Nombre>::represente(e.x, x) && Arithmetique<Nombre>::represente(e.y, y);
}

}  // namespace

template <class Nombre>
std::vector<StrategiesExactes> certifierTous(EquilibresDe<Nombre>& e, const MatriceExact& A,
                                             const MatriceExact& B, Langue langue) {
  std::vector<EquilibreDe<Nombre>> gardes;
  std::vector<StrategiesExactes> exacts;
  // Old position to new one, -1 for an equilibrium taken off. With three equilibria, the second
  // failing and the third equal to the first, it ends as {0, -1, 0}.
  std::vector<int> nouveau(e.equilibres.size(), -1);
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    EquilibreDe<Nombre>& q = e.equilibres[i];
    EquilibreExact x = Arithmetique<Nombre>::certifierJeu(A, B, q.base, q.x, q.y, langue);
    if (x.echec) {
      for (int c : q.atteintPar) e.chemins[c].doute = x.echec;
      continue;
    }
    // gardes and exacts grow together, so j names the same equilibrium in both; when nothing
    // matches, j is already the position of the one about to be appended.
    std::size_t j = 0;
    while (j < exacts.size() && !(exacts[j].first == x.x && exacts[j].second == x.y)) ++j;
    if (j == exacts.size()) {
      q.doute.reset();
      if (x.chiffres) {
        // The base is right, its doubles not: the list shows the exact
        // equilibrium, so that every digit of it is right.
        using Ar = Arithmetique<Nombre>;
        q.x = Ar::depuisExact(x.x);
        q.y = Ar::depuisExact(x.y);
        // The losses are computed again from the exact strategies, so that they agree with the x
        // and y just replaced.
        const ControleJeuDe<Rationnel> pertes = controlerJeu(
            A, B, x.x, x.y, static_cast<int>(x.x.size()), static_cast<int>(x.y.size()));
        q.perte1 = Ar::depuisExact(pertes.perte1);
        q.perte2 = Ar::depuisExact(pertes.perte2);
      }
      gardes.push_back(std::move(q));
      exacts.emplace_back(std::move(x.x), std::move(x.y));
    } else {
      std::vector<int>& par = gardes[j].atteintPar;
      par.insert(par.end(), q.atteintPar.begin(), q.atteintPar.end());
      std::sort(par.begin(), par.end());
    }
    nouveau[i] = static_cast<int>(j);
  }
  // Arrivals still hold old positions here; a path whose equilibrium was dropped gets -1, and one
  // already without arrival is skipped, as a negative value cannot index nouveau.
  for (Chemin& c : e.chemins)
    if (c.arrivee >= 0) c.arrivee = nouveau[c.arrivee];
  e.equilibres = std::move(gardes);
  return exacts;
}

template <class Nombre>
void completer(EquilibresDe<Nombre>& e, const MatriceExact& A, const MatriceExact& B,
               const std::vector<StrategiesExactes>* exacts, LecteurDe<Nombre>& lecteur) {
  using Ar = Arithmetique<Nombre>;
  if (e.interrompue) return;
  lecteur.debutEnumeration();
  lecteur.avantAllocation(octetsDeLEnumeration(static_cast<int>(A.size()),
                                               A.empty() ? 0 : static_cast<int>(A[0].size())));
  if (lecteur.arretDemande()) {
    e.interrompue = true;
    return;
  }
  const EquilibresExtremes x = enumererEquilibres(
      A, B,
      [&](long long trouves) {
        lecteur.etapeEnumeration(trouves);
        return lecteur.arretDemande();
      },
      Ar::enumerationEnDoubles);
  // Fixed before the loop appends: exacts covers only these first entries, so comparing further
  // would read past its end.
  const std::size_t parChemins = e.equilibres.size();
  // indices[p] is the list position of pair p. If pairs 0 and 2 match path equilibria 1 and 0
  // while pair 1 is new, it is {1, 2, 0}, and a set {0, 1} of pairs later becomes {1, 2}.
  std::vector<int> indices;
  for (const auto& [a, b] : x.paires) {
    const VecteurExact& xa = x.strategies1[a];
    const VecteurExact& yb = x.strategies2[b];
    std::size_t i = 0;
    while (i < parChemins &&
           !memesStrategies(e.equilibres[i], exacts ? &(*exacts)[i] : nullptr, xa, yb))
      ++i;
    if (i == parChemins) {
      EquilibreDe<Nombre> nouveau;
      nouveau.x = Ar::depuisExact(xa);
      nouveau.y = Ar::depuisExact(yb);
      const ControleJeuDe<Rationnel> pertes =
          controlerJeu(A, B, xa, yb, static_cast<int>(xa.size()), static_cast<int>(yb.size()));
      nouveau.perte1 = Ar::depuisExact(pertes.perte1);
      nouveau.perte2 = Ar::depuisExact(pertes.perte2);
      i = e.equilibres.size();
      e.equilibres.push_back(std::move(nouveau));
    }
    indices.push_back(static_cast<int>(i));
  }
  // With pairs missing, sets built now might not be maximal, so none are computed and e.complet is
  // left as it was.
  if (!x.complet) {
    e.interrompue = true;
    return;
  }
  EnsemblesConvexes trouves = ensemblesConvexes(x.paires, [&](long long ensembles) {
    lecteur.etapeEnsembles(ensembles);
    return lecteur.arretDemande();
  });
  std::vector<std::vector<int>>& ensembles = trouves.ensembles;
  for (std::vector<int>& ensemble : ensembles) {
    for (int& p : ensemble) p = indices[p];
    std::sort(ensemble.begin(), ensemble.end());
  }
  std::sort(ensembles.begin(), ensembles.end());
  e.ensembles = std::move(ensembles);
  e.complet = true;
  if (!trouves.complet) e.interrompue = e.ensemblesIncomplets = true;
}

// The template bodies are in this source file, so a number type used from another one needs its
// instantiation here to link.
#define LEMKE_LISTE_EQUILIBRES(Nombre)                                                     \
  template std::vector<StrategiesExactes> certifierTous(                                   \
      EquilibresDe<Nombre>&, const MatriceExact&, const MatriceExact&, Langue);            \
  template void completer(EquilibresDe<Nombre>&, const MatriceExact&, const MatriceExact&, \
                          const std::vector<StrategiesExactes>*, LecteurDe<Nombre>&);
LEMKE_LISTE_EQUILIBRES(double)
LEMKE_LISTE_EQUILIBRES(Rationnel)
#undef LEMKE_LISTE_EQUILIBRES

}  // namespace lemke
