// Nothing false without a flag: every answer a run in doubles prints is
// true, or the run says that it may not be. A table of problems built to
// make the doubles lie (a pivot limit on a problem that has a solution, a
// ray that only rounding makes, overflows, losses that the shift rounds),
// then random problems checked by this file's own exact arithmetic.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "aide.h"
#include "doute.h"
#include "exact.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct CasCertifie {
  const char* nom;
  std::string fichier;
  std::vector<std::string> options;
  const char* attendu;  // a line of the output, or the start of one
};

std::ostream& operator<<(std::ostream& os, const CasCertifie& c) { return os << c.nom; }

Reglages reglagesDe(const std::vector<std::string>& options) {
  Reglages r;
  for (const std::string& o : options) {
    if (o == "--exact") r.exact = true;
    if (o == "--lexico") r.regle = RegleDePivot::Lexicographique;
    if (o == "--all") r.tous = true;
    if (o == "-q") r.silencieux = true;
  }
  return r;
}

// The LCP of order n (beyond the certified orders) of M = I and every q_i
// near the end of the doubles: the ratio test finds no row below its
// starting value.
std::string identiteAuBord(int n) {
  std::string t = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t += std::string(i == j ? "1" : "0") + (j + 1 < n ? " " : "\n");
  t += "\nq\n";
  for (int i = 0; i < n; ++i) t += std::string("-1e308") + (i + 1 < n ? " " : "\n");
  return t;
}

const std::vector<CasCertifie> kCas = {
    {"rayon_du_depart_sans_certification",
     identiteAuBord(25),
     {},
     "**Attention : resultat douteux : le rapport de la ligne 0"},
    // M positive semidefinite, z = (1/3, 1/3, 1/3) solves it, yet the plain rule cycles.
    {"limite_sur_m_semi_definie",
     "#type: flcp\n3\n\nM\n2 4 0\n0 2 4\n4 0 2\n\nq\n-2 -2 -2\n",
     {},
     "**Attention : la limite de pivots est atteinte : rien n'est prouve"},
    {"limite_sur_m_semi_definie_lexico",
     "#type: flcp\n3\n\nM\n2 4 0\n0 2 4\n4 0 2\n\nq\n-2 -2 -2\n",
     {"--lexico"},
     "2  0.3333333333"},
    // A ratio beyond the rules' starting value: no row is found, a false ray.
    {"rapport_au_dela_du_depart",
     "#type: flcp\n1\n\nM\n2\n\nq\n-5e39\n",
     {},
     "**Attention : resultat douteux : en exact, la colonne de z_0 a un coefficient positif"},
    {"rapport_au_dela_du_depart_exact",
     "#type: flcp\n1\n\nM\n2\n\nq\n-5e39\n",
     {"--exact"},
     "0  2500000000000000000000000000000000000000"},
    // q near the end of the doubles: the pivots overflow.
    {"debordement_de_q",
     "#type: flcp\n2\n\nM\n1 0\n0 1\n\nq\n-1.5e308 -1e308\n",
     {},
     "**Attention : resultat douteux : "},
    // The shift to positive losses rounds 1 away beside -3e16.
    {"decalage_arrondi",
     "#type: bimatrix\n2\n2\n\nA\n-3e16 2\n2 -3e16\n\nB\n2 -3e16\n-3e16 2\n",
     {},
     "**Attention : "},
    {"decalage_arrondi_exact",
     "#type: bimatrix\n2\n2\n\nA\n-3e16 2\n2 -3e16\n\nB\n2 -3e16\n-3e16 2\n",
     {"--exact"},
     "1  1/2"},
    {"perte_immense",
     "#type: bimatrix\n2\n2\n\nA\n-1.5e308 3\n3 4\n\nB\n4 3\n3 4\n",
     {},
     "**Attention : "},
    // A game at its pivot limit: every game has an equilibrium.
    {"jeu_a_la_limite",
     "#type: bimatrix\n3\n3\n\nA\n3 1 2\n4 1 1\n1 1 3\n\nB\n1 3 2\n3 2 2\n4 1 2\n",
     {},
     "**Attention : aucun equilibre trouve (la limite de pivots est atteinte), mais tout jeu"},
    {"jeu_a_la_limite_tous",
     "#type: bimatrix\n3\n3\n\nA\n3 1 2\n4 1 1\n1 1 3\n\nB\n1 3 2\n3 2 2\n4 1 2\n",
     {"--all", "-q"},
     "Chemins arretes par la limite de pivots"},
};

