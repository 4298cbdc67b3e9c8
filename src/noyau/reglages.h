// The settings of one run, as the command line chose them. A run with the
// defaults is the program's plain run.
#pragma once

#include <string>

#include "catalogue.h"
#include "limites.h"
#include "messages.h"
#include "systeme.h"

namespace lemke {

struct Reglages {
  // The problem file to read.
  std::string fichier = "./inputs.dat";
  // Wait for a key at the end.
  bool pause = true;
  // The problem as read and the result only: no tableaux, no pivots.
  bool silencieux = false;
  // The readable view in place of the plain trace: tableaux with named rows
  // and columns, the pivots in words (the report and the other lines as
  // they are).
  bool lisible = false;
  // Lines of explanation for a student, each beginning with kPrefixeExplication.
  bool expliquer = false;
  // Exact rational arithmetic in place of double.
  bool exact = false;
  // Read the file and report what it most likely does not mean, without solving.
  bool verifier = false;
  // When not empty, the file that receives the SVG picture of the run.
  std::string image = {};
  // When not empty, the file that receives the run's events as JSON Lines.
  std::string json = {};
  // When not empty, the file that receives the run's tableaux in LaTeX: a
  // fragment, or a whole document when `latexAutonome`.
  std::string latex = {};
  bool latexAutonome = false;
  // When not empty, the file that receives the run as Beamer slides: one
  // frame per pivot.
  std::string beamer = {};
  // A game's matrices are payoffs to maximise: the run negates them into losses.
  bool gains = false;
  // When not empty, the file that receives the game read, as payoffs, in
  // Gambit's strategic game format (.nfg).
  std::string nfg = {};
  // The JSON events' pivots also carry the tableau before and after, for a
  // step by step view (the web page's); no option of the command line sets it.
  bool jsonTableaux = false;
  // The readers that write files (--svg, --json) say nothing on standard
  // output, not even that there is no picture: for the web page's one run,
  // whose trace must be the console's; no option of the command line sets it.
  bool fichiersSansLigne = false;
  // How the methods choose their rows: the plain rules, or the lexicographic
  // ones that end on degenerate problems.
  RegleDePivot regle = RegleDePivot::PlusBasse;
  // The label a game's Lemke-Howson path drops (0 … m+n-1), or -1 for the
  // usual start.
  int etiquette = -1;
  // A game: every equilibrium the Lemke-Howson paths reach; an LCP: after
  // Lemke's method, every solution.
  bool tous = false;
  // The bounds of the run.
  Limites limites = {};
  // A line of progress on standard error, when it is a terminal and the run
  // lasts.
  bool progres = true;
  // The threads that share the rows of one exact pivot and format the
  // trace's large tableaux (1: none; 0: not given, which is one for the
  // pivots and a few for the trace, lignesenparallele.h).
  int fils = 0;
  // The language of the lines the run writes (catalogue.h).
  Langue langue = Langue::Francais;
};

// The exit status of a command line that was not understood, or of an
// option that does not apply to the problem.
inline constexpr int kStatutLigneDeCommande = 2;
// The exit status of a run whose output could not be written (a full
// device, a closed pipe).
inline constexpr int kStatutSortieImpossible = 3;
// The exit status of a run that a signal stopped is this plus the signal's
// number, as a shell shows a process that the signal ended: 130 for SIGINT,
// 143 for SIGTERM.
inline constexpr int kStatutSignal = 128;

// The most threads --threads takes.
inline constexpr long long kFilsMaximum = 256;

}  // namespace lemke
