#include "main.h"

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "doute.h"
#include "equilibres.h"
#include "exact.h"
#include "explication.h"
#include "game.h"
#include "image.h"
#include "lcp.h"
#include "lignecommande.h"
#include "plateforme.h"

namespace {

const char* const kMemoireInsuffisante = "**Erreur memoire insuffisante pour ce probleme\n";

// The line of detail after an error message.
void detail(Sortie& out, const std::string& texte) {
  out.texte(kPrefixeDetail);
  out.texte(texte);
  out.texte("\n");
}

// Whether `valeurs` doubles fit in the machine's memory. Memory is
// zero-filled row by row as it is allocated, so a run that cannot fit would
// be killed when the memory runs out rather than told so by a failed
// allocation: it is refused before it starts. An unknown size refuses nothing.
bool tientEnMemoire(Sortie& out, double valeurs) {
  const double octets = memoirePhysique();
  if (octets == 0 || valeurs * sizeof(double) < octets) return true;
  out.texte(kMemoireInsuffisante);
  detail(out, "il faudrait " +
                  std::to_string(static_cast<long long>(valeurs * sizeof(double) / 1048576)) +
                  " Mo de travail pour " +
                  std::to_string(static_cast<long long>(octets / 1048576)) + " Mo de memoire");
  return false;
}

}  // namespace

int executerProbleme(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture) {
  // The drivers of the two models report on the picture once they have
  // solved; a run that solves nothing says it has none.
  auto sansImage = [&](int statut) {
    if (!reglages.image.empty()) signalerSansImage(out, "aucun probleme n'a ete resolu");
    return statut;
  };
  if (!fichier) {
    out.texte("**Erreur d'ouverture du fichier\n");
    detail(out, reglages.fichier + " : " +
                    (erreurOuverture ? std::strerror(erreurOuverture) : "ouverture impossible"));
    return sansImage(-1);
  }
  Flux flux(fichier.get());
  std::string motCle;
  if (!lireModele(out, flux, fichier.get(), motCle)) {
    if (!reglages.image.empty()) out.texte("\n");  // that detail ends without a line break
    return sansImage(-1);
  }
  if (motCle == "flcp" && (reglages.etiquette >= 0 || reglages.tous)) {
    out.texte("**Erreur --label et --all ne s'appliquent qu'a un jeu bimatriciel\n");
    return kStatutLigneDeCommande;
  }
  try {
    if (motCle == "flcp") return doFLCP(out, std::move(fichier), flux, reglages);
    if (motCle == "bimatrix") return doBiM(out, std::move(fichier), flux, reglages);
  } catch (const std::bad_alloc&) {
    out.texte(kMemoireInsuffisante);
    detail(out, "une allocation a echoue");
    return sansImage(-1);
  } catch (const std::length_error&) {
    out.texte(kMemoireInsuffisante);
    detail(out, "une allocation a echoue");
    return sansImage(-1);
  }
  out.texte("\n*******le nom du modele ou de la methode n'est pas reconnu\n");
  detail(out, "mot-cle lu : " + cite(motCle) + " ; les modeles connus sont flcp et bimatrix");
  return sansImage(0);
}

void controleFin(Sortie& out) {
  out.texte("\n ************ Tapez sur ENTREE pour continuer *******\n");
  out.vider();
  abandonnerEntreeTamponnee(stdin);
  (void)std::getchar();
}

int doFLCP(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages) {
  out.texte(
      "\n*******Le modele est un FLCP\n*******La methode utilisee est la classique augmentee\n");
  std::optional<ProblemeLCP> p =
      lireProblemeLCP(out, flux, FaconDeLire{.garderTextes = reglages.exact});
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailLCP(p->n))) {
    if (!reglages.image.empty()) signalerSansImage(out, "aucun probleme n'a ete resolu");
    return -1;
  }
  out.texte("*******Lecture correcte\n" + avertissements(p->malLus) + "****Entree dans calcul\n");
  if (reglages.exact) {
    calculFCLPExact(out, *p, reglages);
    return 0;
  }
  const std::size_t taille = p->n > 0 ? p->n : 0;
  Vd w(taille, 0.0), z(taille, 0.0);
  calculFCLP(out, p->n, p->M, p->q, w, z, reglages);
  return 0;
}

