/*
 * Turns argv into a LigneDeCommande: a run with its settings and file, a request for the usage or
 * the version, or an error with its one-line message. One table, kOptions, feeds both getopt_long
 * and the usage text, so the two list the same options. The words are read twice: first for --lang
 * alone, so that messages about other options come out in that language, then in full. The value
 * readers return an error text, empty on success, and store a value only when it is good.
 * getopt_long works through global variables, so two calls must not overlap.
 */
#include "lignecommande.h"

#include <getopt.h>

#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#ifndef LEMKE_VERSION
// Used when the build defines no version; texteVersion then gives "lemke dev".
#define LEMKE_VERSION "dev"
#endif

namespace lemke {

// These numbers are written out by hand in the strings of kOptions and texteAide. Changing a
// constant stops the build here until the text, in every language, and the assertion follow.
static_assert(kOrdreToutesSolutions == 16, "the usage text names the largest order of --all");
static_assert(kEnsemblesParDefaut == 10000 && kPartDuDisponible == 0.7,
              "the usage text names the defaults of --max-sets and --max-memory");

namespace {

// Codes for options without a short letter. They start at 256, above any character code, so none
// can be mistaken for 'h', 'q', 'e' or the ':' and '?' that getopt_long returns.
enum OptionLongue : int {
  kNoPause = 256,
  kVersion,
  kCheck,
  kExact,
  kSvg,
  kLexico,
  kLabel,
  kAll,
  kJson,
  kMaxPaths,
  kMaxEquilibria,
  kMaxSeconds,
  kMaxDigits,
  kMaxMemory,
  kMaxPivots,
  kNoMeter,
  kLatex,
  kLatexAutonome,
  kBeamer,
  kGains,
  kThreads,
  kNfg,
  kLang,
  kReadable,
  kMaxSets,
};

// Every option: getopt_long's table, then its line of the usage text.
struct Option {
  const char* nom;
  int argument;  // no_argument or required_argument
  // Either the short letter, which must then stand in the ":hqe" string of analyserLigneDeCommande
  // too, so that -q and --quiet reach the same case, or an OptionLongue.
  int code;
  // Appended to the usage text as it stands, so it carries its own indentation and ends with a
  // newline.
  const char* aide;
};

// The order of the rows is the order of the usage text and of the names in an ambiguity message. A
// new option needs a row here, a code, and a case in the switch of analyserLigneDeCommande;
// without the case it would be reported as an option that is not understood.
const Option kOptions[] = {
    {"help", no_argument, 'h', "  -h, --help        ce texte, puis fin (statut 0)\n"},
    {"version", no_argument, kVersion,
     "      --version     le nom et la version, puis fin (statut 0)\n"},
    {"no-pause", no_argument, kNoPause,
     "      --no-pause    pas d'attente d'une touche a la fin (rien n'est lu au clavier)\n"},
    {"quiet", no_argument, 'q',
     "  -q, --quiet       le probleme lu et le resultat seulement, sans les tableaux des pivots\n"},
    {"explain", no_argument, 'e',
     "  -e, --explain     des lignes d'explication, commencant par \"-- \", entre celles de la "
     "trace\n"},
    {"readable", no_argument, kReadable,
     "      --readable    les tableaux lisibles, a la place de la trace brute : lignes et "
     "colonnes\n"
     "                    nommees, chaque pivot en mots\n"},
    {"exact", no_argument, kExact,
     "      --exact       en nombres rationnels exacts : chaque valeur est ecrite p/q\n"},
    {"check", no_argument, kCheck,
     "      --check       lit le fichier et signale ce qu'il ne dit sans doute pas, sans "
     "resoudre\n"},
    {"svg", required_argument, kSvg,
     "      --svg FICHIER l'image du chemin dans FICHIER (LCP d'ordre 2, jeux de 2 ou 3 "
     "strategies\n"
     "                    par joueur) ; sinon une ligne \"**Image : \" a la fin dit pourquoi\n"},
    {"lexico", no_argument, kLexico,
     "      --lexico      test du rapport lexicographique : les problemes degeneres aboutissent\n"},
    {"label", required_argument, kLabel,
     "      --label K     jeu : le chemin part de l'etiquette K (0 a m-1 joueur 1, m a m+n-1 "
     "joueur 2)\n"},
    {"all", no_argument, kAll,
     "      --all         jeu : les chemins de Lemke-Howson, puis tous les equilibres extremes\n"
     "                    et leurs ensembles convexes maximaux ;\n"
     "                    flcp d'ordre 16 au plus : toutes ses solutions, exactement\n"},
    {"json", required_argument, kJson,
     "      --json FICHIER les evenements de la resolution (probleme, pivots, fin) en JSON Lines\n"
     "                    dans FICHIER\n"},
    {"max-paths", required_argument, kMaxPaths,
     "      --max-paths N jeu avec --all : au plus N chemins (defaut 10000 ; 0 : sans limite)\n"},
    {"max-equilibria", required_argument, kMaxEquilibria,
     "      --max-equilibria N\n"
     "                    jeu avec --all : au plus N equilibres gardes (defaut 1000 ; 0 : sans "
     "limite)\n"},
    {"max-sets", required_argument, kMaxSets,
     "      --max-sets N  jeu avec --all : au plus N ensembles convexes maximaux listes (defaut "
     "10000 ;\n"
     "                    0 : sans limite)\n"},
    {"max-seconds", required_argument, kMaxSeconds,
     "      --max-seconds S au plus S secondes de calcul (defaut 60 avec --all ou --exact, sinon\n"
     "                    sans limite ; 0 : sans limite)\n"},
    {"max-digits", required_argument, kMaxDigits,
     "      --max-digits D avec --exact : au plus D chiffres par nombre (defaut 100000 ; 0 : sans "
     "limite)\n"},
    {"max-pivots", required_argument, kMaxPivots,
     "      --max-pivots N au plus N pivots par chemin avec la regle simple (defaut 2n + 11 ;\n"
     "                    0 : sans limite, --lexico aussi, et --max-seconds 60 par defaut)\n"},
    {"max-memory", required_argument, kMaxMemory,
     "      --max-memory MO au plus MO mega-octets de memoire (defaut celle que le processus "
     "tient\n"
     "                    au depart plus 70 pour cent de la memoire encore disponible, la moindre\n"
     "                    de celle de la machine, de son groupe de controle et de l'espace\n"
     "                    d'adresses ; sinon la moitie de celle de la machine ; 0 : sans "
     "limite)\n"},
    {"no-meter", no_argument, kNoMeter,
     "      --no-meter    pas de ligne d'avancement sur la sortie d'erreur (qui n'en a que si\n"
     "                    c'est un terminal et que la resolution dure)\n"},
    {"latex", required_argument, kLatex,
     "      --latex FICHIER le probleme, le tableau de chaque pivot et la reponse en LaTeX dans\n"
     "                    FICHIER (un fragment, qui demande les paquets booktabs et graphicx)\n"},
    {"latex-standalone", required_argument, kLatexAutonome,
     "      --latex-standalone FICHIER\n"
     "                    la meme chose en document complet (article, booktabs, amsmath, "
     "graphicx)\n"},
    {"beamer", required_argument, kBeamer,
     "      --beamer FICHIER des diapositives Beamer dans FICHIER : le probleme, un pivot par\n"
     "                    diapositive (son tableau, son test du rapport), la reponse\n"},
    {"gains", no_argument, kGains,
     "      --gains       jeu : les matrices sont des gains a maximiser, changes en pertes\n"},
    {"nfg", required_argument, kNfg,
     "      --nfg FICHIER jeu : le jeu lu, en gains, au format de Gambit (NFG 1 R) dans FICHIER ;\n"
     "                    un FICHIER de probleme en .nfg est lu dans ce format\n"},
    {"threads", required_argument, kThreads,
     "      --threads N   les lignes d'un grand pivot exact, et des grands tableaux de la\n"
     "                    trace, partagees entre N fils (defaut 1 pour le pivot, jusqu'a 4\n"
     "                    pour la trace ; la meme sortie)\n"},
    {"lang", required_argument, kLang,
     "      --lang LANGUE les lignes du programme en fr (defaut) ou en (anglais)\n"},
};

// The value of option `nom`: a whole number from 0 to `plus`, written in
// decimal digits only. Returns what is wrong with `texte`, empty when `k`
// was set.
std::string lireEntier(const std::string& nom, const char* texte, long long plus, long long& k,
                       Langue l) {
  const std::string pasUnEntier =
      formater(l, "%s attend un entier positif ou nul, pas %s", nom.c_str(), texte);
  // An empty value, as in "--max-sets=", has no digit for the loop to refuse, so it is caught
  // first.
  if (*texte == '\0') return pasUnEntier;
  long long valeur = 0;
  bool tropGrand = false;
  for (const char* c = texte; *c; ++c) {
    if (*c < '0' || *c > '9') return pasUnEntier;
    // The sum stops growing once it has passed `plus`, so a very long string of digits cannot
    // overflow: with the largest bound used here, 10^12, valeur stays below about 10^13. The scan
    // still goes on to the end, so "99999999999999x" is reported as not a whole number rather than
    // as too large.
    if (!tropGrand) valeur = valeur * 10 + (*c - '0');
    tropGrand = tropGrand || valeur > plus;
  }
  if (tropGrand)
    return formater(l, "%s %s : le nombre est trop grand (au plus %lld)", nom.c_str(), texte, plus);
  k = valeur;
  return {};
}

// A label: from 0 to INT_MAX.
std::string lireEtiquette(const char* texte, int& k, Langue l) {
  long long valeur = 0;
  const std::string faute = lireEntier("--label", texte, INT_MAX, valeur, l);
  // The bound INT_MAX passed above makes this cast lossless. On a fault k keeps the value it had.
  if (faute.empty()) k = static_cast<int>(valeur);
  return faute;
}

// The most a bound of the run can be set to: far beyond any machine.
constexpr long long kBorneMaximale = 1000000000000LL;

// A number of seconds: decimal digits with at most one point among or after
// them ("60", "0.5"), at most kBorneMaximale.
std::string lireSecondes(const char* texte, double& s, Langue l) {
  const std::string faute =
      formater(l, "--max-seconds attend un nombre de secondes positif ou nul, pas %s", texte);
  // Counting characters before the conversion keeps out what strtod would accept by itself: signs,
  // exponents, "inf", "nan" and hexadecimal. "5." and ".5" pass; "." has no digit and "1.2.3" has
  // two points, so both are refused.
  int chiffres = 0, points = 0;
  for (const char* c = texte; *c; ++c) {
    if (*c == '.')
      ++points;
    else if (*c >= '0' && *c <= '9')
      ++chiffres;
    else
      return faute;
  }
  if (chiffres == 0 || points > 1) return faute;
  const double valeur = std::strtod(texte, nullptr);
  // A string of digits too long for a double converts to infinity, which this test refuses as
  // well.
  if (valeur > static_cast<double>(kBorneMaximale))
    return formater(l, "--max-seconds %s : le nombre est trop grand (au plus %lld)", texte,
                    kBorneMaximale);
  s = valeur;
  return {};
}

// The options whose long name begins with `mot` (without its "--"), when
// there are several and none is `mot` itself: getopt_long's ambiguity,
// which it reports as an unknown option. "--a" and "--b", "--a, --b ou --c".
// The index in kOptions of the option of `code`.
std::size_t optionIndex(int code) {
  // There is no end test: `code` must be that of a row of kOptions, or the loop runs off the
  // table. The index also serves for `longues`, which is filled in the same order.
  std::size_t i = 0;
  while (kOptions[i].code != code) ++i;
  return i;
}

std::string candidats(std::string_view mot, Langue l) {
  std::vector<std::string_view> noms;
  for (const Option& o : kOptions) {
    // An exact name is not ambiguous even when it begins another one: "latex" is also the start of
    // "latex-standalone", and getopt_long takes the exact match.
    if (mot == o.nom) return {};
    if (std::string_view(o.nom).starts_with(mot)) noms.push_back(o.nom);
  }
  // With one name the prefix is a valid abbreviation, and with none it is unknown; neither is an
  // ambiguity.
  if (noms.size() < 2) return {};
  std::string liste;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    // The last name is joined by the translated "ou", the others by commas. For "la" the four
    // names give "--label, --latex, --latex-standalone ou --lang"; for "ex" the two give
    // "--explain ou --exact".
    if (i > 0) liste += i + 1 < noms.size() ? ", " : traduire(l, " ou ");
    liste += "--" + std::string(noms[i]);
  }
  return liste;
}

// The language the command line names with --lang (as "--lang X",
// "--lang=X" or a prefix of --lang that names no other option), French
// when it names none or none known: the messages about the other options
// are written in it. "--" ends the options.
Langue langueDemandee(int argc, char** argv) {
  Langue langue = Langue::Francais;
  for (int i = 1; i < argc; ++i) {
    const std::string_view mot = argv[i];
    if (mot == "--") break;
    const std::string_view nom = mot.substr(0, mot.find('='));
    // Five characters is the shortest prefix that can only mean --lang: "--l" and "--la" also
    // begin --label and --latex, while "--lan" begins no other option. getopt_long accepts the
    // same abbreviation.
    if (nom.size() < 5 || !std::string_view("--lang").starts_with(nom)) continue;
    const std::size_t egal = mot.find('=');
    if (egal != std::string_view::npos) {
      langueDuNom(mot.substr(egal + 1), langue);
    } else if (i + 1 < argc) {
      // The next word is the value, so the index moves past it and it is not examined as an option
      // itself.
      langueDuNom(argv[++i], langue);
    }
  }
  return langue;
}

}  // namespace

