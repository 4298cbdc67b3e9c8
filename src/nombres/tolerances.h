// Every threshold of the arithmetic in double, in one place, each with its
// reason. Exact numbers have none: they compare exactly. The pivot rules of
// the plain run have none either: they compare doubles exactly, with the
// sentinel as their start value.
#pragma once

namespace lemke {

// The start value of the pivot rules' searches: the largest float, held as
// a double. Not a tolerance: a bound that every ratio a rule compares stays
// below.
inline constexpr double kSentinelle = 3.4028234663852886e38;

// The lexicographic rules in doubles (--lexico): two values closer than
// this, relative to the larger, are a tie, and an entry closer to zero than
// this times the largest entry of its row (q included) is zero. The exact
// values behind such a tie are most likely equal; ties the rule breaks
// wrongly would let a degenerate problem cycle.
inline constexpr double kToleranceLexico = 1e-9;

// A pivot entry below this times the largest entry of its row and column is
// most likely a rounding residue where the exact entry is zero: the run is
// flagged (the answer that follows may be false).
inline constexpr double kPivotMinuscule = 1e-11;

// How far beyond rounding an answer in doubles may fail its own check
// (w - M z = q, complementarity, best responses): this times the size of
// the data (the largest entries of the problem and of the answer). Rounding
// of a few dozen pivots on well-scaled data stays far below it.
inline constexpr double kTolerance = 1e-9;

// How far a double may stand from the exact value it stands for, relative
// to the largest exact value of the answer (and 1), for the answer to be
// certified.
inline constexpr double kEcartCertifie = 1e-9;

// The search of a polytope on a tableau of doubles: two ratios this close
// (relative), a right-hand side this close to zero, or an entry this small
// beside the largest is a doubt, and the search starts again in integers.
inline constexpr double kDouteEnumeration = 1e-9;

// The same search: a tableau refactored from its base that stands further
// than this (relative to its largest entry) from the tableau pivoted since
// has lost digits, and the search starts again in integers.
inline constexpr double kEcartRefactorisation = 1e-11;

// The explanation's best responses in doubles: a loss within this of the
// least one (relative, and at least absolutely near zero) is a best one too.
inline constexpr double kToleranceMeilleureReponse = 1e-9;

// The pictures' axes: the decimals of a graduation step are counted from
// its logarithm, which this keeps from falling just below an integer.
inline constexpr double kMargeLogarithme = 1e-9;

}  // namespace lemke
