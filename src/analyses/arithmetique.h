// What differs between the two number types of a run, doubles and exact
// rationals, in one place: how a strategy is normalised, which checks cast
// doubt on an answer (exact answers are exact), and the exact losses the
// pictures can use.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "alglin.h"
#include "doute.h"
#include "exact.h"

namespace lemke {

template <class Nombre>
struct Arithmetique;

template <>
struct Arithmetique<double> {
  static constexpr bool exacte = false;
  // Each entry divided by the sum (nothing when it is zero): lemke::normaliser.
  static void normaliser(Vd& v) { lemke::normaliser(v); }
  static std::optional<std::string> douteLCP(const Mat& M, const Vd& q, const Vd& w, const Vd& z) {
    return douteSolutionLCP(M, q, w, z, static_cast<int>(q.size()));
  }
  static std::optional<std::string> douteJeu(const Mat& A, const Mat& B, const Vd& x, const Vd& y) {
    return douteEquilibre(A, B, x, y, static_cast<int>(x.size()), static_cast<int>(y.size()));
  }
  static const MatriceExact* exactes(const Mat&) { return nullptr; }
};

template <>
struct Arithmetique<Rationnel> {
  static constexpr bool exacte = true;
  static void normaliser(VecteurExact& v) { lemke::normaliser(v); }
  static std::optional<std::string> douteLCP(const MatriceExact&, const VecteurExact&,
                                             const VecteurExact&, const VecteurExact&) {
    return std::nullopt;
  }
  static std::optional<std::string> douteJeu(const MatriceExact&, const MatriceExact&,
                                             const VecteurExact&, const VecteurExact&) {
    return std::nullopt;
  }
  static const MatriceExact* exactes(const MatriceExact& M) { return &M; }
};

}  // namespace lemke
