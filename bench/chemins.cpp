// Long Lemke-Howson paths: the program's method, with the readers of a
// quiet run, against a plain dense Lemke-Howson (lemkehowsondense.h) on the
// same random games and labels; the cost of a pivot of each side by side.
//
//   chemins [repetitions] [taille:graine[:etiquette] ...]
//   CHEMINS_SEUL=ref|sparse|full chemins ...   one of the three alone,
//                                              printing nothing, for perf
//   CHEMINS_COMPLET=0 chemins ...              without the full pivot (its
//                                              column then reads 0)
//
// Default: 3 repetitions (the median is kept), games 200:1 200:2 200:3
// 400:1 400:2 400:3 (losses of `generer bimatrix taille taille graine`).
// For each game, label (the default, then 0; or the one given) and rule
// (plain, --lexico):
// the pivots of the program's path and of the reference's; microseconds
// per pivot of the program with the full pivot (a run that writes its
// tableaux), with the sparse pivot of a quiet run (PivotCreux), and of the
// reference; the ratios to the reference; whether the program and the
// reference end at one equilibrium (the same strategies to 1e-9), and
// that the full and sparse pivots end on the same base and q bit for bit.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base.h"
#include "compterendu.h"
#include "doute.h"
#include "game.h"
#include "garde.h"
#include "hasard.h"
#include "lemke.h"
#include "lemkehowsondense.h"
#include "regles.h"

using namespace lemke;

