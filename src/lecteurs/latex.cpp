#include "latex.h"

#include <cmath>

#include "base.h"
#include "equilibres.h"
#include "exact.h"
#include "fichierentier.h"
#include "formatage.h"

namespace lemke {

namespace {

// A double as the trace's tableaux write it ("%.5f"), less its trailing
// zeros and its point, and without the sign of a zero.
std::string nombre(double v) {
  if (std::isnan(v)) return "\\mathrm{nan}";
  if (std::isinf(v)) return v < 0 ? "-\\infty" : "\\infty";
  char t[formatage::kLongueurMax + 1];
  std::string s(t, formatage::ecrireFixe(t, v, 5, 1));
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}
// An exact number: an integer as itself, any other as \frac{p}{q}, its
// sign in front.
std::string nombre(const Rationnel& v) {
  const std::string t = texteExact(v);
  const std::size_t barre = t.find('/');
  if (barre == std::string::npos) return t;
  const bool negatif = t.front() == '-';
  return std::string(negatif ? "-" : "") + "\\frac{" + t.substr(negatif, barre - negatif) + "}{" +
         t.substr(barre + 1) + "}";
}

// Text of the program (a doubt, say) as LaTeX text.
std::string echappe(const std::string& t) {
  std::string r;
  for (const char c : t) {
    switch (c) {
      case '\\': r += "\\textbackslash{}"; break;
      case '{':
      case '}':
      case '$':
      case '&':
      case '#':
      case '%':
      case '_': r += std::string("\\") + c; break;
      case '^': r += "\\textasciicircum{}"; break;
      case '~': r += "\\textasciitilde{}"; break;
      case '\n': r += ' '; break;
      default: r += c;
    }
  }
  return r;
}

// Variable k among N pairs, in math mode: w_{i}, z_{i} or z_{\mathrm{art}}.
std::string variable(int k, int N) {
  if (k == 2 * N) return "z_{\\mathrm{art}}";
  return (k < N ? "w_{" : "z_{") + std::to_string(k < N ? k : k - N) + "}";
}
std::string enMaths(const std::string& t) { return "$" + t + "$"; }

// A matrix in math mode: \left( \begin{array}{rr} … \end{array} \right).
template <class Nombre>
std::string matrice(const MatriceDe<Nombre>& M, std::size_t colonnes) {
  std::string r = "\\left(\\begin{array}{" + std::string(colonnes ? colonnes : 1, 'r') + "}\n";
  for (const VecteurDe<Nombre>& ligne : M) {
    for (std::size_t j = 0; j < ligne.size(); ++j) r += (j ? " & " : "") + nombre(ligne[j]);
    r += " \\\\\n";
  }
  return r + "\\end{array}\\right)";
}
// A vector as a column in math mode.
template <class Nombre>
std::string colonne(const VecteurDe<Nombre>& v) {
  std::string r = "\\left(\\begin{array}{r}\n";
  for (const Nombre& a : v) r += nombre(a) + " \\\\\n";
  return r + "\\end{array}\\right)";
}
// A vector as a tuple in math mode: (a, b, c).
template <class Nombre>
std::string nUplet(const VecteurDe<Nombre>& v) {
  std::string r = "(";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) r += ", ";
    r += nombre(v[i]);
  }
  return r += ')';
}

const char* const kDebutDocument =
    "\\documentclass{article}\n"
    "\\usepackage{booktabs}\n"
    "\\usepackage{amsmath}\n"
    "\\begin{document}\n";

}  // namespace

void signalerSansLatex(Sortie& out, const std::string& raison) {
  out.texte(kPrefixeLatex);
  out.texte("pas de fichier, " + raison + "\n");
}

template <class Nombre>
LatexDe<Nombre>::LatexDe(Sortie& out, std::string chemin, std::string fichierProbleme,
                         bool autonome)
    : out_(out),
      chemin_(std::move(chemin)),
      fichierProbleme_(std::move(fichierProbleme)),
      autonome_(autonome) {
  texte_ = "% lemke --latex : la resolution pas a pas (paquet booktabs)\n";
  if (autonome_) texte_ += kDebutDocument;
}

template <class Nombre>
void LatexDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  texte_ +=
      "\\subsection*{Probleme}\n"
      "Trouver $w, z \\geq 0$ tels que $w - Mz = q$ et $w_i z_i = 0$ pour tout $i$, avec\n"
      "\\[\nM = " +
      matrice(M, q.size()) + ", \\qquad q = " + colonne(q) + ".\n\\]\n";
}

