#include "execution.h"

#include <algorithm>
#include <optional>

#include "avancement.h"
#include "certification.h"
#include "compterendu.h"
#include "doute.h"
#include "equilibres.h"
#include "exact.h"
#include "explication.h"
#include "game.h"
#include "garde.h"
#include "image.h"
#include "json.h"
#include "latex.h"
#include "lcp.h"
#include "nombres.h"
#include "plateforme.h"
#include "temoinimage.h"
#include "trace.h"

namespace lemke {

namespace {

// The readers of one run, attached in the order they write.
template <class Nombre>
class Lecteurs {
 public:
  Lecteurs(Sortie& out, const Reglages& r, TemoinDe<Nombre>* autre)
      : garde_(limitesDe(r)), compteRendu_(out, r.silencieux) {
    if (!r.silencieux) temoins_.ajouter(&trace_.emplace(out));
    if constexpr (!Arithmetique<Nombre>::exacte) temoins_.ajouter(&surveillance_);
    temoins_.ajouter(&garde_);
    // A trace on the same terminal shows the progress by itself, and its
    // lines would run into the line of progress.
    if (r.progres && estUnTerminal(stderr) && (r.silencieux || !estUnTerminal(stdout)))
      temoins_.ajouter(&avancement_.emplace(stderr));
    temoins_.ajouter(&compteRendu_);
    if (r.expliquer) temoins_.ajouter(&explication_.emplace(out, r.regle, !r.silencieux));
    if (!r.image.empty()) temoins_.ajouter(&image_.emplace(out, r.image, r.fichier));
    if (!r.json.empty()) temoins_.ajouter(&json_.emplace(out, r.json, r.fichier, r.jsonTableaux));
    if (!r.latex.empty())
      temoins_.ajouter(&latex_.emplace(out, r.latex, r.fichier, r.latexAutonome));
    temoins_.ajouter(autre);
  }
  Lecteurs(const Lecteurs&) = delete;
  Lecteurs& operator=(const Lecteurs&) = delete;

  TemoinsDe<Nombre>& temoins() { return temoins_; }
  // What the pivot watch found on path `chemin` (doubles only).
  std::optional<std::string> soupcon(int chemin = 0) const { return surveillance_.soupcon(chemin); }
  // The limit that stopped the run, if one did.
  const std::optional<Interruption>& interruption() const { return garde_.interruption(); }