class Certification : public ::testing::TestWithParam<CasCertifie> {};

TEST_P(Certification, LaReponseEstVraieOuSignalee) {
  const CasCertifie& c = GetParam();
  const Execution e = executer(c.fichier, reglagesDe(c.options));
  EXPECT_EQ(e.statut, 0);
  bool trouve = false;
  for (const std::string& l : lignes(e.sortie)) trouve = trouve || l.starts_with(c.attendu);
  EXPECT_TRUE(trouve) << "no line " << c.attendu << " in:\n" << e.sortie;
  if (std::string(c.attendu).starts_with("**Attention") == false) {
    EXPECT_THAT(e.sortie, Not(HasSubstr(kPrefixeAttention)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, Certification, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });

// ------------------------------------------- random problems, checked exactly

using Q = Rationnel;
using VQ = std::vector<Q>;
using MQ = std::vector<VQ>;

// A random number and its text: small integers, decimals of 1 to 3 digits,
// or mixed magnitudes.
struct Tirage {
  std::mt19937& hasard;
  int sorte;
  std::string nombre() {
    std::uniform_int_distribution<int> d(-9, 9);
    switch (sorte) {
      case 0: return std::to_string(d(hasard) / 3);  // many zeros and ties
      case 1: {
        const int chiffres = 1 + static_cast<int>(hasard() % 3);
        std::string t = std::to_string(std::uniform_int_distribution<int>(-999, 999)(hasard));
        const bool negatif = t[0] == '-';
        if (negatif) t.erase(0, 1);
        while (static_cast<int>(t.size()) <= chiffres) t.insert(0, "0");
        t.insert(t.size() - chiffres, ".");
        return (negatif ? "-" : "") + t;
      }
      default: {
        const int exposant = std::uniform_int_distribution<int>(-6, 6)(hasard);
        return std::to_string(d(hasard)) + "e" + std::to_string(exposant);
      }
    }
  }
};

Q exact(const std::string& t) { return rationnelDuTexte(t, std::stod(t)); }

// The doubles of a JSON array.
std::optional<Vd> doubles(const ValeurJson* v) {
  if (!v) return std::nullopt;
  Vd r;
  for (const ValeurJson& x : v->elements) {
    if (x.sorte != ValeurJson::Sorte::Nombre) return std::nullopt;
    r.push_back(x.nombre);
  }
  return r;
}

// The rationals of a JSON array of an exact run ("p/q" strings).
std::optional<VQ> rationnels(const ValeurJson* v) {
  if (!v) return std::nullopt;
  VQ r;
  for (const ValeurJson& x : v->elements) {
    if (x.sorte != ValeurJson::Sorte::Chaine) return std::nullopt;
    r.push_back(Q(x.texte));
  }
  return r;
}

// Whether the doubles, as printed to ten decimals, are the exact values:
// each within max(1e-10, 1e-9 |v|) of its exact value v.
bool commeExact(const Vd& d, const VQ& e) {
  if (d.size() != e.size()) return false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    char t[400];
    std::snprintf(t, sizeof t, "%.10f", d[i]);
    const Q ecart = exact(t) - e[i];
    const Q permis = std::max(Q(1, 10000000000LL), abs(e[i]) / 1000000000);
    if (permis < abs(ecart)) return false;
  }
  return true;
}

// Whether a warning line blames a pivot on a rounding residue: such a
// warning stands even when the answer came out right.
bool residuSignale(const std::string& sortie) {
  return sortie.find("un residu d'arrondi") != std::string::npos;
}

// The last object of the JSON events of a run.
std::optional<ValeurJson> finDuRun(const std::string& texte) {
  const std::vector<std::string> l = lignes(texte);
  if (l.empty()) return std::nullopt;
  return lireJson(l.back());
}

// How far (w, z) in doubles is from solving the exact LCP (M, q), relative
// to the size of the data and of the answer.
double ecartLCP(const MQ& M, const VQ& q, const Vd& w, const Vd& z) {
  const std::size_t n = q.size();
  double echelle = 1, ecart = 0;
  for (std::size_t i = 0; i < n; ++i) {
    echelle = std::max({echelle, std::fabs(enDouble(q[i])), std::fabs(w[i]), std::fabs(z[i])});
    for (std::size_t j = 0; j < n; ++j)
      echelle = std::max(echelle, std::fabs(enDouble(M[i][j])) * std::max(1.0, std::fabs(z[j])));
  }
  for (std::size_t i = 0; i < n; ++i) {
    Q r = rationnelDuDouble(w[i]) - q[i];
    for (std::size_t j = 0; j < n; ++j) r -= M[i][j] * rationnelDuDouble(z[j]);
    ecart = std::max(
        {ecart, std::fabs(enDouble(r)), -w[i], -z[i], std::min(std::fabs(w[i]), std::fabs(z[i]))});
  }
  return ecart / echelle;
}

// Whether the exact LCP (M, q) has a solution with some complementary base
// (every one tried: order at most 8).
bool aUneSolution(const MQ& M, const VQ& q) {
  const int n = static_cast<int>(q.size());
  for (unsigned choix = 0; choix < (1u << n); ++choix) {
    MQ B(n, VQ(n + 1));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) B[i][j] = (choix >> j & 1) ? -M[i][j] : Q(i == j ? 1 : 0);
      B[i][n] = q[i];
    }
    bool singuliere = false;
    for (int c = 0; c < n && !singuliere; ++c) {
      int p = c;
      while (p < n && B[p][c] == 0) ++p;
      if (p == n) {
        singuliere = true;
        break;
      }
      std::swap(B[p], B[c]);
      for (int i = 0; i < n; ++i)
        if (i != c && B[i][c] != 0) {
          const Q f = B[i][c] / B[c][c];
          for (int j = c; j <= n; ++j) B[i][j] -= f * B[c][j];
        }
    }
    if (singuliere) continue;
    bool positive = true;
    for (int i = 0; i < n; ++i) positive = positive && B[i][n] / B[i][i] >= 0;
    if (positive) return true;
  }
  return false;
}