LigneDeCommande analyserLigneDeCommande(int argc, char** argv) {
  std::vector<option> longues;
  // The null flag makes getopt_long return the option's code instead of storing it through a
  // pointer. The row of zeros added below marks the end of the table.
  for (const Option& o : kOptions) longues.push_back({o.nom, o.argument, nullptr, o.code});
  longues.push_back({nullptr, 0, nullptr, 0});

  LigneDeCommande ligne;
  Reglages& r = ligne.reglages;
  // Read before getopt_long starts, so even an error that comes ahead of --lang on the command
  // line is written in the language it names.
  const Langue l = langueDemandee(argc, argv);
  r.langue = l;
  // Gives back a copy of `ligne` marked as an error, for the caller to return at once. The
  // settings read up to then stay in it, the language among them.
  auto erreur = [&](const std::string& quoi) {
    ligne.demande = Demande::Erreur;
    ligne.message = formater(l, "lemke : %s ; voir lemke --help", quoi.c_str());
    return ligne;
  };
  auto tr = [&](const char* francais) { return std::string(traduire(l, francais)); };
  // --help and --version (the first of them) answer a command line that is
  // understood otherwise: whatever stands before or after them is checked.
  Demande demande = Demande::Executer;
  opterr = 0;  // the messages are ours
  optind = 1;  // from the start, also when called again
  // getopt_long moves what is not an option (the file) behind the options.
  for (int code; (code = getopt_long(argc, argv, ":hqe", longues.data(), nullptr)) != -1;) {
    switch (code) {
      case 'h':
        // The test keeps the first request: "--version --help" gives the version. It goes into
        // `ligne` only after the last check, so "--help" with a bad option is still an error.
        if (demande == Demande::Executer) demande = Demande::Aide;
        break;
      case kVersion:
        if (demande == Demande::Executer) demande = Demande::Version;
        break;
      case kNoPause: r.pause = false; break;
      case 'q': r.silencieux = true; break;
      case 'e': r.expliquer = true; break;
      case kReadable: r.lisible = true; break;
      case kCheck: r.verifier = true; break;
      case kExact: r.exact = true; break;
      case kSvg:
        if (*optarg == '\0') return erreur(tr("--svg attend un nom de fichier, pas un nom vide"));
        r.image = optarg;
        break;
      case kJson:
        if (*optarg == '\0') return erreur(tr("--json attend un nom de fichier, pas un nom vide"));
        r.json = optarg;
        break;
      case kLatex:
      case kLatexAutonome:
        if (*optarg == '\0')
          return erreur(formater(l, "%s attend un nom de fichier, pas un nom vide",
                                 code == kLatex ? "--latex" : "--latex-standalone"));
        // Both options share one file name, and a non-empty name is the sign that one was already
        // given. This is why an empty name has to be refused before: it would let a second option
        // through.
        if (!r.latex.empty())
          return erreur(tr("un seul fichier LaTeX : --latex ou --latex-standalone, une fois"));
        r.latex = optarg;
        r.latexAutonome = code == kLatexAutonome;
        break;
      case kBeamer:
        if (*optarg == '\0') return erreur("--beamer attend un nom de fichier, pas un nom vide");
        r.beamer = optarg;
        break;
      case kGains: r.gains = true; break;
      case kNfg:
        if (*optarg == '\0') return erreur(tr("--nfg attend un nom de fichier, pas un nom vide"));
        r.nfg = optarg;
        break;
      case kLang:
        // The first reading passes over a name it does not know; here it becomes an error, written
        // in the language that reading settled on.
        if (!langueDuNom(optarg, r.langue))
          return erreur(formater(l, "--lang attend fr ou en, pas %s", optarg));
        break;
      case kLexico: r.regle = RegleDePivot::Lexicographique; break;
      case kLabel:
        if (const std::string faute = lireEtiquette(optarg, r.etiquette, l); !faute.empty())
          return erreur(faute);
        break;
      case kAll: r.tous = true; break;
      case kMaxPaths:
      case kMaxEquilibria:
      case kMaxSets:
      case kMaxDigits:
      case kMaxMemory:
      case kMaxPivots: {
        Limites& bornes = r.limites;
        // A reference to the field to set, so the six options share one reader and one upper
        // bound. The last branch takes whatever is left, which is --max-memory: a case label added
        // above needs its own branch, or it would set the memory bound.
        long long& borne = code == kMaxPaths        ? bornes.chemins
                           : code == kMaxEquilibria ? bornes.equilibres
                           : code == kMaxSets       ? bornes.ensembles
                           : code == kMaxDigits     ? bornes.chiffres
                           : code == kMaxPivots     ? bornes.pivots
                                                    : bornes.memoireMo;
        // The full name is looked up from the code, so an abbreviation such as "--max-e" is
        // reported as --max-equilibria.
        const std::string nom = std::string("--") + longues[optionIndex(code)].name;
        if (const std::string faute = lireEntier(nom, optarg, kBorneMaximale, borne, l);
            !faute.empty())
          return erreur(faute);
        break;
      }
      case kMaxSeconds:
        if (const std::string faute = lireSecondes(optarg, r.limites.secondes, l); !faute.empty())
          return erreur(faute);
        break;
      case kNoMeter: r.progres = false; break;
      case kThreads: {
        long long fils = 1;
        if (const std::string faute = lireEntier("--threads", optarg, kFilsMaximum, fils, l);
            !faute.empty())
          return erreur(faute);
        // lireEntier accepts 0, which means no limit for the bounds above but makes no sense as a
        // number of threads.
        if (fils < 1) return erreur(tr("--threads attend au moins 1 fil"));
        r.fils = static_cast<int>(fils);
        break;
      }
      // getopt_long has already stepped past the option, so the word just before optind is the one
      // that lacks its value.
      case ':': return erreur(formater(l, "il manque la valeur de %s", argv[optind - 1]));
      default: {
        // A long option given a value it does not take has its own code in
        // optopt; an unknown or ambiguous long option has 0; a short one, its
        // letter.
        const std::string mot = argv[optind - 1];
        if (mot.starts_with("--")) {
          const std::string nom = mot.substr(0, mot.find('='));
          // Ambiguity is tested first because optopt is 0 for it as for an unknown option. The
          // name is cut at '=' beforehand, so "--ex=3" is still compared as "ex".
          if (const std::string liste = candidats(std::string_view(nom).substr(2), l);
              !liste.empty())
            return erreur(formater(l, "l'option %s est ambigue : %s", nom.c_str(), liste.c_str()));
          // For "--help=3" optopt holds 'h', the code of the option that was recognised, and the
          // message names it without the value.
          if (optopt != 0)
            return erreur(formater(l, "l'option %s ne prend pas de valeur", nom.c_str()));
          return erreur(formater(l, "option inconnue %s", mot.c_str()));
        }
        return erreur(formater(l, "option inconnue -%c", static_cast<char>(optopt)));
      }
    }
  }
  // Checked after the loop so that the order of the two options does not matter. A label that was
  // read is never negative, so the sign tells whether one was given.
  if (r.tous && r.etiquette >= 0)
    return erreur(tr("--all part deja de toutes les etiquettes, sans --label"));
  // The words left from optind on are the files. "lemke a.dat --exact b.dat" is reordered to
  // "lemke --exact a.dat b.dat" with optind 2 and argc 4: two files remain, and the message names
  // the second, b.dat.
  if (argc - optind > 1)
    return erreur(formater(l, "un seul fichier, pas aussi %s", argv[optind + 1]));
  // With no file named, r.fichier keeps the value it was created with.
  if (argc - optind == 1) r.fichier = argv[optind];
  ligne.demande = demande;
  return ligne;
}

