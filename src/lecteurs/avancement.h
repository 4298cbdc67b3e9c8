// The line of progress of a long run: the pivots made, the paths of the
// search done and known to do, the equilibria found, then the vertices and
// equilibria of the enumeration, or the search for every solution of an
// LCP; rewritten in place on one line of a terminal and erased at the end.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

#include "catalogue.h"
#include "evenements.h"

namespace lemke {

template <class Nombre>
class AvancementDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  // The events between two readings of the clock: a pivot in doubles takes
  // from nanoseconds on, one in exact numbers far longer than the reading.
  static constexpr int kPas = std::is_same_v<Nombre, double> ? 64 : 1;

  // Writes to `flux` (a terminal's standard error) once the run has lasted
  // `delai` seconds, then at most every `intervalle` seconds; it reads the
  // clock only every `pas` pivots and path ends, and formats nothing before
  // it writes.
  explicit AvancementDe(std::FILE* flux, double delai = 1.0, double intervalle = 0.25,
                        int pas = kPas);
  AvancementDe(const AvancementDe&) = delete;
  AvancementDe& operator=(const AvancementDe&) = delete;
  // Erases the line if it is still there.
  ~AvancementDe() override { effacer(); }
  // The language of the line (French unless chosen).
  void choisirLangue(Langue langue) { langue_ = langue; }

  void apresPivot(const Systeme& s, const Pivot& p) override;
  void finChemin(const Chemin& c) override;
  void etapeEnumeration(long long equilibres) override;
  void rechercheDeSolutions() override;
  // The answer erases the line, before the report writes it.
  void reponseLCP(const ReponseLCPDe<Nombre>&) override { effacer(); }
  void reponseJeu(const ReponseJeuDe<Nombre>&) override { effacer(); }
  void reponseTous(const EquilibresDe<Nombre>&) override { effacer(); }
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>&) override { effacer(); }
  // It counts pivots and reads nothing of the system.
  Besoin besoin() const override { return Besoin::Rien; }
  Zeros zeros() const override { return Zeros::Valeurs; }

 private:
  // One event more: every `pas_` of them, the line if it is time.
  void compter();
  void effacer();

  std::FILE* flux_;
  double delai_, intervalle_;
  int pas_;
  double debut_, derniere_ = 0;
  int evenements_ = 0;
  long long pivots_ = 0;
  bool recherche_ = false;  // a search for every equilibrium
  int paires_ = 0;
  long long chemins_ = 0, bases_ = 0;
  int equilibres_ = 0;
  bool enumeration_ = false;  // of every extreme equilibrium, after the paths
  long long sommets_ = 0, extremes_ = 0;
  bool solutions_ = false;   // the search for every solution of an LCP
  std::size_t largeur_ = 0;  // of the line on the terminal, 0 when none is there
  Langue langue_ = Langue::Francais;
};

}  // namespace lemke
