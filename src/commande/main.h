// The driver: the run of one problem file, the two model drivers and runs,
// and the pause at the end.
#pragma once

#include "alglin.h"
#include "lecturefichier.h"
#include "reglages.h"
#include "sortie.h"

namespace lemke {

// The whole run on the problem file `fichier` with the settings `reglages`:
// header, model, reading, solution; a file named "*.nfg" that does not
// begin with "#type:" is read whole as a Gambit strategic game (nfg.h). Closes the file once read.
// When the file could not be opened (null), `erreurOuverture` is the system's error number. Returns
// the exit status: 0, or -1 when the file, its header, a size or a block could not be read.
int executerProbleme(Sortie& out, Fichier fichier, const Reglages& reglages = {},
                     int erreurOuverture = 0);

// The run a command line asks for on its file, opened here: the check of
// the file under --check, else the whole run. Writes no pause. Returns the
// run's status, as executerProbleme or verifierFichier give it.
int executerFichier(Sortie& out, const Reglages& reglages);

// The pause: writes its prompt, flushes the output, discards what standard
// input has buffered and reads one character (at once at its end, or when a
// signal asks the run to stop: signaux.h).
void controleFin(Sortie& out);

// Model "flcp": reads the dimension and the blocks through `flux`, the byte
// stream of `fichier` after its header, closes the file, and runs
// calculFCLP. Returns 0, or -1 when the problem cannot be read.
int doFLCP(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages = {});
// Model "bimatrix": reads the optional line "#gains", the sizes and the two
// matrices, closes the file, and runs calculBiM (writing the game under --nfg). Returns 0, or -1
// when the game cannot be read.
int doBiM(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages = {});

}  // namespace lemke
