// The final check of a game's printed equilibrium, of any size: the
// strategies as printed (ten decimals), against the losses as written,
// exactly. It costs O(mn) and holds without a threshold of its own: what
// it flags cannot be the digits of an equilibrium, each printed within
// max(1e-10, 1e-9 |v|) of its exact value v.
#pragma once

#include <optional>
#include <string>

#include "catalogue.h"
#include "exact.h"

namespace lemke {

// The largest games checked so, in entries of each matrix (m × n): their
// numbers' characters are kept for it (a 500 × 500 game).
inline constexpr long long kEntreesVerifieesJeu = 250000;

// Why the printed x (m entries) and y (n) cannot stand for an equilibrium
// of the game of losses A and B (m × n, as written): a value below zero,
// or a sum away from 1, by more than the printed digits allow; or a
// strategy printed as played whose exact loss against the other printed
// strategy exceeds the best one by more than those digits can explain
// (twice the largest sum of |loss| times the allowed error). Nothing when
// none is found.
std::optional<std::string> ecartAuxMeilleuresReponses(const MatriceExact& A, const MatriceExact& B,
                                                      const Vd& x, const Vd& y,
                                                      Langue langue = Langue::Francais);

}  // namespace lemke