int doBiM(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages) {
  out.texte(
      "\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
      "matrices de pertes positives)\n");
  std::optional<ProblemeJeu> p =
      lireProblemeJeu(out, flux, FaconDeLire{.garderTextes = reglages.exact});
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailJeu(p->m, p->n))) {
    if (!reglages.image.empty()) signalerSansImage(out, "aucun probleme n'a ete resolu");
    return -1;
  }
  if (reglages.etiquette >= p->m + p->n) {
    out.formate(
        "**Erreur --label %d : les etiquettes du jeu vont de 0 a %d (0 a %d pour le joueur 1, "
        "%d a %d pour le joueur 2)\n",
        reglages.etiquette, p->m + p->n - 1, p->m - 1, p->m, p->m + p->n - 1);
    return kStatutLigneDeCommande;
  }
  out.texte("*****Lecture correcte\n" + avertissements(p->malLus) + "****Entree dans calcul\n");
  if (reglages.exact) {
    calculBiMExact(out, *p, reglages);
    return 0;
  }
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

// The sum of v's n entries divides each of them (nothing when it is zero).
void normaliser(Vd& v, int n) { normaliseVecteur(v, n); }
void normaliser(VecteurExact& v, int n) {
  Rationnel somme(0);
  for (int i = 0; i < n; ++i) somme += v[i];
  if (somme == 0) return;
  for (int i = 0; i < n; ++i) v[i] /= somme;
}

// The doubtful-result checks exist for doubles only: exact answers are exact.
std::optional<std::string> douteSolution(const Mat& M, const Vd& q, const Vd& w, const Vd& z, int n,
                                         const SurveillancePivots& pivots) {
  if (pivots.soupcon()) return pivots.soupcon();
  return douteSolutionLCP(M, q, w, z, n);
}
std::optional<std::string> douteSolution(const MatriceExact&, const VecteurExact&,
                                         const VecteurExact&, const VecteurExact&, int,
                                         const SurveillancePivots&) {
  return std::nullopt;
}
std::optional<std::string> douteJeu(const Mat& A, const Mat& B, const Vd& x, const Vd& y, int m,
                                    int n, const SurveillancePivots& pivots) {
  if (pivots.soupcon()) return pivots.soupcon();
  return douteEquilibre(A, B, x, y, m, n);
}
std::optional<std::string> douteJeu(const MatriceExact&, const MatriceExact&, const VecteurExact&,
                                    const VecteurExact&, int, int, const SurveillancePivots&) {
  return std::nullopt;
}

// What the pivot watch found (doubles only: exact pivots are exact).
std::optional<std::string> soupconDesPivots(const SurveillancePivots& pivots) {
  return pivots.soupcon();
}

// Exact losses for the picture's exact envelopes; none for doubles.
const MatriceExact* exactes(const Mat&) { return nullptr; }
const MatriceExact* exactes(const MatriceExact& M) { return &M; }

// The pivot watch for doubles; none for exact numbers.
TemoinDe<double>* surveillance(SurveillancePivots& s, TemoinsDe<double>*) { return &s; }
TemoinDe<Rationnel>* surveillance(SurveillancePivots&, TemoinsDe<Rationnel>*) { return nullptr; }

// The picture's witness sees doubles: an exact run is shown through the
// doubles nearest to its numbers.
class EnDouble : public TemoinDe<Rationnel> {
 public:
  explicit EnDouble(Temoin& cible) : cible_(cible) {}
  void departLemke(const Systeme& s, int ligne) override { cible_.departLemke(converti(s), ligne); }
  void departLemkeHowson(const Systeme& s, int numero, int ligne, int colonne, int lo,
                         int hi) override {
    cible_.departLemkeHowson(converti(s), numero, ligne, colonne, lo, hi);
  }
  void avantPivot(const Systeme& s, int iteration, int ligne, int entrant, int sortant) override {
    cible_.avantPivot(converti(s), iteration, ligne, entrant, sortant);
  }
  void apresPivot(const Systeme& s) override { cible_.apresPivot(converti(s)); }
  void fin(const Systeme& s, Fin fin, int entrant, int pivots) override {
    cible_.fin(converti(s), fin, entrant, pivots);
  }

