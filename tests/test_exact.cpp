// The exact road (--exact) and the warnings of the road in double.
//
// Every answer of an exact run is read back from its trace as fractions and
// checked here in exact arithmetic, against the problem as the test made it:
// an LCP's w - M z = q, w, z >= 0, w.z = 0; a game's strategies as
// distributions of best responses. A ray on a positive semidefinite M must
// mean that no (w, z) >= 0 meets w - M z = q at all, which the test decides by
// trying every basis of [I, -M]. On integer problems without a tie in their
// ratio tests, both roads must visit the same bases in the same order. The
// "**Attention" lines must appear where a problem is built to bring them, and
// on no example, end-to-end case or integer problem of these tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "aide.h"
#include "exact.h"
#include "game.h"
#include "lcp.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using VQ = std::vector<Rationnel>;
using MQ = std::vector<VQ>;

constexpr std::string_view kDoute = "**Attention : resultat douteux : ";
constexpr std::string_view kRayonSansPreuve = "**Attention : M n'est pas semi-definie positive";
constexpr std::string_view kTitreM = "*******Affichage du probleme la matrice";

// The settings of an exact run.
Reglages enExact() {
  Reglages r;
  r.exact = true;
  return r;
}

// ------------------------------------------------ exact values read back

// The value of a number written exactly ("-4/3", "7", "0"); nothing when the
// text is not an integer or a fraction in lowest terms with a denominator
// above 1 and the sign in front, or is "-0".
std::optional<Rationnel> rationnelEcrit(std::string_view t) {
  const auto chiffres = [](std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool negatif = t.starts_with('-');
  if (negatif) t.remove_prefix(1);
  const std::size_t barre = t.find('/');
  const std::string_view p = t.substr(0, barre);
  if (!chiffres(p) || (p.size() > 1 && p[0] == '0') || (negatif && p == "0")) return std::nullopt;
  const Rationnel numerateur{std::string(p)};
  Rationnel r = numerateur;
  if (barre != std::string_view::npos) {
    const std::string_view q = t.substr(barre + 1);
    if (!chiffres(q) || q[0] == '0') return std::nullopt;
    const Rationnel d(std::string{q});
    if (d == 1) return std::nullopt;
    r /= d;
    if (numerator(r) != numerator(numerateur) || denominator(r) != numerator(d))
      return std::nullopt;  // not in lowest terms
  }
  return negatif ? -r : r;
}

// The blank-separated words of a line.
std::vector<std::string> mots(std::string_view ligne) {
  std::vector<std::string> m;
  std::size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && ligne[i] == ' ') ++i;
    std::size_t j = i;
    while (j < ligne.size() && ligne[j] != ' ') ++j;
    if (j > i) m.emplace_back(ligne.substr(i, j - i));
    i = j;
  }
  return m;
}

// The exact vector displayed as lines "i  value" after the first line equal
// to `titre`; a value that is not written exactly fails the test.
VQ vecteurExact(std::string_view trace, std::string_view titre) {
  const std::vector<std::string> L = lignes(trace);
  const auto debut = std::find(L.begin(), L.end(), titre);
  VQ v;
  if (debut == L.end()) return v;
  for (auto l = debut + 1; l != L.end(); ++l) {
    const std::vector<std::string> m = mots(*l);
    if (m.size() != 2 || m[0] != std::to_string(v.size())) break;
    const auto r = rationnelEcrit(m[1]);
    EXPECT_TRUE(r) << "not written exactly: " << *l;
    v.push_back(r.value_or(Rationnel(0)));
  }
  return v;
}

// The n rows of the exact matrix displayed after the line `titre`, empty lines skipped.
MQ matriceExacte(std::string_view trace, std::string_view titre, int n) {
  const std::vector<std::string> L = lignes(trace);
  auto l = std::find(L.begin(), L.end(), titre);
  MQ M;
  if (l == L.end()) return M;
  for (++l; l != L.end() && taille(M) < n; ++l) {
    if (l->empty()) continue;
    VQ ligne;
    for (const std::string& m : mots(*l)) {
      const auto r = rationnelEcrit(m);
      EXPECT_TRUE(r) << "not written exactly: " << *l;
      ligne.push_back(r.value_or(Rationnel(0)));
    }
    M.push_back(ligne);
  }
  return M;
}

// ------------------------------------------------ exact linear algebra

// The solution of the square system A x = b, nothing when A is singular.
std::optional<VQ> resoudre(MQ A, VQ b) {
  const int n = taille(b);
  for (int c = 0; c < n; ++c) {
    int p = c;
    while (p < n && A[p][c] == 0) ++p;
    if (p == n) return std::nullopt;
    std::swap(A[p], A[c]);
    std::swap(b[p], b[c]);
    for (int r = 0; r < n; ++r) {
      if (r == c || A[r][c] == 0) continue;
      const Rationnel f = A[r][c] / A[c][c];
      for (int k = c; k < n; ++k) A[r][k] -= f * A[c][k];
      b[r] -= f * b[c];
    }
  }
  for (int c = 0; c < n; ++c) b[c] /= A[c][c];
  return b;
}

