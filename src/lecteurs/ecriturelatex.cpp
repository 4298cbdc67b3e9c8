/*
 * Turns the events and answers of a run into pieces of LaTeX, returned as strings for the caller
 * to place; no file is written here. The free functions set numbers, names and vectors, and
 * RedactionLatexDe builds its sentences and tables on them. That class remembers things between
 * events: the statement sets jeu_, the starts set base_ and depart_, and apresPivot moves base_
 * on. Events must therefore come in the order of the run, and the sentence and tableau of a pivot
 * must be asked for before its apresPivot.
 */
#include "ecriturelatex.h"

#include <cmath>

#include "base.h"
#include "formatage.h"

namespace lemke::latex {

// The result is meant for maths mode, as \infty and \mathrm require. Values that are not finite
// are handled first, before the digits are formatted.
std::string nombre(double v) {
  if (std::isnan(v)) return "\\mathrm{nan}";
  if (std::isinf(v)) return v < 0 ? "-\\infty" : "\\infty";
  char t[formatage::kLongueurMax + 1];
  std::string s(t, formatage::ecrireFixe(t, v, 5, 1));
  // Trailing zeros go only when there is a decimal point, or 100 would become 1. So "2.50000"
  // gives "2.5", and "3.00000" gives "3." and then "3".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative value whose digits all round to zero has been trimmed to "-0" by now; the sign
  // is dropped.
  if (s == "-0") s = "0";
  return s;
}

std::string nombre(const Rationnel& v) {
  const std::string t = texteExact(v);
  const std::size_t barre = t.find('/');
  if (barre == std::string::npos) return t;
  // The sign is taken out of the fraction, and the flag counts as 0 or 1 character to skip. For
  // "-3/4" the bar is at 2, so the numerator is substr(1, 1) = "3" and the result is -\frac{3}{4}.
  // A whole number has returned above without a fraction.
  const bool negatif = t.front() == '-';
  return std::string(negatif ? "-" : "") + "\\frac{" + t.substr(negatif, barre - negatif) + "}{" +
         t.substr(barre + 1) + "}";
}

// For plain text outside maths mode. Everything is done in one pass, so that the backslashes and
// braces put in are not themselves escaped. Text that is already LaTeX must not come through here,
// or its commands would be printed as characters.
std::string echappe(const std::string& t) {
  std::string r;
  for (const char c : t) {
    switch (c) {
      // The empty braces end the command name; without them a letter that follows would be read as
      // part of it and a space would be swallowed.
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

std::string nomDuFichier(const std::string& chemin) {
  std::string_view nom = chemin;
  if (nom.starts_with("./")) nom.remove_prefix(2);
  std::string t;
  for (std::size_t i = 0; i < nom.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(nom[i]);
    if (c >= 0x80) {
      // The letters of Latin-1 (U+00C0 to U+00FF, less × and ÷), which
      // LaTeX's UTF-8 sets in any font; anything else is one '?'.
      const unsigned char suite = i + 1 < nom.size() ? static_cast<unsigned char>(nom[i + 1]) : 0;
      // U+00C0 to U+00FF are the byte C3 followed by 80 to BF; 97 and B7 are the two signs left
      // out. So é, C3 A9, is kept as its two bytes. At the end of the name `suite` is 0, which
      // fails the range, and a lone C3 becomes a question mark.
      if (c == 0xC3 && suite >= 0x80 && suite <= 0xBF && suite != 0x97 && suite != 0xB7) {
        t += nom.substr(i, 2);
        // The second byte has been copied with the first, so it is stepped over.
        ++i;
      } else {
        while (i + 1 < nom.size() && (static_cast<unsigned char>(nom[i + 1]) & 0xC0) == 0x80) ++i;
        // The continuation bytes have been passed over above, so a character of three bytes such
        // as E2 82 AC gives one mark and not three.
        t += '?';
      }
      continue;
    }
    if (c < 0x20 || c == 0x7f) {
      t += '?';
      continue;
    }
    t += echappe(std::string(1, static_cast<char>(c)));
    // Typewriter type is not hyphenated by LaTeX, so a long path could run into the margin; these
    // are the places where the line may break. The test is on the original character, whatever
    // echappe made of it.
    if (c == '/' || c == '-' || c == '_') t += "\\allowbreak{}";
  }
  return "\\texttt{" + t + "}";
}

// \lemkeajuste takes a greatest height and a content. The content is boxed, shrunk to the line's
// width if wider, then measured again and shrunk if its height plus depth still exceeds the bound.
// Both steps keep the proportions, and a content that fits is not enlarged. The \ifdefined test
// and \providecommand let the text be read twice in one document without an error.
const char* const kMacrosLatex =
    "\\ifdefined\\lemkeboite\\else\\newsavebox{\\lemkeboite}\\fi\n"
    "\\providecommand{\\lemkeajuste}[2]{\\sbox{\\lemkeboite}{#2}%\n"
    "  \\ifdim\\wd\\lemkeboite>\\linewidth\n"
    "    \\sbox{\\lemkeboite}{\\resizebox{\\linewidth}{!}{\\usebox{\\lemkeboite}}}\\fi\n"
    "  \\ifdim\\dimexpr\\ht\\lemkeboite+\\dp\\lemkeboite\\relax>#1\\relax\n"
    "    \\sbox{\\lemkeboite}{\\resizebox*{!}{#1}{\\usebox{\\lemkeboite}}}\\fi\n"
    "  \\usebox{\\lemkeboite}}\n";

std::string ajuste(const std::string& table, const std::string& hauteur,
                   const std::string& taille) {
  // The type size and the column settings sit inside the boxed argument, so they end with this
  // table. The % before the newline keeps a stray space out of the box, which would count in its
  // measured width.
  return "\\begin{center}\n\\lemkeajuste{" + hauteur + "}{" + taille +
         "\\setlength{\\tabcolsep}{4pt}\\renewcommand{\\arraystretch}{1.3}%\n" + table +
         "}\n\\end{center}\n";
}

// The columns are numbered w first, then z, then the artificial variable. With N = 3, column 1 is
// w_{1}, column 4 is z_{1} and column 6 is z_{\mathrm{art}}.
std::string variable(int k, int N) {
  if (k == 2 * N) return "z_{\\mathrm{art}}";
  return (k < N ? "w_{" : "z_{") + std::to_string(k < N ? k : k - N) + "}";
}

std::string enMaths(const std::string& t) { return "$" + t + "$"; }

// The values fill the %s of the translated sentence from left to right, so a translation must keep
// their order. Once the values run out, a further %s stays as it is. Values are copied without
// being read again: a "%s" or a " :" inside one is left alone.
std::string texte(Langue langue, std::string_view francais,
                  std::initializer_list<std::string> valeurs) {
  const std::string_view modele = traduire(langue, francais);
  std::string r;
  const std::string* valeur = valeurs.begin();
  for (std::size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] == 's' &&
        valeur != valeurs.end()) {
      r += *valeur++;
      ++i;
    } else if (langue == Langue::Francais && modele[i] == ' ' && i + 1 < modele.size() &&
               (modele[i + 1] == ':' || modele[i + 1] == ';')) {
      r += '~';  // French's space before a colon never breaks the line there
    } else {
      r += modele[i];
    }
  }
  return r;
}

template <class Nombre>
std::string matrice(const MatriceDe<Nombre>& M, std::size_t colonnes) {
  // The number of columns is passed apart from the rows, so that a matrix without rows can still
  // be set; it then gets at least one column in its specification.
  std::string r = "\\left(\\begin{array}{" + std::string(colonnes ? colonnes : 1, 'r') + "}\n";
  for (const VecteurDe<Nombre>& ligne : M) {
    for (std::size_t j = 0; j < ligne.size(); ++j) r += (j ? " & " : "") + nombre(ligne[j]);
    r += " \\\\\n";
  }
  return r + "\\end{array}\\right)";
}

template <class Nombre>
std::string colonne(const VecteurDe<Nombre>& v) {
  std::string r = "\\left(\\begin{array}{r}\n";
  for (const Nombre& a : v) r += nombre(a) + " \\\\\n";
  return r + "\\end{array}\\right)";
}

// Maths text without its dollars, which the callers add: (0.5, 0.5) for two halves, () for an
// empty vector.
template <class Nombre>
std::string nUplet(const VecteurDe<Nombre>& v) {
  std::string r = "(";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) r += ", ";
    r += nombre(v[i]);
  }
  return r += ')';
}