 private:
  static ::Systeme converti(const Systeme& s) {
    return ::Systeme{enDouble(s.T), enDouble(s.q), s.base, s.n};
  }
  Temoin& cible_;
};

TemoinDe<double>* temoinImage(TemoinImage& image, std::unique_ptr<EnDouble>&, const Mat*) {
  return &image;
}
TemoinDe<Rationnel>* temoinImage(TemoinImage& image, std::unique_ptr<EnDouble>& passeur,
                                 const MatriceExact*) {
  passeur = std::make_unique<EnDouble>(image);
  return passeur.get();
}

// calculFCLP for any number type.
template <class Nombre>
void calculLCP(Sortie& out, int n, const MatriceDe<Nombre>& M, VecteurDe<Nombre>& q,
               VecteurDe<Nombre>& w, VecteurDe<Nombre>& z, const Reglages& reglages) {
  out.texte("\n*******Affichage du probleme la matrice\n");
  verifMat(out, M, n);
  out.texte("*******Affichage du probleme le vecteur\n");
  verifVd(out, q, n);
  out.texte("\nEntree dans la resolution\n");
  const VecteurDe<Nombre> qLu = q;
  ExplicationDe<Nombre> explication(out, 0, false, reglages.regle);
  SurveillancePivots pivots;
  TemoinDeFin<Nombre> fin;
  TemoinsDe<Nombre> temoins;
  temoins.ajouter(surveillance(pivots, &temoins));
  temoins.ajouter(&fin);
  if (reglages.expliquer) temoins.ajouter(&explication);
  TemoinImage image;
  std::unique_ptr<EnDouble> passeur;
  const bool avecImage = !reglages.image.empty() && imageLCPPossible(n);
  if (avecImage) temoins.ajouter(temoinImage(image, passeur, &M));
  int resultat;
  {
    Silence silence(out, reglages.silencieux);
    resultat = resoudreLCP(out, M, q, w, z, n, temoins.siPresents(), reglages.regle);
  }
  if (resultat == -1) {
    out.texte("Pas de solution");
    if (const auto doute = soupconDesPivots(pivots)) {  // the ray may be an artefact of rounding
      out.texte("\n");
      ecrireDoute(out, *doute, false);
    }
    if (fin.fin() == Fin::Rayon) avertirRayon(out, M, n);
  } else {
    if (const auto doute = douteSolution(M, qLu, w, z, n, pivots)) ecrireDoute(out, *doute);
    out.texte("Solution w\n");
    verifVd(out, w, n);
    out.texte("Solution z\n");
    verifVd(out, z, n);
  }
  out.texte("\nfin\n\n");
  if (reglages.expliquer && resultat != -1) expliquerVerificationLCP(out, M, qLu, w, z, n);
  if (avecImage) {
    enregistrerImage(out, reglages.image, imageLCP(enDouble(M), enDouble(qLu), image));
  } else if (!reglages.image.empty()) {
    signalerSansImage(
        out, "un LCP d'ordre " + std::to_string(n) + " (l'image est celle d'un LCP d'ordre 2)");
  }
}