Rationnel determinant(MQ A) {
  const int n = taille(A);
  Rationnel d(1);
  for (int c = 0; c < n; ++c) {
    int p = c;
    while (p < n && A[p][c] == 0) ++p;
    if (p == n) return Rationnel(0);
    if (p != c) {
      std::swap(A[p], A[c]);
      d = -d;
    }
    d *= A[c][c];
    for (int r = c + 1; r < n; ++r) {
      const Rationnel f = A[r][c] / A[c][c];
      for (int k = c; k < n; ++k) A[r][k] -= f * A[c][k];
    }
  }
  return d;
}

// Whether x^T M x >= 0 for every x: every principal minor of the symmetric
// part is non-negative.
bool semiDefinie(const MQ& M) {
  const int n = taille(M);
  for (unsigned partie = 1; partie < (1u << n); ++partie) {
    std::vector<int> I;
    for (int i = 0; i < n; ++i)
      if (partie >> i & 1) I.push_back(i);
    MQ S(I.size(), VQ(I.size()));
    for (std::size_t a = 0; a < I.size(); ++a)
      for (std::size_t b = 0; b < I.size(); ++b) S[a][b] = (M[I[a]][I[b]] + M[I[b]][I[a]]) / 2;
    if (determinant(S) < 0) return false;
  }
  return true;
}

// Whether some (w, z) >= 0 meets w - M z = q: whether a basis of the columns
// of [I, -M] gives a non-negative solution (the system has rank n, so a
// feasible one has a basic feasible solution).
bool realisable(const MQ& M, const VQ& q) {
  const int n = taille(q);
  std::vector<int> choix(n);
  for (int i = 0; i < n; ++i) choix[i] = i;
  // Every n-subset of the 2n columns, in increasing order.
  while (true) {
    MQ B(n, VQ(n));
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        B[r][c] = choix[c] < n ? Rationnel(r == choix[c] ? 1 : 0) : -M[r][choix[c] - n];
    if (const auto x = resoudre(B, q);
        x && std::all_of(x->begin(), x->end(), [](const Rationnel& v) { return v >= 0; }))
      return true;
    int k = n - 1;
    while (k >= 0 && choix[k] == n + k) --k;
    if (k < 0) return false;
    ++choix[k];
    for (int j = k + 1; j < n; ++j) choix[j] = choix[j - 1] + 1;
  }
}

// Whether (w, z) solves the LCP (M, q) exactly; what fails otherwise.
std::string ecartsExacts(const MQ& M, const VQ& q, const VQ& w, const VQ& z) {
  const int n = taille(q);
  if (taille(w) != n || taille(z) != n) return "sizes of w and z";
  std::string e;
  for (int i = 0; i < n; ++i) {
    Rationnel r = w[i] - q[i];
    for (int j = 0; j < n; ++j) r -= M[i][j] * z[j];
    if (r != 0) e += "row " + std::to_string(i) + " of w - M z - q is " + texteExact(r) + "\n";
    if (w[i] < 0 || z[i] < 0) e += "negative entry at " + std::to_string(i) + "\n";
    if (w[i] * z[i] != 0) e += "w_i z_i is not 0 at " + std::to_string(i) + "\n";
  }
  return e;
}

// Whether x and y are an equilibrium of the losses A, B exactly: both are
// distributions, and every strategy played has the least expected loss.
std::string ecartsEquilibreExact(const MQ& A, const MQ& B, const VQ& x, const VQ& y) {
  const int m = taille(A), n = taille(A[0]);
  if (taille(x) != m || taille(y) != n) return "sizes of x and y";
  std::string e;
  const auto distribution = [&e](const VQ& v, const char* nom) {
    Rationnel somme(0);
    for (const Rationnel& p : v) {
      if (p < 0) e += std::string(nom) + " has a negative weight\n";
      somme += p;
    }
    if (somme != 1) e += std::string(nom) + " sums to " + texteExact(somme) + "\n";
  };
  distribution(x, "x");
  distribution(y, "y");
  VQ perteX(m, Rationnel(0)), perteY(n, Rationnel(0));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      perteX[i] += A[i][j] * y[j];
      perteY[j] += B[i][j] * x[i];
    }
  const Rationnel minX = *std::min_element(perteX.begin(), perteX.end());
  const Rationnel minY = *std::min_element(perteY.begin(), perteY.end());
  for (int i = 0; i < m; ++i)
    if (x[i] > 0 && perteX[i] != minX) e += "row " + std::to_string(i) + " is no best response\n";
  for (int j = 0; j < n; ++j)
    if (y[j] > 0 && perteY[j] != minY)
      e += "column " + std::to_string(j) + " is no best response\n";
  return e;
}

// ------------------------------------------------ paths and ties

