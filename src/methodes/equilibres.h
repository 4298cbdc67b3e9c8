// Every equilibrium of a bimatrix game that the Lemke-Howson paths reach:
// from the artificial start by every label, then from every equilibrium
// found by every label, until no new one appears.
#pragma once

#include <string>

#include "evenements.h"
#include "reponse.h"
#include "systeme.h"

namespace lemke {

// Follows every path from `initial`, the system of the game's LCP before any
// pivot (rows 0 … m-1 player 1's), as the conduct says (its label is not
// read), telling the reader each path's beginning, steps and end. A and B
// (m × n) are the losses as given, for the expected losses. A complementary
// base met again is the equilibrium it gave; a new base whose strategies
// equal an equilibrium's (exactly) is that equilibrium too. A reader that
// asks the run to stop ends the search before its next path (or in one).
template <class Nombre>
EquilibresDe<Nombre> tousLesEquilibres(const SystemeDe<Nombre>& initial, int m,
                                       const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                       const Conduite& conduite,
                                       LecteurDe<Nombre>* lecteur = nullptr);

}  // namespace lemke
