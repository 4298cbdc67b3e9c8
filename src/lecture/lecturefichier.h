// The problem file: its header, its sizes and separators, and the blocks of
// numbers of the two models, read by a fixed sequence of elementary reads
// (flux.h). A failed read writes its message, then one line of detail: where
// the read stopped and what it found there.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alglin.h"
#include "flux.h"
#include "messages.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// An open problem file; closing it is the owner's release.
struct FermeFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

// Something in a file that reads but most likely does not say what its
// author meant: where it stands (line and column from 1) and what it is.
// Some change the numbers: the numbers read are not those written (text
// dropped after a value, a value taken from a name line or from the rest of
// a line); the others are only layout that the reads get past.
struct Remarque {
  long long ligne = 0;
  long long colonne = 0;
  std::string texte;
  bool changeLesNombres = false;
};

// Where the number of a problem with the most digits as written stands
// (chiffresDuTexte, exact.h) and how many it has: what the bounds of the
// exact road are checked against before any number is computed. Kept with
// the numbers' characters; nothing (0 digits) otherwise.
struct NombreLePlusLong {
  long long ligne = 0;
  long long colonne = 0;
  long long chiffres = 0;
};

// A linear complementarity problem w - M z = q of order n (M n × n, q of n),
// with, when the reader was asked to keep them, the characters of each
// number as the file gives them (for exact arithmetic), and the remarks that
// change its numbers (always kept: every run tells them).
struct ProblemeLCP {
  int n = 0;
  Mat M;
  Vd q;
  MatriceDe<std::string> texteM;
  VecteurDe<std::string> texteQ;
  std::vector<Remarque> malLus;
  NombreLePlusLong plusLong;
};

// A bimatrix game: the matrices A and B, m rows × n columns each, the
// characters of their numbers when kept, and the remarks that change them.
// The matrices are losses, or payoffs to maximise when `gains` (the file says
// so: its line "#gains", or a Gambit file), which the run negates as under
// --gains. The strategies' names, when the file gives them (m and n of
// them), else empty.
struct ProblemeJeu {
  int m = 0;
  int n = 0;
  Mat A;
  Mat B;
  MatriceDe<std::string> texteA;
  MatriceDe<std::string> texteB;
  std::vector<Remarque> malLus;
  NombreLePlusLong plusLong;
  bool gains = false;
  std::vector<std::string> nomsLignes;
  std::vector<std::string> nomsColonnes;
};

// The optional line of a "bimatrix" file just after its header that says its
// matrices are payoffs.
inline constexpr std::string_view kLigneGains = "#gains";

// How to read: whether to keep the numbers' characters (always, or for
// small problems), and where to note
// every remark, of both kinds (null: nowhere else than in the problem).
struct FaconDeLire {
  bool garderTextes = false;
  // The characters are also kept for a problem of at most this order (n
  // for an LCP, m + n for a game).
  int ordreTextes = 0;
  // And for a game of at most this many entries in each matrix (m × n).
  long long entreesTextesJeu = 0;
  std::vector<Remarque>* remarques = nullptr;
  // For the exact road: a decimal too large for a double is still a number
  // (its characters, kept, are its value), where otherwise it is refused as
  // not finite.
  bool exact = false;
};

// Bytes for a message, between quotes: control bytes and bytes beyond ASCII
// as \n, \r, \t or \xHH.
std::string cite(std::string_view s);

// The warning lines of the remarks that change the numbers, one each, as
// "**Attention : ligne L, colonne C : texte\n": what a run writes once its
// problem is read, just after the line "Lecture correcte". Empty when the
// numbers read are those written.
std::string avertissements(const std::vector<Remarque>& malLus, Langue langue = Langue::Francais);

// The header, read by lireEntete (flux.h); on failure writes "Erreur lecture
// du nom methode" (without a line break) and its detail: an empty file, a
// byte-order mark, UTF-16 text, null bytes, a file that cannot be read, or what stands
// where "#type:" was expected. Returns whether a word was read.
bool lireModele(Sortie& out, Flux& flux, std::FILE* fichier, std::string& motCle);

// The rest of an "flcp" file after its header: the dimension, the two line
// skips after it, then the blocks (lireBlocsLCP). Returns the problem, or
// nothing after writing the failed read's message and its detail. An order
// below 1 is an empty problem; one whose tableau width 2n + 1 is no int is
// refused.
std::optional<ProblemeLCP> lireProblemeLCP(Sortie& out, Flux& flux, FaconDeLire facon = {});
// The rest of a "bimatrix" file: the optional line "#gains" (kLigneGains:
// its six bytes then a line's end or the file's; the matrices are then
// payoffs), m, a line skip, n, two line skips, then the
// blocks (lireBlocsJeu). Sizes below 1, or whose game of order m + n would have
// a tableau wider than an int, are refused. Returns the game, or nothing
// after the failed read's message and its detail.
std::optional<ProblemeJeu> lireProblemeJeu(Sortie& out, Flux& flux, FaconDeLire facon = {});

// The blocks of a problem whose sizes are known (p.n, or p.m and p.n):
// for an LCP the matrix's name line, the rows of M, the separator, the
// vector's name line and q; for a game the name of A, its rows, the
// separator, the name of B and its rows. The matrices are filled from empty
// as the values arrive. Returns whether they read, else writes the failed
// read's message and its detail.
bool lireBlocsLCP(Sortie& out, Flux& flux, ProblemeLCP& p, FaconDeLire facon = {});
bool lireBlocsJeu(Sortie& out, Flux& flux, ProblemeJeu& p, FaconDeLire facon = {});

}  // namespace lemke