// The path of a run: its pivot lines (without the value that follows the
// row), its bases and its exit line, in order.
std::vector<std::string> chemin(std::string_view trace) {
  std::vector<std::string> c;
  const std::vector<std::string> L = lignes(trace);
  for (std::size_t i = 0; i < L.size(); ++i) {
    const std::string& l = L[i];
    if (const std::size_t p = l.find("Pivot ligne"); p != std::string::npos) {
      c.push_back(l.substr(0, l.find(" et valeur")));
    } else if (l.starts_with("Sortie Algo retour")) {
      c.push_back(l);
    } else if (l == "#base ") {
      std::string base = "base";
      for (std::size_t j = i + 1;
           j < L.size() && mots(L[j]).size() == 2 && L[j].find('/') == std::string::npos &&
           L[j].find('.') == std::string::npos;
           ++j)
        base += " " + mots(L[j])[1];
      c.push_back(base);
    }
  }
  return c;
}

// Watches an exact run for a tie in a choice of row: the minimum ratio, or
// the largest entry of the Lemke-Howson start.
class Egalites : public LecteurDe<Rationnel> {
 public:
  void departLemkeHowson(const Systeme& s, const Depart& d) override {
    const int colonne = d.colonne, lo = d.lo, hi = d.hi;
    regarder(s, colonne, lo, hi);
    int meilleures = 0;
    for (int r = lo; r < hi; ++r) {
      int plusGrandes = 0;
      for (int k = lo; k < hi; ++k) plusGrandes += s.T[k][colonne] > s.T[r][colonne];
      meilleures += plusGrandes == 0;
    }
    if (meilleures > 1) vue_ = true;
  }
  void avantPivot(const Systeme& s, const Pivot& p) override {
    if (!estUnDepart(p)) regarder(s, p.entrant, 0, taille(s.q));
  }
  bool vue() const { return vue_; }

 private:
  void regarder(const Systeme& s, int c, int lo, int hi) {
    std::optional<Rationnel> minimum;
    int egaux = 0;
    for (int r = lo; r < hi; ++r) {
      if (!(s.T[r][c] > 0)) continue;
      const Rationnel rapport = s.q[r] / s.T[r][c];
      if (!minimum || rapport < *minimum) {
        minimum = rapport;
        egaux = 1;
      } else if (rapport == *minimum) {
        ++egaux;
      }
    }
    if (egaux > 1) vue_ = true;
  }
  bool vue_ = false;
};

// Watches a run in double for a candidate row of a ratio test whose entry is
// a rounding residue (positive, yet below 1e-9 times the largest entry of its
// column): where the exact entry is zero, the two roads part.
class Residus : public Lecteur {
 public:
  void avantPivot(const Systeme& s, const Pivot& p) override {
    if (estUnDepart(p)) return;
    const int entrant = p.entrant;
    double plusGrande = 0;
    for (const auto& ligne : s.T) plusGrande = std::max(plusGrande, std::abs(ligne[entrant]));
    for (const auto& ligne : s.T)
      if (ligne[entrant] > 0 && ligne[entrant] < 1e-9 * plusGrande) vue_ = true;
  }
  bool vue() const { return vue_; }

 private:
  bool vue_ = false;
};

// The doubles of exact numbers.
Mat enDoubles(const MQ& M) { return enDouble(MatriceExact(M.begin(), M.end())); }

// ------------------------------------------------ random problems

// Uniform integers from a standard engine: the same on every library.
class Hasard {
 public:
  explicit Hasard(std::uint64_t graine) : moteur_(graine) {}
  long entre(long bas, long haut) {
    return bas + static_cast<long>(moteur_() % static_cast<std::uint64_t>(haut - bas + 1));
  }
  template <class T>
  T parmi(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(entre(0, taille(v) - 1))];
  }

 private:
  std::mt19937_64 moteur_;
};

// k / d as a file writes it: an integer when d is 1, else with one decimal per factor 10.
std::string texteDecimal(long k, int d) {
  if (d == 1) return std::to_string(k);
  const int decimales = d == 10 ? 1 : 2;
  const long a = k < 0 ? -k : k;
  std::string frac = std::to_string(a % d);
  frac.insert(0, static_cast<std::size_t>(decimales) - frac.size(), '0');
  return (k < 0 ? "-" : "") + std::to_string(a / d) + "." + frac;
}

// A problem made by the test: its file and its exact numbers.
struct ProblemeLCP {
  std::string fichier;
  MQ M;
  VQ q;
};

enum class FamilleLCP {
  entiers,                  // entries in [-4, 4]
  entiersDefinisPositifs,   // B^T B + S + I, S skew-symmetric
  entiersSemiDefinis,       // C^T C + S, C of fewer rows than columns
  decimaux,                 // entries in {0, ±0.1, ±0.2, ±0.3, ±0.7}
  decimauxDefinisPositifs,  // (B^T B + S + I) / 10
  decimauxSemiDefinis,      // (C^T C + S) / 10
};

bool entiere(FamilleLCP f) {
  return f == FamilleLCP::entiers || f == FamilleLCP::entiersDefinisPositifs ||
         f == FamilleLCP::entiersSemiDefinis;
}