 private:
  std::optional<TraceDe<Nombre>> trace_;
  SurveillancePivots surveillance_;
  GardeDe<Nombre> garde_;
  std::optional<AvancementDe<Nombre>> avancement_;
  CompteRenduDe<Nombre> compteRendu_;
  std::optional<ExplicationDe<Nombre>> explication_;
  std::optional<ImageDe<Nombre>> image_;
  std::optional<JsonDe<Nombre>> json_;
  std::optional<LatexDe<Nombre>> latex_;
  TemoinsDe<Nombre> temoins_;
};

// A failed certification, with what the pivot watch saw when it saw
// anything: the likely cause.
std::optional<std::string> avecSoupcon(std::optional<std::string> echec,
                                       const std::optional<std::string>& soupcon) {
  if (echec && soupcon) *echec += " (" + *soupcon + ")";
  return echec;
}

Conduite conduiteDe(const Reglages& r) { return Conduite{r.regle, r.etiquette, 0, r.fils}; }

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

// The exact values of a problem read in doubles, for the certification of
// its ending: when the reader kept the texts and the problem is small enough.
std::optional<ProblemeLCPDe<Rationnel>> ecritDe(const ProblemeLCP& lu) {
  const bool textes = static_cast<int>(lu.texteQ.size()) == lu.n &&
                      static_cast<int>(lu.texteM.size()) == lu.n;
  if (lu.n < 1 || lu.n > kOrdreCertifieLCP || !textes) return std::nullopt;
  return enNombres<Rationnel>(lu);
}
std::optional<ProblemeJeuDe<Rationnel>> ecritDe(const ProblemeJeu& lu) {
  const bool textes = static_cast<int>(lu.texteA.size()) == lu.m &&
                      static_cast<int>(lu.texteB.size()) == lu.m;
  if (lu.m + lu.n > kOrdreCertifieJeu || !textes) return std::nullopt;
  return enNombres<Rationnel>(lu);
}

template <class Probleme>
auto pointeur(const std::optional<Probleme>& p) {
  return p ? &*p : nullptr;
}

// Payoffs to maximise made losses to minimise: every entry negated (as
// 0 - a, so that a payoff of 0 stays a loss of 0, not -0).
template <class Nombre>
void enPertes(MatriceDe<Nombre>& gains) {
  for (VecteurDe<Nombre>& ligne : gains)
    for (Nombre& a : ligne) a = Nombre(0) - a;
}

template <class Nombre>
void executer(Sortie& out, ProblemeLCP&& lu, const Reglages& r) {
  if constexpr (Arithmetique<Nombre>::exacte) {
    resoudreLCPLu<Nombre>(out, prendre<Nombre>(std::move(lu)), r);
  } else {
    const auto ecrit = ecritDe(lu);
    resoudreLCPLu<Nombre>(out, prendre<Nombre>(std::move(lu)), r, nullptr, pointeur(ecrit));
  }
}
template <class Nombre>
void executer(Sortie& out, ProblemeJeu&& lu, const Reglages& r) {
  std::optional<ProblemeJeuDe<Rationnel>> ecrit;
  if constexpr (!Arithmetique<Nombre>::exacte) ecrit = ecritDe(lu);
  ProblemeJeuDe<Nombre> p = prendre<Nombre>(std::move(lu));
  if (r.gains) {
    enPertes(p.A);
    enPertes(p.B);
    if (ecrit) {
      enPertes(ecrit->A);
      enPertes(ecrit->B);
    }
  }
  if (r.tous)
    resoudreTousLu<Nombre>(out, p, r, nullptr, pointeur(ecrit));
  else
    resoudreJeuLu<Nombre>(out, p, r, nullptr, pointeur(ecrit));
}

// The equilibria of a search in doubles, certified exactly: the equilibria
// whose base gives no exact equilibrium are taken off the list (their paths
// then reach nothing and say why), and those of equal exact strategies
// merged.
void certifierTous(EquilibresDe<double>& e, const ProblemeJeuDe<Rationnel>& ecrit) {
  std::vector<EquilibreDe<double>> gardes;
  std::vector<EquilibreExact> exacts;
  std::vector<int> nouveau(e.equilibres.size(), -1);
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    EquilibreDe<double>& q = e.equilibres[i];
    EquilibreExact x = certifierJeu(ecrit.A, ecrit.B, q.base, q.x, q.y);
    if (x.echec) {
      for (int c : q.atteintPar) e.chemins[c].doute = x.echec;
      continue;
    }
    std::size_t j = 0;
    while (j < exacts.size() && !(exacts[j].x == x.x && exacts[j].y == x.y)) ++j;
    if (j == exacts.size()) {
      q.doute.reset();
      gardes.push_back(std::move(q));
      exacts.push_back(std::move(x));
    } else {
      std::vector<int>& par = gardes[j].atteintPar;
      par.insert(par.end(), q.atteintPar.begin(), q.atteintPar.end());
      std::sort(par.begin(), par.end());
    }
    nouveau[i] = static_cast<int>(j);
  }
  for (Chemin& c : e.chemins)
    if (c.arrivee >= 0) c.arrivee = nouveau[c.arrivee];
  e.equilibres = std::move(gardes);
}

}  // namespace

bool ecritDesFichiers(const Reglages& r) {
  return !r.image.empty() || !r.json.empty() || !r.latex.empty();
}

void signalerSansFichiers(Sortie& out, const Reglages& r, const std::string& raison) {
  if (!r.image.empty()) signalerSansImage(out, raison);
  if (!r.json.empty()) signalerSansJson(out, raison);
  if (!r.latex.empty()) signalerSansLatex(out, raison);
}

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
                                   const Reglages& reglages, TemoinDe<Nombre>* autre,
                                   const ProblemeLCPDe<Rationnel>* ecrit) {
  Lecteurs<Nombre> lecteurs(out, reglages, autre);
  TemoinsDe<Nombre>& temoins = lecteurs.temoins();
  const int n = static_cast<int>(p.q.size());
  temoins.problemeLCP(p.M, p.q);
  ReponseLCPDe<Nombre> reponse;
  reponse.resultat = resoudreLCP(p.M, p.q, conduiteDe(reglages), &temoins);
  const Issue& issue = reponse.resultat.issue;
  if (reponse.resolu()) std::tie(reponse.w, reponse.z) = solutionDeLaBase(reponse.resultat.systeme);
  if (issue.fin == Fin::Interrompu) reponse.interruption = lecteurs.interruption();
  if constexpr (!Arithmetique<Nombre>::exacte) {
    if (ecrit) {
      const Certificat c = certifierLCP(ecrit->M, ecrit->q, reponse.resultat.systeme.base, issue,
                                        reponse.w, reponse.z);
      reponse.doute = avecSoupcon(c.echec, lecteurs.soupcon());
      reponse.rayonSansPreuve = c.rayonExact && rayonSansPreuve(ecrit->M, n);
      temoins.reponseLCP(reponse);
      return reponse;
    }
  }
  // The ray may be an artefact of rounding too, or of an overflow.
  reponse.doute = lecteurs.soupcon();
  if constexpr (!Arithmetique<Nombre>::exacte) {
    if (!reponse.doute && !reponse.resolu())
      reponse.doute = nonFini(reponse.resultat.systeme.q, "q");
    if (!reponse.doute && issue.fin == Fin::Rayon)
      reponse.doute = rayonDuAuDepart(reponse.resultat.systeme, issue.entrant);
  }
  if (reponse.resolu() && !reponse.doute)
    reponse.doute = Arithmetique<Nombre>::douteLCP(p.M, p.q, reponse.w, reponse.z);
  reponse.rayonSansPreuve = issue.fin == Fin::Rayon && rayonSansPreuve(p.M, n);
  temoins.reponseLCP(reponse);
  return reponse;
}

