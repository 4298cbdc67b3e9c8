#include "lecteurimage.h"

#include <type_traits>

#include "arithmetique.h"
#include "exact.h"

namespace lemke {

namespace {

// The system in doubles, as the picture draws it.
const Systeme& enDoubles(const Systeme& s) { return s; }
Systeme enDoubles(const SystemeDe<Rationnel>& s) { return {enDouble(s.T), enDouble(s.q), s.base}; }

}  // namespace

template <class Nombre>
void LecteurImageDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  M_ = &M;
  q_ = &q;
  n_ = static_cast<int>(q.size());
  possible_ = imageLCPPossible(n_);
}

template <class Nombre>
void LecteurImageDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  M_ = &A;
  B_ = &B;
  m_ = static_cast<int>(A.size());
  n_ = static_cast<int>(A[0].size());
  possible_ = imageJeuPossible(m_, n_);
}

template <class Nombre>
void LecteurImageDe<Nombre>::debutChemin(int /*numero*/, int /*depart*/, int /*etiquette*/) {
  suivi_ = false;
}

template <class Nombre>
void LecteurImageDe<Nombre>::departLemkeHowson(const Systeme& s, const Depart& d) {
  if (enregistre()) trajet_.departLemkeHowson(enDoubles(s), d);
}
template <class Nombre>
void LecteurImageDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  if (enregistre()) trajet_.avantPivot(enDoubles(s), p);
}
template <class Nombre>
void LecteurImageDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  if (!enregistre()) return;
  trajet_.apresPivot(enDoubles(s), p);
  if constexpr (Arithmetique<Nombre>::exacte) trajet_.exactDuDernier(s.q);
}
template <class Nombre>
void LecteurImageDe<Nombre>::fin(const Systeme& s, const Issue& issue) {
  if (enregistre()) trajet_.fin(enDoubles(s), issue);
}

template <class Nombre>
void LecteurImageDe<Nombre>::finExecution() {
  if (B_)
    dessinerJeu(tous_ ? &*tous_ : nullptr);
  else
    dessinerLCP();
}

template <class Nombre>
void LecteurImageDe<Nombre>::dessinerLCP() {
  if (!possible_) {
    signalerSansImage(
        out_, formater(out_.langue(), "un LCP d'ordre %d (l'image est celle d'un LCP d'ordre 2)",
                       static_cast<int>(n_)));
    return;
  }
  enregistrerImage(out_, chemin_, imageLCP(enDouble(*M_), enDouble(*q_), trajet_, out_.langue()),
                   fichierProbleme_);
}

template <class Nombre>
void LecteurImageDe<Nombre>::dessinerJeu(const EquilibresDessines* tous) {
  if (!possible_) {
    signalerSansImage(out_, formater(out_.langue(),
                                     "un jeu %d x %d (l'image est celle des jeux de 2 ou 3 "
                                     "strategies par joueur)",
                                     static_cast<int>(m_), static_cast<int>(n_)));
    return;
  }
  enregistrerImage(
      out_, chemin_,
      imageJeu(enDouble(*M_), enDouble(*B_), m_, n_, trajet_, Arithmetique<Nombre>::exactes(*M_),
               Arithmetique<Nombre>::exactes(*B_), tous, out_.langue()),
      fichierProbleme_);
}

template <class Nombre>
void LecteurImageDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  EquilibresDessines tous;
  for (const EquilibreDe<Nombre>& q : e.equilibres) {
    EquilibreDessine d{enDouble(q.x), enDouble(q.y), {}, {}};
    if constexpr (Arithmetique<Nombre>::exacte) {
      d.xExact = q.x;
      d.yExact = q.y;
    }
    tous.equilibres.push_back(std::move(d));
  }
  tous.chemins = e.chemins;
  tous.ensembles = e.ensembles;
  tous.complet = e.complet;
  tous.partielle = e.interrompue || !e.complet;
  tous_ = std::move(tous);
}

template class LecteurImageDe<double>;
template class LecteurImageDe<Rationnel>;

}  // namespace lemke
