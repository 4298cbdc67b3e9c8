// The bounds a user sets on a run, so that it stays within what a laptop
// has: the paths and the equilibria of the search for every equilibrium,
// the maximal convex sets it lists, the time, the memory, and the digits of
// an exact number. 0 is no limit. The run polls with them whether a signal
// asks it to stop.
#pragma once

namespace lemke {

// The defaults, kept in one place for the usage text and the documents.
inline constexpr long long kCheminsParDefaut = 10000;
inline constexpr long long kEquilibresParDefaut = 1000;
inline constexpr double kSecondesParDefaut = 60;
inline constexpr long long kChiffresParDefaut = 100000;
inline constexpr long long kEnsemblesParDefaut = 10000;
// The share of the memory available at the start (plateforme.h:
// memoireDisponible) that a run may take by default, above what it holds
// then: the margin leaves room for what the run takes between two checks
// and for the other processes.
inline constexpr double kPartDuDisponible = 0.7;
// The share of the machine's memory a run may take by default when what is
// available cannot be told.
inline constexpr double kPartDeLaMemoire = 0.5;
// The largest order of an LCP whose every solution --all lists (solutions.h).
inline constexpr int kOrdreToutesSolutions = 16;

struct Limites {
  // --max-paths: the paths the search for every equilibrium follows.
  long long chemins = kCheminsParDefaut;
  // --max-equilibria: the equilibria it keeps.
  long long equilibres = kEquilibresParDefaut;
  // --max-seconds: the time of the run; below 0, the default: kSecondesParDefaut
  // for a search of every equilibrium or exact numbers, none otherwise (the
  // pivot limit already bounds a run in doubles).
  double secondes = -1;
  // --max-digits: the decimal digits of the numerator or denominator of one
  // exact number.
  long long chiffres = kChiffresParDefaut;
  // --max-memory: the memory of the process in Mo (1 048 576 bytes); below
  // 0, the default: what the process holds at the start plus
  // kPartDuDisponible of what is available then, else kPartDeLaMemoire of
  // the machine's (none when neither can be told). Checked every so often
  // and before each large allocation.
  long long memoireMo = -1;
  // --max-pivots: the pivots of one path under the plain rule; below 0, the
  // default (limitePivots, regles.h); 0, none (the time bound then applies
  // by default, as for exact numbers). The lexicographic rule keeps its own.
  long long pivots = -1;
  // --max-sets: the maximal convex sets of equilibria the search lists.
  long long ensembles = kEnsemblesParDefaut;
  // The clock that --max-seconds reads, in seconds; null: the machine's
  // (plateforme.h). Tests give one that moves on by itself, so that a bound
  // of time is reached where they say, whatever the machine's speed.
  double (*horloge)() = nullptr;
  // The signal that asks the run to stop (SIGINT, SIGTERM), 0 while none
  // has come; null: the process's (signaux.h). Tests give one that comes at
  // the poll they say.
  int (*signal)() = nullptr;
};

}  // namespace lemke
