// A long text kept in memory in blocks that never move.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lemke {

// Text gathered in blocks of at least a mebibyte: an append never copies
// what was gathered before, as a growing string does when it reallocates,
// so that keeping a trace of many megabytes costs one copy of its bytes.
class TexteParMorceaux {
 public:
  // Appends the n bytes at p.
  void ajouter(const char* p, std::size_t n);
  // The number of bytes gathered.
  std::size_t taille() const { return taille_; }
  // The blocks, in order; their concatenation is the text.
  const std::vector<std::string>& blocs() const { return blocs_; }
  // The whole text in one string.
  std::string texte() const;

 private:
  static constexpr std::size_t kTailleBloc = std::size_t{1} << 20;
  std::vector<std::string> blocs_;
  std::size_t taille_ = 0;
};

}  // namespace lemke