ProblemeLCP lcpAuHasard(FamilleLCP f, Hasard& h) {
  const int n = static_cast<int>(h.entre(1, 6));
  const int d = entiere(f) ? 1 : 10;
  const std::vector<long> dixiemes = {0, 1, -1, 2, -2, 3, -3, 7, -7};
  std::vector<std::vector<long>> K(n, std::vector<long>(n, 0));
  std::vector<long> k(n);
  if (f == FamilleLCP::entiers || f == FamilleLCP::decimaux) {
    for (auto& ligne : K)
      for (long& v : ligne) v = d == 1 ? h.entre(-4, 4) : h.parmi(dixiemes);
  } else {
    const bool definie = f == FamilleLCP::entiersDefinisPositifs ||
                         f == FamilleLCP::decimauxDefinisPositifs;
    const int lignesC = definie ? n : std::max(1, n / 2);
    std::vector<std::vector<long>> C(lignesC, std::vector<long>(n));
    for (auto& ligne : C)
      for (long& v : ligne) v = h.entre(-2, 2);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (int r = 0; r < lignesC; ++r) K[i][j] += C[r][i] * C[r][j];
    for (int i = 0; i < n; ++i) {
      if (definie) K[i][i] += 1;
      for (int j = i + 1; j < n; ++j) {
        const long s = h.entre(-2, 2);
        K[i][j] += s;
        K[j][i] -= s;
      }
    }
  }
  for (long& v : k) v = d == 1 ? h.entre(-5, 5) : h.parmi(dixiemes);
  ProblemeLCP p;
  p.fichier = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
  p.M.assign(n, VQ(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      p.fichier += texteDecimal(K[i][j], d) + (j + 1 < n ? " " : "\n");
      p.M[i][j] = Rationnel(K[i][j]) / d;
    }
  }
  p.fichier += "\nq\n";
  for (int i = 0; i < n; ++i) {
    p.fichier += texteDecimal(k[i], d) + (i + 1 < n ? " " : "\n");
    p.q.push_back(Rationnel(k[i]) / d);
  }
  return p;
}

struct ProblemeJeu {
  std::string fichier;
  MQ A, B;
};

enum class FamilleJeu {
  positifs,     // losses in [1, 30]
  nonPositifs,  // losses in [-20, 0]
  signes,       // losses in [-9, 9]
  decimaux,     // losses in {0.1, 0.2, 0.3}
};

bool entiere(FamilleJeu f) { return f != FamilleJeu::decimaux; }

ProblemeJeu jeuAuHasard(FamilleJeu f, Hasard& h) {
  const int m = static_cast<int>(h.entre(1, 5)), n = static_cast<int>(h.entre(1, 5));
  ProblemeJeu p;
  p.fichier = "#type: bimatrix\n" + std::to_string(m) + "\n" + std::to_string(n) + "\n";
  for (MQ* X : {&p.A, &p.B}) {
    p.fichier += X == &p.A ? "\nA\n" : "\nB\n";
    X->assign(m, VQ(n));
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        long k = 0;
        int d = 1;
        switch (f) {
          case FamilleJeu::positifs: k = h.entre(1, 30); break;
          case FamilleJeu::nonPositifs: k = h.entre(-20, 0); break;
          case FamilleJeu::signes: k = h.entre(-9, 9); break;
          case FamilleJeu::decimaux: k = h.entre(1, 3), d = 10; break;
        }
        p.fichier += texteDecimal(k, d) + (j + 1 < n ? " " : "\n");
        (*X)[i][j] = Rationnel(k) / d;
      }
  }
  return p;
}

// ------------------------------------------------ checks of one run

struct Bilan {
  int solutions = 0, rayonsSemiDefinis = 0, rayonsSansPreuve = 0, limites = 0;
  int cheminsCompares = 0, egalites = 0;
};

