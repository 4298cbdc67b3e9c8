// The program's entry for the web page: the same command line and the same
// run as the console program's, on Emscripten's in-memory file system, its
// standard output gathered and handed back to JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

#include "catalogue.h"
#include "enmemoire.h"
#include "texteparmorceaux.h"

namespace {

using emscripten::val;

// Bytes as a JavaScript Uint8Array of their own (the program's output is
// bytes, not necessarily UTF-8).
val octets(const std::string& texte) {
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(texte.size(),
                                          reinterpret_cast<const unsigned char*>(texte.data())));
}

// The blocks' bytes as one JavaScript Uint8Array of their own: one copy of
// each block, in order.
val octets(const lemke::TexteParMorceaux& texte) {
  val tableau = val::global("Uint8Array").new_(texte.taille());
  std::size_t position = 0;
  for (const std::string& bloc : texte.blocs()) {
    tableau.call<void>("set",
                       emscripten::typed_memory_view(
                           bloc.size(), reinterpret_cast<const unsigned char*>(bloc.data())),
                       position);
    position += bloc.size();
  }
  return tableau;
}

// Runs the command line `arguments` (an array of strings, the program's name
// left out) as the console program does, never pausing; with `pasAPas` (the
// page's run), the --json file's pivots also carry their tableaux and the
// --svg and --json files are written without a line of their own, so that
// the output stays the console's for the options the user chose. Returns
// {sortie, erreur, statut}: standard output and standard error as bytes, and
// the exit status (0 … 255).
val lancer(val arguments, bool pasAPas) {
  lemke::LigneDeCommande ligne =
      lemke::lireLigneDeCommande(emscripten::vecFromJSArray<std::string>(arguments));
  ligne.reglages.jsonTableaux = pasAPas;
  ligne.reglages.fichiersSansLigne = pasAPas;
  const lemke::ExecutionEnMemoire e = lemke::executerEnMemoire(std::move(ligne));
  val r = val::object();
  r.set("sortie", octets(e.sortie));
  r.set("erreur", octets(e.erreur));
  r.set("statut", e.statut & 0xff);  // as a POSIX system keeps it
  return r;
}

// The catalogue of messages, the program's and the page's: an array of
// [French, English] pairs, for the page's texts in English.
val catalogue() {
  val entrees = val::array();
  for (const lemke::EntreeDuCatalogue& e : lemke::entreesDuCatalogue()) {
    val paire = val::array();
    paire.call<void>("push", std::string(e.francais));
    paire.call<void>("push", std::string(e.anglais));
    entrees.call<void>("push", paire);
  }
  return entrees;
}

}  // namespace

EMSCRIPTEN_BINDINGS(lemke) {
  emscripten::function("lancer", &lancer);
  emscripten::function("catalogue", &catalogue);
}