std::string texteAide(Langue langue) {
  std::string texte(traduire(
      langue,
      "Usage : lemke [OPTIONS] [FICHIER]\n"
      "Resout le probleme de FICHIER (par defaut ./inputs.dat) par pivotage complementaire\n"
      "et en ecrit chaque etape.\n\nOptions :\n"));
  // Each option's text is translated by itself, between the opening and the exit statuses, so the
  // layout rests on the newlines inside the strings.
  for (const Option& o : kOptions) texte += traduire(langue, o.aide);
  texte += traduire(
      langue,
      "\nStatuts de sortie :\n"
      "  0    le probleme a ete lu et resolu (avec ou sans solution, ou arrete par une limite),\n"
      "       ou son modele est inconnu ;\n"
      "       avec --check : rien a signaler\n"
      "  1    avec --check : quelque chose est signale\n"
      "  2    la ligne de commande n'est pas comprise, ou --label K ne convient pas au probleme "
      "lu\n"
      "       (K hors du jeu, --label, --gains ou --nfg sur un flcp, --all sur un flcp d'ordre "
      "plus\n"
      "       de 16), sans pause\n"
      "  3    la sortie standard ne peut etre ecrite (disque plein, tube ferme) : une ligne sur\n"
      "       l'erreur standard, sans pause\n"
      "  130  interrompu par SIGINT (Ctrl-C), 143 par SIGTERM : arrete comme par une limite,\n"
      "       une ligne le dit, sans pause\n"
      "  255  le fichier ne peut etre ouvert ou lu, ou le probleme ne tient pas en memoire\n");
  return texte;
}

std::string texteVersion() { return std::string("lemke ") + LEMKE_VERSION + "\n"; }

}  // namespace lemke
