// Bad problem files, one row each: every reading error message, sizes out of
// range, numbers that are not finite, words and lines far too long, binary
// garbage. Each run must end with its message and status, never a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide.h"
#include "main.h"

namespace {

struct Cas {
  std::string nom;
  std::string fichier;
  int statut;
  std::string fin;  // the text the output ends with
  // When set, the file's last byte is repeated until the file is this long
  // (the long files are made only by the test that runs them).
  std::size_t longueur = 0;
};

std::string contenu(const Cas& c) {
  std::string f = c.fichier;
  if (c.longueur > f.size()) f.append(c.longueur - f.size(), f.back());
  return f;
}

// Failure reports name the row, not its bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

const std::string kFlcp = "#type: flcp\n";
const std::string kBim = "#type: bimatrix\n";
const std::string kEntete = "Erreur lecture du nom methode";
const std::string kInconnu = "\n*******le nom du modele ou de la methode n'est pas reconnu\n";
const std::string kVide = "\nfin\n\n";  // the end of a problem run without rows

std::string erreur(const std::string& quoi) { return "**Erreur dans entree" + quoi + "\n"; }

// A flcp problem of order n whose name lines and separators are in place,
// with `valeurs` as the text of the matrix.
std::string flcp(const std::string& n, const std::string& valeurs) {
  return kFlcp + n + "\n\nM\n" + valeurs;
}
std::string bim(const std::string& m, const std::string& n, const std::string& valeurs) {
  return kBim + m + "\n" + n + "\n\nA\n" + valeurs;
}

// Bytes 0x80 … 0xff over and over: never white space, a digit or a sign.
std::string octetsHauts(std::size_t taille) {
  std::string s(taille, '\0');
  for (std::size_t i = 0; i < taille; ++i) s[i] = static_cast<char>(0x80 + i % 0x80);
  return s;
}
// Every byte value, from 0 on, over and over.
std::string tousLesOctets(std::size_t taille) {
  std::string s(taille, '\0');
  for (std::size_t i = 0; i < taille; ++i) s[i] = static_cast<char>(i % 256);
  return s;
}

constexpr std::size_t kDixMega = 10u << 20;

std::vector<Cas> casInvalides() {
  using namespace std::string_literals;
  const std::string matrice = "2 1\n1 2\n\nq\n-1 -1\n";
  return {
      // The header.
      {"fichier_vide", "", -1, kEntete},
      {"entete_seul", "#type:", -1, kEntete},
      {"entete_coupe", "#typ", -1, kEntete},
      {"mot_cle_inconnu", "#type: lcp\n2\n", 0, kInconnu},
      // A null byte ends no word: "flcp" and a null is not "flcp".
      {"mot_cle_avec_nul", "#type: flcp\0\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n"s, 0, kInconnu},
      {"mot_cle_de_63", "#type: " + std::string(63, 'a') + "\n", 0, kInconnu},
      {"mot_cle_long_qui_commence_par_flcp", "#type: flcp" + std::string(1000, 'p') + "\n2\n", 0,
       kInconnu},
      {"mot_cle_de_100000", "#type: " + std::string(100000, 'b'), 0, kInconnu},

      // Every reading error.
      {"dimension", kFlcp + "x\n", -1, erreur(" dimension")},
      {"nom_matrice_ordre_nul", kFlcp + "0\n", -1, erreur(" nom matrice")},
      {"matrice", flcp("2", "2 1\n1 ?\n"), -1, erreur(" Matrice")},
      {"nom_vecteur_ordre_nul", flcp("0", ""), -1, erreur(" nom vecteur")},
      {"vecteur", flcp("2", "2 1\n1 2\n\nq\n-1 q\n"), -1, erreur(" vecteur")},
      {"nb_ligne", kBim + "deux\n", -1, erreur(" nb ligne")},
      {"nb_col", kBim + "2\ntrois\n", -1, erreur(" nb col")},
      {"nom_a", kBim + "1\n1\n", -1, erreur("")},
      {"matrice_a", bim("2", "2", "1 2\n- 4\n"), -1, erreur(" matrice A")},
      {"nom_b", bim("1", "1", "5\n"), -1, erreur(" nom")},
      {"matrice_b", bim("1", "2", "5 6\n\nB\n1 x\n"), -1, erreur(" matrice B")},

      // Sizes. A non-positive order is an empty problem; one whose tableau
      // would be wider than an int is refused, as is one beyond an int.
      {"ordre_nul", flcp("0", "\nq\n"), 0, kVide},
      {"ordre_negatif", flcp("-3", "\nq\n"), 0, kVide},
      {"ordre_int_min", flcp("-2147483648", "\nq\n"), 0, kVide},
      {"ordre_sous_int_min", flcp("-2147483649", "\nq\n"), -1, erreur(" dimension")},
      {"ordre_int_max", flcp("2147483647", matrice), -1, erreur(" dimension")},
      {"ordre_au_dela_d_un_int", flcp("4294967298", matrice), -1, erreur(" dimension")},
      {"ordre_de_30_chiffres", flcp(std::string(30, '9'), matrice), -1, erreur(" dimension")},
      {"ordre_trop_large", flcp("1073741824", matrice), -1, erreur(" dimension")},
      // Huge sizes in short files fail on their first missing value.
      {"ordre_le_plus_grand", flcp("1073741823", "1 2\n"), -1, erreur(" Matrice")},
      {"ordre_d_un_million", flcp("1000000", "1 2 3\n4 5 6\n"), -1, erreur(" Matrice")},
      {"lignes_nulles", bim("0", "2", ""), -1, erreur(" nb ligne")},
      {"lignes_negatives", bim("-1", "2", ""), -1, erreur(" nb ligne")},
      {"lignes_int_max", bim("2147483647", "1", ""), -1, erreur(" nb ligne")},
      {"lignes_au_dela_d_un_int", bim("4294967298", "1", ""), -1, erreur(" nb ligne")},
      {"lignes_sous_int_min", bim("-2147483649", "1", ""), -1, erreur(" nb ligne")},
      {"colonnes_nulles", bim("2", "0", ""), -1, erreur(" nb col")},
      {"colonnes_negatives", bim("2", "-5", ""), -1, erreur(" nb col")},
      {"colonnes_au_dela_d_un_int", bim("2", "4294967298", ""), -1, erreur(" nb col")},
      {"somme_trop_large", bim("1", "1073741823", "1 2\n"), -1, erreur(" nb col")},
      {"lignes_les_plus_grandes", bim("1073741823", "1", "1\n"), -1, erreur(" nb col")},
      {"somme_la_plus_grande", bim("1", "1073741822", "1 2\n"), -1, erreur(" matrice A")},
      {"lignes_d_un_million", bim("1000000", "2", "1 2\n3 4\n"), -1, erreur(" matrice A")},

      // Numbers that are not finite are no numbers.
      {"nan_dans_m", flcp("2", "2 nan\n1 2\n\nq\n-1 -1\n"), -1, erreur(" Matrice")},
      {"inf_dans_m", flcp("2", "inf 1\n1 2\n\nq\n-1 -1\n"), -1, erreur(" Matrice")},
      {"infinity_dans_m", flcp("2", "2 1\n1 -Infinity\n\nq\n-1 -1\n"), -1, erreur(" Matrice")},
      {"1e999_dans_m", flcp("1", "1e999\n\nq\n-1\n"), -1, erreur(" Matrice")},
      {"nan_dans_q", flcp("2", "2 1\n1 2\n\nq\n-1 NaN\n"), -1, erreur(" vecteur")},
      {"1e400_dans_q", flcp("1", "1\n\nq\n-1e400\n"), -1, erreur(" vecteur")},
      {"nan_charge_dans_q", flcp("1", "1\n\nq\nnan(0x7)\n"), -1, erreur(" vecteur")},
      {"inf_dans_a", bim("1", "2", "1 INF\n\nB\n1 2\n"), -1, erreur(" matrice A")},
      {"nan_dans_b", bim("1", "2", "1 2\n\nB\nnan 2\n"), -1, erreur(" matrice B")},
      {"1e309_dans_b", bim("1", "1", "1\n\nB\n-1e309\n"), -1, erreur(" matrice B")},

      // One line of 10 MB without a line break.
      {"ligne_de_10_mo", "x", -1, kEntete, kDixMega},
      {"mot_cle_de_10_mo", "#type: f", 0, kInconnu, kDixMega},
      {"ordre_de_10_mo_de_chiffres", kFlcp + "7", -1, erreur(" dimension"), kDixMega},
      // Ten million digits: a number too large for a double.
      {"valeur_de_10_mo_de_chiffres", flcp("1", "10"), -1, erreur(" Matrice"), kDixMega},
      {"blancs_de_10_mo_avant_l_ordre", kFlcp + " ", -1, erreur(" dimension"), kDixMega},
      {"blancs_de_10_mo_apres_q", flcp("1", "2\n\nq\n-1 "), 0, "\nfin\n\n", kDixMega},

      // Binary garbage.
      {"octets_hauts", octetsHauts(1 << 16), -1, kEntete},
      {"tous_les_octets", tousLesOctets(1 << 16), -1, kEntete},
      {"octets_hauts_comme_mot_cle", "#type: " + octetsHauts(1 << 16), 0, kInconnu},
      {"octets_hauts_comme_ordre", kFlcp + octetsHauts(1 << 16), -1, erreur(" dimension")},
      {"octets_hauts_dans_m", flcp("2", octetsHauts(1 << 16)), -1, erreur(" Matrice")},
      {"octets_hauts_comme_lignes", kBim + octetsHauts(1 << 16), -1, erreur(" nb ligne")},
      {"octets_hauts_dans_b", bim("1", "1", "1\n\nB\n" + octetsHauts(1 << 16)), -1,
       erreur(" matrice B")},
  };
}

int compte(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

class EntreesInvalides : public ::testing::TestWithParam<Cas> {};

TEST_P(EntreesInvalides, FinitParSonMessageEtSonStatut) {
  const Cas& c = GetParam();
  const Execution e = executer(contenu(c));
  // Long outputs are cut in the failure report.
  const std::string vu = e.sortie.size() > 2000 ? "…" + e.sortie.substr(e.sortie.size() - 2000)
                                                : e.sortie;
  EXPECT_EQ(e.statut, c.statut) << vu;
  ASSERT_GE(e.sortie.size(), c.fin.size()) << vu;
  EXPECT_EQ(e.sortie.substr(e.sortie.size() - c.fin.size()), c.fin) << vu;
  if (c.statut == -1) {
    EXPECT_EQ(e.sortie.find("Lecture correcte"), std::string::npos) << vu;
    EXPECT_EQ(compte(e.sortie, "Erreur"), 1) << vu;
  } else {
    EXPECT_EQ(e.sortie.find("Erreur"), std::string::npos) << vu;
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, EntreesInvalides, ::testing::ValuesIn(casInvalides()),
                         [](const auto& info) { return info.param.nom; });

Execution executerSur(Fichier f) {
  Execution e;
  {
    Sortie out(e.sortie);
    e.statut = executerProbleme(out, std::move(f));
  }
  return e;
}

TEST(EntreesInvalides, SansFichier) {
  const Execution e = executerSur(Fichier());
  EXPECT_EQ(e.statut, -1);
  EXPECT_EQ(e.sortie, "**Erreur d'ouverture du fichier\n");
}

// A folder named inputs.dat opens, but nothing can be read from it.
TEST(EntreesInvalides, UnDossierALaPlaceDuFichier) {
  const Execution e = executerSur(Fichier(std::fopen("/", "r")));
  EXPECT_EQ(e.statut, -1);
  EXPECT_EQ(e.sortie, kEntete);
}

}  // namespace
