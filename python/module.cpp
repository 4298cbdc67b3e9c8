// lemke._lemke: the console program's run of a command line, for the Python
// package. The command line is read as the program reads it; the run writes
// into a string what the program writes to standard output, never pauses,
// draws no line of progress and, as the web page's run does, writes its
// --json and --svg files without a line of their own, the pivots of the
// JSON events carrying their tableaux. The interpreter's lock is released
// during the run (not while the command line is read: getopt_long keeps its
// place in globals).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include "lignecommande.h"
#include "main.h"
#include "sortie.h"

namespace py = pybind11;

namespace {

// Runs `arguments` (the program's name left out); returns (output, error,
// status): standard output as bytes, standard error as text, and the run's
// status (0, 2, or -1 as executerFichier gives it).
py::tuple executer(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "lemke");
  std::vector<char*> argv;
  for (std::string& mot : arguments) argv.push_back(mot.data());
  argv.push_back(nullptr);
  lemke::LigneDeCommande ligne =
      lemke::analyserLigneDeCommande(static_cast<int>(arguments.size()), argv.data());
  std::string sortie, erreur;
  int statut = 0;
  switch (ligne.demande) {
    case lemke::Demande::Aide: sortie = lemke::texteAide(); break;
    case lemke::Demande::Version: sortie = lemke::texteVersion(); break;
    case lemke::Demande::Erreur:
      erreur = ligne.message;
      statut = lemke::kStatutLigneDeCommande;
      break;
    case lemke::Demande::Executer: {
      ligne.reglages.pause = false;
      ligne.reglages.progres = false;
      ligne.reglages.jsonTableaux = true;
      ligne.reglages.fichiersSansLigne = true;
      py::gil_scoped_release sansVerrou;
      lemke::Sortie out(sortie);
      statut = lemke::executerFichier(out, ligne.reglages);
      break;
    }
  }
  return py::make_tuple(py::bytes(sortie), erreur, statut);
}

}  // namespace

PYBIND11_MODULE(_lemke, m) {
  m.doc() = "The lemke program's run of a command line, its output gathered.";
  m.def("executer", &executer, py::arg("arguments"),
        "Runs the command line (without the program's name) as the console program does, "
        "never pausing; returns (stdout bytes, stderr text, status).");
}
