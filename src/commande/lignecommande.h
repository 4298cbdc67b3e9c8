// The command line: `lemke [OPTIONS] [FICHIER]`.
#pragma once

#include <string>

#include "reglages.h"

namespace lemke {

// What the command line asks for.
enum class Demande {
  Executer,  // a run with the settings
  Aide,      // the usage text
  Version,   // the name and version
  Erreur,    // something not understood: `message` says what
};

struct LigneDeCommande {
  Demande demande = Demande::Executer;
  Reglages reglages;
  std::string message;
};

// Parses argv (argc entries, argv[0] the program's name) with getopt_long.
// Options may stand before or after the file; "--" ends the options.
LigneDeCommande analyserLigneDeCommande(int argc, char** argv);

// The usage text in `langue`: every option on one line, then the exit statuses.
std::string texteAide(Langue langue = Langue::Francais);
// "lemke <version>".
std::string texteVersion();

}  // namespace lemke
