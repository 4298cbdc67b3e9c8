#include "lemke.h"

#include <optional>
#include <utility>
#include <vector>

#include "exact.h"
#include "pivot.h"
#include "pivotcreux.h"
#include "regles.h"
#include "resolutionpadique.h"
#include "tableauentier.h"
#include "tableaufiltre.h"

namespace lemke {

namespace {

template <class Nombre>
void baseIdentite(SystemeDe<Nombre>& s) {
  for (int i = 0; i < s.n(); ++i) s.base[i] = i;
}

// Whether a method's exact numbers may follow the filtered road (Lemke's
// method, whose tableau is one block).
enum class Filtrage { Non, Permis };

// What a method works on: the system itself in doubles; on the exact road,
// the integer tableau, and the system its readers see, written from it
// as far as they read it (Besoin).
template <class Nombre>
class Travail;

// In doubles, where the conduct lets a zero keep the sign it had (its
// readers read zeros as values), the pivots compute only what can change
// by more than a zero's sign (PivotCreux).
template <>
class Travail<double> {
 public:
  Travail(Systeme&& s, int /*colonnesLiees*/, const Conduite& conduite, const Lecteur& /*lecteur*/,
          const TableauEntier* /*entier*/ = nullptr, Filtrage /*filtrage*/ = Filtrage::Non)
      : s_(std::move(s)) {
    if (conduite.zeros == Zeros::Valeurs) creux_.emplace(s_);
  }
  const Systeme& vue() const { return s_; }
  Base& base() { return s_.base; }
  int n() const { return s_.n(); }
  void pivoter(int r, int c, int lo, int hi) {
    if (creux_)
      creux_->pivoter(s_, r, c, lo, hi);
    else
      lemke::pivoter(s_, r, c, lo, hi);
  }
  int premiereLigne(RegleDePivot regle) const { return premiereLigneSelon(regle, s_); }
  int depart(RegleDePivot regle, int col, int lo, int hi) const {
    return departSelon(regle, s_, col, lo, hi);
  }
  int rapport(RegleDePivot regle, int col, int preferee = -1) const {
    return rapportSelon(regle, s_, col, preferee, creux_ ? &*creux_ : nullptr);
  }
  void finir() {}
  ResultatDe<double> resultat(const Issue& issue) { return {issue, std::move(s_), nullptr}; }

