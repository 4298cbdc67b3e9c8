#include "main.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "equilibres.h"
#include "explication.h"
#include "game.h"
#include "lcp.h"
#include "lignecommande.h"
#include "plateforme.h"

namespace {

const char* const kMemoireInsuffisante = "**Erreur memoire insuffisante pour ce probleme\n";

// Whether `valeurs` doubles fit in the machine's memory. Memory is
// zero-filled row by row as it is allocated, so a run that cannot fit would
// be killed when the memory runs out rather than told so by a failed
// allocation: it is refused before it starts. An unknown size refuses nothing.
bool tientEnMemoire(Sortie& out, double valeurs) {
  const double octets = memoirePhysique();
  if (octets == 0 || valeurs * sizeof(double) < octets) return true;
  out.texte(kMemoireInsuffisante);
  return false;
}

}  // namespace

int executerProbleme(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture) {
  if (!fichier) {
    out.texte("**Erreur d'ouverture du fichier\n");
    (void)erreurOuverture;
    return -1;
  }
  std::string motCle;
  if (!lireEntete(fichier.get(), motCle)) {
    out.texte("Erreur lecture du nom methode");
    return -1;
  }
  if (motCle == "flcp" && (reglages.etiquette >= 0 || reglages.tous)) {
    out.texte("**Erreur --label et --all ne s'appliquent qu'a un jeu bimatriciel\n");
    return kStatutLigneDeCommande;
  }
  try {
    if (motCle == "flcp") return doFLCP(out, std::move(fichier), reglages);
    if (motCle == "bimatrix") return doBiM(out, std::move(fichier), reglages);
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
  abandonnerEntreeTamponnee(stdin);
  (void)std::getchar();
}

int doFLCP(Sortie& out, Fichier fichier, const Reglages& reglages) {
  out.texte("\n*******Le modele est un FLCP\n*******La methode utilisee est la classique augmentee\n");
  std::optional<ProblemeLCP> p = lireProblemeLCP(out, fichier.get());
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailLCP(p->n))) return -1;
  out.texte("*******Lecture correcte\n****Entree dans calcul\n");
  const std::size_t taille = p->n > 0 ? p->n : 0;
  Vd w(taille, 0.0), z(taille, 0.0);
  calculFCLP(out, p->n, p->M, p->q, w, z, reglages);
  return 0;
}

int doBiM(Sortie& out, Fichier fichier, const Reglages& reglages) {
  out.texte(
      "\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
      "matrices de pertes positives)\n");
  std::optional<ProblemeJeu> p = lireProblemeJeu(out, fichier.get());
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailJeu(p->m, p->n))) return -1;
  if (reglages.etiquette >= p->m + p->n) {
    out.formate("**Erreur --label %d : les etiquettes du jeu vont de 0 a %d (0 a %d pour le joueur 1, "
                "%d a %d pour le joueur 2)\n",
                reglages.etiquette, p->m + p->n - 1, p->m - 1, p->m, p->m + p->n - 1);
    return kStatutLigneDeCommande;
  }
  out.texte("*****Lecture correcte\n****Entree dans calcul\n");
  if (reglages.tous) {
    calculTousBiM(out, p->m, p->n, p->A, p->B, reglages);
    return 0;
  }
  Vd x(p->m, 0.0), y(p->n, 0.0);
  calculBiM(out, p->m, p->n, p->A, p->B, x, y, reglages);
  return 0;
}

namespace {

// Leaves out, in a quiet run, what is written while it lives.
class Silence {
 public:
  Silence(Sortie& out, bool silencieux) : out_(out), avant_(out.muette()) {
    if (silencieux) out_.taire(true);
  }
  ~Silence() { out_.taire(avant_); }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  Sortie& out_;
  bool avant_;
};

}  // namespace

void calculFCLP(Sortie& out, int n, const Mat& M, Vd& q, Vd& w, Vd& z, const Reglages& reglages) {
  out.texte("\n*******Affichage du probleme la matrice\n");
  verifMat(out, M, n);
  out.texte("*******Affichage du probleme le vecteur\n");
  verifVd(out, q, n);
  out.texte("\nEntree dans la resolution\n");
  const Vd qLu = q;
  Explication explication(out, 0, false, reglages.regle);
  int resultat;
  {
    Silence silence(out, reglages.silencieux);
    resultat = lcp(out, M, q, w, z, n, reglages.expliquer ? &explication : nullptr, reglages.regle);
  }
  if (resultat == -1) {
    out.texte("Pas de solution");
  } else {
    out.texte("Solution w\n");
    verifVd(out, w, n);
    out.texte("Solution z\n");
    verifVd(out, z, n);
  }
  out.texte("\nfin\n\n");
  if (reglages.expliquer && resultat != -1) expliquerVerificationLCP(out, M, qLu, w, z, n);
}

void calculBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y,
               const Reglages& reglages) {
  out.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out, A, m, n);
  out.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out, B, m, n);
  Explication explication(out, m, true, reglages.regle);
  int resultat;
  {
    Silence silence(out, reglages.silencieux);
    resultat = game(out, m, n, A, B, x, y, reglages.expliquer ? &explication : nullptr,
                    reglages.regle, reglages.etiquette);
  }
  if (resultat == -1) {
    if (reglages.silencieux) out.texte(kPasDeSolutionJeu);  // the one line of the trace that tells
    return;
  }
  out.texte("\n*******Affichage des strategies mixtes*******\n");
  out.texte("Solution x\n");
  normaliseVecteur(x, m);
  verifVd(out, x, m);
  out.texte("Solution y\n");
  normaliseVecteur(y, n);
  verifVd(out, y, n);
  if (reglages.expliquer) expliquerVerificationJeu(out, A, B, x, y, m, n);
}

void calculTousBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, const Reglages& reglages) {
  out.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out, A, m, n);
  out.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out, B, m, n);
  Explication explication(out, m, true, reglages.regle);
  EquilibresDe<double> trouves;
  {
    Silence silence(out, reglages.silencieux);
    const int N = m + n;
    const Mat M = matriceDuJeu(out, m, n, A, B);
    const Systeme initial = systemeInitial(M, Vd(N, -1.0), N);
    trouves = tousLesEquilibres(out, initial, m, A, B, reglages.regle,
                                reglages.expliquer ? &explication : nullptr);
  }
  ecrireEquilibres(out, trouves);
  if (reglages.expliquer)
    for (const EquilibreDe<double>& e : trouves.equilibres)
      expliquerVerificationJeu(out, A, B, e.x, e.y, m, n);
}