// How far x, y in doubles are from an equilibrium of the exact game (A, B).
double ecartEquilibre(const MQ& A, const MQ& B, const Vd& x, const Vd& y) {
  const std::size_t m = A.size(), n = A[0].size();
  double echelle = 1;
  for (const MQ* L : {&A, &B})
    for (const VQ& l : *L)
      for (const Q& v : l) echelle = std::max(echelle, std::fabs(enDouble(v)));
  std::vector<double> pertes1(m, 0), pertes2(n, 0);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      pertes1[i] += enDouble(A[i][j]) * y[j];
      pertes2[j] += x[i] * enDouble(B[i][j]);
    }
  double ecart = 0, somme1 = 0, somme2 = 0;
  const double min1 = *std::min_element(pertes1.begin(), pertes1.end());
  const double min2 = *std::min_element(pertes2.begin(), pertes2.end());
  for (std::size_t i = 0; i < m; ++i) {
    somme1 += x[i];
    ecart = std::max({ecart, -x[i], x[i] > 1e-9 ? (pertes1[i] - min1) / echelle : 0.0});
  }
  for (std::size_t j = 0; j < n; ++j) {
    somme2 += y[j];
    ecart = std::max({ecart, -y[j], y[j] > 1e-9 ? (pertes2[j] - min2) / echelle : 0.0});
  }
  return std::max({ecart, std::fabs(somme1 - 1), std::fabs(somme2 - 1)});
}

// ------------------------------------------- the classes of faults, built by hand

// One problem of a class where the doubles lied or a check cried wolf: the
// line due (its start), or none when the answer is right and unflagged.
struct Classe {
  const char* nom;
  std::filesystem::path fichier;
  std::vector<std::string> options;
  const char* ligne;
  bool image = false;  // under --all: its picture too (2 or 3 strategies a player)
};

