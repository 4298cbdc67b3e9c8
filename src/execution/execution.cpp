#include "execution.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "arithmetique.h"
#include "avancement.h"
#include "base.h"
#include "beamer.h"
#include "certification.h"
#include "compterendu.h"
#include "doute.h"
#include "equilibres.h"
#include "explication.h"
#include "fractionsproches.h"
#include "game.h"
#include "garde.h"
#include "image.h"
#include "json.h"
#include "latex.h"
#include "lcp.h"
#include "lecteurimage.h"
#include "lectureexacte.h"
#include "lisible.h"
#include "listeequilibres.h"
#include "meilleuresreponses.h"
#include "plateforme.h"
#include "regles.h"
#include "solutions.h"
#include "trace.h"

// Everything here is the same in both number types: what differs between
// them is read from Arithmetique<Nombre> (arithmetique.h).

namespace lemke {

namespace {

// The watch of the pivots of a run in the number type Nombre.
template <class Nombre>
using SurveillanceDe = typename Arithmetique<Nombre>::Surveillance;

// The readers of one run, attached in the order they write.
template <class Nombre>
class LecteursAttaches {
 public:
  // The readers `r` asks for, writing to `out`, and `autre` (when given)
  // told after them.
  LecteursAttaches(Sortie& out, const Reglages& r, LecteurDe<Nombre>* autre)
      : garde_(limitesDe(r), &out),
        compteRendu_(out, r.silencieux, r.silencieux && r.tous, r.gains) {
    if (!r.silencieux && r.lisible) lecteurs_.ajouter(&lisible_.emplace(out, r.regle));
    if (!r.silencieux && !r.lisible) lecteurs_.ajouter(&trace_.emplace(out, filsDeLaTrace(r.fils)));
    surveillance_.choisirLangue(r.langue);
    lecteurs_.ajouter(surveillance_.lecteur());
    lecteurs_.ajouter(&garde_);
    // A trace on the same terminal shows the progress by itself, and its
    // lines would run into the line of progress.
    if (r.progres && estUnTerminal(stderr) && (r.silencieux || !estUnTerminal(stdout))) {
      lecteurs_.ajouter(&avancement_.emplace(stderr));
      avancement_->choisirLangue(r.langue);
    }
    lecteurs_.ajouter(&compteRendu_);
    if (r.expliquer) lecteurs_.ajouter(&explication_.emplace(out, r.regle, !r.silencieux));
    muette_.choisirLangue(r.langue);  // the picture's words are the run's language too
    Sortie& fichiers = r.fichiersSansLigne ? muette_ : out;
    if (!r.image.empty()) lecteurs_.ajouter(&image_.emplace(fichiers, r.image, r.fichier));
    if (!r.json.empty())
      lecteurs_.ajouter(&json_.emplace(fichiers, r.json, r.fichier, r.jsonTableaux, r.gains));
    if (!r.latex.empty())
      lecteurs_.ajouter(&latex_.emplace(out, r.latex, r.fichier, r.latexAutonome, r.gains));
    if (!r.beamer.empty()) lecteurs_.ajouter(&beamer_.emplace(out, r.beamer, r.fichier, r.gains));
    lecteurs_.ajouter(autre);
  }
  LecteursAttaches(const LecteursAttaches&) = delete;
  LecteursAttaches& operator=(const LecteursAttaches&) = delete;

  GroupeDeLecteursDe<Nombre>& lecteurs() { return lecteurs_; }
  CompteRenduDe<Nombre>& compteRendu() { return compteRendu_; }
  // What the pivot watch saw (nothing in an exact run).
  const SurveillanceDe<Nombre>& surveillance() const { return surveillance_; }
  // The limit that stopped the run, if one did.
  std::optional<Interruption> interruption() const { return garde_.interruption(); }

