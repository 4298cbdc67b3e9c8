// libFuzzer target: whole runs with options taken from the input. Its first
// byte is a mask over the options (one bit each, below); the low three bits
// of its second byte are the K of --label, its five others are kept for
// options to come; the rest is the problem file. The options become a
// command line that the program's own parser reads, and its settings drive
// the program's entry points, executerProbleme or, for --check,
// verifierFichier. Every run must keep the promises of its options:
// - its status is 0 or -1 (255), 2 only for a --label or --all that does not
//   fit the problem; --check's are 0, 1 and -1;
// - a run of status -1 ends on an error message and its one line of detail
//   (under --check, its remarks may follow); a run of status 0 writes no
//   error line, and a line of detail only after an unknown model's message;
// - with --svg, a well-formed picture in which every number is finite, or
//   no file and one line beginning "**Image : ", the last;
// - without its lines beginning "-- ", an --explain run is byte for byte the
//   same run without --explain;
// - the lines of a --quiet run are, in order, lines of the same run without
//   --quiet.
// The command line refuses --all with --label: the message then has the
// form of the program's refusals.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"
#include "lignecommande.h"
#include "main.h"
#include "promesses.h"
#include "verification.h"

using namespace lemke;

namespace {

using promesses::compter;
using promesses::lignes;

// The options of the first byte.
enum Option : std::uint8_t {
  kExact = 1 << 0,
  kLexico = 1 << 1,
  kTous = 1 << 2,
  kEtiquette = 1 << 3,  // --label K, K from the second byte
  kExpliquer = 1 << 4,
  kSilencieux = 1 << 5,
  kVerifier = 1 << 6,
  kImage = 1 << 7,  // --svg into the temporary folder
};
// The bits of the second byte that are K; the others are for options to come.
constexpr std::uint8_t kBitsEtiquette = 0x07;
constexpr std::size_t kEntete = 2;

// The cost of --all and of --exact grows fast with a problem's size (m + n
// for a game, n for an LCP): they are left out on inputs of more than
// kOctetsCouteux bytes, and beyond the sizes below, so that an execution of
// the target (up to three runs) stays within some tens of milliseconds.
// Inputs of more than kOctetsMaximum bytes (after the two of options) are
// not run (campaigns use -max_len=514).
constexpr std::size_t kOctetsCouteux = 300;
constexpr std::size_t kOctetsMaximum = 512;
constexpr int kTailleExacte = 9;
constexpr int kTailleTous = 7;
constexpr int kTailleTousExacte = 5;

// The problem file's name on the command line (it is never opened: the
// input is read from memory).
constexpr const char* kNomFichier = "probleme.dat";

// A folder of this process's own for the pictures, made on first use and
// removed at its exit or its failure.
char dossier[4096];
char chemin[4200];

void retirerDossier() {
  std::error_code e;
  if (dossier[0] != '\0') std::filesystem::remove_all(dossier, e);
}

// The path of the picture in that folder.
const char* cheminImage() {
  if (chemin[0] == '\0') {
    const char* tmp = std::getenv("TMPDIR");
    std::snprintf(dossier, sizeof dossier, "%s/lemke-fuzz-XXXXXX", tmp && *tmp ? tmp : "/tmp");
    if (!mkdtemp(dossier)) std::abort();
    std::snprintf(chemin, sizeof chemin, "%s/image.svg", dossier);
    std::atexit(retirerDossier);
  }
  return chemin;
}

// The problem's size as the program reads it: m + n for a game, n for an
// LCP; 0 when it cannot be read.
int tailleDuProbleme(std::string_view probleme) {
  if (probleme.empty()) return 0;
  std::string copie(probleme);
  Fichier fichier(fmemopen(copie.data(), copie.size(), "r"));
  if (!fichier) std::abort();
  Sortie rien;
  Flux flux(fichier.get());
  std::string motCle;
  if (!lireModele(rien, flux, fichier.get(), motCle)) return 0;
  if (motCle == "flcp") {
    const std::optional<ProblemeLCP> p = lireProblemeLCP(rien, flux);
    return p ? p->n : 0;
  }
  if (motCle == "bimatrix") {
    const std::optional<ProblemeJeu> p = lireProblemeJeu(rien, flux);
    return p ? p->m + p->n : 0;
  }
  return 0;
}

// The options of the mask that an input of that problem can afford.
std::uint8_t abordables(std::uint8_t masque, std::string_view probleme) {
  if (!(masque & (kTous | kExact))) return masque;
  if (probleme.size() > kOctetsCouteux) return masque & ~(kTous | kExact);
  const int taille = tailleDuProbleme(probleme);
  if (taille > kTailleExacte) masque &= ~kExact;
  if (taille > ((masque & kExact) ? kTailleTousExacte : kTailleTous)) masque &= ~kTous;
  return masque;
}

// The command line of the options.
std::vector<std::string> ligneDeCommande(std::uint8_t masque, std::uint8_t suite) {
  std::vector<std::string> a{"lemke", "--no-pause"};
  if (masque & kExact) a.push_back("--exact");
  if (masque & kLexico) a.push_back("--lexico");
  if (masque & kTous) a.push_back("--all");
  if (masque & kEtiquette) {
    a.push_back("--label");
    a.push_back(std::to_string(suite & kBitsEtiquette));
  }
  if (masque & kExpliquer) a.push_back("--explain");
  if (masque & kSilencieux) a.push_back("--quiet");
  if (masque & kVerifier) a.push_back("--check");
  if (masque & kImage) {
    a.push_back("--svg");
    a.push_back(cheminImage());
  }
  a.push_back(kNomFichier);
  return a;
}

// What a run wrote, its status, and its picture if it wrote one.
struct Execution {
  std::string texte;
  int statut = 0;
  bool image = false;
  std::string svg;
};

Execution executer(std::string_view probleme, const Reglages& reglages) {
  std::string copie(probleme);
  // fmemopen refuses an empty buffer; an empty file reads the same.
  Fichier fichier(copie.empty() ? std::fopen("/dev/null", "r")
                                : fmemopen(copie.data(), copie.size(), "r"));
  if (!fichier) std::abort();
  if (!reglages.image.empty()) std::remove(reglages.image.c_str());
  Execution e;
  {
    Sortie out(e.texte);
    e.statut = reglages.verifier ? verifierFichier(out, std::move(fichier), reglages, 0)
                                 : executerProbleme(out, std::move(fichier), reglages);
  }
  if (!reglages.image.empty()) {
    std::ifstream f(reglages.image, std::ios::binary);
    if (f) {
      e.image = true;
      e.svg.assign(std::istreambuf_iterator<char>(f), {});
      f.close();
      std::remove(reglages.image.c_str());
    }
  }
  return e;
}

// What is wrong with a run of --check, or empty.
std::string defautVerification(const Execution& e, const Reglages& r) {
  if (e.image) return "--check a ecrit une image";
  std::vector<std::string_view> l = lignes(e.texte);
  const std::string remarque = r.fichier + ":";
  const std::size_t remarques = compter(l, remarque);
  switch (e.statut) {
    case 0:
      if (remarques != 0 || l.empty() || l.back() != "Rien a signaler dans " + r.fichier)
        return "statut 0 sans \"Rien a signaler\" en fin";
      return {};
    case 1:
      if (remarques == 0 || l.empty() ||
          l.back() != std::to_string(remarques) + " remarque(s) sur " + r.fichier)
        return "statut 1 sans le compte de ses remarques en fin";
      return {};
    case -1:
      // After a failed read, what was noted before it.
      while (!l.empty() && l.back().starts_with(remarque)) l.pop_back();
      return promesses::finSurUneErreur(l);
    default: return "statut " + std::to_string(e.statut) + " de --check";
  }
}

// What is wrong with a run, or empty.
std::string defautExecution(const Execution& e, const Reglages& r) {
  if (r.verifier) return defautVerification(e, r);
  std::vector<std::string_view> l = lignes(e.texte);
  const std::size_t lignesImage = compter(l, kPrefixeImage);
  if (r.image.empty()) {
    if (e.image || lignesImage != 0) return "une image ou sa ligne sans --svg";
  } else if (e.image) {
    if (e.statut == kStatutLigneDeCommande) return "une image apres un reglage refuse";
    if (lignesImage != 0) return "une image et une ligne **Image";
    if (const std::string d = promesses::defautSvg(e.svg); !d.empty()) return "l'image : " + d;
  } else {
    if (lignesImage != 1) return "ni image ni une ligne **Image";
    if (!l.back().starts_with(kPrefixeImage)) return "la ligne **Image n'est pas la derniere";
    l.pop_back();
  }
  switch (e.statut) {
    case -1: return promesses::finSurUneErreur(l);
    case 0:
      if (compter(l, "**Erreur") != 0) return "une ligne d'erreur dans un run de statut 0";
      if (compter(l, kPrefixeDetail) == 0) return {};
      if (l.size() >= 2 && l[l.size() - 2] == promesses::kModeleInconnu)
        return promesses::finSurUneErreur(l);
      return "un detail sans message d'erreur dans un run de statut 0";
    case kStatutLigneDeCommande:
      if (r.etiquette < 0 && !r.tous) return "statut 2 sans --label ni --all";
      if (l.empty() ||
          !(l.back().starts_with("**Erreur --label") || l.back().starts_with("**Erreur --all")))
        return "statut 2 sans son message en fin";
      if (compter(l, kPrefixeDetail) != 0) return "un detail apres un reglage refuse";
      return {};
    default: return "statut " + std::to_string(e.statut);
  }
}

// The text without its lines that begin with kPrefixeExplication.
std::string sansExplications(std::string_view texte) {
  std::string reste;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    const std::string_view ligne = texte.substr(0, fin == texte.npos ? texte.npos : fin + 1);
    if (!ligne.starts_with(kPrefixeExplication)) reste += ligne;
    texte.remove_prefix(ligne.size());
  }
  return reste;
}

