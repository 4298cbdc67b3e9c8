/*
 * Answers a command line inside a host process: the words become an argv for the program's own
 * parser, and what it asks for is written to memory, the status beside it.
 */
#include "enmemoire.h"

#include "main.h"
#include "sortie.h"

namespace lemke {

LigneDeCommande lireLigneDeCommande(std::vector<std::string> mots) {
  mots.insert(mots.begin(), "lemke");
  std::vector<char*> argv;
  // The pointers aim into the strings of mots, so they are taken after the insertion, which may
  // move them.
  for (std::string& mot : mots) argv.push_back(mot.data());
  argv.push_back(nullptr);
  return analyserLigneDeCommande(static_cast<int>(mots.size()), argv.data());
}

ExecutionEnMemoire executerEnMemoire(LigneDeCommande ligne) {
  ExecutionEnMemoire r;
  switch (ligne.demande) {
    case Demande::Aide: {
      const std::string aide = texteAide(ligne.reglages.langue);
      r.sortie.ajouter(aide.data(), aide.size());
      break;
    }
    case Demande::Version: {
      const std::string version = texteVersion();
      r.sortie.ajouter(version.data(), version.size());
      break;
    }
    case Demande::Erreur:
      r.erreur = ligne.message + "\n";
      r.statut = kStatutLigneDeCommande;
      break;
    case Demande::Executer: {
      // Set after the parsing, so these two override whatever the options chose.
      ligne.reglages.pause = false;
      ligne.reglages.progres = false;
      Sortie out(r.sortie);
      out.choisirLangue(ligne.reglages.langue);
      r.statut = executerFichier(out, ligne.reglages);
      break;
    }
  }
  return r;
}

}  // namespace lemke
