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
#include <utility>
#include <vector>

#include "enmemoire.h"

namespace py = pybind11;

namespace {

// Runs `arguments` (the program's name left out); returns (output, error,
// status): standard output as bytes, standard error as text, and the run's
// status (0, 2, or -1 as executerFichier gives it).
py::tuple executer(std::vector<std::string> arguments) {
  lemke::LigneDeCommande ligne = lemke::lireLigneDeCommande(std::move(arguments));
  ligne.reglages.jsonTableaux = true;
  ligne.reglages.fichiersSansLigne = true;
  lemke::ExecutionEnMemoire e;
  {
    py::gil_scoped_release sansVerrou;
    e = lemke::executerEnMemoire(std::move(ligne));
  }
  return py::make_tuple(py::bytes(e.sortie.texte()), e.erreur, e.statut);
}

}  // namespace

PYBIND11_MODULE(_lemke, m) {
  m.doc() = "The lemke program's run of a command line, its output gathered.";
  m.def("executer", &executer, py::arg("arguments"),
        "Runs the command line (without the program's name) as the console program does, "
        "never pausing; returns (stdout bytes, stderr text, status).");
}
