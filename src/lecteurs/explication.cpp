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
// the list " 1 2" of the tied rows.
std::string egaliteAvec(const std::string& lignes) {
  const bool une = lignes.find(' ', 1) == std::string::npos;
  return std::string(" (a egalite avec ") + (une ? "la ligne" : "les lignes") + lignes;
}

// Whether a loss is a best response's, beside the least one: exactly for
// rationals, up to rounding for doubles.
bool auPlusLaMeilleure(double perte, double meilleure) {
  return perte <= meilleure + kToleranceMeilleureReponse * (1 + std::fabs(meilleure));
}
bool auPlusLaMeilleure(const Rationnel& perte, const Rationnel& meilleure) {
  return perte <= meilleure;
}

// The row of the system where variable k is basic, or -1.
template <class Nombre>
int ligneDe(const SystemeDe<Nombre>& s, int k) {
  for (int r = 0; r < s.n(); ++r)
    if (s.base[r] == k) return r;
  return -1;
}

// The numbers of a set of strategies: "{0, 2}".
template <class Nombre>
std::string ensemble(const VecteurDe<Nombre>& v, int n) {
  std::string t = "{";
  for (int i = 0; i < n; ++i)
    if (v[i] > 0) t += (t.size() > 1 ? ", " : "") + std::to_string(i);
  return t + "}";
}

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

template <class Nombre>
void ExplicationDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  jeu_ = false;
  m_ = 0;
  M_ = &M;
  q_ = &q;
}

template <class Nombre>
void ExplicationDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  jeu_ = true;
  m_ = static_cast<int>(A.size());
  M_ = &A;
  B_ = &B;
}

template <class Nombre>
std::string ExplicationDe<Nombre>::nom(int k, int N) const {
  std::string t = nomVariable(k, N);
  if (!jeu_ || k == 2 * N) return t;
  const int i = k < N ? k : k - N;
  const bool joueur1 = i < m_;
  return t + " (joueur " + (joueur1 ? "1" : "2") + ", strategie " +
         std::to_string(joueur1 ? i : i - m_) + ")";
}

template <class Nombre>
void ExplicationDe<Nombre>::colonnes(const Systeme& s) {
  std::string t = "Colonnes du tableau :";
  for (int k = 0; k <= 2 * s.n(); ++k) t += " " + nomVariable(k, s.n());
  ligne(t);
  ligne("Colonne k = variable k : w_i est la colonne i, z_i la colonne " + std::to_string(s.n()) +
        " + i, z_art (la variable artificielle, z0 dans la trace) la colonne " +
        std::to_string(2 * s.n()) + ".");
  ligne(
      "Chaque ligne i se lit w_i - somme des M[i][j] z_j - z_art = q_i ; la base de depart est "
      "w = q, z = 0.");
}

// "(a egalite avec les lignes 1 2 : ...)": how the lexicographic rule put row
// `choisie` (divided by d) before each tied row (divided by its divisor).
template <class Nombre>
std::string ExplicationDe<Nombre>::departageLexico(const Systeme& s, int choisie, const Nombre& d,
                                                   const std::vector<int>& lignes,
                                                   const std::vector<Nombre>& diviseurs) const {
  std::string liste;
  for (int k : lignes) liste += " " + std::to_string(k);
  std::string t = egaliteAvec(liste);
  t += " : regle lexicographique, les lignes divisees par leur coefficient sont comparees sur les "
       "colonnes w_0, w_1, ... de la base de depart ; la ligne " +
       std::to_string(choisie) + " l'emporte";
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    int colonne = -1;
    comparerLexico(s, choisie, d, lignes[i], diviseurs[i], &colonne);
    t += std::string(i == 0 ? "" : ",") + " sur la ligne " + std::to_string(lignes[i]) +
         " a la colonne " + (colonne >= 0 && colonne < s.n() ? nomVariable(colonne, s.n()) : "?");
  }
  return t + ")";
}

