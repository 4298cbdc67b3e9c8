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
    out.message("**Erreur d'ouverture du fichier\n");
    out.message(kPrefixeDetail);
    out.formateMessage("%s : %s\n", reglages.fichier.c_str(),
                       erreurOuverture ? std::strerror(erreurOuverture)
                                       : traduire(out.langue(), "ouverture impossible").data());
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
  // Under --exact the characters are kept, as a run keeps them, so that a
  // decimal beyond the doubles reads as it does there.
  const FaconDeLire facon{
      .garderTextes = reglages.exact, .remarques = &remarques, .exact = reglages.exact};
  const Langue l = out.langue();
  const std::string connu = minuscules(motCle);
  bool lu = true;
  if (motCle == "flcp") {
    if (reglages.etiquette >= 0)
      refus.push_back({ligneMot, colonneMot,
                       std::string(traduire(l,
                                            "l'option --label serait refusee : --label ne "
                                            "s'applique qu'a un jeu bimatriciel"))});
    if (reglages.gains)
      refus.push_back({ligneMot, colonneMot,
                       std::string(traduire(l,
                                            "l'option --gains serait refusee : --gains ne "
                                            "s'applique qu'a un jeu bimatriciel"))});
    const long long ligneOrdre = flux.ligne(), colonneOrdre = flux.colonne();
    const std::optional<ProblemeLCP> p = lireProblemeLCP(out, flux, facon);
    lu = p.has_value();
    if (p && reglages.tous && p->n > kOrdreToutesSolutions)
      refus.push_back({ligneOrdre, colonneOrdre,
                       formater(l, "l'option --all serait refusee : %s",
                                raisonOrdreTropGrand(p->n, l).c_str())});
  } else if (motCle == "bimatrix") {
    // The labels follow from the sizes, which begin here.
    const long long ligneTailles = flux.ligne(), colonneTailles = flux.colonne();
    const std::optional<ProblemeJeu> p = lireProblemeJeu(out, flux, facon);
    lu = p.has_value();
    if (p && reglages.etiquette >= p->m + p->n)
      refus.push_back(
          {ligneTailles, colonneTailles,
           formater(l,
                    "l'option --label %d serait refusee : les etiquettes du jeu vont "
                    "de 0 a %d (0 a %d pour le joueur 1, %d a %d pour le joueur 2)",
                    reglages.etiquette, p->m + p->n - 1, p->m - 1, p->m, p->m + p->n - 1)});
  } else if (connu == "flcp" || connu == "bimatrix") {
    remarques.push_back(
        {ligneMot, colonneMot,
         formater(l, "le modele %s n'est reconnu qu'ecrit %s (les majuscules comptent)",
                  cite(motCle).c_str(), connu.c_str())});
  } else {
    remarques.push_back({ligneMot, colonneMot,
                         formater(l,
                                  "le modele %s n'est pas reconnu ; les modeles connus sont flcp "
                                  "et bimatrix",
                                  cite(motCle).c_str())});
  }
  remarques.insert(remarques.end(), refus.begin(), refus.end());
  for (const Remarque& r : remarques)
    out.texte(reglages.fichier + ":" + std::to_string(r.ligne) + ":" + std::to_string(r.colonne) +
              ": " + r.texte + "\n");
  // After a failed read, what was noted before it often explains it.
  if (!lu) return -1;
  if (remarques.empty())
    out.formateMessage("Rien a signaler dans %s\n", reglages.fichier.c_str());
  else
    out.formateMessage("%zu remarque(s) sur %s\n", remarques.size(), reglages.fichier.c_str());
  return remarques.empty() ? 0 : 1;
}

int verifierNfg(Sortie& out, const std::string& texte, const Reglages& reglages) {
  const std::optional<ProblemeJeu> p = lireNfg(out, texte);
  if (!p) return -1;
  if (reglages.etiquette >= p->m + p->n) {
    out.formateMessage(
        "%s:1:1: l'option --label %d serait refusee : les etiquettes du jeu vont de 0 a %d\n",
        reglages.fichier.c_str(), reglages.etiquette, p->m + p->n - 1);
    out.formateMessage("%zu remarque(s) sur %s\n", std::size_t{1}, reglages.fichier.c_str());
    return 1;
  }
  out.formateMessage("Rien a signaler dans %s\n", reglages.fichier.c_str());
  return 0;
}

}  // namespace lemke
