// Every extreme equilibrium of a game and its maximal convex sets, as --all
// --exact gives them: the same set as Debian's lrsnash on random games
// (nondegenerate, small integers with ties, decimals), every convex set made
// of equilibria and maximal. LEMKE_JEUX_ENUMERATION sets the number of games
// (default 240).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "aide.h"
#include "ensembles.h"
#include "enumeration.h"
#include "exact.h"
#include "execution.h"

namespace {

using Profil = std::pair<VecteurExact, VecteurExact>;

// The extreme equilibria lrsnash lists for the losses A and B (it maximises:
// it gets the negated losses, as integers or p/q). In each block it writes
// player 2's vertices, then player 1's: every pair is an equilibrium.
std::optional<std::set<Profil>> equilibresDeLrsnash(const MatriceExact& A, const MatriceExact& B) {
  const DossierTemporaire temporaire;
  if (temporaire.chemin().empty()) return std::nullopt;
  {
    std::ofstream f(temporaire.chemin() / "jeu.txt");
    f << A.size() << " " << A[0].size() << "\n\n";
    for (const MatriceExact* L : {&A, &B}) {
      for (const VecteurExact& ligne : *L) {
        for (const Rationnel& v : ligne) f << texteExact(-v) << " ";
        f << "\n";
      }
      f << "\n";
    }
  }
  const std::string commande = "cd '" + temporaire.chemin().string() +
                               "' && lrsnash jeu.txt >sortie.txt 2>/dev/null </dev/null";
  const int brut = std::system(commande.c_str());
  if (!WIFEXITED(brut) || WEXITSTATUS(brut) != 0) return std::nullopt;
  std::ifstream sortie(temporaire.chemin() / "sortie.txt");
  std::set<Profil> liste;
  std::vector<VecteurExact> deux, un;
  const auto fermer = [&]() {
    for (const VecteurExact& x : un)
      for (const VecteurExact& y : deux) liste.insert({x, y});
    deux.clear();
    un.clear();
  };
  for (std::string ligne; std::getline(sortie, ligne);) {
    std::istringstream s(ligne);
    std::string joueur;
    if (!(s >> joueur) || (joueur != "1" && joueur != "2")) {
      fermer();
      continue;
    }
    VecteurExact v;
    for (std::string t; s >> t;) v.push_back(Rationnel(t));
    v.pop_back();  // the expected payoff
    if (joueur == "2" && !un.empty()) fermer();
    (joueur == "2" ? deux : un).push_back(std::move(v));
  }
  fermer();
  return liste;
}

bool lrsnashPresent() { return std::system("command -v lrsnash >/dev/null 2>&1") == 0; }

// Whether (x, y) is an equilibrium of the losses A and B, exactly: each
// strategy played is a best reply.
bool estEquilibre(const MatriceExact& A, const MatriceExact& B, const VecteurExact& x,
                  const VecteurExact& y) {
  const std::size_t m = A.size(), n = A[0].size();
  std::vector<Rationnel> parLigne(m), parColonne(n);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      parLigne[i] += A[i][j] * y[j];
      parColonne[j] += x[i] * B[i][j];
    }
  const Rationnel meilleure1 = *std::min_element(parLigne.begin(), parLigne.end());
  const Rationnel meilleure2 = *std::min_element(parColonne.begin(), parColonne.end());
  for (std::size_t i = 0; i < m; ++i)
    if (x[i] != 0 && parLigne[i] != meilleure1) return false;
  for (std::size_t j = 0; j < n; ++j)
    if (y[j] != 0 && parColonne[j] != meilleure2) return false;
  return true;
}

// The families of random games: their losses' law.
struct Famille {
  const char* nom;
  std::function<Rationnel(std::mt19937&)> perte;
};
const Famille kFamilles[] = {
    {"nondegenerate integers 1-1000",
     [](std::mt19937& h) { return Rationnel(1 + static_cast<int>(h() % 1000)); }},
    {"small integers 1-4, with ties",
     [](std::mt19937& h) { return Rationnel(1 + static_cast<int>(h() % 4)); }},
    {"decimals in [-5, 5], two digits",
     [](std::mt19937& h) { return Rationnel(static_cast<int>(h() % 1001) - 500, 100); }},
};

