// The two complementary pivoting methods on a system: Lemke's augmented
// method and the Lemke-Howson method (from the artificial start, or from a
// complementary base). They print nothing: each step is told to the reader,
// and each method returns how it ended with its final system.
#pragma once

#include "evenements.h"
#include "sortie.h"
#include "systeme.h"

namespace lemke {

// Lemke's method with one artificial variable z0 (column 2n) on the system
// of an LCP as constructionMat builds it, its rows chosen by the conduct's
// rule and its loop bounded by the conduct's limit. Sets the base (identity
// first); z0 enters in the row of the most negative q_i, then the complement
// of the variable that left enters each time, until z0 leaves (Resolu), no
// row bounds the entering variable (Rayon) or the limit, or a reader asks it
// to stop (Interrompu). SansPivot when no q_i is negative or there are no rows.
template <class Nombre>
ResultatDe<Nombre> methodeLemke(SystemeDe<Nombre> s, const Conduite& conduite = {},
                                LecteurDe<Nombre>* lecteur = nullptr);

// The label the Lemke-Howson method drops unless told otherwise, in a game of
// m × n strategies: player 2's second strategy m + 1, or m when n = 1.
inline int etiquetteParDefaut(int m, int n) { return n >= 2 ? m + 1 : m; }

// The Lemke-Howson method on the system of a bimatrix game (rows 0 … m-1 are
// player 1's, the others player 2's). It drops the conduct's label k (-1 for
// etiquetteParDefaut): z_k enters first in the other player's rows, then the
// complement of the variable that left there enters in the player's own
// rows; then the complementary loop until a member of the pair k leaves
// (Resolu), no row bounds the entering variable or a start finds no row
// (Rayon), the limit, or a reader asks it to stop (Interrompu). Never
// SansPivot.
template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowson(SystemeDe<Nombre> s, int m, const Conduite& conduite = {},
                                      LecteurDe<Nombre>* lecteur = nullptr);

// The Lemke-Howson path that leaves the complementary base of `s` (an
// equilibrium) by dropping `etiquette` (0 … N-1): the member of that pair
// that is not basic enters, then the complementary loop. Resolu on another
// complementary base (or the same one), Rayon when the path runs to the
// artificial start, LimitePivots, Interrompu. On the exact road `entier`,
// when given, is the integer tableau of s (a result's), which spares
// building it again (and s.T may then be empty).
template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowsonDepuis(SystemeDe<Nombre> s, int etiquette,
                                            const Conduite& conduite = {},
                                            LecteurDe<Nombre>* lecteur = nullptr,
                                            const TableauEntier* entier = nullptr);

}  // namespace lemke
