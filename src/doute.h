// Doubtful results of the arithmetic in double: a pivot on a rounding
// residue, an answer that fails its own check, a ray that proves nothing.
// Each is told by one line beginning kPrefixeAttention.
#pragma once

#include <optional>
#include <string>

#include "lemke.h"
#include "sortie.h"

inline constexpr const char* kPrefixeAttention = "**Attention : ";

// Watches every pivot of a run in double and keeps the first whose entry is
// tiny beside the other entries of its row and column: below kPivotMinuscule
// times the largest of them, that is a rounding residue where the exact entry
// is most likely zero.
class SurveillancePivots : public Temoin {
 public:
  static constexpr double kPivotMinuscule = 1e-11;

  void avantPivot(const Systeme& s, int iteration, int ligne, int entrant, int sortant) override;
  // What was found, for the warning line; nothing when every pivot was sound.
  const std::optional<std::string>& soupcon() const { return soupcon_; }

 private:
  std::optional<std::string> soupcon_;
};

// How far beyond rounding an answer may fail its check: kTolerance times the
// size of the data (largest entries of the problem and of the answer).
inline constexpr double kTolerance = 1e-9;

// Why the solution (w, z) of the LCP (M, q) as read is doubtful: the largest
// failure of w - M z = q, w >= 0, z >= 0, w_i z_i = 0 beyond the tolerance;
// nothing when it holds.
std::optional<std::string> douteSolutionLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z,
                                            int n);
// Why the mixed strategies x, y of the game (A, B as read) are doubtful: a
// strategy played that is not a best response beyond the tolerance.
std::optional<std::string> douteEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y,
                                          int m, int n);

// Writes the warning line "**Attention : resultat douteux : <pourquoi> ; ...".
void ecrireDoute(Sortie& out, const std::string& pourquoi);
// Writes the warning that a ray proves nothing when M (order n) is not
// positive semidefinite; `exact` decides it exactly. The line is written as
// "\n**Attention : ..." without a final line break, to follow "Pas de
// solution". Returns whether it was written.
template <class Nombre>
bool avertirRayon(Sortie& out, const MatriceDe<Nombre>& M, int n);
