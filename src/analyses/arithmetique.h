// What differs between the two number types of a run, doubles and exact
// rationals, in one place: the numbers of the file in the run's type; the
// watch of the pivots among the run's readers; whether the ending of a run
// is certified exactly from the numbers as written, and that
// certification; which checks cast doubt on an answer otherwise (exact
// answers are exact); the run's numbers to and from the exact values of the
// enumerations, and whether these may be guided by doubles; how a strategy
// is normalised; the exact losses the pictures can use. The driver
// (execution.cpp) reads the number type only through these members, and
// keeps for itself what is the same in both.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "alglin.h"
#include "certification.h"
#include "doute.h"
#include "evenements.h"
#include "exact.h"
#include "reponse.h"
#include "systeme.h"
#include "tolerances.h"

namespace lemke {

template <class Nombre>
struct Arithmetique;

template <>
struct Arithmetique<double> {
  static constexpr bool exacte = false;
  // Each entry divided by the sum (nothing when it is zero): lemke::normaliser.
  static void normaliser(Vd& v) { lemke::normaliser(v); }

  // The numbers of a block of the file (`valeurs` as read, `textes` their
  // characters when the reader kept them) in the run's type, within
  // `bornes` (exact.h; a bound that stops them says so in `issue`): the
  // doubles as they are.
  static Mat duFichier(Mat valeurs, const MatriceDe<std::string>& /*textes*/,
                       const BornesExactes& /*bornes*/, IssueExacte& /*issue*/) {
    return valeurs;
  }
  static Vd duFichier(Vd valeurs, const VecteurDe<std::string>& /*textes*/,
                      const BornesExactes& /*bornes*/, IssueExacte& /*issue*/) {
    return valeurs;
  }

  // The watch of the pivots, one of the run's readers (`lecteur`): a pivot
  // on a rounding residue casts doubt on the answer of its path.
  struct Surveillance : SurveillancePivots {
    Lecteur* lecteur() { return this; }
  };

  // Whether the ending of a run on an LCP of order n, on a game of m + n
  // strategies, is certified exactly from the numbers as written: up to the
  // orders where that costs less than the run (certification.h).
  static bool certifieLCP(int n) { return n >= 1 && n <= kOrdreCertifieLCP; }
  static bool certifieJeu(int m, int n) { return m + n <= kOrdreCertifieJeu; }
  // Whether the final base of a game of N = m + n strategies is certified
  // whatever N: its exact solve is of the order of its basic z, at most
  // kOrdreCertifieJeu of them.
  static bool certifieBase(const Base& base, int N) {
    int z = 0;
    for (int v : base) z += v >= N;
    return z <= kOrdreCertifieJeu;
  }
  // That certification: of the answer r to the LCP (M, q) as written (a
  // ray in doubt run again exactly under `conduite`); of the equilibrium
  // x, y of `base` in the game (A, B) as written.
  static Certificat certifierLCP(const MatriceExact& M, const VecteurExact& q,
                                 const ReponseLCPDe<double>& r, const Conduite& conduite,
                                 Langue l = Langue::Francais) {
    return lemke::certifierLCP(M, q, r.resultat.systeme.base, r.resultat.issue, r.w, r.z, conduite,
                               l);
  }
  // The solution at the end of the ray of a run not certified, z0 being 0
  // there exactly: none in doubles (their doubt tells a z0 near 0).
  static std::optional<std::pair<VecteurExact, VecteurExact>> solutionAuRayon(
      const ReponseLCPDe<double>&) {
    return std::nullopt;
  }
  static EquilibreExact certifierJeu(const MatriceExact& A, const MatriceExact& B, const Base& base,
                                     const Vd& x, const Vd& y, Langue l = Langue::Francais) {
    return lemke::certifierJeu(A, B, base, x, y, l);
  }

  // Why an answer not certified is doubtful (doute.h), beside what the
  // watch saw: the answer r to the LCP (M, q) as read, a q not finite at the
  // end, a ray due to the pivot rules' starting value, or a solution that
  // fails its check; the strategies x, y of the game (A, B), not mutual
  // best responses. Nothing when none is found.
  static std::optional<std::string> douteLCP(const Mat& M, const Vd& q,
                                             const ReponseLCPDe<double>& r,
                                             Langue l = Langue::Francais) {
    if (r.resolu()) return douteSolutionLCP(M, q, r.w, r.z, static_cast<int>(q.size()), l);
    if (std::optional<std::string> d = nonFini(r.resultat.systeme.q, "q", l)) return d;
    if (r.resultat.issue.fin == Fin::Rayon) {
      if (std::optional<std::string> d = rayonAZeroPres(r.resultat.systeme, l)) return d;
      return rayonDuAuDepart(r.resultat.systeme, r.resultat.issue.entrant, l);
    }
    return std::nullopt;
  }
  static std::optional<std::string> douteJeu(const Mat& A, const Mat& B, const Vd& x, const Vd& y,
                                             Langue l = Langue::Francais) {
    return douteEquilibre(A, B, x, y, static_cast<int>(x.size()), static_cast<int>(y.size()), l);
  }

