// The explained trace: lines for a student, each beginning with
// kPrefixeExplication, between the lines of the plain trace.
#pragma once

#include "lemke.h"
#include "reglages.h"
#include "sortie.h"

// Explains each step of a method as it happens: the column heads and the
// start, each pivot (why the variable enters, the ratio test, which variable
// leaves), the value of z0, and the ending in words. For a game of m rows for
// player 1 (m = 0 for an LCP), strategies are named beside the variables.
template <class Nombre>
class ExplicationDe : public TemoinDe<Nombre> {
 public:
  using Systeme = SystemeDe<Nombre>;
  ExplicationDe(Sortie& out, int m, bool jeu) : out_(out), m_(m), jeu_(jeu) {}

  void departLemke(const Systeme& s, int ligne) override;
  void departLemkeHowson(const Systeme& s, int numero, int ligne, int colonne, int lo,
                         int hi) override;
  void avantPivot(const Systeme& s, int iteration, int ligne, int entrant, int sortant) override;
  void apresPivot(const Systeme& s) override;
  void fin(const Systeme& s, Fin fin, int entrant, int pivots) override;

 private:
  void ligne(const std::string& texte);
  std::string nom(int k, int N) const;
  void colonnes(const Systeme& s);
  void testDuRapport(const Systeme& s, int entrant, int choisie);

  Sortie& out_;
  int m_;
  bool jeu_;
};
using Explication = ExplicationDe<double>;

// The closing check of an LCP answer against the problem as read (M, q):
// the largest |w - M z - q|, the smallest entries of w and z and the largest
// w_i z_i, on explanation lines.
template <class Nombre>
void expliquerVerificationLCP(Sortie& out, const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                              const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n);
// The closing check of a game's mixed strategies x (m) and y (n) against the
// loss matrices as read: each player's expected loss, the supports, and for
// each strategy its expected loss and whether it is a best response.
template <class Nombre>
void expliquerVerificationJeu(Sortie& out, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                              const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m, int n);
