// The rows of a large matrix display formatted on a few threads, written in
// order to the one output path.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "alglin.h"
#include "sortie.h"

namespace lemke {

// The threads that format a trace's large tableaux: `demandes` when given
// (above 0; 1 means none), else the machine's processors up to
// kFilsDeLaTraceMax. 1 in a build without threads.
int filsDeLaTrace(int demandes);
inline constexpr int kFilsDeLaTraceMax = 4;

// Writes the rows of matrices as ecrireLignes (affichage.h) does, the same
// bytes in the same order through the same Sortie; a large matrix (at least
// kValeursEnParallele values) has its rows cut into blocks that the threads
// format each into its own buffer, the calling thread among them, which
// hands the blocks done, in order, to the Sortie, whose writes are then made
// by a thread of their own (Sortie::ecrireEnArrierePlan). The threads are started at the first
// large matrix and stopped and joined at destruction. Holds no state between two calls but its
// buffers.
class LignesEnParallele {
 public:
  // `fils` threads formatting, the calling one and fils - 1 more (1 or
  // less, or a build without threads: the calling thread does it all, as
  // ecrireLignes).
  explicit LignesEnParallele(int fils);
  ~LignesEnParallele();
  LignesEnParallele(const LignesEnParallele&) = delete;
  LignesEnParallele& operator=(const LignesEnParallele&) = delete;

  // Rows 0 … r-1 of M, values 0 … c-1 each with `decimales` decimals and
  // three blanks, each row closed by `finLigne`, to `out`. Returns once every byte is handed to
  // `out` and no thread reads M any more. A failure of a thread's (memory) is thrown here once all
  // blocks are done, what stands before it written.
  void ecrire(Sortie& out, const Mat& M, int r, int c, int decimales, std::string_view finLigne);

  // The smallest matrix, in values, whose rows are shared out; below it,
  // waking the threads costs more than they save.
  static constexpr std::size_t kValeursEnParallele = 16384;
  // About how many values a block holds.
  static constexpr std::size_t kValeursParBloc = 8192;
  // The first block is this many times shorter: nothing is written before
  // it is done.
  static constexpr int kPremierBloc = 8;

 private:
  struct Atelier;  // the threads and what they share
  int fils_;
  std::unique_ptr<Atelier> atelier_;
};

}  // namespace lemke