 private:
  Systeme s_;
  std::optional<PivotCreux> creux_;
};

// On the exact road, the integer tableau; where the readers read at most the
// digits of the numbers and the rule is the plain one, the filtered tableau
// first: its certain choices are the exact rule's, a choice in doubt is
// made on the entering column and q solved exactly in the base, its pivots
// are kept, and once its bounds no longer hold the integer tableau makes
// them all from the start and goes on alone; at the end the final base is
// solved exactly.
template <>
class Travail<Rationnel> {
 public:
  // The tableau of s (its base set), or a copy of `entier`, the tableau of
  // s already built.
  Travail(SystemeDe<Rationnel>&& s, int colonnesLiees, const Conduite& conduite,
          const LecteurDe<Rationnel>& lecteur, const TableauEntier* entier = nullptr,
          Filtrage filtrage = Filtrage::Non)
      : besoin_(lecteur.besoin()),
        seuil_(lecteur.chiffresSurveilles()),
        fils_(conduite.fils),
        colonnesLiees_(colonnesLiees),
        vue_(std::move(s)) {
    const std::size_t n = static_cast<std::size_t>(vue_.n());
    // The filtered road only where no pivot's digits could reach the
    // readers' bound (which then never looks at a number); its integer
    // tableau is made only if it falls back.
    if (filtrage == Filtrage::Permis && !entier && besoin_ <= Besoin::Chiffres &&
        conduite.regle == RegleDePivot::PlusBasse &&
        (besoin_ == Besoin::Rien || TableauEntier::chiffresDesPivotsAuPlus(vue_) <= seuil_)) {
      filtre_.emplace(vue_);
      if (filtre_->valable())  // vue_'s rows are let go below
        depart_ = SystemeDe<Rationnel>{std::move(vue_.T), vue_.q, vue_.base};
      else
        filtre_.reset();
    }
    if (!filtre_) t_.emplace(entier ? *entier : TableauEntier(vue_, colonnesLiees));
    // Without the tableau, the rows are made when first written (and the
    // first ones let go: the integers hold them).
    if (besoin_ != Besoin::Tout)
      vue_.T.assign(n, VecteurExact());
    else if (vue_.T.size() != n)
      vue_.T = t_->systeme().T;
  }
  const SystemeDe<Rationnel>& vue() const { return vue_; }
  Base& base() { return vue_.base; }
  int n() const { return vue_.n(); }
  void pivoter(int r, int c, int lo, int hi) {
    if (filtre_) {
      filtre_->pivoter(r, c);
      pivots_.push_back({r, c, lo, hi});
      return;
    }
    t_->pivoter(r, c, lo, hi, fils_, besoin_ > Besoin::Chiffres);
    if (besoin_ == Besoin::Rien) return;
    if (besoin_ == Besoin::Chiffres) {
      // The row and q in lowest terms only when their integers' digits
      // could pass the bound: most pivots skip those gcds.
      if (t_->chiffresAuPlus(r) <= seuil_) {
        vue_.T[r].clear();
        return;
      }
      t_->ecrireQ(vue_, true);
      t_->ecrireLigne(vue_, r);
      return;
    }
    t_->ecrireQ(vue_, false);
    if (besoin_ == Besoin::LigneEtValeurs) {
      t_->ecrireLigne(vue_, r);
      return;
    }
    for (int i = 0; i < vue_.n(); ++i)
      if (t_->changee(i)) t_->ecrireLigne(vue_, i);
  }
  int premiereLigne(RegleDePivot regle) {
    if (filtre_ && pivots_.empty()) return premiereLigneSelon(regle, vue_);
    if (filtre_) abandonner();
    return premiereLigneSelon(regle, *t_);
  }
  int depart(RegleDePivot regle, int col, int lo, int hi) {
    if (filtre_) abandonner();
    return departSelon(regle, *t_, col, lo, hi);
  }
  int rapport(RegleDePivot regle, int col, int preferee = -1) {
    if (filtre_) {
      if (filtre_->encadrer(col, colonne_) && filtre_->encadrer(-1, q_)) {
        const ChoixCertifie choix = rapportCertifie(regle, colonne_, q_);
        if (choix.certain) return choix.ligne;
        // In doubt (a tie, a zero): the column and q solved exactly in
        // the base, and the rule applied to them.
        VecteurExact a(depart_.q.size()), x, q;
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = depart_.T[i][col];
        if (regle == RegleDePivot::PlusBasse &&
            resoudrePadique(depart_.T, filtre_->base(), a, x) == Resolution::Reguliere &&
            resoudrePadique(depart_.T, filtre_->base(), depart_.q, q) == Resolution::Reguliere)
          return rapportExact(x, q, preferee);
      }
      abandonner();
    }
    return rapportSelon(regle, *t_, col, preferee);
  }
  // Before the end: q written whole when the readers did not follow it (on
  // the filtered road, the final base solved exactly).
  void finir() {
    if (filtre_ && !resoudreBase()) abandonner();
    if (!filtre_ && besoin_ <= Besoin::Chiffres) t_->ecrireQ(vue_, true);
  }
  // The result; on the filtered road without its integer tableau, which
  // no reader of Lemke's method takes.
  ResultatDe<Rationnel> resultat(const Issue& issue) {
    if (besoin_ != Besoin::Tout) vue_.T.clear();
    if (filtre_) return {issue, std::move(vue_), nullptr};
    return {issue, std::move(vue_), std::make_shared<const TableauEntier>(std::move(*t_))};
  }

 private:
  // A pivot of the filtered road, to make again on the integer tableau.
  struct PivotFait {
    int r, c, lo, hi;
  };
  // Leaves the filtered road: the integer tableau makes its pivots.
  void abandonner() {
    t_.emplace(depart_, colonnesLiees_);
    for (const PivotFait& p : pivots_) t_->pivoter(p.r, p.c, p.lo, p.hi, fils_, false);
    pivots_.clear();
    filtre_.reset();
    depart_ = {};
  }
  // q of the filtered tableau's base, from the first system's columns;
  // false when the base is singular (the bounds were wrong).
  bool resoudreBase() {
    VecteurExact x;
    if (resoudrePadique(depart_.T, filtre_->base(), depart_.q, x) != Resolution::Reguliere)
      return false;
    vue_.q = std::move(x);
    return true;
  }

