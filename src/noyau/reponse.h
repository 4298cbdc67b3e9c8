// The answers of a run: an LCP's w and z, a game's mixed strategies, the
// equilibria that the Lemke-Howson paths reach, with what casts doubt on
// them, and every solution of a small LCP.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "systeme.h"

namespace lemke {

// What stopped a run: one of its bounds, a signal of the system (SIGINT
// from Ctrl-C, SIGTERM), or its output, which could not be written.
enum class CauseArret { Limite, Signal, Sortie };

// What stopped the run: a bound, its option ("--max-seconds") and what it
// allowed, in words ("60 s de calcul"); a signal, its name ("SIGINT") as
// the option and no threshold; or the output, neither.
struct Interruption {
  std::string option;
  std::string seuil;
  CauseArret cause = CauseArret::Limite;
};

// The answer to an LCP: how the method ended, its final system, and, when
// it solved the problem (SansPivot or Resolu), w and z. `doute` says why a
// result in doubles may be wrong; `rayonSansPreuve` that the method ended
// on a ray although M is not positive semidefinite (so a solution may
// exist); `interruption` the limit that stopped the method (which then
// ended Interrompu). `chiffresExacts`: the exact values of the components
// whose printed digits are wrong (doubles only); `solutionAuRayon`: the
// method ended on a ray whose point, z0 being 0 there exactly, solves the
// problem, and w and z hold it.
template <class Nombre>
struct ReponseLCPDe {
  ResultatDe<Nombre> resultat;
  VecteurDe<Nombre> w, z;
  std::optional<std::string> doute;
  std::optional<std::string> chiffresExacts;
  bool solutionAuRayon = false;
  bool rayonSansPreuve = false;
  std::optional<Interruption> interruption;
  bool resolu() const {
    return resultat.issue.fin == Fin::SansPivot || resultat.issue.fin == Fin::Resolu;
  }
};

// The answer to a game: how the method ended, its final system, and, when
// it reached a complementary base, the two mixed strategies (each summing
// to 1), and the limit that stopped the method, if one did; `doute` and
// `chiffresExacts` as for an LCP.
template <class Nombre>
struct ReponseJeuDe {
  ResultatDe<Nombre> resultat;
  VecteurDe<Nombre> x, y;
  std::optional<std::string> doute;
  std::optional<std::string> chiffresExacts;
  std::optional<Interruption> interruption;
  bool resolu() const { return resultat.issue.fin == Fin::Resolu; }
};

// The start of a path that is not an equilibrium: the artificial one.
inline constexpr int kDepartArtificiel = -1;

// One Lemke-Howson path of the search for every equilibrium.
struct Chemin {
  int depart = kDepartArtificiel;  // the equilibrium it leaves (an index), or the artificial start
  int etiquette = 0;               // the label dropped, 0 … m+n-1
  Fin fin = Fin::Rayon;  // Resolu; Rayon: back to the artificial start; LimitePivots; Interrompu
  int pivots = 0;        // the pivots made
  int arrivee = -1;      // the equilibrium reached (an index), or -1
  bool baseNouvelle = false;  // it reached a complementary base not met before
  // Why the complementary base it reached gives no certified equilibrium
  // (doubles only): such a path reaches none.
  std::optional<std::string> doute = {};
};

// One equilibrium: the two mixed strategies and their expected losses.
template <class Nombre>
struct EquilibreDe {
  VecteurDe<Nombre> x, y;            // each summing to 1
  Nombre perte1{}, perte2{};         // x^T A y and x^T B y with the losses as given
  std::vector<int> atteintPar;       // the paths that reach it (indices; none: the enumeration's)
  std::optional<std::string> doute;  // why it may be wrong (doubles only)
  std::optional<std::string> chiffresExacts = {};  // the exact values of wrong digits
  Base base;  // the complementary base of the first path reaching it (empty when none does)
};

// What the search found, in the order it found it. `interrompue`: a reader
// stopped the search with paths left to follow (or in one), so the list may
// miss equilibria; `interruption`: the limit that did.
template <class Nombre>
struct EquilibresDe {
  std::vector<EquilibreDe<Nombre>> equilibres;
  std::vector<Chemin> chemins;
  bool interrompue = false;
  std::optional<Interruption> interruption;
  // Whether `equilibres` holds every extreme equilibrium of the game (an
  // enumeration ran to its end; those no path reaches have an empty
  // `atteintPar`), and the maximal convex sets of equilibria, each as the
  // indices of its extreme equilibria in `equilibres`.
  bool complet = false;
  std::vector<std::vector<int>> ensembles;
  // Whether a limit stopped the search for the sets (`complet` and
  // `interrompue` then set too): `ensembles` holds those found before.
  bool ensemblesIncomplets = false;
  // How many of the equilibria some path reaches.
  std::size_t atteints() const {
    std::size_t n = 0;
    for (const EquilibreDe<Nombre>& q : equilibres) n += !q.atteintPar.empty();
    return n;
  }
  // Whether a path ended on the pivot limit (a degenerate game without the
  // lexicographic rule): the list may then miss equilibria.
  bool limiteAtteinte() const {
    for (const Chemin& c : chemins)
      if (c.fin == Fin::LimitePivots) return true;
    return false;
  }
};

// One point of an LCP's solution set, or one direction of it: w and z.
template <class Nombre>
struct SolutionLCPDe {
  VecteurDe<Nombre> w, z;
};

// A maximal convex set of an LCP's solutions: every convex combination of
// its extreme solutions plus every non-negative combination of its
// directions solves the LCP. Indices into SolutionsLCPDe's lists.
struct EnsembleDeSolutions {
  std::vector<int> solutions;
  std::vector<int> directions;
};

// Whether M is a P-matrix (every principal minor positive), or whether
// that was not checked (M too large for its 2^n minors, or a limit stopped
// the search before the check), or a limit stopped the check itself.
enum class PMatrice { Oui, Non, NonVerifiee, Interrompue };

// Every solution of an LCP: its extreme solutions (the complementary
// vertices of {(w, z) >= 0 : w - M z = q}), each once; the extreme
// directions (dw, dz) of its unbounded parts (dw = M dz, the dz summing to
// 1), those of some convex set only; the maximal convex sets of solutions;
// the extreme solution that Lemke's method found (an index, or -1); whether
// M is a P-matrix; a row i that proves there is none (q_i < 0 and no M_ij
// positive: w_i < 0 for every z >= 0), or -1; and whether a limit stopped
// the enumeration (the lists may then miss solutions), which one.
template <class Nombre>
struct SolutionsLCPDe {
  std::vector<SolutionLCPDe<Nombre>> solutions;
  std::vector<SolutionLCPDe<Nombre>> directions;
  std::vector<EnsembleDeSolutions> ensembles;
  int trouveeParLemke = -1;
  PMatrice pMatrice = PMatrice::NonVerifiee;
  int ligneSansSolution = -1;
  bool interrompue = false;
  std::optional<Interruption> interruption;

  // Whether a convex set holds more than one point (two extreme solutions,
  // or a direction): the LCP then has infinitely many solutions.
  bool infinimentDeSolutions() const {
    for (const EnsembleDeSolutions& e : ensembles)
      if (e.solutions.size() > 1 || !e.directions.empty()) return true;
    return false;
  }
};

}  // namespace lemke
