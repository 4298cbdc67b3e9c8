/*
 * Runs the solver in memory through executerProbleme, or as a child process whose output comes
 * back through pipes, then reads the text it wrote back into numbers and judges them. A
 * ProgrammeLance writes its files, opens its pipes and forks in its constructor; afterwards
 * lireUnPeu does the reading of both streams and attendre the reaping, and the other methods rely
 * on the state these two keep. The readers of displays find a title or a phrase and consume the
 * text after it from the front. The checks gather failure lines in a string, so an empty string
 * means that all holds.
 */
#include "aide.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "flux.h"
#include "main.h"

namespace fs = std::filesystem;

// ------------------------------------------------------------ messages

std::string chiffres(const Vd& v) {
  std::string s;
  // The longest text is a blank, a sign, 17 digits, a point and an exponent such as e+308: 25
  // characters, and the final null, fit.
  char t[32];
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::snprintf(t, sizeof t, "%s%.17g", i ? " " : "", v[i]);
    s += t;
  }
  return s;
}

std::string chiffres(const Mat& M) {
  std::string s;
  for (std::size_t i = 0; i < M.size(); ++i) s += (i ? " | " : "") + chiffres(M[i]);
  return s;
}

// ------------------------------------------------------ runs in memory

Execution executer(Fichier fichier, int erreurOuverture, const Reglages& reglages) {
  Execution e;
  {
    Sortie out(e.sortie);
    out.choisirLangue(reglages.langue);
    e.statut = executerProbleme(out, std::move(fichier), reglages, erreurOuverture);
  }
  return e;
}

Execution executer(const std::string& contenu, const Reglages& reglages) {
  std::string copie = contenu;  // fmemopen wants a writable buffer, alive until the file is closed
  // fmemopen refuses an empty buffer; /dev/null is an empty file.
  Fichier f(copie.empty() ? std::fopen("/dev/null", "r")
                          : fmemopen(copie.data(), copie.size(), "r"));
  return executer(std::move(f), 0, reglages);
}

// ------------------------------------------ temporary folders, gallery

std::string jeuIdentite(int n) {
  std::string A;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) A += std::string(i == j ? "1" : "0") + (j + 1 < n ? " " : "\n");
  const std::string taille = std::to_string(n) + "\n";
  return "#type: bimatrix\n" + taille + taille + "\nA\n" + A + "\nB\n" + A;
}

namespace {

// Rows × colonnes integers from -9 to 9, one row a line.
std::string lignesAuHasard(std::mt19937& hasard, int lignes, int colonnes) {
  std::uniform_int_distribution<int> valeur(-9, 9);
  std::string t;
  for (int i = 0; i < lignes; ++i)
    for (int j = 0; j < colonnes; ++j)
      t += std::to_string(valeur(hasard)) + (j + 1 < colonnes ? " " : "\n");
  return t;
}

}  // namespace

std::string lcpAuHasard(std::mt19937& hasard, int n) {
  // M is drawn in its own statement, before q: C++ fixes no order for two draws within one chain
  // of +, and the same seed must give the same problem.
  const std::string M = lignesAuHasard(hasard, n, n);
  return "#type: flcp\n" + std::to_string(n) + "\n\nM\n" + M + "\nq\n" +
         lignesAuHasard(hasard, 1, n);
}

std::string jeuAuHasard(std::mt19937& hasard, int m, int n) {
  const std::string A = lignesAuHasard(hasard, m, n);
  return "#type: bimatrix\n" + std::to_string(m) + "\n" + std::to_string(n) + "\n\nA\n" + A +
         "\nB\n" + lignesAuHasard(hasard, m, n);
}

DossierTemporaire::DossierTemporaire() {
  // mkdtemp replaces the X's in place and creates the folder, hence a string that can be written.
  // On failure chemin_ stays empty, which the destructor and ProgrammeLance test.
  std::string modele = (fs::temp_directory_path() / "lemke-test-XXXXXX").string();
  if (mkdtemp(modele.data()) != nullptr) chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  if (chemin_.empty()) return;
  std::error_code ignore;
  fs::remove_all(chemin_, ignore);
}

