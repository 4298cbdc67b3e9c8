// Reading the problem file, one row per file: the layouts that read, every
// reading error message, sizes out of range, numbers that are not finite,
// words and lines far too long, binary garbage, no file at all. Each run must
// end with its message, its one line of detail (where the read stopped and
// what it found there) and its status, never a fault. A file whose numbers
// read otherwise than written gets its warning lines, and only such a file.
//
// Statuses are those the run returns: 0, or -1 (which the shell sees as 255).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "aide.h"
#include "doute.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Matcher;
using ::testing::MatchesRegex;
using ::testing::Not;

// Where the run's file comes from.
enum class Ouverture {
  contenu,       // the bytes of `fichier`, in memory
  aucunFichier,  // no file could be opened
  dossier,       // a folder opened as the file: nothing can be read from it
};

struct CasLecture {
  std::string nom;
  std::string fichier = {};  // the problem file's bytes
  int statut;
  // The text the output ends with; for a failed run or an unknown keyword,
  // the text just before the line of detail.
  std::string fin;
  std::string contient = {};  // text the output must hold as well, when not empty
  bool seul = false;          // the output is `fin` and the detail, nothing else
  // When set, the file's last byte is repeated until the file is this long
  // (the long files are made only by the test that runs them).
  std::size_t longueur = 0;
  Ouverture ouverture = Ouverture::contenu;
  // The whole line of detail after the error message, without its prefix
  // and line feed. Only failed runs and unknown keywords have one.
  Matcher<const std::string&> detail = std::string();
  // The warning lines (without their line feed) when the numbers read are
  // not those written, just after the line "Lecture correcte"; `contient`
  // is then looked for in the output without them. No other run has any.
  std::vector<std::string> avertissements = {};
  bool exact = false;  // the run under --exact
};

// Failure reports name the row, not its bytes.
void PrintTo(const CasLecture& c, std::ostream* os) { *os << c.nom; }

std::string contenu(const CasLecture& c) {
  std::string f = c.fichier;
  if (c.longueur > f.size()) f.append(c.longueur - f.size(), f.back());
  return f;
}

const std::string kFlcp = "#type: flcp\n";
const std::string kBim = "#type: bimatrix\n";
const std::string kEntete = "Erreur lecture du nom methode";
const std::string kInconnu = "\n*******le nom du modele ou de la methode n'est pas reconnu\n";
const std::string kFinFlcp = "\nfin\n\n";  // the end of every flcp run that reads its problem
const std::string kVirgule = "(une virgule decimale ? le separateur decimal est le point)";
const std::string kMemoire = "\n**Erreur memoire insuffisante pour ce probleme\n";

// The example M = ((2, 1), (1, 2)), q = (-1, -1): what it displays once
// read (without the lines that warn of a misread), and how its run ends.
const std::string kExemple = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n";
const std::string kExempleLu =
    "*******Lecture correcte\n****Entree dans calcul\n"
    "\n*******Affichage du probleme la matrice\n"
    "2.00000   1.00000   \n\n1.00000   2.00000   \n\n"
    "*******Affichage du probleme le vecteur\n"
    "0  -1.0000000000\n1  -1.0000000000\n";
const std::string kExempleResolu = "Solution z\n0  0.3333333333\n1  0.3333333333\n" + kFinFlcp;

std::string erreur(const std::string& quoi) { return "**Erreur dans entree" + quoi + "\n"; }

// The detail of an unknown keyword, `mot` as it is quoted.
std::string motCleLu(const std::string& mot) {
  return "mot-cle lu : \"" + mot + "\" ; les modeles connus sont flcp et bimatrix";
}
// How a detail quotes the first `n` bytes of octetsHauts: \x80\x81…
std::string hexa(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    char t[5];
    std::snprintf(t, sizeof t, "\\x%02x", static_cast<unsigned>(0x80 + i % 0x80));
    s += t;
  }
  return s;
}

// A flcp problem of order n whose name line and separator are in place,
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

// One row against 10^5 columns: 2 · 10^5 losses read, but the game's
// matrices would need about 160 GB.
std::string jeuTropGrand() {
  std::string pertesA, pertesB;
  for (int j = 0; j < 100000; ++j) {
    pertesA += "1 ";
    pertesB += "2 ";
  }
  return kBim + "1\n100000\n\nA\n" + pertesA + "\n\nB\n" + pertesB + "\n";
}

constexpr std::size_t kDixMega = 10u << 20;

