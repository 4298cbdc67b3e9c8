#include "main.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "certification.h"
#include "execution.h"
#include "game.h"
#include "lcp.h"
#include "plateforme.h"
#include "solutions.h"
#include "verification.h"

namespace lemke {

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

// How a run reads: the numbers' characters are kept for the exact road,
// and for the certification of a small problem's ending in doubles.
FaconDeLire facon(const Reglages& reglages) {
  return FaconDeLire{.garderTextes = reglages.exact,
                     .ordreTextes = std::max(kOrdreCertifieLCP, kOrdreCertifieJeu)};
}

// The line of a game read as payoffs, just after its reading.
const char* const kGainsEnPertes = "#######Gains des joueurs changes en pertes (signe change)\n";

const char* const kRienResolu = "aucun probleme n'a ete resolu";
const char* const kOptionRefusee = "l'option refusee arrete la resolution";

}  // namespace

int executerProbleme(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture) {
  // The readers report on their files once the problem is solved; a run
  // that solves nothing says it has none.
  auto sansImage = [&](int statut) {
    signalerSansFichiers(out, reglages, kRienResolu);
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
    if (ditSesFichiers(reglages)) out.texte("\n");  // that detail ends without a line break
    return sansImage(-1);
  }
  if (motCle == "flcp" && reglages.etiquette >= 0) {
    out.texte("**Erreur --label ne s'applique qu'a un jeu bimatriciel\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  if (motCle == "flcp" && reglages.gains) {
    out.texte("**Erreur --gains ne s'applique qu'a un jeu bimatriciel\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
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

int executerFichier(Sortie& out, const Reglages& reglages) {
  errno = 0;
  Fichier fichier(std::fopen(reglages.fichier.c_str(), "rb"));
  int erreurOuverture = errno;
  if (fichier && estUnDossier(fichier.get())) {  // a folder is no file to open
    fichier.reset();
    erreurOuverture = EISDIR;
  }
  if (reglages.verifier) return verifierFichier(out, std::move(fichier), reglages, erreurOuverture);
  return executerProbleme(out, std::move(fichier), reglages, erreurOuverture);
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
  std::optional<ProblemeLCP> p = lireProblemeLCP(out, flux, facon(reglages));
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailLCP(p->n))) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  if (reglages.tous && p->n > kOrdreToutesSolutions) {
    out.texte("**Erreur " + raisonOrdreTropGrand(p->n) + "\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  out.texte("*******Lecture correcte\n" + avertissements(p->malLus) + "****Entree dans calcul\n");
  resoudre(out, ProblemeLu(std::move(*p)), reglages);
  return 0;
}

int doBiM(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages) {
  out.texte(
      "\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
      "matrices de pertes positives)\n");
  std::optional<ProblemeJeu> p = lireProblemeJeu(out, flux, facon(reglages));
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailJeu(p->m, p->n))) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  if (reglages.etiquette >= p->m + p->n) {
    out.formate(
        "**Erreur --label %d : les etiquettes du jeu vont de 0 a %d (0 a %d pour le joueur 1, "
        "%d a %d pour le joueur 2)\n",
        reglages.etiquette, p->m + p->n - 1, p->m - 1, p->m, p->m + p->n - 1);
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  out.texte("*****Lecture correcte\n");
  // Payoffs said by the file or by --gains, or both, are negated once.
  Reglages reglagesDuJeu = reglages;
  reglagesDuJeu.gains = reglages.gains || p->gains;
  if (reglagesDuJeu.gains) out.texte(kGainsEnPertes);
  out.texte(avertissements(p->malLus) + "****Entree dans calcul\n");
  resoudre(out, ProblemeLu(std::move(*p)), reglagesDuJeu);
  return 0;
}

}  // namespace lemke