bool ecrireFichiers(const fs::path& dossier, const Fichiers& fichiers) {
  for (const auto& [nom, contenu] : fichiers) {
    const fs::path chemin = dossier / nom;
    std::error_code erreur;
    fs::create_directories(chemin.parent_path(), erreur);
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
    if (!f) return false;
  }
  return true;
}

Fichiers fichiersDu(const fs::path& dossier) {
  Fichiers f;
  std::error_code erreur;
  // Opening and stepping both report through erreur: a missing folder gives an empty map, and a
  // failed step ends the walk with the files found so far.
  for (fs::recursive_directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
       it.increment(erreur))
    if (it->is_regular_file())
      f[it->path().lexically_relative(dossier).generic_string()] = lire(it->path());
  return f;
}

fs::path cheminExemple(const std::string& nom) {
  return fs::path(LEMKE_EXEMPLES) / nom / "inputs.dat";
}

ProblemeLu problemeDeLExemple(const std::string& nom) {
  Fichier f(std::fopen(cheminExemple(nom).string().c_str(), "rb"));
  Sortie rien;
  Flux flux(f.get());
  std::string motCle;
  // lireModele has to come first, as it sets motCle, which chooses the reader: flcp for an LCP,
  // any other word for a game.
  if (!f || !lireModele(rien, flux, f.get(), motCle)) throw std::runtime_error("illisible");
  const FaconDeLire facon{.garderTextes = true};
  if (motCle == "flcp") return *lireProblemeLCP(rien, flux, facon);
  return *lireProblemeJeu(rien, flux, facon);
}

// ------------------------------------------------- runs of the program

namespace {

constexpr int kMinute = 60000;  // in milliseconds, for poll

void fermer(int& fd) {
  if (fd >= 0) close(fd);
  // Without this a second call could close a descriptor that has since received the same number.
  fd = -1;
}

}  // namespace

namespace {

// The folder's inputs.dat, when there is one.
Fichiers avecInputs(const std::optional<std::string>& inputs) {
  if (!inputs) return {};
  return {{"inputs.dat", *inputs}};
}

}  // namespace

ProgrammeLance::ProgrammeLance(const std::optional<std::string>& inputs, Entree entree,
                               const std::vector<std::string>& arguments)
    : ProgrammeLance(avecInputs(inputs), entree, arguments) {}