template <class Nombre>
ReponseJeuDe<Nombre> resoudreJeuLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                   const Reglages& reglages, TemoinDe<Nombre>* autre,
                                   const ProblemeJeuDe<Rationnel>* ecrit) {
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
    if constexpr (!Arithmetique<Nombre>::exacte) {
      if (ecrit)
        reponse.doute = avecSoupcon(
            certifierJeu(ecrit->A, ecrit->B, reponse.resultat.systeme.base, reponse.x, reponse.y)
                .echec,
            lecteurs.soupcon());
    }
    if (!ecrit) {
      reponse.doute = lecteurs.soupcon();
      if (!reponse.doute)
        reponse.doute = Arithmetique<Nombre>::douteJeu(p.A, p.B, reponse.x, reponse.y);
    }
  } else if (reponse.resultat.issue.fin == Fin::Interrompu) {
    reponse.interruption = lecteurs.interruption();
  }
  temoins.reponseJeu(reponse);
  return reponse;
}

template <class Nombre>
EquilibresDe<Nombre> resoudreTousLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                    const Reglages& reglages, TemoinDe<Nombre>* autre,
                                    const ProblemeJeuDe<Rationnel>* ecrit) {
  Lecteurs<Nombre> lecteurs(out, reglages, autre);
  TemoinsDe<Nombre>& temoins = lecteurs.temoins();
  const int m = static_cast<int>(p.A.size());
  temoins.problemeJeu(p.A, p.B);
  const MatriceDe<Nombre> M = matriceDuJeu(p.A, p.B, &temoins);
  const SystemeDe<Nombre> initial = systemeInitial(M, VecteurDe<Nombre>(M.size(), Nombre(-1)));
  EquilibresDe<Nombre> trouves =
      tousLesEquilibres(initial, m, p.A, p.B, conduiteDe(reglages), &temoins);
  if constexpr (!Arithmetique<Nombre>::exacte) {
    if (ecrit) certifierTous(trouves, *ecrit);
  }
  if (!ecrit)
    for (EquilibreDe<Nombre>& e : trouves.equilibres) {
      e.doute = lecteurs.soupcon(e.atteintPar.front());
      if (!e.doute) e.doute = Arithmetique<Nombre>::douteJeu(p.A, p.B, e.x, e.y);
    }
  if (trouves.interrompue) trouves.interruption = lecteurs.interruption();
  temoins.reponseTous(trouves);
  return trouves;
}

#define LEMKE_EXECUTION(Nombre)                                                       \
  template ReponseLCPDe<Nombre> resoudreLCPLu(Sortie&, const ProblemeLCPDe<Nombre>&,  \
                                              const Reglages&, TemoinDe<Nombre>*,     \
                                              const ProblemeLCPDe<Rationnel>*);       \
  template ReponseJeuDe<Nombre> resoudreJeuLu(Sortie&, const ProblemeJeuDe<Nombre>&,  \
                                              const Reglages&, TemoinDe<Nombre>*,     \
                                              const ProblemeJeuDe<Rationnel>*);       \
  template EquilibresDe<Nombre> resoudreTousLu(Sortie&, const ProblemeJeuDe<Nombre>&, \
                                               const Reglages&, TemoinDe<Nombre>*,    \
                                               const ProblemeJeuDe<Rationnel>*);
LEMKE_EXECUTION(double)
LEMKE_EXECUTION(Rationnel)
#undef LEMKE_EXECUTION

}  // namespace lemke