 private:
  std::optional<TraceDe<Nombre>> trace_;
  std::optional<LisibleDe<Nombre>> lisible_;
  SurveillanceDe<Nombre> surveillance_;
  GardeDe<Nombre> garde_;
  std::optional<AvancementDe<Nombre>> avancement_;
  CompteRenduDe<Nombre> compteRendu_;
  std::optional<ExplicationDe<Nombre>> explication_;
  Sortie muette_;  // where the file readers' lines go when they say nothing
  std::optional<LecteurImageDe<Nombre>> image_;
  std::optional<JsonDe<Nombre>> json_;
  std::optional<LatexDe<Nombre>> latex_;
  std::optional<BeamerDe<Nombre>> beamer_;
  GroupeDeLecteursDe<Nombre> lecteurs_;
};

// The skeleton of every run: the readers `r` asks for (and `autre`), told
// the problem (`sorte.annoncer`); the method as `r` conducts it
// (`sorte.resoudre`); the doubts on its answer, from the pivot watch and
// the checks or the certification (`sorte.douter`); the answer told, with
// what --all adds to it (`sorte.repondre`); the end of the run. `sorte` is
// the kind of run, its problem with what differs between the kinds:
// ResolutionLCP, ResolutionJeu, ResolutionTous. Gives back the answer.
template <class Nombre, class Sorte>
auto executerResolution(Sortie& out, const Reglages& r, LecteurDe<Nombre>* autre, Sorte sorte) {
  LecteursAttaches<Nombre> attaches(out, r, autre);
  GroupeDeLecteursDe<Nombre>& lecteurs = attaches.lecteurs();
  sorte.annoncer(lecteurs);
  // The tableau's zeros as values only where no reader writes their signs
  // and the search for every equilibrium does not start again from its
  // final tableaux.
  const Zeros zeros = !r.tous ? lecteurs.zeros() : Zeros::Signes;
  const Conduite conduite{r.regle, r.etiquette, limiteDemandee(r.limites.pivots, r.regle),
                          std::max(r.fils, 1), zeros};
  auto reponse = sorte.resoudre(conduite, lecteurs);
  sorte.douter(reponse, attaches.surveillance(), conduite, r.langue);
  sorte.repondre(reponse, attaches);
  lecteurs.finExecution();
  return reponse;
}

// A failed certification, with what the pivot watch saw when it saw
// anything: the likely cause.
std::optional<std::string> avecSoupcon(std::optional<std::string> echec,
                                       const std::optional<std::string>& soupcon) {
  if (echec && soupcon) *echec += " (" + *soupcon + ")";
  return echec;
}

// A run on the LCP p (`ecrit`: its numbers as written, when the run is
// certified; `toutes`: every solution enumerated after the answer).
template <class Nombre>
struct ResolutionLCP {
  using A = Arithmetique<Nombre>;
  const ProblemeLCPDe<Nombre>& p;
  const ProblemeLCPDe<Rationnel>* ecrit;
  bool toutes;

  // Tells the readers the problem.
  void annoncer(GroupeDeLecteursDe<Nombre>& lecteurs) const { lecteurs.problemeLCP(p.M, p.q); }
  // Lemke's method, and w and z off its final base when it solved p.
  ReponseLCPDe<Nombre> resoudre(const Conduite& conduite,
                                GroupeDeLecteursDe<Nombre>& lecteurs) const {
    ReponseLCPDe<Nombre> reponse;
    reponse.resultat = resoudreLCP(p.M, p.q, conduite, &lecteurs);
    if (reponse.resolu())
      std::tie(reponse.w, reponse.z) = solutionDeLaBase(reponse.resultat.systeme);
    return reponse;
  }
  // The doubt, the exact values of wrong digits and whether a ray proves
  // nothing: from the certification (`conduite`: the run's, for an exact
  // run of a ray in doubt), else from what the watch saw and the checks;
  // and the solution at the end of a ray where z0 is 0 exactly.
  void douter(ReponseLCPDe<Nombre>& reponse, const SurveillanceDe<Nombre>& vu,
              const Conduite& conduite, Langue l) const {
    const int n = static_cast<int>(p.q.size());
    std::optional<std::pair<VecteurExact, VecteurExact>> auRayon;
    if (ecrit) {
      Certificat c = A::certifierLCP(ecrit->M, ecrit->q, reponse, conduite, l);
      reponse.doute = avecSoupcon(c.echec, vu.soupcon());
      reponse.chiffresExacts = std::move(c.chiffres);
      reponse.rayonSansPreuve = c.rayonExact && rayonSansPreuve(ecrit->M, n);
      auRayon = std::move(c.solutionAuRayon);
    } else {
      reponse.doute = vu.soupcon();
      if (!reponse.doute) reponse.doute = A::douteLCP(p.M, p.q, reponse, l);
      auRayon = A::solutionAuRayon(reponse);
      reponse.rayonSansPreuve = !auRayon && reponse.resultat.issue.fin == Fin::Rayon &&
                                rayonSansPreuve(p.M, n);
    }
    if (auRayon) {
      reponse.solutionAuRayon = true;
      reponse.w = A::depuisExact(auRayon->first);
      reponse.z = A::depuisExact(auRayon->second);
    }
  }
  // The answer, then every solution when asked.
  void repondre(ReponseLCPDe<Nombre>& reponse, LecteursAttaches<Nombre>& attaches) const {
    if (reponse.resultat.issue.fin == Fin::Interrompu)
      reponse.interruption = attaches.interruption();
    GroupeDeLecteursDe<Nombre>& lecteurs = attaches.lecteurs();
    lecteurs.reponseLCP(reponse);
    if (!toutes) return;
    // Exactly from the numbers as written, else from the exact values of
    // the run's.
    SolutionsLCPDe<Nombre> solutions =
        ecrit ? solutionsDe(ecrit->M, ecrit->q, reponse, lecteurs)
              : solutionsDe(A::enExact(p.M), A::enExact(p.q), reponse, lecteurs);
    if (solutions.interrompue) solutions.interruption = attaches.interruption();
    lecteurs.reponseSolutionsLCP(solutions);
  }
};

// A run on the game p by the Lemke-Howson method (`ecrit`: its losses as
// written, when the run is certified).
template <class Nombre>
struct ResolutionJeu {
  using A = Arithmetique<Nombre>;
  const ProblemeJeuDe<Nombre>& p;
  const ProblemeJeuDe<Rationnel>* ecrit;

