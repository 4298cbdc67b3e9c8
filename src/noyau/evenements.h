// The events of a run, and the readers that read them. A run is seen only
// through its readers: the trace, the report of the answer, the
// explanation, the pictures, the checks and the JSON events are each one.
// The events come in this order: the problem as read; its formulation (a
// game's shifted losses, the system built); the method's start, every pivot
// before and after, its end; the formulation's closing; the answer. The
// search for every equilibrium tells each path's beginning and end around
// that path's method events, then its list as the answer. Under --all an
// LCP's answer is followed by the list of all its solutions.
#pragma once

#include <algorithm>
#include <vector>

#include "reponse.h"
#include "systeme.h"

namespace lemke {

// What of the system a reader reads at the method's events (the pivots,
// the starts, the end): nothing but the base; the digits of q and of the
// pivot's row of T (after the pivot) beyond a bound (chiffresSurveilles):
// q and that row, or an empty row when no number of theirs can pass it;
// also q and the pivot's row; or everything. The exact road writes only
// that into the system its readers see: there, the other rows of T may be
// empty or hold older values, and q too when nothing is asked or the
// pivot's row is empty.
enum class Besoin { Rien, Chiffres, LigneEtValeurs, Tout };

// A reader of a run: every hook does nothing unless overridden.
template <class Nombre>
class LecteurDe {
 public:
  using Systeme = SystemeDe<Nombre>;
  using Vecteur = VecteurDe<Nombre>;
  using Matrice = MatriceDe<Nombre>;
  virtual ~LecteurDe() = default;

  // The problem as read: an LCP (M, q), or a game of loss matrices A and B.
  // The problem outlives the run's events.
  virtual void problemeLCP(const Matrice& /*M*/, const Vecteur& /*q*/) {}
  virtual void problemeJeu(const Matrice& /*A*/, const Matrice& /*B*/) {}

  // A player's losses, not all positive, are shifted by `decalage`.
  virtual void pertesDecalees(int /*joueur*/, const Nombre& /*decalage*/) {}
  // The game's LCP (M, q), its losses made positive.
  virtual void lcpDuJeu(const Matrice& /*M*/, const Vecteur& /*q*/) {}
  // The system of an LCP before Lemke's method; of a game's LCP before the
  // Lemke-Howson method (rows 0 … m-1 are player 1's).
  virtual void systemeLCP(const Systeme& /*s*/) {}
  virtual void systemeJeu(const Systeme& /*s*/, int /*m*/) {}

  // Lemke's method brings z0 into row `ligne` (the row of the most negative
  // q_i), or finds nothing to do (ligne = -1; also when there are no rows).
  virtual void departLemke(const Systeme& /*s*/, int /*ligne*/) {}
  // The Lemke-Howson method has chosen a start (before its pivot).
  virtual void departLemkeHowson(const Systeme& /*s*/, const Depart& /*d*/) {}
  // A pivot is about to be made. For a loop pivot the base already names
  // the entering variable in its row; a start's row is relabelled after.
  virtual void avantPivot(const Systeme& /*s*/, const Pivot& /*p*/) {}
  // The pivot has been made.
  virtual void apresPivot(const Systeme& /*s*/, const Pivot& /*p*/) {}
  // The method ends.
  virtual void fin(const Systeme& /*s*/, const Issue& /*issue*/) {}

  // The formulation has taken its answer off the final system: an LCP's,
  // a game's LCP's; then the game its z (empty without a solution).
  virtual void finLCP(const Systeme& /*s*/, const Issue& /*issue*/) {}
  virtual void finJeu(const Systeme& /*s*/, const Issue& /*issue*/) {}
  virtual void finLcpDuJeu(const Vecteur& /*z*/, const Issue& /*issue*/) {}

  // The search for every equilibrium begins its path `numero` (from 1), from
  // `depart` (an equilibrium's index or kDepartArtificiel) by `etiquette`;
  // and ends it.
  virtual void debutChemin(int /*numero*/, int /*depart*/, int /*etiquette*/) {}
  virtual void finChemin(const Chemin& /*c*/) {}
  // The enumeration of every extreme equilibrium begins, after a whole
  // search of the paths (the bounds of the paths do not stop it).
  virtual void debutEnumeration() {}
  // The enumeration of every extreme equilibrium, after the paths, has
  // visited one more vertex and found `equilibres` equilibria so far.
  virtual void etapeEnumeration(long long /*equilibres*/) {}
  // The search for the maximal convex sets of equilibria, after the
  // enumeration, has found `ensembles` sets (the one it is about to keep
  // included); it also tells, every so often between two, the number kept.
  virtual void etapeEnsembles(long long /*ensembles*/) {}
  // The run is about to take about `octets` bytes more at once (a tableau,
  // a store of a search): a reader that keeps a bound of memory asks it to
  // stop (arretDemande) when they would pass the bound, and the run then
  // does not take them.
  virtual void avantAllocation(double /*octets*/) {}

  // The answer.
  virtual void reponseLCP(const ReponseLCPDe<Nombre>& /*r*/) {}
  virtual void reponseJeu(const ReponseJeuDe<Nombre>& /*r*/) {}
  virtual void reponseTous(const EquilibresDe<Nombre>& /*e*/) {}
  // Every solution of the LCP, after reponseLCP; while the search for them
  // runs it tells, every so often, that it runs.
  virtual void rechercheDeSolutions() {}
  virtual void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& /*s*/) {}
  // Everything of the run is told, its answers last: the readers that write
  // files write them now.
  virtual void finExecution() {}

