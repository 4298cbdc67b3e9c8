#include "equilibres.h"

#include "exact.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace {

// Counts the pivots of one path, passing every step on to `suivant`.
template <class Nombre>
class Compteur : public TemoinsDe<Nombre> {
 public:
  explicit Compteur(TemoinDe<Nombre>* suivant) { this->ajouter(suivant); }
  void fin(const SystemeDe<Nombre>& s, Fin fin, int entrant, int pivots) override {
    pivots_ = pivots;
    TemoinsDe<Nombre>::fin(s, fin, entrant, pivots);
  }
  int pivots() const { return pivots_; }

 private:
  int pivots_ = 0;
};

// A complementary base met at the end of a path: its system, to leave it
// again, and the equilibrium it gives.
template <class Nombre>
struct Sommet {
  SystemeDe<Nombre> s;
  int equilibre;
};

template <class Nombre>
class Recherche {
 public:
  Recherche(Sortie& out, int m, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
            RegleDePivot regle, TemoinDe<Nombre>* temoin)
      : out_(out), m_(m), A_(A), B_(B), regle_(regle), temoin_(temoin) {}

  EquilibresDe<Nombre> parcourir(const SystemeDe<Nombre>& initial) {
    const int N = initial.n;
    for (int k = 0; k < N; ++k) {
      SystemeDe<Nombre> s = initial;
      entete(kDepartArtificiel, k);
      Compteur<Nombre> compteur(temoin_);
      const Fin fin = methodeLemkeHowson(out_, s, m_, &compteur, regle_, k);
      noter(kDepartArtificiel, k, fin, compteur.pivots(), s);
    }
    // Every base found is left by every label, in the order found.
    for (std::size_t i = 0; i < sommets_.size(); ++i)
      for (int k = 0; k < N; ++k) {
        SystemeDe<Nombre> s = sommets_[i].s;
        const int depart = sommets_[i].equilibre;
        entete(depart, k);
        Compteur<Nombre> compteur(temoin_);
        const Fin fin = methodeLemkeHowsonDepuis(out_, s, k, &compteur, regle_);
        noter(depart, k, fin, compteur.pivots(), s);
      }
    return std::move(resultat_);
  }

 private:
  void entete(int depart, int k) {
    out_.texte("\n\n=========== Chemin " + std::to_string(resultat_.chemins.size() + 1) + " : " +
               nomDuDepart(depart) + ", etiquette " + std::to_string(k) + " ===========\n");
  }

  // Records the path and, when it ends on a complementary base, the base and
  // its equilibrium.
  void noter(int depart, int k, Fin fin, int pivots, const SystemeDe<Nombre>& s) {
    Chemin c{depart, k, fin, pivots, -1};
    const int indice = static_cast<int>(resultat_.chemins.size());
    if (fin == Fin::Resolu) {
      // A base met before is its equilibrium (in doubles the strategies of
      // one base reached by two paths may differ in their last bits).
      std::vector<int> cle(s.base.begin(), s.base.end());
      std::sort(cle.begin(), cle.end());
      const auto vu = vus_.find(cle);
      if (vu != vus_.end()) {
        c.arrivee = vu->second;
      } else {
        c.arrivee = equilibreDe(s);
        vus_.emplace(cle, c.arrivee);
        sommets_.push_back({s, c.arrivee});
      }
      resultat_.equilibres[c.arrivee].atteintPar.push_back(indice);
    }
    resultat_.chemins.push_back(c);
  }

  // The index of the equilibrium of the complementary base of s, added when new.
  int equilibreDe(const SystemeDe<Nombre>& s) {
    const int N = s.n, n = N - m_;
    VecteurDe<Nombre> z(N, Nombre(0));
    for (int r = 0; r < N; ++r)
      if (s.base[r] >= N) z[s.base[r] - N] = s.q[r];
    EquilibreDe<Nombre> e;
    e.x.assign(z.begin(), z.begin() + m_);
    e.y.assign(z.begin() + m_, z.end());
    normaliser(e.x);
    normaliser(e.y);
    for (std::size_t i = 0; i < resultat_.equilibres.size(); ++i)
      if (resultat_.equilibres[i].x == e.x && resultat_.equilibres[i].y == e.y)
        return static_cast<int>(i);
    for (int i = 0; i < m_; ++i)
      for (int j = 0; j < n; ++j) {
        e.perte1 += e.x[i] * A_[i][j] * e.y[j];
        e.perte2 += e.x[i] * B_[i][j] * e.y[j];
      }
    resultat_.equilibres.push_back(std::move(e));
    return static_cast<int>(resultat_.equilibres.size()) - 1;
  }

