#include "compatibilite.h"

#include <string>
#include <utility>

#include "base.h"
#include "execution.h"
#include "game.h"
#include "lcp.h"
#include "lecturefichier.h"
#include "lemke.h"
#include "trace.h"

namespace lemke {

namespace {

// Copies w and z out, when the result gives them.
void rendre(const std::pair<Vd, Vd>& wz, Vd& w, Vd& z, int n) {
  for (int i = 0; i < n; ++i) {
    w[i] = wz.first[i];
    z[i] = wz.second[i];
  }
}

}  // namespace

int lemke(Sortie& out, Tableau& T, Vd& q, int n, Base& base) {
  TraceDe<double> trace(out);
  ResultatDe<double> r =
      methodeLemke<double>(Systeme{std::move(T), std::move(q), std::move(base)}, {}, &trace);
  T = std::move(r.systeme.T);
  q = std::move(r.systeme.q);
  base = std::move(r.systeme.base);
  if (r.issue.fin == Fin::SansPivot) return 0;
  return r.issue.fin == Fin::Resolu ? 2 * n : -1;
}

int lemke_Bi(Sortie& out, Tableau& T, Vd& q, int /*N*/, Base& base, int m) {
  TraceDe<double> trace(out);
  ResultatDe<double> r = methodeLemkeHowson<double>(
      Systeme{std::move(T), std::move(q), std::move(base)}, m, {}, &trace);
  T = std::move(r.systeme.T);
  q = std::move(r.systeme.q);
  base = std::move(r.systeme.base);
  return r.issue.fin == Fin::Resolu ? 1 : -1;
}

int lcp(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int n) {
  TraceDe<double> trace(out);
  const ResultatDe<double> r =
      resoudreLCP<double>(M, Vd(q.begin(), q.begin() + (n > 0 ? n : 0)), {}, &trace);
  q = r.systeme.q;
  if (r.issue.fin == Fin::Rayon || r.issue.fin == Fin::LimitePivots ||
      r.issue.fin == Fin::Interrompu)
    return -1;
  rendre(solutionDeLaBase(r.systeme), w, z, n);
  return r.issue.fin == Fin::Resolu ? 2 * n : 0;
}

int lcp_bi(Sortie& out, const Mat& M, Vd& q, Vd& w, Vd& z, int N, int m, int /*n*/) {
  TraceDe<double> trace(out);
  const ResultatDe<double> r =
      resoudreLCPDuJeu<double>(M, Vd(q.begin(), q.begin() + N), m, {}, &trace);
  q = r.systeme.q;
  if (r.issue.fin != Fin::Resolu) return -1;
  rendre(solutionDeLaBase(r.systeme), w, z, N);
  return 1;
}

int game(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y) {
  TraceDe<double> trace(out);
  const ResultatDe<double> r = resoudreJeu<double>(A, B, {}, &trace);
  if (r.issue.fin != Fin::Resolu) return -1;
  const Vd z = solutionDeLaBase(r.systeme).second;
  for (int i = 0; i < m; ++i) x[i] = z[i];
  for (int j = 0; j < n; ++j) y[j] = z[m + j];
  return 1;
}

int fSaisieFCLP(Sortie& out, Flux& flux, int n, Mat& M, Vd& q) {
  ProblemeLCP p;
  p.n = n;
  const bool lu = lireBlocsLCP(out, flux, p);
  M = std::move(p.M);
  q = std::move(p.q);
  return lu ? 0 : -1;
}

int fSaisieBiM(Sortie& out, Flux& flux, int m, int n, Mat& A, Mat& B) {
  ProblemeJeu p;
  p.m = m;
  p.n = n;
  const bool lu = lireBlocsJeu(out, flux, p);
  A = std::move(p.A);
  B = std::move(p.B);
  return lu ? 0 : -1;
}

void calculFCLP(Sortie& out, int n, const Mat& M, Vd& q, Vd& w, Vd& z, const Reglages& reglages) {
  const ReponseLCPDe<double> r = resoudreLCPLu<double>(
      out, ProblemeLCPDe<double>{M, Vd(q.begin(), q.begin() + (n > 0 ? n : 0))}, reglages);
  q = r.resultat.systeme.q;
  if (!r.resolu()) return;
  for (int i = 0; i < n; ++i) {
    w[i] = r.w[i];
    z[i] = r.z[i];
  }
}

void calculBiM(Sortie& out, int m, int n, const Mat& A, const Mat& B, Vd& x, Vd& y,
               const Reglages& reglages) {
  const ReponseJeuDe<double> r = resoudreJeuLu<double>(out, ProblemeJeuDe<double>{A, B}, reglages);
  if (!r.resolu()) return;
  for (int i = 0; i < m; ++i) x[i] = r.x[i];
  for (int j = 0; j < n; ++j) y[j] = r.y[j];
}

}  // namespace lemke