namespace {

using Horloge = std::chrono::steady_clock;

// Seconds that f takes; its result in `r`.
template <class F, class R>
double duree(F f, R& r) {
  const auto debut = Horloge::now();
  r = f();
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

double mediane(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// The entries of v divided by their sum.
Vd normalise(Vd v) {
  double somme = 0;
  for (double x : v) somme += x;
  for (double& x : v) x /= somme;
  return v;
}

// The largest difference between two vectors of the same size.
double ecart(const Vd& a, const Vd& b) {
  double e = 0;
  for (std::size_t i = 0; i < a.size(); ++i) e = std::max(e, std::fabs(a[i] - b[i]));
  return e;
}

// The program's method as a quiet run makes it: the pivot watch, the guard
// of the run's limits (none here but the default) and the report, the
// pivot limit lifted; `zeros` as its readers read them (Zeros::Signes: the
// full pivot of a run that writes its tableaux).
ResultatDe<double> programme(const Mat& A, const Mat& B, int etiquette, RegleDePivot regle,
                             Zeros zeros) {
  Sortie muette;
  Limites limites;
  limites.memoireMo = 0;
  SurveillancePivots surveillance;
  GardeDe<double> garde(limites, &muette);
  CompteRenduDe<double> compteRendu(muette, true);
  GroupeDeLecteurs lecteurs;
  lecteurs.ajouter(&surveillance);
  lecteurs.ajouter(&garde);
  lecteurs.ajouter(&compteRendu);
  const Conduite conduite{regle, etiquette, limiteDemandee(0, regle), 1, zeros};
  return resoudreJeu(A, B, conduite, &lecteurs);
}

}  // namespace

int main(int argc, char** argv) {
  int repetitions = 3;
  int premier = 1;
  if (argc > 1 && std::string(argv[1]).find(':') == std::string::npos) {
    repetitions = std::max(1, std::atoi(argv[1]));
    premier = 2;
  }
  std::vector<std::string> jeux(argv + premier, argv + argc);
  // CHEMINS_SEUL=ref, sparse or full runs that one alone, for a profiler.
  const char* variable = std::getenv("CHEMINS_SEUL");
  const std::string seul = variable ? variable : "";
  const char* complet = std::getenv("CHEMINS_COMPLET");
  const bool avecComplet = !complet || std::string(complet) != "0";
  if (jeux.empty()) jeux = {"200:1", "200:2", "200:3", "400:1", "400:2", "400:3"};
  std::printf("%-9s %5s %-6s %7s %7s %9s %9s %9s %7s %7s  %s\n", "game", "label", "rule", "pivots",
              "ref.", "full", "sparse", "ref.", "full/", "sparse/",
              "same equilibrium as the reference");
  for (const std::string& jeu : jeux) {
    const int taille = std::atoi(jeu.c_str());
    char* fin = nullptr;
    const unsigned long graine = std::strtoul(jeu.c_str() + jeu.find(':') + 1, &fin, 10);
    const std::vector<int> etiquettes =
        *fin == ':' ? std::vector<int>{std::atoi(fin + 1)}
                    : std::vector<int>{etiquetteParDefaut(taille, taille), 0};
    banc::Hasard h(graine);
    const Mat A = banc::pertesAleatoires(taille, taille, h);
    const Mat B = banc::pertesAleatoires(taille, taille, h);
    for (const int etiquette : etiquettes) {
      for (const RegleDePivot regle : {RegleDePivot::PlusBasse, RegleDePivot::Lexicographique}) {
        // The three in turn, so that the machine's moods fall on each alike.
        banc::ResultatDense ref;
        ResultatDe<double> nous, complet;
        std::vector<double> tRefs, tNous, tComplets;
        for (int k = 0; k < repetitions; ++k) {
          if (seul.empty() || seul == "ref")
            tRefs.push_back(duree([&] { return banc::lemkeHowsonDense(A, B, etiquette); }, ref));
          if (seul.empty() || seul == "sparse")
            tNous.push_back(
                duree([&] { return programme(A, B, etiquette, regle, Zeros::Valeurs); }, nous));
          if ((seul.empty() && avecComplet) || seul == "full")
            tComplets.push_back(
                duree([&] { return programme(A, B, etiquette, regle, Zeros::Signes); }, complet));
        }
        if (!seul.empty()) continue;
        const double tRef = mediane(tRefs);
        const bool resolu = nous.issue.fin == Fin::Resolu;
        std::string meme = "no";
        if (resolu && ref.equilibre) {
          const Vd z = solutionDeLaBase(nous.systeme).second;
          const Vd x(z.begin(), z.begin() + taille), y(z.begin() + taille, z.end());
          const double e = std::max(ecart(normalise(x), normalise(ref.x)),
                                    ecart(normalise(y), normalise(ref.y)));
          char texte[64];
          std::snprintf(texte, sizeof texte, e == 0 ? "yes, bit for bit" : "%s, to %.1e",
                        e <= 1e-9 ? "yes" : "NO", e);
          meme = texte;
        }
        // The full pivot's path and q are the sparse pivot's, bit for bit.
        const bool memeQ = !avecComplet ||
                           (complet.issue.pivots == nous.issue.pivots &&
                            complet.systeme.base == nous.systeme.base &&
                            std::memcmp(complet.systeme.q.data(), nous.systeme.q.data(),
                                        nous.systeme.q.size() * sizeof(double)) == 0);
        const double pivots = std::max(1, nous.issue.pivots);
        const double parPivot = 1e6 * mediane(tNous) / pivots;
        const double parPivotComplet = avecComplet ? 1e6 * mediane(tComplets) / pivots : 0;
        const double parPivotRef = 1e6 * tRef / static_cast<double>(std::max(1L, ref.pivots));
        std::printf(
            "%-9s %5d %-6s %7d %7ld %9.2f %9.2f %9.2f %6.2fx %6.2fx  %s%s\n", ("bim" + jeu).c_str(),
            etiquette, regle == RegleDePivot::PlusBasse ? "plain" : "lexico", nous.issue.pivots,
            ref.pivots, parPivotComplet, parPivot, parPivotRef, parPivotComplet / parPivotRef,
            parPivot / parPivotRef, resolu ? meme.c_str() : "program: no equilibrium",
            memeQ ? "" : "; FULL AND SPARSE PIVOTS DIFFER");
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
