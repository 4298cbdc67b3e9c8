#include "verification.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "nfg.h"
#include "solutions.h"

namespace lemke {

namespace {

// The ASCII lower case of a word.
std::string minuscules(std::string mot) {
  for (char& c : mot)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return mot;
}

}  // namespace

int verifierFichier(Sortie& out, Fichier fichier, const Reglages& reglages, int erreurOuverture) {
  if (!fichier) {
    out.texte("**Erreur d'ouverture du fichier\n");
    out.texte(kPrefixeDetail + reglages.fichier + " : " +
              (erreurOuverture ? std::strerror(erreurOuverture) : "ouverture impossible") + "\n");
    return -1;
  }
  Flux flux(fichier.get());
  // Where the keyword begins: past "#type:" and the blanks after it, as far
  // as the first bytes show.
  long long ligneMot = 1, colonneMot = 7;
  const std::string debut = flux.apercu();
  for (std::size_t i = 6;
       i < debut.size() && debut[i] != '\0' && std::strchr(" \t\n\v\f\r", debut[i]); ++i) {
    colonneMot = debut[i] == '\n' ? 1 : colonneMot + 1;
    if (debut[i] == '\n') ++ligneMot;
  }
  std::string motCle;
  if (!lireModele(out, flux, fichier.get(), motCle)) {
    out.texte("\n");
    return -1;
  }
  std::vector<Remarque> remarques;
  // What a run with these options would refuse, after the file's remarks.
  std::vector<Remarque> refus;
  const FaconDeLire facon{.garderTextes = false, .remarques = &remarques};
  const std::string connu = minuscules(motCle);
  bool lu = true;
  if (motCle == "flcp") {
    if (reglages.etiquette >= 0)
      refus.push_back({ligneMot, colonneMot,
                       "l'option --label serait refusee : --label ne s'applique qu'a un jeu "
                       "bimatriciel"});
    if (reglages.gains)
      refus.push_back({ligneMot, colonneMot,
                       "l'option --gains serait refusee : --gains ne s'applique qu'a un jeu "
                       "bimatriciel"});
    const long long ligneOrdre = flux.ligne(), colonneOrdre = flux.colonne();
    const std::optional<ProblemeLCP> p = lireProblemeLCP(out, flux, facon);
    lu = p.has_value();
    if (p && reglages.tous && p->n > kOrdreToutesSolutions)
      refus.push_back({ligneOrdre, colonneOrdre,
                       "l'option --all serait refusee : " + raisonOrdreTropGrand(p->n)});
  } else if (motCle == "bimatrix") {
    // The labels follow from the sizes, which begin here.
    const long long ligneTailles = flux.ligne(), colonneTailles = flux.colonne();
    const std::optional<ProblemeJeu> p = lireProblemeJeu(out, flux, facon);
    lu = p.has_value();
    if (p && reglages.etiquette >= p->m + p->n)
      refus.push_back({ligneTailles, colonneTailles,
                       "l'option --label " + std::to_string(reglages.etiquette) +
                           " serait refusee : les etiquettes du jeu vont de 0 a " +
                           std::to_string(p->m + p->n - 1) + " (0 a " + std::to_string(p->m - 1) +
                           " pour le joueur 1, " + std::to_string(p->m) + " a " +
                           std::to_string(p->m + p->n - 1) + " pour le joueur 2)"});
  } else if (connu == "flcp" || connu == "bimatrix") {
    remarques.push_back({ligneMot, colonneMot,
                         "le modele " + cite(motCle) + " n'est reconnu qu'ecrit " + connu +
                             " (les majuscules comptent)"});
  } else {
    remarques.push_back({ligneMot, colonneMot,
                         "le modele " + cite(motCle) +
                             " n'est pas reconnu ; les modeles connus sont flcp et bimatrix"});
  }
  remarques.insert(remarques.end(), refus.begin(), refus.end());
  for (const Remarque& r : remarques)
    out.texte(reglages.fichier + ":" + std::to_string(r.ligne) + ":" + std::to_string(r.colonne) +
              ": " + r.texte + "\n");
  // After a failed read, what was noted before it often explains it.
  if (!lu) return -1;
  out.texte(remarques.empty()
                ? "Rien a signaler dans " + reglages.fichier + "\n"
                : std::to_string(remarques.size()) + " remarque(s) sur " + reglages.fichier + "\n");
  return remarques.empty() ? 0 : 1;
}

int verifierNfg(Sortie& out, const std::string& texte, const Reglages& reglages) {
  const std::optional<ProblemeJeu> p = lireNfg(out, texte);
  if (!p) return -1;
  if (reglages.etiquette >= p->m + p->n) {
    out.texte(reglages.fichier + ":1:1: l'option --label " + std::to_string(reglages.etiquette) +
              " serait refusee : les etiquettes du jeu vont de 0 a " +
              std::to_string(p->m + p->n - 1) + "\n1 remarque(s) sur " + reglages.fichier + "\n");
    return 1;
  }
  out.texte("Rien a signaler dans " + reglages.fichier + "\n");
  return 0;
}

}  // namespace lemke
