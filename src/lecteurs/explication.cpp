/*
 * Turns the events of a Lemke or Lemke-Howson run into sentences in the chosen language, then
 * checks the answers against the matrices given at the start. problemeLCP or problemeJeu comes
 * first: it records the kind of problem and the matrices that naming, tie explanations and final
 * checks read. The start, pivot and end methods read the tableau they are handed and write through
 * ligne, which stays silent unless pasAPas_ is set. The answer methods write through
 * ligneExpliquee directly, so their checks appear whatever that flag says. departLemkeHowson also
 * leaves depuisEquilibre_ behind, which changes how avantPivot and fin word a path.
 */
#include "explication.h"

#include <cmath>
#include <string>

#include "chiffres.h"
#include "controle.h"
#include "exact.h"
#include "lexicographique.h"
#include "tolerances.h"

namespace lemke {

namespace {

// A value for a reader: six significant digits, the shortest form; an exact
// value as it is.
std::string nombre(double v) { return texteGeneral(v, 6); }
std::string nombre(const Rationnel& v) { return texteExact(v); }

// " (a egalite avec la ligne 2" or " (a egalite avec les lignes 1 2", from
// the list " 1 2" of the tied rows, in `langue`.
std::string egaliteAvec(const std::string& lignes, Langue langue) {
  // The list begins with a space, so the search starts at index 1: " 2" has no further space and
  // takes the singular, " 1 2" has one at index 2 and takes the plural. That leading space also
  // separates the word from the number in the format. The parenthesis opened here is left for the
  // caller to close.
  const bool une = lignes.find(' ', 1) == std::string::npos;
  return formater(langue, une ? " (a egalite avec la ligne%s" : " (a egalite avec les lignes%s",
                  lignes.c_str());
}

// Whether a loss is a best response's, beside the least one: exactly for
// rationals, up to rounding for doubles.
bool auPlusLaMeilleure(double perte, double meilleure) {
  // The margin grows with the size of the best loss but never falls below the bare tolerance: for
  // a best loss of 3 it is 4 times the tolerance, for 0 exactly the tolerance.
  return perte <= meilleure + kToleranceMeilleureReponse * (1 + std::fabs(meilleure));
}
bool auPlusLaMeilleure(const Rationnel& perte, const Rationnel& meilleure) {
  return perte <= meilleure;
}

// The row of the system where variable k is basic, or -1.
template <class Nombre>
int ligneDe(const SystemeDe<Nombre>& s, int k) {
  // A variable is basic in one row at most, so the first match is enough. The result -1 means the
  // variable is nonbasic, hence zero.
  for (int r = 0; r < s.n(); ++r)
    if (s.base[r] == k) return r;
  return -1;
}

// The numbers of a set of strategies: "{0, 2}".
template <class Nombre>
std::string ensemble(const VecteurDe<Nombre>& v, int n) {
  // A size above 1 means that something already follows the brace, so the comma goes only between
  // numbers: weights (0.5, 0, 0.5) give "{0, 2}". Without a positive weight the result is "{}".
  std::string t = "{";
  for (int i = 0; i < n; ++i)
    if (v[i] > 0) t += (t.size() > 1 ? ", " : "") + std::to_string(i);
  return t + "}";
}

// Writes the prefixed line unconditionally; text that belongs to the step-by-step account must go
// through ligne instead.
void ligneExpliquee(Sortie& out, const std::string& texte) {
  out.texte(kPrefixeExplication);
  out.texte(texte);
  out.texte("\n");
}

}  // namespace

template <class Nombre>
void ExplicationDe<Nombre>::ligne(const std::string& texte) {
  if (pasAPas_) ligneExpliquee(out_, texte);
}

// Only the addresses of M and q are kept, so both must outlive the run, up to reponseLCP, which
// reads them again. Setting jeu_ to false makes nom drop the player suffix and lets apresPivot
// follow z_art.
template <class Nombre>
void ExplicationDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  jeu_ = false;
  m_ = 0;
  M_ = &M;
  q_ = &q;
}

// M_ serves for A here, and B_ for the second matrix; both are borrowed and must stay alive until
// the answers are checked. The row count of A becomes m_, the boundary between the two players'
// labels.
template <class Nombre>
void ExplicationDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  jeu_ = true;
  m_ = static_cast<int>(A.size());
  M_ = &A;
  B_ = &B;
}

