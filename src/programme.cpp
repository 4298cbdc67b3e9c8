// The program: solves the problem of ./inputs.dat, writes every step to
// standard output, waits for ENTER and exits with the run's status.
#include <cstdio>

#include "main.h"

int main() {
  // Sortie gathers the output in its own buffer and hands it over in large
  // pieces; a second buffer in stdio would only cut them up again.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  Sortie out(stdout);
  const int statut = executerProbleme(out, Fichier(std::fopen("./inputs.dat", "r")));
  controleFin(out);
  return statut;
}