ProgrammeLance::ProgrammeLance(const Fichiers& fichiers, Entree entree,
                               const std::vector<std::string>& arguments, const char* sortieVers) {
  // Every early return leaves pid_ and the three descriptors at -1. The other methods take this as
  // no process: nothing to read, write or signal, and terminer gives the status -1.
  if (dossier_.chemin().empty() || !ecrireFichiers(dossier_.chemin(), fichiers)) return;

  int tubeEntree[2] = {-1, -1}, tubeSortie[2], tubeErreurs[2];
  if (pipe(tubeSortie) != 0) return;
  const bool sansLecteur = sortieVers && *sortieVers == '\0';
  if (sansLecteur) {  // closed before the fork: the child's copy goes before exec
    close(tubeSortie[0]);
    tubeSortie[0] = -1;
    sortieVers = nullptr;
  }
  if (pipe(tubeErreurs) != 0 || (entree == Entree::tube && pipe(tubeEntree) != 0)) {
    for (int fd : {tubeSortie[0], tubeSortie[1], tubeErreurs[0], tubeErreurs[1]}) close(fd);
    return;
  }
  // argv, made before the fork: the child only calls what is safe after it.
  std::vector<char*> argv{const_cast<char*>(LEMKE_PROGRAMME)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  // The child leaves this branch by execv or _exit alone, so it never runs the parent's
  // destructors, which would remove the temporary folder, nor flushes its copies of the parent's
  // stdio buffers.
  if (pid_ == 0) {
    const int lecture = entree == Entree::tube ? tubeEntree[0] : open("/dev/null", O_RDONLY);
    // Opened before chdir, so a relative sortieVers is taken from the parent's current folder;
    // without O_CREAT the file must already exist.
    const int ecriture = sortieVers ? open(sortieVers, O_WRONLY) : tubeSortie[1];
    if (lecture < 0 || ecriture < 0 || dup2(lecture, 0) < 0 || dup2(ecriture, 1) < 0 ||
        dup2(tubeErreurs[1], 2) < 0 || chdir(dossier_.chemin().c_str()) != 0)
      _exit(127);
    // The streams now have their copies on 0, 1 and 2. If the child kept tubeEntree[1], it would
    // itself hold the writing end of its standard input and never see that input end. Numbers up
    // to 2 are the streams themselves and stay.
    for (int fd : {tubeEntree[0], tubeEntree[1], tubeSortie[0], tubeSortie[1], tubeErreurs[0],
                   tubeErreurs[1]})
      if (fd > 2) close(fd);
    execv(LEMKE_PROGRAMME, argv.data());
    // Reached when execv fails: the parent then sees an ordinary exit with statut 127.
    _exit(127);
  }
  // The parent gives up the child's ends. While it held a writing end of the two output pipes,
  // read could not report their end after the child exits.
  for (int fd : {tubeEntree[0], tubeSortie[1], tubeErreurs[1]})
    if (fd >= 0) close(fd);
  entree_ = tubeEntree[1];
  sortie_ = tubeSortie[0];
  if (sortieVers) fermer(sortie_);
  erreurs_ = tubeErreurs[0];
  // Without a child nothing will come through the pipes, so the object goes back to the state that
  // an early return leaves.
  if (pid_ < 0) {
    fermer(entree_);
    fermer(sortie_);
    fermer(erreurs_);
  }
}

ProgrammeLance::~ProgrammeLance() {
  fermer(entree_);
  fermer(sortie_);
  fermer(erreurs_);
  // Once waited for, the process number may be given to another process, so it is signalled only
  // before that. The folder is removed after this body, when dossier_ is destroyed and the child
  // is gone.
  if (pid_ > 0 && !attendu_) {
    kill(pid_, SIGKILL);
    attendre(true);
  }
}

bool ProgrammeLance::lireUnPeu() {
  // Both streams are watched together: were standard output read alone, a child that fills the
  // pipe of standard error would block there while the test waits for its output.
  pollfd p[2];
  int n = 0;
  for (int fd : {sortie_, erreurs_})
    if (fd >= 0) p[n++] = {fd, POLLIN, 0};
  // A time limit reached (0) and a failed poll (-1) are treated alike. The descriptors stay open,
  // which is how attendreSaFin tells giving up from the end of the output.
  if (n == 0 || poll(p, n, kMinute) <= 0) return false;
  for (int i = 0; i < n; ++i) {
    if (p[i].revents == 0) continue;
    char t[1 << 14];
    // Any event leads here, a hang-up included: read then hands over what is left in the pipe, up
    // to 16384 bytes a call, and returns 0 at its end, upon which the stream is closed.
    const ssize_t lu = read(p[i].fd, t, sizeof t);
    std::string& cible = p[i].fd == sortie_ ? resultat_.sortie : resultat_.erreurs;
    if (lu > 0) {
      cible.append(t, static_cast<std::size_t>(lu));
    } else {
      fermer(p[i].fd == sortie_ ? sortie_ : erreurs_);
    }
  }
  return true;
}

const std::string& ProgrammeLance::lireSortie(std::size_t octets) {
  while (resultat_.sortie.size() < octets && sortie_ >= 0 && lireUnPeu()) {
  }
  return resultat_.sortie;
}

void ProgrammeLance::attendre(bool bloquant) {
  if (pid_ <= 0 || attendu_) return;
  int brut = 0;
  if (waitpid(pid_, &brut, bloquant ? 0 : WNOHANG) != pid_) return;
  attendu_ = true;
  if (WIFEXITED(brut)) {
    resultat_.statut = WEXITSTATUS(brut);
    resultat_.termine = true;
  } else if (WIFSIGNALED(brut)) {
    // A kill by SIGKILL, signal 9, gives 137, and termine stays false.
    resultat_.statut = 128 + WTERMSIG(brut);
  }
}

bool ProgrammeLance::enCours() {
  attendre(false);
  return pid_ > 0 && !attendu_;
}

bool ProgrammeLance::ecrireEntree(std::string_view texte) {
  if (entree_ < 0) return false;
  return write(entree_, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
}

bool ProgrammeLance::signaler(int numero) {
  return pid_ > 0 && !attendu_ && kill(pid_, numero) == 0;
}

ExecutionProgramme ProgrammeLance::terminer() {
  // A child that reads its input to the end would otherwise wait for more while attendreSaFin
  // waits for its output.
  fermer(entree_);
  return attendreSaFin();
}

ExecutionProgramme ProgrammeLance::attendreSaFin() {
  while ((sortie_ >= 0 || erreurs_ >= 0) && lireUnPeu()) {
  }
  if (sortie_ >= 0 || erreurs_ >= 0) {
    // A minute without output: the program hangs.
    if (pid_ > 0 && !attendu_) kill(pid_, SIGKILL);
  }
  fermer(sortie_);
  fermer(erreurs_);
  attendre(true);
  if (!dossier_.chemin().empty()) resultat_.fichiers = fichiersDu(dossier_.chemin());
  return resultat_;
}

ExecutionProgramme lancerProgramme(const std::optional<std::string>& inputs,
                                   const std::vector<std::string>& arguments) {
  ProgrammeLance programme(inputs, ProgrammeLance::Entree::aSaFin, arguments);
  return programme.terminer();
}

ExecutionProgramme lancerAvecFichiers(const Fichiers& fichiers,
                                      const std::vector<std::string>& arguments) {
  ProgrammeLance programme(fichiers, ProgrammeLance::Entree::aSaFin, arguments);
  return programme.terminer();
}

// ----------------------------------------------------- files and lines

std::string nomDeTest(std::string nom) {
  for (char& c : nom)
    if (c == '-') c = '_';
  return nom;
}

std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  // For a file that could not be opened, or an empty one, this inserts nothing and marks s as
  // failed; s.str() is then empty.
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> lignes(std::string_view texte) {
  std::vector<std::string> l;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    // Without a line feed fin is npos and substr takes the rest. "a\n\nb" gives a, an empty line
    // and b, while a final line feed adds no line.
    l.emplace_back(texte.substr(0, fin));
    texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
  }
  return l;
}

std::size_t lireDouble(std::string_view texte, double& valeur) {
#if defined(__cpp_lib_to_chars)
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The length can be shorter than texte: "1.5 x" gives 3. A value out of range gives 0.
  return erreur == std::errc() ? static_cast<std::size_t>(fin - texte.data()) : 0;
#else
  // strtod reads more: blanks and a "+" in front, hexadecimal digits.
  if (texte.empty() || texte.front() == '+' ||
      std::isspace(static_cast<unsigned char>(texte.front())))
    return 0;
  const std::string termine(texte);
  char* fin = nullptr;
  const double v = std::strtod(termine.c_str(), &fin);
  if (fin == termine.c_str()) return 0;
  valeur = v;
  return static_cast<std::size_t>(fin - termine.c_str());
#endif
}

std::size_t compter(std::string_view texte, std::string_view motif) {
  // An empty pattern would be found again at the same place without end, since the search moves on
  // by its length. For the same reason "aa" is counted twice in "aaaa", at 0 and at 2.
  if (motif.empty()) return 0;
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string_view::npos;
       p = texte.find(motif, p + motif.size()))
    ++n;
  return n;
}