// w_i and z_i share the index i, found by taking N off a z column. Labels below m_ belong to
// player 1, the rest to player 2, whose strategies are numbered again from 0. With m_ = 2 and N =
// 5, variable 8 is z_3, hence player 2, strategy 1. An LCP's variables, and z_art (k = 2N), have
// no player and get no suffix.
template <class Nombre>
std::string ExplicationDe<Nombre>::nom(int k, int N) const {
  std::string t = nomVariable(k, N);
  if (!jeu_ || k == 2 * N) return t;
  const int i = k < N ? k : k - N;
  const bool joueur1 = i < m_;
  return t + formater(out_.langue(), " (joueur %d, strategie %d)", joueur1 ? 1 : 2,
                      joueur1 ? i : i - m_);
}

template <class Nombre>
void ExplicationDe<Nombre>::colonnes(const Systeme& s) {
  const Langue l = out_.langue();
  std::string t(traduire(l, "Colonnes du tableau :"));
  // The bound is inclusive because the variables run from 0 to 2N, the last being z_art.
  for (int k = 0; k <= 2 * s.n(); ++k) t += " " + nomVariable(k, s.n());
  ligne(t);
  ligne(formater(l,
                 "Colonne k = variable k : w_i est la colonne i, z_i la colonne %d + i, z_art (la "
                 "variable artificielle, z0 dans la trace) la colonne %d.",
                 s.n(), 2 * s.n()));
  ligne(std::string(traduire(
      l,
      "Chaque ligne i se lit w_i - somme des M[i][j] z_j - z_art = q_i ; la base de depart est "
      "w = q, z = 0.")));
}

// "(a egalite avec les lignes 1 2 : ...)": how the lexicographic rule put row
// `choisie` (divided by d) before each tied row (divided by its divisor).
template <class Nombre>
std::string ExplicationDe<Nombre>::departageLexico(const Systeme& s, int choisie, const Nombre& d,
                                                   const std::vector<int>& lignes,
                                                   const std::vector<Nombre>& diviseurs) const {
  // `lignes` and `diviseurs` are parallel: entry i of the second divides the row named by entry i
  // of the first. The text starts with the parenthesis opened by egaliteAvec and closes it at the
  // end, so the callers insert it as it is.
  std::string liste;
  for (int k : lignes) liste += " " + std::to_string(k);
  const Langue l = out_.langue();
  std::string t = egaliteAvec(liste, l);
  t += formater(l,
                " : regle lexicographique, les lignes divisees par leur coefficient sont comparees "
                "sur les colonnes w_0, w_1, ... de la base de depart ; la ligne %d l'emporte",
                choisie);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // comparerLexico reports through this variable the column that separated the two rows. It
    // starts at -1 so that a comparison that sets nothing, or a column outside the w block, prints
    // "?" rather than a wrong name.
    int colonne = -1;
    comparerLexico(s, choisie, d, lignes[i], diviseurs[i], &colonne);
    t += std::string(i == 0 ? "" : ",") +
         formater(l, " sur la ligne %d a la colonne %s", lignes[i],
                  colonne >= 0 && colonne < s.n() ? nomVariable(colonne, s.n()).c_str() : "?");
  }
  return t + ")";
}

