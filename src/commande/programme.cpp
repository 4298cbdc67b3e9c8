// The program: `lemke [OPTIONS] [FICHIER]` solves the problem of the file
// (./inputs.dat by default), writes every step to standard output, waits for
// ENTER unless told not to, and exits with the run's status.
#include <cstdio>
#include <cstring>

#include "lignecommande.h"
#include "main.h"
#include "plateforme.h"
#include "signaux.h"

using namespace lemke;

namespace {

// The exit status of a run whose result is `statut`: its low eight bits, as a
// POSIX system keeps them, so that Windows too reports 255 for -1.
int statutDeSortie(int statut) { return statut & 0xff; }

// The status of a run that returned `statut` and wrote to `out`: a signal
// that came first (kStatutSignal plus its number), then an output that
// could not be written, said in one line on standard error in `langue`.
int statutFinal(int statut, const Sortie& out, Langue langue) {
  if (out.echec()) {
    Sortie erreurs(stderr);
    erreurs.choisirLangue(langue);
    erreurs.message("lemke : ");
    erreurs.formateMessage("la sortie standard ne peut etre ecrite : %s\n",
                           std::strerror(out.erreur()));
  }
  if (const int signal = signalRecu()) return kStatutSignal + signal;
  return out.echec() ? kStatutSortieImpossible : statut;
}

}  // namespace

int main(int argc, char** argv) {
  // "\n" ends every line on every system, so that a trace has the same bytes
  // everywhere.
  ecrireSansConversion(stdout);
  ecrireSansConversion(stderr);
  // Ctrl-C and SIGTERM stop the run as a bound does; a closed pipe is a
  // write error, not a silent end.
  intercepterSignaux();
  const LigneDeCommande ligne = analyserLigneDeCommande(argc, argv);
  const Reglages& reglages = ligne.reglages;
  // Sortie gathers the output in its own buffer and hands it over in large
  // pieces; a second buffer in stdio would only cut them up again.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  Sortie out(stdout);
  out.choisirLangue(reglages.langue);
  int statut = 0;
  switch (ligne.demande) {
    case Demande::Aide: out.texte(texteAide(reglages.langue)); break;
    case Demande::Version: out.texte(texteVersion()); break;
    case Demande::Erreur:
      std::fprintf(stderr, "%s\n", ligne.message.c_str());
      return kStatutLigneDeCommande;
    case Demande::Executer:
      statut = executerFichier(out, reglages);
      // A setting refused once the problem was read ends at once, as a
      // command line that is not understood does; a check, for a script or
      // an editor, never pauses; nor does a run that a signal stopped, or
      // whose output cannot be written.
      if (reglages.pause && !reglages.verifier && statut != kStatutLigneDeCommande &&
          !signalRecu()) {
        out.vider();
        if (!out.echec()) controleFin(out);
      }
      break;
  }
  out.vider();
  return statutDeSortie(statutFinal(statut, out, reglages.langue));
}