int jeuxDemandes() {
  const char* v = std::getenv("LEMKE_JEUX_ENUMERATION");
  return v ? std::atoi(v) : 240;
}

// What --all --exact lists on the game (A, B), run quiet in memory.
EquilibresDe<Rationnel> tousExacts(const MatriceExact& A, const MatriceExact& B) {
  Reglages r;
  r.tous = r.exact = r.silencieux = true;
  r.pause = r.progres = false;
  std::string texte;
  Sortie out(texte);
  return resoudreTousLu<Rationnel>(out, ProblemeJeuDe<Rationnel>{A, B}, r);
}

// The convex sets of `e`: each made of equilibria (every x of it with every
// y of it), maximal (no other extreme strategy goes with all those of the
// other player), and every extreme equilibrium in one. Empty when all holds.
std::string fauteDesEnsembles(const MatriceExact& A, const MatriceExact& B,
                              const EquilibresDe<Rationnel>& e) {
  std::set<VecteurExact> tousX, tousY;
  std::set<Profil> tous;
  for (const auto& q : e.equilibres) {
    tousX.insert(q.x);
    tousY.insert(q.y);
    tous.insert({q.x, q.y});
  }
  std::vector<bool> couvert(e.equilibres.size(), false);
  for (const std::vector<int>& s : e.ensembles) {
    std::set<VecteurExact> X, Y;
    for (int i : s) {
      X.insert(e.equilibres[i].x);
      Y.insert(e.equilibres[i].y);
      couvert[i] = true;
    }
    for (const VecteurExact& x : X)
      for (const VecteurExact& y : Y) {
        if (!estEquilibre(A, B, x, y)) return "a set holds a pair that is no equilibrium";
        if (!tous.count({x, y})) return "a set holds a pair the list does not";
      }
    if (s.size() != X.size() * Y.size()) return "a set lists a pair twice or misses one";
    for (const VecteurExact& x : tousX)
      if (!X.count(x) && std::all_of(Y.begin(), Y.end(), [&](const VecteurExact& y) {
            return tous.count({x, y});
          }))
        return "a set is not maximal: a strategy of player 1 goes with all its y";
    for (const VecteurExact& y : tousY)
      if (!Y.count(y) && std::all_of(X.begin(), X.end(), [&](const VecteurExact& x) {
            return tous.count({x, y});
          }))
        return "a set is not maximal: a strategy of player 2 goes with all its x";
  }
  if (std::find(couvert.begin(), couvert.end(), false) != couvert.end())
    return "an extreme equilibrium in no set";
  return "";
}

TEST(EnumerationDesEquilibres, JeuxAuHasardCommeLrsnash) {
  const bool avecLrsnash = lrsnashPresent();
  if (!avecLrsnash) std::printf("lrsnash is not installed: the comparison with it is skipped\n");
  std::mt19937 hasard(2201);
  const int jeux = jeuxDemandes();
  for (int essai = 0; essai < jeux; ++essai) {
    const Famille& f = kFamilles[essai % 3];
    const int m = 2 + static_cast<int>(hasard() % 7), n = 2 + static_cast<int>(hasard() % 7);
    MatriceExact A(m, VecteurExact(n)), B(m, VecteurExact(n));
    for (MatriceExact* L : {&A, &B})
      for (VecteurExact& ligne : *L)
        for (Rationnel& v : ligne) v = f.perte(hasard);
    SCOPED_TRACE("game " + std::to_string(essai) + " (" + f.nom + ", " + std::to_string(m) + " x " +
                 std::to_string(n) + ")");
    const EquilibresDe<Rationnel> e = tousExacts(A, B);
    ASSERT_TRUE(e.complet);
    std::set<Profil> listes;
    for (const auto& q : e.equilibres) {
      EXPECT_TRUE(estEquilibre(A, B, q.x, q.y));
      EXPECT_TRUE(listes.insert({q.x, q.y}).second) << "an equilibrium listed twice";
    }
    EXPECT_EQ(fauteDesEnsembles(A, B, e), "");
    // The road of doubles, its partners filtered in doubles: the same set.
    const EquilibresExtremes filtre = enumererEquilibres(A, B, {}, true);
    std::set<Profil> filtres;
    for (const auto& [x, y] : filtre.paires)
      filtres.insert({filtre.strategies1[x], filtre.strategies2[y]});
    EXPECT_TRUE(filtres == listes) << "the filter in doubles changes the set";
    if (!avecLrsnash) continue;
    const auto lrs = equilibresDeLrsnash(A, B);
    ASSERT_TRUE(lrs.has_value()) << "lrsnash failed";
    EXPECT_EQ(listes.size(), lrs->size());
    EXPECT_TRUE(listes == *lrs) << "not lrsnash's set";
  }
}

