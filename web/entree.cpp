// The program's entry for the web page: the same command line and the same
// run as the console program's, on Emscripten's in-memory file system, its
// standard output gathered and handed back to JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "lignecommande.h"
#include "main.h"
#include "sortie.h"

namespace {

using emscripten::val;

// Bytes as a JavaScript Uint8Array of their own (the program's output is
// bytes, not necessarily UTF-8).
val octets(const std::string& texte) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(texte.size(),
                                          reinterpret_cast<const unsigned char*>(texte.data())));
}

// Runs the command line `arguments` (an array of strings, the program's name
// left out) as the console program does, never pausing; with `pasAPas` (the
// page's run), the --json file's pivots also carry their tableaux and the
// --svg and --json files are written without a line of their own, so that
// the output stays the console's for the options the user chose. Returns
// {sortie, erreur, statut}: standard output and standard error as bytes, and
// the exit status (0 … 255).
val lancer(val arguments, bool pasAPas) {
  std::vector<std::string> mots = emscripten::vecFromJSArray<std::string>(arguments);
  mots.insert(mots.begin(), "lemke");
  std::vector<char*> argv;
  for (std::string& mot : mots) argv.push_back(mot.data());
  argv.push_back(nullptr);
  lemke::LigneDeCommande ligne =
      lemke::analyserLigneDeCommande(static_cast<int>(mots.size()), argv.data());
  std::string sortie, erreur;
  int statut = 0;
  switch (ligne.demande) {
    case lemke::Demande::Aide: sortie = lemke::texteAide(); break;
    case lemke::Demande::Version: sortie = lemke::texteVersion(); break;
    case lemke::Demande::Erreur:
      erreur = ligne.message + "\n";
      statut = lemke::kStatutLigneDeCommande;
      break;
    case lemke::Demande::Executer: {
      ligne.reglages.pause = false;
      ligne.reglages.jsonTableaux = pasAPas;
      ligne.reglages.fichiersSansLigne = pasAPas;
      lemke::Sortie out(sortie);
      statut = lemke::executerFichier(out, ligne.reglages);
      break;
    }
  }
  val r = val::object();
  r.set("sortie", octets(sortie));
  r.set("erreur", octets(erreur));
  r.set("statut", statut & 0xff);  // as a POSIX system keeps it
  return r;
}

}  // namespace

EMSCRIPTEN_BINDINGS(lemke) { emscripten::function("lancer", &lancer); }
