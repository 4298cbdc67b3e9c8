#include "lignecommande.h"

#include <getopt.h>

#include <vector>

#ifndef LEMKE_VERSION
// A build that defines this must give a quoted string, since texteVersion appends it to a
// std::string.
#define LEMKE_VERSION "dev"
#endif

namespace {

enum OptionLongue : int {
  kNoPause = 256,
  kVersion,
  kCheck,
  kExact,
};

// Every option: getopt_long's table, then its line of the usage text.
struct Option {
  // Without the leading "--", as getopt_long and candidats expect it.
  const char* nom;
  int argument;  // no_argument or required_argument
  // What getopt_long returns for the option: the letter when it also has a short form, otherwise
  // an OptionLongue. It must be unique, since optionIndex searches by it.
  int code;
  // Copied as it stands into the usage text, so it carries its own indentation and its final line
  // break.
  const char* aide;
};

const Option kOptions[] = {
    {"help", no_argument, 'h', "  -h, --help        ce texte, puis fin (statut 0)\n"},
    {"version", no_argument, kVersion, "      --version     le nom et la version, puis fin (statut 0)\n"},
    {"no-pause", no_argument, kNoPause,
     "      --no-pause    pas d'attente d'une touche a la fin (rien n'est lu au clavier)\n"},
    {"quiet", no_argument, 'q',
     "  -q, --quiet       le probleme lu et le resultat seulement, sans les tableaux des pivots\n"},
    {"explain", no_argument, 'e',
     "  -e, --explain     des lignes d'explication, commencant par \"-- \", entre celles de la trace\n"},
    {"exact", no_argument, kExact,
     "      --exact       en nombres rationnels exacts : chaque valeur est ecrite p/q\n"},
    {"check", no_argument, kCheck,
     "      --check       lit le fichier et signale ce qu'il ne dit sans doute pas, sans resoudre\n"},
};

}  // namespace

LigneDeCommande analyserLigneDeCommande(int argc, char** argv) {
  std::vector<option> longues;
  for (const Option& o : kOptions) longues.push_back({o.nom, o.argument, nullptr, o.code});
  longues.push_back({nullptr, 0, nullptr, 0});

  LigneDeCommande ligne;
  Reglages& r = ligne.reglages;
  auto erreur = [&](const std::string& quoi) {
    ligne.demande = Demande::Erreur;
    ligne.message = "lemke : " + quoi + " ; voir lemke --help";
    return ligne;
  };
  opterr = 0;  // the messages are ours
  optind = 1;  // from the start, also when called again
  // getopt_long moves what is not an option (the file) behind the options.
  for (int code; (code = getopt_long(argc, argv, ":hqe", longues.data(), nullptr)) != -1;) {
    switch (code) {
      case 'h': ligne.demande = Demande::Aide; return ligne;
      case kVersion: ligne.demande = Demande::Version; return ligne;
      case kNoPause: r.pause = false; break;
      case 'q': r.silencieux = true; break;
      case 'e': r.expliquer = true; break;
      case kCheck: r.verifier = true; break;
      case kExact: r.exact = true; break;
      case ':': return erreur(std::string("il manque la valeur de ") + argv[optind - 1]);
      default:
        if (optopt != 0) return erreur(std::string("option inconnue -") + static_cast<char>(optopt));
        return erreur(std::string("option inconnue ") + argv[optind - 1]);
    }
  }
  if (argc - optind > 1) return erreur(std::string("un seul fichier, pas aussi ") + argv[optind + 1]);
  if (argc - optind == 1) r.fichier = argv[optind];
  return ligne;
}

std::string texteAide() {
  std::string texte =
      "Usage : lemke [OPTIONS] [FICHIER]\n"
      "Resout le probleme de FICHIER (par defaut ./inputs.dat) par pivotage complementaire\n"
      "et en ecrit chaque etape.\n\nOptions :\n";
  for (const Option& o : kOptions) texte += o.aide;
  texte +=
      "\nStatuts de sortie :\n"
      "  0    le probleme a ete lu et resolu (avec ou sans solution), ou son modele est inconnu ;\n"
      "       avec --check : rien a signaler\n"
      "  1    avec --check : quelque chose est signale\n"
      "  2    la ligne de commande n'est pas comprise\n"
      "  255  le fichier ne peut etre ouvert ou lu, ou le probleme ne tient pas en memoire\n";
  return texte;
}

std::string texteVersion() { return std::string("lemke ") + LEMKE_VERSION + "\n"; }
