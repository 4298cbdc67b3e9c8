// Gambit's strategic game files (.nfg, version 1): a game of two players
// read as a game of payoffs, in the payoff version (every profile's payoffs
// in turn) or the outcome version (outcomes, then each profile's outcome),
// with the names of the strategies when the file gives them; and the
// payoff version written from a game.
//
// The file: "NFG 1 R" (or "D"), the title, the players' names between braces,
// then either the numbers of strategies ("{ 3 2 }") or the lists of their
// names ("{ { "a" "b" "c" } { "x" "y" } }"), an optional comment, and the
// payoffs: player 1's strategy runs fastest, each profile gives player 1's
// payoff then player 2's; or, in the outcome version, the outcomes
// ("{ { "name" 1, 2 } ... }") then each profile's outcome number (0: the
// null outcome, payoffs 0). Labels are between double quotes, \" standing
// for a quote in them; white space separates the tokens. Numbers are
// decimal ("-2", "1.5", "2.5e-3") or rational ("3/4").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lecturefichier.h"
#include "sortie.h"

namespace lemke {

// Reads the whole text of a .nfg file. Returns the game: A and B the payoffs
// of players 1 and 2 (row i is player 1's strategy i), `gains` set, the texts
// of the numbers kept as `facon` says (always for the rationals' exactness
// under --exact: the reader keeps them when asked), and the strategies'
// names when the file lists them (else empty). On failure writes one line
// "**Erreur ..." and its detail "**Detail : ..." (where and why: a file of
// more or fewer than two players, an extensive game, a malformed token) and
// returns nothing.
std::optional<ProblemeJeu> lireNfg(Sortie& out, std::string_view texte, FaconDeLire facon = {});

// The game `p` as the payoff version of a .nfg file, "NFG 1 R", titled
// `titre`: its payoffs (its matrices as they are when p.gains, else the
// losses negated), each the exact value of its text (as written when a
// plain decimal, else p/q), and its strategies' names when it has them
// (else their numbers, "{ m n }"). Reading it back gives the same game.
std::string texteNfg(const ProblemeJeu& p, std::string_view titre);

}  // namespace lemke
