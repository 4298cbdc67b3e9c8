#include "lisible.h"

#include <cmath>

#include "chiffres.h"
#include "exact.h"
#include "formatage.h"

namespace lemke {

std::string nombreLisible(double v) {
  if (std::isnan(v) || std::isinf(v)) return texteGeneral(v, 4);
  // An integer (below 2^53, where every double is one) keeps every digit.
  if (std::fabs(v) < 9007199254740992.0 && v == std::trunc(v))
    return v == 0 ? "0" : texteGeneral(v, 16);
  // Four significant digits, at most four decimals.
  const double a = std::fabs(v);
  const int decimales = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
  char t[formatage::kLongueurMax + 1];
  std::string s(t, formatage::ecrireFixe(t, v, decimales, 1));
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

std::string nombreLisible(const Rationnel& v) { return texteExact(v); }

std::string aligner(const std::vector<std::vector<std::string>>& lignes) {
  std::vector<std::size_t> largeurs;
  for (const std::vector<std::string>& l : lignes)
    for (std::size_t j = 0; j < l.size(); ++j) {
      if (largeurs.size() <= j) largeurs.push_back(0);
      largeurs[j] = std::max(largeurs[j], l[j].size());
    }
  const std::string retrait = "  ", barre = " | ";
  // The width with the given blanks between the columns.
  const auto largeur = [&](std::size_t blancs) {
    std::size_t total = retrait.size();
    for (std::size_t j = 0; j < largeurs.size(); ++j)
      total += largeurs[j] + (j == 0 ? 0 : j + 1 == largeurs.size() ? barre.size() : blancs);
    return total;
  };
  const std::string entre(largeur(2) <= kLargeurLisible ? 2 : 1, ' ');
  std::string texte;
  for (const std::vector<std::string>& l : lignes) {
    std::string ligne = retrait;
    for (std::size_t j = 0; j < l.size(); ++j) {
      const std::string blancs(largeurs[j] - l[j].size(), ' ');
      if (j == 0) {
        ligne += l[j] + blancs;
        continue;
      }
      ligne += (j + 1 == l.size() ? barre : entre) + blancs + l[j];
    }
    while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    texte += ligne + "\n";
  }
  return texte;
}

namespace {

// The plural's ending of a count: "s" unless it is 1.
const char* pluriel(int n) { return n == 1 ? "" : "s"; }

}  // namespace

template <class Nombre>
std::string LisibleDe<Nombre>::nom(int k) const {
  return nomVariable(k, n_);
}

template <class Nombre>
void LisibleDe<Nombre>::tableau(const Systeme& s, const Pivot* pivot) {
  const int N = s.n();
  // The rows lo … hi-1 in the columns `colonnes`, under the heading `tete`.
  std::vector<std::vector<std::string>> lignes;
  const auto bloc = [&](std::string_view tete, int lo, int hi, const std::vector<int>& colonnes) {
    if (lo >= hi) return;
    std::vector<std::string> entete = {std::string(traduire(out_.langue(), tete))};
    for (int j : colonnes) entete.push_back(nom(j));
    entete.push_back("q");
    lignes.push_back(std::move(entete));
    for (int i = lo; i < hi; ++i) {
      std::vector<std::string> ligne = {nom(base_[i])};
      for (int j : colonnes) {
        const std::string v = nombreLisible(s.T[i][j]);
        ligne.push_back(pivot && pivot->ligne == i && pivot->entrant == j ? "[" + v + "]" : v);
      }
      ligne.push_back(nombreLisible(s.q[i]));
      lignes.push_back(std::move(ligne));
    }
  };
  // The columns of the variables first to last-1.
  const auto de = [](int premiere, int derniere) {
    std::vector<int> c;
    for (int j = premiere; j < derniere; ++j) c.push_back(j);
    return c;
  };
  if (!jeu_) {
    bloc("base", 0, N, de(0, 2 * N + 1));
    out_.texte(aligner(lignes));
    return;
  }
  // A player's rows hold nothing but in the columns of its own w and of
  // the other player's z: the rest of the tableau is zero.
  std::vector<int> premier = de(0, m_), second = de(m_, N);
  for (int j = N + m_; j < 2 * N; ++j) premier.push_back(j);
  for (int j = N; j < N + m_; ++j) second.push_back(j);
  bloc("joueur 1", 0, m_, premier);
  bloc("joueur 2", m_, N, second);
  // Both blocks have m + n columns: one alignment for the two.
  out_.texte(aligner(lignes));
}

template <class Nombre>
void LisibleDe<Nombre>::egalites(const Systeme& s, int r, int colonne, int lo, int hi,
                                 bool negatives) {
  const auto valeur = [&](int i) {
    return colonne < 0 ? s.q[i] : Nombre(s.q[i] / s.T[i][colonne]);
  };
  const auto candidate = [&](int i) {
    return colonne < 0 || (negatives ? s.T[i][colonne] < 0 : s.T[i][colonne] > 0);
  };
  const Nombre choisie = valeur(r);
  std::string liste;
  int egales = 0;
  for (int i = lo; i < hi; ++i)
    if (i != r && candidate(i) && valeur(i) == choisie) {
      liste += (egales++ ? ", " : "") + nom(base_[i]);
    }
  if (egales == 0) return;
  out_.formateMessage(
      egales == 1 ? "Egalite avec la ligne de %s : " : "Egalite avec les lignes de %s : ",
      liste.c_str());
  if (regle_ == RegleDePivot::Lexicographique)
    out_.formateMessage("la regle lexicographique choisit celle de %s.\n", nom(base_[r]).c_str());
  else if (!jeu_ && colonne >= 0 && base_[r] == 2 * n_)
    out_.message("la ligne de z_art est preferee.\n");
  else
    out_.formateMessage("la premiere ligne, celle de %s, est prise.\n", nom(base_[r]).c_str());
}

template <class Nombre>
void LisibleDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  out_.texte("\n");
  out_.formateMessage("Pertes du joueur %d decalees de %s pour les rendre positives.\n", joueur,
                      nombreLisible(decalage).c_str());
}

template <class Nombre>
void LisibleDe<Nombre>::systemeLCP(const Systeme& /*s*/) {
  out_.texte("\n");
  out_.message(
      "Chaque ligne i du tableau se lit w_i - (M z)_i - z_art = q_i ; z_art est la variable "
      "artificielle.\n");
}

template <class Nombre>
void LisibleDe<Nombre>::problemeLCP(const Matrice& /*M*/, const Vecteur& /*q*/) {
  jeu_ = false;
}

template <class Nombre>
void LisibleDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  jeu_ = true;
  m_ = static_cast<int>(A.size());
  n_ = m_ + static_cast<int>(B.empty() ? 0 : B[0].size());
}

