/*
 * Gathers bytes in blocks that are never filled beyond their reserved capacity, so an append
 * completes the last block or opens a new one.
 */
#include "texteparmorceaux.h"

namespace lemke {

void TexteParMorceaux::ajouter(const char* p, std::size_t n) {
  if (n == 0) return;
  if (blocs_.empty() || blocs_.back().capacity() - blocs_.back().size() < n) {
    blocs_.emplace_back();
    blocs_.back().reserve(n > kTailleBloc ? n : kTailleBloc);
  }
  blocs_.back().append(p, n);
  taille_ += n;
}

std::string TexteParMorceaux::texte() const {
  std::string t;
  t.reserve(taille_);
  for (const std::string& b : blocs_) t += b;
  return t;
}

}  // namespace lemke
