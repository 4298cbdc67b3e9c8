// Pictures of a run as self-contained SVG: for an LCP of order 2, the
// complementary cones and the path of Lemke's method; for a game whose
// players have two or three strategies each, the best-response regions of
// both simplices and the Lemke-Howson path, or the equilibria a search for
// all of them found; a 2 × 2 game's unit square of best responses. A
// reader records the run.
#pragma once

#include <string>
#include <vector>

#include "alglin.h"
#include "evenements.h"
#include "exact.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// The beginning of the one line a run with --svg adds when it writes no picture.
inline constexpr const char* kPrefixeImage = "**Image : ";

// The state after one pivot: its name (the iteration number of the trace,
// "I" and "II" for a game's two starts), the right-hand side and the base,
// relabelled (the base names the entering variable in the pivot's row).
struct EtatDuChemin {
  std::string nom;
  Vd q;
  Base base;
  VecteurExact qExact;  // under an exact run, the right-hand side exactly; else empty
};

// Records every state a method goes through, and how it ends.
class TrajetImage : public Lecteur {
 public:
  void departLemkeHowson(const Systeme& s, const Depart& d) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void fin(const Systeme& s, const Issue& issue) override;
  // Gives the last state recorded, if any, its exact right-hand side q.
  void exactDuDernier(const VecteurExact& q) {
    if (!etats_.empty()) etats_.back().qExact = q;
  }

  // The states in the order of the pivots.
  const std::vector<EtatDuChemin>& etats() const { return etats_; }
  // How the method ended (SansPivot until it has).
  Fin issue() const { return issue_; }
  // The variable that was to enter when the method ended, or -1.
  int entrant() const { return entrant_; }
  // The column of that variable in the last tableau (empty if none): along
  // a ray, the basic variable of row r falls by colonne[r] per unit of it.
  const Vd& colonneEntrante() const { return colonne_; }
  // The label a game's path drops (the pair of its first entering column), or -1.
  int etiquetteAbandonnee() const { return abandonnee_; }

 private:
  std::vector<EtatDuChemin> etats_;
  std::string nom_;
  Base base_;
  Fin issue_ = Fin::SansPivot;
  int entrant_ = -1;
  Vd colonne_;
  int abandonnee_ = -1;
};

// Whether an LCP of order n has a picture (n = 2).
bool imageLCPPossible(int n);
// Whether a game of m × n has a picture (each player has 2 or 3 strategies).
bool imageJeuPossible(int m, int n);

// A picture, or why a run has none: `raison` is empty when `svg` holds the
// document. Every number of a document is finite.
struct ImageSvg {
  std::string svg;
  std::string raison;
};

// The SVG picture of the LCP (M, q) of order 2, q as read, solved as the
// reader recorded. None when a value to draw is not finite, or when the
// data reach so far beyond the vectors of length 1 it draws beside them
// (the columns of I and the direction d) that one scale cannot hold both;
// vectors too short for a pixel are named in its legend.
ImageSvg imageLCP(const Mat& M, const Vd& q, const TrajetImage& lecteur,
                  Langue langue = Langue::Francais);
// An equilibrium as the picture of a search draws it: both strategies, and
// exactly under an exact run (else empty).
struct EquilibreDessine {
  Vd x, y;
  VecteurExact xExact, yExact;
};
// What a search for every equilibrium found, for its picture: the
// equilibria, the paths that reach them, and the maximal convex sets of
// equilibria (the indices of their extreme ones; none when not known).
// `complet`: the list holds every extreme equilibrium; `partielle`: the
// search was stopped before its end (by a bound), so the list may miss some.
struct EquilibresDessines {
  std::vector<EquilibreDessine> equilibres;
  std::vector<Chemin> chemins;
  std::vector<std::vector<int>> ensembles;
  bool complet = false;
  bool partielle = false;
};

// The SVG picture of the game of the m × n loss matrices A and B, solved as
// the reader recorded: both simplices and, for a 2 × 2 game, the unit
// square of (x_1, y_1) with both players' best responses. With the exact
// losses (an exact run), the best-response regions are the exact
// envelopes. With `tous` (a search for every equilibrium), the picture
// shows its equilibria, their convex sets and where each path leads, not
// the reader's path. None when a loss or a state of the path is not finite.
// Its texts are in `langue`.
ImageSvg imageJeu(const Mat& A, const Mat& B, int m, int n, const TrajetImage& lecteur,
                  const MatriceExact* Aexacte = nullptr, const MatriceExact* Bexacte = nullptr,
                  const EquilibresDessines* tous = nullptr, Langue langue = Langue::Francais);

// Writes `svg` whole into the file `chemin` (never over the problem file
// `fichierProbleme`); when it cannot, writes one line beginning with
// kPrefixeImage to `out` that says why.
void enregistrerImage(Sortie& out, const std::string& chemin, const std::string& svg,
                      const std::string& fichierProbleme);
// Writes the picture as enregistrerImage does, or, when there is none, the
// line of signalerSansImage with its reason (and no file).
void enregistrerImage(Sortie& out, const std::string& chemin, const ImageSvg& image,
                      const std::string& fichierProbleme);
// Writes the line of a run that has no picture, `raison` saying why.
void signalerSansImage(Sortie& out, const std::string& raison);

}  // namespace lemke
