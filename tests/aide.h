// Helpers shared by every test: the runs of a problem (in memory, and as the
// built program in a folder of its own), files and lines, the trace's
// displays read back, and the checks of an LCP solution and of an
// equilibrium. Nothing here depends on GoogleTest: the checks return the
// description of what is wrong, empty when all holds.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "alglin.h"
#include "execution.h"
#include "formatage.h"
#include "lecturefichier.h"
#include "reglages.h"

// The tests name the library's functions as its own code does.
using namespace lemke;

// --- Sizes and failure messages. ---

// The number of entries of a vector (rows of a matrix) as the library's int sizes.
template <class Conteneur>
int taille(const Conteneur& c) {
  return static_cast<int>(c.size());
}

// Every digit of each value (17 significant), separated by blanks; the rows
// of a matrix separated by " | ". For failure messages, where the residues
// that matter lie far below six digits.
std::string chiffres(const Vd& v);
std::string chiffres(const Mat& M);

// --- Runs in memory. ---

// What a run wrote and the status it returned (0 or -1, as executerProbleme returns it).
struct Execution {
  std::string sortie;
  int statut = 0;
};

// The whole run of executerProbleme on `fichier` (null: no file could be
// opened, `erreurOuverture` then the system's error number, 0 for none known),
// with the settings of `reglages` (the plain run by default), in their language.
Execution executer(Fichier fichier, int erreurOuverture = 0, const Reglages& reglages = {});
// The same with the bytes of `contenu` as the problem file.
Execution executer(const std::string& contenu, const Reglages& reglages = {});

// The text that `ecrire` writes to an output (called once with a Sortie on a string).
template <class F>
std::string capture(F&& ecrire) {
  std::string texte;
  {
    Sortie out(texte);
    ecrire(out);
  }
  return texte;
}

// --- Temporary folders and the gallery. ---

// A new empty folder under the system's temporary directory, removed with
// all that it holds at the end of its scope. Its path is empty when it could
// not be made.
class DossierTemporaire {
 public:
  DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  ~DossierTemporaire();

  // The folder's path (empty when it could not be made).
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
};

// Files of a folder: each path relative to the folder ('/' between its
// parts) and the file's bytes.
using Fichiers = std::map<std::string, std::string>;

// Writes each of `fichiers` into `dossier`, making the folders their paths
// name; false when one could not be written.
bool ecrireFichiers(const std::filesystem::path& dossier, const Fichiers& fichiers);
// Every regular file below `dossier`, at any depth.
Fichiers fichiersDu(const std::filesystem::path& dossier);

// The problem file of the gallery's example `nom` (examples/<nom>/inputs.dat).
std::filesystem::path cheminExemple(const std::string& nom);

// The problem of the example `nom`, read with the texts of its numbers
// (std::runtime_error when it cannot be read).
ProblemeLu problemeDeLExemple(const std::string& nom);

// The problem file of the game of n × n strategies whose two loss matrices
// are the identity: degenerate everywhere, with many equilibria.
std::string jeuIdentite(int n);

// The problem file of an LCP of order n, and of a game of m × n strategies,
// whose numbers are integers from -9 to 9 drawn from `hasard` (ties, zeros
// and rays are frequent).
std::string lcpAuHasard(std::mt19937& hasard, int n);
std::string jeuAuHasard(std::mt19937& hasard, int m, int n);

// --- Runs of the built program. ---

// The exit status that the shell sees for a run that returned `statutDuRun`.
inline int statutVuParLeShell(int statutDuRun) { return statutDuRun & 0xff; }

// What the program wrote on its two streams and how it ended.
struct ExecutionProgramme {
  std::string sortie;
  std::string erreurs;
  // The exit status as the shell sees it: the program's, or 128 plus the
  // number of the signal that ended it.
  int statut = -1;
  // Whether the program exited by itself (not by a signal, and not killed
  // here after a minute without any output).
  bool termine = false;
  // Every file its folder holds once it has ended, the given ones included.
  Fichiers fichiers;
};