// Small games whose extreme equilibria and convex sets are known: a
// dominated tie gives a segment, the identity's ties a set for every
// support, a game with one pure equilibrium one point.
TEST(EnumerationDesEquilibres, EnsemblesConnus) {
  struct Cas {
    const char* nom;
    MatriceExact A, B;
    std::size_t equilibres, ensembles;
  };
  const auto R = [](int v) { return Rationnel(v); };
  const Cas cas[] = {
      // Player 2 is indifferent between her strategies whatever player 1
      // plays; player 1's first is strictly best: every y with x = (1, 0).
      {"indifferent player 2", {{R(1), R(1)}, {R(2), R(2)}}, {{R(1), R(1)}, {R(1), R(1)}}, 2, 1},
      // Matching pennies: one mixed equilibrium.
      {"matching pennies", {{R(0), R(2)}, {R(2), R(0)}}, {{R(2), R(0)}, {R(0), R(2)}}, 1, 1},
      // Coordination in losses: two pure and one mixed, three sets.
      {"coordination", {{R(0), R(1)}, {R(1), R(0)}}, {{R(0), R(1)}, {R(1), R(0)}}, 3, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const EquilibresDe<Rationnel> e = tousExacts(c.A, c.B);
    EXPECT_TRUE(e.complet);
    EXPECT_EQ(e.equilibres.size(), c.equilibres);
    EXPECT_EQ(e.ensembles.size(), c.ensembles);
    EXPECT_EQ(fauteDesEnsembles(c.A, c.B, e), "");
  }
}

// Games close to degenerate: payoffs of some 10⁹ that differ by units, so
// that the ratio tests of the road of doubles nearly tie, and one small
// entry. That road, in doubles or in integers again, gives the set of the
// road of integers.
TEST(EnumerationDesEquilibres, PresqueDegeneresCommeEnEntiers) {
  std::mt19937 hasard(2207);
  for (int essai = 0; essai < 12; ++essai) {
    const int m = 3 + essai % 3, n = 3 + (essai / 3) % 3;
    MatriceExact A(m, VecteurExact(n)), B(m, VecteurExact(n));
    for (MatriceExact* L : {&A, &B})
      for (VecteurExact& ligne : *L)
        for (Rationnel& v : ligne) v = -Rationnel(1000000000 + static_cast<int>(hasard() % 10));
    A[hasard() % m][hasard() % n] = 0;
    B[hasard() % m][hasard() % n] = 0;
    SCOPED_TRACE("game " + std::to_string(essai));
    std::set<Profil> ensembles[2];
    for (const bool enDoubles : {false, true}) {
      const EquilibresExtremes e = enumererEquilibres(A, B, {}, enDoubles);
      EXPECT_TRUE(e.complet);
      for (const auto& [x, y] : e.paires)
        EXPECT_TRUE(ensembles[enDoubles].insert({e.strategies1[x], e.strategies2[y]}).second);
    }
    EXPECT_FALSE(ensembles[0].empty());
    EXPECT_TRUE(ensembles[0] == ensembles[1]) << "the road of doubles changes the set";
  }
}

// The road of doubles on its two tableaux (doubles while clear-cut,
// integers where not) makes the moves of the road on integers alone: the
// same vertices, the same equilibria in the same order. On games with
// ties it does take the integers at some bases, and keeps of player 2's
// vertices only partners (at most one a pair found).
TEST(EnumerationDesEquilibres, TableauxMixtesCommeEnEntiers) {
  struct Cas {
    const char* nom;
    std::function<Rationnel(std::mt19937&)> perte;
    bool avecEgalites;
  };
  const Cas cas[] = {
      {"integers 1-99, some ties",
       [](std::mt19937& h) { return Rationnel(1 + static_cast<int>(h() % 99)); }, true},
      {"integers 1-4, ties everywhere",
       [](std::mt19937& h) { return Rationnel(1 + static_cast<int>(h() % 4)); }, true},
      {"near ties, some 10^9 apart by units",
       [](std::mt19937& h) { return -Rationnel(1000000000 + static_cast<int>(h() % 10)); }, false},
      {"nondegenerate integers 1-100000",
       [](std::mt19937& h) { return Rationnel(1 + static_cast<int>(h() % 100000)); }, false},
  };
  std::mt19937 hasard(2211);
  for (const Cas& c : cas) {
    long long passages = 0, gardes = 0, sommets2 = 0;
    for (int essai = 0; essai < 12; ++essai) {
      const int m = 3 + static_cast<int>(hasard() % 7), n = 3 + static_cast<int>(hasard() % 7);
      MatriceExact A(m, VecteurExact(n)), B(m, VecteurExact(n));
      for (MatriceExact* L : {&A, &B})
        for (VecteurExact& ligne : *L)
          for (Rationnel& v : ligne) v = c.perte(hasard);
      SCOPED_TRACE(std::string(c.nom) + ", game " + std::to_string(essai) + " (" +
                   std::to_string(m) + " x " + std::to_string(n) + ")");
      const EquilibresExtremes mixte = enumererEquilibres(A, B, {}, true, true);
      const EquilibresExtremes entiers = enumererEquilibres(A, B, {}, true, false);
      EXPECT_TRUE(mixte.complet);
      EXPECT_EQ(mixte.paires, entiers.paires);
      EXPECT_EQ(mixte.strategies1, entiers.strategies1);
      EXPECT_EQ(mixte.strategies2, entiers.strategies2);
      EXPECT_EQ(mixte.sommets1, entiers.sommets1);
      EXPECT_EQ(mixte.sommets2, entiers.sommets2);
      EXPECT_EQ(entiers.passagesEnEntiers, 0);
      EXPECT_LE(mixte.gardes2, static_cast<long long>(mixte.paires.size()));
      passages += mixte.passagesEnEntiers;
      gardes += mixte.gardes2;
      sommets2 += mixte.sommets2;
    }
    if (c.avecEgalites) {
      EXPECT_GT(passages, 0) << "the integers never taken: the mixed road is not tried";
      EXPECT_GT(sommets2, 5 * gardes) << "player 2's vertices kept whether partners or not";
    }
  }
}

// A stop asked at the first vertex ends the enumeration with what stands,
// on both roads.
TEST(EnumerationDesEquilibres, ArretDemande) {
  const MatriceExact A{{Rationnel(0), Rationnel(1)}, {Rationnel(1), Rationnel(0)}};
  for (const bool enDoubles : {false, true}) {
    const EquilibresExtremes e = enumererEquilibres(
        A, A, [](long long) { return true; }, enDoubles);
    EXPECT_FALSE(e.complet);
    EXPECT_EQ(e.sommets1 + e.sommets2, 1);
  }
  const EnsemblesConvexes ensembles =
      ensemblesConvexes({{0, 0}, {1, 1}}, [](long long) { return true; });
  EXPECT_TRUE(ensembles.ensembles.empty());
  EXPECT_FALSE(ensembles.complet);
}

}  // namespace