template <class Nombre>
void LatexDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  const std::size_t n = A.empty() ? 0 : A[0].size();
  texte_ +=
      "\\subsection*{Probleme}\n"
      "Jeu bimatriciel de matrices de pertes $A$ (joueur 1, les lignes) et $B$ (joueur 2, les "
      "colonnes) :\n\\[\nA = " +
      matrice(A, n) + ", \\qquad B = " + matrice(B, n) + ".\n\\]\n";
}

template <class Nombre>
void LatexDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  texte_ += "Pertes du joueur " + std::to_string(joueur) + " decalees de $" + nombre(decalage) +
            "$ pour les rendre positives.\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::lcpDuJeu(const Matrice& M, const Vecteur& q) {
  texte_ += "Le jeu devient le LCP $w - Mz = q$ de\n\\[\nM = " + matrice(M, q.size()) +
            ", \\qquad q = " + colonne(q) + ".\n\\]\n";
}

template <class Nombre>
void LatexDe<Nombre>::departLemke(const Systeme& s, int ligne) {
  pivots_ = false;
  base_ = s.base;
  texte_ += "\\subsection*{Tableaux}\n";
  if (ligne == -1)
    texte_ += s.n() > 0 ? "Aucun $q_i$ n'est negatif : $w = q$, $z = 0$ resout le probleme, "
                          "sans pivot.\n\n"
                        : "Le probleme n'a aucune ligne : rien a resoudre.\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  depart_ = d;
  base_ = s.base;
  if (d.numero == 1) {
    pivots_ = false;
    if (numeroChemin_ == 0) texte_ += "\\subsection*{Tableaux}\n";
  } else if (d.numero == 0) {
    pivots_ = false;
    const int N = d.hi;
    texte_ += "L'etiquette " + std::to_string(d.colonne < N ? d.colonne : d.colonne - N) +
              " est abandonnee : $" + variable(d.colonne, N) + "$ entre.\n\n";
  }
}

template <class Nombre>
void LatexDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  const int N = s.n();
  const std::string entre = enMaths(variable(p.entrant, N));
  const std::string sort = enMaths(variable(p.sortant, N));
  const std::string ligne = " (ligne " + std::to_string(p.ligne) + ")";
  switch (p.sorte) {
    case SorteDePivot::EntreeDeZ0:
      texte_ += "\\paragraph{Iteration 0.} Entre " + entre +
                " a la ligne du $q_i$ le plus negatif" + ligne + ", sort " + sort + ".\n";
      break;
    case SorteDePivot::PremierDepart:
    case SorteDePivot::SecondDepart:
      texte_ += "\\paragraph{Depart " + std::to_string(p.iteration) + ".} Entre " + entre +
                " dans les lignes du joueur " + (depart_.lo == 0 ? "1" : "2") + ligne + ", sort " +
                sort + ".\n";
      break;
    case SorteDePivot::Boucle:
      texte_ += "\\paragraph{Iteration " + std::to_string(p.iteration) + ".} Entre " + entre;
      // The Lemke-Howson loop begins on the column of the second start, in its row.
      if (base_[p.ligne] == p.entrant)
        texte_ += ", de base" + ligne + " depuis le second depart, ou " + sort +
                  " est sorti : ce pivot ne change aucune valeur.\n";
      else
        texte_ += ", sort " + sort + ligne + ".\n";
      break;
  }
  tableau(s, base_, &p);
  pivots_ = true;
  if (p.sorte != SorteDePivot::Boucle) return;
  // The ratio test on the entering column, as the state stands.
  texte_ += "Rapports $q_k$ / coefficient de " + entre + " des lignes a coefficient positif :";
  bool premier = true;
  for (int k = 0; k < N; ++k) {
    if (!(s.T[k][p.entrant] > 0)) continue;
    const std::string rapport = nombre(Nombre(s.q[k] / s.T[k][p.entrant]));
    texte_ += std::string(premier ? " " : " ; ") + "ligne " + std::to_string(k) + " : " +
              (k == p.ligne ? "\\fbox{$" + rapport + "$}" : "$" + rapport + "$");
    premier = false;
  }
  texte_ += " ; la ligne " + std::to_string(p.ligne) + " est retenue.\n\n";
}

template <class Nombre>
void LatexDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  base_ = s.base;
  base_[p.ligne] = p.entrant;  // a start's row is relabelled only after the event
}

