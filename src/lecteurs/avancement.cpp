/*
 * Keeps a single terminal line up to date during a long run. The event handlers only update
 * counters and then call compter, which decides whether the line is due, builds it from the
 * counters and writes it over the previous one. The width of the last line is the shared state
 * that tells both the rewriting and the erasing how much to cover.
 */
#include "avancement.h"

#include <algorithm>

#include "exact.h"
#include "plateforme.h"

namespace lemke {

// The step is raised to at least 1 because compter divides by it; the delay is counted from this
// construction.
template <class Nombre>
AvancementDe<Nombre>::AvancementDe(std::FILE* flux, double delai, double intervalle, int pas)
    : flux_(flux),
      delai_(delai),
      intervalle_(intervalle),
      pas_(std::max(1, pas)),
      debut_(horloge()) {}

template <class Nombre>
void AvancementDe<Nombre>::apresPivot(const Systeme& s, const Pivot& /*p*/) {
  paires_ = s.n();
  ++pivots_;
  compter();
}

template <class Nombre>
void AvancementDe<Nombre>::finChemin(const Chemin& c) {
  recherche_ = true;
  ++chemins_;
  if (c.baseNouvelle) ++bases_;
  // The arrival serves as an index from 0: reaching number 3 means at least 4 equilibria. The
  // maximum keeps the count when a path returns to an earlier one.
  equilibres_ = std::max(equilibres_, c.arrivee + 1);
  compter();
}

template <class Nombre>
void AvancementDe<Nombre>::etapeEnumeration(long long equilibres) {
  enumeration_ = true;
  ++sommets_;
  extremes_ = equilibres;
  compter();
}

template <class Nombre>
void AvancementDe<Nombre>::rechercheDeSolutions() {
  solutions_ = true;
  compter();
}

template <class Nombre>
void AvancementDe<Nombre>::compter() {
  // With a step of 64, the clock is read at events 64, 128 and so on. The interval then applies
  // only while a line is displayed, so the first one waits for the delay alone.
  if (++evenements_ % pas_ != 0) return;
  const double maintenant = horloge();
  if (maintenant - debut_ < delai_ || (largeur_ > 0 && maintenant - derniere_ < intervalle_))
    return;
  derniere_ = maintenant;
  const Langue l = langue_;
  std::string ligne = formater(l, pivots_ == 1 ? "lemke : %s pivot" : "lemke : %s pivots",
                               std::to_string(pivots_).c_str());
  // With 4 pairs and 2 bases found, the total is 4 × 3 = 12 paths; it grows as new bases appear.
  if (recherche_) {
    // Every label from the artificial start, then from every base found.
    const long long aFaire = static_cast<long long>(paires_) * (1 + bases_);
    ligne += formater(l,
                      equilibres_ == 1 ? ", chemins %s / %lld, %d equilibre"
                                       : ", chemins %s / %lld, %d equilibres",
                      std::to_string(chemins_).c_str(), aFaire, equilibres_);
  }
  if (enumeration_)
    ligne += formater(l,
                      sommets_ == 1 ? " ; enumeration : %lld sommet, "
                                    : " ; enumeration : %lld sommets, ",
                      sommets_) +
             formater(l, extremes_ == 1 ? "%lld equilibre" : "%lld equilibres", extremes_);
  if (solutions_) ligne += traduire(l, " ; recherche de toutes les solutions");
  const std::size_t largeur = ligne.size();
  // After a line of 40, one of 35 gets 5 spaces, yet 35 is the width remembered, since the rest is
  // already blank.
  if (largeur < largeur_) ligne.append(largeur_ - largeur, ' ');  // over the longer line before
  largeur_ = largeur;
  std::fputs(("\r" + ligne).c_str(), flux_);
  std::fflush(flux_);
}

template <class Nombre>
void AvancementDe<Nombre>::effacer() {
  if (largeur_ == 0) return;
  // The two extra places hold carriage returns: one goes back to the start before the spaces, the
  // other leaves the cursor there for the next output.
  std::string blanc(largeur_ + 2, ' ');
  blanc.front() = blanc.back() = '\r';
  std::fputs(blanc.c_str(), flux_);
  std::fflush(flux_);
  largeur_ = 0;
}

template class AvancementDe<double>;
template class AvancementDe<Rationnel>;

}  // namespace lemke
