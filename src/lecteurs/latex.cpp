#include "latex.h"

#include "exact.h"
#include "fichierentier.h"

namespace lemke {

namespace {

const char* const kDebutDocument =
    "\\documentclass{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{booktabs}\n"
    "\\usepackage{amsmath}\n"
    "\\usepackage{graphicx}\n";

}  // namespace

void signalerSansLatex(Sortie& out, const std::string& raison) {
  out.message(kPrefixeLatex);
  out.formateMessage("pas de fichier, %s\n", raison.c_str());
}

template <class Nombre>
LatexDe<Nombre>::LatexDe(Sortie& out, std::string chemin, std::string fichierProbleme,
                         bool autonome, bool gains)
    : out_(out),
      chemin_(std::move(chemin)),
      fichierProbleme_(std::move(fichierProbleme)),
      autonome_(autonome),
      redaction_(out.langue(), latex::Support::Document, gains) {
  texte_ = "% " + redaction_.t("lemke --latex : la résolution pas à pas (paquet booktabs)") + "\n";
  if (autonome_) texte_ += kDebutDocument;
  texte_ += latex::kMacrosLatex;
  if (autonome_) texte_ += "\\begin{document}\n";
}

template <class Nombre>
void LatexDe<Nombre>::titre() {
  // Ragged right: a long name breaks after its '/' without stretching the title.
  texte_ += "\\section*{\\raggedright " + redaction_.titreDeLaMethode() + " : " +
            latex::nomDuFichier(fichierProbleme_) + "}\n";
}

template <class Nombre>
void LatexDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  const std::string enonce = redaction_.enonceLCP(M, q);
  titre();
  texte_ += "\\subsection*{" + redaction_.t("Problème") + "}\n" + enonce;
}

template <class Nombre>
void LatexDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  const std::string enonce = redaction_.enonceJeu(A, B);
  titre();
  texte_ += "\\subsection*{" + redaction_.t("Problème") + "}\n" + enonce;
}

template <class Nombre>
void LatexDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  redaction_.decalage(joueur, decalage);
}

template <class Nombre>
void LatexDe<Nombre>::lcpDuJeu(const Matrice& M, const Vecteur& q) {
  texte_ += redaction_.lcpDuJeu(M, q);
}

template <class Nombre>
void LatexDe<Nombre>::departLemke(const Systeme& s, int ligne) {
  texte_ += "\\subsection*{" + redaction_.t("Tableaux") + "}\n";
  if (const std::string phrase = redaction_.departLemke(s, ligne); !phrase.empty())
    texte_ += phrase + "\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  const std::string phrase = redaction_.departLemkeHowson(s, d);
  if (numeroChemin_ > 0) return;  // the paths of --all are a table
  if (d.numero == 1) texte_ += "\\subsection*{" + redaction_.t("Tableaux") + "}\n";
  if (!phrase.empty()) texte_ += phrase + "\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  if (numeroChemin_ > 0) return;
  texte_ += "\\paragraph{" + redaction_.titreDuPivot(p) + ".} " + redaction_.phraseDuPivot(s, p) +
            "\n";
  tableau(s, &p);
  if (const std::string r = redaction_.phraseDesRapports(s, p, "\\fbox"); !r.empty())
    texte_ += r + "\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  redaction_.apresPivot(s, p);
}

template <class Nombre>
void LatexDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  if (s.n() == 0 || numeroChemin_ > 0) return;
  texte_ += "\\paragraph{" + redaction_.titreDeLaFin(issue) + ".}\n";
  // The base after the last pivot: on the pivot limit the system's already
  // names the variable that would enter next.
  tableau(s, nullptr);
  if (const std::string phrase = redaction_.phraseDeLaFin(s, issue); !phrase.empty())
    texte_ += phrase + "\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::tableau(const Systeme& s, const Pivot* pivot) {
  texte_ += latex::ajuste(redaction_.tableau(s, pivot, "\\fbox"), "0.9\\textheight",
                          redaction_.taille(s));
}

template <class Nombre>
void LatexDe<Nombre>::debutChemin(int numero, int /*depart*/, int /*etiquette*/) {
  numeroChemin_ = numero;
}

template <class Nombre>
void LatexDe<Nombre>::finChemin(const Chemin& /*c*/) {}

template <class Nombre>
void LatexDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  texte_ += "\\subsection*{" + redaction_.t("Solution") + "}\n" + redaction_.reponseLCP(r);
}

template <class Nombre>
void LatexDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  texte_ += "\\subsection*{" + redaction_.t("Solution") + "}\n" + redaction_.reponseJeu(r);
}

template <class Nombre>
void LatexDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  const auto centre = [](const std::string& table) {
    return table.empty() ? table : latex::ajuste(table, "0.9\\textheight");
  };
  if (!e.chemins.empty())
    texte_ += "\\subsection*{" + redaction_.t("Chemins de Lemke--Howson") + "}\n" +
              centre(redaction_.tableDesChemins(e));
  texte_ += "\\subsection*{" + redaction_.t("Équilibres extrêmes") + "}\n" +
            centre(redaction_.tableDesEquilibres(e)) + redaction_.remarquesDesEquilibres(e);
  if (e.complet)
    texte_ += "\\subsection*{" + redaction_.t("Ensembles convexes maximaux d'équilibres") + "}\n" +
              centre(redaction_.tableDesEnsembles(e));
}

template <class Nombre>
void LatexDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  texte_ += "\\subsection*{" + redaction_.t("Toutes les solutions du LCP") + "}\n" +
            redaction_.solutionsLCP(s);
}

template <class Nombre>
void LatexDe<Nombre>::finExecution() {
  if (autonome_) texte_ += "\\end{document}\n";
  if (const auto echec = ecrireFichierEntier(chemin_, texte_, fichierProbleme_)) {
    out_.message(kPrefixeLatex);
    out_.formateMessage("le fichier %s ne peut etre ecrit : %s\n", chemin_.c_str(),
                        std::string(traduire(out_.langue(), *echec)).c_str());
  }
}

template class LatexDe<double>;
template class LatexDe<Rationnel>;

}  // namespace lemke
