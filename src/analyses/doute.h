// Doubtful results of the arithmetic in double: a pivot on a rounding
// residue, an answer that fails its own check, a ray that proves nothing.
// Each is told by one line beginning kPrefixeAttention.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "alglin.h"
#include "evenements.h"
#include "messages.h"
#include "sortie.h"
#include "systeme.h"
#include "tolerances.h"

namespace lemke {

// Watches every loop pivot of a run in double and keeps, for each path of
// the run, the first whose entry is tiny beside the other entries of its
// row and column: below kPivotMinuscule times the largest of them, that is
// a rounding residue where the exact entry is most likely zero.
class SurveillancePivots : public Lecteur {
 public:
  void debutChemin(int numero, int /*depart*/, int /*etiquette*/) override { chemin_ = numero - 1; }
  void avantPivot(const Systeme& s, const Pivot& p) override;
  // It reads magnitudes only.
  Zeros zeros() const override { return Zeros::Valeurs; }
  // What was found on the path (of a search for every equilibrium; the one
  // path of any other run is path 0), for the warning line; nothing when
  // every pivot was sound.
  std::optional<std::string> soupcon(int chemin = 0) const;
  // The language of what it finds (French unless chosen).
  void choisirLangue(Langue langue) { langue_ = langue; }

 private:
  int chemin_ = 0;
  Langue langue_ = Langue::Francais;
  std::map<int, std::string> soupcons_;
};

// Why the values v (named `nom`) cannot be an answer: one of them is not a
// finite number (an overflow, a NaN); nothing when all are finite.
std::optional<std::string> nonFini(const Vd& v, const std::string& nom,
                                   Langue langue = Langue::Francais);

// Why a ray in doubles on the final system s is no ray: the entering
// column has a positive entry, whose ratio lies beyond the pivot rules'
// starting value (or is not finite); nothing when no entry is positive.
std::optional<std::string> rayonDuAuDepart(const Systeme& s, int entrant,
                                           Langue langue = Langue::Francais);

// Why a ray in doubles on the final system s may be no ray: z0 is basic
// with a value that rounding cannot tell from 0, the other values being
// non-negative as far as it can tell, so its point may solve the LCP;
// nothing otherwise.
std::optional<std::string> rayonAZeroPres(const Systeme& s, Langue langue = Langue::Francais);

// Why the solution (w, z) of the LCP (M, q) as read is doubtful: the largest
// failure of w - M z = q, w >= 0, z >= 0, w_i z_i = 0 beyond the tolerance;
// nothing when it holds.
std::optional<std::string> douteSolutionLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z,
                                            int n, Langue langue = Langue::Francais);
// Why the mixed strategies x, y of the game (A, B as read) are doubtful: a
// strategy played that is not a best response beyond the tolerance.
std::optional<std::string> douteEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y,
                                          int m, int n, Langue langue = Langue::Francais);

// Writes the warning line "**Attention : resultat douteux : <pourquoi> ; ...",
// with its line break unless `finDeLigne` is false (after "Pas de solution",
// whose line the following text ends).
void ecrireDoute(Sortie& out, const std::string& pourquoi, bool finDeLigne = true);
// Whether a ray proves nothing: M (order n) is not positive semidefinite,
// decided exactly for rationals.
template <class Nombre>
bool rayonSansPreuve(const MatriceDe<Nombre>& M, int n);
// Writes the warning that a ray proves nothing, as "\n**Attention : ..."
// without a final line break, to follow "Pas de solution".
void avertirRayon(Sortie& out);

}  // namespace lemke