// The exact run of an LCP: its answer holds exactly, its ray proves what it
// says; on integer data, the run in double takes the same path unless a tie
// is broken, and raises no doubt.
void verifierLCP(const ProblemeLCP& p, bool entier, Bilan& bilan) {
  const int n = taille(p.q);
  const Execution exacte = executer(p.fichier, enExact());
  ASSERT_EQ(exacte.statut, 0);
  EXPECT_THAT(exacte.sortie, Not(HasSubstr(kDoute)));
  EXPECT_EQ(matriceExacte(exacte.sortie, std::string(kTitreM), n), p.M) << "M as read";
  const bool psd = semiDefinie(p.M);
  const auto fin = finDeMethode(exacte.sortie);
  if (exacte.sortie.find("\nSolution z\n") != std::string::npos) {
    ++bilan.solutions;
    EXPECT_EQ(ecartsExacts(p.M, p.q, vecteurExact(exacte.sortie, "Solution w"),
                           vecteurExact(exacte.sortie, "Solution z")),
              "");
  } else {
    EXPECT_THAT(exacte.sortie, HasSubstr("\nPas de solution\n"));
    ASSERT_TRUE(fin);
    if (fin->retour == -1) {
      if (psd) {
        ++bilan.rayonsSemiDefinis;
        EXPECT_THAT(exacte.sortie, Not(HasSubstr(kRayonSansPreuve)));
        EXPECT_FALSE(realisable(p.M, p.q)) << "a ray on a positive semidefinite M, yet feasible";
      } else {
        ++bilan.rayonsSansPreuve;
        EXPECT_THAT(exacte.sortie,
                    HasSubstr("\nPas de solution\n" + std::string(kRayonSansPreuve)));
      }
    } else {
      ++bilan.limites;
      EXPECT_THAT(exacte.sortie, Not(HasSubstr(kRayonSansPreuve)));
    }
  }
  if (!entier) return;
  const Execution double_ = executer(p.fichier);
  Egalites egalites;
  { resoudreLCP<Rationnel>(p.M, p.q, {}, &egalites); }
  Residus residus;
  {
    resoudreLCP<double>(enDoubles(p.M), enDouble(VecteurExact(p.q.begin(), p.q.end())), {},
                        &residus);
  }
  // A doubtful line only where the run in double really pivoted on a residue.
  if (!residus.vue()) {
    EXPECT_THAT(double_.sortie, Not(HasSubstr(kDoute)));
  }
  if (egalites.vue() || residus.vue()) {
    ++bilan.egalites;
  } else {
    ++bilan.cheminsCompares;
    EXPECT_EQ(chemin(double_.sortie), chemin(exacte.sortie));
    // Without a tie, both roads end alike, and warn alike of a ray.
    EXPECT_EQ(compter(double_.sortie, kRayonSansPreuve), compter(exacte.sortie, kRayonSansPreuve));
  }
}

void verifierJeu(const ProblemeJeu& p, bool entier, Bilan& bilan) {
  const Execution exacte = executer(p.fichier, enExact());
  ASSERT_EQ(exacte.statut, 0);
  EXPECT_THAT(exacte.sortie, Not(HasSubstr("**Attention")));
  if (exacte.sortie.find("\nSolution x\n") != std::string::npos) {
    ++bilan.solutions;
    EXPECT_EQ(ecartsEquilibreExact(p.A, p.B, vecteurExact(exacte.sortie, "Solution x"),
                                   vecteurExact(exacte.sortie, "Solution y")),
              "");
  } else {
    ++bilan.limites;
  }
  if (!entier) return;
  const Execution double_ = executer(p.fichier);
  EXPECT_THAT(double_.sortie, Not(HasSubstr("**Attention")));
  Egalites egalites;
  { resoudreJeu<Rationnel>(p.A, p.B, {}, &egalites); }
  Residus residus;
  { resoudreJeu<double>(enDoubles(p.A), enDoubles(p.B), {}, &residus); }
  if (egalites.vue() || residus.vue()) {
    ++bilan.egalites;
  } else {
    ++bilan.cheminsCompares;
    EXPECT_EQ(chemin(double_.sortie), chemin(exacte.sortie));
  }
}

// ------------------------------------------------ random problems, in tables

struct CasLCP {
  const char* nom;
  FamilleLCP famille;
  std::uint64_t graine;
  int nombre;
};

class LCPAuHasard : public ::testing::TestWithParam<CasLCP> {};