// ------------------------------------------------------------ displays

namespace {

// Reading by hand: each reader takes what it recognises from the front of
// `s` and returns false, leaving `s` as it was, when it does not.

bool lireEntier(std::string_view& s, int& valeur) {
  // from_chars takes a minus sign but no plus and no blank in front; a number too large for int
  // fails, with s untouched.
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  if (erreur != std::errc()) return false;
  s.remove_prefix(static_cast<std::size_t>(fin - s.data()));
  return true;
}

// A double as printf's "%f" writes it, "inf" and "nan" included.
bool lireReel(std::string_view& s, double& valeur) {
  const std::size_t longueur = lireDouble(s, valeur);
  s.remove_prefix(longueur);
  return longueur > 0;
}

bool lireTexte(std::string_view& s, std::string_view texte) {
  if (s.substr(0, texte.size()) != texte) return false;
  s.remove_prefix(texte.size());
  return true;
}

// Skips blanks; returns how many.
std::size_t sauterBlancs(std::string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && s[n] == ' ') ++n;
  s.remove_prefix(n);
  return n;
}

// The lines after the first one equal to `titre` (none when there is no such line).
std::vector<std::string> lignesApres(std::string_view texte, std::string_view titre) {
  std::vector<std::string> l = lignes(texte);
  const auto titreTrouve = std::find(l.begin(), l.end(), titre);
  if (titreTrouve == l.end()) return {};
  return {std::next(titreTrouve), l.end()};
}

}  // namespace

