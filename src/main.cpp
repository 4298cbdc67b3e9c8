#include "main.h"

#include <climits>
#include <new>
#include <stdexcept>
#include <stdio_ext.h>
#include <unistd.h>
#include <utility>

#include "game.h"
#include "lcp.h"

namespace {

// The largest order whose tableau width 2n + 1 is still an int.
constexpr long long kOrdreMax = (INT_MAX - 1) / 2;

const char* const kMemoireInsuffisante = "**Erreur memoire insuffisante pour ce probleme\n";

// Whether the working matrices of a run, `valeurs` doubles in all, fit in
// the machine's memory. Memory is zero-filled row by row as it is allocated,
// so a run that cannot fit would be killed when the memory runs out rather
// than told so by a failed allocation: it is refused before it starts.
bool tientEnMemoire(double valeurs) {
  const double octets = static_cast<double>(sysconf(_SC_PHYS_PAGES)) *
                        static_cast<double>(sysconf(_SC_PAGE_SIZE));
  return valeurs * sizeof(double) < octets;
}

}  // namespace

int executerProbleme(Sortie& out, Fichier fichier) {
  if (!fichier) {
    out.texte("**Erreur d'ouverture du fichier\n");
    return -1;
  }
  std::string motCle;
  if (!lireEntete(fichier.get(), motCle)) {
    out.texte("Erreur lecture du nom methode");
    return -1;
  }
  try {
    if (motCle == "flcp") return doFLCP(out, std::move(fichier));
    if (motCle == "bimatrix") return doBiM(out, std::move(fichier));
  } catch (const std::bad_alloc&) {
    out.texte(kMemoireInsuffisante);
    return -1;
  } catch (const std::length_error&) {
    out.texte(kMemoireInsuffisante);
    return -1;
  }
  out.texte("\n*******le nom du modele ou de la methode n'est pas reconnu\n");
  return 0;
}

void controleFin(Sortie& out) {
  out.texte("\n ************ Tapez sur ENTREE pour continuer *******\n");
  out.vider();
  __fpurge(stdin);
  (void)std::getchar();
}

int doFLCP(Sortie& out, Fichier fichier) {
  out.texte("\n*******Le modele est un FLCP\n*******La methode utilisee est la classique augmentee\n");
  long long taille;
  // Negative orders of any size run as an empty problem; too large ones are refused.
  if (!lireTaille(fichier.get(), taille) || taille > kOrdreMax || taille < INT_MIN) {
    out.texte("**Erreur dans entree dimension\n");
    return -1;
  }
  const int n = static_cast<int>(taille);
  sauterLigne(fichier.get());
  sauterLigne(fichier.get());
  Mat M;
  Vd q;
  const int lu = fSaisieFCLP(out, fichier.get(), n, M, q);
  fichier.reset();
  if (lu == -1) return -1;
  // The tableau n × (2n + 1) beside M.
  const double ordre = n > 0 ? n : 0;
  if (!tientEnMemoire(ordre * (2 * ordre + 1) + ordre * ordre)) {
    out.texte(kMemoireInsuffisante);
    return -1;
  }
  out.texte("*******Lecture correcte\n****Entree dans calcul\n");
  Vd w(n > 0 ? n : 0, 0.0), z(n > 0 ? n : 0, 0.0);
  calculFCLP(out, n, M, q, w, z);
  return 0;
}

int doBiM(Sortie& out, Fichier fichier) {
  out.texte(
      "\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
      "matrices de pertes positives)\n");
  long long m, n;
  if (!lireTaille(fichier.get(), m) || m < 1 || m > kOrdreMax) {
    out.texte("**Erreur dans entree nb ligne\n");
    return -1;
  }
  sauterLigne(fichier.get());
  if (!lireTaille(fichier.get(), n) || n < 1 || n > kOrdreMax - m) {
    out.texte("**Erreur dans entree nb col\n");
    return -1;
  }
  sauterLigne(fichier.get());
  sauterLigne(fichier.get());
  Mat A, B;
  const int lu = fSaisieBiM(out, fichier.get(), static_cast<int>(m), static_cast<int>(n), A, B);
  fichier.reset();
  if (lu == -1) return -1;
  // The game's M, N × N, and its tableau N × (2N + 1), beside A and B.
  const double N = static_cast<double>(m + n);
  if (!tientEnMemoire(N * N + N * (2 * N + 1) + 2.0 * m * n)) {
    out.texte(kMemoireInsuffisante);
    return -1;
  }
  out.texte("*****Lecture correcte\n****Entree dans calcul\n");
  Vd x(m, 0.0), y(n, 0.0);
  calculBiM(out, static_cast<int>(m), static_cast<int>(n), A, B, x, y);
  return 0;
}

void calculFCLP(Sortie& out, int n, const Mat& M, Vd& q, Vd& w, Vd& z) {
  out.texte("\n*******Affichage du probleme la matrice\n");
  verifMat(out, M, n);
  out.texte("*******Affichage du probleme le vecteur\n");
  verifVd(out, q, n);
  out.texte("\nEntree dans la resolution\n");
  if (lcp(out, M, q, w, z, n) == -1) {
    out.texte("Pas de solution");
  } else {
    out.texte("Solution w\n");
    verifVd(out, w, n);
    out.texte("Solution z\n");
    verifVd(out, z, n);
  }
  out.texte("\nfin\n\n");
}

void calculBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y) {
  out.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out, A, m, n);
  out.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out, B, m, n);
  if (game(out, m, n, A, B, x, y) == -1) return;
  out.texte("\n*******Affichage des strategies mixtes*******\n");
  out.texte("Solution x\n");
  normaliseVecteur(x, m);
  verifVd(out, x, m);
  out.texte("Solution y\n");
  normaliseVecteur(y, n);
  verifVd(out, y, n);
}
