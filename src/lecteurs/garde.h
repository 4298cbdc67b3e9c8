// The watch of a run's limits: it reads the run's events and, when a bound
// of limites.h is reached, asks the run to stop and keeps which bound did.
#pragma once

#include <optional>

#include "evenements.h"
#include "limites.h"
#include "reglages.h"
#include "reponse.h"
#include "sortie.h"

namespace lemke {

// The limits of the run that `r` describes, each default resolved: the time
// bound only for a search of every equilibrium or exact numbers, the memory
// bound from what the process holds and what is available now
// (memoireParDefaut). 0 is no limit.
Limites limitesDe(const Reglages& r);

// The default bound of memory in Mo, for a process that holds `tenus`
// bytes where `disponibles` more are available and the machine has
// `physique` (0: unknown): `tenus` plus kPartDuDisponible of `disponibles`;
// when they are unknown, kPartDeLaMemoire of `physique`; 0 (no limit) when
// that is unknown too.
long long memoireParDefaut(double tenus, double disponibles, double physique);

// Asks the run to stop once it has followed limites.chemins paths or found
// limites.equilibres equilibria (checked at each path's end and at each
// vertex of the enumeration), or found more than limites.ensembles maximal
// convex sets, or when, after a pivot, a vertex, a set or a step of a
// search, it has run limites.secondes seconds, held limites.memoireMo Mo
// (checked at the first of them, then at most every kIntervalleMemoire
// seconds; also while the search for every solution of an LCP runs, and
// before each large allocation, with what it will take) or, in exact
// numbers, made a number of more than limites.chiffres digits in the
// pivot's row or in q. A bound of 0 is not checked. It also asks the run to
// stop, at every one of those checks and whenever the run asks
// (arretDemande), once a signal has come (limites.signal, else signaux.h),
// so that SIGINT and SIGTERM stop a run where a bound would; and once the
// run's output has failed (a full device, a closed pipe), since nothing
// more of it would be read.
template <class Nombre>
class GardeDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  static constexpr double kIntervalleMemoire = 0.01;
  static constexpr double kReponseDesSolutions = 0.35;

  // Watches from now on, within `limites` (resolved, as limitesDe gives
  // them), the run writing to `sortie` (not owned; none: not watched).
  explicit GardeDe(const Limites& limites, const Sortie* sortie = nullptr);

  void apresPivot(const Systeme& s, const Pivot& p) override;
  void finChemin(const Chemin& c) override;
  // The search for every solution of an LCP holds its solutions exactly;
  // its answer in the run's numbers then takes up to kReponseDesSolutions
  // of that again (the allocator does not give back the exact numbers'
  // small blocks): it stops when the two would pass the memory bound.
  void rechercheDeSolutions() override { controlerTempsEtMemoire(1 + kReponseDesSolutions); }
  void debutEnumeration() override;
  void etapeEnumeration(long long equilibres) override;
  void etapeEnsembles(long long ensembles) override;
  void avantAllocation(double octets) override;
  bool arretDemande() const override {
    return interruption_.has_value() || signal() != 0 || (sortie_ && sortie_->echec());
  }
  // The digits of the pivot's row and q in exact numbers; else nothing.
  Besoin besoin() const override {
    return !std::is_same_v<Nombre, double> && limites_.chiffres > 0 ? Besoin::Chiffres
                                                                    : Besoin::Rien;
  }
  long long chiffresSurveilles() const override { return limites_.chiffres; }
  Zeros zeros() const override { return Zeros::Valeurs; }

  // What asked the run to stop, if anything did: the signal when one has
  // come, else the bound, else the failed output.
  std::optional<Interruption> interruption() const;

 private:
  void arreter(const char* option, const std::string& seuil);
  // The time and memory bounds, the process's memory counted `facteur` times.
  void controlerTempsEtMemoire(double facteur = 1);
  // Whether the process, its memory counted `facteur` times and `octets`
  // more, would pass the memory bound.
  bool auDelaDeLaMemoire(double octets, double facteur = 1) const;
  // The time now, by the bounds' clock, in seconds.
  double maintenant() const;
  // The signal that has come, 0 while none has.
  int signal() const;

  Limites limites_;
  const Sortie* sortie_;
  double debut_;
  double controleMemoire_;
  long long chemins_ = 0;
  int equilibres_ = 0;
  bool enumeration_ = false;  // the enumeration has begun
  std::optional<Interruption> interruption_;
};

}  // namespace lemke