// The built program, running in a new temporary folder that holds the given
// files (an inputs.dat, say), and removed with it. Its standard output and error are read
// here; its standard input is either /dev/null (at its end) or a pipe that
// the test writes.
// For ProgrammeLance's `sortieVers`: standard output a pipe without reader.
inline constexpr const char kTubeSansLecteur[] = "";

class ProgrammeLance {
 public:
  enum class Entree { aSaFin, tube };

  // Starts the program with `arguments` after its name; `inputs` becomes the
  // folder's inputs.dat (no file when absent). Relative paths in the
  // arguments are taken from that folder.
  explicit ProgrammeLance(const std::optional<std::string>& inputs, Entree entree = Entree::aSaFin,
                          const std::vector<std::string>& arguments = {});
  // The same with `fichiers` written into the folder first; standard output
  // goes to the file `sortieVers` (/dev/full, say) when given, and there is
  // then no output to read; kTubeSansLecteur makes it a pipe whose reading
  // end is closed before the program starts, so that its every write fails.
  ProgrammeLance(const Fichiers& fichiers, Entree entree, const std::vector<std::string>& arguments,
                 const char* sortieVers = nullptr);
  ProgrammeLance(const ProgrammeLance&) = delete;
  ProgrammeLance& operator=(const ProgrammeLance&) = delete;
  // Kills the program if it still runs, waits for it and removes the folder.
  ~ProgrammeLance();

  // Reads its standard output until `octets` bytes have come, the output
  // ends, or a minute passes without anything new (so that a fault fails
  // rather than hangs). Returns all that it wrote so far.
  const std::string& lireSortie(std::size_t octets);
  // Whether it is still running; false once it has exited.
  bool enCours();
  // Writes `texte` to its standard input (the pipe); false when that fails.
  bool ecrireEntree(std::string_view texte);
  // Sends it the signal `numero`; false when it cannot be sent.
  bool signaler(int numero);
  // Closes its standard input, then as attendreSaFin.
  ExecutionProgramme terminer();
  // Reads its output to the end (or until a minute passes without any, when
  // it is killed) and waits for it; its standard input, a pipe, stays open.
  ExecutionProgramme attendreSaFin();

 private:
  // Reads from whichever stream has data; false when both have ended or
  // nothing came for a minute.
  bool lireUnPeu();
  void attendre(bool bloquant);

  DossierTemporaire dossier_;
  pid_t pid_ = -1;
  int entree_ = -1, sortie_ = -1, erreurs_ = -1;
  ExecutionProgramme resultat_;
  bool attendu_ = false;  // the process has been waited for
};

// One whole run of the program with `inputs` as its inputs.dat (none when
// absent), `arguments` after its name, and standard input at its end.
ExecutionProgramme lancerProgramme(const std::optional<std::string>& inputs,
                                   const std::vector<std::string>& arguments = {});
// One whole run of the program in a folder that holds `fichiers` (paths
// relative to it), `arguments` after its name, and standard input at its
// end; the result's `fichiers` are those the folder holds after it.
ExecutionProgramme lancerAvecFichiers(const Fichiers& fichiers,
                                      const std::vector<std::string>& arguments);

// --- Files and lines. ---

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string lire(const std::filesystem::path& chemin);

// `nom` as the name of a parameterised test: each '-' made '_', which
// GoogleTest's names take in its place.
std::string nomDeTest(std::string nom);
// The lines of `texte` without their line feeds; a last line without one
// counts too, an empty text has none.
std::vector<std::string> lignes(std::string_view texte);
// The number of occurrences of `motif` in `texte`, none overlapping.
std::size_t compter(std::string_view texte, std::string_view motif);

// --- The trace's displays, read back. ---

// The double written at the start of `texte` as std::from_chars reads it
// (fixed or scientific notation, "inf" and "nan"; no blank or "+" in front):
// its length, 0 when none stands there. Also where the C++ library has no
// from_chars for doubles (libc++).
std::size_t lireDouble(std::string_view texte, double& valeur);

