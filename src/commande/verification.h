// The check of a problem file (--check): it is read as a run reads it, and
// what it most likely does not mean is reported, without solving.
#pragma once

#include <string>

#include "lecturefichier.h"
#include "reglages.h"
#include "sortie.h"

namespace lemke {

// Reads `fichier` (null when it could not be opened, `erreurOuverture` then
// the system's error number) and writes one line per remark, each
// "FICHIER:LIGNE:COLONNE: texte", then a line that counts them: the file's
// remarks in the order read, then those of the options that a run would
// refuse on this problem (--label or --all on an flcp, at its keyword; a
// label beyond the game's, at its sizes). A file that cannot be read gets the
// run's error message and its detail instead.
// Returns 0 when nothing is found, 1 when something is, -1 when the file
// cannot be read.
int verifierFichier(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture);

// The check of a Gambit file (.nfg) whose whole text is `texte`: read as a
// run reads it, then the options a run would refuse on its game (a label
// beyond its own), one line each, then the line that counts them. Returns
// 0 when nothing is found, 1 when something is, -1 when the file cannot be
// read (after the run's error message and its detail).
int verifierNfg(Sortie& out, const std::string& texte, const Reglages& reglages);

}  // namespace lemke
