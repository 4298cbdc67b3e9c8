// Calls the installed library as another program would: the solvers with
// their trace captured in a string, the linear system solver, the inversion
// and the stationary distributions. Writes each result on one line.
#include <cstdio>
#include <string>

#include <lemke/alglin.h>
#include <lemke/compatibilite.h>
#include <lemke/game.h>
#include <lemke/lcp.h>

using namespace lemke;

namespace {

void ecrire(const char* nom, const Vd& v) {
  std::printf("%s :", nom);
  for (double x : v) std::printf(" %.6f", x);
  std::printf("\n");
}

}  // namespace

int main() {
  // w - M z = q, w, z >= 0, w'z = 0: z = (1/3, 1/3).
  std::string traceLcp;
  Vd w(2), z(2);
  int resultat = 0;
  {
    Sortie out(traceLcp);
    const Mat M = {{2, 1}, {1, 2}};
    Vd q = {-1, -1};
    resultat = lcp(out, M, q, w, z, 2);
  }
  std::printf("lcp : resultat %d, trace de %zu octets\n", resultat, traceLcp.size());
  ecrire("w", w);
  ecrire("z", z);

  // Matching pennies in losses: both players mix half and half (game gives
  // the strategies unnormalised).
  std::string traceJeu;
  Vd x(2), y(2);
  {
    Sortie out(traceJeu);
    const Mat A = {{1, 2}, {2, 1}}, B = {{2, 1}, {1, 2}};
    resultat = game(out, 2, 2, A, B, x, y);
  }
  normaliseVecteur(x, 2);
  normaliseVecteur(y, 2);
  std::printf("game : resultat %d, trace de %zu octets\n", resultat, traceJeu.size());
  ecrire("x", x);
  ecrire("y", y);

  ecrire("ResolutionSysLin", ResolutionSysLin({{2, 1}, {1, 3}}, {3, 5}, 2));  // (0.8, 1.4)
  Mat inverse;
  resultat = Inversion({{4, 7}, {2, 6}}, inverse, 2);  // [[0.6, -0.7], [-0.2, 0.4]]
  std::printf("Inversion : resultat %d\n", resultat);
  for (const Vd& ligne : inverse) ecrire("  ligne", ligne);
  ecrire("CalculPI", CalculPI({{-1, 1}, {2, -2}}, 2));                    // (2/3, 1/3)
  ecrire("CalculPIChaine", CalculPIChaine({{0.9, 0.1}, {0.5, 0.5}}, 2));  // (5/6, 1/6)
  return 0;
}
