#include "aide.h"

#include <cstdio>

#include "main.h"

Execution executer(const std::string& contenu) {
  Execution e;
  std::string copie = contenu;  // fmemopen wants a writable buffer
  Fichier f(copie.empty() ? std::fopen("/dev/null", "r")
                          : fmemopen(copie.data(), copie.size(), "r"));
  {
    Sortie out(e.sortie);
    e.statut = executerProbleme(out, std::move(f));
  }
  return e;
}