Vd vecteurAffiche(std::string_view texte, std::string_view titre) {
  Vd v;
  for (const std::string& ligne : lignesApres(texte, titre)) {
    std::string_view s = ligne;
    int indice;
    double valeur;
    // The tests consume s from left to right, so their order is the line's grammar. The index must
    // equal the number of values read so far: after two values only a line such as "2  0.5" goes
    // on, and another list starting at 0 ends the vector.
    if (!lireEntier(s, indice) || indice != taille(v) || sauterBlancs(s) < 2 ||
        !lireReel(s, valeur) || !s.empty())
      break;
    v.push_back(valeur);
  }
  return v;
}

Mat matriceAffichee(std::string_view texte, std::string_view titre, std::size_t nbLignes) {
  Mat M;
  for (const std::string& ligne : lignesApres(texte, titre)) {
    if (M.size() >= nbLignes) break;
    if (ligne.empty()) continue;
    std::string_view s = ligne;
    Vd rangee;
    sauterBlancs(s);
    while (!s.empty()) {
      double valeur;
      // A line with anything but numbers ends the matrix, and the numbers already read from it are
      // dropped with rangee.
      if (!lireReel(s, valeur)) return M;
      rangee.push_back(valeur);
      sauterBlancs(s);
    }
    // A line of blanks alone ends the matrix, whereas an empty one was skipped above.
    if (rangee.empty()) break;
    M.push_back(rangee);
  }
  return M;
}

std::vector<PivotAffiche> pivotsAffiches(std::string_view trace) {
  std::vector<PivotAffiche> pivots;
  const std::string_view debut = "Iteration ";
  for (std::size_t p = trace.find(debut); p != std::string_view::npos;
       p = trace.find(debut, p + debut.size())) {
    std::string_view s = trace.substr(p + debut.size());
    PivotAffiche pivot;
    // Each step goes on where the last one stopped, and one mismatch drops the whole candidate.
    // "Iteration 3 de lemke : Pivot ligne 1 colonne 4" gives iteration 3, ligne 1 and colonne 4.
    if (lireEntier(s, pivot.iteration) && lireTexte(s, " de lemke : Pivot ligne ") &&
        lireEntier(s, pivot.ligne) && lireTexte(s, " colonne ") && lireEntier(s, pivot.colonne))
      pivots.push_back(pivot);
  }
  return pivots;
}

std::ostream& operator<<(std::ostream& os, const PivotAffiche& p) {
  return os << "iteration " << p.iteration << ": row " << p.ligne << ", column " << p.colonne;
}