std::ostream& operator<<(std::ostream& os, const Classe& c) { return os << c.nom; }

const fs::path kDossier = LEMKE_CERTIFICATION;
constexpr const char* kChiffresFaux =
    "**Attention : chiffres imprimes faux (plus de 1e-10, ou de 1e-9 en relatif, loin des valeurs "
    "exactes) ; valeurs exactes : ";

const std::vector<Classe> kClasses = {
    // Entries from 1e-8 to 1e8: the doubles' x_2 is 2e-10 off.
    {"jeu_grandeurs_melees", kDossier / "jeu_grandeurs_melees.dat", {}, kChiffresFaux},
    {"jeu_etiquette", kDossier / "jeu_etiquette_4.dat", {"--label", "4"}, kChiffresFaux},
    // M = 1e-12 (B B^T + 1e-6 I), B of rank 3: z near 1e18, its digits off.
    {"lcp_quasi_singulier", kDossier / "lcp_quasi_singulier.dat", {}, kChiffresFaux},
    // M positive semidefinite; z0's row ties another in the ratio test, the
    // doubles take the other: z0 stays basic at 0, and the point solves it.
    {"lcp_z0_nul",
     kDossier / "lcp_z0_nul.dat",
     {},
     "**Attention : en exact, z0 vaut 0 au bout du chemin : ce point est une solution"},
    // 24 x 21 strategies, losses in multiples of 1e9: no exact check of the
    // size of m + n, but of its supports.
    {"grand_jeu_milliards", kDossier / "grand_jeu_milliards.dat", {}, kChiffresFaux},
    // A true "no solution" under --lexico, whose ray the doubles saw where
    // the exact column has a tiny positive entry: no doubt, only the fact
    // that such a ray proves nothing here.
    {"lcp_lexico_sans_solution",
     kDossier / "lcp_lexico_sans_solution.dat",
     {"--lexico"},
     "**Attention : M n'est pas semi-definie positive"},
    // A true equilibrium whose final base is singular in exact.
    {"jeu_degenere_etiquette",
     kDossier / "jeu_degenere_etiquette_5.dat",
     {"--label", "5"},
     nullptr},
    // Paths whose doubles stray from their exact base: the list shows the
    // exact equilibria, the same as the exact run's.
    {"jeu_degenere_tous", kDossier / "jeu_degenere_tous.dat", {"--all", "-q"}, nullptr},
    // Every extreme equilibrium found, a path stopped by the pivot limit.
    {"cyclage_tous",
     fs::path(LEMKE_EXEMPLES) / "game-degenerate-cycling" / "inputs.dat",
     {"--all", "-q"},
     "Chemins arretes par la limite de pivots",
     true},
};

// The lines that cast doubt on an answer.
bool alarme(const std::string& l) {
  return l.starts_with(kPrefixeAttention) &&
         (l.find("resultat douteux") != std::string::npos ||
          l.find("chiffres imprimes faux") != std::string::npos ||
          l.find("peut manquer") != std::string::npos);
}

// The exact vector printed after the line `titre` of an exact run.
VQ vecteurExact(const std::string& sortie, const std::string& titre) {
  VQ v;
  const std::vector<std::string> l = lignes(sortie);
  auto i = std::find(l.begin(), l.end(), titre);
  if (i == l.end()) return v;
  for (++i; i != l.end(); ++i) {
    const auto blanc = i->find("  ");
    if (blanc == std::string::npos || blanc == 0) break;
    v.push_back(Q(i->substr(blanc + 2)));
  }
  return v;
}

class Classes : public ::testing::TestWithParam<Classe> {};

