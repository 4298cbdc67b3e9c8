/*
 * Translates the program's French texts into English and fills in their printf-style formats. The
 * French text itself is the key: callers pass it as written, and a text that has no entry comes
 * back in French instead of failing. The table is kept by reader, in sections; the first English
 * lookup makes a sorted copy, which later lookups search by halves. Formatting goes through the
 * same lookup, then measures the result before writing it. Changing a French text in the code
 * therefore means changing its key here too, to the byte, spaces and line breaks included.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace lemke {

namespace {

// The English of every French text, one section per reader. A format keeps
// its conversions (%d, %s, ...) in the same order in both languages.
constexpr EntreeDuCatalogue kEntrees[] = {
    // The command line and its usage text.
    {"lemke : ", "lemke: "},
    {"*******Lecture correcte\n", "*******Reading correct\n"},
    {"*****Lecture correcte\n", "*****Reading correct\n"},
    {"****Entree dans calcul\n", "****Entering computation\n"},
    {"**Erreur %s\n", "**Error %s\n"},
    {"**Erreur --gains ne s'applique qu'a un jeu bimatriciel\n",
     "**Error --gains applies only to a bimatrix game\n"},
    {"**Erreur --label %d : les etiquettes du jeu vont de 0 a %d (0 a %d pour le joueur 1, %d a %d "
     "pour le joueur 2)\n",
     "**Error --label %d: the labels of the game go from 0 to %d (0 to %d for player 1, %d to %d "
     "for player 2)\n"},
    {"**Erreur --label ne s'applique qu'a un jeu bimatriciel\n",
     "**Error --label applies only to a bimatrix game\n"},
    {"**Erreur --nfg ne s'applique qu'a un jeu bimatriciel\n",
     "**Error --nfg applies only to a bimatrix game\n"},
    {"**NFG : le fichier %s ne peut etre ecrit : %s\n",
     "**NFG: the file %s cannot be written: %s\n"},
    {"\n ************ Tapez sur ENTREE pour continuer *******\n",
     "\n ************ Press ENTER to continue *******\n"},
    {"\n*******Le modele est un FLCP\n*******La methode utilisee est la classique augmentee\n",
     "\n*******The model is an FLCP\n*******The method used is the classical augmented one\n"},
    {"\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
     "matrices de pertes positives)\n",
     "\n*******The model is a bimatrix game\n*******The method is a lemke-howson (on positive loss "
     "matrices)\n"},
    {"\n*******le nom du modele ou de la methode n'est pas reconnu\n",
     "\n*******the name of the model or of the method is not recognised\n"},
    {"il faudrait %lld Mo de travail pour %lld Mo de memoire",
     "%lld MB of work would be needed for %lld MB of memory"},
    {"mot-cle lu : %s ; les modeles connus sont flcp et bimatrix",
     "keyword read: %s; the known models are flcp and bimatrix"},
    {"une allocation a echoue", "an allocation failed"},
    {"**Erreur d'ouverture du fichier\n", "**Error opening the file\n"},
    {"ouverture impossible", "cannot be opened"},
    {"**Erreur memoire insuffisante pour ce probleme\n",
     "**Error not enough memory for this problem\n"},
    {"#######Gains des joueurs changes en pertes (signe change)\n",
     "#######Payoffs of the players changed into losses (sign changed)\n"},
    {"aucun probleme n'a ete resolu", "no problem was solved"},
    {"l'option refusee arrete la resolution", "the refused option stops the solving"},
    {"--all liste toutes les solutions d'un flcp d'ordre %d au plus (ordre lu : %d) : au-dela, "
     "l'enumeration exacte des cones complementaires serait trop longue",
     "--all lists every solution of an flcp of order %d at most (order read: %d): beyond, the "
     "exact enumeration of the complementary cones would take too long"},
    {"  -h, --help        ce texte, puis fin (statut 0)\n",
     "  -h, --help        this text, then exit (status 0)\n"},
    {"      --version     le nom et la version, puis fin (statut 0)\n",
     "      --version     the name and version, then exit (status 0)\n"},
    {"      --no-pause    pas d'attente d'une touche a la fin (rien n'est lu au clavier)\n",
     "      --no-pause    no wait for a key at the end (nothing is read from the keyboard)\n"},
    {"  -q, --quiet       le probleme lu et le resultat seulement, sans les tableaux des pivots\n",
     "  -q, --quiet       the problem read and the result only, without the pivots' tableaux\n"},
    {"  -e, --explain     des lignes d'explication, commencant par \"-- \", entre celles de la "
     "trace\n",
     "  -e, --explain     lines of explanation, beginning with \"-- \", among those of the "
     "trace\n"},
    {"      --readable    les tableaux lisibles, a la place de la trace brute : lignes et "
     "colonnes\n"
     "                    nommees, chaque pivot en mots\n",
     "      --readable    the readable tableaux, in place of the raw trace: rows and columns\n"
     "                    named, each pivot in words\n"},
    {"      --exact       en nombres rationnels exacts : chaque valeur est ecrite p/q\n",
     "      --exact       in exact rational numbers: each value is written p/q\n"},
    {"      --check       lit le fichier et signale ce qu'il ne dit sans doute pas, sans "
     "resoudre\n",
     "      --check       reads the file and reports what it most likely does not say, without "
     "solving\n"},
    {"      --svg FICHIER l'image du chemin dans FICHIER (LCP d'ordre 2, jeux de 2 ou 3 "
     "strategies\n                    par joueur) ; sinon une ligne \"**Image : \" a la fin dit "
     "pourquoi\n",
     "      --svg FILE    the picture of the path in FILE (LCP of order 2, games of 2 or 3 "
     "strategies\n                    per player); otherwise a line \"**Picture: \" at the end "
     "says why\n"},
    {"      --lexico      test du rapport lexicographique : les problemes degeneres aboutissent\n",
     "      --lexico      lexicographic ratio test: degenerate problems terminate\n"},
    {"      --label K     jeu : le chemin part de l'etiquette K (0 a m-1 joueur 1, m a m+n-1 "
     "joueur 2)\n",
     "      --label K     game: the path starts from label K (0 to m-1 player 1, m to m+n-1 player "
     "2)\n"},
    {"      --all         jeu : les chemins de Lemke-Howson, puis tous les equilibres extremes\n   "
     "                 et leurs ensembles convexes maximaux ;\n                    flcp d'ordre 16 "
     "au plus : toutes ses solutions, exactement\n",
     "      --all         game: the Lemke-Howson paths, then every extreme equilibrium\n           "
     "         and their maximal convex sets;\n                    flcp of order 16 at most: all "
     "its solutions, exactly\n"},
    {"      --json FICHIER les evenements de la resolution (probleme, pivots, fin) en JSON Lines\n "
     "                   dans FICHIER\n",
     "      --json FILE   the events of the solving (problem, pivots, end) as JSON Lines\n         "
     "           in FILE\n"},
    {"      --max-paths N jeu avec --all : au plus N chemins (defaut 10000 ; 0 : sans limite)\n",
     "      --max-paths N game with --all: at most N paths (default 10000; 0: no limit)\n"},
    {"      --max-equilibria N\n                    jeu avec --all : au plus N equilibres gardes "
     "(defaut 1000 ; 0 : sans limite)\n",
     "      --max-equilibria N\n                    game with --all: at most N equilibria kept "
     "(default 1000; 0: no limit)\n"},
    {"      --max-seconds S au plus S secondes de calcul (defaut 60 avec --all ou --exact, sinon\n "
     "                   sans limite ; 0 : sans limite)\n",
     "      --max-seconds S at most S seconds of computation (default 60 with --all or --exact,\n  "
     "                  otherwise no limit; 0: no limit)\n"},
    {"      --max-digits D avec --exact : au plus D chiffres par nombre (defaut 100000 ; 0 : sans "
     "limite)\n",
     "      --max-digits D with --exact: at most D digits per number (default 100000; 0: no "
     "limit)\n"},
    {"      --max-memory MO au plus MO mega-octets de memoire (defaut celle que le processus "
     "tient\n"
     "                    au depart plus 70 pour cent de la memoire encore disponible, la moindre\n"
     "                    de celle de la machine, de son groupe de controle et de l'espace\n"
     "                    d'adresses ; sinon la moitie de celle de la machine ; 0 : sans limite)\n",
     "      --max-memory MB at most MB megabytes of memory (default what the process holds at\n"
     "                    the start plus 70 percent of the memory still available, the least of\n"
     "                    the machine's, its control group's and its address space's; otherwise\n"
     "                    half of the machine's; 0: no limit)\n"},
    {"      --max-sets N  jeu avec --all : au plus N ensembles convexes maximaux listes (defaut "
     "10000 ;\n"
     "                    0 : sans limite)\n",
     "      --max-sets N  game with --all: at most N maximal convex sets listed (default 10000;\n"
     "                    0: no limit)\n"},
    {"      --no-meter    pas de ligne d'avancement sur la sortie d'erreur (qui n'en a que si\n    "
     "                c'est un terminal et que la resolution dure)\n",
     "      --no-meter    no progress line on standard error (which has one only when it is\n      "
     "              a terminal and the solving lasts)\n"},
    {"      --latex FICHIER le probleme, le tableau de chaque pivot et la reponse en LaTeX dans\n"
     "                    FICHIER (un fragment, qui demande les paquets booktabs et graphicx)\n",
     "      --latex FILE  the problem, the tableau of each pivot and the answer in LaTeX in\n"
     "                    FILE (a fragment, which needs the packages booktabs and graphicx)\n"},
    {"      --latex-standalone FICHIER\n"
     "                    la meme chose en document complet (article, booktabs, amsmath, "
     "graphicx)\n",
     "      --latex-standalone FILE\n"
     "                    the same as a whole document (article, booktabs, amsmath, graphicx)\n"},
    {"      --beamer FICHIER des diapositives Beamer dans FICHIER : le probleme, un pivot par\n"
     "                    diapositive (son tableau, son test du rapport), la reponse\n",
     "      --beamer FILE Beamer slides in FILE: the problem, one pivot a frame (its tableau,\n"
     "                    its ratio test), the answer\n"},
    {"      --gains       jeu : les matrices sont des gains a maximiser, changes en pertes\n",
     "      --gains       game: the matrices are payoffs to maximise, changed into losses\n"},
    {"      --nfg FICHIER jeu : le jeu lu, en gains, au format de Gambit (NFG 1 R) dans FICHIER "
     ";\n                    un FICHIER de probleme en .nfg est lu dans ce format\n",
     "      --nfg FILE    game: the game read, as payoffs, in Gambit's format (NFG 1 R) in FILE;\n "
     "                   a problem FILE in .nfg is read in that format\n"},
    {"      --threads N   les lignes d'un grand pivot exact, et des grands tableaux de la\n"
     "                    trace, partagees entre N fils (defaut 1 pour le pivot, jusqu'a 4\n"
     "                    pour la trace ; la meme sortie)\n",
     "      --threads N   the rows of a large exact pivot, and of the trace's large tableaux,\n"
     "                    shared among N threads (default 1 for the pivot, up to 4 for the\n"
     "                    trace; the same output)\n"},
    {"      --lang LANGUE les lignes du programme en fr (defaut) ou en (anglais)\n",
     "      --lang LANG   the program's lines in fr (default) or en (English)\n"},
    {"Usage : lemke [OPTIONS] [FICHIER]\nResout le probleme de FICHIER (par defaut ./inputs.dat) "
     "par pivotage complementaire\net en ecrit chaque etape.\n\nOptions :\n",
     "Usage: lemke [OPTIONS] [FILE]\nSolves the problem of FILE (./inputs.dat by default) by "
     "complementary pivoting\nand writes every step.\n\nOptions:\n"},
    {"\nStatuts de sortie :\n  0    le probleme a ete lu et resolu (avec ou sans solution, ou "
     "arrete par une limite),\n       ou son modele est inconnu ;\n       avec --check : rien a "
     "signaler\n  1    avec --check : quelque chose est signale\n  2    la ligne de commande n'est "
     "pas comprise, ou --label K ne convient pas au probleme lu\n       (K hors du jeu, --label, "
     "--gains ou --nfg sur un flcp, --all sur un flcp d'ordre plus\n       de 16), sans pause\n"
     "  3    la sortie standard ne peut etre ecrite (disque plein, tube ferme) : une ligne sur\n"
     "       l'erreur standard, sans pause\n"
     "  130  interrompu par SIGINT (Ctrl-C), 143 par SIGTERM : arrete comme par une limite,\n"
     "       une ligne le dit, sans pause\n  "
     "255  le fichier ne peut etre ouvert ou lu, ou le probleme ne tient pas en memoire\n",
     "\nExit statuses:\n  0    the problem was read and solved (with or without a solution, or "
     "stopped by a limit),\n       or its model is unknown;\n       with --check: nothing to "
     "report\n  1    with --check: something is reported\n  2    the command line is not "
     "understood, or --label K does not fit the problem read\n       (K outside the game, --label, "
     "--gains or --nfg on an flcp, --all on an flcp of order\n       more than 16), without a "
     "pause\n"
     "  3    standard output cannot be written (a full disk, a closed pipe): one line on\n"
     "       standard error, without a pause\n"
     "  130  interrupted by SIGINT (Ctrl-C), 143 by SIGTERM: stopped as by a limit, one line\n"
     "       says so, without a pause\n"
     "  255  the file cannot be opened or read, or the problem does not fit in memory\n"},
    {"lemke : %s ; voir lemke --help", "lemke: %s; see lemke --help"},
    {"%s attend un entier positif ou nul, pas %s", "%s expects a nonnegative integer, not %s"},
    {"%s %s : le nombre est trop grand (au plus %lld)",
     "%s %s: the number is too large (at most %lld)"},
    {"--max-seconds attend un nombre de secondes positif ou nul, pas %s",
     "--max-seconds expects a nonnegative number of seconds, not %s"},
    {"--max-seconds %s : le nombre est trop grand (au plus %lld)",
     "--max-seconds %s: the number is too large (at most %lld)"},
    {" ou ", " or "},
    {"--svg attend un nom de fichier, pas un nom vide",
     "--svg expects a file name, not an empty name"},
    {"--json attend un nom de fichier, pas un nom vide",
     "--json expects a file name, not an empty name"},
    {"%s attend un nom de fichier, pas un nom vide", "%s expects a file name, not an empty name"},
    {"un seul fichier LaTeX : --latex ou --latex-standalone, une fois",
     "one LaTeX file only: --latex or --latex-standalone, once"},
    {"--nfg attend un nom de fichier, pas un nom vide",
     "--nfg expects a file name, not an empty name"},
    {"--lang attend fr ou en, pas %s", "--lang expects fr or en, not %s"},
    {"--threads attend au moins 1 fil", "--threads expects at least 1 thread"},
    {"il manque la valeur de %s", "the value of %s is missing"},
    {"l'option %s est ambigue : %s", "the option %s is ambiguous: %s"},
    {"l'option %s ne prend pas de valeur", "the option %s takes no value"},
    {"option inconnue %s", "unknown option %s"},
    {"option inconnue -%c", "unknown option -%c"},
    {"--all part deja de toutes les etiquettes, sans --label",
     "--all already starts from every label, without --label"},
    {"un seul fichier, pas aussi %s", "one file only, not also %s"},
    {"      --max-pivots N au plus N pivots par chemin avec la regle simple (defaut 2n + 11 ;\n    "
     "                0 : sans limite, --lexico aussi, et --max-seconds 60 par defaut)\n",
     "      --max-pivots N at most N pivots per path with the plain rule (default 2n + 11;\n       "
     "             0: no limit, --lexico too, and --max-seconds 60 by default)\n"},

    // The reading of a problem file.
    {" (une virgule decimale ? le separateur decimal est le point)",
     " (a decimal comma? the decimal separator is the point)"},
    {"%s : la valeur n'est pas un nombre fini", "%s: the value is not a finite number"},
    {"%s : on trouve %s", "%s: found %s"},
    {"Erreur lecture du nom methode", "Error reading the method name"},
    {"\"#type:\" est la, mais aucun nom de modele ne suit",
     "\"#type:\" is there, but no model name follows"},
    {"apres la derniere valeur de la ligne %d de %s", "after the last value of row %d of %s"},
    {"dimension %lld : le probleme n'a aucune ligne", "dimension %lld: the problem has no row"},
    {"est trop grande (au plus %lld)", "is too large (at most %lld)"},
    {"est trop grande : avec m = %lld, m + n depasserait %lld",
     "is too large: with m = %lld, m + n would exceed %lld"},
    {"est trop petite (au moins %d)", "is too small (at least %d)"},
    {"la ligne %s n'est pas prise en entier par le saut de ligne (4 caracteres au plus, fin de "
     "ligne comprise) : %s ; la lecture continue a la colonne %lld",
     "the line %s is not taken whole by the line skip (4 characters at most, line end included): "
     "%s; the reading goes on at column %lld"},
    {"la ligne continue au-dela du saut de ligne %s : %s sera lu comme la suite du fichier",
     "the line goes on beyond the line skip %s: %s will be read as what follows in the file"},
    {"la ligne du nom %s est plus longue que ce que le saut de ligne prend (5 caracteres) : %s "
     "reste et sera lu ensuite",
     "the name line %s is longer than what the line skip takes (5 characters): %s stays and will "
     "be read next"},
    {"la taille %lld %s", "the size %lld %s"},
    {"la taille a plus de chiffres que les entiers n'en tiennent",
     "the size has more digits than the integers hold"},
    {"le fichier commence par une marque d'ordre des octets (UTF-8 avec BOM) : enregistrez-le en "
     "UTF-8 sans BOM ou en ASCII",
     "the file begins with a byte order mark (UTF-8 with BOM): save it in UTF-8 without BOM or in "
     "ASCII"},
    {"le fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ASCII",
     "the file is in UTF-16: save it in UTF-8 or in ASCII"},
    {"le fichier est vide", "the file is empty"},
    {"le fichier ne peut etre lu : %s", "the file cannot be read: %s"},
    {"le fichier se termine a la %s", "the file ends at %s"},
    {"ligne %lld, colonne %lld", "line %lld, column %lld"},
    {"ne convient pas : il faut au moins une colonne",
     "does not fit: at least one column is needed"},
    {"ne convient pas : il faut au moins une ligne", "does not fit: at least one row is needed"},
    {"on attendait \"#type:\" au tout debut, on trouve %s",
     "\"#type:\" was expected at the very beginning, found %s"},
    {"texte ignore %s : %s", "text ignored %s: %s"},
    {"texte jamais lu sur la ligne de la derniere valeur du vecteur : %s",
     "text never read on the line of the vector's last value: %s"},
    {"de separation avant le vecteur", "of separation before the vector"},
    {"de separation avant la matrice", "of separation before the matrix"},
    {"de separation avant A", "of separation before A"},
    {"de separation avant B", "of separation before B"},
    {"du vecteur", "of the vector"},
    {"de la matrice", "of the matrix"},
    {"de A", "of A"},
    {"de B", "of B"},
    {"apres la dimension", "after the dimension"},
    {"apres le nombre de lignes", "after the number of rows"},
    {"apres le nombre de colonnes", "after the number of columns"},
    {"**Erreur dans entree nom matrice\n", "**Error in input matrix name\n"},
    {"**Erreur dans entree Matrice\n", "**Error in input Matrix\n"},
    {"**Erreur dans entree nom vecteur\n", "**Error in input vector name\n"},
    {"**Erreur dans entree vecteur\n", "**Error in input vector\n"},
    {"**Erreur dans entree\n", "**Error in input\n"},
    {"**Erreur dans entree matrice A\n", "**Error in input matrix A\n"},
    {"**Erreur dans entree nom\n", "**Error in input name\n"},
    {"**Erreur dans entree matrice B\n", "**Error in input matrix B\n"},
    {"**Erreur dans entree dimension\n", "**Error in input dimension\n"},
    {"**Erreur dans entree nb ligne\n", "**Error in input nb rows\n"},
    {"**Erreur dans entree nb col\n", "**Error in input nb columns\n"},
    {"**Erreur dans entree nfg\n", "**Error in input nfg\n"},
    {"**Erreur le fichier est un jeu sous forme extensive (EFG)\n",
     "**Error the file is a game in extensive form (EFG)\n"},
    {"**Erreur le jeu a %zu joueur\n", "**Error the game has %zu player\n"},
    {"**Erreur le jeu a %zu joueurs\n", "**Error the game has %zu players\n"},
    {"\"NFG\" au debut du fichier", "\"NFG\" at the beginning of the file"},
    {"\"R\" ou \"D\"", "\"R\" or \"D\""},
    {"chaque joueur a au moins une strategie", "each player has at least one strategy"},
    {"des joueurs", "of the players"},
    {"des strategies du joueur 1", "of the strategies of player 1"},
    {"des strategies du joueur 2", "of the strategies of player 2"},
    {"la fin de l'issue %zu (\"}\") apres les gains des deux joueurs",
     "the end of outcome %zu (\"}\") after the payoffs of both players"},
    {"la fin de la liste %s (\"}\") ou un nom entre guillemets",
     "the end of the list %s (\"}\") or a name between quotes"},
    {"la fin de la liste des strategies (\"}\")", "the end of the list of strategies (\"}\")"},
    {"la fin du fichier", "the end of the file"},
    {"la liste %s", "the list %s"},
    {"la liste %s (\"{\")", "the list %s (\"{\")"},
    {"la liste des strategies (\"{\")", "the list of strategies (\"{\")"},
    {"la valeur n'est pas un nombre fini", "the value is not a finite number"},
    {"la version 1 du format", "version 1 of the format"},
    {"le commentaire", "the comment"},
    {"le gain du joueur 1 de l'issue %zu", "the payoff of player 1 of outcome %zu"},
    {"le gain du joueur 1 du profil %lld", "the payoff of player 1 of profile %lld"},
    {"le gain du joueur 2 de l'issue %zu", "the payoff of player 2 of outcome %zu"},
    {"le gain du joueur 2 du profil %lld", "the payoff of player 2 of profile %lld"},
    {"le guillemet de %s n'est jamais ferme", "the quote of %s is never closed"},
    {"le jeu est deja complet", "the game is already complete"},
    {"le nom de l'issue %zu", "the name of outcome %zu"},
    {"le nombre de strategies d'un joueur (de 1 a %lld)",
     "the number of strategies of a player (from 1 to %lld)"},
    {"le numero d'issue du profil %lld (de 0 a %lld)",
     "the outcome number of profile %lld (from 0 to %lld)"},
    {"le titre du jeu", "the title of the game"},
    {"lemke ne lit que la forme strategique (NFG) d'un jeu a deux joueurs",
     "lemke reads only the strategic form (NFG) of a two-player game"},
    {"lemke ne resout que les jeux a deux joueurs (un jeu bimatriciel)",
     "lemke solves only two-player games (a bimatrix game)"},
    {"les %lld profils de strategies ne tiennent pas dans le reste du fichier",
     "the %lld strategy profiles do not fit in the rest of the file"},
    {"on attendait %s", "%s was expected"},
    {"on attendait %s entre guillemets", "%s was expected between quotes"},
    {"on trouve %s", "found %s"},
    {"une issue (\"{\") ou la fin de la liste des issues (\"}\")",
     "an outcome (\"{\") or the end of the list of outcomes (\"}\")"},
    {"%s : %s", "%s: %s"},
    {"%s : %s, %s", "%s: %s, %s"},
    {"%s : %s\n", "%s: %s\n"},
    {"le nombre %s est lu %s : il n'a aucun chiffre apres 0x",
     "the number %s is read as %s: it has no digit after 0x"},
    {"le nombre %s est lu %s : son exposant n'a pas de chiffres",
     "the number %s is read as %s: its exponent has no digits"},
    {"point de trop dans %s : le nombre lu est %s, la suite %s n'en fait pas partie",
     "one point too many in %s: the number read is %s, the rest %s is no part of it"},
    {"le fichier commence par des octets nuls (\\x00) : ce n'est pas un fichier texte",
     "the file begins with null bytes (\\x00): it is not a text file"},
    {"lecture exacte arretee par la limite --max-seconds (%s s de calcul) pendant le calcul des "
     "valeurs exactes des nombres du fichier, sans reponse ; --max-seconds 0 leve la limite\n",
     "exact reading stopped by the bound --max-seconds (%s s of computation) while the exact "
     "values of the file's numbers were computed, without an answer; --max-seconds 0 lifts the "
     "bound\n"},
    {"lecture exacte arretee par la limite --max-digits (1 chiffre par nombre exact) au nombre de "
     "la ligne %lld, colonne %lld, qui en a %lld, sans reponse ; --max-digits 0 leve la limite\n",
     "exact reading stopped by the bound --max-digits (1 digit per exact number) at the number "
     "of line %lld, column %lld, which has %lld, without an answer; --max-digits 0 lifts the "
     "bound\n"},
    {"lecture exacte arretee par la limite --max-digits (%lld chiffres par nombre exact) au "
     "nombre de la ligne %lld, colonne %lld, qui en a %lld, sans reponse ; --max-digits 0 leve la "
     "limite\n",
     "exact reading stopped by the bound --max-digits (%lld digits per exact number) at the "
     "number of line %lld, column %lld, which has %lld, without an answer; --max-digits 0 lifts "
     "the bound\n"},
    {"une limite a arrete la lecture exacte", "a bound stopped the exact reading"},
    {"**NFG : le fichier %s n'est pas ecrit : le nombre de la ligne %lld, colonne %lld a %lld "
     "chiffres, plus que la limite --max-digits (%lld) ; --max-digits 0 leve la limite\n",
     "**NFG: the file %s is not written: the number of line %lld, column %lld has %lld digits, "
     "more than the bound --max-digits (%lld); --max-digits 0 lifts the bound\n"},

    // The trace.
    {"\n#######Pertes du joueur ", "\n#######Losses of player "},
    {" decalees de ", " shifted by "},
    {" pour les rendre positives\n", " to make them positive\n"},
    {"****Methode Lemke I augmentee ", "****Augmented Lemke method I "},
    {"\n\n**lcp creation matrice et verif\n", "\n\n**lcp matrix creation and check\n"},
    {"\n\n**Entree dans lemke\n", "\n\n**Entering lemke\n"},
    {"\n#######Affichage du probleme la matrice des pertes (val absolue)\n",
     "\n#######Display of the problem: the loss matrix (absolute value)\n"},
    {"\n#######Affichage du probleme le vecteur\n",
     "\n#######Display of the problem: the vector\n"},
    {"\n#######Entree dans la resolution\n", "\n#######Entering the solver\n"},
    {"\n\n*****Dans lcp pour bimatrix game  creation matrice et verif\n",
     "\n\n*****In lcp for bimatrix game  matrix creation and check\n"},
    {"\n\n*****Dans lcp Entree dans lemke-howson pour bimatrix\n",
     "\n\n*****In lcp Entering lemke-howson for bimatrix\n"},
    {"**Parametres dim %d ligne A %d colonnes A %d \n",
     "**Parameters dim %d rows A %d columns A %d \n"},
    {"\n\n##DANS LEMKE\nInit : Pivot ligne ", "\n\n##IN LEMKE\nInit: Pivot row "},
    {" et valeur ", " and value "},
    {"\n##DANS LEMKE Init : Pivot ligne %d colonne %d\n",
     "\n##IN LEMKE Init: Pivot row %d column %d\n"},
    {"\n##DANS LEMKE Init II : Pivot ligne %d colonne %d et premiere entree %d\n",
     "\n##IN LEMKE Init II: Pivot row %d column %d and first entering %d\n"},
    {"\n##DANS LEMKE Depart d'un equilibre : etiquette %d, entree %d\n",
     "\n##IN LEMKE Start from an equilibrium: label %d, entering %d\n"},
    {"\n\n##DANS LEMKE\nIteration %d de lemke : Pivot ligne %d colonne %d\n",
     "\n\n##IN LEMKE\nIteration %d of lemke: Pivot row %d column %d\n"},
    {"\n##Apres pivotage\n#Verif Mat\n", "\n##After pivoting\n#Check Mat\n"},
    {"#vecteur q\n", "#vector q\n"},
    {"\n#vecteur q\n", "\n#vector q\n"},
    {"#base \n", "#basis \n"},
    {"\n##DANS LEMKE Verif Mat et vecteur\n", "\n##IN LEMKE Check Mat and vector\n"},
    {"\n\n##DANS LEMKE\t Iteration %d de lemke : Pivot ligne %d colonne %d",
     "\n\n##IN LEMKE\t Iteration %d of lemke: Pivot row %d column %d"},
    {"\n##Verif Mat et vecteur\n", "\n##Check Mat and vector\n"},
    {"Sortie Algo retour %d sortie %d et variable de terminaison %d\n",
     "Algo exit return %d leaving %d and termination variable %d\n"},
    {"\n\n**Sortie lemke Pas de solutions\n", "\n\n**Lemke exit No solutions\n"},
    {"\n\n**Sortie lemke Verif vecteurs de la base\n", "\n\n**Lemke exit Check basis vectors\n"},
    {"\n**Sortie lemke Verif vecteurs solution\n\n", "\n**Lemke exit Check solution vectors\n\n"},
    {"\n\n******Dans lcp Pas de solutions (Sortie lemke)\n",
     "\n\n******In lcp No solutions (Lemke exit)\n"},
    {"\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n",
     "\n\n*******In lcp Check basis vectors (Lemke exit) \n"},
    {"\n#######Fin resolution retour dans bimatrix\n\n",
     "\n#######End of solution back in bimatrix\n\n"},
    {"\n#######Solution au pb lcp: z\n", "\n#######Solution to the lcp pb: z\n"},
    {"\n\n=========== Chemin %d : %s, etiquette %d ===========\n",
     "\n\n=========== Path %d: %s, label %d ===========\n"},
    {"depart artificiel", "artificial start"},
    {"equilibre %d", "equilibrium %d"},

    // The explanation (--explain).
    {" (a egalite avec la ligne%s", " (tied with row%s"},
    {" (a egalite avec les lignes%s", " (tied with rows%s"},
    {" (joueur %d, strategie %d)", " (player %d, strategy %d)"},
    {"Colonnes du tableau :", "Columns of the tableau:"},
    {"Colonne k = variable k : w_i est la colonne i, z_i la colonne %d + i, z_art (la variable "
     "artificielle, z0 dans la trace) la colonne %d.",
     "Column k = variable k: w_i is column i, z_i column %d + i, z_art (the artificial variable, "
     "z0 in the trace) column %d."},
    {"Chaque ligne i se lit w_i - somme des M[i][j] z_j - z_art = q_i ; la base de depart est w = "
     "q, z = 0.",
     "Each row i reads w_i - sum of M[i][j] z_j - z_art = q_i; the starting basis is w = q, z = "
     "0."},
    {" : regle lexicographique, les lignes divisees par leur coefficient sont comparees sur les "
     "colonnes w_0, w_1, ... de la base de depart ; la ligne %d l'emporte",
     ": lexicographic rule, the rows divided by their coefficient are compared on the columns w_0, "
     "w_1, ... of the starting basis; row %d wins"},
    {" sur la ligne %d a la colonne %s", " over row %d at column %s"},
    {"Aucun q_i n'est negatif : w = q, z = 0 est deja une solution, aucun pivot n'est fait.",
     "No q_i is negative: w = q, z = 0 is already a solution, no pivot is made."},
    {" : la plus basse l'emporte)", ": the lowest wins)"},
    {" : la ligne de z_art est preferee)", ": the row of z_art is preferred)"},
    {"q_%d = %s est le plus negatif%s : z_art entre a la ligne %d, ce qui rend tout q positif ou "
     "nul, et %s sort.",
     "q_%d = %s is the most negative%s: z_art enters at row %d, which makes every q nonnegative, "
     "and %s leaves."},
    {"Ensuite la base reste presque complementaire : la variable qui entre est toujours le "
     "complement de celle qui vient de sortir.",
     "Then the basis stays almost complementary: the entering variable is always the complement of "
     "the one that just left."},
    {"On part d'un equilibre et on abandonne l'etiquette %d : %s, hors de la base, entre.",
     "Starting from an equilibrium, label %d is dropped: %s, out of the basis, enters."},
    {"Aucune ligne ne borne %s : ce chemin ramene au depart artificiel.",
     "No row bounds %s: this path leads back to the artificial start."},
    {"On abandonne l'etiquette de %s : cette variable entre en premier.",
     "The label of %s is dropped: this variable enters first."},
    {"Aucune ligne de joueur %d ne convient au depart : la methode s'arrete.",
     "No row of player %d fits the start: the method stops."},
    {"Premier depart : parmi les lignes %d a %d (joueur %d), la plus petite perte contre %s est a "
     "la ligne %d (%s)%s : %s entre, %s sort.",
     "First start: among rows %d to %d (player %d), the smallest loss against %s is at row %d "
     "(%s)%s: %s enters, %s leaves."},
    {"Second depart : parmi les lignes %d a %d (joueur %d), la plus petite perte contre %s est a "
     "la ligne %d (%s)%s : %s entre, %s sort.",
     "Second start: among rows %d to %d (player %d), the smallest loss against %s is at row %d "
     "(%s)%s: %s enters, %s leaves."},
    {"Rapports q_k / T[k][%d] des lignes a coefficient positif :",
     "Ratios q_k / T[k][%d] of the rows with a positive coefficient:"},
    {" ligne %d : %s", " row %d: %s"},
    {" ; ligne %d : %s", "; row %d: %s"},
    {" aucune", " none"},
    {"Le plus petit rapport est a la ligne %d%s.", "The smallest ratio is at row %d%s."},
    {"Iteration 1 : entre %s, de la paire de l'etiquette abandonnee.",
     "Iteration 1: %s enters, of the pair of the dropped label."},
    {"Iteration %d : entre %s, le complement de %s qui vient de sortir.",
     "Iteration %d: %s enters, the complement of %s which just left."},
    {"Sort %s, la variable de base de la ligne %d.", "%s leaves, the basic variable of row %d."},
    {"z_art vaut maintenant 0 (elle a quitte la base).", "z_art is now 0 (it has left the basis)."},
    {"z_art vaut maintenant %s.", "z_art is now %s."},
    {"Fin apres %d pivot", "End after %d pivot"},
    {"Fin apres %d pivots", "End after %d pivots"},
    {"Fin : aucun pivot n'etait necessaire.", "End: no pivot was needed."},
    {" : une variable de la paire de l'etiquette abandonnee a quitte la base, la base est "
     "complementaire ; chaque strategie jouee est une meilleure reponse.",
     ": a variable of the pair of the dropped label has left the basis, the basis is "
     "complementary; every strategy played is a best response."},
    {" : z_art a quitte la base, la base est complementaire et q donne la solution (w_i z_i = 0 "
     "pour tout i).",
     ": z_art has left the basis, the basis is complementary and q gives the solution (w_i z_i = 0 "
     "for every i)."},
    {" : rien ne borne %s ; ce chemin ramene au depart artificiel.",
     ": nothing bounds %s; this path leads back to the artificial start."},
    {" : la colonne %d de %s, qui devait entrer, n'a aucun coefficient positif ; rien ne borne sa "
     "croissance (un rayon, comme une colonne non bornee du simplexe) : pas de solution trouvee.",
     ": column %d of %s, which was to enter, has no positive coefficient; nothing bounds its "
     "growth (a ray, like an unbounded column of the simplex method): no solution found."},
    {"Fin : la limite de %d pivots est atteinte sans solution (aucune base ne revient : le chemin "
     "est plus long que la limite).",
     "End: the limit of %d pivots is reached without a solution (no basis comes back: the path is "
     "longer than the limit)."},
    {"Fin : la limite de %d pivots est atteinte sans solution (le probleme est degenere et les "
     "pivots tournent en rond ; essayer --lexico).",
     "End: the limit of %d pivots is reached without a solution (the problem is degenerate and the "
     "pivots cycle; try --lexico)."},
    {" : une limite de la resolution est atteinte, sans reponse (la ligne **Attention dit "
     "laquelle).",
     ": a limit of the solving is reached, without an answer (the **Warning line says which)."},
    {"Verification sur le probleme lu : max |w - M z - q| = %s, min w = %s, min z = %s, max w_i "
     "z_i = %s.",
     "Check on the problem as read: max |w - M z - q| = %s, min w = %s, min z = %s, max w_i z_i = "
     "%s."},
    {"Verification sur les pertes lues : perte esperee du joueur 1 = %s, du joueur 2 = %s.",
     "Check on the losses as read: expected loss of player 1 = %s, of player 2 = %s."},
    {"Joueur %d : support %s", "Player %d: support %s"},
    {" ; strategie %d : perte %s, meilleure reponse", "; strategy %d: loss %s, best response"},
    {" ; strategie %d : perte %s, pas une meilleure reponse",
     "; strategy %d: loss %s, not a best response"},
    {"Apres les chemins, l'enumeration des sommets des deux polyedres de meilleure reponse donne "
     "chaque equilibre extreme : un sommet x et un sommet y dont les etiquettes couvrent toutes "
     "les etiquettes 0 a %d",
     "After the paths, the enumeration of the vertices of the two best-response polyhedra gives "
     "every extreme equilibrium: a vertex x and a vertex y whose labels cover all the labels 0 to "
     "%d"},
    {"Apres les chemins, l'enumeration des sommets des deux polyedres de meilleure reponse donne "
     "chaque equilibre extreme : un sommet x et un sommet y dont les etiquettes couvrent toutes "
     "les etiquettes 0 a %d (enumeration interrompue)",
     "After the paths, the enumeration of the vertices of the two best-response polyhedra gives "
     "every extreme equilibrium: a vertex x and a vertex y whose labels cover all the labels 0 to "
     "%d (enumeration interrupted)"},
    {"Un ensemble convexe maximal : des strategies extremes X du joueur 1 et Y du joueur 2 dont "
     "chaque paire est un equilibre, et qu'aucune autre ne prolonge ; tout melange de X contre "
     "tout melange de Y est encore un equilibre",
     "A maximal convex set: extreme strategies X of player 1 and Y of player 2 of which every pair "
     "is an equilibrium, and that no other extends; every mixture of X against every mixture of Y "
     "is still an equilibrium"},

    // The report of the answer.
    {"%s, etiquette %d : %d pivot", "%s, label %d: %d pivot"},
    {"%s, etiquette %d : %d pivots", "%s, label %d: %d pivots"},
    {"%s par la limite %s (%s)%s ; %s 0 leve la limite\n",
     "%s by the limit %s (%s)%s; %s 0 lifts the limit\n"},
    {"resolution arretee", "solving stopped"},
    {"recherche arretee", "search stopped"},
    {" apres %d pivot, sans reponse", " after %d pivot, without an answer"},
    {" apres %d pivots, sans reponse", " after %d pivots, without an answer"},
    {"\n*******Affichage du probleme la matrice\n",
     "\n*******Display of the problem: the matrix\n"},
    {"*******Affichage du probleme le vecteur\n", "*******Display of the problem: the vector\n"},
    {"\nEntree dans la resolution\n", "\nEntering the solver\n"},
    {"\n*******Affichage matrice des pertes du joueur 1 (val positive)\n",
     "\n*******Display loss matrix of player 1 (positive values)\n"},
    {"\n*******Affichage matrice des pertes du joueur 2 (val positive)\n",
     "\n*******Display loss matrix of player 2 (positive values)\n"},
    {"Pas de solution", "No solution"},
    {"Solution w\n", "Solution w\n"},
    {"Solution z\n", "Solution z\n"},
    {"Solution x\n", "Solution x\n"},
    {"Solution y\n", "Solution y\n"},
    {"\nfin\n\n", "\nend\n\n"},
    {"\n*******Affichage des strategies mixtes*******\n",
     "\n*******Display of the mixed strategies*******\n"},
    {"Strategies du joueur %d :", "Strategies of player %d:"},
    {" (liste peut-etre incomplete)", " (list possibly incomplete)"},
    {"\n*******Equilibres extremes du jeu%s*******\n",
     "\n*******Extreme equilibria of the game%s*******\n"},
    {"\nEquilibre %zu\n", "\nEquilibrium %zu\n"},
    {"Pertes esperees : joueur 1 ", "Expected losses: player 1 "},
    {", joueur 2 ", ", player 2 "},
    {"Gains esperes : joueur 1 ", "Expected payoffs: player 1 "},
    {"\nAtteint par aucun chemin de Lemke-Howson\n", "\nReached by no Lemke-Howson path\n"},
    {"\nAtteint par :\n", "\nReached by:\n"},
    {"le chemin %zu (%s) aboutit a une base complementaire sans equilibre certifie, non comptee : "
     "%s",
     "path %zu (%s) ends at a complementary basis without a certified equilibrium, not counted: "
     "%s"},
    {"\nRetour au depart artificiel :\n", "\nBack to the artificial start:\n"},
    {"des chemins se sont arretes a la limite de pivots : la liste peut manquer des equilibres ; "
     "--lexico termine les jeux degeneres\n",
     "some paths stopped at the pivot limit: the list may miss equilibria; --lexico terminates on "
     "degenerate games\n"},
    {"\nChemins arretes par la limite de pivots (jeu degenere, ou chemin trop long : essayer "
     "--lexico) :\n",
     "\nPaths stopped by the pivot limit (degenerate game, or path too long: try --lexico):\n"},
    {"\n*******Ensembles convexes maximaux d'equilibres%s*******\n",
     "\n*******Maximal convex sets of equilibria%s*******\n"},
    {"Ensemble %zu : equilibre ", "Set %zu: equilibrium "},
    {"Ensemble %zu : equilibres ", "Set %zu: equilibria "},
    {"\nNombre d'equilibres extremes : %zu%s\n", "\nNumber of extreme equilibria: %zu%s\n"},
    {"Nombre d'equilibres atteints par les chemins : %s\n",
     "Number of equilibria reached by the paths: %s\n"},
    {"Nombre d'ensembles convexes maximaux : %zu%s\n", "Number of maximal convex sets: %zu%s\n"},
    {" : aucun equilibre trouve jusque-la, d'autres peuvent manquer",
     ": no equilibrium found so far, others may be missing"},
    {" : l'equilibre trouve jusque-la est liste, d'autres peuvent manquer",
     ": the equilibrium found so far is listed, others may be missing"},
    {" : les %zu equilibres trouves jusque-la sont listes, d'autres peuvent manquer",
     ": the %zu equilibria found so far are listed, others may be missing"},
    {" et ", " and "},
    {"\n*******Toutes les solutions du LCP (sommets complementaires)*******\n",
     "\n*******All the solutions of the LCP (complementary vertices)*******\n"},
    {"\nSolution %zu (trouvee par la methode de Lemke)\n",
     "\nSolution %zu (found by Lemke's method)\n"},
    {"\nSolution %zu\n", "\nSolution %zu\n"},
    {"\nDirection %zu (dw = M dz, somme des dz egale a 1)\n",
     "\nDirection %zu (dw = M dz, sum of the dz equal to 1)\n"},
    {"Direction w\n", "Direction w\n"},
    {"Direction z\n", "Direction z\n"},
    {"\nEnsembles convexes maximaux de solutions :\n", "\nMaximal convex sets of solutions:\n"},
    {"  ensemble %zu : solution %s", "  set %zu: solution %s"},
    {"  ensemble %zu : solutions %s", "  set %zu: solutions %s"},
    {", direction %s", ", direction %s"},
    {", directions %s", ", directions %s"},
    {"Toute combinaison convexe des solutions d'un meme ensemble est aussi une solution : il y en "
     "a une infinite\n",
     "Every convex combination of the solutions of one set is also a solution: there are "
     "infinitely many\n"},
    {"Toute combinaison convexe des solutions d'un meme ensemble, plus toute combinaison a "
     "coefficients positifs de ses directions, est aussi une solution : il y en a une infinite\n",
     "Every convex combination of the solutions of one set, plus any combination of its directions "
     "with positive coefficients, is also a solution: there are infinitely many\n"},
    {"\nLes solutions sont isolees : aucun point entre deux d'entre elles n'est une solution\n",
     "\nThe solutions are isolated: no point between two of them is a solution\n"},
    {"\nNombre de solutions extremes : %zu\n", "\nNumber of extreme solutions: %zu\n"},
    {"La methode de Lemke a trouve la solution %d\n", "Lemke's method found solution %d\n"},
    {"La methode de Lemke n'a trouve aucune de ces solutions\n",
     "Lemke's method found none of these solutions\n"},
    {"M est une P-matrice (tous ses mineurs principaux sont positifs) : la solution est unique, "
     "pour tout q\n",
     "M is a P-matrix (all its principal minors are positive): the solution is unique, for every "
     "q\n"},
    {"M n'est pas une P-matrice (un de ses mineurs principaux n'est pas positif)\n",
     "M is not a P-matrix (one of its principal minors is not positive)\n"},
    {"Aucune solution : q n'est dans aucun des cones complementaires\n",
     "No solution: q lies in none of the complementary cones\n"},
    {"La ligne %d le prouve : q_%d < 0 et aucun M_%dj n'est positif, donc w_%d = q_%d + (M z)_%d < "
     "0 pour tout z >= 0\n",
     "Row %d proves it: q_%d < 0 and no M_%dj is positive, so w_%d = q_%d + (M z)_%d < 0 for every "
     "z >= 0\n"},
    {" : aucune solution trouvee jusque-la, d'autres peuvent manquer",
     ": no solution found so far, others may be missing"},
    {" : la solution trouvee jusque-la est listee, d'autres peuvent manquer",
     ": the solution found so far is listed, others may be missing"},
    {" : les %zu solutions trouvees jusque-la sont listees, d'autres peuvent manquer",
     ": the %zu solutions found so far are listed, others may be missing"},
    {"la limite de pivots est atteinte : rien n'est prouve, une solution peut exister ; "
     "--max-pivots N la repousse (0 : aucune), --lexico termine les problemes degeneres",
     "the pivot limit is reached: nothing is proven, a solution may exist; --max-pivots N moves it "
     "(0: none), --lexico terminates on degenerate problems"},
    {"aucun equilibre trouve (la limite de pivots est atteinte), mais tout jeu en a un : essayer "
     "--max-pivots 0, --lexico, une autre etiquette (--label K) ou --exact\n",
     "no equilibrium found (the pivot limit is reached), but every game has one: try --max-pivots "
     "0, --lexico, another label (--label K) or --exact\n"},
    {"aucun equilibre trouve (le chemin s'arrete sans base complementaire), mais tout jeu en a un "
     ": essayer --lexico, une autre etiquette (--label K) ou --exact\n",
     "no equilibrium found (the path stops without a complementary basis), but every game has one: "
     "try --lexico, another label (--label K) or --exact\n"},

    // The checks of the answer (certification, doubts).
    {"**Attention : ", "**Warning: "},
    {"**Detail : ", "**Detail: "},
    {"resultat douteux : %s ; --exact donne la reponse exacte",
     "doubtful result: %s; --exact gives the exact answer"},
    {"M n'est pas semi-definie positive : ce rayon ne prouve pas qu'il n'y a pas de solution (une "
     "solution peut exister)",
     "M is not positive semidefinite: this ray does not prove that there is no solution (a "
     "solution may exist)"},
    {"en exact, %s et %s sont tous deux positifs", "exactly, %s and %s are both positive"},
    {"en exact, %s vaut %s, une valeur negative", "exactly, %s is %s, a negative value"},
    {"en exact, la colonne de %s a un coefficient positif a la ligne %d : ce rayon vient de "
     "l'arrondi",
     "exactly, the column of %s has a positive coefficient at row %d: this ray comes from "
     "rounding"},
    {"en exact, la strategie %d du joueur %d est jouee sans etre une meilleure reponse",
     "exactly, strategy %d of player %d is played without being a best response"},
    {"en exact, un joueur ne joue aucune strategie", "exactly, a player plays no strategy"},
    {"en exact, z_art reste dans la base", "exactly, z_art stays in the basis"},
    {"la base finale est singuliere en exact", "the final basis is singular exactly"},
    {"%s_%zu n'est pas un nombre fini (%s) : les calculs ont deborde",
     "%s_%zu is not a finite number (%s): the computations overflowed"},
    {"a l'iteration %d, le pivot (ligne %d, colonne %d) vaut %s, un residu d'arrondi a cote de %s "
     "dans sa ligne et sa colonne",
     "at iteration %d, the pivot (row %d, column %d) is %s, a rounding residue beside %s in its "
     "row and its column"},
    {"la strategie %d du joueur %d a un poids negatif : %s",
     "strategy %d of player %d has a negative weight: %s"},
    {"la strategie %d du joueur %d est jouee sans etre une meilleure reponse (perte %s contre %s)",
     "strategy %d of player %d is played without being a best response (loss %s against %s)"},
    {"le rapport de la ligne %d (%s) depasse la valeur de depart des regles de pivot : ce rayon "
     "n'en est pas un",
     "the ratio of row %d (%s) exceeds the starting value of the pivot rules: this ray is none"},
    {"w - M z = q n'est pas verifie : ecart %s", "w - M z = q does not hold: gap %s"},
    {"w a une composante negative : %s", "w has a negative component: %s"},
    {"w_i z_i = 0 n'est pas verifie : %s", "w_i z_i = 0 does not hold: %s"},
    {"z a une composante negative : %s", "z has a negative component: %s"},
    {"chiffres imprimes faux (plus de 1e-10, ou de 1e-9 en relatif, loin des valeurs exactes) ; "
     "valeurs exactes : %s\n",
     "wrong printed digits (more than 1e-10, or 1e-9 relative, away from the exact values); "
     "exact values: %s\n"},
    {"en exact, z0 vaut 0 au bout du chemin : ce point est une solution, et non un rayon",
     "exactly, z0 is 0 at the end of the path: this point is a solution, not a ray"},
    {"Chemin %zu (%s) : sa base complementaire finale ne donne aucun equilibre certifie (%s) ; "
     "non comptee, la liste complete n'en depend pas\n",
     "Path %zu (%s): its final complementary basis gives no certified equilibrium (%s); not "
     "counted, the complete list does not depend on it\n"},
    {"z0 vaut %s a la fin du chemin, 0 aux arrondis pres : ce point est peut-etre une solution",
     "z0 is %s at the end of the path, 0 up to rounding: this point may be a solution"},
    {"en exact, la strategie %d du joueur %d a un poids imprime negatif : %s",
     "exactly, strategy %d of player %d has a negative printed weight: %s"},
    {"en exact, les poids imprimes du joueur %d ont pour somme %s, loin de 1",
     "exactly, the printed weights of player %d sum to %s, far from 1"},
    {"en exact, la strategie %d du joueur %d est jouee mais perd %s de plus qu'une meilleure "
     "reponse contre les strategies imprimees, plus que l'arrondi des chiffres imprimes "
     "n'explique (%s)",
     "exactly, strategy %d of player %d is played but loses %s more than a best response "
     "against the printed strategies, more than the rounding of the printed digits explains "
     "(%s)"},

    // The bounds of a run and its interruptions.
    {" s de calcul", " s of computation"},
    {" Mo de memoire", " MB of memory"},
    {" chiffre par nombre exact", " digit per exact number"},
    {" chiffres par nombre exact", " digits per exact number"},
    {" chemin", " path"},
    {" chemins", " paths"},
    {" equilibre", " equilibrium"},
    {" equilibres", " equilibria"},
    {"resolution interrompue par le signal %s apres %d pivot, sans reponse\n",
     "run interrupted by the signal %s after %d pivot, no answer\n"},
    {"resolution interrompue par le signal %s apres %d pivots, sans reponse\n",
     "run interrupted by the signal %s after %d pivots, no answer\n"},
    {"recherche interrompue par le signal %s", "search interrupted by the signal %s"},
    // The output that cannot be written (standard error).
    {"la sortie standard ne peut etre ecrite : %s\n", "standard output cannot be written: %s\n"},
    {" ensemble", " set"},
    {" ensembles", " sets"},
    {"recherche des ensembles convexes arretee", "search for the convex sets stopped"},
    {" : tous les equilibres extremes sont listes, mais seulement l'ensemble trouve jusque-la, "
     "d'autres peuvent manquer",
     ": every extreme equilibrium is listed, but only the set found so far, others may be "
     "missing"},
    {" : tous les equilibres extremes sont listes, mais seulement les %zu ensembles trouves "
     "jusque-la, d'autres peuvent manquer",
     ": every extreme equilibrium is listed, but only the %zu sets found so far, others may be "
     "missing"},
    {"Le test de P-matrice n'a pas ete termine : la recherche a ete arretee pendant ce test\n",
     "The P-matrix test was not finished: the search was stopped during it\n"},
    {"Le test de P-matrice n'a pas ete fait : la recherche a ete arretee avant ce test\n",
     "The P-matrix test was not done: the search was stopped before it\n"},

    // Files written beside the trace.
    {"le fichier %s ne peut etre ecrit : %s\n", "the file %s cannot be written: %s\n"},
    {"pas d'image, %s\n", "no picture, %s\n"},
    {"pas de fichier, %s\n", "no file, %s\n"},
    {"**Image : ", "**Picture: "},
    {"**JSON : ", "**JSON: "},
    {"**LaTeX : ", "**LaTeX: "},
    {"**Beamer : ", "**Beamer: "},
    {"c'est le fichier du probleme, qui n'est jamais remplace",
     "it is the problem file, which is never replaced"},
    {"erreur inconnue", "unknown error"},

    // --check's remarks.
    {"%s:1:1: l'option --label %d serait refusee : les etiquettes du jeu vont de 0 a %d\n",
     "%s:1:1: the option --label %d would be refused: the labels of the game go from 0 to %d\n"},
    {"%zu remarque(s) sur %s\n", "%zu remark(s) on %s\n"},
    {"Rien a signaler dans %s\n", "Nothing to report in %s\n"},
    {"l'option --all serait refusee : %s", "the option --all would be refused: %s"},
    {"l'option --gains serait refusee : --gains ne s'applique qu'a un jeu bimatriciel",
     "the option --gains would be refused: --gains applies only to a bimatrix game"},
    {"l'option --label %d serait refusee : les etiquettes du jeu vont de 0 a %d (0 a %d pour le "
     "joueur 1, %d a %d pour le joueur 2)",
     "the option --label %d would be refused: the labels of the game go from 0 to %d (0 to %d for "
     "player 1, %d to %d for player 2)"},
    {"l'option --label serait refusee : --label ne s'applique qu'a un jeu bimatriciel",
     "the option --label would be refused: --label applies only to a bimatrix game"},
    {"le modele %s n'est pas reconnu ; les modeles connus sont flcp et bimatrix",
     "the model %s is not recognised; the known models are flcp and bimatrix"},
    {"le modele %s n'est reconnu qu'ecrit %s (les majuscules comptent)",
     "the model %s is recognised only written %s (case matters)"},

    // The progress line.
    {" ; enumeration : %lld sommet, ", "; enumeration: %lld vertex, "},
    {" ; enumeration : %lld sommets, ", "; enumeration: %lld vertices, "},
    {" ; recherche de toutes les solutions", "; search for all the solutions"},
    {"%lld equilibre", "%lld equilibrium"},
    {"%lld equilibres", "%lld equilibria"},
    {", chemins %s / %lld, %d equilibre", ", paths %s / %lld, %d equilibrium"},
    {", chemins %s / %lld, %d equilibres", ", paths %s / %lld, %d equilibria"},
    {"lemke : %s pivot", "lemke: %s pivot"},
    {"lemke : %s pivots", "lemke: %s pivots"},

    // The readable view (its tableaux' heading "base" is the web page's entry).
    {"joueur 1", "player 1"},
    {"joueur 2", "player 2"},
    {"Egalite avec la ligne de %s : ", "Tie with the row of %s: "},
    {"Egalite avec les lignes de %s : ", "Tie with the rows of %s: "},
    {"la regle lexicographique choisit celle de %s.\n",
     "the lexicographic rule chooses that of %s.\n"},
    {"la ligne de z_art est preferee.\n", "the row of z_art is preferred.\n"},
    {"la premiere ligne, celle de %s, est prise.\n", "the first row, that of %s, is taken.\n"},
    {"Pertes du joueur %d decalees de %s pour les rendre positives.\n",
     "Losses of player %d shifted by %s to make them positive.\n"},
    {"Chaque ligne i du tableau se lit w_i - (M z)_i - z_art = q_i ; z_art est la variable "
     "artificielle.\n",
     "Row i of the tableau reads w_i - (M z)_i - z_art = q_i; z_art is the artificial "
     "variable.\n"},
    {"Le jeu devient le LCP w - M z = q de M = [[0, A], [B^T, 0]] (les pertes positives) et "
     "q = -1.\n"
     "La colonne de z_art, que la methode de Lemke-Howson n'emploie pas, est omise.\n",
     "The game becomes the LCP w - M z = q with M = [[0, A], [B^T, 0]] (the positive losses) and "
     "q = -1.\n"
     "The column of z_art, which the Lemke-Howson method does not use, is left out.\n"},
    {"Etiquettes (w_i, z_i) 0 a %d : strategies 0 a %d du joueur 1 ; %d a %d : strategies 0 a "
     "%d du joueur 2.\n",
     "Labels (w_i, z_i) 0 to %d: strategies 0 to %d of player 1; %d to %d: strategies 0 to %d "
     "of player 2.\n"},
    {"Aucun q_i n'est negatif : w = q, z = 0 est deja la solution, sans pivot.\n",
     "No q_i is negative: w = q, z = 0 is already the solution, without a pivot.\n"},
    {"Le probleme n'a aucune ligne : rien a resoudre.\n",
     "The problem has no rows: nothing to solve.\n"},
    {"L'etiquette %d est abandonnee : %s, hors de la base a l'equilibre, entre.\n",
     "Label %d is dropped: %s, nonbasic at the equilibrium, enters.\n"},
    {"L'etiquette %d est abandonnee : %s entre.\n", "Label %d is dropped: %s enters.\n"},
    {"Depart %d : aucune ligne du joueur %d ne convient a %s : la methode s'arrete.\n",
     "Start %d: no row of player %d fits %s: the method stops.\n"},
    {"Iteration %d : %s entre dans la base a la ligne de %s (q_%d = %s, le plus negatif), %s "
     "sort.\n",
     "Iteration %d: %s enters the basis in the row of %s (q_%d = %s, the most negative), %s "
     "leaves.\n"},
    {"Depart %d : %s entre dans la base a la ligne de %s (plus petite perte contre lui, %s), %s "
     "sort.\n",
     "Start %d: %s enters the basis in the row of %s (smallest loss against it, %s), %s "
     "leaves.\n"},
    {"Iteration %d : %s, entre au second depart, est deja dans la base : ce pivot ne change "
     "aucune valeur.\n",
     "Iteration %d: %s, which entered at the second start, is already basic: this pivot changes "
     "no value.\n"},
    {"Iteration %d : %s entre dans la base a la ligne de %s (plus petit rapport %s), %s sort.\n",
     "Iteration %d: %s enters the basis in the row of %s (smallest ratio %s), %s leaves.\n"},
    {"Tableau final :\n", "Final tableau:\n"},
    {"Fin apres %d pivot%s : %s, de la paire de l'etiquette abandonnee, a quitte la base.\n"
     "La base est complementaire.\n",
     "End after %d pivot%s: %s, of the dropped label's pair, has left the basis.\n"
     "The basis is complementary.\n"},
    {"Fin apres %d pivot%s : z_art a quitte la base, la base est complementaire.\n"
     "La solution se lit dans la colonne q.\n",
     "End after %d pivot%s: z_art has left the basis, the basis is complementary.\n"
     "The solution is read in column q.\n"},
    {"Fin apres %d pivot%s : rien ne borne %s ; ce chemin ramene au depart artificiel.\n",
     "End after %d pivot%s: nothing bounds %s; this path leads back to the artificial start.\n"},
    {"Fin apres %d pivot%s : la colonne de %s n'a aucun coefficient positif.\n"
     "Rien ne borne sa croissance (un rayon) : pas de solution trouvee.\n",
     "End after %d pivot%s: the column of %s has no positive entry.\n"
     "Nothing bounds its growth (a ray): no solution found.\n"},
    {"Fin apres %d pivot%s : la limite de pivots est atteinte sans solution.\n",
     "End after %d pivot%s: the pivot limit is reached without a solution.\n"},
    {"Fin apres %d pivot%s : une limite de la resolution est atteinte.\n",
     "End after %d pivot%s: a limit of the run is reached.\n"},
    {"=== Chemin %d : depuis le depart artificiel, etiquette %d ===\n",
     "=== Path %d: from the artificial start, label %d ===\n"},
    {"=== Chemin %d : depuis l'equilibre %d, etiquette %d ===\n",
     "=== Path %d: from equilibrium %d, label %d ===\n"},
    {"Le chemin aboutit a l'equilibre %d.\n", "The path reaches equilibrium %d.\n"},
    {"Le chemin aboutit a une base complementaire sans equilibre certifie.\n",
     "The path reaches a complementary basis without a certified equilibrium.\n"},

    // LaTeX and Beamer.
    {"Méthode de Lemke--Howson", "The Lemke--Howson method"},
    {"Méthode de Lemke", "Lemke's method"},
    {"Trouver $w, z \\geq 0$ tels que $w - Mz = q$ et $w_i z_i = 0$ pour tout $i$, avec",
     "Find $w, z \\geq 0$ such that $w - Mz = q$ and $w_i z_i = 0$ for every $i$, with"},
    {"Jeu bimatriciel de matrices de pertes $A$ (joueur 1, les lignes) et $B$ (joueur 2, les "
     "colonnes), que chaque joueur veut petites :",
     "Bimatrix game of loss matrices $A$ (player 1, the rows) and $B$ (player 2, the columns), "
     "which each player wants small:"},
    {"Jeu bimatriciel de matrices de gains $A$ (joueur 1, les lignes) et $B$ (joueur 2, les "
     "colonnes), que chaque joueur veut grands :",
     "Bimatrix game of payoff matrices $A$ (player 1, the rows) and $B$ (player 2, the columns), "
     "which each player wants large:"},
    {"Ce sont des gains : la méthode résout le jeu de leurs opposés, les matrices de pertes $-A$ "
     "et $-B$.",
     "They are payoffs: the method solves the game of their negatives, the loss matrices $-A$ and "
     "$-B$."},
    {"Pour les rendre positives, les pertes du joueur %s sont décalées de %s.",
     "To make them positive, the losses of player %s are shifted by %s."},
    {"Pour les rendre positives, les pertes du joueur 1 sont décalées de %s et celles du joueur 2 "
     "de %s.",
     "To make them positive, the losses of player 1 are shifted by %s and those of player 2 by "
     "%s."},
    {"Le jeu devient le LCP $w - Mz = q$ de", "The game becomes the LCP $w - Mz = q$ of"},
    {"Aucun $q_i$ n'est négatif : $w = q$, $z = 0$ résout le problème, sans pivot.",
     "No $q_i$ is negative: $w = q$, $z = 0$ solves the problem, without a pivot."},
    {"Le problème n'a aucune ligne : rien à résoudre.",
     "The problem has no row: nothing to solve."},
    {"L'étiquette %s est abandonnée : %s entre.", "Label %s is dropped: %s enters."},
    {"Départ %s", "Start %s"},
    {"Itération %s", "Iteration %s"},
    {"Entre %s à la ligne du $q_i$ le plus négatif (ligne %s), sort %s.",
     "%s enters at the row of the most negative $q_i$ (row %s), %s leaves."},
    {"Entre %s dans les lignes du joueur %s (ligne %s), sort %s.",
     "%s enters in the rows of player %s (row %s), %s leaves."},
    {"Entre %s, de base (ligne %s) depuis le second départ, où %s est sorti : ce pivot ne change "
     "aucune valeur.",
     "%s enters, basic (row %s) since the second start, where %s left: this pivot changes no "
     "value."},
    {"Entre %s, sort %s (ligne %s).", "%s enters, %s leaves (row %s)."},
    {"Base", "Basis"},
    {"Rapports $q_k$ / coefficient de %s des lignes à coefficient positif :",
     "Ratios $q_k$ / coefficient of %s of the rows with a positive coefficient:"},
    {"ligne %s : %s", "row %s: %s"},
    {" ; ", "; "},
    {"la ligne %s est retenue.", "row %s is chosen."},
    {"Tableau initial", "Initial tableau"},
    {"Tableau final", "Final tableau"},
    {"La base est complémentaire : la solution se lit dans la colonne $q$.",
     "The basis is complementary: the solution is read in the column $q$."},
    {"Aucune ligne ne borne %s (aucun coefficient positif) : la méthode s'arrête sur un rayon.",
     "No row bounds %s (no positive coefficient): the method stops on a ray."},
    {"La limite de pivots est atteinte : la méthode s'arrête.",
     "The pivot limit is reached: the method stops."},
    {"Une limite de la résolution est atteinte : la méthode s'arrête.",
     "A limit of the run is reached: the method stops."},
    {"Pas de solution : la méthode s'arrête sur un rayon ($M$ n'étant pas semi-définie positive, "
     "cela ne prouve pas qu'il n'y en a aucune).",
     "No solution: the method stops on a ray ($M$ not being positive semidefinite, this does not "
     "prove that there is none)."},
    {"Pas de solution : la méthode s'arrête sur un rayon.",
     "No solution: the method stops on a ray."},
    {"Pas de solution trouvée : la limite de pivots est atteinte.",
     "No solution found: the pivot limit is reached."},
    {"Attention :", "Warning:"},
    {"Stratégies mixtes du joueur 1 : %s ; du joueur 2 : %s.",
     "Mixed strategies of player 1: %s; of player 2: %s."},
    {"Pas d'équilibre trouvé : la méthode s'arrête sur un rayon.",
     "No equilibrium found: the method stops on a ray."},
    {"Pas d'équilibre trouvé : la méthode s'arrête sur la limite de pivots.",
     "No equilibrium found: the method stops on the pivot limit."},
    {"Chemin", "Path"},
    {"Départ", "Start"},
    {"Étiquette", "Label"},
    {"Issue", "End"},
    {"artificiel", "artificial"},
    {"équilibre %s", "equilibrium %s"},
    {"retour au départ artificiel", "back to the artificial start"},
    {"arrêté", "stopped"},
    {"base sans équilibre certifié", "basis without a certified equilibrium"},
    {"Gain 1", "Payoff 1"},
    {"Gain 2", "Payoff 2"},
    {"Perte 1", "Loss 1"},
    {"Perte 2", "Loss 2"},
    {"Chemins", "Paths"},
    {"aucun", "none"},
    {"La liste peut être incomplète : la recherche a été arrêtée.",
     "The list may be incomplete: the search was stopped."},
    {"Aucun équilibre trouvé.", "No equilibrium found."},
    {"Un chemin s'est arrêté sur la limite de pivots : la liste peut être incomplète.",
     "A path stopped on the pivot limit: the list may be incomplete."},
    {"Ensemble", "Set"},
    {"Équilibres", "Equilibria"},
    {"(trouvée par la méthode de Lemke)", "(found by Lemke's method)"},
    {"Directions ($dw = M\\,dz$, somme des $dz$ égale à 1) :",
     "Directions ($dw = M\\,dz$, the $dz$ summing to 1):"},
    {"Ensembles convexes maximaux de solutions :", "Maximal convex sets of solutions:"},
    {"Nombre de solutions extrêmes : %s.", "Number of extreme solutions: %s."},
    {"$M$ est une P-matrice : la solution est unique, pour tout $q$.",
     "$M$ is a P-matrix: the solution is unique, for every $q$."},
    {"Aucune solution : $q$ n'est dans aucun des cônes complémentaires.",
     "No solution: $q$ lies in none of the complementary cones."},
    {"lemke --latex : la résolution pas à pas (paquet booktabs)",
     "lemke --latex: the run step by step (package booktabs)"},
    {"Chemins de Lemke--Howson", "Lemke--Howson paths"},
    {"Équilibres extrêmes", "Extreme equilibria"},
    {"Ensembles convexes maximaux d'équilibres", "Maximal convex sets of equilibria"},
    {"Toutes les solutions du LCP", "Every solution of the LCP"},
    {"lemke --beamer : la résolution pas à pas, un pivot par diapositive",
     "lemke --beamer: the run step by step, one pivot a frame"},
    {"Le jeu comme un LCP", "The game as an LCP"},
    {"Ligne", "Row"},
    {"Coefficient de %s", "Coefficient of %s"},
    {"Rapport", "Ratio"},
    {"Test du rapport : le plus petit rapport $q_k$ / coefficient, parmi les lignes à coefficient "
     "positif, choisit la ligne %s.",
     "Ratio test: the least ratio $q_k$ / coefficient, among the rows with a positive coefficient, "
     "chooses row %s."},

    // The pictures (SVG).
    {"un LCP d'ordre %d (l'image est celle d'un LCP d'ordre 2)",
     "an LCP of order %d (the picture is that of an LCP of order 2)"},
    {"un jeu %d x %d (l'image est celle des jeux de 2 ou 3 strategies par joueur)",
     "a %d x %d game (the picture is that of games of 2 or 3 strategies per player)"},
    {" (dégénéré)", " (degenerate)"},
    {" : %s entre sans borne", ": %s enters without bound"},
    {" : la solution", ": the solution"},
    {" : moins d'un pixel de long", ": less than a pixel long"},
    {" : toutes les combinaisons convexes de ses extrêmes (x d'un côté, y de l'autre)",
     ": all the convex combinations of its extreme points (x on one side, y on the other)"},
    {" : un équilibre isolé", ": an isolated equilibrium"},
    {" = 0 : sa colonne de M est nulle, ses cônes sont des demi-droites",
     " = 0: its column of M is zero, its cones are half-lines"},
    {"%s : z_art = %s, base %s", "%s: z_art = %s, basis %s"},
    {"(à cette échelle, 1 pixel pour %s unités)", "(at this scale, 1 pixel for %s units)"},
    {"Jeu %d × %d : régions de meilleure réponse et chemin de Lemke-Howson",
     "Game %d × %d: best-response regions and Lemke-Howson path"},
    {"Jeu %d × %d : régions de meilleure réponse et équilibres",
     "Game %d × %d: best-response regions and equilibria"},
    {"Joueur 1 (x), régions des réponses du joueur 2",
     "Player 1 (x), regions of the responses of player 2"},
    {"Joueur 2 (y), régions des réponses du joueur 1",
     "Player 2 (y), regions of the responses of player 1"},
    {"LCP d'ordre 2 : cônes complémentaires et chemin de Lemke",
     "LCP of order 2: complementary cones and Lemke's path"},
    {"La réponse", "The answer"},
    {"Le carré (x_1, y_1)", "The square (x_1, y_1)"},
    {"Le carré : en violet la meilleure réponse x_1 du joueur 1 à y_1, en bleu-vert celle y_1 du "
     "joueur 2 à x_1 ; les équilibres à leurs croisements.",
     "The square: in purple the best response x_1 of player 1 to y_1, in teal that y_1 of player 2 "
     "to x_1; the equilibria where they cross."},
    {"Le chemin : q + z_art d, par itération", "The path: q + z_art d, by iteration"},
    {"Le chemin de Lemke-Howson (nombres rouges : itérations ; I, II : les deux départs)",
     "The Lemke-Howson path (red numbers: iterations; I, II: the two starts)"},
    {"Le jeu : pertes A du joueur 1 (lignes), B du joueur 2 (colonnes), chacun minimise la sienne",
     "The game: losses A of player 1 (rows), B of player 2 (columns), each minimises their own"},
    {"Le problème", "The problem"},
    {"Les chemins : départ, puis étiquette abandonnée → arrivée (A : le départ artificiel)",
     "The paths: start, then dropped label → arrival (A: the artificial start)"},
    {"Les ensembles convexes maximaux d'équilibres (en gris)",
     "The maximal convex sets of equilibria (in grey)"},
    {"Les vecteurs et les cônes", "The vectors and the cones"},
    {"Les équilibres atteints par les chemins (cercles noirs, E1, E2, …)",
     "The equilibria reached by the paths (black circles, E1, E2, …)"},
    {"Pas d'équilibre trouvé (%s)", "No equilibrium found (%s)"},
    {"Tous les équilibres extrêmes (cercles noirs, E1, E2, …)",
     "All the extreme equilibria (black circles, E1, E2, …)"},
    {"[k] : face du simplexe où k n'est pas jouée ; k encadré, en couleur : région où k est la "
     "meilleure réponse.",
     "[k]: face of the simplex where k is not played; k framed, in colour: region where k is the "
     "best response."},
    {"aucun pivot : q ≥ 0", "no pivot: q ≥ 0"},
    {"aucun équilibre trouvé", "no equilibrium found"},
    {"composante 0", "component 0"},
    {"composante 1", "component 1"},
    {"cône {a, b} : les combinaisons positives de a, b (noms en italique)",
     "cone {a, b}: the nonnegative combinations of a, b (names in italics)"},
    {"d = (1, 1) : direction de z_art (z0 de la trace)",
     "d = (1, 1): direction of z_art (z0 of the trace)"},
    {"interrompu", "interrupted"},
    {"itération %s : z_art = %s", "iteration %s: z_art = %s"},
    {"la recherche s'est arrêtée avant sa fin : d'autres peuvent manquer",
     "the search stopped before its end: others may be missing"},
    {"les points a dessiner vont jusqu'a %s, plus de %s fois la longueur des colonnes de I et de d "
     ": une seule echelle ne peut les montrer ensemble",
     "the points to draw reach %s, more than %s times the length of the columns of I and of d: one "
     "scale cannot show them together"},
    {"limite de pivots", "pivot limit"},
    {"limite de pivots atteinte", "pivot limit reached"},
    {"nombres rouges : le point du chemin après chaque itération",
     "red numbers: the point of the path after each iteration"},
    {"non certifié", "not certified"},
    {"pas de solution (%s)", "no solution (%s)"},
    {"q dans le cône {%s, %s}", "q in the cone {%s, %s}"},
    {"rayon", "ray"},
    {"rayon : le point ne bouge plus", "ray: the point moves no more"},
    {"w_0, w_1 et d dessinés à %s fois leur longueur, pour tenir dans le cadre",
     "w_0, w_1 and d drawn at %s times their length, to fit in the frame"},
    {"w_i : colonne i de I ; z_j : colonne j de -M", "w_i: column i of I; z_j: column j of -M"},
    {"x_1 : poids de la stratégie 1 du joueur 1", "x_1: weight of strategy 1 of player 1"},
    {"y_1 : poids de la stratégie 1 du joueur 2", "y_1: weight of strategy 1 of player 2"},
    {"Équilibre (cercle noir) : x = %s, y = %s", "Equilibrium (black circle): x = %s, y = %s"},
    {"Étiquette abandonnée : %d (stratégie %d du joueur %d).",
     "Dropped label: %d (strategy %d of player %d)."},
    {"Étiquettes : 0 à %d les stratégies du joueur 1, %d à %d celles du joueur 2.",
     "Labels: 0 to %d the strategies of player 1, %d to %d those of player 2."},
    {"des donnees ne sont pas finies", "some data are not finite"},
    {"des pertes ne sont pas finies", "some losses are not finite"},
    {"le chemin passe par des valeurs qui ne sont pas finies",
     "the path goes through values that are not finite"},
    {"une valeur a dessiner n'est pas finie", "a value to draw is not finite"},
    {"stratégie %d", "strategy %d"},
    {" : ", ": "},
    {" :", ":"},
    {"%s : x = %s, y = %s", "%s: x = %s, y = %s"},

    // The web page (web/): its own texts, French with accents, the HTML of
    // its paragraphs as written in index.html.
    {"lemke : la méthode de Lemke pas à pas", "lemke: Lemke's method step by step"},
    {"Langue", "Language"},
    {"Le programme <code>lemke</code> dans le navigateur : un LCP <i>w − Mz = q</i> ou un jeu "
     "bimatriciel de deux matrices de pertes, résolu pivot par pivot. Rien ne quitte cette page.",
     "The program <code>lemke</code> in the browser: an LCP <i>w − Mz = q</i> or a bimatrix game "
     "of two loss matrices, solved pivot by pivot. Nothing leaves this page."},
    {"Guide (en anglais)", "Guide"},
    {"Problème", "Problem"},
    {"Exemple de la galerie", "Example of the gallery"},
    {"(choisir)", "(choose)"},
    {"Ouvrir un fichier", "Open a file"},
    {"Texte du problème", "Text of the problem"},
    {"Le fichier du problème, tel que <code>lemke</code> le lit (<code>#type: flcp</code> ou "
     "<code>#type: bimatrix</code> ; la ligne <code>#gains</code> juste après l'en-tête d'un jeu "
     "dit que ses matrices sont des gains).",
     "The problem file, as <code>lemke</code> reads it (<code>#type: flcp</code> or <code>#type: "
     "bimatrix</code>; the line <code>#gains</code> just after a game's header says that its "
     "matrices are payoffs)."},
    {"Lien vers ce problème et ces options", "Link to this problem and these options"},
    {"Options de la ligne de commande", "Options of the command line"},
    {"expliquer chaque pas", "explain each step"},
    {"en rationnels exacts", "in exact rationals"},
    {"règle lexicographique (problèmes dégénérés)", "lexicographic rule (degenerate problems)"},
    {"les matrices du jeu sont des gains", "the game's matrices are payoffs"},
    {"Étiquette K", "Label K"},
    {"étiquette abandonnée (jeu)", "label dropped (game)"},
    {"tous les équilibres (jeu), toutes les solutions (LCP)",
     "every equilibrium (game), every solution (LCP)"},
    {"le résultat seul, sans les tableaux", "the result only, without the tableaux"},
    {"relire le fichier sans le résoudre", "check the file without solving it"},
    {"(aucun)", "(none)"},
    {"Lancer", "Run"},
    {"Arrêter", "Stop"},
    {"Prêt.", "Ready."},
    {"Télécharger la trace", "Download the trace"},
    {"Télécharger l'image", "Download the picture"},
    {"Télécharger le JSON", "Download the JSON"},
    {"Télécharger le LaTeX", "Download the LaTeX"},
    {"Trace du programme", "The program's trace"},
    {"Pas à pas", "Step by step"},
    {"Navigation entre les pivots", "Moving between the pivots"},
    {"Premier pivot", "First pivot"},
    {"Pivot précédent", "Previous pivot"},
    {"Pivot suivant", "Next pivot"},
    {"Dernier pivot", "Last pivot"},
    {"Flèches gauche et droite : pivot précédent ou suivant ; Début et Fin : premier ou dernier.",
     "Left and right arrows: previous or next pivot; Home and End: first or last."},
    {"Image", "Picture"},
    {"Le chemin des pivots dessiné par lemke --svg", "The path of the pivots drawn by lemke --svg"},
    {"Erreur du programme : %s", "Error of the program: %s"},
    {"Calcul en cours…", "Running…"},
    {"Calcul arrêté.", "Run stopped."},
    {"Statut de sortie : %d", "Exit status: %d"},
    {"pivot %d sur %d", "pivot %d of %d"},
    {"Pivot %d sur %d", "Pivot %d of %d"},
    {", chemin %d", ", path %d"},
    {" (%s, itération %d) : %s entre en ligne %d, %s sort",
     " (%s, iteration %d): %s enters at row %d, %s leaves"},
    {"entrée de z_art", "entry of z_art"},
    {"premier départ", "first start"},
    {"second départ", "second start"},
    {"boucle", "loop"},
    {"base", "basis"},
    {"Avant le pivot", "Before the pivot"},
    {"Après le pivot", "After the pivot"},
    {"Test du rapport sur la colonne %s (lignes où elle est positive) :",
     "Ratio test on the column %s (the rows where it is positive):"},
    {"ligne %d (%s) : %s / %s = %s", "row %d (%s): %s / %s = %s"},
    {" ← ligne choisie", " ← row chosen"},
    {"z_art entre dans la ligne du q_i le plus négatif.",
     "z_art enters in the row of the most negative q_i."},
    {"Un départ de Lemke-Howson : la ligne est choisie par la règle de départ.",
     "A start of Lemke-Howson: the row is chosen by the starting rule."},
    {"L’adresse a un paramètre inconnu : « %s » (connus : example, problem, name, options, lang, "
     "run).",
     "The address has an unknown parameter: “%s” (known: example, problem, name, options, lang, "
     "run)."},
    {"L’adresse donne au fichier un nom autre que inputs.dat ou NOM.nfg : « %s ».",
     "The address gives the file a name other than inputs.dat or NAME.nfg: “%s”."},
    {"L’adresse demande une langue inconnue : « %s » (fr ou en).",
     "The address asks for an unknown language: “%s” (fr or en)."},
    {"L’exemple « %s » n’est pas dans la galerie ; le menu les donne tous.",
     "The example “%s” is not in the gallery; the menu lists them all."},
};

// The one ordering used both to sort the table and to search it; the two must agree, or the binary
// search would miss entries that are there. The English side plays no part, which lets a search
// key leave it empty.
bool avant(const EntreeDuCatalogue& a, const EntreeDuCatalogue& b) {
  // Compares bytes, not letters as a dictionary would: "Base" comes before "base" because B is 66
  // and b is 98, and the two stay separate keys, giving "Basis" and "basis". A text comes before
  // any longer one that begins with it, as "Chemin" before "Chemins". Texts that begin with a line
  // break (10) come ahead of those that begin with a space (32). The order need not mean anything
  // to a reader, it only has to be consistent.
  return a.francais < b.francais;
}

// The entries sorted by their French, for a binary search; made once, then
// only read.
const std::array<EntreeDuCatalogue, std::size(kEntrees)>& entreesTriees() {
  // Initialised by calling the lambda on the spot, the first time control gets here. The language
  // guarantees that a local static is initialised once even when several threads arrive together:
  // the others wait until it is ready. After that the array is const, so concurrent lookups need
  // no lock. French output returns from traduire before reaching this, and so never pays for the
  // sort.
  static const auto triees = [] {
    // The length is taken from the table itself, so adding an entry needs no count to be updated.
    // The braces give every element a value before the copy replaces it.
    std::array<EntreeDuCatalogue, std::size(kEntrees)> t{};
    // Sorts a copy because kEntrees is constexpr and cannot be reordered, and because its order by
    // section is the one that entreesDuCatalogue hands out.
    std::copy(std::begin(kEntrees), std::end(kEntrees), t.begin());
    // std::sort does not keep equal elements in their original order. If one French text were
    // entered twice with different English, which of the two a lookup finds would be unspecified,
    // so a French text can have only one translation: where the meaning differs, the French has to
    // differ too.
    std::sort(t.begin(), t.end(), avant);
    return t;
  }();
  // Returns a reference to the static array, valid until the program ends, so a lookup does not
  // copy the table.
  return triees;
}

}  // namespace

// Gives the text to show for a French one. The result is a view and owns nothing: it points either
// at a literal of the table or, for French and for a text without an entry, at the caller's own
// characters. A caller that builds the French text in a temporary string must therefore use the
// result before that string goes away. The match is on the whole text as written, before any
// conversion is filled in: "equilibre %d" is found, "equilibre 3" is not.
std::string_view traduire(Langue langue, std::string_view francais) {
  // French is the language of the keys, so there is nothing to look up and a text absent from the
  // table is just as good. Every other value of Langue goes on to the English column, so a third
  // language would read English until this function told them apart.
  if (langue == Langue::Francais) return francais;
  // Bound by reference: a plain auto would copy the whole array at each translation.
  const auto& triees = entreesTriees();
  // Finds the first entry whose French is not before the text asked for, halving the range each
  // time, which takes about ten comparisons at this table's size. The key is wrapped in an entry
  // with an empty English side because avant compares two entries and reads only their French.
  const auto e =
      std::lower_bound(triees.begin(), triees.end(), EntreeDuCatalogue{francais, {}}, avant);
  // lower_bound gives a position even when the text is absent, so equality has to be checked.
  // Looking for "Bases", for example, passes "Base" and stops at "Calcul arrêté.", which differs,
  // so "Bases" itself is returned. A text after every entry gives end(), which must not be
  // dereferenced: that test has to stay first.
  return e != triees.end() && e->francais == francais ? e->anglais : francais;
}

// Translates a format, then fills it in as printf would. The arguments are passed in the order of
// the French conversions and are read through whichever format was chosen, so an English entry has
// to use the same conversions, of the same types, in the same order; a %s where the French has %d
// would read an int as a pointer. A percent sign meant literally in such a text must be doubled.
// The parameter is a C string because the French text may itself serve as the format, which has to
// end with a NUL, and because va_start needs a last named parameter that is not a reference.
std::string formater(Langue langue, const char* francais, ...) {
  // The catalogue's texts are literals, so the English one ends with a NUL.
  const char* format = traduire(langue, francais).data();
  // Two lists, because the arguments are read twice: once to measure the text and once to write
  // it.
  va_list args, copie;
  va_start(args, francais);
  // Must come before the first vsnprintf, which consumes args and leaves it unusable for a second
  // pass.
  va_copy(copie, args);
  // Stays empty, and is returned so, when the format yields no characters or cannot be converted.
  std::string t;
  // With a null buffer of size 0, vsnprintf writes nothing and returns the length the whole text
  // would have, without the final NUL. The result can thus be of any length that an int holds,
  // with no fixed buffer to cut it. For the English of "option inconnue -%c" with the letter z,
  // the text is "unknown option -z" and n is 17.
  const int n = std::vsnprintf(nullptr, 0, format, args);
  // A negative n reports a failed conversion. Without this test, the cast below would turn it into
  // an enormous size.
  if (n > 0) {
    // One character more than the text, because vsnprintf also writes a NUL and counts it in the
    // size it is given. With the size at n alone, the last character of the text would be lost to
    // it: 17 characters need 18 places.
    t.resize(static_cast<std::size_t>(n) + 1);
    // Reads the same arguments again from the copy, with the same format, so the length is the one
    // just measured.
    std::vsnprintf(t.data(), t.size(), format, copie);
    // Drops the NUL, which would otherwise count as a character of the string: comparisons with
    // the same text would fail, and the extra byte would be written along with it.
    t.resize(static_cast<std::size_t>(n));
  }
  // Every va_start and va_copy needs its own va_end in the same function. Both lists are closed
  // here on the single way out, whether or not the second pass took place; a return added higher
  // up would have to close them as well.
  va_end(copie);
  va_end(args);
  return t;
}

// Gives the entries in the order they are written above, section by section, not in the sorted
// order used by the lookups, and without causing the sort. The span refers to the table itself,
// which lasts as long as the program, so the caller may keep it and has nothing to free.
std::span<const EntreeDuCatalogue> entreesDuCatalogue() { return kEntrees; }

// Turns the short name of a language into its value. The answer is in two parts: the return value
// says whether the name is known, and only then has langue been written. The comparison is exact,
// so "FR", "french" and an empty name are all refused.
bool langueDuNom(std::string_view nom, Langue& langue) {
  if (nom == "fr") {
    langue = Langue::Francais;
  } else if (nom == "en") {
    langue = Langue::Anglais;
  } else {
    // Leaves langue as it was, so a caller that set a default beforehand still has it after a
    // refused name.
    return false;
  }
  return true;
}

}  // namespace lemke
