// What a base says: the values of w and z it gives, and the name of the
// start a path took.
#pragma once

#include <string>
#include <utility>

#include "catalogue.h"
#include "exact.h"
#include "systeme.h"

namespace lemke {

// w and z (n entries each) off a base of n rows and the values of its
// basic variables, as many: row k's value valeurs[k] belongs to the
// variable base[k], every other variable is 0 (z0, basic, is in neither).
template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const Base& base,
                                                                 const VecteurDe<Nombre>& valeurs);
// The same off the base of s, whose values are q.
template <class Nombre>
std::pair<VecteurDe<Nombre>, VecteurDe<Nombre>> solutionDeLaBase(const SystemeDe<Nombre>& s);

// Where a path starts, in words: "depart artificiel" or "equilibre 2"
// (numbered from 1), in `langue`.
std::string nomDuDepart(int depart, Langue langue = Langue::Francais);

}  // namespace lemke
