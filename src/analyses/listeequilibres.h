// The list of the equilibria of a search for every equilibrium of a game
// (the Lemke-Howson paths, equilibres.h), made final: certified exactly
// from the losses as written, then completed by the enumeration of every
// extreme equilibrium (enumeration.h) and its maximal convex sets
// (ensembles.h), in the run's number type.
#pragma once

#include <utility>
#include <vector>

#include "catalogue.h"
#include "evenements.h"
#include "exact.h"
#include "reponse.h"

namespace lemke {

// The exact strategies of an equilibrium.
using StrategiesExactes = std::pair<VecteurExact, VecteurExact>;

// The equilibria of the search `e`, certified exactly from the losses A and
// B as written (certification.h). Those whose base gives no exact
// equilibrium are taken off the list, the paths reaching them then reaching
// none and saying why (their `doute`); those of equal exact strategies are
// merged into the first (their paths together, in order); the paths'
// arrivals follow. An equilibrium kept whose printed digits would be wrong
// takes its exact strategies and losses (in the run's numbers). Gives the
// exact strategies of the equilibria kept, in the order of the list.
template <class Nombre>
std::vector<StrategiesExactes> certifierTous(EquilibresDe<Nombre>& e, const MatriceExact& A,
                                             const MatriceExact& B,
                                             Langue langue = Langue::Francais);

// The list of the search `e` completed by the enumeration of every extreme
// equilibrium of the game (A, B), the losses as given, exactly: those no
// path reaches added after the others (with their losses), then the
// maximal convex sets, and `e.complet` set. `exacts`, when given, holds the
// exact strategies of the paths' equilibria (certifierTous); else their own
// numbers stand for them. `lecteur`, the run's readers, is told first that
// the enumeration begins (debutEnumeration) and what it takes at its start
// (avantAllocation), then each step of
// the enumeration (etapeEnumeration), and asked whether to stop
// (arretDemande): a stop, like a search already interrupted, leaves the list
// incomplete and `e.interrompue` set. The search for the sets tells each set
// found and, every so often, that it runs (etapeEnsembles); a stop there
// leaves the list of equilibria complete and the sets found so far,
// `e.interrompue` and `e.ensemblesIncomplets` set.
template <class Nombre>
void completer(EquilibresDe<Nombre>& e, const MatriceExact& A, const MatriceExact& B,
               const std::vector<StrategiesExactes>* exacts, LecteurDe<Nombre>& lecteur);

}  // namespace lemke