// In double: the line due, and no other doubt; each exact value a warning
// gives is the exact run's, within the last printed digit's half; an
// answer unflagged is exact in its printed digits. In exact: no doubt.
TEST_P(Classes, JusteOuSignaleEnDoubleEtEnExact) {
  const Classe& c = GetParam();
  Reglages r = reglagesDe(c.options);
  for (std::size_t i = 0; i + 1 < c.options.size(); ++i)
    if (c.options[i] == "--label") r.etiquette = std::stoi(c.options[i + 1]);
  const std::string probleme = lire(c.fichier);
  ASSERT_FALSE(probleme.empty()) << c.fichier;
  const Execution e = executer(probleme, r);
  Reglages enExact = r;
  enExact.exact = true;
  const Execution x = executer(probleme, enExact);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(x.statut, 0);
  for (const std::string& l : lignes(x.sortie)) EXPECT_FALSE(alarme(l)) << l;
  std::optional<std::string> due;
  for (const std::string& l : lignes(e.sortie)) {
    if (c.ligne && l.starts_with(c.ligne)) {
      due = l;
    } else {
      EXPECT_FALSE(alarme(l)) << l;
    }
  }
  EXPECT_EQ(due.has_value(), c.ligne != nullptr) << e.sortie;
  if (due && due->starts_with(kChiffresFaux)) {
    // "x_2 = 0.0145440298, ..." against the exact run's values.
    std::string liste = due->substr(std::strlen(kChiffresFaux)) + ", ";
    int vues = 0;
    for (std::size_t debut = 0, fin; (fin = liste.find(", ", debut)) != std::string::npos;
         debut = fin + 2) {
      std::istringstream item(liste.substr(debut, fin - debut));
      std::string nom, egal, valeur;
      ASSERT_TRUE(item >> nom >> egal >> valeur) << *due;
      const VQ exacte = vecteurExact(x.sortie, "Solution " + nom.substr(0, 1));
      const std::size_t k = std::stoul(nom.substr(2));
      ASSERT_LT(k, exacte.size()) << nom;
      EXPECT_LE(abs(exact(valeur) - exacte[k]), Q(1, 20000000000LL)) << nom << " " << valeur;
      ++vues;
    }
    EXPECT_GT(vues, 0) << *due;
  }
  if (due && due->starts_with("**Attention : en exact, z0 vaut 0")) {
    // The point told is the exact run's solution.
    for (const char* v : {"Solution w", "Solution z"})
      EXPECT_TRUE(commeExact(vecteurAffiche(e.sortie, v), vecteurExact(x.sortie, v))) << v;
  }
  const bool tous = !c.options.empty() && c.options[0] == "--all";
  if (!c.ligne && !tous) {
    // Its printed digits an equilibrium exactly (0 and 1 here).
    const auto A = matriceAffichee(
        e.sortie, "*******Affichage matrice des pertes du joueur 1 (val positive)", 99);
    const auto B = matriceAffichee(
        e.sortie, "*******Affichage matrice des pertes du joueur 2 (val positive)", 99);
    const Vd xd = vecteurAffiche(e.sortie, "Solution x"),
             yd = vecteurAffiche(e.sortie, "Solution y");
    ASSERT_FALSE(xd.empty());
    MQ Ae, Be;
    for (const Vd& l : A) Ae.push_back(VQ(l.begin(), l.end()));
    for (const Vd& l : B) Be.push_back(VQ(l.begin(), l.end()));
    EXPECT_EQ(ecartEquilibre(Ae, Be, xd, yd), 0.0) << e.sortie;
  }
  if (tous) {
    // The list complete, as the exact run's: neither it nor its picture in doubt.
    EXPECT_THAT(e.sortie, Not(HasSubstr("peut-etre incomplete")));
    EXPECT_EQ(compter(e.sortie, "\nEquilibre "), compter(x.sortie, "\nEquilibre "));
    const auto compte = [](const std::string& s) {
      const std::size_t i = s.find("Nombre d'equilibres extremes");
      return i == std::string::npos ? std::string() : s.substr(i, s.find('\n', i) - i);
    };
    EXPECT_EQ(compte(e.sortie), compte(x.sortie));
    EXPECT_NE(compte(e.sortie), "");
  }
  if (tous && c.image) {
    DossierTemporaire dossier;
    Reglages avecImage = r;
    avecImage.image = (dossier.chemin() / "tous.svg").string();
    executer(probleme, avecImage);
    const std::string image = lire(avecImage.image);
    EXPECT_FALSE(image.empty());
    EXPECT_THAT(image, Not(HasSubstr("avant sa fin")));
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, Classes, ::testing::ValuesIn(kClasses),
                         [](const auto& i) { return std::string(i.param.nom); });

// What the random runs gave: answers checked true (and then never flagged),
// answers false (and then flagged), and those flagged without a checked
// answer (a limit, a ray, a doubt).
struct Bilan {
  int vraies = 0, faussesSignalees = 0, signalees = 0, sansSolutionProuvee = 0;
};

// One run with its JSON events, and its end and output.
struct RunJson {
  Execution execution;
  std::optional<ValeurJson> fin;
  std::string json;
};
RunJson lancerAvecJson(const std::string& fichier, Reglages r) {
  DossierTemporaire dossier;
  r.json = (dossier.chemin() / "run.json").string();
  RunJson run;
  run.execution = executer(fichier, r);
  run.json = lire(r.json);
  run.fin = finDuRun(run.json);
  return run;
}

// An answer further than this from the truth (relative) is false.
constexpr double kFaux = 1e-6;

void verifierLCP(std::mt19937& hasard, int sorte, const Reglages& r, Bilan& bilan) {
  const int n = 1 + static_cast<int>(hasard() % 8);
  Tirage t{hasard, sorte};
  std::string fichier = "#type: flcp\n" + std::to_string(n) + "\n\nM\n";
  MQ M(n, VQ(n));
  VQ q(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const std::string v = t.nombre();
      M[i][j] = exact(v);
      fichier += v + (j + 1 < n ? " " : "\n");
    }
  }
  fichier += "\nq\n";
  for (int i = 0; i < n; ++i) {
    // Some right-hand sides degenerate: equal entries.
    const std::string v = i > 0 && hasard() % 3 == 0 ? "-1" : t.nombre();
    q[i] = exact(v);
    fichier += v + (i + 1 < n ? " " : "\n");
  }
  SCOPED_TRACE(fichier);
  const RunJson run = lancerAvecJson(fichier, r);
  ASSERT_EQ(run.execution.statut, 0);
  ASSERT_TRUE(run.fin) << run.json;
  Reglages enExact = r;
  enExact.exact = true;
  const RunJson exacte = lancerAvecJson(fichier, enExact);
  ASSERT_TRUE(exacte.fin) << exacte.json;
  const bool signale = run.execution.sortie.find(kPrefixeAttention) != std::string::npos;
  const auto w = doubles((*run.fin)["w"]), z = doubles((*run.fin)["z"]);
  const auto we = rationnels((*exacte.fin)["w"]), ze = rationnels((*exacte.fin)["z"]);
  if (w && z) {
    if (we && ze && commeExact(*w, *we) && commeExact(*z, *ze)) {
      ++bilan.vraies;  // the exact road's answer, found in doubles
      if (!residuSignale(run.execution.sortie)) {
        EXPECT_FALSE(signale) << "a true answer flagged:\n" << run.execution.sortie;
      }
    } else if (ecartLCP(M, q, *w, *z) > kFaux) {
      ++bilan.faussesSignalees;
      EXPECT_TRUE(signale) << "a false answer, not flagged";
    }
    return;
  }
  // "Pas de solution": proven, or flagged.
  if (aUneSolution(M, q)) {
    EXPECT_TRUE(signale) << "no solution said, yet one exists:\n" << run.execution.sortie;
    ++bilan.signalees;
  } else {
    ++bilan.sansSolutionProuvee;
  }
}