  // Tells the readers the game.
  void annoncer(GroupeDeLecteursDe<Nombre>& lecteurs) const { lecteurs.problemeJeu(p.A, p.B); }
  // The method, and the normalised strategies off its final base when it
  // reached a complementary one.
  ReponseJeuDe<Nombre> resoudre(const Conduite& conduite,
                                GroupeDeLecteursDe<Nombre>& lecteurs) const {
    const std::size_t m = p.A.size();
    ReponseJeuDe<Nombre> reponse;
    reponse.resultat = resoudreJeu(p.A, p.B, conduite, &lecteurs);
    if (reponse.resolu()) {
      const VecteurDe<Nombre> z = solutionDeLaBase(reponse.resultat.systeme).second;
      reponse.x.assign(z.begin(), z.begin() + m);
      reponse.y.assign(z.begin() + m, z.end());
      A::normaliser(reponse.x);
      A::normaliser(reponse.y);
    }
    return reponse;
  }
  // The doubt on an equilibrium and the exact values of wrong digits: from
  // the certification, else from what the watch saw and the check; then,
  // in doubles, the final check of the printed strategies against the
  // losses as written, exactly, whatever the game's size.
  void douter(ReponseJeuDe<Nombre>& reponse, const SurveillanceDe<Nombre>& vu,
              const Conduite& /*conduite*/, Langue l) const {
    if (!reponse.resolu()) return;
    if (certifie(reponse.resultat.systeme.base)) {
      const Base& base = reponse.resultat.systeme.base;
      EquilibreExact e = A::certifierJeu(ecrit->A, ecrit->B, base, reponse.x, reponse.y, l);
      // A final base that gives no equilibrium, under strategies whose
      // printed digits are one exactly (an equilibrium of a degenerate game
      // that is no vertex, perhaps): these stand.
      if (e.echec && equilibreImprime(ecrit->A, ecrit->B, enDouble(reponse.x), enDouble(reponse.y)))
        e.echec.reset();
      reponse.doute = avecSoupcon(e.echec, vu.soupcon());
      reponse.chiffresExacts = std::move(e.chiffres);
    } else {
      reponse.doute = vu.soupcon();
      if (!reponse.doute && !ecrit) reponse.doute = A::douteJeu(p.A, p.B, reponse.x, reponse.y, l);
    }
    if (!reponse.doute && !reponse.chiffresExacts && ecrit)
      reponse.doute = ecartAuxMeilleuresReponses(ecrit->A, ecrit->B, enDouble(reponse.x),
                                                 enDouble(reponse.y), l);
  }
  // Whether the ending on `base` is certified exactly: the losses as
  // written known, the game or its final base small enough.
  bool certifie(const Base& base) const {
    const int m = static_cast<int>(p.A.size()), n = static_cast<int>(p.A[0].size());
    return ecrit && (A::certifieJeu(m, n) || A::certifieBase(base, m + n));
  }
  // Tells the readers the answer, with the limit that stopped the method.
  void repondre(ReponseJeuDe<Nombre>& reponse, LecteursAttaches<Nombre>& attaches) const {
    if (reponse.resultat.issue.fin == Fin::Interrompu)
      reponse.interruption = attaches.interruption();
    attaches.compteRendu().nommer(p.nomsLignes, p.nomsColonnes);
    attaches.lecteurs().reponseJeu(reponse);
  }
};

// A search for every equilibrium of the game p: the paths, then the
// enumeration (`ecrit`: its losses as written, when the run is certified).
template <class Nombre>
struct ResolutionTous {
  using A = Arithmetique<Nombre>;
  const ProblemeJeuDe<Nombre>& p;
  const ProblemeJeuDe<Rationnel>* ecrit;
  std::vector<StrategiesExactes> exacts = {};  // those of the certified equilibria

