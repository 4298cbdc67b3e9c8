// The exact values of a problem's numbers as written, within the bounds of
// a run: the number with the most digits against --max-digits before any
// is computed, then the characters turned into rationals under
// --max-seconds; and the line that says which bound stopped the reading.
#pragma once

#include <optional>

#include "exact.h"
#include "lecturefichier.h"
#include "limites.h"
#include "sortie.h"

namespace lemke {

// Why the exact reading of a problem stopped: the number whose digits pass
// --max-digits, or the time (--max-seconds).
struct ArretDeLecture {
  enum class Limite { Chiffres, Temps } limite = Limite::Chiffres;
  NombreLePlusLong nombre;  // for Chiffres
};

// The stop of the exact reading of a problem whose number with the most
// digits is `n`, within the limits `l` (resolved, as limitesDe gives them):
// when those digits pass l.chiffres. Nothing otherwise.
std::optional<ArretDeLecture> arretAvantCalcul(const NombreLePlusLong& n, const Limites& l);

// The bounds of the conversion of the characters under `l`: its digits, and
// its time, counted from now by l's clock (the machine's unless a test gives
// one).
BornesExactes bornesDeLecture(const Limites& l);

// The warning line of a reading that `a` stopped, within `l`:
// "**Attention : lecture exacte arretee par la limite ... ; ... 0 leve la limite".
void avertirLectureArretee(Sortie& out, const ArretDeLecture& a, const Limites& l);

// The memory the exact value of a number of `chiffres` digits takes while it
// is computed, in bytes (its halves, their product and the powers of ten).
double octetsDeLecture(long long chiffres);

}  // namespace lemke