template <class Nombre>
void LatexDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  if (s.n() == 0) return;
  if (issue.fin == Fin::SansPivot && !pivots_) {
    texte_ += "\\paragraph{Tableau initial.}\n";
  } else {
    texte_ += "\\paragraph{Tableau final.}\n";
  }
  // The base after the last pivot: on the pivot limit the system's already
  // names the variable that would enter next.
  tableau(s, base_, nullptr);
  switch (issue.fin) {
    case Fin::SansPivot: break;
    case Fin::Resolu:
      texte_ += "La base est complementaire : la solution se lit dans la colonne $q$.\n\n";
      break;
    case Fin::Rayon:
      texte_ += "Aucune ligne ne borne $" + variable(issue.entrant, s.n()) +
                "$ (aucun coefficient positif) : la methode s'arrete sur un rayon.\n\n";
      break;
    case Fin::LimitePivots:
      texte_ += "La limite de pivots est atteinte : la methode s'arrete.\n\n";
      break;
    case Fin::Interrompu:
      texte_ += "Une limite de la resolution est atteinte : la methode s'arrete.\n\n";
      break;
  }
}

template <class Nombre>
void LatexDe<Nombre>::tableau(const Systeme& s, const Base& base, const Pivot* pivot) {
  const int N = s.n();
  // Narrower columns, taller rows (for fractions), and a smaller size for a
  // tableau of more than nine columns; all within the center group.
  std::string t = std::string("\\begin{center}") + (2 * N + 1 > 9 ? "\\footnotesize" : "\\small") +
                  "\\setlength{\\tabcolsep}{4pt}\\renewcommand{\\arraystretch}{1.3}\n"
                  "\\begin{tabular}{l" +
                  std::string(2 * N + 1, 'r') + "r}\n\\toprule\nBase";
  for (int j = 0; j <= 2 * N; ++j) t += " & " + enMaths(variable(j, N));
  t += " & $q$ \\\\\n\\midrule\n";
  for (int i = 0; i < N; ++i) {
    t += enMaths(variable(base[i], N));
    for (int j = 0; j <= 2 * N; ++j) {
      const std::string v = enMaths(nombre(s.T[i][j]));
      t += " & " + (pivot && pivot->ligne == i && pivot->entrant == j ? "\\fbox{" + v + "}" : v);
    }
    t += " & " + enMaths(nombre(s.q[i])) + " \\\\\n";
  }
  texte_ += t + "\\bottomrule\n\\end{tabular}\n\\end{center}\n";
}

template <class Nombre>
void LatexDe<Nombre>::debutChemin(int numero, int depart, int etiquette) {
  numeroChemin_ = numero;
  texte_ += "\\subsection*{Chemin " + std::to_string(numero) + " : " + nomDuDepart(depart) +
            ", etiquette " + std::to_string(etiquette) + "}\n";
}

template <class Nombre>
void LatexDe<Nombre>::finChemin(const Chemin& c) {
  if (c.arrivee >= 0)
    texte_ += "Le chemin aboutit a l'equilibre " + std::to_string(c.arrivee + 1) + ".\n\n";
  else if (c.fin == Fin::Rayon)
    texte_ += "Le chemin revient au depart artificiel.\n\n";
  else
    texte_ += "Le chemin s'arrete sur la limite de pivots.\n\n";
  numeroChemin_ = 0;
}

template <class Nombre>
void LatexDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  texte_ += "\\subsection*{Solution}\n";
  if (r.resolu())
    texte_ += "$w = " + nUplet(r.w) + "$, $z = " + nUplet(r.z) + "$.\n";
  else if (r.resultat.issue.fin == Fin::Rayon)
    texte_ += "Pas de solution : la methode s'arrete sur un rayon" +
              std::string(r.rayonSansPreuve
                              ? " ($M$ n'etant pas semi-definie positive, cela ne prouve pas "
                                "qu'il n'y en a aucune)"
                              : "") +
              ".\n";
  else
    texte_ += "Pas de solution trouvee : la limite de pivots est atteinte.\n";
  if (r.doute) texte_ += "\n\\emph{Attention :} " + echappe(*r.doute) + "\n";
}

template <class Nombre>
void LatexDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  texte_ += "\\subsection*{Solution}\n";
  if (r.resolu())
    texte_ += "Strategies mixtes du joueur 1 : $x = " + nUplet(r.x) +
              "$ ; du joueur 2 : $y = " + nUplet(r.y) + "$.\n";
  else
    texte_ += "Pas d'equilibre trouve : la methode s'arrete " +
              std::string(r.resultat.issue.fin == Fin::Rayon ? "sur un rayon"
                                                             : "sur la limite de pivots") +
              ".\n";
  if (r.doute) texte_ += "\n\\emph{Attention :} " + echappe(*r.doute) + "\n";
}