  // Tells the readers the game.
  void annoncer(GroupeDeLecteursDe<Nombre>& lecteurs) const { lecteurs.problemeJeu(p.A, p.B); }
  // Every path from the artificial start and from every equilibrium found.
  EquilibresDe<Nombre> resoudre(const Conduite& conduite,
                                GroupeDeLecteursDe<Nombre>& lecteurs) const {
    const MatriceDe<Nombre> M = matriceDuJeu(p.A, p.B, &lecteurs);
    const SystemeDe<Nombre> initial = systemeInitial(M, VecteurDe<Nombre>(M.size(), Nombre(-1)));
    return tousLesEquilibres(initial, static_cast<int>(p.A.size()), p.A, p.B, conduite, &lecteurs);
  }
  // The equilibria certified, else each doubted from what the watch saw on
  // the first path reaching it and the check; then, in doubles, the final
  // check of each against the losses as written.
  void douter(EquilibresDe<Nombre>& trouves, const SurveillanceDe<Nombre>& vu,
              const Conduite& /*conduite*/, Langue l) {
    if (certifie()) {
      exacts = certifierTous(trouves, ecrit->A, ecrit->B, l);
    } else {
      for (EquilibreDe<Nombre>& e : trouves.equilibres) {
        e.doute = vu.soupcon(e.atteintPar.front());
        if (!e.doute && !ecrit) e.doute = A::douteJeu(p.A, p.B, e.x, e.y, l);
      }
    }
    if (!ecrit) return;
    for (EquilibreDe<Nombre>& e : trouves.equilibres)
      if (!e.doute && !e.chiffresExacts)
        e.doute = ecartAuxMeilleuresReponses(ecrit->A, ecrit->B, enDouble(e.x), enDouble(e.y), l);
  }
  // Whether the paths' equilibria are certified exactly: the losses as
  // written known, the game small enough.
  bool certifie() const {
    return ecrit && A::certifieJeu(static_cast<int>(p.A.size()), static_cast<int>(p.A[0].size()));
  }
  // The list completed by the enumeration, exactly from the losses as
  // written (else from the exact values of the run's numbers), then told.
  void repondre(EquilibresDe<Nombre>& trouves, LecteursAttaches<Nombre>& attaches) const {
    GroupeDeLecteursDe<Nombre>& lecteurs = attaches.lecteurs();
    if (certifie())
      completer(trouves, ecrit->A, ecrit->B, &exacts, lecteurs);
    else
      completer(trouves, A::enExact(p.A), A::enExact(p.B), nullptr, lecteurs);
    if (trouves.interrompue) trouves.interruption = attaches.interruption();
    attaches.compteRendu().nommer(p.nomsLignes, p.nomsColonnes);
    lecteurs.reponseTous(trouves);
  }
};

}  // namespace

template <class Nombre>
ProblemeLCPDe<Nombre> enNombres(const ProblemeLCP& p) {
  const Vd q(p.q.begin(), p.q.begin() + (p.n > 0 ? p.n : 0));
  IssueExacte issue = IssueExacte::Exacte;
  return {Arithmetique<Nombre>::duFichier(p.M, p.texteM, {}, issue),
          Arithmetique<Nombre>::duFichier(q, p.texteQ, {}, issue)};
}
template <class Nombre>
ProblemeJeuDe<Nombre> enNombres(const ProblemeJeu& p) {
  IssueExacte issue = IssueExacte::Exacte;
  return {Arithmetique<Nombre>::duFichier(p.A, p.texteA, {}, issue),
          Arithmetique<Nombre>::duFichier(p.B, p.texteB, {}, issue)};
}

namespace {

// The reason the lines of the files give when the exact reading stopped.
const char* const kLectureArretee = "une limite a arrete la lecture exacte";

// The problem read in the number type of the run, within the limits `l`
// of the run `r`; doubles are taken over without a copy. Exact numbers
// whose digits pass --max-digits are refused before any is computed, and
// the conversion stops at --max-seconds: then the line that says so, those
// of the files not written, and nothing.
template <class Nombre, class Resultat, class Probleme, class Convertir>
std::optional<Resultat> prendreDans(Sortie& out, Probleme& lu, const Reglages& r, const Limites& l,
                                    Convertir convertir) {
  IssueExacte issue = IssueExacte::Exacte;
  std::optional<ArretDeLecture> arret;
  if constexpr (Arithmetique<Nombre>::exacte) arret = arretAvantCalcul(lu.plusLong, l);
  if (!arret) {
    auto p =
        convertir(lu, Arithmetique<Nombre>::exacte ? bornesDeLecture(l) : BornesExactes{}, issue);
    if (issue == IssueExacte::Exacte) return p;
    arret = ArretDeLecture{issue == IssueExacte::Interrompue ? ArretDeLecture::Limite::Temps
                                                             : ArretDeLecture::Limite::Chiffres,
                           lu.plusLong};
  }
  avertirLectureArretee(out, *arret, l);
  signalerSansFichiers(out, r, kLectureArretee);
  return std::nullopt;
}
template <class Nombre>
std::optional<ProblemeLCPDe<Nombre>> prendre(Sortie& out, ProblemeLCP&& lu, const Reglages& r,
                                             const Limites& l) {
  lu.q.resize(lu.n > 0 ? lu.n : 0);
  return prendreDans<Nombre, ProblemeLCPDe<Nombre>>(
      out, lu, r, l, [](ProblemeLCP& p, const BornesExactes& b, IssueExacte& issue) {
        return ProblemeLCPDe<Nombre>{
            Arithmetique<Nombre>::duFichier(std::move(p.M), p.texteM, b, issue),
            Arithmetique<Nombre>::duFichier(std::move(p.q), p.texteQ, b, issue)};
      });
}
template <class Nombre>
std::optional<ProblemeJeuDe<Nombre>> prendre(Sortie& out, ProblemeJeu&& lu, const Reglages& r,
                                             const Limites& l) {
  return prendreDans<Nombre, ProblemeJeuDe<Nombre>>(
      out, lu, r, l, [](ProblemeJeu& p, const BornesExactes& b, IssueExacte& issue) {
        return ProblemeJeuDe<Nombre>{
            Arithmetique<Nombre>::duFichier(std::move(p.A), p.texteA, b, issue),
            Arithmetique<Nombre>::duFichier(std::move(p.B), p.texteB, b, issue),
            std::move(p.nomsLignes), std::move(p.nomsColonnes)};
      });
}

// The exact values of the problem as written, for the certification of the
// ending of a run in the number type Nombre: when its arithmetic certifies
// it (an LCP small enough; any game, whose final check they make, a game
// small enough being certified), the reader kept the texts, and their
// digits stay within --max-digits (its default when lifted, in a run that
// does not count digits otherwise; beyond, the run is checked as one that is
// not certified).
Limites limitesDuCertificat(Limites l) {
  if (l.chiffres <= 0) l.chiffres = kChiffresParDefaut;
  return l;
}
template <class Nombre>
std::optional<ProblemeLCPDe<Rationnel>> ecritDe(const ProblemeLCP& lu, Limites l) {
  l = limitesDuCertificat(l);
  const bool textes = static_cast<int>(lu.texteQ.size()) == lu.n &&
                      static_cast<int>(lu.texteM.size()) == lu.n;
  if (!Arithmetique<Nombre>::certifieLCP(lu.n) || !textes || arretAvantCalcul(lu.plusLong, l))
    return std::nullopt;
  const Vd q(lu.q.begin(), lu.q.begin() + lu.n);
  const BornesExactes b = bornesDeLecture(l);
  IssueExacte issue = IssueExacte::Exacte;
  ProblemeLCPDe<Rationnel> e{Arithmetique<Rationnel>::duFichier(lu.M, lu.texteM, b, issue),
                             Arithmetique<Rationnel>::duFichier(q, lu.texteQ, b, issue)};
  if (issue != IssueExacte::Exacte) return std::nullopt;
  return e;
}
template <class Nombre>
std::optional<ProblemeJeuDe<Rationnel>> ecritDe(const ProblemeJeu& lu, Limites l) {
  l = limitesDuCertificat(l);
  const bool textes = static_cast<int>(lu.texteA.size()) == lu.m &&
                      static_cast<int>(lu.texteB.size()) == lu.m;
  if (Arithmetique<Nombre>::exacte || !textes || arretAvantCalcul(lu.plusLong, l))
    return std::nullopt;
  const BornesExactes b = bornesDeLecture(l);
  IssueExacte issue = IssueExacte::Exacte;
  ProblemeJeuDe<Rationnel> e{Arithmetique<Rationnel>::duFichier(lu.A, lu.texteA, b, issue),
                             Arithmetique<Rationnel>::duFichier(lu.B, lu.texteB, b, issue)};
  if (issue != IssueExacte::Exacte) return std::nullopt;
  return e;
}

// The address of what p holds, or null.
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

// The run of the problem read, in the number type Nombre, as `r` says.
template <class Nombre>
void executer(Sortie& out, ProblemeLCP&& lu, const Reglages& r) {
  const Limites l = limitesDe(r);
  const auto ecrit = ecritDe<Nombre>(lu, l);
  const std::optional<ProblemeLCPDe<Nombre>> p = prendre<Nombre>(out, std::move(lu), r, l);
  if (p) resoudreLCPLu<Nombre>(out, *p, r, nullptr, pointeur(ecrit));
}
template <class Nombre>
void executer(Sortie& out, ProblemeJeu&& lu, const Reglages& r) {
  const Limites l = limitesDe(r);
  std::optional<ProblemeJeuDe<Rationnel>> ecrit = ecritDe<Nombre>(lu, l);
  std::optional<ProblemeJeuDe<Nombre>> lus = prendre<Nombre>(out, std::move(lu), r, l);
  if (!lus) return;
  ProblemeJeuDe<Nombre>& p = *lus;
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

}  // namespace

// The LaTeX files (handout, slides) are always the user's, and say their lines; the picture and
// the events say theirs unless they are the web page's own.
bool ditSesFichiers(const Reglages& r) {
  return !r.latex.empty() || !r.beamer.empty() ||
         (!r.fichiersSansLigne && (!r.image.empty() || !r.json.empty()));
}

void signalerSansFichiers(Sortie& out, const Reglages& r, const std::string& francais) {
  if (!ditSesFichiers(r)) return;
  const std::string raison(traduire(out.langue(), francais));
  if (!r.fichiersSansLigne && !r.image.empty()) signalerSansImage(out, raison);
  if (!r.fichiersSansLigne && !r.json.empty()) signalerSansJson(out, raison);
  if (!r.latex.empty()) signalerSansLatex(out, raison);
  if (!r.beamer.empty()) signalerSansBeamer(out, raison);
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
                                   const Reglages& reglages, LecteurDe<Nombre>* autre,
                                   const ProblemeLCPDe<Rationnel>* ecrit) {
  return executerResolution(out, reglages, autre, ResolutionLCP<Nombre>{p, ecrit, reglages.tous});
}

template <class Nombre>
ReponseJeuDe<Nombre> resoudreJeuLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                   const Reglages& reglages, LecteurDe<Nombre>* autre,
                                   const ProblemeJeuDe<Rationnel>* ecrit) {
  return executerResolution(out, reglages, autre, ResolutionJeu<Nombre>{p, ecrit});
}

template <class Nombre>
EquilibresDe<Nombre> resoudreTousLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                    const Reglages& reglages, LecteurDe<Nombre>* autre,
                                    const ProblemeJeuDe<Rationnel>* ecrit) {
  return executerResolution(out, reglages, autre, ResolutionTous<Nombre>{p, ecrit});
}

#define LEMKE_EXECUTION(Nombre)                                                       \
  template ReponseLCPDe<Nombre> resoudreLCPLu(Sortie&, const ProblemeLCPDe<Nombre>&,  \
                                              const Reglages&, LecteurDe<Nombre>*,    \
                                              const ProblemeLCPDe<Rationnel>*);       \
  template ReponseJeuDe<Nombre> resoudreJeuLu(Sortie&, const ProblemeJeuDe<Nombre>&,  \
                                              const Reglages&, LecteurDe<Nombre>*,    \
                                              const ProblemeJeuDe<Rationnel>*);       \
  template EquilibresDe<Nombre> resoudreTousLu(Sortie&, const ProblemeJeuDe<Nombre>&, \
                                               const Reglages&, LecteurDe<Nombre>*,   \
                                               const ProblemeJeuDe<Rationnel>*);      \
  template ProblemeLCPDe<Nombre> enNombres(const ProblemeLCP&);                       \
  template ProblemeJeuDe<Nombre> enNombres(const ProblemeJeu&);
LEMKE_EXECUTION(double)
LEMKE_EXECUTION(Rationnel)
#undef LEMKE_EXECUTION

}  // namespace lemke
