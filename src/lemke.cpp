#include "lemke.h"

#include <utility>

#include "exact.h"
#include "pivot.h"
#include "regles.h"
#include "trace.h"

namespace lemke {

namespace {

template <class Nombre>
void baseIdentite(SystemeDe<Nombre>& s) {
  for (int i = 0; i < s.n(); ++i) s.base[i] = i;
}

// One pivot of the method, told before and after.
template <class Nombre>
void pivoterDevant(SystemeDe<Nombre>& s, const Pivot& p, int lo, int hi, TemoinDe<Nombre>& temoin) {
  temoin.avantPivot(s, p);
  pivoter(s, p.ligne, p.entrant, lo, hi);
  temoin.apresPivot(s, p);
}

template <class Nombre>
ResultatDe<Nombre> termine(SystemeDe<Nombre>&& s, const Issue& issue, TemoinDe<Nombre>& temoin) {
  temoin.fin(s, issue);
  return {issue, std::move(s)};
}

}  // namespace

// ---------------------------------------------------- Lemke's method

template <class Nombre>
ResultatDe<Nombre> methodeLemke(SystemeDe<Nombre> s, const Conduite& conduite,
                                TemoinDe<Nombre>* observateur) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int n = s.n();
  if (n < 1) {
    temoin.departLemke(s, -1);
    return termine(std::move(s), Issue{}, temoin);
  }
  const int z0 = 2 * n;
  baseIdentite(s);
  // z0 enters in the row of the most negative q_i, which makes q >= 0.
  int r = premiereLigneSelon(conduite.regle, s);
  temoin.departLemke(s, r);
  if (r == -1) return termine(std::move(s), Issue{}, temoin);  // w = q, z = 0 solves it

  const int r0 = r;  // z0's row for as long as it stays basic
  const int limite = limiteDe(conduite, n);
  Pivot p{SorteDePivot::EntreeDeZ0, 0, r, z0, s.base[r0]};
  s.base[r0] = z0;
  for (;;) {
    pivoterDevant(s, p, 0, n, temoin);
    // The complement of the variable that has just left enters next.
    const int entrant = complement(p.sortant, n);
    const bool z0Sorti = p.sortant == z0;
    r = rapportSelon(conduite.regle, s, entrant, r0);
    if (z0Sorti)
      return termine(std::move(s), {Fin::Resolu, p.iteration + 1, entrant, r, p.sortant}, temoin);
    if (r == -1)
      return termine(std::move(s), {Fin::Rayon, p.iteration + 1, entrant, r, p.sortant}, temoin);
    const int sortant = s.base[r];
    s.base[r] = entrant;
    if (p.iteration + 1 >= limite || temoin.arretDemande()) {
      const Fin fin = p.iteration + 1 >= limite ? Fin::LimitePivots : Fin::Interrompu;
      return termine(std::move(s), {fin, p.iteration + 1, entrant, r, sortant}, temoin);
    }
    p = Pivot{SorteDePivot::Boucle, p.iteration + 1, r, entrant, sortant};
  }
}

int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base) {
  TraceDe<double> trace(out);
  ResultatDe<double> r =
      methodeLemke<double>(Systeme{std::move(T), std::move(q), std::move(base)}, {}, &trace);
  T = std::move(r.systeme.T);
  q = std::move(r.systeme.q);
  base = std::move(r.systeme.base);
  if (r.issue.fin == Fin::SansPivot) return 0;
  return r.issue.fin == Fin::Resolu ? 2 * n : -1;
}

// ------------------------------------------------ Lemke-Howson method

namespace {

// The rows of one player: lo … hi-1.
struct Rangees {
  int lo, hi;
};

// One starting pivot in column `colonne` among the rows `rangees`: the row
// of the start rule, the pivot confined to those rows, then the row
// relabelled. Returns the variable that left, or -1 (and ends the method,
// `avant` pivots made) when no row fits.
template <class Nombre>
int pivotDeDepart(SystemeDe<Nombre>& s, int numero, Rangees rangees, int colonne,
                  const Conduite& conduite, TemoinDe<Nombre>& temoin) {
  const int ligne = departSelon(conduite.regle, s, colonne, rangees.lo, rangees.hi);
  temoin.departLemkeHowson(s, Depart{numero, ligne, colonne, rangees.lo, rangees.hi});
  if (ligne == -1) return -1;
  const int sortant = s.base[ligne];
  pivoterDevant(s,
                Pivot{numero == 1 ? SorteDePivot::PremierDepart : SorteDePivot::SecondDepart,
                      numero, ligne, colonne, sortant},
                rangees.lo, rangees.hi, temoin);
  s.base[ligne] = colonne;
  return sortant;
}

// The complementary loop from the pivot `p` (its row -1 when none bounds
// the entering variable; the base already names the entering variable in
// that row): each pivot brings in the complement of the variable that left
// before, in the row of the ratio test, until a member of the pair `k`
// leaves (the base is then complementary), no row bounds the entering
// variable, the limit, or a witness asks it to stop. `avant` pivots were
// made before it.
template <class Nombre>
ResultatDe<Nombre> boucleComplementaire(SystemeDe<Nombre>& s, int k, Pivot p,
                                        const Conduite& conduite, TemoinDe<Nombre>& temoin,
                                        int avant) {
  const int N = s.n();
  const int limite = limiteDe(conduite, N);
  int pivots = 0;
  bool arret = false;
  while (p.ligne != -1 && pivots < limite && !(arret = temoin.arretDemande())) {
    p.iteration = ++pivots;
    pivoterDevant(s, p, 0, N, temoin);
    const int entrant = complement(p.sortant, N);
    const int ligne = rapportSelon(conduite.regle, s, entrant);
    if (p.sortant == k || p.sortant == N + k)
      return termine(std::move(s), {Fin::Resolu, pivots + avant, entrant, ligne, p.sortant},
                     temoin);
    p.entrant = entrant;
    p.ligne = ligne;
    if (ligne != -1) {
      p.sortant = s.base[ligne];
      s.base[ligne] = entrant;
    }
  }
  const Fin fin = p.ligne == -1 ? Fin::Rayon : arret ? Fin::Interrompu : Fin::LimitePivots;
  return termine(std::move(s), {fin, pivots + avant, p.entrant, p.ligne, p.sortant}, temoin);
}

}  // namespace

