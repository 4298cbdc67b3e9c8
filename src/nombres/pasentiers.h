// The steps of fraction-free elimination on integers of any size: the new
// entry (a b - c e) / d, whose division is exact, the same without the
// division, an entry scaled by p / d, and the sign of a b - c e. In place on
// GMP's integers where the build has them (no temporary number is made), on
// Boost's own integers otherwise, with the same results.
#pragma once

#include "exact.h"

namespace lemke {

// r <- (a b - c e) / d; d must divide a b - c e. r may be any of a, b, c, e
// or d; t is scratch space.
inline void combiner(Entier& r, const Entier& a, const Entier& b, const Entier& c, const Entier& e,
                     const Entier& d, Entier& t) {
#if LEMKE_GMP
  mpz_mul(t.backend().data(), a.backend().data(), b.backend().data());
  mpz_submul(t.backend().data(), c.backend().data(), e.backend().data());
  mpz_divexact(r.backend().data(), t.backend().data(), d.backend().data());
#else
  t = a * b - c * e;
  r = t / d;
#endif
}

// r <- a b - c e. r may be any of a, b, c or e; t is scratch space.
inline void combinerSansDiviser(Entier& r, const Entier& a, const Entier& b, const Entier& c,
                                const Entier& e, Entier& t) {
#if LEMKE_GMP
  mpz_mul(t.backend().data(), a.backend().data(), b.backend().data());
  mpz_submul(t.backend().data(), c.backend().data(), e.backend().data());
  mpz_swap(r.backend().data(), t.backend().data());
#else
  t = a * b - c * e;
  r = t;
#endif
}

// x <- x p / d; d must divide x p. t is scratch space.
inline void multiplierDiviser(Entier& x, const Entier& p, const Entier& d, Entier& t) {
#if LEMKE_GMP
  mpz_mul(t.backend().data(), x.backend().data(), p.backend().data());
  mpz_divexact(x.backend().data(), t.backend().data(), d.backend().data());
#else
  t = x * p;
  x = t / d;
#endif
}

// The sign of a b - c e (-1, 0 or 1); t1 and t2 are scratch space.
inline int comparerProduits(const Entier& a, const Entier& b, const Entier& c, const Entier& e,
                            Entier& t1, Entier& t2) {
#if LEMKE_GMP
  mpz_mul(t1.backend().data(), a.backend().data(), b.backend().data());
  mpz_mul(t2.backend().data(), c.backend().data(), e.backend().data());
  const int s = mpz_cmp(t1.backend().data(), t2.backend().data());
  return s < 0 ? -1 : s > 0 ? 1 : 0;
#else
  t1 = a * b;
  t2 = c * e;
  return t1 < t2 ? -1 : t1 > t2 ? 1 : 0;
#endif
}

}  // namespace lemke
