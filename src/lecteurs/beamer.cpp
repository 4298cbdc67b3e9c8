/*
 * Builds a beamer presentation of a run in memory and writes it to disk at the end. The
 * constructor opens the document in texte_, the events append frames to it in the order they
 * arrive, and finExecution closes and saves it. Wording, formulas and tables come from redaction_,
 * which is also told of shifts, starts and finished pivots that add no frame of their own. Once a
 * numbered path has begun, single pivots and endings are no longer drawn, and the final answer
 * carries the tables instead.
 */
#include "beamer.h"

#include "exact.h"
#include "fichierentier.h"

namespace lemke {

namespace {

// The preamble: beamer without its navigation symbols; \lemkepivot, the box
// of the pivot entry and of the chosen ratio; then \lemkeajuste.
const char* const kDebutDocument =
    "\\documentclass{beamer}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{booktabs}\n"
    "\\usepackage{amsmath}\n"
    "\\setbeamertemplate{navigation symbols}{}\n"
    "\\newcommand{\\lemkepivot}[1]{\\setlength{\\fboxsep}{1.5pt}\\fcolorbox{red}{red!15}{#1}}\n";

}  // namespace

void signalerSansBeamer(Sortie& out, const std::string& raison) {
  out.message(kPrefixeBeamer);
  out.formateMessage("pas de fichier, %s\n", raison.c_str());
}

// The preamble and the opening of the document are laid down here, so a handler can append a frame
// without checking whether one came before. redaction_ receives the output's language at this
// moment, so that language must be chosen before construction.
template <class Nombre>
BeamerDe<Nombre>::BeamerDe(Sortie& out, std::string chemin, std::string fichierProbleme, bool gains)
    : out_(out),
      chemin_(std::move(chemin)),
      fichierProbleme_(std::move(fichierProbleme)),
      redaction_(out.langue(), latex::Support::Diapositives, gains) {
  texte_ = "% " +
           redaction_.t("lemke --beamer : la résolution pas à pas, un pivot par diapositive") +
           "\n" + kDebutDocument + latex::kMacrosLatex + "\\begin{document}\n";
}

// Options are put in brackets only when there are some, giving for example
// \begin{frame}[allowframebreaks]{title}; without them no empty brackets appear.
template <class Nombre>
void BeamerDe<Nombre>::diapositive(const std::string& titre, const std::string& contenu,
                                   const std::string& options) {
  texte_ += "\\begin{frame}" + (options.empty() ? "" : "[" + options + "]") + "{" + titre + "}\n" +
            contenu + "\\end{frame}\n\n";
}

// Written without diapositive because this frame has no frame title: the method's name and the
// problem's file name are centred above the statement.
template <class Nombre>
void BeamerDe<Nombre>::titre(const std::string& enonce) {
  texte_ += "\\begin{frame}\n\\begin{center}\n{\\usebeamercolor[fg]{title}\\usebeamerfont{title}" +
            redaction_.titreDeLaMethode() + "\\par}\n\\medskip\n" +
            latex::nomDuFichier(fichierProbleme_) + "\n\\end{center}\n" + enonce +
            "\\end{frame}\n\n";
}

template <class Nombre>
void BeamerDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  titre(redaction_.enonceLCP(M, q));
}

template <class Nombre>
void BeamerDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  titre(redaction_.enonceJeu(A, B));
}

// No frame is added here; the shift is only passed on to redaction_.
template <class Nombre>
void BeamerDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  redaction_.decalage(joueur, decalage);
}

template <class Nombre>
void BeamerDe<Nombre>::lcpDuJeu(const Matrice& M, const Vecteur& q) {
  diapositive(redaction_.t("Le jeu comme un LCP"), redaction_.lcpDuJeu(M, q));
}

template <class Nombre>
void BeamerDe<Nombre>::departLemke(const Systeme& s, int ligne) {
  // The returned text is held back until fin, which places it on the closing frame.
  sansPivot_ = redaction_.departLemke(s, ligne);
}

template <class Nombre>
void BeamerDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  redaction_.departLemkeHowson(s, d);
}

// With a pivot, its entry is to be marked by \lemkepivot; with a null pointer, as fin passes, the
// tableau is drawn with no pivot marked.
template <class Nombre>
std::string BeamerDe<Nombre>::tableau(const Systeme& s, const Pivot* pivot) const {
  return latex::ajuste(redaction_.tableau(s, pivot, "\\lemkepivot"), "0.5\\textheight",
                       redaction_.taille(s));
}

