// The problem file's layouts: which ones read, and where the others fail.
#include <gtest/gtest.h>

#include <ostream>

#include "aide.h"

namespace {

// What the example problem M = ((2, 1), (1, 2)), q = (-1, -1) displays once read.
const char* const kExempleLu =
    "*******Lecture correcte\n****Entree dans calcul\n"
    "\n*******Affichage du probleme la matrice\n"
    "2.00000   1.00000   \n\n1.00000   2.00000   \n\n"
    "*******Affichage du probleme le vecteur\n"
    "0  -1.0000000000\n1  -1.0000000000\n";

struct Disposition {
  const char* nom;
  const char* fichier;
  int statut;
  // Text the output must contain (for a failure: the message that ends it).
  const char* attendu;
};

void PrintTo(const Disposition& c, std::ostream* os) { *os << c.nom; }

const Disposition kDispositions[] = {
    {"exemple", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"crlf", "#type: flcp\r\n2\r\n\r\nM\r\n2 1\r\n1 2\r\n\r\nq\r\n-1 -1\r\n", 0, kExempleLu},
    {"sans_saut_final", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1", 0, kExempleLu},
    {"entete_sans_blanc", "#type:flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"entete_tabulation", "#type:\tflcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"mot_cle_ligne_suivante", "#type:\nflcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"taille_sur_ligne_entete", "#type: flcp 2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"lignes_vides_avant_taille", "#type: flcp\n\n\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"separateur_3", "#type: flcp\n2\n---\nM\n2 1\n1 2\n---\nq\n-1 -1\n", 0, kExempleLu},
    // The line skip stops before the line feed; the name read takes it and the
    // next skip takes the name line itself.
    {"separateur_4", "#type: flcp\n2\n----\nM\n2 1\n1 2\n----\nq\n-1 -1\n", 0, kExempleLu},
    {"separateur_5", "#type: flcp\n2\n-----\nM\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree Matrice\n"},
    {"noms_5_lettres", "#type: flcp\n2\n\nMatri\n2 1\n1 2\n\nvecte\n-1 -1\n", 0, kExempleLu},
    {"nom_matrice_7_lettres", "#type: flcp\n2\n\nMatrice\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree Matrice\n"},
    {"nom_vecteur_7_lettres", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nvecteur\n-1 -1\n", 255,
     "**Erreur dans entree vecteur\n"},
    {"sans_separateur", "#type: flcp\n2\nM\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree Matrice\n"},
    {"ligne_sur_deux_lignes", "#type: flcp\n2\n\nM\n2\n1\n1\n2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"vecteur_sur_deux_lignes", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1\n\n  -1\n", 0, kExempleLu},
    {"vecteur_trop_long", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1 7 x\n", 0, kExempleLu},
    {"valeur_en_trop_courte", "#type: flcp\n2\n\nM\n2 1 9\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    // The skip takes " 10." and the next row begins with the 25 left over.
    {"valeur_en_trop_longue", "#type: flcp\n2\n\nM\n2 1 10.25\n1 2\n\nq\n-1 -1\n", 0,
     "2.00000   1.00000   \n\n25.00000   1.00000   \n\n"},
    {"virgule_derniere_valeur", "#type: flcp\n2\n\nM\n2 1,5\n1 2\n\nq\n-1 -1\n", 0, kExempleLu},
    {"virgule_ailleurs", "#type: flcp\n2\n\nM\n2,5 1\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree Matrice\n"},
    {"valeur_manquante", "#type: flcp\n2\n\nM\n2\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree Matrice\n"},
    {"vecteur_incomplet", "#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1\n", 255,
     "**Erreur dans entree vecteur\n"},
    {"fin_apres_tailles", "#type: flcp\n2\n\n", 255, "**Erreur dans entree nom matrice\n"},
    {"fin_apres_matrice", "#type: flcp\n2\n\nM\n2 1\n1 2\n", 255,
     "**Erreur dans entree nom vecteur\n"},
    {"mot_apres_mot_cle", "#type: flcp extra\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "**Erreur dans entree dimension\n"},
    {"ordre_1", "#type: flcp\n1\n\nM\n3\n\nq\n-2\n", 0,
     "la matrice\n3.00000   \n\n*******Affichage du probleme le vecteur\n0  -2.0000000000\n"},
    {"marque_d_ordre", "\xEF\xBB\xBF#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "Erreur lecture du nom methode"},
    {"ligne_vide_avant_entete", "\n#type: flcp\n2\n\nM\n2 1\n1 2\n\nq\n-1 -1\n", 255,
     "Erreur lecture du nom methode"},
    {"blanc_dans_entete", "# type: flcp\n2\n", 255, "Erreur lecture du nom methode"},
    {"entete_sans_mot", "#type:   \n", 255, "Erreur lecture du nom methode"},
    {"mot_cle_majuscules", "#type: FLCP\n2\n", 0,
     "\n*******le nom du modele ou de la methode n'est pas reconnu\n"},
    {"mot_cle_chiffre", "#type: flcp2\n2\n", 0,
     "\n*******le nom du modele ou de la methode n'est pas reconnu\n"},
    {"bimatrix_tailles_une_ligne", "#type: bimatrix\n2 3\n\nA\n1 2 3\n4 5 6\n\nB\n6 5 4\n3 2 1\n",
     255, "**Erreur dans entree nb col\n"},
    {"bimatrix_sans_separateur", "#type: bimatrix\n2\n3\nA\n1 2 3\n4 5 6\n\nB\n6 5 4\n3 2 1\n", 255,
     "**Erreur dans entree matrice A\n"},
    {"bimatrix_fin_apres_a", "#type: bimatrix\n2\n3\n\nA\n1 2 3\n4 5 6\n", 255,
     "**Erreur dans entree nom\n"},
    {"bimatrix_une_colonne", "#type: bimatrix\n2\n1\n\nA\n1\n2\n\nB\n3\n4\n", 0,
     "(val positive)\n1.00000   \n2.00000   \n\n*******Affichage matrice des pertes du joueur 2 "
     "(val positive)\n3.00000   \n4.00000   \n"},
};

class Lecture : public ::testing::TestWithParam<Disposition> {};

TEST_P(Lecture, LitOuEchoueCommePrevu) {
  const Disposition& d = GetParam();
  const Execution e = executer(d.fichier);
  EXPECT_EQ(e.statut == 0 ? 0 : 255, d.statut) << e.sortie;
  const std::string attendu = d.attendu;
  if (d.statut == 0) {
    EXPECT_NE(e.sortie.find(attendu), std::string::npos) << e.sortie;
  } else {
    ASSERT_GE(e.sortie.size(), attendu.size()) << e.sortie;
    EXPECT_EQ(e.sortie.substr(e.sortie.size() - attendu.size()), attendu) << e.sortie;
    EXPECT_EQ(e.sortie.find("Lecture correcte"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Dispositions, Lecture, ::testing::ValuesIn(kDispositions),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Memoire, UnJeuTropGrandEstRefuseSansPlanter) {
  // One row against 10^5 columns: 2 · 10^5 losses read, but the game's
  // matrices would need about 160 GB.
  std::string pertesA, pertesB;
  for (int j = 0; j < 100000; ++j) {
    pertesA += "1 ";
    pertesB += "2 ";
  }
  const Execution e =
      executer("#type: bimatrix\n1\n100000\n\nA\n" + pertesA + "\n\nB\n" + pertesB + "\n");
  EXPECT_EQ(e.statut, -1);
  EXPECT_EQ(e.sortie.substr(e.sortie.rfind('\n', e.sortie.size() - 2) + 1),
            "**Erreur memoire insuffisante pour ce probleme\n");
  EXPECT_EQ(e.sortie.find("Lecture correcte"), std::string::npos);
}

}  // namespace
