// The console program's run of a command line in memory, for the programs
// that embed it (the web page, the Python package): the command line read as
// the program reads it, and what the run writes to standard output and
// standard error gathered in memory.
#pragma once

#include <string>
#include <vector>

#include "lignecommande.h"
#include "texteparmorceaux.h"

namespace lemke {

// What a command line's run wrote and its status.
struct ExecutionEnMemoire {
  TexteParMorceaux sortie;  // standard output, bytes, in blocks
  std::string erreur;       // standard error: a command line not understood, its line ended
  int statut = 0;           // 0, kStatutLigneDeCommande, or -1, as executerFichier gives it
};

// Reads `mots`, the command line without the program's name, as the
// program reads its own (getopt_long: not to be called from two threads at
// once).
LigneDeCommande lireLigneDeCommande(std::vector<std::string> mots);

// Does what `ligne` asks, as the program does, into strings: the usage or
// the version; the line of a command line not understood (status 2); or the
// run of its file, which never pauses and draws no line of progress.
ExecutionEnMemoire executerEnMemoire(LigneDeCommande ligne);

}  // namespace lemke