template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowson(SystemeDe<Nombre> s, int m, const Conduite& conduite,
                                      TemoinDe<Nombre>* observateur) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int N = s.n();
  baseIdentite(s);
  // Player 2's second strategy starts unless told otherwise, or its only one.
  const int k = conduite.etiquette >= 0 ? conduite.etiquette : etiquetteParDefaut(m, N - m);
  const Rangees joueur1{0, m}, joueur2{m, N};
  const bool deJoueur2 = k >= m;
  // z_k enters in the other player's rows, then the complement of what left
  // there enters in the player's own rows.
  const int premier = pivotDeDepart(s, 1, deJoueur2 ? joueur1 : joueur2, N + k, conduite, temoin);
  if (premier == -1) return termine(std::move(s), {Fin::Rayon, 0, N + k, -1, -1}, temoin);
  const int f = complement(premier, N);
  const int second = pivotDeDepart(s, 2, deJoueur2 ? joueur2 : joueur1, f, conduite, temoin);
  if (second == -1) return termine(std::move(s), {Fin::Rayon, 1, f, -1, premier}, temoin);
  // The column that has just become basic: the test gives the second
  // start's row again, and the first loop pivot changes no value.
  // The base already names f there, and the variable that left at the
  // second start is the one that leaves.
  const Pivot p{SorteDePivot::Boucle, 0, rapportSelon(conduite.regle, s, f), f, second};
  // The one pair (w_k, z_k) that can have both members basic.
  return boucleComplementaire(s, k, p, conduite, temoin, 2);
}

template <class Nombre>
ResultatDe<Nombre> methodeLemkeHowsonDepuis(SystemeDe<Nombre> s, int etiquette,
                                            const Conduite& conduite,
                                            TemoinDe<Nombre>* observateur) {
  TemoinDe<Nombre> personne;  // stands in when no one watches
  TemoinDe<Nombre>& temoin = observateur ? *observateur : personne;
  const int N = s.n();
  // The member of the pair that is not basic enters.
  bool wBasique = false;
  for (int r = 0; r < N; ++r) wBasique = wBasique || s.base[r] == etiquette;
  Pivot p;
  p.entrant = wBasique ? N + etiquette : etiquette;
  p.ligne = rapportSelon(conduite.regle, s, p.entrant);
  temoin.departLemkeHowson(s, Depart{0, p.ligne, p.entrant, 0, N});
  if (p.ligne != -1) {
    p.sortant = s.base[p.ligne];
    s.base[p.ligne] = p.entrant;
  }
  return boucleComplementaire(s, etiquette, p, conduite, temoin, 0);
}

int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int /*N*/, Base& base, int m) {
  TraceDe<double> trace(out);
  ResultatDe<double> r = methodeLemkeHowson<double>(
      Systeme{std::move(T), std::move(q), std::move(base)}, m, {}, &trace);
  T = std::move(r.systeme.T);
  q = std::move(r.systeme.q);
  base = std::move(r.systeme.base);
  return r.issue.fin == Fin::Resolu ? 1 : -1;
}

#define LEMKE_METHODES(Nombre)                                                                     \
  template ResultatDe<Nombre> methodeLemke(SystemeDe<Nombre>, const Conduite&, TemoinDe<Nombre>*); \
  template ResultatDe<Nombre> methodeLemkeHowson(SystemeDe<Nombre>, int, const Conduite&,          \
                                                 TemoinDe<Nombre>*);                               \
  template ResultatDe<Nombre> methodeLemkeHowsonDepuis(SystemeDe<Nombre>, int, const Conduite&,    \
                                                       TemoinDe<Nombre>*);
LEMKE_METHODES(double)
LEMKE_METHODES(Rationnel)
#undef LEMKE_METHODES

}  // namespace lemke