std::vector<CasLecture> casDeLecture() {
  using namespace std::string_literals;
  const std::string matrice = "2 1\n1 2\n\nq\n-1 -1\n";
  return {
      // --- No file, or nothing to read.
      {.nom = "sans_fichier",
       .statut = -1,
       .fin = "**Erreur d'ouverture du fichier\n",
       .seul = true,
       .ouverture = Ouverture::aucunFichier,
       .detail = "./inputs.dat : ouverture impossible"},
      {.nom = "dossier_a_la_place_du_fichier",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .ouverture = Ouverture::dossier,
       .detail = "le fichier ne peut etre lu : Is a directory"},
      {.nom = "fichier_vide",
       .fichier = "",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "le fichier est vide"},

      // --- The header.
      {.nom = "entete_seul",
       .fichier = "#type:",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "\"#type:\" est la, mais aucun nom de modele ne suit"},
      {.nom = "entete_coupe",
       .fichier = "#typ",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "on attendait \"#type:\" au tout debut, on trouve \"#typ\""},
      {.nom = "marque_d_ordre",
       .fichier = "\xEF\xBB\xBF" + kExemple,
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "le fichier commence par une marque d'ordre des octets (UTF-8 avec BOM) : "
                 "enregistrez-le en UTF-8 sans BOM ou en ASCII"},
      {.nom = "ligne_vide_avant_entete",
       .fichier = "\n" + kExemple,
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail =
           "on attendait \"#type:\" au tout debut, on trouve \"\\n#type: flcp\\n2\\n\\nM\\n2 \""},
      {.nom = "blanc_dans_entete",
       .fichier = "# type: flcp\n2\n",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "on attendait \"#type:\" au tout debut, on trouve \"# type: flcp\\n2\\n\""},
      {.nom = "entete_sans_mot",
       .fichier = "#type:   \n",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "\"#type:\" est la, mais aucun nom de modele ne suit"},
      {.nom = "entete_sans_blanc",
       .fichier = "#type:flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "entete_tabulation",
       .fichier = "#type:\tflcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "mot_cle_ligne_suivante",
       .fichier = "#type:\nflcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "taille_sur_ligne_entete",
       .fichier = "#type: flcp 2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "mot_apres_mot_cle",
       .fichier = "#type: flcp extra\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 1, colonne 13 : on trouve \"extra\\n\""},

      // --- The keyword: a word that is not a model's runs as nothing, with status 0.
      {.nom = "mot_cle_inconnu",
       .fichier = "#type: lcp\n2\n",
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu("lcp")},
      {.nom = "mot_cle_majuscules",
       .fichier = "#type: FLCP\n2\n",
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu("FLCP")},
      {.nom = "mot_cle_chiffre",
       .fichier = "#type: flcp2\n2\n",
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu("flcp2")},
      // A null byte ends no word: "flcp" and a null is not "flcp".
      {.nom = "mot_cle_avec_nul",
       .fichier = "#type: flcp\0\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n"s,
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu("flcp\\x00")},
      {.nom = "mot_cle_de_63",
       .fichier = "#type: " + std::string(63, 'a') + "\n",
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu(std::string(63, 'a'))},
      {.nom = "mot_cle_long_qui_commence_par_flcp",
       .fichier = "#type: flcp" + std::string(1000, 'p') + "\n2\n",
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu("flcp" + std::string(59, 'p'))},
      {.nom = "mot_cle_de_100000",
       .fichier = "#type: " + std::string(100000, 'b'),
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu(std::string(63, 'b'))},

      // --- The layouts of an flcp file.
      {.nom = "exemple",
       .fichier = kExemple,
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "crlf",
       .fichier = "#type: flcp\r\n2\r\n\r\nM\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "sans_saut_final",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "lignes_vides_avant_taille",
       .fichier = "#type: flcp\n\n\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "separateur_3",
       .fichier = "#type: flcp\n2\n---\nM\n2 1\n1 2\n---\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      // The line skip stops before the line feed; the name read takes it and the
      // next skip takes the name line itself.
      {.nom = "separateur_4",
       .fichier = "#type: flcp\n2\n----\nM\n2 1\n1 2\n----\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "separateur_5",
       .fichier = "#type: flcp\n2\n-----\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 4, colonne 1 : on trouve \"M\\n\""},
      {.nom = "sans_separateur",
       .fichier = "#type: flcp\n2\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 7, colonne 1 : on trouve \"q\\n\""},
      {.nom = "noms_5_lettres",
       .fichier = "#type: flcp\n2\n\nMatri\n2 1\n1 2\n\nvecte\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "nom_matrice_7_lettres",
       .fichier = "#type: flcp\n2\n\nMatrice\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 4, colonne 6 : on trouve \"ce\\n\""},
      {.nom = "nom_vecteur_7_lettres",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nvecteur\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "ligne 8, colonne 6 : on trouve \"ur\\n\""},
      {.nom = "ligne_sur_deux_lignes",
       .fichier = "#type: flcp\n2\n\nM\n2\n1\n1\n2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "vecteur_sur_deux_lignes",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1\n\n  -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu},
      {.nom = "vecteur_trop_long",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1 7 x\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu,
       .avertissements = {"**Attention : ligne 9, colonne 7 : texte jamais lu sur la ligne de la "
                          "derniere valeur du vecteur : \"7 x\\n\""}},
      {.nom = "valeur_en_trop_courte",
       .fichier = "#type: flcp\n2\n\nM\n2 1 9\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu,
       .avertissements = {"**Attention : ligne 5, colonne 5 : texte ignore apres la derniere "
                          "valeur de la ligne 0 de M : \" 9\\n\""}},
      // The skip takes " 10." and the next row begins with the 25 left over.
      {.nom = "valeur_en_trop_longue",
       .fichier = "#type: flcp\n2\n\nM\n2 1 10.25\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "2.00000   1.00000   \n\n25.00000   1.00000   \n\n",
       .avertissements = {"**Attention : ligne 5, colonne 5 : texte ignore apres la derniere "
                          "valeur de la ligne 0 de M : \" 10.\"",
                          "**Attention : ligne 5, colonne 8 : la ligne continue au-dela du saut de "
                          "ligne apres la derniere valeur de la ligne 0 de M : \"25\\n\" sera lu "
                          "comme la suite du fichier",
                          "**Attention : ligne 6, colonne 3 : texte ignore apres la derniere "
                          "valeur de la ligne 1 de M : \" 2\\n\""}},
      {.nom = "virgule_derniere_valeur",
       .fichier = "#type: flcp\n2\n\nM\n2 1,5\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu,
       .avertissements = {"**Attention : ligne 5, colonne 4 : texte ignore apres la derniere "
                          "valeur de la ligne 0 de M : \",5\\n\" " +
                          kVirgule}},
      // "-6,5" reads as -6: q = (-5, -6).
      {.nom = "virgule_derniere_valeur_de_q",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-5 -6,5\n",
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "le vecteur\n0  -5.0000000000\n1  -6.0000000000\n",
       .avertissements = {"**Attention : ligne 9, colonne 6 : texte jamais lu sur la ligne de la "
                          "derniere valeur du vecteur : \",5\\n\" " +
                          kVirgule}},
      {.nom = "virgule_dans_la_dimension",
       .fichier = "#type: flcp\n2,5\n\nM\n2 1\n1 2\n\nq\n-1 -1\n",
       .statut = 0,
       .fin = kExempleResolu,
       .contient = kExempleLu,
       .avertissements = {"**Attention : ligne 2, colonne 2 : texte ignore apres la dimension : "
                          "\",5\\n\" " +
                          kVirgule}},
      // The line skip takes "at 1": M's only value is the 2 of the name line,
      // and the separator's skip takes the row "3" that was meant.
      {.nom = "valeur_prise_sur_la_ligne_du_nom",
       .fichier = "#type: flcp\n1\n\nMat 12\n3\n\nq\n-2\n",
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "la matrice\n2.00000   \n\n*******Affichage du probleme le vecteur\n"
                   "0  -2.0000000000\n",
       .avertissements = {"**Attention : ligne 4, colonne 6 : la ligne du nom de la matrice est "
                          "plus longue que ce que le saut de ligne prend (5 caracteres) : "
                          "\"2\\n\" reste et sera lu ensuite"}},
      {.nom = "virgule_ailleurs",
       .fichier = "#type: flcp\n2\n\nM\n2,5 1\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 2 : on trouve \",5 1\\n\""},
      {.nom = "ordre_1",
       .fichier = "#type: flcp\n1\n\nM\n3\n\nq\n-2\n",
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "la matrice\n3.00000   \n\n*******Affichage du probleme le vecteur\n"
                   "0  -2.0000000000\n"},

      // --- Every reading error of an flcp file.
      {.nom = "dimension",
       .fichier = kFlcp + "x\n",
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : on trouve \"x\\n\""},
      {.nom = "nom_matrice_ordre_nul",
       .fichier = kFlcp + "0\n",
       .statut = -1,
       .fin = erreur(" nom matrice"),
       .detail = "le fichier se termine a la ligne 3, colonne 1"},
      {.nom = "fin_apres_tailles",
       .fichier = "#type: flcp\n2\n\n",
       .statut = -1,
       .fin = erreur(" nom matrice"),
       .detail = "le fichier se termine a la ligne 4, colonne 1"},
      {.nom = "matrice",
       .fichier = flcp("2", "2 1\n1 ?\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 6, colonne 3 : on trouve \"?\\n\""},
      {.nom = "valeur_manquante",
       .fichier = "#type: flcp\n2\n\nM\n2\n1 2\n\nq\n-1 -1\n",
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 8, colonne 1 : on trouve \"q\\n\""},
      {.nom = "nom_vecteur_ordre_nul",
       .fichier = flcp("0", ""),
       .statut = -1,
       .fin = erreur(" nom vecteur"),
       .detail = "le fichier se termine a la ligne 5, colonne 1"},
      {.nom = "fin_apres_matrice",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n",
       .statut = -1,
       .fin = erreur(" nom vecteur"),
       .detail = "le fichier se termine a la ligne 7, colonne 1"},
      {.nom = "vecteur",
       .fichier = flcp("2", "2 1\n1 2\n\nq\n-1 q\n"),
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "ligne 9, colonne 4 : on trouve \"q\\n\""},
      {.nom = "vecteur_incomplet",
       .fichier = "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1\n",
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "le fichier se termine a la ligne 10, colonne 1"},

      // --- The layouts and every reading error of a bimatrix file.
      {.nom = "bimatrix_virgule_dans_b",
       .fichier = bim("1", "2", "1 2\n\nB\n1 2,5\n"),
       .statut = 0,
       .fin = "Solution y\n0  1.0000000000\n1  0.0000000000\n",
       .contient = "*****Lecture correcte\n****Entree dans calcul\n",
       .avertissements = {"**Attention : ligne 9, colonne 4 : texte ignore apres la derniere "
                          "valeur de la ligne 0 de B : \",5\\n\" " +
                          kVirgule}},
      // The line skip after the name takes "AAA ": the 5 is A's only value,
      // and the separator's skip takes the row "1" that was meant.
      {.nom = "bimatrix_valeur_prise_sur_la_ligne_du_nom",
       .fichier = kBim + "1\n1\n\nAAAA 5\n1\n\nB\n1\n",
       .statut = 0,
       .fin = "Solution y\n0  1.0000000000\n",
       .contient = "(val positive)\n5.00000   \n\n*******Affichage matrice des pertes du "
                   "joueur 2 (val positive)\n1.00000   \n",
       .avertissements = {"**Attention : ligne 5, colonne 6 : la ligne du nom de A est plus longue "
                          "que ce que le saut de ligne prend (5 caracteres) : \"5\\n\" reste et "
                          "sera lu ensuite"}},
      {.nom = "bimatrix_une_colonne",
       .fichier = "#type: bimatrix\n2\n1\n\nA\n1\n2\n\nB\n3\n4\n",
       .statut = 0,
       .fin = "Solution y\n0  1.0000000000\n",
       .contient = "(val positive)\n1.00000   \n2.00000   \n\n*******Affichage matrice des pertes "
                   "du joueur 2 (val positive)\n3.00000   \n4.00000   \n"},
      {.nom = "nb_ligne",
       .fichier = kBim + "deux\n",
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : on trouve \"deux\\n\""},
      {.nom = "nb_col",
       .fichier = kBim + "2\ntrois\n",
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 3, colonne 1 : on trouve \"trois\\n\""},
      {.nom = "bimatrix_tailles_une_ligne",
       .fichier = "#type: bimatrix\n2 3\n\nA\n1 2 3\n4 5 6\n\nB\n6 5 4\n3 2 1\n",
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 4, colonne 1 : on trouve \"A\\n\""},
      {.nom = "nom_a",
       .fichier = kBim + "1\n1\n",
       .statut = -1,
       .fin = erreur(""),
       .detail = "le fichier se termine a la ligne 4, colonne 1"},
      {.nom = "matrice_a",
       .fichier = bim("2", "2", "1 2\n- 4\n"),
       .statut = -1,
       .fin = erreur(" matrice A"),
       .detail = "ligne 7, colonne 2 : on trouve \" 4\\n\""},
      {.nom = "bimatrix_sans_separateur",
       .fichier = "#type: bimatrix\n2\n3\nA\n1 2 3\n4 5 6\n\nB\n6 5 4\n3 2 1\n",
       .statut = -1,
       .fin = erreur(" matrice A"),
       .detail = "ligne 8, colonne 1 : on trouve \"B\\n\""},
      {.nom = "nom_b",
       .fichier = bim("1", "1", "5\n"),
       .statut = -1,
       .fin = erreur(" nom"),
       .detail = "le fichier se termine a la ligne 7, colonne 1"},
      {.nom = "bimatrix_fin_apres_a",
       .fichier = "#type: bimatrix\n2\n3\n\nA\n1 2 3\n4 5 6\n",
       .statut = -1,
       .fin = erreur(" nom"),
       .detail = "le fichier se termine a la ligne 8, colonne 1"},
      {.nom = "matrice_b",
       .fichier = bim("1", "2", "5 6\n\nB\n1 x\n"),
       .statut = -1,
       .fin = erreur(" matrice B"),
       .detail = "ligne 9, colonne 3 : on trouve \"x\\n\""},

      // --- Sizes. A non-positive order is an empty problem; one whose tableau
      // would be wider than an int is refused, as is one beyond an int.
      {.nom = "ordre_nul", .fichier = flcp("0", "\nq\n"), .statut = 0, .fin = kFinFlcp},
      {.nom = "ordre_negatif", .fichier = flcp("-3", "\nq\n"), .statut = 0, .fin = kFinFlcp},
      {.nom = "ordre_int_min",
       .fichier = flcp("-2147483648", "\nq\n"),
       .statut = 0,
       .fin = kFinFlcp},
      {.nom = "ordre_sous_int_min",
       .fichier = flcp("-2147483649", "\nq\n"),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail =
           "ligne 2, colonne 1 : la taille -2147483649 est trop petite (au moins -2147483648)"},
      {.nom = "ordre_int_max",
       .fichier = flcp("2147483647", matrice),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : la taille 2147483647 est trop grande (au plus 1073741823)"},
      {.nom = "ordre_au_dela_d_un_int",
       .fichier = flcp("4294967298", matrice),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : la taille 4294967298 est trop grande (au plus 1073741823)"},
      {.nom = "ordre_de_30_chiffres",
       .fichier = flcp(std::string(30, '9'), matrice),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : la taille a plus de chiffres que les entiers n'en tiennent"},
      {.nom = "ordre_trop_large",
       .fichier = flcp("1073741824", matrice),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : la taille 1073741824 est trop grande (au plus 1073741823)"},
      // Huge sizes in short files fail on their first missing value.
      {.nom = "ordre_le_plus_grand",
       .fichier = flcp("1073741823", "1 2\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "le fichier se termine a la ligne 6, colonne 1"},
      {.nom = "ordre_d_un_million",
       .fichier = flcp("1000000", "1 2 3\n4 5 6\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "le fichier se termine a la ligne 7, colonne 1"},
      {.nom = "lignes_nulles",
       .fichier = bim("0", "2", ""),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : la taille 0 ne convient pas : il faut au moins une ligne"},
      {.nom = "lignes_negatives",
       .fichier = bim("-1", "2", ""),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : la taille -1 ne convient pas : il faut au moins une ligne"},
      {.nom = "lignes_int_max",
       .fichier = bim("2147483647", "1", ""),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : la taille 2147483647 est trop grande (au plus 1073741823)"},
      {.nom = "lignes_au_dela_d_un_int",
       .fichier = bim("4294967298", "1", ""),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : la taille 4294967298 est trop grande (au plus 1073741823)"},
      {.nom = "lignes_sous_int_min",
       .fichier = bim("-2147483649", "1", ""),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : la taille -2147483649 ne convient pas : il faut au moins "
                 "une ligne"},
      {.nom = "colonnes_nulles",
       .fichier = bim("2", "0", ""),
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 3, colonne 1 : la taille 0 ne convient pas : il faut au moins une colonne"},
      {.nom = "colonnes_negatives",
       .fichier = bim("2", "-5", ""),
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail =
           "ligne 3, colonne 1 : la taille -5 ne convient pas : il faut au moins une colonne"},
      {.nom = "colonnes_au_dela_d_un_int",
       .fichier = bim("2", "4294967298", ""),
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 3, colonne 1 : la taille 4294967298 est trop grande : avec m = 2, m + n "
                 "depasserait 1073741823"},
      {.nom = "somme_trop_large",
       .fichier = bim("1", "1073741823", "1 2\n"),
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 3, colonne 1 : la taille 1073741823 est trop grande : avec m = 1, m + n "
                 "depasserait 1073741823"},
      {.nom = "lignes_les_plus_grandes",
       .fichier = bim("1073741823", "1", "1\n"),
       .statut = -1,
       .fin = erreur(" nb col"),
       .detail = "ligne 3, colonne 1 : la taille 1 est trop grande : avec m = 1073741823, m + n "
                 "depasserait 1073741823"},
      {.nom = "somme_la_plus_grande",
       .fichier = bim("1", "1073741822", "1 2\n"),
       .statut = -1,
       .fin = erreur(" matrice A"),
       .detail = "le fichier se termine a la ligne 7, colonne 1"},
      {.nom = "lignes_d_un_million",
       .fichier = bim("1000000", "2", "1 2\n3 4\n"),
       .statut = -1,
       .fin = erreur(" matrice A"),
       .detail = "le fichier se termine a la ligne 8, colonne 1"},
      // Read whole, but too large for the machine's memory.
      {.nom = "jeu_trop_grand_pour_la_memoire",
       .fichier = jeuTropGrand(),
       .statut = -1,
       .fin = kMemoire,
       .detail = MatchesRegex("il faudrait [0-9]+ Mo de travail pour [0-9]+ Mo de memoire")},

      // --- Numbers that are not finite are no numbers.
      {.nom = "nan_dans_m",
       .fichier = flcp("2", "2 nan\n1 2\n\nq\n-1 -1\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 3 : la valeur n'est pas un nombre fini"},
      {.nom = "inf_dans_m",
       .fichier = flcp("2", "inf 1\n1 2\n\nq\n-1 -1\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "infinity_dans_m",
       .fichier = flcp("2", "2 1\n1 -Infinity\n\nq\n-1 -1\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 6, colonne 3 : la valeur n'est pas un nombre fini"},
      {.nom = "1e999_dans_m",
       .fichier = flcp("1", "1e999\n\nq\n-1\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "nan_dans_q",
       .fichier = flcp("2", "2 1\n1 2\n\nq\n-1 NaN\n"),
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "ligne 9, colonne 4 : la valeur n'est pas un nombre fini"},
      {.nom = "1e400_dans_q",
       .fichier = flcp("1", "1\n\nq\n-1e400\n"),
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "ligne 8, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "nan_charge_dans_q",
       .fichier = flcp("1", "1\n\nq\nnan(0x7)\n"),
       .statut = -1,
       .fin = erreur(" vecteur"),
       .detail = "ligne 8, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "inf_dans_a",
       .fichier = bim("1", "2", "1 INF\n\nB\n1 2\n"),
       .statut = -1,
       .fin = erreur(" matrice A"),
       .detail = "ligne 6, colonne 3 : la valeur n'est pas un nombre fini"},
      {.nom = "nan_dans_b",
       .fichier = bim("1", "2", "1 2\n\nB\nnan 2\n"),
       .statut = -1,
       .fin = erreur(" matrice B"),
       .detail = "ligne 9, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "1e309_dans_b",
       .fichier = bim("1", "1", "1\n\nB\n-1e309\n"),
       .statut = -1,
       .fin = erreur(" matrice B"),
       .detail = "ligne 9, colonne 1 : la valeur n'est pas un nombre fini"},

      // --- Under --exact a decimal is its text's value, whatever its size;
      // "inf" and "nan" stay no numbers.
      {.nom = "1e400_exact",
       .fichier = flcp("1", "1e400\n\nq\n-1\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "Solution z\n0  1/1" + std::string(400, '0') + "\n",
       .exact = true},
      {.nom = "inf_exact",
       .fichier = flcp("1", "-inf\n\nq\n-1\n"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 1 : la valeur n'est pas un nombre fini",
       .exact = true},

      // --- Characters taken with a number but no part of it, and a point
      // too many: the number read is not the one written, and the run says so.
      {.nom = "exposant_sans_chiffres",
       .fichier = flcp("2", "1e 1E+\n1 2\n\nq\n-1 -1\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .avertissements =
           {"**Attention : ligne 5, colonne 1 : le nombre \"1e\" est lu 1 : son exposant n'a pas "
            "de chiffres",
            "**Attention : ligne 5, colonne 4 : le nombre \"1E+\" est lu 1 : son exposant n'a "
            "pas de chiffres"}},
      {.nom = "hexa_sans_chiffres",
       .fichier = flcp("2", "0x. 0x1p-\n1 2\n\nq\n1 1\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .avertissements = {"**Attention : ligne 5, colonne 1 : le nombre \"0x.\" est lu 0 : il "
                          "n'a aucun chiffre apres 0x",
                          "**Attention : ligne 5, colonne 5 : le nombre \"0x1p-\" est lu 0x1 : "
                          "son exposant n'a pas de chiffres"}},
      {.nom = "second_point",
       .fichier = flcp("2", "1.2.3\n1 2\n\nq\n-1 -1\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .contient = "1.20000   0.30000   \n",
       .avertissements = {"**Attention : ligne 5, colonne 1 : point de trop dans \"1.2.3\" : le "
                          "nombre lu est 1.2, la suite \".3\" n'en fait pas partie"}},
      {.nom = "point_apres_l_exposant",
       .fichier = flcp("2", "2 1e1.5\n1 2\n\nq\n-1 -1\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .avertissements = {"**Attention : ligne 5, colonne 3 : point de trop dans \"1e1.5\" : le "
                          "nombre lu est 1e1, la suite \".5\" n'en fait pas partie",
                          "**Attention : ligne 5, colonne 6 : texte ignore apres la derniere "
                          "valeur de la ligne 0 de M : \".5\\n\""}},
      // In q, where the next value is read from the rest.
      {.nom = "second_point_dans_q",
       .fichier = flcp("1", "1\n\nq\n-1.5.5\n"),
       .statut = 0,
       .fin = kFinFlcp,
       .avertissements = {"**Attention : ligne 8, colonne 1 : point de trop dans \"-1.5.5\" : le "
                          "nombre lu est -1.5, la suite \".5\" n'en fait pas partie",
                          "**Attention : ligne 8, colonne 5 : texte jamais lu sur la ligne de la "
                          "derniere valeur du vecteur : \".5\\n\""}},

      // --- One line of 10 MB without a line break.
      {.nom = "ligne_de_10_mo",
       .fichier = "x",
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .longueur = kDixMega,
       .detail = "on attendait \"#type:\" au tout debut, on trouve \"" + std::string(20, 'x') +
                 "\""},
      {.nom = "mot_cle_de_10_mo",
       .fichier = "#type: f",
       .statut = 0,
       .fin = kInconnu,
       .longueur = kDixMega,
       .detail = motCleLu(std::string(63, 'f'))},
      {.nom = "ordre_de_10_mo_de_chiffres",
       .fichier = kFlcp + "7",
       .statut = -1,
       .fin = erreur(" dimension"),
       .longueur = kDixMega,
       .detail = "ligne 2, colonne 1 : la taille a plus de chiffres que les entiers n'en tiennent"},
      // Ten million digits: a number too large for a double.
      {.nom = "valeur_de_10_mo_de_chiffres",
       .fichier = flcp("1", "10"),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .longueur = kDixMega,
       .detail = "ligne 5, colonne 1 : la valeur n'est pas un nombre fini"},
      {.nom = "blancs_de_10_mo_avant_l_ordre",
       .fichier = kFlcp + " ",
       .statut = -1,
       .fin = erreur(" dimension"),
       .longueur = kDixMega,
       .detail = "le fichier se termine a la ligne 2, colonne 10485749"},
      {.nom = "blancs_de_10_mo_apres_q",
       .fichier = flcp("1", "2\n\nq\n-1 "),
       .statut = 0,
       .fin = kFinFlcp,
       .longueur = kDixMega},

      // --- Binary garbage.
      {.nom = "octets_hauts",
       .fichier = octetsHauts(1 << 16),
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "on attendait \"#type:\" au tout debut, on trouve \"" + hexa(20) + "\""},
      {.nom = "tous_les_octets",
       .fichier = tousLesOctets(1 << 16),
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "le fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ASCII"},
      // Null bytes are no UTF-16, whose ASCII has one in each pair.
      {.nom = "octets_nuls",
       .fichier = std::string(1000, '\0'),
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "le fichier commence par des octets nuls (\\x00) : ce n'est pas un fichier "
                 "texte"},
      {.nom = "utf16_sans_marque",
       .fichier = "#\0t\0y\0p\0e\0:\0 \0f\0l\0c\0p\0\n\0"s,
       .statut = -1,
       .fin = kEntete,
       .seul = true,
       .detail = "le fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ASCII"},
      {.nom = "octets_hauts_comme_mot_cle",
       .fichier = "#type: " + octetsHauts(1 << 16),
       .statut = 0,
       .fin = kInconnu,
       .detail = motCleLu(hexa(63))},
      {.nom = "octets_hauts_comme_ordre",
       .fichier = kFlcp + octetsHauts(1 << 16),
       .statut = -1,
       .fin = erreur(" dimension"),
       .detail = "ligne 2, colonne 1 : on trouve \"" + hexa(40) + "\""},
      {.nom = "octets_hauts_dans_m",
       .fichier = flcp("2", octetsHauts(1 << 16)),
       .statut = -1,
       .fin = erreur(" Matrice"),
       .detail = "ligne 5, colonne 1 : on trouve \"" + hexa(40) + "\""},
      {.nom = "octets_hauts_comme_lignes",
       .fichier = kBim + octetsHauts(1 << 16),
       .statut = -1,
       .fin = erreur(" nb ligne"),
       .detail = "ligne 2, colonne 1 : on trouve \"" + hexa(40) + "\""},
      {.nom = "octets_hauts_dans_b",
       .fichier = bim("1", "1", "1\n\nB\n" + octetsHauts(1 << 16)),
       .statut = -1,
       .fin = erreur(" matrice B"),
       .detail = "ligne 9, colonne 1 : on trouve \"" + hexa(40) + "\""},
  };
}

Execution executerCas(const CasLecture& c) {
  switch (c.ouverture) {
    case Ouverture::aucunFichier: return executer(Fichier());
    case Ouverture::dossier: return executer(Fichier(std::fopen("/", "r")));
    case Ouverture::contenu: break;
  }
  Reglages r;
  r.exact = c.exact;
  return executer(contenu(c), r);
}

class Lecture : public ::testing::TestWithParam<CasLecture> {};

TEST_P(Lecture, FinitParSonMessageEtSonStatut) {
  const CasLecture& c = GetParam();
  const Execution e = executerCas(c);
  // Long outputs are cut in the failure report.
  const std::string vu = e.sortie.size() > 2000 ? "…" + e.sortie.substr(e.sortie.size() - 2000)
                                                : e.sortie;
  EXPECT_EQ(e.statut, c.statut) << vu;
  std::vector<std::string> avertissements;
  for (const std::string& l : lignes(e.sortie))
    if (l.starts_with(kPrefixeAttention)) avertissements.push_back(l);
  EXPECT_EQ(avertissements, c.avertissements) << vu;
  std::string sansAvertissements = e.sortie;
  if (!c.avertissements.empty()) {
    std::string bloc;
    for (const std::string& l : c.avertissements) bloc += l + "\n";
    const std::size_t ou = e.sortie.find("Lecture correcte\n" + bloc + "****Entree dans calcul\n");
    ASSERT_NE(ou, std::string::npos) << "the warnings stand just after \"Lecture correcte\"\n"
                                     << vu;
    sansAvertissements.erase(ou + std::string("Lecture correcte\n").size(), bloc.size());
  }
  if (!c.contient.empty()) {
    EXPECT_THAT(sansAvertissements, HasSubstr(c.contient)) << vu;
  }
  const bool avecDetail = c.statut == -1 || c.fin == kInconnu;
  if (!avecDetail) {
    EXPECT_THAT(e.sortie, EndsWith(c.fin)) << vu;
    EXPECT_THAT(e.sortie, Not(HasSubstr("Erreur"))) << vu;
    EXPECT_THAT(e.sortie, Not(HasSubstr(kPrefixeDetail))) << vu;
    return;
  }
  // The message, then one line of detail, the last thing written. The
  // header's message has no line break: its detail starts a line of its own
  // and leaves the line open, as the message did, for the pause to end.
  const std::size_t debutDetail = e.sortie.rfind(kPrefixeDetail);
  ASSERT_NE(debutDetail, std::string::npos) << "no line of detail in " << vu;
  const std::string avant = e.sortie.substr(0, debutDetail);
  std::string detail = e.sortie.substr(debutDetail + std::string(kPrefixeDetail).size());
  const bool entete = c.fin == kEntete;
  if (entete) {
    EXPECT_THAT(avant, EndsWith(c.fin + "\n")) << vu;
    if (c.seul) {
      EXPECT_EQ(avant, c.fin + "\n");
    }
    EXPECT_THAT(detail, Not(EndsWith("\n"))) << vu;
  } else {
    EXPECT_THAT(avant, EndsWith(c.fin)) << vu;
    if (c.seul) {
      EXPECT_EQ(avant, c.fin);
    }
    ASSERT_THAT(detail, EndsWith("\n")) << vu;
    detail.pop_back();
  }
  EXPECT_THAT(detail, Not(HasSubstr("\n"))) << "the detail is one line";
  EXPECT_THAT(detail, c.detail);
  EXPECT_EQ(compter(e.sortie, kPrefixeDetail), 1u) << vu;
  if (c.statut == -1) {
    // A failed read writes its one message and never runs the problem.
    EXPECT_THAT(e.sortie, Not(HasSubstr("Lecture correcte"))) << vu;
    EXPECT_EQ(compter(e.sortie, "Erreur"), 1u) << vu;
  } else {
    EXPECT_THAT(e.sortie, Not(HasSubstr("Erreur"))) << vu;
  }
}

INSTANTIATE_TEST_SUITE_P(Fichiers, Lecture, ::testing::ValuesIn(casDeLecture()),
                         [](const auto& info) { return info.param.nom; });

}  // namespace