// calculBiM for any number type.
template <class Nombre>
void calculJeu(Sortie& out, int m, int n, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
               VecteurDe<Nombre>& x, VecteurDe<Nombre>& y, const Reglages& reglages) {
  out.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out, A, m, n);
  out.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out, B, m, n);
  ExplicationDe<Nombre> explication(out, m, true, reglages.regle);
  SurveillancePivots pivots;
  TemoinsDe<Nombre> temoins;
  temoins.ajouter(surveillance(pivots, &temoins));
  if (reglages.expliquer) temoins.ajouter(&explication);
  TemoinImage image;
  std::unique_ptr<EnDouble> passeur;
  const bool avecImage = !reglages.image.empty() && imageJeuPossible(m, n);
  if (avecImage) temoins.ajouter(temoinImage(image, passeur, &A));
  int resultat;
  {
    Silence silence(out, reglages.silencieux);
    resultat = resoudreJeu(out, m, n, A, B, x, y, temoins.siPresents(), reglages.regle,
                           reglages.etiquette);
  }
  if (resultat == -1) {
    if (reglages.silencieux) out.texte(kPasDeSolutionJeu);  // the one line of the trace that tells
  } else {
    out.texte("\n*******Affichage des strategies mixtes*******\n");
    normaliser(x, m);
    normaliser(y, n);
    if (const auto doute = douteJeu(A, B, x, y, m, n, pivots)) ecrireDoute(out, *doute);
    out.texte("Solution x\n");
    verifVd(out, x, m);
    out.texte("Solution y\n");
    verifVd(out, y, n);
    if (reglages.expliquer) expliquerVerificationJeu(out, A, B, x, y, m, n);
  }
  if (avecImage) {
    enregistrerImage(out, reglages.image,
                     imageJeu(enDouble(A), enDouble(B), m, n, image, exactes(A), exactes(B)));
  } else if (!reglages.image.empty()) {
    signalerSansImage(out, "un jeu " + std::to_string(m) + " x " + std::to_string(n) +
                               " (l'image est celle des jeux de 2 ou 3 strategies par joueur)");
  }
}

// calculTousBiM for any number type.
template <class Nombre>
void calculTous(Sortie& out, int m, int n, const MatriceDe<Nombre>& A, const MatriceDe<Nombre>& B,
                const Reglages& reglages) {
  out.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out, A, m, n);
  out.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out, B, m, n);
  ExplicationDe<Nombre> explication(out, m, true, reglages.regle);
  EquilibresDe<Nombre> trouves;
  {
    Silence silence(out, reglages.silencieux);
    const int N = m + n;
    const MatriceDe<Nombre> M = matriceDuJeu(out, m, n, A, B);
    const SystemeDe<Nombre> initial = systemeInitial(M, VecteurDe<Nombre>(N, Nombre(-1)), N);
    trouves = tousLesEquilibres(out, initial, m, A, B, reglages.regle,
                                reglages.expliquer ? &explication : nullptr);
  }
  ecrireEquilibres(out, trouves);
  if (reglages.expliquer)
    for (const EquilibreDe<Nombre>& e : trouves.equilibres)
      expliquerVerificationJeu(out, A, B, e.x, e.y, m, n);
}

// The exact values of a block's numbers, from the characters the file gives.
MatriceExact exacte(const Mat& M, const MatriceDe<std::string>& textes) {
  MatriceExact E(M.size());
  for (std::size_t i = 0; i < M.size(); ++i)
    for (std::size_t j = 0; j < M[i].size(); ++j)
      E[i].push_back(rationnelDuTexte(textes[i][j], M[i][j]));
  return E;
}

}  // namespace

void calculFCLP(Sortie& out, int n, const Mat& M, Vd& q, Vd& w, Vd& z, const Reglages& reglages) {
  calculLCP(out, n, M, q, w, z, reglages);
}

void calculBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y,
               const Reglages& reglages) {
  calculJeu(out, m, n, A, B, x, y, reglages);
}

void calculTousBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B,
                   const Reglages& reglages) {
  calculTous(out, m, n, A, B, reglages);
}

void calculFCLPExact(Sortie& out, const ProblemeLCP& p, const Reglages& reglages) {
  const MatriceExact M = exacte(p.M, p.texteM);
  VecteurExact q;
  for (int i = 0; i < p.n; ++i) q.push_back(rationnelDuTexte(p.texteQ[i], p.q[i]));
  const std::size_t taille = p.n > 0 ? p.n : 0;
  VecteurExact w(taille, Rationnel(0)), z(taille, Rationnel(0));
  calculLCP(out, p.n, M, q, w, z, reglages);
}

void calculBiMExact(Sortie& out, const ProblemeJeu& p, const Reglages& reglages) {
  const MatriceExact A = exacte(p.A, p.texteA), B = exacte(p.B, p.texteB);
  if (reglages.tous) {
    calculTous(out, p.m, p.n, A, B, reglages);
    return;
  }
  VecteurExact x(p.m, Rationnel(0)), y(p.n, Rationnel(0));
  calculJeu(out, p.m, p.n, A, B, x, y, reglages);
}