  // Whether the reader asks the run to stop: the methods ask before each
  // loop pivot (and end Interrompu), the search before each path, the
  // search for every solution of an LCP every so often (its convex sets and
  // its P-matrix check too), the enumeration after each vertex, the search
  // for the convex sets at each set and every so often, a run before a
  // large allocation.
  virtual bool arretDemande() const { return false; }

  // What the reader reads of the system (everything unless it says less).
  virtual Besoin besoin() const { return Besoin::Tout; }
  // How it reads the zeros of T in doubles (their signs unless it says not).
  virtual Zeros zeros() const { return Zeros::Signes; }
  // Under Besoin::Chiffres, the most digits (chiffresDeBits) a number of q
  // or of the pivot's row may have without the reader's looking (> 0).
  virtual long long chiffresSurveilles() const { return 0; }
};
using Lecteur = LecteurDe<double>;

// Several readers of one run, told in the order they were added.
template <class Nombre>
class GroupeDeLecteursDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Vecteur;
  using typename LecteurDe<Nombre>::Matrice;
  // Adds a reader (not owned; null is ignored).
  void ajouter(LecteurDe<Nombre>* t) {
    if (t) lecteurs_.push_back(t);
  }

  void problemeLCP(const Matrice& M, const Vecteur& q) override { tous(&T::problemeLCP, M, q); }
  void problemeJeu(const Matrice& A, const Matrice& B) override { tous(&T::problemeJeu, A, B); }
  void pertesDecalees(int joueur, const Nombre& d) override { tous(&T::pertesDecalees, joueur, d); }
  void systemeLCP(const Systeme& s) override { tous(&T::systemeLCP, s); }
  void lcpDuJeu(const Matrice& M, const Vecteur& q) override { tous(&T::lcpDuJeu, M, q); }
  void systemeJeu(const Systeme& s, int m) override { tous(&T::systemeJeu, s, m); }
  void departLemke(const Systeme& s, int ligne) override { tous(&T::departLemke, s, ligne); }
  void departLemkeHowson(const Systeme& s, const Depart& d) override {
    tous(&T::departLemkeHowson, s, d);
  }
  void avantPivot(const Systeme& s, const Pivot& p) override { tous(&T::avantPivot, s, p); }
  void apresPivot(const Systeme& s, const Pivot& p) override { tous(&T::apresPivot, s, p); }
  void fin(const Systeme& s, const Issue& i) override { tous(&T::fin, s, i); }
  void finLCP(const Systeme& s, const Issue& i) override { tous(&T::finLCP, s, i); }
  void finJeu(const Systeme& s, const Issue& i) override { tous(&T::finJeu, s, i); }
  void finLcpDuJeu(const Vecteur& z, const Issue& i) override { tous(&T::finLcpDuJeu, z, i); }
  void debutChemin(int numero, int depart, int etiquette) override {
    tous(&T::debutChemin, numero, depart, etiquette);
  }
  void finChemin(const Chemin& c) override { tous(&T::finChemin, c); }
  void debutEnumeration() override { tous(&T::debutEnumeration); }
  void etapeEnumeration(long long equilibres) override { tous(&T::etapeEnumeration, equilibres); }
  void etapeEnsembles(long long ensembles) override { tous(&T::etapeEnsembles, ensembles); }
  void avantAllocation(double octets) override { tous(&T::avantAllocation, octets); }
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override { tous(&T::reponseLCP, r); }
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override { tous(&T::reponseJeu, r); }
  void reponseTous(const EquilibresDe<Nombre>& e) override { tous(&T::reponseTous, e); }
  void rechercheDeSolutions() override {
    for (T* t : lecteurs_) t->rechercheDeSolutions();
  }
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override {
    tous(&T::reponseSolutionsLCP, s);
  }
  void finExecution() override { tous(&T::finExecution); }
  bool arretDemande() const override {
    for (const T* t : lecteurs_)
      if (t->arretDemande()) return true;
    return false;
  }
  // The most that one of them reads (nothing when there are none).
  Besoin besoin() const override {
    Besoin b = Besoin::Rien;
    for (const T* t : lecteurs_) b = std::max(b, t->besoin());
    return b;
  }
  // Signs when one of them reads them (values when there are none).
  Zeros zeros() const override {
    for (const T* t : lecteurs_)
      if (t->zeros() == Zeros::Signes) return Zeros::Signes;
    return Zeros::Valeurs;
  }
  // The lowest bound of those that watch digits (0 when none does).
  long long chiffresSurveilles() const override {
    long long c = 0;
    for (const T* t : lecteurs_)
      if (t->besoin() == Besoin::Chiffres && (c == 0 || t->chiffresSurveilles() < c))
        c = t->chiffresSurveilles();
    return c;
  }

 private:
  using T = LecteurDe<Nombre>;
  template <class Hook, class... Args>
  void tous(Hook hook, const Args&... args) {
    for (T* t : lecteurs_) (t->*hook)(args...);
  }
  std::vector<T*> lecteurs_;
};
using GroupeDeLecteurs = GroupeDeLecteursDe<double>;

}  // namespace lemke