template <class Nombre>
void LisibleDe<Nombre>::introductionJeu() {
  if (introduit_) return;
  introduit_ = true;
  out_.texte("\n");
  out_.message(
      "Le jeu devient le LCP w - M z = q de M = [[0, A], [B^T, 0]] (les pertes positives) et "
      "q = -1.\n"
      "La colonne de z_art, que la methode de Lemke-Howson n'emploie pas, est omise.\n");
  out_.formateMessage(
      "Etiquettes (w_i, z_i) 0 a %d : strategies 0 a %d du joueur 1 ; %d a %d : strategies 0 a "
      "%d du joueur 2.\n",
      m_ - 1, m_ - 1, m_, n_ - 1, n_ - m_ - 1);
}

template <class Nombre>
void LisibleDe<Nombre>::systemeJeu(const Systeme& /*s*/, int /*m*/) {
  introductionJeu();
}

template <class Nombre>
void LisibleDe<Nombre>::departLemke(const Systeme& s, int ligne) {
  n_ = s.n();
  base_ = s.base;
  depuisEquilibre_ = false;
  if (ligne >= 0) return;  // told with its pivot
  out_.texte("\n");
  out_.message(n_ > 0 ? "Aucun q_i n'est negatif : w = q, z = 0 est deja la solution, sans pivot.\n"
                      : "Le probleme n'a aucune ligne : rien a resoudre.\n");
}

template <class Nombre>
void LisibleDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  n_ = s.n();
  depart_ = d;
  base_ = s.base;
  const int etiquette = d.colonne < n_ ? d.colonne : d.colonne - n_;
  if (d.numero == 0) {
    depuisEquilibre_ = true;
    out_.texte("\n");
    out_.formateMessage(
        "L'etiquette %d est abandonnee : %s, hors de la base a l'equilibre, entre.\n", etiquette,
        nom(d.colonne).c_str());
    return;  // a row that bounds nothing is told at the end
  }
  depuisEquilibre_ = false;
  if (d.numero == 1) {
    out_.texte("\n");
    out_.formateMessage("L'etiquette %d est abandonnee : %s entre.\n", etiquette,
                        nom(d.colonne).c_str());
  }
  if (d.ligne == -1)
    out_.formateMessage(
        "Depart %d : aucune ligne du joueur %d ne convient a %s : la methode s'arrete.\n", d.numero,
        d.lo == 0 ? 1 : 2, nom(d.colonne).c_str());
}