void verifierJeu(std::mt19937& hasard, int sorte, Reglages r, bool etiquette, Bilan& bilan) {
  const int m = 2 + static_cast<int>(hasard() % 5), n = 2 + static_cast<int>(hasard() % 5);
  Tirage t{hasard, sorte};
  std::string fichier = "#type: bimatrix\n" + std::to_string(m) + "\n" + std::to_string(n) + "\n";
  MQ A(m, VQ(n)), B(m, VQ(n));
  for (MQ* L : {&A, &B}) {
    fichier += L == &A ? "\nA\n" : "\nB\n";
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        const std::string v = t.nombre();
        (*L)[i][j] = exact(v);
        fichier += v + (j + 1 < n ? " " : "\n");
      }
  }
  if (etiquette) r.etiquette = static_cast<int>(hasard() % static_cast<unsigned>(m + n));
  SCOPED_TRACE(fichier + "label " + std::to_string(r.etiquette));
  const RunJson run = lancerAvecJson(fichier, r);
  ASSERT_EQ(run.execution.statut, 0);
  Reglages enExact = r;
  enExact.exact = true;
  const RunJson exacte = lancerAvecJson(fichier, enExact);
  ASSERT_TRUE(exacte.fin) << exacte.json;
  const bool signale = run.execution.sortie.find(kPrefixeAttention) != std::string::npos;
  std::vector<std::pair<Vd, Vd>> reponses;
  for (const std::string& l : lignes(run.json)) {
    const auto o = lireJson(l);
    ASSERT_TRUE(o);
    const std::string sorteEv = (*o)["event"]->texte;
    if (sorteEv != "equilibrium" && sorteEv != "end") continue;
    const auto x = doubles((*o)["x"]), y = doubles((*o)["y"]);
    if (x && y) reponses.emplace_back(*x, *y);
  }
  const auto xe = rationnels((*exacte.fin)["x"]), ye = rationnels((*exacte.fin)["y"]);
  for (std::size_t i = 0; i < reponses.size(); ++i) {
    for (std::size_t k = 0; k < i; ++k)
      EXPECT_FALSE(reponses[k] == reponses[i]) << "an equilibrium listed twice";
    const auto& [x, y] = reponses[i];
    if (!r.tous && xe && ye && commeExact(x, *xe) && commeExact(y, *ye)) {
      ++bilan.vraies;  // the exact road's answer, found in doubles
      if (!residuSignale(run.execution.sortie)) {
        EXPECT_FALSE(signale) << "a true answer flagged:\n" << run.execution.sortie;
      }
    } else if (ecartEquilibre(A, B, x, y) > kFaux) {
      ++bilan.faussesSignalees;
      EXPECT_TRUE(signale) << "a false equilibrium, not flagged";
    } else {
      ++bilan.vraies;
    }
  }
  if (reponses.empty()) {
    EXPECT_TRUE(signale) << "no equilibrium and no warning:\n" << run.execution.sortie;
    ++bilan.signalees;
  }
}