template <class Nombre>
std::string BeamerDe<Nombre>::rapports(const Systeme& s, const Pivot& p) const {
  using R = typename latex::RedactionLatexDe<Nombre>::Rapport;
  const std::vector<R> r = redaction_.rapports(s, p);
  // Only a pivot of the main loop gets a ratio table. For the other kinds the result is empty, and
  // avantPivot can append it without a test.
  if (p.sorte != SorteDePivot::Boucle) return {};
  const std::string entre = latex::enMaths(latex::variable(p.entrant, s.n()));
  std::string lignes = redaction_.t("Ligne"), q = "$q_k$",
              coefficients = redaction_.t("Coefficient de %s", {entre}),
              valeurs = redaction_.t("Rapport");
  // The table lies on its side: each ratio adds one cell to all four rows, so they stay the same
  // length. The retained ratio alone is boxed.
  for (const R& k : r) {
    lignes += " & " + std::to_string(k.ligne);
    q += " & $" + k.q + "$";
    coefficients += " & $" + k.coefficient + "$";
    valeurs += " & " + (k.retenu ? "\\lemkepivot{$" + k.valeur + "$}" : "$" + k.valeur + "$");
  }
  // One left column holds the row heads and one right-aligned column follows per ratio: three
  // ratios give the specification lrrr.
  const std::string table = "\\begin{tabular}{l" + std::string(r.size(), 'r') + "}\n\\toprule\n" +
                            lignes + " \\\\\n\\midrule\n" + q + " \\\\\n" + coefficients +
                            " \\\\\n" + valeurs + " \\\\\n\\bottomrule\n\\end{tabular}\n";
  return redaction_.t(
             "Test du rapport : le plus petit rapport $q_k$ / coefficient, parmi les "
             "lignes à coefficient positif, choisit la ligne %s.",
             {std::to_string(p.ligne)}) +
         "\n" + latex::ajuste(table, "0.3\\textheight");
}

// The frame is made before the system changes, so the tableau displayed is the one in which the
// entering variable and the row were chosen.
template <class Nombre>
void BeamerDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  if (numeroChemin_ > 0) return;  // the paths of --all are a table
  diapositive(redaction_.titreDuPivot(p),
              redaction_.phraseDuPivot(s, p) + "\n" + tableau(s, &p) + rapports(s, p));
}

template <class Nombre>
void BeamerDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  // Passed on for numbered paths too, unlike the frames, so redaction_ hears of every finished
  // pivot.
  redaction_.apresPivot(s, p);
}

template <class Nombre>
void BeamerDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  if (numeroChemin_ > 0) return;
  // A system of order 0 has no tableau to draw, so the text kept from the start stands alone on
  // the frame.
  if (s.n() == 0) {
    diapositive(redaction_.t("Tableaux"), sansPivot_ + "\n");
    return;
  }
  const std::string phrase = redaction_.phraseDeLaFin(s, issue);
  // The last tableau comes first, then the text kept from the start and the closing phrase, each
  // left out when empty so that no blank line is added.
  diapositive(redaction_.titreDeLaFin(issue), tableau(s, nullptr) +
                                                  (sansPivot_.empty() ? "" : sansPivot_ + "\n") +
                                                  (phrase.empty() ? "" : phrase + "\n"));
}

// A number above 0 silences avantPivot and fin from here on.
template <class Nombre>
void BeamerDe<Nombre>::debutChemin(int numero, int /*depart*/, int /*etiquette*/) {
  numeroChemin_ = numero;
}

template <class Nombre>
void BeamerDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  diapositive(redaction_.t("Solution"), redaction_.reponseLCP(r));
}

template <class Nombre>
void BeamerDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  diapositive(redaction_.t("Solution"), redaction_.reponseJeu(r));
}

// Gives one to three frames. The paths appear only if there are any, and the convex sets only if
// the enumeration is complete. The frame of extreme equilibria is always present: with an empty
// table it still carries the remarks.
template <class Nombre>
void BeamerDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  if (!e.chemins.empty())
    diapositive(redaction_.t("Chemins de Lemke--Howson"),
                latex::ajuste(redaction_.tableDesChemins(e), "0.8\\textheight"));
  const std::string table = redaction_.tableDesEquilibres(e);
  diapositive(redaction_.t("Équilibres extrêmes"),
              (table.empty() ? "" : latex::ajuste(table, "0.6\\textheight")) +
                  redaction_.remarquesDesEquilibres(e));
  if (e.complet)
    diapositive(redaction_.t("Ensembles convexes maximaux d'équilibres"),
                latex::ajuste(redaction_.tableDesEnsembles(e), "0.8\\textheight"));
}

template <class Nombre>
void BeamerDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  // The list of solutions can be longer than a slide; allowframebreaks lets beamer continue it on
  // further ones.
  diapositive(redaction_.t("Toutes les solutions du LCP"), redaction_.solutionsLCP(s),
              "allowframebreaks");
}

// Must come last and once, since it appends the end of the document to texte_. Nothing reaches the
// disk before this call. A value in echec is the reason of a failed write, which is translated and
// reported as a message while the run goes on.
template <class Nombre>
void BeamerDe<Nombre>::finExecution() {
  texte_ += "\\end{document}\n";
  if (const auto echec = ecrireFichierEntier(chemin_, texte_, fichierProbleme_)) {
    out_.message(kPrefixeBeamer);
    out_.formateMessage("le fichier %s ne peut etre ecrit : %s\n", chemin_.c_str(),
                        std::string(traduire(out_.langue(), *echec)).c_str());
  }
}

// The member definitions are in this source file, so these lines provide the class for doubles and
// for exact rationals.
template class BeamerDe<double>;
template class BeamerDe<Rationnel>;

}  // namespace lemke
