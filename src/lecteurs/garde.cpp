#include "garde.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

#include "exact.h"
#include "plateforme.h"
#include "signaux.h"

namespace lemke {

namespace {

// The decimal digits of the larger of the numerator and the denominator of
// r, told from their bits (to within one).
long long chiffresDe(const Rationnel& r) {
  if (r == 0) return 1;
#if LEMKE_GMP
  // The same bits, read without a copy of either.
  const auto bits = std::max(mpz_sizeinbase(mpq_numref(r.backend().data()), 2),
                             mpz_sizeinbase(mpq_denref(r.backend().data()), 2));
#else
  using boost::multiprecision::msb;
  const auto bits = std::max(msb(boost::multiprecision::abs(numerator(r))), msb(denominator(r))) +
                    1;
#endif
  return chiffresDeBits(static_cast<std::size_t>(bits));
}

// A number of seconds as a person writes it: "60", "0.5".
std::string secondes(double s) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%g", s);
  return texte;
}

}  // namespace

long long memoireParDefaut(double tenus, double disponibles, double physique) {
  const double octets = disponibles > 0 ? tenus + kPartDuDisponible * disponibles
                                        : kPartDeLaMemoire * physique;
  // At least one Mo, since 0 would lift the bound.
  return octets > 0 ? std::max(1LL, static_cast<long long>(octets / 1048576.0)) : 0;
}

Limites limitesDe(const Reglages& r) {
  Limites l = r.limites;
  // A path without a pivot limit can cycle, or be very long: the time bound
  // stops it.
  const bool sansLimiteDePivots = l.pivots == 0;
  if (l.secondes < 0) l.secondes = r.tous || r.exact || sansLimiteDePivots ? kSecondesParDefaut : 0;
  if (l.memoireMo < 0)
    l.memoireMo = memoireParDefaut(memoireDuProcessus(), memoireDisponible(), memoirePhysique());
  return l;
}

template <class Nombre>
GardeDe<Nombre>::GardeDe(const Limites& limites, const Sortie* sortie)
    : limites_(limites),
      sortie_(sortie),
      debut_(maintenant()),
      controleMemoire_(debut_ - kIntervalleMemoire) {}

template <class Nombre>
double GardeDe<Nombre>::maintenant() const {
  return limites_.horloge ? limites_.horloge() : horloge();
}

template <class Nombre>
int GardeDe<Nombre>::signal() const {
  return limites_.signal ? limites_.signal() : signalRecu();
}

template <class Nombre>
std::optional<Interruption> GardeDe<Nombre>::interruption() const {
  if (const int s = signal()) return Interruption{nomDuSignal(s), "", CauseArret::Signal};
  if (interruption_) return interruption_;
  if (sortie_ && sortie_->echec()) return Interruption{"", "", CauseArret::Sortie};
  return std::nullopt;
}

template <class Nombre>
void GardeDe<Nombre>::arreter(const char* option, const std::string& seuil) {
  if (!interruption_) interruption_ = Interruption{option, seuil};
}

template <class Nombre>
void GardeDe<Nombre>::controlerTempsEtMemoire(double facteur) {
  const double instant = maintenant();
  if (limites_.secondes > 0 && instant - debut_ >= limites_.secondes)
    arreter("--max-seconds", secondes(limites_.secondes) + " s de calcul");
  if (limites_.memoireMo > 0 && instant - controleMemoire_ >= kIntervalleMemoire) {
    controleMemoire_ = instant;
    if (auDelaDeLaMemoire(0, facteur))
      arreter("--max-memory", std::to_string(limites_.memoireMo) + " Mo de memoire");
  }
}

template <class Nombre>
bool GardeDe<Nombre>::auDelaDeLaMemoire(double octets, double facteur) const {
  return memoireDuProcessus() * facteur + octets >=
         static_cast<double>(limites_.memoireMo) * 1048576.0;
}

template <class Nombre>
void GardeDe<Nombre>::avantAllocation(double octets) {
  if (limites_.memoireMo > 0 && auDelaDeLaMemoire(octets))
    arreter("--max-memory", std::to_string(limites_.memoireMo) + " Mo de memoire");
}

template <class Nombre>
void GardeDe<Nombre>::etapeEnsembles(long long ensembles) {
  if (limites_.ensembles > 0 && ensembles > limites_.ensembles)
    arreter("--max-sets", std::to_string(limites_.ensembles) +
                              (limites_.ensembles == 1 ? " ensemble" : " ensembles"));
  controlerTempsEtMemoire();
}

template <class Nombre>
void GardeDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  controlerTempsEtMemoire();
  if constexpr (!std::is_same_v<Nombre, double>) {
    if (limites_.chiffres <= 0) return;
    // An empty row: no number of the row or of q can pass the bound.
    long long plus = 0;
    if (s.T[p.ligne].empty()) return;
    for (const Nombre& v : s.T[p.ligne]) plus = std::max(plus, chiffresDe(v));
    for (const Nombre& v : s.q) plus = std::max(plus, chiffresDe(v));
    if (plus > limites_.chiffres)
      arreter("--max-digits", std::to_string(limites_.chiffres) +
                                  (limites_.chiffres == 1 ? " chiffre" : " chiffres") +
                                  " par nombre exact");
  }
}

template <class Nombre>
void GardeDe<Nombre>::finChemin(const Chemin& c) {
  ++chemins_;
  equilibres_ = std::max(equilibres_, c.arrivee + 1);
  if (limites_.chemins > 0 && chemins_ >= limites_.chemins)
    arreter("--max-paths",
            std::to_string(limites_.chemins) + (limites_.chemins == 1 ? " chemin" : " chemins"));
  if (limites_.equilibres > 0 && equilibres_ >= limites_.equilibres)
    arreter("--max-equilibria", std::to_string(limites_.equilibres) +
                                    (limites_.equilibres == 1 ? " equilibre" : " equilibres"));
  controlerTempsEtMemoire();
}

template <class Nombre>
void GardeDe<Nombre>::debutEnumeration() {
  // The enumeration runs only after a whole search: the paths it followed
  // and the equilibria they found, even as many as their bounds allow, do
  // not stop it; it counts its own equilibria.
  if (enumeration_) return;
  enumeration_ = true;
  if (interruption_ &&
      (interruption_->option == "--max-paths" || interruption_->option == "--max-equilibria"))
    interruption_.reset();
}

template <class Nombre>
void GardeDe<Nombre>::etapeEnumeration(long long equilibres) {
  debutEnumeration();
  if (limites_.equilibres > 0 && equilibres >= limites_.equilibres)
    arreter("--max-equilibria", std::to_string(limites_.equilibres) +
                                    (limites_.equilibres == 1 ? " equilibre" : " equilibres"));
  controlerTempsEtMemoire();
}

template class GardeDe<double>;
template class GardeDe<Rationnel>;

}  // namespace lemke