  Besoin besoin_;
  long long seuil_;  // under Besoin::Chiffres, the readers' bound of digits
  int fils_;
  int colonnesLiees_;  // those of the integer tableau's blocks
  SystemeDe<Rationnel> vue_;
  std::optional<TableauEntier> t_;  // none on the filtered road
  // The filtered road while it holds: its tableau, its pivots and the
  // first system.
  std::optional<TableauFiltre> filtre_;
  std::vector<PivotFait> pivots_;
  SystemeDe<Rationnel> depart_;
  std::vector<Intervalle> colonne_, q_;  // the bounds of the last ratio test
};

// One pivot of the method, told before and after.
template <class Nombre>
void pivoterDevant(Travail<Nombre>& t, const Pivot& p, int lo, int hi, LecteurDe<Nombre>& lecteur) {
  lecteur.avantPivot(t.vue(), p);
  t.pivoter(p.ligne, p.entrant, lo, hi);
  lecteur.apresPivot(t.vue(), p);
}

template <class Nombre>
ResultatDe<Nombre> termine(Travail<Nombre>& t, const Issue& issue, LecteurDe<Nombre>& lecteur) {
  t.finir();
  lecteur.fin(t.vue(), issue);
  return t.resultat(issue);
}

}  // namespace

// ---------------------------------------------------- Lemke's method

template <class Nombre>
ResultatDe<Nombre> methodeLemke(SystemeDe<Nombre> s, const Conduite& conduite,
                                LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  const int n = s.n();
  if (n < 1) {
    lecteur.departLemke(s, -1);
    lecteur.fin(s, Issue{});
    return {Issue{}, std::move(s), nullptr};
  }
  const int z0 = 2 * n;
  baseIdentite(s);
  Travail<Nombre> t(std::move(s), 2 * n + 1, conduite, lecteur, nullptr, Filtrage::Permis);
  // z0 enters in the row of the most negative q_i, which makes q >= 0.
  int r = t.premiereLigne(conduite.regle);
  lecteur.departLemke(t.vue(), r);
  if (r == -1) return termine(t, Issue{}, lecteur);  // w = q, z = 0 solves it

  const int r0 = r;  // z0's row for as long as it stays basic
  const int limite = limiteDe(conduite, n);
  Pivot p{SorteDePivot::EntreeDeZ0, 0, r, z0, t.base()[r0]};
  t.base()[r0] = z0;
  for (;;) {
    pivoterDevant(t, p, 0, n, lecteur);
    // The complement of the variable that has just left enters next.
    const int entrant = complement(p.sortant, n);
    const bool z0Sorti = p.sortant == z0;
    r = t.rapport(conduite.regle, entrant, r0);
    if (z0Sorti) return termine(t, {Fin::Resolu, p.iteration + 1, entrant, r, p.sortant}, lecteur);
    if (r == -1) return termine(t, {Fin::Rayon, p.iteration + 1, entrant, r, p.sortant}, lecteur);
    const int sortant = t.base()[r];
    t.base()[r] = entrant;
    if (p.iteration + 1 >= limite || lecteur.arretDemande()) {
      const Fin fin = p.iteration + 1 >= limite ? Fin::LimitePivots : Fin::Interrompu;
      return termine(t, {fin, p.iteration + 1, entrant, r, sortant}, lecteur);
    }
    p = Pivot{SorteDePivot::Boucle, p.iteration + 1, r, entrant, sortant};
  }
}

// ------------------------------------------------ Lemke-Howson method

namespace {

// The rows of one player: lo … hi-1.
struct Rangees {
  int lo, hi;
};

// One starting pivot in column `colonne` among the rows `rangees`: the row
// of the start rule, the pivot confined to those rows, then the row
// relabelled. Returns the variable that left, or -1 when no row fits (the
// caller then ends the method).
template <class Nombre>
int pivotDeDepart(Travail<Nombre>& t, int numero, Rangees rangees, int colonne,
                  const Conduite& conduite, LecteurDe<Nombre>& lecteur) {
  const int ligne = t.depart(conduite.regle, colonne, rangees.lo, rangees.hi);
  lecteur.departLemkeHowson(t.vue(), Depart{numero, ligne, colonne, rangees.lo, rangees.hi});
  if (ligne == -1) return -1;
  const int sortant = t.base()[ligne];
  pivoterDevant(t,
                Pivot{numero == 1 ? SorteDePivot::PremierDepart : SorteDePivot::SecondDepart,
                      numero, ligne, colonne, sortant},
                rangees.lo, rangees.hi, lecteur);
  t.base()[ligne] = colonne;
  return sortant;
}

// The complementary loop from the pivot `p` (its row -1 when none bounds
// the entering variable; the base already names the entering variable in
// that row): each pivot brings in the complement of the variable that left
// before, in the row of the ratio test, until a member of the pair `k`
// leaves (the base is then complementary), no row bounds the entering
// variable, the limit, or a reader asks it to stop. `avant` pivots were
// made before it.
template <class Nombre>
ResultatDe<Nombre> boucleComplementaire(Travail<Nombre>& t, int k, Pivot p,
                                        const Conduite& conduite, LecteurDe<Nombre>& lecteur,
                                        int avant) {
  const int N = t.n();
  const int limite = limiteDe(conduite, N);
  int pivots = 0;
  bool arret = false;
  while (p.ligne != -1 && pivots < limite && !(arret = lecteur.arretDemande())) {
    p.iteration = ++pivots;
    pivoterDevant(t, p, 0, N, lecteur);
    const int entrant = complement(p.sortant, N);
    const int ligne = t.rapport(conduite.regle, entrant);
    if (p.sortant == k || p.sortant == N + k)
      return termine(t, {Fin::Resolu, pivots + avant, entrant, ligne, p.sortant}, lecteur);
    p.entrant = entrant;
    p.ligne = ligne;
    if (ligne != -1) {
      p.sortant = t.base()[ligne];
      t.base()[ligne] = entrant;
    }
  }
  const Fin fin = p.ligne == -1 ? Fin::Rayon : arret ? Fin::Interrompu : Fin::LimitePivots;
  return termine(t, {fin, pivots + avant, p.entrant, p.ligne, p.sortant}, lecteur);
}

}  // namespace

template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowson(SystemeDe<Nombre> s, int m, const Conduite& conduite,
                                      LecteurDe<Nombre>* observateur) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  const int N = s.n();
  baseIdentite(s);
  // z0's column, which the method never brings in, links no rows.
  Travail<Nombre> t(std::move(s), 2 * N, conduite, lecteur);
  // Player 2's second strategy starts unless told otherwise, or its only one.
  const int k = conduite.etiquette >= 0 ? conduite.etiquette : etiquetteParDefaut(m, N - m);
  const Rangees joueur1{0, m}, joueur2{m, N};
  const bool deJoueur2 = k >= m;
  // z_k enters in the other player's rows, then the complement of what left
  // there enters in the player's own rows.
  const int premier = pivotDeDepart(t, 1, deJoueur2 ? joueur1 : joueur2, N + k, conduite, lecteur);
  if (premier == -1) return termine(t, {Fin::Rayon, 0, N + k, -1, -1}, lecteur);
  const int f = complement(premier, N);
  const int second = pivotDeDepart(t, 2, deJoueur2 ? joueur2 : joueur1, f, conduite, lecteur);
  if (second == -1) return termine(t, {Fin::Rayon, 1, f, -1, premier}, lecteur);
  // The column that has just become basic: the test gives the second
  // start's row again, and the first loop pivot changes no value.
  // The base already names f there, and the variable that left at the
  // second start is the one that leaves.
  const Pivot p{SorteDePivot::Boucle, 0, t.rapport(conduite.regle, f), f, second};
  // The one pair (w_k, z_k) that can have both members basic.
  return boucleComplementaire(t, k, p, conduite, lecteur, 2);
}