// The values of the vector displayed ("%d  %6.10f" lines numbered from 0)
// after the first line of `texte` equal to `titre`; empty when there is no such line.
Vd vecteurAffiche(std::string_view texte, std::string_view titre);
// The rows of the matrix displayed (blank-separated numbers, rows separated
// by empty lines or not) after the first line equal to `titre`: at most
// `nbLignes` rows, up to the first line that holds anything but numbers.
Mat matriceAffichee(std::string_view texte, std::string_view titre, std::size_t nbLignes);

// One pivot of a trace: "Iteration <iteration> de lemke : Pivot ligne <ligne> colonne <colonne>".
struct PivotAffiche {
  int iteration, ligne, colonne;
  bool operator==(const PivotAffiche&) const = default;
};
// Writes "iteration <i>: row <r>, column <c>", for failure messages.
std::ostream& operator<<(std::ostream& os, const PivotAffiche& p);
// Every pivot line of a trace, in order.
std::vector<PivotAffiche> pivotsAffiches(std::string_view trace);

// The three numbers of an exit line "Sortie Algo retour <retour> sortie
// <sortie> et variable de terminaison <terminaison>".
struct FinDeMethode {
  int retour, sortie, terminaison;
};
// The last exit line of a trace, if any.
std::optional<FinDeMethode> finDeMethode(std::string_view trace);

// --- Checks of answers. ---

// Whether (w, z) solves the LCP (M, q): w - M z = q, w >= 0, z >= 0 and
// w_i z_i = 0, each within `tolerance`, and every size agrees. Returns one
// line per failure, empty when all holds.
std::string ecartsLcp(const Mat& M, const Vd& q, const Vd& w, const Vd& z, double tolerance);
// Whether the mixed strategies x (player 1, the rows) and y (player 2, the
// columns) are an equilibrium of the game of the m × n loss matrices A and B:
// both are distributions, and each strategy of positive weight has the least
// expected loss against the other's mix, each within `tolerance` (the losses
// within `tolerance` plus `toleranceRelative` times the least loss's size, for
// large losses whose rounding grows with them). Returns one line per failure,
// empty when all holds.
std::string ecartsEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y, double tolerance,
                            double toleranceRelative = 0);

// The lines of a report with each line of expected losses ("Pertes esperees
// : joueur 1 a, joueur 2 b") as a run under --gains writes it, of the game of
// the opposite payoffs: "Gains esperes : joueur 1 -a, joueur 2 -b" (a zero
// keeps its text, the sign of "-0.000000" is dropped).
std::vector<std::string> enGainsEsperes(std::vector<std::string> lignes);

// --- The gallery's names, and JSON read back. ---

// The names of every folder under examples/, sorted.
std::vector<std::string> nomsDesExemples();

// The values a display writes after the line `titre` ("i  value" lines,
// i from 0), as written.
std::vector<std::string> valeursAffichees(std::string_view trace, std::string_view titre);

// A JSON value as the JSON Lines of --json hold them: null, true or false,
// a number, a string, an array or an object (its members in their order).
struct ValeurJson {
  enum class Sorte { Nul, Booleen, Nombre, Chaine, Tableau, Objet } sorte = Sorte::Nul;
  bool booleen = false;
  double nombre = 0;
  std::string texte;  // a string's value; a number's text as written
  std::vector<ValeurJson> elements;
  std::vector<std::pair<std::string, ValeurJson>> membres;
  // The member `nom` of an object, or null when there is none.
  const ValeurJson* operator[](std::string_view nom) const;
};
// The value of one JSON text (blanks around it allowed); nothing when it is
// not exactly one well-formed value.
std::optional<ValeurJson> lireJson(std::string_view texte);

// A clock for the bounds (Limites::horloge) that moves on by one second at
// each reading: a bound of time below a second is reached at the first
// check, on any machine.
double horlogeDUneSecondeParLecture();
