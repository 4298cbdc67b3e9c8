// The program: `lemke [OPTIONS] [FICHIER]` solves the problem of the file
// (./inputs.dat by default), writes every step to standard output, waits for
// ENTER unless told not to, and exits with the run's status.
#include <cstdio>

#include "lignecommande.h"
#include "main.h"
#include "plateforme.h"

using namespace lemke;

namespace {

// The exit status of a run whose result is `statut`: its low eight bits, as a
// POSIX system keeps them, so that Windows too reports 255 for -1.
int statutDeSortie(int statut) { return statut & 0xff; }

}  // namespace

int main(int argc, char** argv) {
  // "\n" ends every line on every system, so that a trace has the same bytes
  // everywhere.
  ecrireSansConversion(stdout);
  ecrireSansConversion(stderr);
  const LigneDeCommande ligne = analyserLigneDeCommande(argc, argv);
  switch (ligne.demande) {
    case Demande::Aide: std::fputs(texteAide(ligne.reglages.langue).c_str(), stdout); return 0;
    case Demande::Version: std::fputs(texteVersion().c_str(), stdout); return 0;
    case Demande::Erreur:
      std::fprintf(stderr, "%s\n", ligne.message.c_str());
      return kStatutLigneDeCommande;
    case Demande::Executer: break;
  }
  const Reglages& reglages = ligne.reglages;
  // Sortie gathers the output in its own buffer and hands it over in large
  // pieces; a second buffer in stdio would only cut them up again.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  Sortie out(stdout);
  out.choisirLangue(reglages.langue);
  const int statut = executerFichier(out, reglages);
  // A setting refused once the problem was read ends at once, as a command
  // line that is not understood does; a check, for a script or an editor,
  // never pauses.
  if (reglages.pause && !reglages.verifier && statut != kStatutLigneDeCommande) {
    controleFin(out);
  } else {
    out.vider();
  }
  return statutDeSortie(statut);
}