TEST_P(LCPAuHasard, ReponsesExactesEtMemesBases) {
  const CasLCP& c = GetParam();
  Hasard h(c.graine);
  Bilan bilan;
  for (int k = 0; k < c.nombre; ++k) {
    const ProblemeLCP p = lcpAuHasard(c.famille, h);
    SCOPED_TRACE("problem " + std::to_string(k) + ":\n" + p.fichier);
    verifierLCP(p, entiere(c.famille), bilan);
    if (HasFatalFailure()) return;
  }
  RecordProperty("solutions", bilan.solutions);
  RecordProperty("rays_semidefinite", bilan.rayonsSemiDefinis);
  RecordProperty("rays_not_semidefinite", bilan.rayonsSansPreuve);
  RecordProperty("paths_compared", bilan.cheminsCompares);
  EXPECT_GT(bilan.solutions, c.nombre / 10) << "too few solutions to check anything";
  if (entiere(c.famille)) {
    EXPECT_GT(bilan.cheminsCompares, c.nombre / 2) << "too many ties";
  }
  const bool semiDefinie = c.famille != FamilleLCP::entiers && c.famille != FamilleLCP::decimaux;
  if (semiDefinie) {
    EXPECT_EQ(bilan.rayonsSansPreuve, 0);
  }
  if (c.famille == FamilleLCP::entiersSemiDefinis || c.famille == FamilleLCP::decimauxSemiDefinis) {
    EXPECT_GT(bilan.rayonsSemiDefinis, 0) << "no ray to confirm";
  }
  if (c.famille == FamilleLCP::entiers || c.famille == FamilleLCP::decimaux) {
    EXPECT_GT(bilan.rayonsSansPreuve, 0) << "no ray that proves nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Familles, LCPAuHasard,
    ::testing::Values(CasLCP{"Entiers", FamilleLCP::entiers, 1, 300},
                      CasLCP{"EntiersDefinisPositifs", FamilleLCP::entiersDefinisPositifs, 2, 300},
                      CasLCP{"EntiersSemiDefinis", FamilleLCP::entiersSemiDefinis, 3, 300},
                      CasLCP{"Decimaux", FamilleLCP::decimaux, 4, 300},
                      CasLCP{"DecimauxDefinisPositifs", FamilleLCP::decimauxDefinisPositifs, 5,
                             300},
                      CasLCP{"DecimauxSemiDefinis", FamilleLCP::decimauxSemiDefinis, 6, 300}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasJeu {
  const char* nom;
  FamilleJeu famille;
  std::uint64_t graine;
  int nombre;
};

class JeuxAuHasard : public ::testing::TestWithParam<CasJeu> {};

TEST_P(JeuxAuHasard, EquilibresExactsEtMemesBases) {
  const CasJeu& c = GetParam();
  Hasard h(c.graine);
  Bilan bilan;
  for (int k = 0; k < c.nombre; ++k) {
    const ProblemeJeu p = jeuAuHasard(c.famille, h);
    SCOPED_TRACE("game " + std::to_string(k) + ":\n" + p.fichier);
    verifierJeu(p, entiere(c.famille), bilan);
    if (HasFatalFailure()) return;
  }
  RecordProperty("equilibria", bilan.solutions);
  RecordProperty("not_found", bilan.limites);
  RecordProperty("paths_compared", bilan.cheminsCompares);
  EXPECT_GT(bilan.solutions, c.nombre * 9 / 10);
  if (entiere(c.famille)) {
    EXPECT_GT(bilan.cheminsCompares, c.nombre / 2) << "too many ties";
  }
}

INSTANTIATE_TEST_SUITE_P(Familles, JeuxAuHasard,
                         ::testing::Values(CasJeu{"Positifs", FamilleJeu::positifs, 11, 300},
                                           CasJeu{"NonPositifs", FamilleJeu::nonPositifs, 12, 300},
                                           CasJeu{"Signes", FamilleJeu::signes, 13, 300},
                                           CasJeu{"Decimaux", FamilleJeu::decimaux, 14, 300}),
                         [](const auto& info) { return std::string(info.param.nom); });

// ------------------------------------------------ the false solution

// With decimal data, iteration 3 pivots on a rounding residue and prints a
// "solution" whose w = M z + q has a negative entry. The road in double keeps
// its trace and adds one line just before "Solution w"; the exact road ends
// on a ray, and no complementary basis solves the problem.
TEST(SolutionFausse, LigneDAttentionEtRayonExact) {
  const std::string fichier = lire(fs::path(LEMKE_CAS_EXACTS) / "solution_fausse.dat");
  const std::string ancienneTrace = lire(fs::path(LEMKE_CAS_EXACTS) / "solution_fausse_trace.txt");
  ASSERT_FALSE(fichier.empty());
  ASSERT_FALSE(ancienneTrace.empty());

  const Execution double_ = executer(fichier);
  EXPECT_EQ(double_.statut, 0);
  const std::vector<std::string> L = lignes(double_.sortie);
  std::vector<std::string> sansAttention;
  int attentions = 0;
  for (std::size_t i = 0; i < L.size(); ++i) {
    if (!L[i].starts_with("**Attention")) {
      sansAttention.push_back(L[i]);
      continue;
    }
    ++attentions;
    EXPECT_THAT(L[i], HasSubstr(std::string(kDoute) + "la base finale est singuliere en exact"));
    EXPECT_THAT(L[i], HasSubstr("a l'iteration 3, le pivot (ligne 0, colonne 4)"));
    EXPECT_THAT(L[i], HasSubstr("--exact"));
    ASSERT_LT(i + 1, L.size());
    EXPECT_EQ(L[i + 1], "Solution w");
  }
  EXPECT_EQ(attentions, 1);
  EXPECT_EQ(sansAttention, lignes(ancienneTrace));

  const Execution exacte = executer(fichier, enExact());
  EXPECT_EQ(exacte.statut, 0);
  ASSERT_TRUE(finDeMethode(exacte.sortie));
  EXPECT_EQ(finDeMethode(exacte.sortie)->retour, -1) << "a ray";
  EXPECT_THAT(exacte.sortie, HasSubstr("\nPas de solution\n"));
  EXPECT_THAT(exacte.sortie, Not(HasSubstr("Solution z")));
  EXPECT_THAT(exacte.sortie, Not(HasSubstr(kDoute)));

  // No complementary basis gives a non-negative solution.
  const MQ M = matriceExacte(exacte.sortie, std::string(kTitreM), 3);
  const VQ q = vecteurExact(exacte.sortie, "*******Affichage du probleme le vecteur");
  ASSERT_EQ(taille(M), 3);
  for (unsigned z = 0; z < 8; ++z) {
    MQ B(3, VQ(3));
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) B[r][c] = (z >> c & 1) ? -M[r][c] : Rationnel(r == c ? 1 : 0);
    const auto x = resoudre(B, q);
    if (x) {
      EXPECT_LT(*std::min_element(x->begin(), x->end()), 0) << "basis " << z << " solves it";
    }
  }
}

// ------------------------------------------------ problems built to warn

struct CasAttention {
  const char* nom;
  std::string fichier;
  const char* debut;     // what the warning line begins with
  const char* suivante;  // the line that follows it ("" : it ends the line "Pas de solution")
};

class Attention : public ::testing::TestWithParam<CasAttention> {};

// The road in double writes exactly one warning line, where it belongs; the
// exact road raises no doubt.
TEST_P(Attention, UneLigneALaBonnePlace) {
  const CasAttention& c = GetParam();
  const Execution e = executer(c.fichier);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(compter(e.sortie, "**Attention"), 1u) << e.sortie;
  const std::vector<std::string> L = lignes(e.sortie);
  const auto l = std::find_if(L.begin(), L.end(),
                              [](const std::string& x) { return x.starts_with("**Attention"); });
  ASSERT_NE(l, L.end());
  EXPECT_THAT(*l, ::testing::StartsWith(c.debut));
  ASSERT_NE(l + 1, L.end());
  if (*c.suivante) {
    EXPECT_EQ(*(l + 1), c.suivante);
  } else {
    EXPECT_EQ(*(l - 1), "Pas de solution");
  }
  EXPECT_THAT(executer(c.fichier, enExact()).sortie, Not(HasSubstr(kDoute)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Attention,
    ::testing::Values(
        CasAttention{"PivotMinuscule",
                     "#type: flcp\n3\n\nM\n-0.1 0 0.3\n0.1 -0.1 0.1\n-0.3 0.2 0.1\n\nq\n"
                     "-0.1 -0.1 0\n",
                     "**Attention : resultat douteux : la base finale est singuliere en exact "
                     "(a l'iteration 3, le pivot",
                     "Solution w"},
        CasAttention{"VerificationEchouee",
                     "#type: flcp\n3\n\nM\n1e-9 2 3e-7\n-1e-8 1e-9 -1\n-3 3e-7 2\n\nq\n"
                     "-1 -1 0\n",
                     "**Attention : chiffres imprimes faux (plus de 1e-10, ou de 1e-9 en relatif, "
                     "loin des valeurs exactes) ; valeurs exactes : w_0 = ",
                     "Solution w"},
        CasAttention{"RayonSurMNonSemiDefinie", "#type: flcp\n2\n\nM\n-1 2\n2 -1\n\nq\n-1 -1\n",
                     "**Attention : M n'est pas semi-definie positive : ce rayon ne prouve pas",
                     ""},
        CasAttention{"RayonDuProblemeFoisDix",
                     "#type: flcp\n3\n\nM\n-1 0 3\n1 -1 1\n-3 2 1\n\nq\n-1 -1 0\n",
                     "**Attention : M n'est pas semi-definie positive", ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// The ray above proves nothing indeed: z = (1, 1) solves that LCP.
TEST(RayonSansPreuve, CacheUneSolution) {
  const MQ M = {{Rationnel(-1), Rationnel(2)}, {Rationnel(2), Rationnel(-1)}};
  const VQ q = {Rationnel(-1), Rationnel(-1)}, z = {Rationnel(1), Rationnel(1)};
  EXPECT_EQ(ecartsExacts(M, q, {Rationnel(0), Rationnel(0)}, z), "");
  EXPECT_FALSE(semiDefinie(M));
}

// ------------------------------------------------ no warning elsewhere

// Every problem file of the examples and of the end-to-end cases.
std::vector<fs::path> fichiersDeProblemes() {
  std::vector<fs::path> f;
  for (const char* dossier : {LEMKE_EXEMPLES, LEMKE_CAS}) {
    std::error_code erreur;
    for (const auto& d : fs::directory_iterator(dossier, erreur))
      if (fs::is_regular_file(d.path() / "inputs.dat")) f.push_back(d.path() / "inputs.dat");
  }
  std::sort(f.begin(), f.end());
  return f;
}

// No example and no end-to-end case raises a doubt, but the one whose M,
// 1e-4001, is zero in double: its ray in double comes from that rounding,
// and the certification from the numbers as written says so; a ray is said
// to prove nothing exactly where its M is not positive semidefinite; and,
// where the exact run meets no tie, both roads visit the same bases in the
// same order.
TEST(SansAttention, ExemplesEtCasDeBoutEnBout) {
  const std::vector<fs::path> fichiers = fichiersDeProblemes();
  ASSERT_GE(fichiers.size(), 20u);
  int rayons = 0, comparees = 0, arrondis = 0;
  for (const fs::path& f : fichiers) {
    SCOPED_TRACE(f.string());
    const std::string contenu = lire(f);
    const Execution double_ = executer(contenu), exacte = executer(contenu, enExact());
    const bool arrondiAZero = f.parent_path().filename() == "flcp_exact_minuscule";
    arrondis += arrondiAZero;
    EXPECT_EQ(compter(double_.sortie, kDoute), arrondiAZero ? 1u : 0u);
    EXPECT_THAT(exacte.sortie, Not(HasSubstr(kDoute)));
    const auto fin = finDeMethode(double_.sortie);
    const bool lcp = double_.sortie.find("*******Le modele est un FLCP") != std::string::npos;
    if (lcp && fin && fin->retour == -1) {
      ++rayons;
      const int n = taille(vecteurExact(exacte.sortie, "*******Affichage du probleme le vecteur"));
      const bool psd = semiDefinie(matriceExacte(exacte.sortie, std::string(kTitreM), n));
      EXPECT_EQ(compter(double_.sortie, kRayonSansPreuve), psd ? 0u : 1u);
    } else {
      EXPECT_THAT(double_.sortie, Not(HasSubstr(kRayonSansPreuve)));
    }
    if (chemin(double_.sortie) == chemin(exacte.sortie)) ++comparees;
  }
  EXPECT_GT(rayons, 0);
  EXPECT_EQ(arrondis, 1);
  // The examples with a tie (the cycling ones) may part, and so does the
  // rounded one; the others may not.
  EXPECT_GE(comparees, taille(fichiers) - 2 - arrondis);
}

// Integer problems that meet no tie: the exact road takes the default's path.
TEST(MemesBases, ExemplesSansEgalite) {
  for (const char* nom :
       {"bimatrix-2x3", "flcp-2x2", "flcp-no-pivot-needed", "flcp-no-solution-ray",
        "flcp-positive-definite", "flcp-quadratic-program", "flcp-walkthrough", "game-3x3-mixed",
        "game-chicken-negative-losses", "game-matching-pennies", "game-prisoners-dilemma",
        "game-rock-paper-scissors"}) {
    SCOPED_TRACE(nom);
    const std::string contenu = lire(fs::path(LEMKE_EXEMPLES) / nom / "inputs.dat");
    const std::vector<std::string> c = chemin(executer(contenu).sortie);
    EXPECT_FALSE(c.empty());
    EXPECT_EQ(c, chemin(executer(contenu, enExact()).sortie));
  }
}

// ------------------------------------------------ the guide

// Every block of docs/guide.md after a line "<!-- exact output: examples/<name> -->"
// stands, as consecutive lines, in that example's output with --exact.
TEST(GuideExact, ExtraitsDeLaTraceExacte) {
  const std::string debut = "<!-- exact output: ", fin = " -->";
  const std::vector<std::string> G = lignes(lire(LEMKE_GUIDE));
  int extraits = 0;
  for (std::size_t i = 0; i < G.size(); ++i) {
    if (!G[i].starts_with(debut) || !G[i].ends_with(fin)) continue;
    const std::string cible = G[i].substr(debut.size(), G[i].size() - debut.size() - fin.size());
    SCOPED_TRACE("docs/guide.md:" + std::to_string(i + 1) + " (" + cible + ")");
    ASSERT_LT(i + 1, G.size());
    ASSERT_TRUE(G[i + 1].starts_with("```")) << "the marker is not followed by a fence";
    std::vector<std::string> bloc;
    std::size_t j = i + 2;
    for (; j < G.size() && G[j] != "```"; ++j) bloc.push_back(G[j]);
    ASSERT_LT(j, G.size()) << "the block is not closed";
    ASSERT_FALSE(bloc.empty());
    const fs::path fichier = fs::path(LEMKE_EXEMPLES).parent_path() / cible / "inputs.dat";
    ASSERT_TRUE(fs::is_regular_file(fichier)) << "no such example";
    const std::vector<std::string> sortie = lignes(executer(lire(fichier), enExact()).sortie);
    EXPECT_NE(std::search(sortie.begin(), sortie.end(), bloc.begin(), bloc.end()), sortie.end())
        << "this excerpt is not in the exact output";
    ++extraits;
    i = j;
  }
  EXPECT_GE(extraits, 2) << "the guide's exact excerpts were not found";
}

// Rationals written one after another keep their own texts when the
// denominator kept from the one before changes, comes back, or gives way to
// an integer.
TEST(EcritureExacte, CommeChaqueNombreSeul) {
  const Rationnel grand = rationnelDuTexte("98765432109876543210987654321", 0);
  const std::vector<Rationnel> suite = {
      Rationnel(1, 3),         Rationnel(-2, 3),     Rationnel(4),          Rationnel(7, 3),
      Rationnel(1, 6),         Rationnel(5, 6),      Rationnel(1, 3),       Rationnel(0),
      Rationnel(10, 3),        Rationnel(1) / grand, Rationnel(-7) / grand, Rationnel(1, 3),
      grand / Rationnel(1, 3), Rationnel(2) / grand, Rationnel(-1)};
  EcritureExacte ecriture;
  for (std::size_t k = 0; k < suite.size(); ++k)
    EXPECT_EQ(std::string(ecriture.ecrire(suite[k])), texteExact(suite[k])) << "number " << k;
}

}  // namespace