namespace {

// "1, 2, 3", the numbers from 1.
std::string numeros(const std::vector<int>& v) {
  std::string t;
  for (std::size_t i = 0; i < v.size(); ++i) t += (i ? ", " : "") + std::to_string(v[i] + 1);
  return t;
}

}  // namespace

template <class Nombre>
std::string RedactionLatexDe<Nombre>::affiche(const std::string& maths) const {
  // Maths between single dollars with \displaystyle, because the formula goes into a box, where
  // LaTeX does not allow a displayed equation.
  return ajuste("$\\displaystyle\n" + maths + "\n$",
                support_ == Support::Document ? "0.9\\textheight" : "0.45\\textheight", "");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::titreDeLaMethode() const {
  return jeu_ ? t("Méthode de Lemke--Howson") : t("Méthode de Lemke");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::enonceLCP(const Matrice& M, const Vecteur& q) {
  // titreDeLaMethode reads this flag, so the statement must be built before the title is asked
  // for.
  jeu_ = false;
  return t("Trouver $w, z \\geq 0$ tels que $w - Mz = q$ et $w_i z_i = 0$ pour tout $i$, avec") +
         "\n" + affiche("M = " + matrice(M, q.size()) + ", \\qquad q = " + colonne(q) + ".");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::enonceJeu(const Matrice& A, const Matrice& B) {
  jeu_ = true;
  // Both matrices are set with this number of columns, read from A; a game without rows gives 0
  // instead of reading a missing row.
  const std::size_t n = A.empty() ? 0 : A[0].size();
  if (!gains_)
    return t("Jeu bimatriciel de matrices de pertes $A$ (joueur 1, les lignes) et $B$ (joueur 2, "
             "les colonnes), que chaque joueur veut petites :") +
           "\n" + affiche("A = " + matrice(A, n) + ", \\qquad B = " + matrice(B, n) + ".");
  // The run's losses are the payoffs negated: shown again as written.
  return t("Jeu bimatriciel de matrices de gains $A$ (joueur 1, les lignes) et $B$ (joueur 2, les "
           "colonnes), que chaque joueur veut grands :") +
         "\n" +
         affiche("A = " + matrice(opposee(A), n) + ", \\qquad B = " + matrice(opposee(B), n) +
                 ".") +
         t("Ce sont des gains : la méthode résout le jeu de leurs opposés, les matrices de pertes "
           "$-A$ et $-B$.") +
         "\n";
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::lcpDuJeu(const Matrice& M, const Vecteur& q) {
  std::string r;
  const auto par = [](const Decalage& d) { return enMaths(nombre(d.par)); };
  // One shift names its player; with two, the first is taken to be player 1's and the second
  // player 2's, so they must have been recorded in that order. No shift, no sentence.
  if (decalages_.size() == 1)
    r = t("Pour les rendre positives, les pertes du joueur %s sont décalées de %s.",
          {std::to_string(decalages_[0].joueur), par(decalages_[0])}) +
        "\n";
  else if (decalages_.size() >= 2)
    r = t("Pour les rendre positives, les pertes du joueur 1 sont décalées de %s et celles du "
          "joueur 2 de %s.",
          {par(decalages_[0]), par(decalages_[1])}) +
        "\n";
  // Emptied once told, or the next game's LCP would repeat these shifts.
  decalages_.clear();
  return r + t("Le jeu devient le LCP $w - Mz = q$ de") + "\n" +
         affiche("M = " + matrice(M, q.size()) + ", \\qquad q = " + colonne(q) + ".");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::departLemke(const Systeme& s, int ligne) {
  pivots_ = false;
  base_ = s.base;
  // A row of -1 says that no q_i is negative and that the method needs no pivot. A problem without
  // rows comes here too, and gets its own sentence. For any other row the text is empty, the
  // pivots telling the rest.
  if (ligne != -1) return {};
  return s.n() > 0 ? t("Aucun $q_i$ n'est négatif : $w = q$, $z = 0$ résout le problème, sans "
                       "pivot.")
                   : t("Le problème n'a aucune ligne : rien à résoudre.");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  // Kept for phraseDuPivot, which finds in it the player whose rows the start works on.
  depart_ = d;
  base_ = s.base;
  // Starts 0 and 1 mark the tableau as not yet pivoted; any other number leaves pivots_ as it
  // stands.
  if (d.numero == 1) pivots_ = false;
  if (d.numero != 0) return {};
  pivots_ = false;
  // At this event d.hi is used as the size N. With N = 4 and column 6, the label dropped is 2 and
  // z_{2} enters; with column 1 it is label 1 and w_{1}.
  const int N = d.hi;
  return t(
      "L'étiquette %s est abandonnée : %s entre.",
      {std::to_string(d.colonne < N ? d.colonne : d.colonne - N), enMaths(variable(d.colonne, N))});
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::titreDuPivot(const Pivot& p) const {
  return estUnDepart(p) ? t("Départ %s", {std::to_string(p.iteration)})
                        : t("Itération %s", {std::to_string(p.iteration)});
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::phraseDuPivot(const Systeme& s, const Pivot& p) const {
  const int N = s.n();
  const std::string entre = enMaths(variable(p.entrant, N));
  const std::string sort = enMaths(variable(p.sortant, N));
  const std::string ligne = std::to_string(p.ligne);
  switch (p.sorte) {
    case SorteDePivot::EntreeDeZ0:
      return t("Entre %s à la ligne du $q_i$ le plus négatif (ligne %s), sort %s.",
               {entre, ligne, sort});
    // Both starts share a sentence; the player comes from depart_, so departLemkeHowson must have
    // been called for this start. A block beginning at row 0 is player 1's.
    case SorteDePivot::PremierDepart:
    case SorteDePivot::SecondDepart:
      return t("Entre %s dans les lignes du joueur %s (ligne %s), sort %s.",
               {entre, depart_.lo == 0 ? "1" : "2", ligne, sort});
    // The loop's pivots go on below. base_ must still be the base before the pivot: apresPivot
    // recorded the second start's column in its row, and that is how the first pivot of the loop
    // is recognised.
    case SorteDePivot::Boucle: break;
  }
  // The Lemke-Howson loop begins on the column of the second start, in its row.
  if (base_[p.ligne] == p.entrant)
    return t(
        "Entre %s, de base (ligne %s) depuis le second départ, où %s est sorti : ce pivot ne "
        "change aucune valeur.",
        {entre, ligne, sort});
  return t("Entre %s, sort %s (ligne %s).", {entre, sort, ligne});
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::taille(const Systeme& s) const {
  // The count is that of the variables' columns; the two that tableau adds, for the base and q,
  // are not in it.
  return colonnes(s.n()) > 9 ? "\\footnotesize" : "\\small";
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::tableau(const Systeme& s, const Pivot* pivot,
                                              std::string_view marque) const {
  const int N = s.n(), c = colonnes(N);
  // One left-aligned column for the base, one for each variable, one for q. \toprule and the other
  // rules need the booktabs package in the document.
  std::string r = "\\begin{tabular}{l" + std::string(c, 'r') + "r}\n\\toprule\n" + t("Base");
  for (int j = 0; j < c; ++j) r += " & " + enMaths(variable(j, N));
  r += " & $q$ \\\\\n\\midrule\n";
  for (int i = 0; i < N; ++i) {
    // The rows are named from base_ and not from s.base, which may not yet show the variable a
    // start has just brought in.
    r += enMaths(variable(base_[i], N));
    for (int j = 0; j < c; ++j) {
      const std::string v = enMaths(nombre(s.T[i][j]));
      r += " & " + (pivot && pivot->ligne == i && pivot->entrant == j
                        ? std::string(marque) + "{" + v + "}"
                        : v);
    }
    r += " & " + enMaths(nombre(s.q[i])) + " \\\\\n";
  }
  return r + "\\bottomrule\n\\end{tabular}\n";
}

template <class Nombre>
std::vector<typename RedactionLatexDe<Nombre>::Rapport> RedactionLatexDe<Nombre>::rapports(
    const Systeme& s, const Pivot& p) const {
  std::vector<Rapport> r;
  // A start does not choose its row by ratios, so it has none to show.
  if (p.sorte != SorteDePivot::Boucle) return r;
  // The ratio test on the entering column, as the state stands.
  for (int k = 0; k < s.n(); ++k) {
    // Only a strictly positive coefficient limits the entering variable. With q = (4, 3, 5) and a
    // column (2, -1, 5), row 0 gives 2, row 1 is left out and row 2 gives 1. The state must be the
    // one before the pivot.
    const Nombre& a = s.T[k][p.entrant];
    if (!(a > 0)) continue;
    // The row kept is the one the method chose, p.ligne, and not a minimum computed again here:
    // when ratios are equal the mark still falls on the real pivot row.
    r.push_back({k, nombre(s.q[k]), nombre(a), nombre(Nombre(s.q[k] / a)), k == p.ligne});
  }
  return r;
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::phraseDesRapports(const Systeme& s, const Pivot& p,
                                                        std::string_view marque) const {
  const std::vector<Rapport> r = rapports(s, p);
  if (p.sorte != SorteDePivot::Boucle) return {};
  std::string phrase = t("Rapports $q_k$ / coefficient de %s des lignes à coefficient positif :",
                         {enMaths(variable(p.entrant, s.n()))});
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string v = enMaths(r[i].valeur);
    // The first ratio follows the colon after a space, the others a semicolon. Ratios 2 and 1 for
    // rows 0 and 2 read "ligne 0 : 2 ; ligne 2 : 1", then the row retained.
    phrase += (i ? t(" ; ") : " ") +
              t("ligne %s : %s", {std::to_string(r[i].ligne),
                                  r[i].retenu ? std::string(marque) + "{" + v + "}" : v});
  }
  return phrase + t(" ; ") + t("la ligne %s est retenue.", {std::to_string(p.ligne)});
}

template <class Nombre>
void RedactionLatexDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  base_ = s.base;
  base_[p.ligne] = p.entrant;  // a start's row is relabelled only after the event
  // Lets titreDeLaFin tell a tableau that has been pivoted from the initial one.
  pivots_ = true;
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::titreDeLaFin(const Issue& issue) const {
  return issue.fin == Fin::SansPivot && !pivots_ ? t("Tableau initial") : t("Tableau final");
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::phraseDeLaFin(const Systeme& s, const Issue& issue) const {
  switch (issue.fin) {
    // departLemke has already returned the sentence for this case.
    case Fin::SansPivot: return {};
    case Fin::Resolu:
      return t("La base est complémentaire : la solution se lit dans la colonne $q$.");
    // The entering column has no positive coefficient, which is the case where the ratio test has
    // no row to offer.
    case Fin::Rayon:
      return t(
          "Aucune ligne ne borne %s (aucun coefficient positif) : la méthode s'arrête sur un "
          "rayon.",
          {enMaths(variable(issue.entrant, s.n()))});
    case Fin::LimitePivots: return t("La limite de pivots est atteinte : la méthode s'arrête.");
    case Fin::Interrompu:
      return t("Une limite de la résolution est atteinte : la méthode s'arrête.");
  }
  return {};
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) const {
  // A ray rules out a solution when M is positive semidefinite but not for an arbitrary M, hence
  // the two sentences for it.
  std::string phrase;
  if (r.resolu())
    phrase = "$w = " + nUplet(r.w) + "$, $z = " + nUplet(r.z) + "$.";
  else if (r.resultat.issue.fin == Fin::Rayon)
    phrase = r.rayonSansPreuve
                 ? t("Pas de solution : la méthode s'arrête sur un rayon ($M$ n'étant pas "
                     "semi-définie positive, cela ne prouve pas qu'il n'y en a aucune).")
                 : t("Pas de solution : la méthode s'arrête sur un rayon.");
  else
    phrase = t("Pas de solution trouvée : la limite de pivots est atteinte.");
  // With the newline that opens the doubt, this one makes a blank line, so the warning starts a
  // paragraph of its own. The doubt is plain text and is escaped.
  phrase += "\n";
  if (r.doute) phrase += "\n\\emph{" + t("Attention :") + "} " + echappe(*r.doute) + "\n";
  return phrase;
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) const {
  // A failure is worded as no equilibrium found, not as none existing, because every finite game
  // has one.
  std::string phrase;
  if (r.resolu())
    phrase = t("Stratégies mixtes du joueur 1 : %s ; du joueur 2 : %s.",
               {"$x = " + nUplet(r.x) + "$", "$y = " + nUplet(r.y) + "$"});
  else
    phrase = r.resultat.issue.fin == Fin::Rayon
                 ? t("Pas d'équilibre trouvé : la méthode s'arrête sur un rayon.")
                 : t("Pas d'équilibre trouvé : la méthode s'arrête sur la limite de pivots.");
  phrase += "\n";
  if (r.doute) phrase += "\n\\emph{" + t("Attention :") + "} " + echappe(*r.doute) + "\n";
  return phrase;
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::tableDesChemins(const EquilibresDe<Nombre>& e) const {
  // An empty text and not a table with a heading alone, so the caller can leave the table out.
  if (e.chemins.empty()) return {};
  std::string r = "\\begin{tabular}{rllrl}\n\\toprule\n" + t("Chemin") + " & " + t("Départ") +
                  " & " + t("Étiquette") + " & " + t("Pivots") + " & " + t("Issue") +
                  " \\\\\n\\midrule\n";
  for (std::size_t i = 0; i < e.chemins.size(); ++i) {
    const Chemin& c = e.chemins[i];
    const std::string depart = c.depart == kDepartArtificiel
                                   ? t("artificiel")
                                   : t("équilibre %s", {std::to_string(c.depart + 1)});
    std::string issue;
    // The order of the tests matters: an arrival at a listed equilibrium settles the matter
    // whatever c.fin says. What is left at the end is a path that finished on a base whose
    // equilibrium was not certified.
    if (c.arrivee >= 0)
      issue = t("équilibre %s", {std::to_string(c.arrivee + 1)});
    else if (c.fin == Fin::Rayon)
      issue = t("retour au départ artificiel");
    else if (c.fin == Fin::LimitePivots)
      issue = t("limite de pivots");
    else if (c.fin == Fin::Interrompu)
      issue = t("arrêté");
    else
      issue = t("base sans équilibre certifié");
    r += std::to_string(i + 1) + " & " + depart + " & " + std::to_string(c.etiquette) + " & " +
         std::to_string(c.pivots) + " & " + issue + " \\\\\n";
  }
  return r + "\\bottomrule\n\\end{tabular}\n";
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::tableDesEquilibres(const EquilibresDe<Nombre>& e) const {
  if (e.equilibres.empty()) return {};
  // Under --gains the expected payoffs, the losses' opposites.
  std::string r =
      "\\begin{tabular}{rllrrl}\n\\toprule\n & $x$ & $y$ & " +
      (gains_ ? t("Gain 1") + " & " + t("Gain 2") : t("Perte 1") + " & " + t("Perte 2")) + " & " +
      t("Chemins") + " \\\\\n\\midrule\n";
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    const EquilibreDe<Nombre>& q = e.equilibres[i];
    // A loss of -3 is shown as a gain of 3, under headings that change with the same flag.
    const Nombre v1 = gains_ ? Nombre(Nombre(0) - q.perte1) : q.perte1;
    const Nombre v2 = gains_ ? Nombre(Nombre(0) - q.perte2) : q.perte2;
    // The last column gives path numbers from 1, the same as the rows of tableDesChemins.
    r += std::to_string(i + 1) + " & $" + nUplet(q.x) + "$ & $" + nUplet(q.y) + "$ & $" +
         nombre(v1) + "$ & $" + nombre(v2) + "$ & " +
         (q.atteintPar.empty() ? t("aucun") : numeros(q.atteintPar)) + " \\\\\n";
  }
  return r + "\\bottomrule\n\\end{tabular}\n";
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::remarquesDesEquilibres(const EquilibresDe<Nombre>& e) const {
  std::string r;
  if (!e.complet) r += t("La liste peut être incomplète : la recherche a été arrêtée.") + "\n";
  if (e.equilibres.empty()) r += t("Aucun équilibre trouvé.") + "\n";
  // Each doubt cites the number its equilibrium has in tableDesEquilibres. With nothing to remark,
  // the whole text stays empty.
  for (std::size_t i = 0; i < e.equilibres.size(); ++i)
    if (e.equilibres[i].doute)
      r += "\n\\emph{" + t("Attention :") + "} " + t("équilibre %s", {std::to_string(i + 1)}) +
           " : " + echappe(*e.equilibres[i].doute) + "\n";
  if (e.limiteAtteinte() && !e.complet)  // a complete list misses nothing
    r += "\n" +
         t("Un chemin s'est arrêté sur la limite de pivots : la liste peut être incomplète.") +
         "\n";
  return r;
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::tableDesEnsembles(const EquilibresDe<Nombre>& e) const {
  // Sets drawn from a partial list might lack members and so not be maximal; none are shown then.
  if (!e.complet) return {};
  std::string r = "\\begin{tabular}{rl}\n\\toprule\n" + t("Ensemble") + " & " + t("Équilibres") +
                  " \\\\\n\\midrule\n";
  for (std::size_t i = 0; i < e.ensembles.size(); ++i)
    r += std::to_string(i + 1) + " & " + numeros(e.ensembles[i]) + " \\\\\n";
  return r + "\\bottomrule\n\\end{tabular}\n";
}

template <class Nombre>
std::string RedactionLatexDe<Nombre>::solutionsLCP(const SolutionsLCPDe<Nombre>& s) const {
  std::string r =
      s.interrompue ? t("La liste peut être incomplète : la recherche a été arrêtée.") + "\n" : "";
  // LaTeX reports an error for an enumerate without an item, so the environment is opened and
  // closed only around a list that has some.
  if (!s.solutions.empty()) r += "\\begin{enumerate}\n";
  // The items get their numbers from enumerate, from 1. They must stay in the order of
  // s.solutions, because the sets below cite solutions by position plus one.
  for (std::size_t i = 0; i < s.solutions.size(); ++i)
    r += "\\item $w = " + nUplet(s.solutions[i].w) + "$, $z = " + nUplet(s.solutions[i].z) + "$" +
         (static_cast<int>(i) == s.trouveeParLemke ? " " + t("(trouvée par la méthode de Lemke)")
                                                   : "") +
         ".\n";
  if (!s.solutions.empty()) r += "\\end{enumerate}\n";
  if (!s.directions.empty()) {
    r += t("Directions ($dw = M\\,dz$, somme des $dz$ égale à 1) :") + "\n\\begin{enumerate}\n";
    for (const SolutionLCPDe<Nombre>& d : s.directions)
      r += "\\item $dw = " + nUplet(d.w) + "$, $dz = " + nUplet(d.z) + "$.\n";
    r += "\\end{enumerate}\n";
  }
  if (s.infinimentDeSolutions()) {
    r += t("Ensembles convexes maximaux de solutions :") + "\n\\begin{enumerate}\n";
    for (const EnsembleDeSolutions& e : s.ensembles) {
      // The directions have their own numbering, also from 1, so the word before the numbers is
      // what tells direction 1 from solution 1.
      r += "\\item " + (e.solutions.size() > 1 ? t("solutions %s", {numeros(e.solutions)})
                                               : t("solution %s", {numeros(e.solutions)}));
      if (!e.directions.empty())
        r += ", " + (e.directions.size() > 1 ? t("directions %s", {numeros(e.directions)})
                                             : t("direction %s", {numeros(e.directions)}));
      r += "\n";
    }
    r += "\\end{enumerate}\n";
  }
  r += t("Nombre de solutions extrêmes : %s.", {std::to_string(s.solutions.size())}) + "\n";
  if (s.pMatrice == PMatrice::Oui)
    r += t("$M$ est une P-matrice : la solution est unique, pour tout $q$.") + "\n";
  // Only a finished search can say this; after an interruption an empty list proves nothing.
  if (s.solutions.empty() && !s.interrompue)
    r += t("Aucune solution : $q$ n'est dans aucun des cônes complémentaires.") + "\n";
  return r;
}

// The function templates are defined in this source and called from others, so they are
// instantiated by name beside the class. Another number type needs a line below and its own
// overload of nombre.
#define LEMKE_ECRITURE_LATEX(Nombre)                                   \
  template class RedactionLatexDe<Nombre>;                             \
  template std::string matrice(const MatriceDe<Nombre>&, std::size_t); \
  template std::string colonne(const VecteurDe<Nombre>&);              \
  template std::string nUplet(const VecteurDe<Nombre>&);
LEMKE_ECRITURE_LATEX(double)
LEMKE_ECRITURE_LATEX(Rationnel)
#undef LEMKE_ECRITURE_LATEX

}  // namespace lemke::latex