  static void normaliser(VecteurDe<Nombre>& v) {
    Nombre somme(0);
    for (const Nombre& a : v) somme += a;
    if (!(somme > 0)) return;
    for (Nombre& a : v) a /= somme;
  }

  Sortie& out_;
  int m_;
  const MatriceDe<Nombre>& A_;
  const MatriceDe<Nombre>& B_;
  RegleDePivot regle_;
  TemoinDe<Nombre>* temoin_;
  EquilibresDe<Nombre> resultat_;
  std::vector<Sommet<Nombre>> sommets_;
  std::map<std::vector<int>, int> vus_;  // sorted base -> its equilibrium
};

std::string nomDuChemin(const Chemin& c) {
  return nomDuDepart(c.depart) + ", etiquette " + std::to_string(c.etiquette) + " : " +
         std::to_string(c.pivots) + (c.pivots == 1 ? " pivot" : " pivots");
}

}  // namespace

std::string nomDuDepart(int depart) {
  return depart == kDepartArtificiel ? "depart artificiel"
                                     : "equilibre " + std::to_string(depart + 1);
}

template <class Nombre>
EquilibresDe<Nombre> tousLesEquilibres(Sortie& out, const SystemeDe<Nombre>& initial, int m,
                                       const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                                       RegleDePivot regle, TemoinDe<Nombre>* temoin) {
  return Recherche<Nombre>(out, m, A, B, regle, temoin).parcourir(initial);
}

template <class Nombre>
void ecrireEquilibres(Sortie& out, const EquilibresDe<Nombre>& e) {
  out.texte("\n*******Equilibres atteints par les chemins de Lemke-Howson*******\n");
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    const EquilibreDe<Nombre>& q = e.equilibres[i];
    out.texte("\nEquilibre " + std::to_string(i + 1) + "\nSolution x\n");
    verifVd(out, q.x, static_cast<int>(q.x.size()));
    out.texte("Solution y\n");
    verifVd(out, q.y, static_cast<int>(q.y.size()));
    out.texte("Pertes esperees : joueur 1 ");
    ecrireValeur(out, q.perte1);
    out.texte(", joueur 2 ");
    ecrireValeur(out, q.perte2);
    out.texte("\nAtteint par :\n");
    for (int c : q.atteintPar) out.texte("  " + nomDuChemin(e.chemins[c]) + "\n");
  }
  std::string retours, limites;
  for (const Chemin& c : e.chemins) {
    if (c.fin == Fin::Rayon && c.depart != kDepartArtificiel)
      retours += "  " + nomDuChemin(c) + "\n";
    if (c.fin == Fin::LimitePivots) limites += "  " + nomDuChemin(c) + "\n";
  }
  if (!retours.empty()) out.texte("\nRetour au depart artificiel :\n" + retours);
  if (!limites.empty())
    out.texte(
        "\nChemins arretes par la limite de pivots (jeu degenere, ou chemin trop long : essayer "
        "--lexico) :\n" +
        limites);
  out.texte("\nNombre d'equilibres trouves : " + std::to_string(e.equilibres.size()) + "\n");
}

template EquilibresDe<double> tousLesEquilibres(Sortie&, const Systeme&, int, const Mat&,
                                                const Mat&, RegleDePivot, Temoin*);
template EquilibresDe<Rationnel> tousLesEquilibres(Sortie&, const SystemeDe<Rationnel>&, int,
                                                   const MatriceExact&, const MatriceExact&,
                                                   RegleDePivot, TemoinDe<Rationnel>*);
template void ecrireEquilibres(Sortie&, const EquilibresDe<double>&);
template void ecrireEquilibres(Sortie&, const EquilibresDe<Rationnel>&);
