// The formatter by one snprintf call per number: the benchmarks' point of
// comparison, linked in place of formatage.cpp by the lemke_printf build.
#include <cstdio>

#include "formatage.h"

namespace lemke {

namespace formatage {

std::size_t ecrireFixe(char* dest, double v, int decimales, int largeur) {
  const int n = std::snprintf(dest, kLongueurMax + 1, "%*.*f", largeur, decimales, v);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace formatage

}  // namespace lemke