template <class Nombre>
void LatexDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  texte_ += std::string("\\subsection*{Equilibres extremes}\n") +
            (e.complet ? "" : "La liste peut etre incomplete : la recherche a ete arretee.\n");
  if (e.equilibres.empty()) texte_ += "Aucun equilibre trouve.\n";
  if (!e.equilibres.empty()) texte_ += "\\begin{enumerate}\n";
  for (const EquilibreDe<Nombre>& q : e.equilibres) {
    std::string chemins;
    for (std::size_t i = 0; i < q.atteintPar.size(); ++i) {
      if (i) chemins += ", ";
      chemins += std::to_string(q.atteintPar[i] + 1);
    }
    texte_ += "\\item $x = " + nUplet(q.x) + "$, $y = " + nUplet(q.y) + "$ ; pertes $" +
              nombre(q.perte1) + "$ et $" + nombre(q.perte2) + "$ ; " +
              (q.atteintPar.empty()      ? std::string("atteint par aucun chemin.")
               : q.atteintPar.size() > 1 ? "atteint par les chemins " + chemins + "."
                                         : "atteint par le chemin " + chemins + ".");
    if (q.doute) texte_ += " \\emph{Attention :} " + echappe(*q.doute);
    texte_ += "\n";
  }
  if (!e.equilibres.empty()) texte_ += "\\end{enumerate}\n";
  if (e.limiteAtteinte())
    texte_ += "Un chemin s'est arrete sur la limite de pivots : la liste peut etre incomplete.\n";
  if (e.complet) {
    texte_ += "\\subsection*{Ensembles convexes maximaux d'equilibres}\n";
    texte_ += "\\begin{enumerate}\n";
    for (const std::vector<int>& s : e.ensembles) {
      std::string liste;
      for (std::size_t i = 0; i < s.size(); ++i)
        liste += (i ? ", " : "") + std::to_string(s[i] + 1);
      texte_ += "\\item equilibre" + std::string(s.size() > 1 ? "s " : " ") + liste + "\n";
    }
    texte_ += "\\end{enumerate}\n";
  }
}

template <class Nombre>
void LatexDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  const auto numeros = [](const std::vector<int>& v) {
    std::string t;
    for (std::size_t i = 0; i < v.size(); ++i) t += (i ? ", " : "") + std::to_string(v[i] + 1);
    return t;
  };
  texte_ += std::string("\\subsection*{Toutes les solutions du LCP}\n") +
            (s.interrompue ? "La liste peut etre incomplete : la recherche a ete arretee.\n" : "");
  if (!s.solutions.empty()) texte_ += "\\begin{enumerate}\n";
  for (std::size_t i = 0; i < s.solutions.size(); ++i)
    texte_ +=
        "\\item $w = " + nUplet(s.solutions[i].w) + "$, $z = " + nUplet(s.solutions[i].z) + "$" +
        (static_cast<int>(i) == s.trouveeParLemke ? " (trouvee par la methode de Lemke)" : "") +
        ".\n";
  if (!s.solutions.empty()) texte_ += "\\end{enumerate}\n";
  if (!s.directions.empty()) {
    texte_ += "Directions ($dw = M\\,dz$, somme des $dz$ egale a 1) :\n\\begin{enumerate}\n";
    for (const SolutionLCPDe<Nombre>& d : s.directions)
      texte_ += "\\item $dw = " + nUplet(d.w) + "$, $dz = " + nUplet(d.z) + "$.\n";
    texte_ += "\\end{enumerate}\n";
  }
  if (s.infinimentDeSolutions()) {
    texte_ += "\\subsection*{Ensembles convexes maximaux de solutions}\n\\begin{enumerate}\n";
    for (const EnsembleDeSolutions& e : s.ensembles) {
      texte_ += std::string("\\item solution") + (e.solutions.size() > 1 ? "s " : " ") +
                numeros(e.solutions);
      if (!e.directions.empty())
        texte_ += std::string(", direction") + (e.directions.size() > 1 ? "s " : " ") +
                  numeros(e.directions);
      texte_ += "\n";
    }
    texte_ += "\\end{enumerate}\n";
  }
  texte_ += "Nombre de solutions extremes : " + std::to_string(s.solutions.size()) + ".\n";
  if (s.pMatrice == PMatrice::Oui)
    texte_ += "$M$ est une P-matrice : la solution est unique, pour tout $q$.\n";
  if (s.solutions.empty() && !s.interrompue)
    texte_ += "Aucune solution : $q$ n'est dans aucun des cones complementaires.\n";
}

template <class Nombre>
void LatexDe<Nombre>::finExecution() {
  if (autonome_) texte_ += "\\end{document}\n";
  if (const auto echec = ecrireFichierEntier(chemin_, texte_, fichierProbleme_)) {
    out_.texte(kPrefixeLatex);
    out_.texte("le fichier " + chemin_ + " ne peut etre ecrit : " + *echec + "\n");
  }
}

template class LatexDe<double>;
template class LatexDe<Rationnel>;

}  // namespace lemke
