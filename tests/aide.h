// Helpers shared by the unit tests: runs from memory, their output as a string.
#pragma once

#include <string>

#include "alglin.h"

// The output and exit status of a whole run on `contenu` as the problem file.
struct Execution {
  std::string sortie;
  int statut;
};
Execution executer(const std::string& contenu);

// The text that `ecrire` writes to an output.
template <class F>
std::string capture(F&& ecrire) {
  std::string texte;
  {
    Sortie out(texte);
    ecrire(out);
  }
  return texte;
}