// Expects the system before the first pivot, while q still holds its negative entries and w_r is
// still basic in row r. For example, q = (-1, -3, 2) gives r = 1: z_art enters there at 3, and the
// other rows become -1 + 3 = 2 and 2 + 3 = 5, so no q stays negative.
template <class Nombre>
void ExplicationDe<Nombre>::departLemke(const Systeme& s, int r) {
  if (s.n() < 1) return;
  colonnes(s);
  if (r == -1) {
    ligne(std::string(traduire(
        out_.langue(),
        "Aucun q_i n'est negatif : w = q, z = 0 est deja une solution, aucun pivot n'est fait.")));
    return;
  }
  std::string egalites;
  if (regle_ == RegleDePivot::Lexicographique) {
    std::vector<int> lignes;
    std::vector<Nombre> diviseurs;
    for (int i = 0; i < s.n(); ++i)
      if (i != r && s.q[i] == s.q[r] && s.T[i][2 * s.n()] < 0) {
        lignes.push_back(i);
        // The coefficients of z_art are negative in the rows kept here, so they are negated to
        // give positive divisors; the chosen row's divisor is negated in the same way below.
        diviseurs.push_back(-s.T[i][2 * s.n()]);
      }
    if (!lignes.empty()) egalites = departageLexico(s, r, -s.T[r][2 * s.n()], lignes, diviseurs);
  } else {
    // The scan starts after r because the lowest tied row wins: a tie can only lie further down.
    for (int i = r + 1; i < s.n(); ++i)
      if (s.q[i] == s.q[r]) egalites += " " + std::to_string(i);
    if (!egalites.empty())
      egalites = egaliteAvec(egalites, out_.langue()) +
                 std::string(traduire(out_.langue(), " : la plus basse l'emporte)"));
  }
  ligne(formater(out_.langue(),
                 "q_%d = %s est le plus negatif%s : z_art entre a la ligne %d, ce qui rend tout q "
                 "positif ou nul, et %s sort.",
                 r, nombre(s.q[r]).c_str(), egalites.c_str(), r, nomVariable(r, s.n()).c_str()));
  ligne(std::string(traduire(out_.langue(),
                             "Ensuite la base reste presque complementaire : la variable qui "
                             "entre est toujours le complement de celle qui vient de sortir.")));
}

// Start 0 leaves an equilibrium already found, while starts 1 and 2 make up the path from the
// artificial beginning. The system must be the one before the start's pivot, since the leaving
// variable is read from s.base[r]. A row of -1 means that no row fits, and must be dealt with
// before r is used as an index.
template <class Nombre>
void ExplicationDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  const int numero = d.numero, r = d.ligne, colonne = d.colonne, lo = d.lo, hi = d.hi;
  const int N = s.n();
  const Langue l = out_.langue();
  if (numero == 0) {
    // Remembered for the whole path: avantPivot words the first iteration differently, and fin
    // reads a ray as a return to the artificial start instead of a failure.
    depuisEquilibre_ = true;
    ligne(formater(l,
                   "On part d'un equilibre et on abandonne l'etiquette %d : %s, hors de la "
                   "base, entre.",
                   colonne < N ? colonne : colonne - N, nom(colonne, N).c_str()));
    if (r == -1)
      ligne(formater(l, "Aucune ligne ne borne %s : ce chemin ramene au depart artificiel.",
                     nom(colonne, N).c_str()));
    return;
  }
  depuisEquilibre_ = false;
  // The columns and the dropped label are told at the first start only, so that the second does
  // not repeat them.
  if (numero == 1) {
    colonnes(s);
    ligne(formater(l, "On abandonne l'etiquette de %s : cette variable entre en premier.",
                   nom(colonne, N).c_str()));
  }
  if (r == -1) {
    ligne(formater(l, "Aucune ligne de joueur %d ne convient au depart : la methode s'arrete.",
                   lo == 0 ? 1 : 2));
    return;
  }
  std::string egalites;
  if (regle_ == RegleDePivot::Lexicographique) {
    std::vector<int> lignes;
    std::vector<Nombre> diviseurs;
    // Only the rows lo to hi - 1 of one player compete, so ties are sought there alone. Both the
    // tied rows' divisors and the chosen row's keep their negative sign here, unlike in
    // departLemke.
    for (int i = lo; i < hi; ++i)
      if (i != r && s.T[i][colonne] < 0 && s.q[i] / s.T[i][colonne] == s.q[r] / s.T[r][colonne]) {
        lignes.push_back(i);
        diviseurs.push_back(s.T[i][colonne]);
      }
    if (!lignes.empty()) egalites = departageLexico(s, r, s.T[r][colonne], lignes, diviseurs);
  }
  // Both formats take the same arguments in the same order, so a change to one must be made to the
  // other. The tableau holds the losses with their sign reversed, hence the minus before
  // s.T[r][colonne]. `egalites` is filled only under the lexicographic rule and otherwise adds
  // nothing.
  ligne(formater(l,
                 numero == 1 ? "Premier depart : parmi les lignes %d a %d (joueur %d), la plus "
                               "petite perte contre %s est a la ligne %d (%s)%s : %s entre, %s "
                               "sort."
                             : "Second depart : parmi les lignes %d a %d (joueur %d), la plus "
                               "petite perte contre %s est a la ligne %d (%s)%s : %s entre, %s "
                               "sort.",
                 lo, hi - 1, lo == 0 ? 1 : 2, nom(colonne, N).c_str(), r,
                 nombre(-s.T[r][colonne]).c_str(), egalites.c_str(), nom(colonne, N).c_str(),
                 nom(s.base[r], N).c_str()));
}