std::optional<FinDeMethode> finDeMethode(std::string_view trace) {
  std::optional<FinDeMethode> derniere;
  const std::string_view debut = "Sortie Algo retour ";
  for (std::size_t p = trace.find(debut); p != std::string_view::npos;
       p = trace.find(debut, p + debut.size())) {
    std::string_view s = trace.substr(p + debut.size());
    FinDeMethode fin;
    // The earlier find is replaced only by a complete one, so a later line without all three
    // numbers leaves it in place.
    if (lireEntier(s, fin.retour) && lireTexte(s, " sortie ") && lireEntier(s, fin.sortie) &&
        lireTexte(s, " et variable de terminaison ") && lireEntier(s, fin.terminaison))
      derniere = fin;
  }
  return derniere;
}

// -------------------------------------------------------------- checks

namespace {

// Appends one failure line to `ecarts`.
template <class... Morceaux>
void signaler(std::string& ecarts, const Morceaux&... morceaux) {
  std::ostringstream s;
  s.precision(17);
  (s << ... << morceaux);
  ecarts += s.str() + "\n";
}

// Whether M has `lignes` rows of `colonnes` entries.
bool aLaForme(const Mat& M, std::size_t lignes, std::size_t colonnes) {
  return M.size() == lignes &&
         std::all_of(M.begin(), M.end(), [&](const Vd& l) { return l.size() == colonnes; });
}

// The strategies of positive weight in `poids` whose expected loss is not
// the least of `pertes`, within `tolerance` plus `toleranceRelative` times the
// least loss's size; and whether `poids` is a distribution, within `tolerance`.
void verifierMeilleuresReponses(std::string& ecarts, const Vd& poids, const Vd& pertes,
                                double tolerance, double toleranceRelative, const char* joueur) {
  double somme = 0;
  for (std::size_t k = 0; k < poids.size(); ++k) {
    somme += poids[k];
    // Written as a negated comparison, here and in the other tolerance checks, so that a NaN,
    // which compares false, is reported.
    if (!(poids[k] >= -tolerance))
      signaler(ecarts, joueur, "'s strategy ", k, " has weight ", poids[k]);
  }
  if (!(std::fabs(somme - 1) <= tolerance))
    signaler(ecarts, joueur, "'s weights sum to ", somme, ", not 1");
  // pertes must not be empty, which ecartsEquilibre ensures by refusing sizes of 0.
  const double moindre = *std::min_element(pertes.begin(), pertes.end());
  // With a tolerance of 1e-9, a relative one of 1e-12 and a least loss of -1e6, the margin is 1e-9
  // + 1e-6 = 1.001e-6.
  const double ecartPermis = tolerance + toleranceRelative * std::fabs(moindre);
  for (std::size_t k = 0; k < poids.size(); ++k)
    if (poids[k] > 0 && !(pertes[k] <= moindre + ecartPermis))
      signaler(ecarts, joueur, "'s strategy ", k, " has weight ", poids[k], " but loses ",
               pertes[k], " against a least loss of ", moindre, ": not a best reply");
}

}  // namespace

std::string ecartsLcp(const Mat& M, const Vd& q, const Vd& w, const Vd& z, double tolerance) {
  std::string ecarts;
  const std::size_t n = q.size();
  if (!aLaForme(M, n, n) || w.size() != n || z.size() != n) {
    signaler(ecarts, "sizes: M ", M.size(), " rows, q ", n, ", w ", w.size(), ", z ", z.size(),
             " entries");
    return ecarts;
  }
  for (std::size_t i = 0; i < n; ++i) {
    double Mz = 0;
    for (std::size_t j = 0; j < n; ++j) Mz += M[i][j] * z[j];
    // For M = (2), q = (-4), z = (2) and w = (0), Mz is 4 and the residue is 0 - 4 + 4 = 0.
    if (!(std::fabs(w[i] - Mz - q[i]) <= tolerance))
      signaler(ecarts, "row ", i, ": w - M z = ", w[i] - Mz, ", q = ", q[i]);
    if (!(w[i] >= -tolerance)) signaler(ecarts, "w_", i, " = ", w[i], " < 0");
    if (!(z[i] >= -tolerance)) signaler(ecarts, "z_", i, " = ", z[i], " < 0");
    if (!(std::fabs(w[i] * z[i]) <= tolerance))
      signaler(ecarts, "w_", i, " z_", i, " = ", w[i] * z[i], ", not 0");
  }
  return ecarts;
}

