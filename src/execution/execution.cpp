#include "execution.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "arithmetique.h"
#include "avancement.h"
#include "base.h"
#include "certification.h"
#include "compterendu.h"
#include "controle.h"
#include "doute.h"
#include "ensembles.h"
#include "enumeration.h"
#include "equilibres.h"
#include "exact.h"
#include "explication.h"
#include "game.h"
#include "garde.h"
#include "image.h"
#include "json.h"
#include "latex.h"
#include "lcp.h"
#include "lecteurimage.h"
#include "plateforme.h"
#include "solutions.h"
#include "trace.h"

namespace lemke {

namespace {

// The readers of one run, attached in the order they write.
template <class Nombre>
class Lecteurs {
 public:
  Lecteurs(Sortie& out, const Reglages& r, TemoinDe<Nombre>* autre)
      : garde_(limitesDe(r)), compteRendu_(out, r.silencieux, r.silencieux && r.tous) {
    if (!r.silencieux) temoins_.ajouter(&trace_.emplace(out));
    if constexpr (!Arithmetique<Nombre>::exacte) temoins_.ajouter(&surveillance_);
    temoins_.ajouter(&garde_);
    // A trace on the same terminal shows the progress by itself, and its
    // lines would run into the line of progress.
    if (r.progres && estUnTerminal(stderr) && (r.silencieux || !estUnTerminal(stdout)))
      temoins_.ajouter(&avancement_.emplace(stderr));
    temoins_.ajouter(&compteRendu_);
    if (r.expliquer) temoins_.ajouter(&explication_.emplace(out, r.regle, !r.silencieux));
    Sortie& fichiers = r.fichiersSansLigne ? muette_ : out;
    if (!r.image.empty()) temoins_.ajouter(&image_.emplace(fichiers, r.image, r.fichier));
    if (!r.json.empty())
      temoins_.ajouter(&json_.emplace(fichiers, r.json, r.fichier, r.jsonTableaux));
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
  Sortie muette_;  // where the file readers' lines go when they say nothing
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

// The exact strategies of an equilibrium.
using StrategiesExactes = std::pair<VecteurExact, VecteurExact>;

// The equilibria of a search in doubles, certified exactly: the equilibria
// whose base gives no exact equilibrium are taken off the list (their paths
// then reach nothing and say why), and those of equal exact strategies
// merged. Gives the exact strategies of those kept.
std::vector<StrategiesExactes> certifierTous(EquilibresDe<double>& e,
                                             const ProblemeJeuDe<Rationnel>& ecrit) {
  std::vector<EquilibreDe<double>> gardes;
  std::vector<StrategiesExactes> exacts;
  std::vector<int> nouveau(e.equilibres.size(), -1);
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    EquilibreDe<double>& q = e.equilibres[i];
    EquilibreExact x = certifierJeu(ecrit.A, ecrit.B, q.base, q.x, q.y);
    if (x.echec) {
      for (int c : q.atteintPar) e.chemins[c].doute = x.echec;
      continue;
    }
    std::size_t j = 0;
    while (j < exacts.size() && !(exacts[j].first == x.x && exacts[j].second == x.y)) ++j;
    if (j == exacts.size()) {
      q.doute.reset();
      gardes.push_back(std::move(q));
      exacts.emplace_back(std::move(x.x), std::move(x.y));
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
  return exacts;
}

// An exact number in the number type of a run.
template <class Nombre>
Nombre depuisExact(const Rationnel& r) {
  if constexpr (std::is_same_v<Nombre, double>)
    return enDouble(r);
  else
    return r;
}
template <class Nombre>
VecteurDe<Nombre> depuisExact(const VecteurExact& v) {
  VecteurDe<Nombre> r;
  for (const Rationnel& a : v) r.push_back(depuisExact<Nombre>(a));
  return r;
}

// Whether the doubles a stand for the exact values e, as the certification
// allows.
bool prochesDe(const Vd& a, const VecteurExact& e) {
  const Vd d = enDouble(e);
  double plus = 1;
  for (double v : d) plus = std::max(plus, std::abs(v));
  for (std::size_t i = 0; i < d.size(); ++i)
    if (!(std::abs(a[i] - d[i]) <= kEcartCertifie * plus)) return false;
  return true;
}

// Whether an equilibrium of the paths has the strategies x and y: equal to
// its exact ones when known, else close to its doubles.
template <class Nombre>
bool memesStrategies(const EquilibreDe<Nombre>& e, const StrategiesExactes* exacts,
                     const VecteurExact& x, const VecteurExact& y) {
  if constexpr (Arithmetique<Nombre>::exacte) {
    return e.x == x && e.y == y;
  } else {
    if (exacts) return exacts->first == x && exacts->second == y;
    return prochesDe(e.x, x) && prochesDe(e.y, y);
  }
}

// The list of the paths completed by the enumeration of every extreme
// equilibrium of the game (A, B), the losses as given, exactly: those no
// path reaches added after the others, then the maximal convex sets.
// `exacts`, when given, holds the exact strategies of the paths'
// equilibria. A witness that asks the run to stop ends the enumeration,
// and the list is then incomplete.
template <class Nombre>
void completer(EquilibresDe<Nombre>& e, const MatriceExact& A, const MatriceExact& B,
               const std::vector<StrategiesExactes>* exacts, TemoinsDe<Nombre>& temoins) {
  if (e.interrompue) return;
  const EquilibresExtremes x = enumererEquilibres(
      A, B,
      [&](long long trouves) {
        temoins.etapeEnumeration(trouves);
        return temoins.arretDemande();
      },
      !Arithmetique<Nombre>::exacte);
  const std::size_t parChemins = e.equilibres.size();
  std::vector<int> indices;
  for (const auto& [a, b] : x.paires) {
    const VecteurExact& xa = x.strategies1[a];
    const VecteurExact& yb = x.strategies2[b];
    std::size_t i = 0;
    while (i < parChemins &&
           !memesStrategies(e.equilibres[i], exacts ? &(*exacts)[i] : nullptr, xa, yb))
      ++i;
    if (i == parChemins) {
      EquilibreDe<Nombre> nouveau;
      nouveau.x = depuisExact<Nombre>(xa);
      nouveau.y = depuisExact<Nombre>(yb);
      const ControleJeuDe<Rationnel> pertes =
          controlerJeu(A, B, xa, yb, static_cast<int>(xa.size()), static_cast<int>(yb.size()));
      nouveau.perte1 = depuisExact<Nombre>(pertes.perte1);
      nouveau.perte2 = depuisExact<Nombre>(pertes.perte2);
      i = e.equilibres.size();
      e.equilibres.push_back(std::move(nouveau));
    }
    indices.push_back(static_cast<int>(i));
  }
  if (!x.complete) {
    e.interrompue = true;
    return;
  }
  bool arrete = false;
  std::vector<std::vector<int>> ensembles = ensemblesConvexes(x.paires, [&]() {
    arrete = arrete || temoins.arretDemande();
    return arrete;
  });
  if (arrete) {
    e.interrompue = true;
    return;
  }
  for (std::vector<int>& ensemble : ensembles) {
    for (int& p : ensemble) p = indices[p];
    std::sort(ensemble.begin(), ensemble.end());
  }
  std::sort(ensembles.begin(), ensembles.end());
  e.ensembles = std::move(ensembles);
  e.complet = true;
}

// The exact values of doubles.
VecteurExact exacteDesDoubles(const Vd& v) {
  VecteurExact e;
  for (double a : v) e.push_back(rationnelDuDouble(a));
  return e;
}
MatriceExact exacteDesDoubles(const Mat& M) {
  MatriceExact E;
  for (const Vd& ligne : M) E.push_back(exacteDesDoubles(ligne));
  return E;
}

// A list of exact solutions in the run's number type.
template <class Nombre>
std::vector<SolutionLCPDe<Nombre>> enNombresDuRun(std::vector<SolutionLCPDe<Rationnel>>&& v) {
  if constexpr (Arithmetique<Nombre>::exacte) {
    return std::move(v);
  } else {
    std::vector<SolutionLCPDe<double>> d;
    for (const SolutionLCPDe<Rationnel>& x : v) d.push_back({enDouble(x.w), enDouble(x.z)});
    return d;
  }
}

// Every solution of the LCP p, enumerated exactly from the numbers as
// written (`ecrit`, in doubles when given; else the exact values of the
// doubles), with the one of Lemke's method `lemke` named, the search
// stopping when a reader asks.
template <class Nombre>
SolutionsLCPDe<Nombre> solutionsDe(const ProblemeLCPDe<Nombre>& p,
                                   const ProblemeLCPDe<Rationnel>* ecrit,
                                   const ReponseLCPDe<Nombre>& lemke, TemoinsDe<Nombre>& temoins) {
  const auto arret = [&temoins] {
    temoins.rechercheDeSolutions();
    return temoins.arretDemande();
  };
  SolutionsLCPDe<Rationnel> exactes;
  if constexpr (Arithmetique<Nombre>::exacte) {
    (void)ecrit;
    exactes = toutesLesSolutions(p.M, p.q, arret);
  } else if (ecrit) {
    exactes = toutesLesSolutions(ecrit->M, ecrit->q, arret);
  } else {
    exactes = toutesLesSolutions(exacteDesDoubles(p.M), exacteDesDoubles(p.q), arret);
  }
  SolutionsLCPDe<Nombre> s;
  if (lemke.resolu() && !lemke.doute)
    for (std::size_t i = 0; i < exactes.solutions.size() && s.trouveeParLemke < 0; ++i) {
      const SolutionLCPDe<Rationnel>& x = exactes.solutions[i];
      bool meme;
      if constexpr (Arithmetique<Nombre>::exacte)
        meme = x.w == lemke.w && x.z == lemke.z;
      else
        meme = prochesDe(lemke.w, x.w) && prochesDe(lemke.z, x.z);
      if (meme) s.trouveeParLemke = static_cast<int>(i);
    }
  s.solutions = enNombresDuRun<Nombre>(std::move(exactes.solutions));
  s.directions = enNombresDuRun<Nombre>(std::move(exactes.directions));
  s.ensembles = std::move(exactes.ensembles);
  s.pMatrice = exactes.pMatrice;
  s.ligneSansSolution = exactes.ligneSansSolution;
  s.interrompue = exactes.interrompue;
  return s;
}

}  // namespace

bool ditSesFichiers(const Reglages& r) {
  return !r.fichiersSansLigne && (!r.image.empty() || !r.json.empty() || !r.latex.empty());
}

void signalerSansFichiers(Sortie& out, const Reglages& r, const std::string& raison) {
  if (!ditSesFichiers(r)) return;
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
  bool certifie = false;
  if constexpr (!Arithmetique<Nombre>::exacte) {
    if (ecrit) {
      const Certificat c = certifierLCP(ecrit->M, ecrit->q, reponse.resultat.systeme.base, issue,
                                        reponse.w, reponse.z);
      reponse.doute = avecSoupcon(c.echec, lecteurs.soupcon());
      reponse.rayonSansPreuve = c.rayonExact && rayonSansPreuve(ecrit->M, n);
      certifie = true;
    }
  }
  if (!certifie) {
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
  }
  temoins.reponseLCP(reponse);
  if (reglages.tous) {
    SolutionsLCPDe<Nombre> toutes = solutionsDe(p, ecrit, reponse, temoins);
    if (toutes.interrompue) toutes.interruption = lecteurs.interruption();
    temoins.reponseSolutionsLCP(toutes);
  }
  temoins.finExecution();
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
  temoins.finExecution();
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
  std::vector<StrategiesExactes> exacts;
  if constexpr (!Arithmetique<Nombre>::exacte) {
    if (ecrit) exacts = certifierTous(trouves, *ecrit);
  }
  if (!ecrit)
    for (EquilibreDe<Nombre>& e : trouves.equilibres) {
      e.doute = lecteurs.soupcon(e.atteintPar.front());
      if (!e.doute) e.doute = Arithmetique<Nombre>::douteJeu(p.A, p.B, e.x, e.y);
    }
  if constexpr (Arithmetique<Nombre>::exacte) {
    completer(trouves, p.A, p.B, nullptr, temoins);
  } else if (ecrit) {
    completer(trouves, ecrit->A, ecrit->B, &exacts, temoins);
  } else {
    completer(trouves, exacteDesDoubles(p.A), exacteDesDoubles(p.B), nullptr, temoins);
  }
  if (trouves.interrompue) trouves.interruption = lecteurs.interruption();
  temoins.reponseTous(trouves);
  temoins.finExecution();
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