// Repeats the ratio test on the state before the pivot, to show its figures. With q = (4, 3, 6)
// and the column (2, -1, 3), row 1 is skipped because its basic variable does not decrease, while
// rows 0 and 2 both give 2; if row 0 was chosen, row 2 is reported as tied.
template <class Nombre>
void ExplicationDe<Nombre>::testDuRapport(const Systeme& s, int entrant, int choisie) {
  const Langue l = out_.langue();
  std::string t =
      formater(l, "Rapports q_k / T[k][%d] des lignes a coefficient positif :", entrant);
  bool aucun = true;
  for (int k = 0; k < s.n(); ++k)
    if (s.T[k][entrant] > 0) {
      t += formater(l, aucun ? " ligne %d : %s" : " ; ligne %d : %s", k,
                    nombre(s.q[k] / s.T[k][entrant]).c_str());
      aucun = false;
    }
  if (aucun) t += traduire(l, " aucune");
  ligne(t);
  // Without a chosen row there is no ratio to compare, and going on would index row -1.
  if (choisie == -1) return;
  // The ratios are compared with ==, also for doubles: each is recomputed by the same division,
  // and values that differ only by rounding are not called tied.
  const Nombre choisi = s.q[choisie] / s.T[choisie][entrant];
  std::string egalites;
  for (int k = 0; k < s.n(); ++k)
    if (k != choisie && s.T[k][entrant] > 0 && s.q[k] / s.T[k][entrant] == choisi)
      egalites += " " + std::to_string(k);
  std::string regle;
  if (!egalites.empty() && regle_ == RegleDePivot::Lexicographique) {
    std::vector<int> lignes;
    std::vector<Nombre> diviseurs;
    for (int k = 0; k < s.n(); ++k)
      if (k != choisie && s.T[k][entrant] > 0 && s.q[k] / s.T[k][entrant] == choisi) {
        lignes.push_back(k);
        diviseurs.push_back(s.T[k][entrant]);
      }
    regle = departageLexico(s, choisie, s.T[choisie][entrant], lignes, diviseurs);
  } else if (!egalites.empty()) {
    // In an LCP, z_art leaves as soon as it is among the tied rows, since its departure ends the
    // method; the sentence then gives that reason rather than the lowest index. This relies on
    // s.base still naming the variable about to leave.
    const bool artificielle = !jeu_ && s.base[choisie] == 2 * s.n();
    regle = egaliteAvec(egalites, l) +
            std::string(traduire(l, artificielle ? " : la ligne de z_art est preferee)"
                                                 : " : la plus basse l'emporte)"));
  }
  ligne(formater(l, "Le plus petit rapport est a la ligne %d%s.", choisie, regle.c_str()));
}

// Start pivots are left to departLemke and departLemkeHowson. In the loop, the entering variable
// is the complement of the one that just left, except at the first iteration from an equilibrium,
// where nothing has left yet.
template <class Nombre>
void ExplicationDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  if (p.sorte != SorteDePivot::Boucle) return;  // told with their start
  const int iteration = p.iteration, r = p.ligne, entrant = p.entrant, sortant = p.sortant;
  const int N = s.n();
  const Langue l = out_.langue();
  if (depuisEquilibre_ && iteration == 1)
    ligne(formater(l, "Iteration 1 : entre %s, de la paire de l'etiquette abandonnee.",
                   nom(entrant, N).c_str()));
  else
    ligne(formater(l, "Iteration %d : entre %s, le complement de %s qui vient de sortir.",
                   iteration, nom(entrant, N).c_str(), nom(complement(entrant, N), N).c_str()));
  // The base already names the entering variable in row r; the ratio test
  // was made on the state as it stands.
  SystemeDe<Nombre> avant = s;
  // Without this, testDuRapport would find the entering variable in row r and miss that z_art was
  // the one leaving. The change is made on a copy, as the caller's system is const.
  avant.base[r] = sortant;
  testDuRapport(avant, entrant, r);
  ligne(formater(l, "Sort %s, la variable de base de la ligne %d.", nom(sortant, N).c_str(), r));
}