// Whether the lines of `partie` are, in order, lines of `tout`.
bool sousSuite(const std::vector<std::string_view>& partie,
               const std::vector<std::string_view>& tout) {
  std::size_t j = 0;
  for (std::string_view ligne : partie) {
    while (j < tout.size() && tout[j] != ligne) ++j;
    if (j == tout.size()) return false;
    ++j;
  }
  return true;
}

[[noreturn]] void echec(const std::vector<std::string>& arguments, const std::string& quoi,
                        const Execution& e) {
  std::string commande;
  for (const std::string& a : arguments) commande += a + " ";
  std::fprintf(stderr, "promesse non tenue : %s\n  %s(statut %d)\n---- sortie ----\n%s\n----\n",
               quoi.c_str(), commande.c_str(), e.statut, e.texte.c_str());
  retirerDossier();
  std::abort();
}

// The run with `reglages`, checked; `variante` says how they differ from
// the command line's (for the message of a failure).
Execution executerVerifie(std::string_view probleme, const Reglages& reglages,
                          const std::vector<std::string>& arguments, const char* variante = "") {
  Execution e = executer(probleme, reglages);
  if (const std::string d = defautExecution(e, reglages); !d.empty())
    echec(arguments, d + variante, e);
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille > kEntete + kOctetsMaximum) return -1;  // not added to the corpus
  std::uint8_t masque = taille > 0 ? donnees[0] : 0;
  const std::uint8_t suite = taille > 1 ? donnees[1] : 0;
  const std::size_t entete = taille < kEntete ? taille : kEntete;
  const std::string_view probleme(reinterpret_cast<const char*>(donnees) + entete, taille - entete);
  masque = abordables(masque, probleme);

  const std::vector<std::string> arguments = ligneDeCommande(masque, suite);
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const LigneDeCommande ligne =
      analyserLigneDeCommande(static_cast<int>(copies.size()), argv.data());
  if (ligne.demande == Demande::Erreur) {
    // The one refusal of these options, in the form of every refusal.
    Execution e;
    e.texte = ligne.message;
    e.statut = kStatutLigneDeCommande;
    if (!(masque & kTous) || !(masque & kEtiquette)) echec(arguments, "option refusee", e);
    if (!ligne.message.starts_with("lemke : ") || !ligne.message.ends_with(" ; voir lemke --help"))
      echec(arguments, "message de refus", e);
    return 0;
  }
  if (ligne.demande != Demande::Executer) std::abort();
  const Reglages& reglages = ligne.reglages;

  const Execution e = executerVerifie(probleme, reglages, arguments);
  if (reglages.expliquer) {
    Reglages sans = reglages;
    sans.expliquer = false;
    const Execution simple = executerVerifie(probleme, sans, arguments, " (sans --explain)");
    if (simple.statut != e.statut || sansExplications(e.texte) != simple.texte)
      echec(arguments, "--explain sans ses lignes \"-- \" n'est pas le run sans --explain", e);
  }
  if (reglages.silencieux) {
    Reglages complet = reglages;
    complet.silencieux = false;
    const Execution tout = executerVerifie(probleme, complet, arguments, " (sans --quiet)");
    if (tout.statut != e.statut || !sousSuite(lignes(e.texte), lignes(tout.texte)))
      echec(arguments, "les lignes de --quiet ne sont pas des lignes du run complet", e);
  }
  return 0;
}
