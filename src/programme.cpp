// The program: solves the problem of ./inputs.dat, writes every step to
// standard output, waits for ENTER and exits with the run's status.
#include <cstdio>

#include "main.h"

int main() {
  Sortie out(stdout);
  const int statut = executerProbleme(out, Fichier(std::fopen("./inputs.dat", "r")));
  controleFin(out);
  return statut;
}
