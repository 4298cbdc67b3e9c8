#include "main.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "certification.h"
#include "execution.h"
#include "fichierentier.h"
#include "game.h"
#include "garde.h"
#include "lcp.h"
#include "lectureexacte.h"
#include "meilleuresreponses.h"
#include "nfg.h"
#include "plateforme.h"
#include "signaux.h"
#include "solutions.h"
#include "verification.h"

namespace lemke {

namespace {

const char* const kMemoireInsuffisante = "**Erreur memoire insuffisante pour ce probleme\n";

// The line of detail after an error message.
void detail(Sortie& out, const std::string& texte) {
  out.message(kPrefixeDetail);
  out.texte(texte);
  out.texte("\n");
}

// Whether `travail` bytes of work fit in the memory the run may
// take: what its bound of memory (--max-memory, or the default from the
// memory available, limitesDe) leaves above what the process holds, and at
// most the machine's memory. Memory is zero-filled row by row as it is
// allocated, so a run that cannot fit would be killed when the memory runs
// out, or pass its bound before the first check, rather than be told so: it
// is refused before it starts. Work below kPetitTravail bytes, or an
// unknown size, refuses nothing.
bool tientEnOctets(Sortie& out, double travail, const Reglages& reglages) {
  constexpr double kPetitTravail = 1048576;
  double octets = memoirePhysique();
  if (const long long borne = limitesDe(reglages).memoireMo; borne > 0) {
    const double reste =
        std::max(0.0, static_cast<double>(borne) * 1048576.0 - memoireDuProcessus());
    octets = octets > 0 ? std::min(octets, reste) : reste;
  }
  if (travail < kPetitTravail || travail < octets || (octets == 0 && memoirePhysique() == 0))
    return true;
  out.message(kMemoireInsuffisante);
  detail(out, formater(out.langue(), "il faudrait %lld Mo de travail pour %lld Mo de memoire",
                       static_cast<long long>(travail / 1048576),
                       static_cast<long long>(octets / 1048576)));
  return false;
}

// Whether `valeurs` numbers of the run's type fit, as tientEnOctets.
bool tientEnMemoire(Sortie& out, double valeurs, const Reglages& reglages) {
  // An exact number: its value and, beyond the smallest, its digits.
  const double parValeur = reglages.exact ? sizeof(Rationnel) + 16.0 : sizeof(double);
  return tientEnOctets(out, valeurs * parValeur, reglages);
}

// Whether the exact values of a problem whose number with the most digits
// is `n` fit in the memory the run may take, as tientEnMemoire: checked when the
// run is exact and those digits are within --max-digits (beyond it the run
// stops at its bound's line, without computing them).
bool tientEnMemoireExacte(Sortie& out, const NombreLePlusLong& n, const Reglages& reglages) {
  if (!reglages.exact || arretAvantCalcul(n, limitesDe(reglages))) return true;
  return tientEnOctets(out, octetsDeLecture(n.chiffres), reglages);
}

// How a run reads: the numbers' characters are kept for the exact road and
// for --nfg, for the certification of a small problem's ending in doubles,
// and for the final check of a game's equilibrium.
FaconDeLire facon(const Reglages& reglages) {
  return FaconDeLire{.garderTextes = reglages.exact || !reglages.nfg.empty(),
                     .ordreTextes = std::max(kOrdreCertifieLCP, kOrdreCertifieJeu),
                     .entreesTextesJeu = kEntreesVerifieesJeu,
                     .exact = reglages.exact};
}

// The line of a game read as payoffs, just after its reading.
const char* const kGainsEnPertes = "#######Gains des joueurs changes en pertes (signe change)\n";

const char* const kRienResolu = "aucun probleme n'a ete resolu";
const char* const kOptionRefusee = "l'option refusee arrete la resolution";

// Whether the open problem file `f`, named `chemin`, is one of Gambit's
// strategic games: its name ends in ".nfg", in any case, and it does not
// begin with the problem file's header "#type:" (such a file reads as it
// always did). Leaves `f` at its beginning.
bool estUnFichierNfg(const std::string& chemin, std::FILE* f) {
  if (chemin.size() < 4 || !f) return false;
  std::string fin = chemin.substr(chemin.size() - 4);
  for (char& c : fin)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (fin != ".nfg") return false;
  char debut[6] = {};
  const std::size_t lu = std::fread(debut, 1, sizeof debut, f);
  std::rewind(f);
  return std::string_view(debut, lu) != "#type:";
}

// The whole content of the open file `f`, or nothing when a read fails.
std::optional<std::string> contenu(std::FILE* f) {
  std::string texte;
  char bloc[1 << 16];
  for (std::size_t lu; (lu = std::fread(bloc, 1, sizeof bloc, f)) > 0;) texte.append(bloc, lu);
  if (std::ferror(f)) return std::nullopt;
  return texte;
}

// The first lines of a game's run, before its reading.
void annoncerJeu(Sortie& out) {
  out.message(
      "\n*******Le modele est un jeu bimatriciel\n*******La methode est un lemke-howson (sur des "
      "matrices de pertes positives)\n");
}

// The game `p` read: refused when it does not fit in memory or --label
// names none of its strategies, else told read (payoffs said by the file
// or by --gains negated once), written by --nfg, and solved. Returns the
// run's status.
int lancerJeu(Sortie& out, ProblemeJeu p, const Reglages& reglages) {
  if (!tientEnMemoire(out, valeursDeTravailJeu(p.m, p.n), reglages) ||
      !tientEnMemoireExacte(out, p.plusLong, reglages)) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  if (reglages.etiquette >= p.m + p.n) {
    out.formateMessage(
        "**Erreur --label %d : les etiquettes du jeu vont de 0 a %d (0 a %d pour le joueur 1, "
        "%d a %d pour le joueur 2)\n",
        reglages.etiquette, p.m + p.n - 1, p.m - 1, p.m, p.m + p.n - 1);
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  out.message("*****Lecture correcte\n");
  Reglages reglagesDuJeu = reglages;
  reglagesDuJeu.gains = reglages.gains || p.gains;
  if (reglagesDuJeu.gains) out.message(kGainsEnPertes);
  out.texte(avertissements(p.malLus, out.langue()));
  if (!reglages.nfg.empty()) {
    // Its numbers are written exactly: none beyond --max-digits.
    const Limites limites = limitesDe(reglages);
    if (arretAvantCalcul(p.plusLong, limites)) {
      out.formateMessage(
          "**NFG : le fichier %s n'est pas ecrit : le nombre de la ligne %lld, colonne %lld a "
          "%lld chiffres, plus que la limite --max-digits (%lld) ; --max-digits 0 leve la "
          "limite\n",
          reglages.nfg.c_str(), p.plusLong.ligne, p.plusLong.colonne, p.plusLong.chiffres,
          limites.chiffres);
    } else {
      ProblemeJeu ecrit = p;
      ecrit.gains = reglagesDuJeu.gains;
      if (const auto echec =
              ecrireFichierEntier(reglages.nfg, texteNfg(ecrit, ""), reglages.fichier))
        out.formateMessage("**NFG : le fichier %s ne peut etre ecrit : %s\n", reglages.nfg.c_str(),
                           std::string(traduire(out.langue(), *echec)).c_str());
    }
  }
  out.message("****Entree dans calcul\n");
  resoudre(out, ProblemeLu(std::move(p)), reglagesDuJeu);
  return 0;
}

// The run of a Gambit file: read whole, then its game as a bimatrix file's.
int executerNfg(Sortie& out, Fichier fichier, const Reglages& reglages) {
  const std::optional<std::string> texte = contenu(fichier.get());
  fichier.reset();
  annoncerJeu(out);
  if (!texte) {
    out.message("**Erreur dans entree nfg\n");
    detail(out, formater(out.langue(), "le fichier ne peut etre lu : %s",
                         std::strerror(errno ? errno : EIO)));
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  FaconDeLire f = facon(reglages);
  std::optional<ProblemeJeu> p = lireNfg(out, *texte, f);
  if (!p) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  return lancerJeu(out, std::move(*p), reglages);
}

}  // namespace

int executerProbleme(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture) {
  // The readers report on their files once the problem is solved; a run
  // that solves nothing says it has none.
  auto sansImage = [&](int statut) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return statut;
  };
  if (!fichier) {
    out.message("**Erreur d'ouverture du fichier\n");
    detail(out, formater(out.langue(), "%s : %s", reglages.fichier.c_str(),
                         erreurOuverture ? std::strerror(erreurOuverture)
                                         : traduire(out.langue(), "ouverture impossible").data()));
    return sansImage(-1);
  }
  if (estUnFichierNfg(reglages.fichier, fichier.get())) {
    try {
      return executerNfg(out, std::move(fichier), reglages);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    out.message(kMemoireInsuffisante);
    detail(out, std::string(traduire(out.langue(), "une allocation a echoue")));
    return sansImage(-1);
  }
  Flux flux(fichier.get());
  std::string motCle;
  if (!lireModele(out, flux, fichier.get(), motCle)) {
    if (ditSesFichiers(reglages)) out.texte("\n");  // that detail ends without a line break
    return sansImage(-1);
  }
  if (motCle == "flcp" && reglages.etiquette >= 0) {
    out.message("**Erreur --label ne s'applique qu'a un jeu bimatriciel\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  if (motCle == "flcp" && reglages.gains) {
    out.message("**Erreur --gains ne s'applique qu'a un jeu bimatriciel\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  if (motCle == "flcp" && !reglages.nfg.empty()) {
    out.message("**Erreur --nfg ne s'applique qu'a un jeu bimatriciel\n");
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  try {
    if (motCle == "flcp") return doFLCP(out, std::move(fichier), flux, reglages);
    if (motCle == "bimatrix") return doBiM(out, std::move(fichier), flux, reglages);
  } catch (const std::bad_alloc&) {
    out.message(kMemoireInsuffisante);
    detail(out, std::string(traduire(out.langue(), "une allocation a echoue")));
    return sansImage(-1);
  } catch (const std::length_error&) {
    out.message(kMemoireInsuffisante);
    detail(out, std::string(traduire(out.langue(), "une allocation a echoue")));
    return sansImage(-1);
  }
  out.message("\n*******le nom du modele ou de la methode n'est pas reconnu\n");
  detail(out, formater(out.langue(), "mot-cle lu : %s ; les modeles connus sont flcp et bimatrix",
                       cite(motCle).c_str()));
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
  if (reglages.verifier && estUnFichierNfg(reglages.fichier, fichier.get())) {
    const std::optional<std::string> texte = contenu(fichier.get());
    return verifierNfg(out, texte ? *texte : std::string(), reglages);
  }
  if (reglages.verifier) return verifierFichier(out, std::move(fichier), reglages, erreurOuverture);
  return executerProbleme(out, std::move(fichier), reglages, erreurOuverture);
}

void controleFin(Sortie& out) {
  out.message("\n ************ Tapez sur ENTREE pour continuer *******\n");
  out.vider();
  abandonnerEntreeTamponnee(stdin);
  lireUnCaractereSaufSignal(stdin);
}

int doFLCP(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages) {
  out.message(
      "\n*******Le modele est un FLCP\n*******La methode utilisee est la classique augmentee\n");
  std::optional<ProblemeLCP> p = lireProblemeLCP(out, flux, facon(reglages));
  fichier.reset();
  if (!p || !tientEnMemoire(out, valeursDeTravailLCP(p->n), reglages) ||
      !tientEnMemoireExacte(out, p->plusLong, reglages)) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  if (reglages.tous && p->n > kOrdreToutesSolutions) {
    out.formateMessage("**Erreur %s\n", raisonOrdreTropGrand(p->n, out.langue()).c_str());
    signalerSansFichiers(out, reglages, kOptionRefusee);
    return kStatutLigneDeCommande;
  }
  out.message("*******Lecture correcte\n");
  out.texte(avertissements(p->malLus, out.langue()));
  out.message("****Entree dans calcul\n");
  resoudre(out, ProblemeLu(std::move(*p)), reglages);
  return 0;
}

int doBiM(Sortie& out, Fichier fichier, Flux& flux, const Reglages& reglages) {
  annoncerJeu(out);
  std::optional<ProblemeJeu> p = lireProblemeJeu(out, flux, facon(reglages));
  fichier.reset();
  if (!p) {
    signalerSansFichiers(out, reglages, kRienResolu);
    return -1;
  }
  return lancerJeu(out, std::move(*p), reglages);
}

}  // namespace lemke