// A basic variable's value is the q of its row, and a nonbasic one is 0, so z_art's progress can
// be read off the tableau. A game has no such variable to follow, hence the early return.
template <class Nombre>
void ExplicationDe<Nombre>::apresPivot(const Systeme& s, const Pivot& /*p*/) {
  if (jeu_) return;
  const int r = ligneDe(s, 2 * s.n());
  ligne(r == -1 ? std::string(
                      traduire(out_.langue(), "z_art vaut maintenant 0 (elle a quitte la base)."))
                : formater(out_.langue(), "z_art vaut maintenant %s.", nombre(s.q[r]).c_str()));
}

// `apres` opens the endings that count the pivots made. The pivot limit has its own sentence, in
// which issue.pivots is given as the limit reached, and its wording depends on the rule: under the
// lexicographic one no base comes back, so cycling is not offered as the cause.
template <class Nombre>
void ExplicationDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  const int N = s.n(), entrant = issue.entrant, pivots = issue.pivots;
  const Langue l = out_.langue();
  const std::string apres =
      formater(l, pivots == 1 ? "Fin apres %d pivot" : "Fin apres %d pivots", pivots);
  switch (issue.fin) {
    case Fin::SansPivot:
      ligne(std::string(traduire(l, "Fin : aucun pivot n'etait necessaire.")));
      break;
    case Fin::Resolu:
      ligne(apres + std::string(traduire(
                        l, jeu_ ? " : une variable de la paire de l'etiquette abandonnee a quitte "
                                  "la base, la base est complementaire ; chaque strategie jouee "
                                  "est une meilleure reponse."
                                : " : z_art a quitte la base, la base est complementaire et q "
                                  "donne la solution (w_i z_i = 0 pour tout i).")));
      break;
    case Fin::Rayon:
      // From an equilibrium, an unbounded column is the path's way back to the artificial start,
      // so it must not be told as a search that found no solution.
      if (depuisEquilibre_) {
        ligne(apres + formater(l, " : rien ne borne %s ; ce chemin ramene au depart artificiel.",
                               nom(entrant, N).c_str()));
        break;
      }
      ligne(apres + formater(l,
                             " : la colonne %d de %s, qui devait entrer, n'a aucun coefficient "
                             "positif ; rien ne borne sa croissance (un rayon, comme une colonne "
                             "non bornee du simplexe) : pas de solution trouvee.",
                             entrant, nom(entrant, N).c_str()));
      break;
    case Fin::LimitePivots:
      ligne(formater(l,
                     regle_ == RegleDePivot::Lexicographique
                         ? "Fin : la limite de %d pivots est atteinte sans solution (aucune base "
                           "ne revient : le chemin est plus long que la limite)."
                         : "Fin : la limite de %d pivots est atteinte sans solution (le probleme "
                           "est degenere et les pivots tournent en rond ; essayer --lexico).",
                     pivots));
      break;
    case Fin::Interrompu:
      ligne(apres + std::string(traduire(l,
                                         " : une limite de la resolution est atteinte, sans "
                                         "reponse (la ligne **Attention dit laquelle).")));
      break;
  }
}

// Works from M and q, not from the final tableau, so errors gathered over the pivots show up here.
// An exact solution has residual 0, no negative w or z, and products all 0; with doubles, tiny
// departures from these are to be expected.
template <class Nombre>
void expliquerVerificationLCP(Sortie& out, const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                              const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n) {
  const ControleLCPDe<Nombre> c = controlerLCP(M, q, w, z, n);
  ligneExpliquee(out, formater(out.langue(),
                               "Verification sur le probleme lu : max |w - M z - q| = %s, min w = "
                               "%s, min z = %s, max w_i z_i = %s.",
                               nombre(c.residu).c_str(), nombre(c.minW).c_str(),
                               nombre(c.minZ).c_str(), nombre(c.maxProduit).c_str()));
}