template <class Nombre>
void ExplicationDe<Nombre>::departLemke(const Systeme& s, int r) {
  if (s.n() < 1) return;
  colonnes(s);
  if (r == -1) {
    ligne("Aucun q_i n'est negatif : w = q, z = 0 est deja une solution, aucun pivot n'est fait.");
    return;
  }
  std::string egalites;
  if (regle_ == RegleDePivot::Lexicographique) {
    std::vector<int> lignes;
    std::vector<Nombre> diviseurs;
    for (int i = 0; i < s.n(); ++i)
      if (i != r && s.q[i] == s.q[r] && s.T[i][2 * s.n()] < 0) {
        lignes.push_back(i);
        diviseurs.push_back(-s.T[i][2 * s.n()]);
      }
    if (!lignes.empty()) egalites = departageLexico(s, r, -s.T[r][2 * s.n()], lignes, diviseurs);
  } else {
    for (int i = r + 1; i < s.n(); ++i)
      if (s.q[i] == s.q[r]) egalites += " " + std::to_string(i);
    if (!egalites.empty()) egalites = egaliteAvec(egalites) + " : la plus basse l'emporte)";
  }
  ligne("q_" + std::to_string(r) + " = " + nombre(s.q[r]) + " est le plus negatif" + egalites +
        " : z_art entre a la ligne " + std::to_string(r) +
        ", ce qui rend tout q positif ou nul, et " + nomVariable(r, s.n()) + " sort.");
  ligne(
      "Ensuite la base reste presque complementaire : la variable qui entre est toujours le "
      "complement de celle qui vient de sortir.");
}

template <class Nombre>
void ExplicationDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  const int numero = d.numero, r = d.ligne, colonne = d.colonne, lo = d.lo, hi = d.hi;
  const int N = s.n();
  if (numero == 0) {
    depuisEquilibre_ = true;
    ligne("On part d'un equilibre et on abandonne l'etiquette " +
          std::to_string(colonne < N ? colonne : colonne - N) + " : " + nom(colonne, N) +
          ", hors de la base, entre.");
    if (r == -1)
      ligne("Aucune ligne ne borne " + nom(colonne, N) +
            " : ce chemin ramene au depart artificiel.");
    return;
  }
  depuisEquilibre_ = false;
  if (numero == 1) {
    colonnes(s);
    ligne("On abandonne l'etiquette de " + nom(colonne, N) + " : cette variable entre en premier.");
  }
  if (r == -1) {
    ligne("Aucune ligne de " + std::string(lo == 0 ? "joueur 1" : "joueur 2") +
          " ne convient au depart : la methode s'arrete.");
    return;
  }
  std::string egalites;
  if (regle_ == RegleDePivot::Lexicographique) {
    std::vector<int> lignes;
    std::vector<Nombre> diviseurs;
    for (int i = lo; i < hi; ++i)
      if (i != r && s.T[i][colonne] < 0 && s.q[i] / s.T[i][colonne] == s.q[r] / s.T[r][colonne]) {
        lignes.push_back(i);
        diviseurs.push_back(s.T[i][colonne]);
      }
    if (!lignes.empty()) egalites = departageLexico(s, r, s.T[r][colonne], lignes, diviseurs);
  }
  ligne(std::string(numero == 1 ? "Premier" : "Second") + " depart : parmi les lignes " +
        std::to_string(lo) + " a " + std::to_string(hi - 1) + " (" +
        (lo == 0 ? "joueur 1" : "joueur 2") + "), la plus petite perte contre " + nom(colonne, N) +
        " est a la ligne " + std::to_string(r) + " (" + nombre(-s.T[r][colonne]) + ")" + egalites +
        " : " + nom(colonne, N) + " entre, " + nom(s.base[r], N) + " sort.");
}