struct Famille {
  const char* nom;
  int sorte;  // 0 small integers with ties, 1 decimals, 2 mixed magnitudes
  std::vector<std::string> options;
  bool etiquette = false;  // each game's path drops a label drawn at random
};

class Hasard : public ::testing::TestWithParam<Famille> {};

TEST_P(Hasard, ChaqueReponseEstVraieOuSignalee) {
  const Famille& f = GetParam();
  std::mt19937 hasard(20261222u + static_cast<unsigned>(f.sorte));
  Bilan bilan;
  const Reglages r = reglagesDe(f.options);
  for (int essai = 0; essai < 150; ++essai) {
    if (!r.tous) verifierLCP(hasard, f.sorte, r, bilan);
    verifierJeu(hasard, f.sorte, r, f.etiquette, bilan);
  }
  std::printf("%s: %d true, %d false and flagged, %d flagged, %d proven without solution\n", f.nom,
              bilan.vraies, bilan.faussesSignalees, bilan.signalees, bilan.sansSolutionProuvee);
  EXPECT_GT(bilan.vraies, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Familles, Hasard,
    ::testing::Values(
        Famille{"entiers", 0, {}}, Famille{"decimaux", 1, {}}, Famille{"grandeurs_melees", 2, {}},
        Famille{"entiers_lexico", 0, {"--lexico"}}, Famille{"decimaux_lexico", 1, {"--lexico"}},
        Famille{"entiers_etiquettes_lexico", 0, {"--lexico"}, true},
        Famille{"decimaux_etiquettes", 1, {}, true}, Famille{"entiers_tous", 0, {"--all", "-q"}},
        Famille{"decimaux_tous", 1, {"--all", "-q", "--lexico"}}),
    [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