  // The exact values of the run's numbers, for the enumerations of every
  // solution or equilibrium when those of the numbers as written are not
  // known; and the run's numbers nearest to the enumerations' exact values.
  static VecteurExact enExact(const Vd& v) {
    VecteurExact e;
    for (double a : v) e.push_back(rationnelDuDouble(a));
    return e;
  }
  static MatriceExact enExact(const Mat& M) {
    MatriceExact E;
    for (const Vd& ligne : M) E.push_back(enExact(ligne));
    return E;
  }
  static double depuisExact(const Rationnel& r) { return enDouble(r); }
  static Vd depuisExact(const VecteurExact& v) { return enDouble(v); }
  // Whether the run's numbers a stand for the exact values e: each within
  // the error the certification allows, relative to the largest |e_i| (and 1).
  static bool represente(const Vd& a, const VecteurExact& e) {
    const Vd d = enDouble(e);
    double plus = 1;
    for (double v : d) plus = std::max(plus, std::abs(v));
    for (std::size_t i = 0; i < d.size(); ++i)
      if (!(std::abs(a[i] - d[i]) <= kEcartCertifie * plus)) return false;
    return true;
  }
  // Whether the enumeration of every equilibrium may be guided by doubles
  // (enumeration.h): the same list sooner, its margins making a wrong step
  // most unlikely, where the answers are rounded anyway.
  static constexpr bool enumerationEnDoubles = true;

  // The exact losses the pictures can use: none.
  static const MatriceExact* exactes(const Mat&) { return nullptr; }
};

template <>
struct Arithmetique<Rationnel> {
  static constexpr bool exacte = true;
  static void normaliser(VecteurExact& v) { lemke::normaliser(v); }

  // The numbers of a block of the file in the run's type: the exact values
  // of their characters (exact.h), within `bornes`. At the first bound
  // reached `issue` says which, and the numbers after it are left out. The
  // readers hand over numbers only; a text that were none would stand for
  // its double.
  static VecteurExact duFichier(const Vd& valeurs, const VecteurDe<std::string>& textes,
                                const BornesExactes& bornes, IssueExacte& issue) {
    VecteurExact e;
    e.reserve(valeurs.size());
    for (std::size_t i = 0; i < valeurs.size() && issue == IssueExacte::Exacte; ++i) {
      // The time between many short numbers, which do not ask it themselves.
      if (i % 1024 == 1023 && bornes.arreter && bornes.arreter()) {
        issue = IssueExacte::Interrompue;
        break;
      }
      Rationnel r;
      const IssueExacte lu = valeurExacte(textes[i], r, bornes);
      if (lu == IssueExacte::PasUnNombre) r = rationnelDuDouble(valeurs[i]);
      if (lu == IssueExacte::TropDeChiffres || lu == IssueExacte::Interrompue) issue = lu;
      e.push_back(std::move(r));
    }
    return e;
  }
  static MatriceExact duFichier(const Mat& valeurs, const MatriceDe<std::string>& textes,
                                const BornesExactes& bornes, IssueExacte& issue) {
    MatriceExact E;
    E.reserve(valeurs.size());
    for (std::size_t i = 0; i < valeurs.size() && issue == IssueExacte::Exacte; ++i)
      E.push_back(duFichier(valeurs[i], textes[i], bornes, issue));
    return E;
  }

  // No exact pivot is a rounding residue: no watch, nothing seen.
  struct Surveillance {
    LecteurDe<Rationnel>* lecteur() { return nullptr; }
    void choisirLangue(Langue) {}
    std::optional<std::string> soupcon(int /*chemin*/ = 0) const { return std::nullopt; }
  };

  // An exact run's ending is exact: it is not certified from the numbers as
  // written, and would be its own certificate (nothing fails; a ray stands).
  static bool certifieLCP(int /*n*/) { return false; }
  static bool certifieJeu(int /*m*/, int /*n*/) { return false; }
  static bool certifieBase(const Base& /*base*/, int /*N*/) { return false; }
  static Certificat certifierLCP(const MatriceExact&, const VecteurExact&,
                                 const ReponseLCPDe<Rationnel>& r, const Conduite&,
                                 Langue = Langue::Francais) {
    return {std::nullopt, r.resultat.issue.fin == Fin::Rayon};
  }
  // The solution at the end of the ray of the run, when z0 is 0 there.
  static std::optional<std::pair<VecteurExact, VecteurExact>> solutionAuRayon(
      const ReponseLCPDe<Rationnel>& r) {
    if (r.resultat.issue.fin != Fin::Rayon) return std::nullopt;
    return lemke::solutionAuRayon(r.resultat.systeme);
  }
  static EquilibreExact certifierJeu(const MatriceExact&, const MatriceExact&, const Base&,
                                     const VecteurExact& x, const VecteurExact& y,
                                     Langue = Langue::Francais) {
    return {x, y, std::nullopt};
  }

  // Nothing casts doubt on an exact answer.
  static std::optional<std::string> douteLCP(const MatriceExact&, const VecteurExact&,
                                             const ReponseLCPDe<Rationnel>&,
                                             Langue = Langue::Francais) {
    return std::nullopt;
  }
  static std::optional<std::string> douteJeu(const MatriceExact&, const MatriceExact&,
                                             const VecteurExact&, const VecteurExact&,
                                             Langue = Langue::Francais) {
    return std::nullopt;
  }

  // The run's numbers are the exact values of the enumerations.
  static const VecteurExact& enExact(const VecteurExact& v) { return v; }
  static const MatriceExact& enExact(const MatriceExact& M) { return M; }
  static Rationnel depuisExact(Rationnel r) { return r; }
  static VecteurExact depuisExact(VecteurExact v) { return v; }
  static bool represente(const VecteurExact& a, const VecteurExact& e) { return a == e; }
  // Every step of the enumeration is exact, in integers.
  static constexpr bool enumerationEnDoubles = false;

  // The exact losses the pictures can use: the run's own.
  static const MatriceExact* exactes(const MatriceExact& M) { return &M; }
};

}  // namespace lemke
