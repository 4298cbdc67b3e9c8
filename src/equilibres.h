// Every equilibrium of a bimatrix game that the Lemke-Howson paths reach:
// from the artificial start by every label, then from every equilibrium
// found by every label, until no new one appears.
#pragma once

#include <vector>

#include "lemke.h"

// The start of a path that is not an equilibrium: the artificial one.
inline constexpr int kDepartArtificiel = -1;

// One Lemke-Howson path.
struct Chemin {
  int depart = kDepartArtificiel;  // the equilibrium it leaves (an index), or the artificial start
  int etiquette = 0;               // the label dropped, 0 … m+n-1
  Fin fin = Fin::Rayon;            // Resolu; Rayon: back to the artificial start; LimitePivots
  int pivots = 0;                  // the pivots made
  int arrivee = -1;                // the equilibrium reached (an index), or -1
};

// One equilibrium: the two mixed strategies and their expected losses.
template <class Nombre>
struct EquilibreDe {
  VecteurDe<Nombre> x, y;       // each summing to 1
  Nombre perte1{}, perte2{};    // x^T A y and x^T B y with the losses as given
  std::vector<int> atteintPar;  // the paths that reach it (indices)
};

// What the search found, in the order it found it.
template <class Nombre>
struct EquilibresDe {
  std::vector<EquilibreDe<Nombre>> equilibres;
  std::vector<Chemin> chemins;
  // Whether a path ended on the pivot limit (a degenerate game without the
  // lexicographic rule): the list may then miss equilibria.
  bool limiteAtteinte() const {
    for (const Chemin& c : chemins)
      if (c.fin == Fin::LimitePivots) return true;
    return false;
  }
};

// Follows every path from `initial`, the system of the game's LCP before any
// pivot (rows 0 … m-1 player 1's), with the rows chosen by `regle`, writing
// each path's trace to `out` headed by its start and label. A and B (m × n)
// are the losses as given, for the expected losses. A complementary base
// met again is the equilibrium it gave; a new base whose strategies equal an
// equilibrium's (exactly) is that equilibrium too. The witness, when given, is told of every path's
// steps.
template <class Nombre>
EquilibresDe<Nombre> tousLesEquilibres(Sortie& out, const SystemeDe<Nombre>& initial, int m,
                                       const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                       RegleDePivot regle, TemoinDe<Nombre>* temoin = nullptr);

// Writes the list: each equilibrium (x, y, the expected losses, the paths
// that reach it), the paths back to the artificial start, a warning when a
// path ended on the pivot limit, and the number found.
template <class Nombre>
void ecrireEquilibres(Sortie& out, const EquilibresDe<Nombre>& e);

// Where a path starts, in words: "depart artificiel" or "equilibre 2"
// (numbered from 1).
std::string nomDuDepart(int depart);
