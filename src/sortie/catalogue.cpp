#include "catalogue.h"

#include <algorithm>
#include <array>

namespace lemke {

namespace {

// The English of every French text, one section per reader. A format keeps
// its conversions (%d, %s, ...) in the same order in both languages.
constexpr EntreeDuCatalogue kEntrees[] = {
    // The command line and its usage text.
    {"lemke : ", "lemke: "},

    // The reading of a problem file.

    // The trace.

    // The explanation (--explain).

    // The report of the answer.

    // The checks of the answer (certification, doubts).

    // The bounds of a run and its interruptions.

    // Files written beside the trace.

    // --check's remarks.

    // The progress line.

    // The readable view.

    // LaTeX and Beamer.

    // The pictures (SVG).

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

bool avant(const EntreeDuCatalogue& a, const EntreeDuCatalogue& b) {
  return a.francais < b.francais;
}

// The entries sorted by their French, for a binary search; made once, then
// only read.
const std::array<EntreeDuCatalogue, std::size(kEntrees)>& entreesTriees() {
  static const auto triees = [] {
    std::array<EntreeDuCatalogue, std::size(kEntrees)> t{};
    std::copy(std::begin(kEntrees), std::end(kEntrees), t.begin());
    std::sort(t.begin(), t.end(), avant);
    return t;
  }();
  return triees;
}

}  // namespace

std::string_view traduire(Langue langue, std::string_view francais) {
  if (langue == Langue::Francais) return francais;
  const auto& triees = entreesTriees();
  const auto e =
      std::lower_bound(triees.begin(), triees.end(), EntreeDuCatalogue{francais, {}}, avant);
  return e != triees.end() && e->francais == francais ? e->anglais : francais;
}

std::span<const EntreeDuCatalogue> entreesDuCatalogue() { return kEntrees; }

bool langueDuNom(std::string_view nom, Langue& langue) {
  if (nom == "fr") {
    langue = Langue::Francais;
  } else if (nom == "en") {
    langue = Langue::Anglais;
  } else {
    return false;
  }
  return true;
}

}  // namespace lemke
