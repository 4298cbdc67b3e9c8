// Degenerate problems under the lexicographic rule, every starting label of
// a game, and every equilibrium the Lemke-Howson paths reach, checked
// against Debian's lrsnash where it is installed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "aide.h"
#include "doute.h"
#include "equilibres.h"
#include "exact.h"
#include "game.h"
#include "lcp.h"
#include "lemke.h"
#include "lexicographique.h"

namespace fs = std::filesystem;

namespace {

// A method on s in place: s receives the final system; returns how it ended.
template <class Nombre>
Fin lemkeSur(SystemeDe<Nombre>& s, RegleDePivot regle = RegleDePivot::PlusBasse,
             LecteurDe<Nombre>* lecteur = nullptr) {
  ResultatDe<Nombre> r = methodeLemke(std::move(s), Conduite{regle}, lecteur);
  s = std::move(r.systeme);
  return r.issue.fin;
}
template <class Nombre>
Fin lemkeHowsonSur(SystemeDe<Nombre>& s, int m, RegleDePivot regle = RegleDePivot::PlusBasse,
                   int etiquette = -1, LecteurDe<Nombre>* lecteur = nullptr) {
  ResultatDe<Nombre> r = methodeLemkeHowson(std::move(s), m, Conduite{regle, etiquette}, lecteur);
  s = std::move(r.systeme);
  return r.issue.fin;
}

constexpr double kTolerance = 1e-9;
constexpr RegleDePivot kLexico = RegleDePivot::Lexicographique;

// ------------------------------------------------------------ checks

// Whether the final system's w, z solve the LCP (M, q): w - M z = q, w, z >= 0,
// w_i z_i = 0, with z0 out of the base.
void verifierSolutionLCP(const Mat& M, const Vd& q, const Systeme& s) {
  const int n = s.n();
  Vd w(n, 0.0), z(n, 0.0);
  for (int r = 0; r < n; ++r) {
    ASSERT_LT(s.base[r], 2 * n) << "z0 is still basic";
    (s.base[r] < n ? w[s.base[r]] : z[s.base[r] - n]) = s.q[r];
  }
  EXPECT_EQ(ecartsLcp(M, q, w, z, kTolerance), "");
}

// Whether x and y are an equilibrium of the losses A, B: each sums to 1, and
// every strategy played has the least expected loss against the other's mix
// (relatively so: the random games' losses reach a million).
void verifierEquilibre(const Mat& A, const Mat& B, const Vd& x, const Vd& y) {
  EXPECT_EQ(ecartsEquilibre(A, B, x, y, kTolerance, kTolerance), "");
}

// The strategies of a game's final system, each normalised.
void strategies(const Systeme& s, int m, Vd& x, Vd& y) {
  Vd z(s.n(), 0.0);
  for (int r = 0; r < s.n(); ++r)
    if (s.base[r] >= s.n() && s.base[r] < 2 * s.n()) z[s.base[r] - s.n()] = s.q[r];
  x.assign(z.begin(), z.begin() + m);
  y.assign(z.begin() + m, z.end());
  for (Vd* v : {&x, &y}) {
    double somme = 0;
    for (double a : *v) somme += a;
    for (double& a : *v) a /= somme;
  }
}

// Tells whether a pivot was made on a rounding residue: doubles take part in
// the rules as they are, and a pivot on 1e-16 spoils the answer whatever the
// rule; such runs are left out of the answer checks.
class PivotSurResidu : public Lecteur {
 public:
  void avantPivot(const Systeme& s, const Pivot& p) override {
    if (std::fabs(s.T[p.ligne][p.entrant]) < 1e-9) vu = true;
  }
  bool vu = false;
};

// The system of the game's LCP before any pivot.
Systeme systemeDuJeu(const Mat& A, const Mat& B) {
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
  return systemeInitial(matriceDuJeu<double>(A, B, nullptr), Vd(m + n, -1.0));
}

// Lemke-Howson on the game dropping `etiquette` (-1: the usual one).
Fin resoudreJeu(const Mat& A, const Mat& B, RegleDePivot regle, int etiquette, Vd& x, Vd& y,
                Lecteur* lecteur = nullptr) {
  Systeme s = systemeDuJeu(A, B);
  const Fin fin = lemkeHowsonSur<double>(s, static_cast<int>(A.size()), regle, etiquette, lecteur);
  if (fin == Fin::Resolu) strategies(s, static_cast<int>(A.size()), x, y);
  return fin;
}

// ------------------------------------------------- the lexicographic rules

// A fresh system of the LCP (M, q).
Systeme systemeLCP(const Mat& M, const Vd& q) { return systemeInitial(M, q); }

struct ChoixLexico {
  const char* nom;
  Mat M;
  Vd q;
  int premiere;  // Lemke's first row
  int colonne;   // a column for the ratio test on the fresh system
  int rapport;   // its row
};
void PrintTo(const ChoixLexico& c, std::ostream* os) { *os << c.nom; }

const ChoixLexico kChoix[] = {
    // Equal most negative q_i on fresh identity rows: the highest row.
    // (w_1's column, the identity's, is positive in row 1 only.)
    {"egalite_deux", {{1, 0}, {0, 1}}, {-3, -3}, 1, 1, 1},
    {"egalite_trois_sur_quatre",
     {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
     {-1, -2, -2, -2},
     3,
     2,
     2},
    {"sans_egalite", {{1, 0}, {0, 1}}, {-1, -4}, 1, 0, 0},
    {"rien_de_negatif", {{1, 0}, {0, 1}}, {0, 2}, -1, 4, -1},
    // Ratio test on z_0's column: -M[.][0] = (1, 2), q = (2, 4): both ratios
    // are 2; dividing the rows, row 0 gives (2, 1, 0), row 1 (2, 0, 1/2):
    // row 1 is smaller.
    {"rapports_egaux", {{-1, 0}, {-2, 0}}, {2, 4}, -1, 2, 1},
    // A zero entry in the column takes no part.
    {"zero_dans_la_colonne", {{0, 0}, {-2, 0}}, {0, 4}, -1, 2, 1},
    {"colonne_sans_positif", {{1, 0}, {2, 0}}, {-1, -1}, 1, 2, -1},
};

class RegleLexico : public ::testing::TestWithParam<ChoixLexico> {};

TEST_P(RegleLexico, ChoisitLaLigneDeLaPerturbation) {
  const ChoixLexico& c = GetParam();
  const Systeme s = systemeLCP(c.M, c.q);
  EXPECT_EQ(premiereLigneLexico(s), c.premiere);
  EXPECT_EQ(testDuRapportLexico(s, c.colonne), c.rapport);
}

INSTANTIATE_TEST_SUITE_P(Choix, RegleLexico, ::testing::ValuesIn(kChoix),
                         [](const auto& i) { return std::string(i.param.nom); });

// The start rule of a game: the smallest loss, the highest row among equal ones.
TEST(RegleLexico, DepartDuJeuSurLaPlusHauteDesPertesEgales) {
  const Mat A{{2, 1}, {3, 1}, {1, 1}}, B{{1, 2}, {2, 1}, {2, 2}};
  const Systeme s = systemeDuJeu(A, B);
  const int N = s.n();
  EXPECT_EQ(departLexico(s, N + 3 + 1, 0, 3), 2);  // column 1 of A: all 1
  EXPECT_EQ(departLexico(s, N + 3 + 0, 0, 3), 2);  // column 0 of A: 1 at row 2
  EXPECT_EQ(departLexico(s, N + 2, 3, 5), 4);      // row 2 of B: (2, 2)
  EXPECT_EQ(departLexico(s, N + 0, 3, 5), 3);      // row 0 of B: (1, 2)
  EXPECT_EQ(departLexico(s, N + 0, 0, 3), -1);     // the zero block
}

// Rows whose exact values tie where the doubles differ by rounding: the
// comparison goes on to the next column, as exact numbers would. Rows a = 0
// and b = 1, divided by 1; `ordre` and `colonne` as comparerLexico gives them.
struct TieArrondi {
  const char* nom;
  Vd qa, qb;  // q[a] and q[b] (one entry each)
  Vd Ta, Tb;  // the rows' first two entries
  int ordre, colonne;
};

const TieArrondi kTiesArrondis[] = {
    // 0.1 + 0.2 is one ulp above 0.3: equal values, decided by column 0.
    {"somme_arrondie", {0.1 + 0.2}, {0.3}, {0, 0}, {1, 0}, -1, 0},
    // A residue beside the row's unit is zero: decided by column 1.
    {"residu_contre_zero", {1}, {1}, {1e-17, 0}, {0, 1}, -1, 1},
    // Values that differ beyond rounding stay apart.
    {"vrai_ecart", {0.3}, {0.3000001}, {1, 0}, {0, 0}, -1, -1},
    {"egaux", {2}, {2}, {0, 1}, {0, 1}, 0, 2},
};

class TiesArrondis : public ::testing::TestWithParam<TieArrondi> {};

TEST_P(TiesArrondis, SeDecidentCommeEnNombresExacts) {
  const TieArrondi& c = GetParam();
  Systeme s;
  s.q = {c.qa[0], c.qb[0]};
  s.T = {{c.Ta[0], c.Ta[1], 0, 0, 0}, {c.Tb[0], c.Tb[1], 0, 0, 0}};
  s.base = {0, 1};
  int colonne = -2;
  EXPECT_EQ(comparerLexico(s, 0, 1.0, 1, 1.0, &colonne), c.ordre);
  EXPECT_EQ(colonne, c.colonne);
}

INSTANTIATE_TEST_SUITE_P(Table, TiesArrondis, ::testing::ValuesIn(kTiesArrondis),
                         [](const auto& i) { return std::string(i.param.nom); });

// A residue of rounding in the column is no entry of the ratio test.
TEST(RegleLexico, UnResiduNEntrePasAuTestDuRapport) {
  Systeme s;
  s.q = {0, 1};
  s.T = {{1, 0, 1e-17, 0, 0}, {0, 1, 1, 0, 0}};
  s.base = {0, 1};
  EXPECT_EQ(testDuRapportLexico(s, 2), 1);
  s.T[0][2] = 1e-3;
  EXPECT_EQ(testDuRapportLexico(s, 2), 0);
}

// The lines of a search's answer that name paths and equilibria, without
// their numbers' values.
std::vector<std::string> cheminsDeLaReponse(const std::string& sortie) {
  std::vector<std::string> garde;
  for (const std::string& l : lignes(sortie))
    if (l.starts_with("  ") || l.starts_with("Equilibre ") || l.starts_with("Nombre d'") ||
        l.starts_with("Retour") || l.starts_with("Chemins") || l.starts_with(kPrefixeAttention))
      garde.push_back(l);
  return garde;
}

// The identity games are degenerate everywhere: in doubles, rounding alone
// used to decide the lexicographic ties, and the search for every
// equilibrium met bases that exact numbers never reach, without end. It now
// takes the paths of exact numbers, each of them.
class IdentiteLexico : public ::testing::TestWithParam<int> {};

TEST_P(IdentiteLexico, LesDoublesSuiventLesCheminsExacts) {
  const std::string jeu = jeuIdentite(GetParam());
  Reglages r;
  r.pause = false;
  r.silencieux = true;
  r.tous = true;
  r.regle = RegleDePivot::Lexicographique;
  r.limites.ensembles = 0;  // the 20 × 20 game has 1,048,575 convex sets
  const Execution enDoubles = executer(jeu, r);
  r.exact = true;
  const Execution exacte = executer(jeu, r);
  EXPECT_EQ(enDoubles.statut, 0);
  EXPECT_EQ(compter(enDoubles.sortie, kPrefixeAttention), 0u);
  EXPECT_EQ(cheminsDeLaReponse(enDoubles.sortie), cheminsDeLaReponse(exacte.sortie));
}

INSTANTIATE_TEST_SUITE_P(Tailles, IdentiteLexico, ::testing::Values(6, 12, 20));

// ------------------------------------ degenerate problems end under --lexico

struct LcpDegenere {
  const char* nom;
  Mat M;
  Vd q;
  Fin fin;  // Resolu (answer checked) or Rayon
};
void PrintTo(const LcpDegenere& c, std::ostream* os) { *os << c.nom; }

const LcpDegenere kLcpDegeneres[] = {
    // examples/flcp-cycling: cycles on the plain rule; row 0 of M is zero and
    // q_0 = -1, so there is no solution: the lexicographic run finds the ray.
    {"galerie_cyclage", {{0, 0, 0}, {2, -1, -1}, {-3, -2, 1}}, {-1, -1, 2}, Fin::Rayon},
    {"egalite_au_premier_choix", {{1, 0}, {0, 1}}, {-3, -3}, Fin::Resolu},
    {"lignes_repetees", {{1, 1}, {1, 1}}, {-1, -1}, Fin::Resolu},
    {"lignes_repetees_trois", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {-1, -1, -1}, Fin::Resolu},
    // Triangular with a positive diagonal (a P-matrix: always one solution).
    {"zeros_dans_la_colonne", {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}, {-1, -1, -1}, Fin::Resolu},
    {"zeros_et_egalites", {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {-2, -2, -2}, Fin::Resolu},
    {"cyclique", {{1, 2, 0}, {0, 1, 2}, {2, 0, 1}}, {-1, -1, -1}, Fin::Resolu},
    {"q_nul", {{1, -1}, {-1, 1}}, {0, -1}, Fin::Rayon},
    {"q_avec_zeros", {{2, 1, 0}, {1, 2, 1}, {0, 1, 2}}, {0, -1, 0}, Fin::Resolu},
    // Positive entries (strictly copositive: always a solution), many ties.
    {"positive_a_egalites", {{1, 2, 2}, {2, 1, 2}, {2, 2, 1}}, {-1, -1, -1}, Fin::Resolu},
};

class LcpDegeneres : public ::testing::TestWithParam<LcpDegenere> {};

TEST_P(LcpDegeneres, FinissentSansLaLimite) {
  const LcpDegenere& c = GetParam();
  Systeme s = systemeLCP(c.M, c.q);
  EXPECT_EQ(lemkeSur(s, kLexico), c.fin);
  if (c.fin == Fin::Resolu) verifierSolutionLCP(c.M, c.q, s);
}

INSTANTIATE_TEST_SUITE_P(Table, LcpDegeneres, ::testing::ValuesIn(kLcpDegeneres),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(LcpDegeneres, LeCyclageDeLaGalerieAtteintLaLimiteSansLexico) {
  const LcpDegenere& c = kLcpDegeneres[0];
  Systeme s = systemeLCP(c.M, c.q);
  EXPECT_EQ(lemkeSur(s), Fin::LimitePivots);
}

struct JeuDegenere {
  const char* nom;
  Mat A, B;
};
void PrintTo(const JeuDegenere& c, std::ostream* os) { *os << c.nom; }

const JeuDegenere kJeuxDegeneres[] = {
    // examples/game-degenerate-cycling
    {"galerie_cyclage", {{3, 1, 2}, {1, 1, 3}, {2, 1, 1}}, {{2, 2, 1}, {1, 3, 3}, {2, 2, 2}}},
    {"pertes_toutes_egales", {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
    {"lignes_repetees", {{1, 2}, {1, 2}}, {{2, 1}, {2, 1}}},
    {"egalites_au_depart", {{1, 1, 2}, {1, 1, 2}, {2, 2, 1}}, {{1, 1, 2}, {1, 1, 2}, {2, 2, 1}}},
    {"egalites_2x3", {{1, 3, 2}, {3, 1, 2}}, {{3, 1, 2}, {1, 3, 2}}},
    // A pure equilibrium with a second best reply beside it.
    {"meilleure_reponse_double", {{1, 1}, {2, 2}}, {{1, 1}, {3, 1}}},
    {"une_ligne", {{2, 2, 2}}, {{1, 1, 1}}},
};

class JeuxDegeneres : public ::testing::TestWithParam<JeuDegenere> {};

// Every label, not only the usual one, ends on an equilibrium.
TEST_P(JeuxDegeneres, ChaqueEtiquetteFinitSurUnEquilibre) {
  const JeuDegenere& c = GetParam();
  const int N = static_cast<int>(c.A.size() + c.A[0].size());
  for (int k = -1; k < N; ++k) {
    SCOPED_TRACE("label " + std::to_string(k));
    Vd x, y;
    ASSERT_EQ(resoudreJeu(c.A, c.B, kLexico, k, x, y), Fin::Resolu);
    verifierEquilibre(c.A, c.B, x, y);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JeuxDegeneres, ::testing::ValuesIn(kJeuxDegeneres),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(JeuxDegeneres, LeCyclageDeLaGalerieAtteintLaLimiteSansLexico) {
  Vd x, y;
  EXPECT_EQ(
      resoudreJeu(kJeuxDegeneres[0].A, kJeuxDegeneres[0].B, RegleDePivot::PlusBasse, -1, x, y),
      Fin::LimitePivots);
}

// Small integer losses make most random games degenerate: every label of
// every one ends on an equilibrium.
TEST(JeuxDegeneres, JeuxAuHasardAPetitsEntiers) {
  std::mt19937 hasard(20240613);
  int residus = 0;
  for (int essai = 0; essai < 300; ++essai) {
    const int m = 1 + static_cast<int>(hasard() % 4), n = 1 + static_cast<int>(hasard() % 4);
    Mat A(m, Vd(n)), B(m, Vd(n));
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        A[i][j] = 1 + static_cast<double>(hasard() % 3);
        B[i][j] = 1 + static_cast<double>(hasard() % 3);
      }
    for (int k = 0; k < m + n; ++k) {
      SCOPED_TRACE("game " + std::to_string(essai) + ", label " + std::to_string(k));
      Vd x, y;
      PivotSurResidu residu;
      ASSERT_EQ(resoudreJeu(A, B, kLexico, k, x, y, &residu), Fin::Resolu);
      if (residu.vu) {
        ++residus;
        continue;
      }
      verifierEquilibre(A, B, x, y);
    }
  }
  EXPECT_LT(residus, 30) << "runs left unchecked";
}

// Random degenerate LCPs (small integers, zeros, repeated q_i): Lemke's
// method ends on a checked solution or a ray.
TEST(LcpDegeneres, LcpAuHasardAPetitsEntiers) {
  std::mt19937 hasard(1306);
  int residus = 0;
  for (int essai = 0; essai < 1000; ++essai) {
    const int n = 1 + static_cast<int>(hasard() % 5);
    Mat M(n, Vd(n));
    Vd q(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) M[i][j] = static_cast<double>(hasard() % 5) - 2;
      q[i] = static_cast<double>(hasard() % 3) - 2;
    }
    SCOPED_TRACE("LCP " + std::to_string(essai));
    Systeme s = systemeLCP(M, q);
    PivotSurResidu residu;
    const Fin fin = lemkeSur<double>(s, kLexico, &residu);
    ASSERT_NE(fin, Fin::LimitePivots);
    if (residu.vu) ++residus;
    if (fin == Fin::Resolu && !residu.vu) verifierSolutionLCP(M, q, s);
  }
  EXPECT_LT(residus, 100) << "runs left unchecked";
}

// ------------------------------------------------ every label of the gallery

struct JeuDeGalerie {
  const char* nom;  // examples/<nom>
  Mat A, B;         // the losses as the file gives them, or its payoffs negated
};
void PrintTo(const JeuDeGalerie& c, std::ostream* os) { *os << c.nom; }

// The games of examples/, read here from their files.
std::vector<JeuDeGalerie> jeuxDeLaGalerie() {
  std::vector<JeuDeGalerie> jeux;
  for (const auto& d : fs::directory_iterator(LEMKE_EXEMPLES)) {
    std::ifstream f(d.path() / "inputs.dat");
    std::string entete;
    if (!std::getline(f, entete) || entete != "#type: bimatrix") continue;
    // A file of payoffs says so in the line after its header.
    std::string ligneGains;
    const bool gains = (f >> std::ws).peek() == '#' && std::getline(f, ligneGains) &&
                       ligneGains == "#gains";
    int m = 0, n = 0;
    f >> m >> n;
    JeuDeGalerie j{nullptr, Mat(m, Vd(n)), Mat(m, Vd(n))};
    for (Mat* L : {&j.A, &j.B}) {
      std::string nom;
      f >> nom;
      for (auto& ligne : *L)
        for (double& v : ligne) {
          f >> v;
          if (gains) v = -v;
        }
    }
    static std::vector<std::string> noms;  // keeps the names alive for the table
    noms.reserve(64);
    noms.push_back(d.path().filename().string());
    j.nom = noms.back().c_str();
    jeux.push_back(j);
  }
  return jeux;
}

class EtiquettesDeLaGalerie : public ::testing::TestWithParam<JeuDeGalerie> {};

TEST_P(EtiquettesDeLaGalerie, ChaqueEtiquetteAtteintUnEquilibre) {
  const JeuDeGalerie& j = GetParam();
  const int N = static_cast<int>(j.A.size() + j.A[0].size());
  const bool degenere = std::string(j.nom).find("degenerate") != std::string::npos;
  for (int k = 0; k < N; ++k) {
    SCOPED_TRACE("label " + std::to_string(k));
    Vd x, y;
    const Fin fin = resoudreJeu(j.A, j.B, degenere ? kLexico : RegleDePivot::PlusBasse, k, x, y);
    ASSERT_EQ(fin, Fin::Resolu);
    // The losses are checked as given: a shift of a player's losses changes
    // no best reply.
    verifierEquilibre(j.A, j.B, x, y);
  }
}

INSTANTIATE_TEST_SUITE_P(Galerie, EtiquettesDeLaGalerie, ::testing::ValuesIn(jeuxDeLaGalerie()),
                         [](const auto& i) {
                           std::string nom = i.param.nom;
                           std::replace(nom.begin(), nom.end(), '-', '_');
                           return nom;
                         });

// -------------------------------------------------- every equilibrium (--all)

using Profil = std::pair<Vd, Vd>;

bool proches(const Profil& a, const Profil& b) {
  if (a.first.size() != b.first.size() || a.second.size() != b.second.size()) return false;
  for (std::size_t i = 0; i < a.first.size(); ++i)
    if (std::fabs(a.first[i] - b.first[i]) > 1e-7) return false;
  for (std::size_t j = 0; j < a.second.size(); ++j)
    if (std::fabs(a.second[j] - b.second[j]) > 1e-7) return false;
  return true;
}

// lrsnash's equilibria, exactly (it writes integers and fractions).
std::optional<std::vector<std::pair<std::vector<Rationnel>, std::vector<Rationnel>>>>
equilibresExactsDeLrsnash(const Mat& A, const Mat& B) {
  const std::size_t m = A.size(), n = A[0].size();
  const DossierTemporaire temporaire;
  const fs::path& dossier = temporaire.chemin();
  if (dossier.empty()) return std::nullopt;
  {
    std::ofstream f(dossier / "jeu.txt");
    f << m << " " << n << "\n\n";
    for (const Mat* L : {&A, &B}) {
      for (const Vd& ligne : *L) {
        for (double v : ligne) f << static_cast<long long>(-v) << " ";
        f << "\n";
      }
      f << "\n";
    }
  }
  const std::string commande = "cd '" + dossier.string() +
                               "' && lrsnash jeu.txt >sortie.txt 2>/dev/null </dev/null";
  const int brut = std::system(commande.c_str());
  if (!WIFEXITED(brut) || WEXITSTATUS(brut) != 0) return std::nullopt;
  std::ifstream sortie(dossier / "sortie.txt");
  std::vector<std::pair<std::vector<Rationnel>, std::vector<Rationnel>>> liste;
  std::vector<Rationnel> y;
  for (std::string ligne; std::getline(sortie, ligne);) {
    std::istringstream s(ligne);
    std::string joueur;
    if (!(s >> joueur) || (joueur != "1" && joueur != "2")) continue;
    std::vector<Rationnel> v;
    for (std::string t; s >> t;) v.push_back(Rationnel(t));
    v.pop_back();  // the expected payoff
    if (joueur == "2") {
      y = v;
    } else {
      liste.push_back({v, y});
    }
  }
  return liste;
}

// The same equilibria in doubles.
std::optional<std::vector<Profil>> equilibresDeLrsnash(const Mat& A, const Mat& B) {
  const auto exacts = equilibresExactsDeLrsnash(A, B);
  if (!exacts) return std::nullopt;
  std::vector<Profil> liste;
  for (const auto& [x, y] : *exacts) liste.push_back({enDouble(x), enDouble(y)});
  return liste;
}

// A random game of 1 to 6 strategies a player whose 2 m n losses are
// distinct integers in 1 … plafond, so that no two replies tie (nondegenerate
// but for a vanishing chance).
std::pair<Mat, Mat> jeuAuxPertesDistinctes(std::mt19937& hasard, unsigned plafond) {
  const int m = 1 + static_cast<int>(hasard() % 6), n = 1 + static_cast<int>(hasard() % 6);
  std::vector<double> tirees;
  while (tirees.size() < 2u * m * n) {
    const double v = 1 + static_cast<double>(hasard() % plafond);
    if (std::find(tirees.begin(), tirees.end(), v) == tirees.end()) tirees.push_back(v);
  }
  Mat A(m, Vd(n)), B(m, Vd(n));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      A[i][j] = tirees[2 * (i * n + j)];
      B[i][j] = tirees[2 * (i * n + j) + 1];
    }
  return {A, B};
}

bool lrsnashPresent() { return std::system("command -v lrsnash >/dev/null 2>&1") == 0; }

// Random games with distinct losses 1 … 10^6 (nondegenerate but for a
// vanishing chance): the equilibria of --all are equilibria, odd in number, include the
// usual start's, and are all among lrsnash's.
TEST(TousLesEquilibres, JeuxAuHasardContreLrsnash) {
  const bool avecLrsnash = lrsnashPresent();
  if (!avecLrsnash) std::printf("lrsnash is not installed: the comparison with it is skipped\n");
  std::mt19937 hasard(424242);
  int jeux = 0, tousTrouves = 0;
  for (int essai = 0; essai < 300; ++essai) {
    const auto [A, B] = jeuAuxPertesDistinctes(hasard, 1000000);
    const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
    SCOPED_TRACE("game " + std::to_string(essai) + " (" + std::to_string(m) + " x " +
                 std::to_string(n) + ")");
    const EquilibresDe<double> e =
        tousLesEquilibres(systemeDuJeu(A, B), m, A, B, Conduite{RegleDePivot::PlusBasse});
    ASSERT_FALSE(e.limiteAtteinte());
    ASSERT_FALSE(e.equilibres.empty());
    EXPECT_EQ(e.equilibres.size() % 2, 1u) << "a nondegenerate game has an odd number";
    for (const auto& q : e.equilibres) verifierEquilibre(A, B, q.x, q.y);
    // Each equilibrium has one path by each label, in the graph that the
    // artificial start completes.
    for (const auto& q : e.equilibres) {
      std::vector<int> parEtiquette(m + n, 0);
      for (int c : q.atteintPar) ++parEtiquette[e.chemins[c].etiquette];
      for (int k = 0; k < m + n; ++k) EXPECT_EQ(parEtiquette[k] > 0, true) << "label " << k;
    }
    Vd x, y;
    ASSERT_EQ(resoudreJeu(A, B, RegleDePivot::PlusBasse, -1, x, y), Fin::Resolu);
    EXPECT_TRUE(std::any_of(e.equilibres.begin(), e.equilibres.end(), [&](const auto& q) {
      return proches({q.x, q.y}, {x, y});
    })) << "the usual start's equilibrium is missing";
    if (!avecLrsnash) continue;
    const auto lrs = equilibresDeLrsnash(A, B);
    ASSERT_TRUE(lrs.has_value()) << "lrsnash failed";
    ++jeux;
    for (const auto& q : e.equilibres)
      EXPECT_TRUE(std::any_of(lrs->begin(), lrs->end(), [&](const Profil& p) {
        return proches(p, {q.x, q.y});
      })) << "an equilibrium that lrsnash does not list";
    if (lrs->size() == e.equilibres.size()) ++tousTrouves;
  }
  if (avecLrsnash)
    std::printf("--all found every equilibrium lrsnash lists on %d of %d games\n", tousTrouves,
                jeux);
}

// The graph of the 3 x 2 gallery game: the labels 0, 2, 3 lead from the
// artificial start to the pure equilibrium, 1 and 4 to the one the usual
// start finds, and the third is reached only from the other two.
TEST(TousLesEquilibres, GrapheDuJeu3x2) {
  const Mat A{{4, 4}, {5, 2}, {7, 1}}, B{{4, 5}, {5, 1}, {4, 6}};
  const EquilibresDe<double> e =
      tousLesEquilibres(systemeDuJeu(A, B), 3, A, B, Conduite{RegleDePivot::PlusBasse});
  ASSERT_EQ(e.equilibres.size(), 3u);
  const std::vector<Profil> attendus{{{1, 0, 0}, {1, 0}},
                                     {{0, 1.0 / 3, 2.0 / 3}, {1.0 / 3, 2.0 / 3}},
                                     {{0.8, 0.2, 0}, {2.0 / 3, 1.0 / 3}}};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(proches({e.equilibres[i].x, e.equilibres[i].y}, attendus[i]))
        << "equilibrium " << i;
  const int arrivees[5] = {0, 1, 0, 0, 1};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(e.chemins[k].depart, kDepartArtificiel);
    EXPECT_EQ(e.chemins[k].etiquette, k);
    EXPECT_EQ(e.chemins[k].arrivee, arrivees[k]) << "label " << k;
  }
  for (int c : e.equilibres[2].atteintPar) EXPECT_NE(e.chemins[c].depart, kDepartArtificiel);
}

// A degenerate game without the lexicographic rule: the paths that cycle
// are reported; with it, none.
TEST(TousLesEquilibres, JeuDegenereEtLimite) {
  const JeuDegenere& j = kJeuxDegeneres[0];
  EXPECT_TRUE(
      tousLesEquilibres(systemeDuJeu(j.A, j.B), 3, j.A, j.B, Conduite{RegleDePivot::PlusBasse})
          .limiteAtteinte());
  const EquilibresDe<double> e =
      tousLesEquilibres(systemeDuJeu(j.A, j.B), 3, j.A, j.B, Conduite{kLexico});
  EXPECT_FALSE(e.limiteAtteinte());
  for (const auto& q : e.equilibres) verifierEquilibre(j.A, j.B, q.x, q.y);
}

}  // namespace

// ------------------------------ the same problems under --lexico --exact

namespace {

using Q = Rationnel;

MatriceExact exacte(const Mat& M) {
  MatriceExact E;
  for (const Vd& ligne : M) {
    E.emplace_back();
    for (double v : ligne) E.back().push_back(rationnelDuDouble(v));
  }
  return E;
}

VecteurExact exact(const Vd& v) {
  VecteurExact e;
  for (double x : v) e.push_back(rationnelDuDouble(x));
  return e;
}

// What is wrong, exactly, with the final system's w, z as a solution of the
// LCP (M, q); empty when w - M z = q, w, z >= 0 and w_i z_i = 0 hold.
std::string ecartsExactsLCP(const MatriceExact& M, const VecteurExact& q, const SystemeDe<Q>& s) {
  const int n = s.n();
  VecteurExact w(n, Q(0)), z(n, Q(0));
  for (int r = 0; r < n; ++r) {
    if (s.base[r] >= 2 * n) return "z0 is still basic";
    (s.base[r] < n ? w[s.base[r]] : z[s.base[r] - n]) = s.q[r];
  }
  for (int i = 0; i < n; ++i) {
    Q mz(0);
    for (int j = 0; j < n; ++j) mz += M[i][j] * z[j];
    if (w[i] - mz != q[i]) return "w - Mz != q in row " + std::to_string(i);
    if (w[i] < 0 || z[i] < 0) return "a negative entry in row " + std::to_string(i);
    if (w[i] * z[i] != 0) return "w_i z_i != 0 in row " + std::to_string(i);
  }
  return "";
}

// The exact strategies of a game's final system, each normalised.
std::pair<VecteurExact, VecteurExact> strategiesExactes(const SystemeDe<Q>& s, int m) {
  VecteurExact z(s.n(), Q(0));
  for (int r = 0; r < s.n(); ++r)
    if (s.base[r] >= s.n() && s.base[r] < 2 * s.n()) z[s.base[r] - s.n()] = s.q[r];
  VecteurExact x(z.begin(), z.begin() + m), y(z.begin() + m, z.end());
  for (VecteurExact* v : {&x, &y}) {
    Q somme(0);
    for (const Q& a : *v) somme += a;
    for (Q& a : *v) a /= somme;
  }
  return {x, y};
}

// What is wrong, exactly, with x, y as an equilibrium of the losses A, B.
std::string ecartsExactsEquilibre(const MatriceExact& A, const MatriceExact& B,
                                  const VecteurExact& x, const VecteurExact& y) {
  const std::size_t m = A.size(), n = A[0].size();
  Q sx(0), sy(0);
  for (const Q& a : x) sx += a;
  for (const Q& a : y) sy += a;
  if (sx != 1 || sy != 1) return "a mix does not sum to 1";
  VecteurExact pertes1(m, Q(0)), pertes2(n, Q(0));
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      pertes1[i] += A[i][j] * y[j];
      pertes2[j] += x[i] * B[i][j];
    }
  const Q meilleure1 = *std::min_element(pertes1.begin(), pertes1.end());
  const Q meilleure2 = *std::min_element(pertes2.begin(), pertes2.end());
  for (std::size_t i = 0; i < m; ++i)
    if (x[i] < 0 || (x[i] > 0 && pertes1[i] != meilleure1))
      return "player 1's strategy " + std::to_string(i) + " is no best response";
  for (std::size_t j = 0; j < n; ++j)
    if (y[j] < 0 || (y[j] > 0 && pertes2[j] != meilleure2))
      return "player 2's strategy " + std::to_string(j) + " is no best response";
  return "";
}

SystemeDe<Q> systemeExactDuJeu(const MatriceExact& A, const MatriceExact& B) {
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
  return systemeInitial(matriceDuJeu<Q>(A, B, nullptr), VecteurExact(m + n, Q(-1)));
}

}  // namespace

TEST_P(LcpDegeneres, FinissentSansLaLimiteEnExact) {
  const LcpDegenere& c = GetParam();
  const MatriceExact M = exacte(c.M);
  const VecteurExact q = exact(c.q);
  SystemeDe<Q> s = systemeInitial(M, q);
  EXPECT_EQ(lemkeSur(s, kLexico), c.fin);
  if (c.fin == Fin::Resolu) {
    EXPECT_EQ(ecartsExactsLCP(M, q, s), "");
  }
}

TEST_P(JeuxDegeneres, ChaqueEtiquetteFinitSurUnEquilibreEnExact) {
  const JeuDegenere& c = GetParam();
  const MatriceExact A = exacte(c.A), B = exacte(c.B);
  const int m = static_cast<int>(A.size()), N = m + static_cast<int>(A[0].size());
  for (int k = -1; k < N; ++k) {
    SCOPED_TRACE("label " + std::to_string(k));
    SystemeDe<Q> s = systemeExactDuJeu(A, B);
    ASSERT_EQ(lemkeHowsonSur(s, m, kLexico, k), Fin::Resolu);
    const auto [x, y] = strategiesExactes(s, m);
    EXPECT_EQ(ecartsExactsEquilibre(A, B, x, y), "");
  }
}

// The gallery's two cycling problems, as the program runs them.
TEST(OptionsExactes, LesExemplesQuiCyclentAboutissent) {
  Reglages reglages;
  reglages.exact = true;
  reglages.regle = kLexico;
  const Execution lcp = executer(lire(cheminExemple("flcp-cycling")), reglages);
  EXPECT_EQ(lcp.statut, 0);
  // A ray: the exit line names no row; the answer is "no solution".
  EXPECT_THAT(lcp.sortie, ::testing::HasSubstr("Sortie Algo retour -1 "));
  EXPECT_THAT(lcp.sortie, ::testing::HasSubstr("\nPas de solution"));
  const Execution jeu = executer(lire(cheminExemple("game-degenerate-cycling")), reglages);
  EXPECT_EQ(jeu.statut, 0);
  EXPECT_THAT(jeu.sortie, ::testing::HasSubstr("\nSolution x\n"));
  EXPECT_THAT(jeu.sortie, ::testing::Not(::testing::HasSubstr("terminaison 0")));
}

// Random nondegenerate games, exactly: the equilibria of --all --exact are
// exact equilibria, odd in number, include the usual start's, and are all
// among lrsnash's, to the last digit.
TEST(TousLesEquilibres, JeuxAuHasardEnExactContreLrsnash) {
  const bool avecLrsnash = lrsnashPresent();
  if (!avecLrsnash) std::printf("lrsnash is not installed: the comparison with it is skipped\n");
  std::mt19937 hasard(8675309);
  int jeux = 0, tousTrouves = 0;
  for (int essai = 0; essai < 120; ++essai) {
    const auto [Ad, Bd] = jeuAuxPertesDistinctes(hasard, 1000);
    const int m = static_cast<int>(Ad.size()), n = static_cast<int>(Ad[0].size());
    SCOPED_TRACE("game " + std::to_string(essai) + " (" + std::to_string(m) + " x " +
                 std::to_string(n) + ")");
    const MatriceExact A = exacte(Ad), B = exacte(Bd);
    const EquilibresDe<Q> e =
        tousLesEquilibres(systemeExactDuJeu(A, B), m, A, B, Conduite{RegleDePivot::PlusBasse});
    ASSERT_FALSE(e.limiteAtteinte());
    ASSERT_FALSE(e.equilibres.empty());
    EXPECT_EQ(e.equilibres.size() % 2, 1u) << "a nondegenerate game has an odd number";
    for (const auto& q : e.equilibres) EXPECT_EQ(ecartsExactsEquilibre(A, B, q.x, q.y), "");
    SystemeDe<Q> s = systemeExactDuJeu(A, B);
    ASSERT_EQ(lemkeHowsonSur(s, m), Fin::Resolu);
    const auto habituel = strategiesExactes(s, m);
    EXPECT_TRUE(std::any_of(e.equilibres.begin(), e.equilibres.end(), [&](const auto& q) {
      return q.x == habituel.first && q.y == habituel.second;
    })) << "the usual start's equilibrium is missing";
    if (!avecLrsnash) continue;
    const auto lrs = equilibresExactsDeLrsnash(Ad, Bd);
    ASSERT_TRUE(lrs.has_value()) << "lrsnash failed";
    ++jeux;
    for (const auto& q : e.equilibres)
      EXPECT_TRUE(std::any_of(lrs->begin(), lrs->end(), [&](const auto& p) {
        return p.first == q.x && p.second == q.y;
      })) << "an equilibrium that lrsnash does not list";
    if (lrs->size() == e.equilibres.size()) ++tousTrouves;
  }
  if (avecLrsnash)
    std::printf("--all --exact found every equilibrium lrsnash lists on %d of %d games\n",
                tousTrouves, jeux);
}
