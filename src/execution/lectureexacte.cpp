/*
 * Holds the reading of exact numbers within the run's limits: a digit test before any value is
 * computed, then bounds handed to the conversion itself. When either stops the reading, the
 * resulting record selects the warning.
 */
#include "lectureexacte.h"

#include <cstdio>
#include <string>

#include "messages.h"
#include "plateforme.h"

namespace lemke {

std::optional<ArretDeLecture> arretAvantCalcul(const NombreLePlusLong& n, const Limites& l) {
  // Zero or less lifts the limit, and the limit itself is allowed: at 100, a number of 100 digits
  // passes and one of 101 stops the reading.
  if (l.chiffres > 0 && n.chiffres > l.chiffres)
    return ArretDeLecture{ArretDeLecture::Limite::Chiffres, n};
  return std::nullopt;
}

BornesExactes bornesDeLecture(const Limites& l) {
  BornesExactes b{.chiffres = l.chiffres > 0 ? l.chiffres : 0};
  if (l.secondes > 0) {
    double (*const lire)() = l.horloge ? l.horloge : &horloge;
    // The deadline is fixed here, once, so each call starts a fresh allowance of seconds.
    b.arreter = [lire, fin = lire() + l.secondes] { return lire() >= fin; };
  }
  return b;
}

void avertirLectureArretee(Sortie& out, const ArretDeLecture& a, const Limites& l) {
  out.message(kPrefixeAttention);
  if (a.limite == ArretDeLecture::Limite::Temps) {
    char secondes[32];
    std::snprintf(secondes, sizeof secondes, "%g", l.secondes);
    out.formateMessage(
        "lecture exacte arretee par la limite --max-seconds (%s s de calcul) pendant le calcul "
        "des valeurs exactes des nombres du fichier, sans reponse ; --max-seconds 0 leve la "
        "limite\n",
        secondes);
  } else if (l.chiffres == 1) {
    // The singular text has its 1 written in, so the arguments start at the line number.
    out.formateMessage(
        "lecture exacte arretee par la limite --max-digits (1 chiffre par nombre exact) au "
        "nombre de la ligne %lld, colonne %lld, qui en a %lld, sans reponse ; --max-digits 0 "
        "leve la limite\n",
        a.nombre.ligne, a.nombre.colonne, a.nombre.chiffres);
  } else {
    out.formateMessage(
        "lecture exacte arretee par la limite --max-digits (%lld chiffres par nombre exact) au "
        "nombre de la ligne %lld, colonne %lld, qui en a %lld, sans reponse ; --max-digits 0 "
        "leve la limite\n",
        l.chiffres, a.nombre.ligne, a.nombre.colonne, a.nombre.chiffres);
  }
}

// A million digits give about 1.66 million bytes.
double octetsDeLecture(long long chiffres) {
  // 3.33 bits a digit; about four numbers of that size at once.
  return 4.0 * static_cast<double>(chiffres) * 0.41524101186092029;
}

}  // namespace lemke
