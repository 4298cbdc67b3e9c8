#include "execution.h"

#include <optional>

#include "compterendu.h"
#include "doute.h"
#include "equilibres.h"
#include "exact.h"
#include "explication.h"
#include "game.h"
#include "json.h"
#include "lcp.h"
#include "nombres.h"
#include "temoinimage.h"
#include "trace.h"

namespace lemke {

namespace {

// The readers of one run, attached in the order they write.
template <class Nombre>
class Lecteurs {
 public:
  Lecteurs(Sortie& out, const Reglages& r, TemoinDe<Nombre>* autre)
      : compteRendu_(out, r.silencieux) {
    if (!r.silencieux) temoins_.ajouter(&trace_.emplace(out));
    if constexpr (!Arithmetique<Nombre>::exacte) temoins_.ajouter(&surveillance_);
    temoins_.ajouter(&compteRendu_);
    if (r.expliquer) temoins_.ajouter(&explication_.emplace(out, r.regle, !r.silencieux));
    if (!r.image.empty()) temoins_.ajouter(&image_.emplace(out, r.image, r.fichier));
    if (!r.json.empty()) temoins_.ajouter(&json_.emplace(out, r.json, r.fichier, r.jsonTableaux));
    temoins_.ajouter(autre);
  }
  Lecteurs(const Lecteurs&) = delete;
  Lecteurs& operator=(const Lecteurs&) = delete;

  TemoinsDe<Nombre>& temoins() { return temoins_; }
  // What the pivot watch found on path `chemin` (doubles only).
  std::optional<std::string> soupcon(int chemin = 0) const { return surveillance_.soupcon(chemin); }

 private:
  std::optional<TraceDe<Nombre>> trace_;
  SurveillancePivots surveillance_;
  CompteRenduDe<Nombre> compteRendu_;
  std::optional<ExplicationDe<Nombre>> explication_;
  std::optional<ImageDe<Nombre>> image_;
  std::optional<JsonDe<Nombre>> json_;
  TemoinsDe<Nombre> temoins_;
};

Conduite conduiteDe(const Reglages& r) { return Conduite{r.regle, r.etiquette, 0}; }

// The exact values of a block's numbers, from the characters the file gives.
MatriceExact exacte(const Mat& M, const MatriceDe<std::string>& textes) {
  MatriceExact E(M.size());
  for (std::size_t i = 0; i < M.size(); ++i)
    for (std::size_t j = 0; j < M[i].size(); ++j)
      E[i].push_back(rationnelDuTexte(textes[i][j], M[i][j]));
  return E;
}

}  // namespace

template <>
ProblemeLCPDe<double> enNombres(const ProblemeLCP& p) {
  return {p.M, Vd(p.q.begin(), p.q.begin() + (p.n > 0 ? p.n : 0))};
}
template <>
ProblemeLCPDe<Rationnel> enNombres(const ProblemeLCP& p) {
  VecteurExact q;
  for (int i = 0; i < p.n; ++i) q.push_back(rationnelDuTexte(p.texteQ[i], p.q[i]));
  return {exacte(p.M, p.texteM), std::move(q)};
}
template <>
ProblemeJeuDe<double> enNombres(const ProblemeJeu& p) {
  return {p.A, p.B};
}
template <>
ProblemeJeuDe<Rationnel> enNombres(const ProblemeJeu& p) {
  return {exacte(p.A, p.texteA), exacte(p.B, p.texteB)};
}

namespace {

// The problem in the number type of the run; doubles are taken over
// without a copy.
template <class Nombre>
ProblemeLCPDe<Nombre> prendre(ProblemeLCP&& lu) {
  if constexpr (std::is_same_v<Nombre, double>) {
    lu.q.resize(lu.n > 0 ? lu.n : 0);
    return {std::move(lu.M), std::move(lu.q)};
  } else {
    return enNombres<Nombre>(lu);
  }
}
template <class Nombre>
ProblemeJeuDe<Nombre> prendre(ProblemeJeu&& lu) {
  if constexpr (std::is_same_v<Nombre, double>)
    return {std::move(lu.A), std::move(lu.B)};
  else
    return enNombres<Nombre>(lu);
}

template <class Nombre>
void executer(Sortie& out, ProblemeLCP&& lu, const Reglages& r) {
  resoudreLCPLu(out, prendre<Nombre>(std::move(lu)), r);
}
template <class Nombre>
void executer(Sortie& out, ProblemeJeu&& lu, const Reglages& r) {
  if (r.tous)
    resoudreTousLu(out, prendre<Nombre>(std::move(lu)), r);
  else
    resoudreJeuLu(out, prendre<Nombre>(std::move(lu)), r);
}

}  // namespace

void resoudre(Sortie& out, ProblemeLu probleme, const Reglages& reglages) {
  std::visit(
      [&](auto& lu) {
        if (reglages.exact)
          executer<Rationnel>(out, std::move(lu), reglages);
        else
          executer<double>(out, std::move(lu), reglages);
      },
      probleme);
}

template <class Nombre>
ReponseLCPDe<Nombre> resoudreLCPLu(Sortie& out, const ProblemeLCPDe<Nombre>& p,
                                   const Reglages& reglages, TemoinDe<Nombre>* autre) {
  Lecteurs<Nombre> lecteurs(out, reglages, autre);
  TemoinsDe<Nombre>& temoins = lecteurs.temoins();
  const int n = static_cast<int>(p.q.size());
  temoins.problemeLCP(p.M, p.q);
  ReponseLCPDe<Nombre> reponse;
  reponse.resultat = resoudreLCP(p.M, p.q, conduiteDe(reglages), &temoins);
  if (reponse.resolu()) {
    std::tie(reponse.w, reponse.z) = solutionDeLaBase(reponse.resultat.systeme);
    reponse.doute = lecteurs.soupcon();
    if (!reponse.doute)
      reponse.doute = Arithmetique<Nombre>::douteLCP(p.M, p.q, reponse.w, reponse.z);
  } else {
    reponse.doute = lecteurs.soupcon();  // the ray may be an artefact of rounding
    reponse.rayonSansPreuve = reponse.resultat.issue.fin == Fin::Rayon && rayonSansPreuve(p.M, n);
  }
  temoins.reponseLCP(reponse);
  return reponse;
}

template <class Nombre>
ReponseJeuDe<Nombre> resoudreJeuLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                   const Reglages& reglages, TemoinDe<Nombre>* autre) {
  Lecteurs<Nombre> lecteurs(out, reglages, autre);
  TemoinsDe<Nombre>& temoins = lecteurs.temoins();
  const int m = static_cast<int>(p.A.size());
  temoins.problemeJeu(p.A, p.B);
  ReponseJeuDe<Nombre> reponse;
  reponse.resultat = resoudreJeu(p.A, p.B, conduiteDe(reglages), &temoins);
  if (reponse.resolu()) {
    const VecteurDe<Nombre> z = solutionDeLaBase(reponse.resultat.systeme).second;
    reponse.x.assign(z.begin(), z.begin() + m);
    reponse.y.assign(z.begin() + m, z.end());
    Arithmetique<Nombre>::normaliser(reponse.x);
    Arithmetique<Nombre>::normaliser(reponse.y);
    reponse.doute = lecteurs.soupcon();
    if (!reponse.doute)
      reponse.doute = Arithmetique<Nombre>::douteJeu(p.A, p.B, reponse.x, reponse.y);
  }
  temoins.reponseJeu(reponse);
  return reponse;
}