template <class Nombre>
void ExplicationDe<Nombre>::testDuRapport(const Systeme& s, int entrant, int choisie) {
  std::string t = "Rapports q_k / T[k][" + std::to_string(entrant) +
                  "] des lignes a coefficient "
                  "positif :";
  bool aucun = true;
  for (int k = 0; k < s.n(); ++k)
    if (s.T[k][entrant] > 0) {
      t += (aucun ? " " : " ; ") + std::string("ligne ") + std::to_string(k) + " : " +
           nombre(s.q[k] / s.T[k][entrant]);
      aucun = false;
    }
  if (aucun) t += " aucune";
  ligne(t);
  if (choisie == -1) return;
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
    const bool artificielle = !jeu_ && s.base[choisie] == 2 * s.n();
    regle = egaliteAvec(egalites) +
            (artificielle ? " : la ligne de z_art est preferee)" : " : la plus basse l'emporte)");
  }
  ligne("Le plus petit rapport est a la ligne " + std::to_string(choisie) + regle + ".");
}

template <class Nombre>
void ExplicationDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  if (p.sorte != SorteDePivot::Boucle) return;  // told with their start
  const int iteration = p.iteration, r = p.ligne, entrant = p.entrant, sortant = p.sortant;
  const int N = s.n();
  if (depuisEquilibre_ && iteration == 1)
    ligne("Iteration 1 : entre " + nom(entrant, N) + ", de la paire de l'etiquette abandonnee.");
  else
    ligne("Iteration " + std::to_string(iteration) + " : entre " + nom(entrant, N) +
          ", le complement de " + nom(complement(entrant, N), N) + " qui vient de sortir.");
  // The base already names the entering variable in row r; the ratio test
  // was made on the state as it stands.
  SystemeDe<Nombre> avant = s;
  avant.base[r] = sortant;
  testDuRapport(avant, entrant, r);
  ligne("Sort " + nom(sortant, N) + ", la variable de base de la ligne " + std::to_string(r) + ".");
}

template <class Nombre>
void ExplicationDe<Nombre>::apresPivot(const Systeme& s, const Pivot& /*p*/) {
  if (jeu_) return;
  const int r = ligneDe(s, 2 * s.n());
  ligne("z_art vaut maintenant " +
        (r == -1 ? std::string("0 (elle a quitte la base)") : nombre(s.q[r])) + ".");
}

template <class Nombre>
void ExplicationDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  const int N = s.n(), entrant = issue.entrant, pivots = issue.pivots;
  const std::string apres = "Fin apres " + std::to_string(pivots) +
                            (pivots == 1 ? " pivot" : " pivots");
  switch (issue.fin) {
    case Fin::SansPivot: ligne("Fin : aucun pivot n'etait necessaire."); break;
    case Fin::Resolu:
      ligne(jeu_ ? apres +
                       " : une variable de la paire de l'etiquette abandonnee a quitte la "
                       "base, la base est complementaire ; chaque strategie jouee est une "
                       "meilleure reponse."
                 : apres +
                       " : z_art a quitte la base, la base est complementaire et q donne la "
                       "solution (w_i z_i = 0 pour tout i).");
      break;
    case Fin::Rayon:
      if (depuisEquilibre_) {
        ligne(apres + " : rien ne borne " + nom(entrant, N) +
              " ; ce chemin ramene au depart artificiel.");
        break;
      }
      ligne(apres + " : la colonne " + std::to_string(entrant) + " de " + nom(entrant, N) +
            ", qui devait entrer, n'a aucun coefficient positif ; rien ne borne sa croissance "
            "(un rayon, comme une colonne non bornee du simplexe) : pas de solution trouvee.");
      break;
    case Fin::LimitePivots:
      ligne("Fin : la limite de " + std::to_string(pivots) +
            " pivots est atteinte sans solution (" +
            (regle_ == RegleDePivot::Lexicographique
                 ? "aucune base ne revient : le chemin est plus long que la limite)."
                 : "le probleme est degenere et les pivots tournent en rond ; essayer --lexico)."));
      break;
    case Fin::Interrompu:
      ligne(apres +
            " : une limite de la resolution est atteinte, sans reponse (la ligne "
            "**Attention dit laquelle).");
      break;
  }
}

