// The exact check of how a run in doubles ended: its final base taken again
// in exact rationals, from the exact values of the file's numbers. A
// solution is certified when the exact basic solution is non-negative and
// complementary and the doubles are those values up to a small relative
// error; a ray when the exact entering column has no positive entry; a
// game's equilibrium when its exact strategies are mutual best responses
// against the losses as given.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "catalogue.h"
#include "exact.h"
#include "reponse.h"
#include "systeme.h"
#include "tolerances.h"

namespace lemke {

// The largest problems certified: an LCP of order 20, a game of m + n = 40
// (whose supports are smaller), or a larger game's final base of at most 40
// basic z (its supports). Beyond them the exact solve of a dense base would
// cost more than the run itself.
inline constexpr int kOrdreCertifieLCP = 20;
inline constexpr int kOrdreCertifieJeu = 40;

// What the certification of an ending found: nothing wrong, or why the
// answer printed may be false (for the warning line); for a ray, whether
// it stands exactly; the exact values of the components whose printed
// digits are wrong (chiffresimprimes.h); and, when the ray's end is a
// solution in exact (z0 is 0 there), that solution.
struct Certificat {
  std::optional<std::string> echec;
  bool rayonExact = false;
  std::optional<std::string> chiffres = {};
  std::optional<std::pair<VecteurExact, VecteurExact>> solutionAuRayon = {};
};

// The ending of a run in doubles on the LCP (M, q) as written, exactly:
// `base` is the final base, `issue` how the method ended, and w, z the
// answer in doubles when the run solved the problem. A ray whose exact
// column has a positive entry is taken again by an exact run of Lemke's
// method under `conduite` (without its readers), whose ending decides.
Certificat certifierLCP(const MatriceExact& M, const VecteurExact& q, const Base& base,
                        const Issue& issue, const Vd& w, const Vd& z, const Conduite& conduite,
                        Langue langue = Langue::Francais);

// The solution (w, z) at the end of a ray of the exact system s, when z0
// is basic there with the value 0: then that point solves the LCP.
std::optional<std::pair<VecteurExact, VecteurExact>> solutionAuRayon(const SystemeDe<Rationnel>& s);

// The exact equilibrium of the final base of a game's run, with the losses
// A and B (m × n) as written: the two strategies, or why there is none; and
// the exact values of the components whose printed digits are wrong.
struct EquilibreExact {
  VecteurExact x, y;
  std::optional<std::string> echec;
  std::optional<std::string> chiffres = {};
};
EquilibreExact equilibreDeLaBase(const MatriceExact& A, const MatriceExact& B, const Base& base,
                                 Langue langue = Langue::Francais);

// The ending of a run in doubles on the game (A, B) as written: the exact
// equilibrium of `base`, checked against x and y in doubles (normalised).
EquilibreExact certifierJeu(const MatriceExact& A, const MatriceExact& B, const Base& base,
                            const Vd& x, const Vd& y, Langue langue = Langue::Francais);

}  // namespace lemke