template <class Nombre>
EquilibresDe<Nombre> resoudreTousLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                    const Reglages& reglages, TemoinDe<Nombre>* autre) {
  Lecteurs<Nombre> lecteurs(out, reglages, autre);
  TemoinsDe<Nombre>& temoins = lecteurs.temoins();
  const int m = static_cast<int>(p.A.size());
  temoins.problemeJeu(p.A, p.B);
  const MatriceDe<Nombre> M = matriceDuJeu(p.A, p.B, &temoins);
  const SystemeDe<Nombre> initial = systemeInitial(M, VecteurDe<Nombre>(M.size(), Nombre(-1)));
  EquilibresDe<Nombre> trouves =
      tousLesEquilibres(initial, m, p.A, p.B, conduiteDe(reglages), &temoins);
  for (EquilibreDe<Nombre>& e : trouves.equilibres) {
    e.doute = lecteurs.soupcon(e.atteintPar.front());
    if (!e.doute) e.doute = Arithmetique<Nombre>::douteJeu(p.A, p.B, e.x, e.y);
  }
  temoins.reponseTous(trouves);
  return trouves;
}

#define LEMKE_EXECUTION(Nombre)                                                       \
  template ReponseLCPDe<Nombre> resoudreLCPLu(Sortie&, const ProblemeLCPDe<Nombre>&,  \
                                              const Reglages&, TemoinDe<Nombre>*);    \
  template ReponseJeuDe<Nombre> resoudreJeuLu(Sortie&, const ProblemeJeuDe<Nombre>&,  \
                                              const Reglages&, TemoinDe<Nombre>*);    \
  template EquilibresDe<Nombre> resoudreTousLu(Sortie&, const ProblemeJeuDe<Nombre>&, \
                                               const Reglages&, TemoinDe<Nombre>*);
LEMKE_EXECUTION(double)
LEMKE_EXECUTION(Rationnel)
#undef LEMKE_EXECUTION

}  // namespace lemke