template <class Nombre>
void LisibleDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  const std::string entre = nom(p.entrant), sort = nom(p.sortant), ligne = nom(base_[p.ligne]);
  out_.texte("\n");
  switch (p.sorte) {
    case SorteDePivot::EntreeDeZ0:
      out_.formateMessage(
          "Iteration %d : %s entre dans la base a la ligne de %s (q_%d = %s, le plus negatif), %s "
          "sort.\n",
          p.iteration, entre.c_str(), ligne.c_str(), p.ligne, nombreLisible(s.q[p.ligne]).c_str(),
          sort.c_str());
      egalites(s, p.ligne, -1, 0, n_, false);
      break;
    case SorteDePivot::PremierDepart:
    case SorteDePivot::SecondDepart:
      out_.formateMessage(
          "Depart %d : %s entre dans la base a la ligne de %s (plus petite perte contre lui, %s), "
          "%s "
          "sort.\n",
          p.iteration, entre.c_str(), ligne.c_str(),
          nombreLisible(Nombre(-s.T[p.ligne][p.entrant])).c_str(), sort.c_str());
      egalites(s, p.ligne, p.entrant, depart_.lo, depart_.hi, true);
      break;
    case SorteDePivot::Boucle:
      // The Lemke-Howson loop begins on the column of the second start, in its row.
      if (base_[p.ligne] == p.entrant) {
        out_.formateMessage(
            "Iteration %d : %s, entre au second depart, est deja dans la base : ce pivot ne "
            "change aucune valeur.\n",
            p.iteration, entre.c_str());
        return;
      }
      out_.formateMessage(
          "Iteration %d : %s entre dans la base a la ligne de %s (plus petit rapport %s), %s "
          "sort.\n",
          p.iteration, entre.c_str(), ligne.c_str(),
          nombreLisible(Nombre(s.q[p.ligne] / s.T[p.ligne][p.entrant])).c_str(), sort.c_str());
      egalites(s, p.ligne, p.entrant, 0, n_, false);
      break;
  }
  tableau(s, &p);
}

template <class Nombre>
void LisibleDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  base_ = s.base;
  base_[p.ligne] = p.entrant;  // a start's row is relabelled only after the event
}

template <class Nombre>
void LisibleDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  if (s.n() == 0) {
    out_.texte("\n");
    return;
  }
  out_.texte("\n");
  out_.message("Tableau final :\n");
  // The base after the last pivot: at the pivot limit the system's already
  // names the variable that would enter next.
  tableau(s, nullptr);
  const int k = issue.pivots;
  switch (issue.fin) {
    case Fin::SansPivot: break;
    case Fin::Resolu:
      if (jeu_)
        out_.formateMessage(
            "Fin apres %d pivot%s : %s, de la paire de l'etiquette abandonnee, a quitte la base.\n"
            "La base est complementaire.\n",
            k, pluriel(k), nom(issue.sortant).c_str());
      else
        out_.formateMessage(
            "Fin apres %d pivot%s : z_art a quitte la base, la base est complementaire.\n"
            "La solution se lit dans la colonne q.\n",
            k, pluriel(k));
      break;
    case Fin::Rayon:
      if (depuisEquilibre_)
        out_.formateMessage(
            "Fin apres %d pivot%s : rien ne borne %s ; ce chemin ramene au depart artificiel.\n", k,
            pluriel(k), nom(issue.entrant).c_str());
      else
        out_.formateMessage(
            "Fin apres %d pivot%s : la colonne de %s n'a aucun coefficient positif.\n"
            "Rien ne borne sa croissance (un rayon) : pas de solution trouvee.\n",
            k, pluriel(k), nom(issue.entrant).c_str());
      break;
    case Fin::LimitePivots:
      out_.formateMessage(
          "Fin apres %d pivot%s : la limite de pivots est atteinte sans solution.\n", k,
          pluriel(k));
      break;
    case Fin::Interrompu:
      out_.formateMessage("Fin apres %d pivot%s : une limite de la resolution est atteinte.\n", k,
                          pluriel(k));
      break;
  }
  out_.texte("\n");
}

template <class Nombre>
void LisibleDe<Nombre>::debutChemin(int numero, int depart, int etiquette) {
  introductionJeu();
  out_.texte("\n");
  if (depart == kDepartArtificiel)
    out_.formateMessage("=== Chemin %d : depuis le depart artificiel, etiquette %d ===\n", numero,
                        etiquette);
  else
    out_.formateMessage("=== Chemin %d : depuis l'equilibre %d, etiquette %d ===\n", numero,
                        depart + 1, etiquette);
}

template <class Nombre>
void LisibleDe<Nombre>::finChemin(const Chemin& c) {
  // The other endings are told by the method's end.
  if (c.arrivee >= 0)
    out_.formateMessage("Le chemin aboutit a l'equilibre %d.\n", c.arrivee + 1);
  else if (c.fin == Fin::Resolu)
    out_.message("Le chemin aboutit a une base complementaire sans equilibre certifie.\n");
}

template class LisibleDe<double>;
template class LisibleDe<Rationnel>;

}  // namespace lemke