template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowsonDepuis(SystemeDe<Nombre> s, int etiquette,
                                            const Conduite& conduite,
                                            LecteurDe<Nombre>* observateur,
                                            const TableauEntier* entier) {
  LecteurDe<Nombre> personne;  // stands in when no one watches
  LecteurDe<Nombre>& lecteur = observateur ? *observateur : personne;
  const int N = s.n();
  Travail<Nombre> t(std::move(s), 2 * N, conduite, lecteur, entier);
  // The member of the pair that is not basic enters.
  bool wBasique = false;
  for (int r = 0; r < N; ++r) wBasique = wBasique || t.base()[r] == etiquette;
  Pivot p;
  p.entrant = wBasique ? N + etiquette : etiquette;
  p.ligne = t.rapport(conduite.regle, p.entrant);
  lecteur.departLemkeHowson(t.vue(), Depart{0, p.ligne, p.entrant, 0, N});
  if (p.ligne != -1) {
    p.sortant = t.base()[p.ligne];
    t.base()[p.ligne] = p.entrant;
  }
  return boucleComplementaire(t, etiquette, p, conduite, lecteur, 0);
}

#define LEMKE_METHODES(Nombre)                                                                  \
  template ResultatDe<Nombre> methodeLemke(SystemeDe<Nombre>, const Conduite&,                  \
                                           LecteurDe<Nombre>*);                                 \
  template ResultatDe<Nombre> methodeLemkeHowson(SystemeDe<Nombre>, int, const Conduite&,       \
                                                 LecteurDe<Nombre>*);                           \
  template ResultatDe<Nombre> methodeLemkeHowsonDepuis(SystemeDe<Nombre>, int, const Conduite&, \
                                                       LecteurDe<Nombre>*, const TableauEntier*);
LEMKE_METHODES(double)
LEMKE_METHODES(Rationnel)
#undef LEMKE_METHODES

}  // namespace lemke
