// Number formatting and the pivot step alone: the fast formatter against
// snprintf on the values of a real trace, Sortie::reel as the displays call
// it, and one dense pivot on tableaux of the benchmarks' orders.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "affichage.h"
#include "alglin.h"
#include "compatibilite.h"
#include "exact.h"
#include "formatage.h"
#include "lcp.h"
#include "lecturefichier.h"
#include "lemke.h"
#include "pivot.h"

using namespace lemke;

namespace {

// The values of a tableau in mid-run: mostly small reals, some exact zeros
// and ones, rounding residues and negative zeros.
Vd valeursDeTrace(std::size_t nombre) {
  std::mt19937_64 h(7);
  Vd v(nombre);
  for (double& x : v) {
    const std::uint64_t tirage = h();
    switch (tirage % 8) {
      case 0: x = 0.0; break;
      case 1: x = 1.0; break;
      case 2: x = (tirage & 256) ? -0.0 : 1.1102230246251565e-16; break;
      default: x = (static_cast<double>(tirage >> 11) / 9007199254740992.0 - 0.5) * 4; break;
    }
  }
  return v;
}

void Formatage_snprintf(benchmark::State& etat) {
  const Vd v = valeursDeTrace(4096);
  const int decimales = static_cast<int>(etat.range(0));
  char t[400];
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(std::snprintf(t, sizeof t, "%1.*f", decimales, v[i++ & 4095]));
    benchmark::ClobberMemory();
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(Formatage_snprintf)->Arg(5)->Arg(10);

void Formatage_ecrireFixe(benchmark::State& etat) {
  const Vd v = valeursDeTrace(4096);
  const int decimales = static_cast<int>(etat.range(0));
  char t[formatage::kLongueurMax + 1];
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(formatage::ecrireFixe(t, v[i++ & 4095], decimales, 1));
    benchmark::ClobberMemory();
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(Formatage_ecrireFixe)->Arg(5)->Arg(10);

// One tableau row of 2n + 1 values as verifMat2D writes it, to a discarding output.
void Sortie_ligneDeTableau(benchmark::State& etat) {
  const int colonnes = static_cast<int>(etat.range(0));
  const Mat ligne = {valeursDeTrace(static_cast<std::size_t>(colonnes))};
  Sortie out;
  for (auto _ : etat) verifMat2D(out, ligne, 1, colonnes);
  etat.SetItemsProcessed(etat.iterations() * colonnes);
}
BENCHMARK(Sortie_ligneDeTableau)->Arg(401)->Arg(801);

// One pivot on the tableau of an LCP of order n; the tableau is rebuilt
// outside the timing every 64 pivots so its values stay ordinary.
void Pivotage_dense(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  std::mt19937_64 h(3);
  Mat M(n, Vd(n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) M[i][j] = i == j ? n : static_cast<double>(h() % 2001) / 1000 - 1;
  Tableau T = constructionMat(M, n);
  Vd q(n, -1.0);
  int k = 0;
  for (auto _ : etat) {
    const int r = k % n;
    Pivotage(T, q, n, r, n + r);
    benchmark::ClobberMemory();
    if (++k % 64 == 0) {
      etat.PauseTiming();
      T = constructionMat(M, n);
      etat.ResumeTiming();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * n * (2 * n + 1));
}
BENCHMARK(Pivotage_dense)->Arg(50)->Arg(200)->Arg(400);

// Reading the blocks of an LCP of order n (n^2 + n numbers) from memory.
void Lecture_flcp(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  std::mt19937_64 h(5);
  std::string texte = "M\n";
  char t[32];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      std::snprintf(t, sizeof t, j + 1 < n ? "%.3f " : "%.3f\n",
                    static_cast<double>(h() % 2001) / 1000 - 1);
      texte += t;
    }
  texte += "\nq\n";
  for (int i = 0; i < n; ++i) texte += "-1.5 ";
  texte += "\n";
  for (auto _ : etat) {
    Fichier f(fmemopen(texte.data(), texte.size(), "r"));
    Flux flux(f.get());
    Sortie out;
    Mat M;
    Vd q;
    benchmark::DoNotOptimize(fSaisieFCLP(out, flux, n, M, q));
  }
  etat.SetItemsProcessed(etat.iterations() * (n * n + n));
  etat.SetBytesProcessed(etat.iterations() * static_cast<std::int64_t>(texte.size()));
}
BENCHMARK(Lecture_flcp)->Arg(400)->Unit(benchmark::kMillisecond);

// The exact value of one number of range(0) digits, an integer (range(1)
// 0) or a fraction 0.ddd (1): its reading alone, by halves, with the
// fraction's reduction to lowest terms. The time per digit stays about
// flat where the reading is linear.
void ValeurExacte(benchmark::State& etat) {
  std::string texte = etat.range(1) ? "0." : "";
  for (std::int64_t i = 0; i < etat.range(0); ++i) texte += static_cast<char>('1' + i % 9);
  for (auto _ : etat) {
    Rationnel r;
    benchmark::DoNotOptimize(valeurExacte(texte, r));
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
BENCHMARK(ValeurExacte)
    ->ArgsProduct({{200000, 2000000, 10485760}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