std::string ecartsEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y, double tolerance,
                            double toleranceRelative) {
  std::string ecarts;
  const std::size_t m = x.size(), n = y.size();
  if (m == 0 || n == 0 || !aLaForme(A, m, n) || !aLaForme(B, m, n)) {
    signaler(ecarts, "sizes: x ", m, ", y ", n, " entries, A and B not all ", m, " x ", n);
    return ecarts;
  }
  Vd perte1(m, 0.0), perte2(n, 0.0);  // the expected loss of each pure strategy
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // perte1 is A y and perte2 the transpose of B times x. With both matrices the identity of
      // order 2 and x = y = (0.5, 0.5), each loss is 0.5, so every strategy is a best reply.
      perte1[i] += A[i][j] * y[j];
      perte2[j] += B[i][j] * x[i];
    }
  verifierMeilleuresReponses(ecarts, x, perte1, tolerance, toleranceRelative, "player 1");
  verifierMeilleuresReponses(ecarts, y, perte2, tolerance, toleranceRelative, "player 2");
  return ecarts;
}

// ------------------------------------------------ the gallery, JSON

std::vector<std::string> nomsDesExemples() {
  std::vector<std::string> noms;
  std::error_code erreur;
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES, erreur))
    if (d.is_directory()) noms.push_back(d.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::vector<std::string> valeursAffichees(std::string_view trace, std::string_view titre) {
  std::vector<std::string> r;
  const std::vector<std::string> l = lignes(trace);
  std::size_t i = 0;
  while (i < l.size() && l[i] != titre) ++i;
  // Steps past the title; when it was not found, i is already l.size() and the loop does not run.
  for (++i; i < l.size(); ++i) {
    const std::size_t blancs = l[i].find("  ");
    if (blancs == std::string::npos || l[i].substr(0, blancs) != std::to_string(r.size())) break;
    // Exactly two blanks are dropped, so any padding beyond them stays in the text, which is not
    // converted: "0  1/3" gives 1/3.
    r.push_back(l[i].substr(blancs + 2));
  }
  return r;
}

const ValeurJson* ValeurJson::operator[](std::string_view nom) const {
  for (const auto& [cle, valeur] : membres)
    if (cle == nom) return &valeur;
  return nullptr;
}

namespace {

// A recursive reader of JSON over `t`, from `i`.
class LecteurJson {
 public:
  // t_ is a view, so the text must outlive the reader; the values returned own their strings.
  explicit LecteurJson(std::string_view t) : t_(t) {}
  std::optional<ValeurJson> tout() {
    auto v = valeur();
    blancs();
    if (!v || i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  void blancs() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
      ++i_;
  }
  bool mot(std::string_view m) {
    if (t_.substr(i_, m.size()) != m) return false;
    i_ += m.size();
    return true;
  }
  std::optional<std::string> chaine() {
    if (i_ >= t_.size() || t_[i_] != '"') return std::nullopt;
    std::string r;
    for (++i_; i_ < t_.size(); ++i_) {
      const char c = t_[i_];
      if (c == '"') {
        ++i_;
        return r;
      }
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        r += c;
        continue;
      }
      if (++i_ >= t_.size()) return std::nullopt;
      switch (t_[i_]) {
        case '"':
        case '\\':
        case '/': r += t_[i_]; break;
        case 'n': r += '\n'; break;
        case 't': r += '\t'; break;
        case 'r': r += '\r'; break;
        case 'b': r += '\b'; break;
        case 'f': r += '\f'; break;
        case 'u': {
          if (i_ + 4 >= t_.size()) return std::nullopt;
          const unsigned long code = std::stoul(std::string(t_.substr(i_ + 1, 4)), nullptr, 16);
          if (code >= 0x80) return std::nullopt;  // ours are ASCII
          r += static_cast<char>(code);
          i_ += 4;
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }
  std::optional<ValeurJson> valeur() {
    blancs();
    if (i_ >= t_.size()) return std::nullopt;
    ValeurJson v;
    const char c = t_[i_];
    if (c == '{') {
      v.sorte = ValeurJson::Sorte::Objet;
      ++i_;
      blancs();
      if (mot("}")) return v;
      for (;;) {
        // After a comma a key is required, so an object with a comma before its closing brace is
        // refused.
        blancs();
        auto cle = chaine();
        blancs();
        if (!cle || !mot(":")) return std::nullopt;
        auto membre = valeur();
        if (!membre) return std::nullopt;
        v.membres.emplace_back(*cle, std::move(*membre));
        blancs();
        if (mot("}")) return v;
        if (!mot(",")) return std::nullopt;
      }
    }
    if (c == '[') {
      v.sorte = ValeurJson::Sorte::Tableau;
      ++i_;
      blancs();
      if (mot("]")) return v;
      for (;;) {
        auto element = valeur();
        if (!element) return std::nullopt;
        v.elements.push_back(std::move(*element));
        blancs();
        if (mot("]")) return v;
        if (!mot(",")) return std::nullopt;
      }
    }
    if (c == '"') {
      auto s = chaine();
      if (!s) return std::nullopt;
      v.sorte = ValeurJson::Sorte::Chaine;
      v.texte = *s;
      return v;
    }
    if (mot("null")) return v;
    for (const bool b : {true, false})
      if (mot(b ? "true" : "false")) {
        v.sorte = ValeurJson::Sorte::Booleen;
        v.booleen = b;
        return v;
      }
    const std::size_t debut = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    // Gathers the characters a number can hold without checking their order; lireDouble must then
    // take them all. For "1-2" the run has 3 characters and lireDouble stops after 1, so it is
    // refused.
    while (i_ < t_.size() && std::string_view("0123456789.eE+-").find(t_[i_]) != std::string::npos)
      ++i_;
    if (i_ == debut) return std::nullopt;
    v.sorte = ValeurJson::Sorte::Nombre;
    v.texte = std::string(t_.substr(debut, i_ - debut));
    if (lireDouble(v.texte, v.nombre) != v.texte.size()) return std::nullopt;
    return v;
  }
  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace

std::optional<ValeurJson> lireJson(std::string_view texte) { return LecteurJson(texte).tout(); }

double horlogeDUneSecondeParLecture() {
  // Shared by the whole process and atomic, so threads never get the same reading; it is not
  // reset, so only differences between readings mean anything.
  static std::atomic<long long> lectures{0};
  return static_cast<double>(++lectures);
}

namespace {

// The text of a number with the other sign; a zero ("0", "0.000000") as it
// stands, less a minus.
std::string oppose(const std::string& t) {
  if (t.starts_with("-")) return t.substr(1);
  // The slash covers a zero written as a fraction, such as 0/1; 3/4 becomes -3/4.
  if (t.find_first_not_of("0./") == std::string::npos) return t;
  return "-" + t;
}

}  // namespace

std::vector<std::string> enGainsEsperes(std::vector<std::string> lignes) {
  const std::string pertes = "Pertes esperees : joueur 1 ", milieu = ", joueur 2 ";
  for (std::string& l : lignes) {
    const std::size_t m = l.find(milieu);
    if (!l.starts_with(pertes) || m == std::string::npos) continue;
    // The right side is built in full before l is replaced, so its reads see the old text. A line
    // ending in "joueur 1 0.5, joueur 2 -2" becomes one ending in "joueur 1 -0.5, joueur 2 2".
    l = "Gains esperes : joueur 1 " + oppose(l.substr(pertes.size(), m - pertes.size())) + milieu +
        oppose(l.substr(m + milieu.size()));
  }
  return lignes;
}