// Gives what is needed to check an equilibrium by eye: each strategy in a player's support must be
// marked a best response. A strategy outside the support may be one too: with losses (2, 2, 3) and
// weights (1, 0, 0), the support is {0} but strategies 0 and 1 are both best responses.
template <class Nombre>
void expliquerVerificationJeu(Sortie& out, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                              const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m,
                              int n) {
  const ControleJeuDe<Nombre> c = controlerJeu(A, B, x, y, m, n);
  ligneExpliquee(out, formater(out.langue(),
                               "Verification sur les pertes lues : perte esperee du joueur 1 = "
                               "%s, du joueur 2 = %s.",
                               nombre(c.perte1).c_str(), nombre(c.perte2).c_str()));
  auto joueur = [&](int numero, const VecteurDe<Nombre>& poids, const VecteurDe<Nombre>& pertes,
                    int k) {
    const Nombre meilleure = minimum(pertes, k);
    std::string t =
        formater(out.langue(), "Joueur %d : support %s", numero, ensemble(poids, k).c_str());
    for (int i = 0; i < k; ++i) {
      const bool meilleureReponse = auPlusLaMeilleure(pertes[i], meilleure);
      t += formater(out.langue(),
                    meilleureReponse ? " ; strategie %d : perte %s, meilleure reponse"
                                     : " ; strategie %d : perte %s, pas une meilleure reponse",
                    i, nombre(pertes[i]).c_str());
    }
    ligneExpliquee(out, t + ".");
  };
  // Each player's weights go with the losses of that player's own strategies: x with the m row
  // losses, y with the n column losses.
  joueur(1, x, c.pertesLignes, m);
  joueur(2, y, c.pertesColonnes, n);
}

// Requires an earlier problemeLCP, whose M_ and q_ are dereferenced here. A run that ended without
// a point to check writes nothing.
template <class Nombre>
void ExplicationDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  if (r.resolu() || r.solutionAuRayon)  // a ray at z0 = 0: its point, the answer
    expliquerVerificationLCP(out_, *M_, *q_, r.w, r.z, static_cast<int>(q_->size()));
}

template <class Nombre>
void ExplicationDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  if (r.resolu())
    expliquerVerificationJeu(out_, *M_, *B_, r.x, r.y, m_, static_cast<int>(r.y.size()));
}

// The last label is m + n - 1: with 2 rows and 3 columns, the labels run from 0 to 4. The column
// count comes from the first row of B, guarded for a matrix without rows. When the enumeration was
// interrupted, the equilibria already found are still checked, but the sentence on maximal convex
// sets is left out.
template <class Nombre>
void ExplicationDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  ligneExpliquee(
      out_, formater(out_.langue(),
                     e.complet ? "Apres les chemins, l'enumeration des sommets des deux polyedres "
                                 "de meilleure reponse donne chaque equilibre extreme : un sommet "
                                 "x et un sommet y dont les etiquettes couvrent toutes les "
                                 "etiquettes 0 a %d"
                               : "Apres les chemins, l'enumeration des sommets des deux polyedres "
                                 "de meilleure reponse donne chaque equilibre extreme : un sommet "
                                 "x et un sommet y dont les etiquettes couvrent toutes les "
                                 "etiquettes 0 a %d (enumeration interrompue)",
                     m_ + static_cast<int>(B_->empty() ? 0 : (*B_)[0].size()) - 1));
  for (const EquilibreDe<Nombre>& q : e.equilibres)
    expliquerVerificationJeu(out_, *M_, *B_, q.x, q.y, m_, static_cast<int>(q.y.size()));
  if (e.complet)
    ligneExpliquee(
        out_, std::string(traduire(
                  out_.langue(),
                  "Un ensemble convexe maximal : des strategies extremes X du joueur 1 et Y du "
                  "joueur 2 dont chaque paire est un equilibre, et qu'aucune autre ne prolonge ; "
                  "tout melange de X contre tout melange de Y est encore un equilibre")));
}

// The member templates are defined in a source file, so other files can link only against the
// number types instantiated here; a further type needs its own line.
template class ExplicationDe<double>;
template class ExplicationDe<Rationnel>;
// The two verification functions are free templates, which the class instantiations above do not
// name, so they are listed separately for each number type.
template void expliquerVerificationLCP(Sortie&, const Mat&, const Vd&, const Vd&, const Vd&, int);
template void expliquerVerificationLCP(Sortie&, const MatriceExact&, const VecteurExact&,
                                       const VecteurExact&, const VecteurExact&, int);
template void expliquerVerificationJeu(Sortie&, const Mat&, const Mat&, const Vd&, const Vd&, int,
                                       int);
template void expliquerVerificationJeu(Sortie&, const MatriceExact&, const MatriceExact&,
                                       const VecteurExact&, const VecteurExact&, int, int);

}  // namespace lemke