template <class Nombre>
void expliquerVerificationLCP(Sortie& out, const MatriceDe<Nombre>& M, const VecteurDe<Nombre>& q,
                              const VecteurDe<Nombre>& w, const VecteurDe<Nombre>& z, int n) {
  const ControleLCPDe<Nombre> c = controlerLCP(M, q, w, z, n);
  ligneExpliquee(out, "Verification sur le probleme lu : max |w - M z - q| = " + nombre(c.residu) +
                          ", min w = " + nombre(c.minW) + ", min z = " + nombre(c.minZ) +
                          ", max w_i z_i = " + nombre(c.maxProduit) + ".");
}

template <class Nombre>
void expliquerVerificationJeu(Sortie& out, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                              const VecteurDe<Nombre>& x, const VecteurDe<Nombre>& y, int m,
                              int n) {
  const ControleJeuDe<Nombre> c = controlerJeu(A, B, x, y, m, n);
  ligneExpliquee(out, "Verification sur les pertes lues : perte esperee du joueur 1 = " +
                          nombre(c.perte1) + ", du joueur 2 = " + nombre(c.perte2) + ".");
  auto joueur = [&](int numero, const VecteurDe<Nombre>& poids, const VecteurDe<Nombre>& pertes,
                    int k) {
    const Nombre meilleure = minimum(pertes, k);
    std::string t = "Joueur " + std::to_string(numero) + " : support " + ensemble(poids, k);
    for (int i = 0; i < k; ++i) {
      const bool meilleureReponse = auPlusLaMeilleure(pertes[i], meilleure);
      t += " ; strategie " + std::to_string(i) + " : perte " + nombre(pertes[i]) +
           (meilleureReponse ? ", meilleure reponse" : ", pas une meilleure reponse");
    }
    ligneExpliquee(out, t + ".");
  };
  joueur(1, x, c.pertesLignes, m);
  joueur(2, y, c.pertesColonnes, n);
}

template <class Nombre>
void ExplicationDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  if (r.resolu()) expliquerVerificationLCP(out_, *M_, *q_, r.w, r.z, static_cast<int>(q_->size()));
}

template <class Nombre>
void ExplicationDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  if (r.resolu())
    expliquerVerificationJeu(out_, *M_, *B_, r.x, r.y, m_, static_cast<int>(r.y.size()));
}

template <class Nombre>
void ExplicationDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  ligneExpliquee(out_,
                 "Apres les chemins, l'enumeration des sommets des deux polyedres de meilleure "
                 "reponse donne chaque equilibre extreme : un sommet x et un sommet y dont les "
                 "etiquettes couvrent toutes les etiquettes 0 a " +
                     std::to_string(m_ + static_cast<int>(B_->empty() ? 0 : (*B_)[0].size()) - 1) +
                     (e.complet ? "" : " (enumeration interrompue)"));
  for (const EquilibreDe<Nombre>& q : e.equilibres)
    expliquerVerificationJeu(out_, *M_, *B_, q.x, q.y, m_, static_cast<int>(q.y.size()));
  if (e.complet)
    ligneExpliquee(out_,
                   "Un ensemble convexe maximal : des strategies extremes X du joueur 1 et Y du "
                   "joueur 2 dont chaque paire est un equilibre, et qu'aucune autre ne prolonge ; "
                   "tout melange de X contre tout melange de Y est encore un equilibre");
}

template class ExplicationDe<double>;
template class ExplicationDe<Rationnel>;
template void expliquerVerificationLCP(Sortie&, const Mat&, const Vd&, const Vd&, const Vd&, int);
template void expliquerVerificationLCP(Sortie&, const MatriceExact&, const VecteurExact&,
                                       const VecteurExact&, const VecteurExact&, int);
template void expliquerVerificationJeu(Sortie&, const Mat&, const Mat&, const Vd&, const Vd&, int,
                                       int);
template void expliquerVerificationJeu(Sortie&, const MatriceExact&, const MatriceExact&,
                                       const VecteurExact&, const VecteurExact&, int, int);

}  // namespace lemke
