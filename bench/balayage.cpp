// The long sweep of the fast formatter against snprintf: the unit test's
// families, with as many values per family as asked (default 100 million),
// at 5 and 10 decimals. Prints each family's count and exits non-zero on the
// first differences.
//   balayage [valeurs_par_famille] [graine]
#include <cstdio>
#include <cstdlib>

#include "familles_reels.h"

int main(int argc, char** argv) {
  const long long nombre = argc > 1 ? std::atoll(argv[1]) : 100'000'000LL;
  const unsigned long long graine = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2024;
  int echecs = 0;
  for (const familles::Famille& famille : familles::kFamilles) {
    std::mt19937_64 h(graine);
    for (long long k = 0; k < nombre && echecs < 20; ++k) {
      const double v = famille.tirer(h);
      for (int d : {5, 10}) {
        const std::string ecart = familles::comparer(v, d);
        if (!ecart.empty()) {
          std::printf("%s: %s\n", famille.nom, ecart.c_str());
          ++echecs;
        }
      }
    }
    std::printf("%-24s %lld values, %d differences so far\n", famille.nom, nombre, echecs);
    std::fflush(stdout);
  }
  return echecs == 0 ? 0 : 1;
}
