// The problem file: its header, its sizes and separators, and the blocks of
// numbers of the two models, read by a fixed sequence of elementary reads.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "alglin.h"

// An open problem file; closing it is the owner's release.
struct FermeFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

// A linear complementarity problem w - M z = q of order n (M n × n, q of n).
struct ProblemeLCP {
  int n = 0;
  Mat M;
  Vd q;
};

// A bimatrix game: the loss matrices A and B, m rows × n columns each.
struct ProblemeJeu {
  int m = 0;
  int n = 0;
  Mat A;
  Mat B;
};

// The header "#type:", white space, one word, then all the white space after
// it. Returns true and the word (at most 63 characters: a longer word is cut
// and so never matches a keyword; null bytes are kept) when a word was read.
bool lireEntete(std::FILE* f, std::string& motCle);

// The rest of an "flcp" file after its header: the dimension, the two line
// skips after it, then the blocks (fSaisieFCLP). Returns the problem, or
// nothing after writing the failed read's message. An order below 1 is an
// empty problem; one whose tableau width 2n + 1 is no int is refused.
std::optional<ProblemeLCP> lireProblemeLCP(Sortie& out, std::FILE* f);
// The rest of a "bimatrix" file: m, a line skip, n, two line skips, then the
// blocks (fSaisieBiM). Sizes below 1, or whose game of order m + n would have
// a tableau wider than an int, are refused. Returns the game, or nothing
// after the failed read's message.
std::optional<ProblemeJeu> lireProblemeJeu(Sortie& out, std::FILE* f);

// Reads the "flcp" blocks, the matrix's name line, the n rows of M, the
// separator, the vector's name line and the n values of q. M and q are
// filled from empty as the values arrive. Returns 0, or -1 after writing the
// failed read's message.
int fSaisieFCLP(Sortie& out, std::FILE* f, int n, Mat& M, Vd& q);
// Reads the "bimatrix" blocks: the name of A, its m rows of n values, the
// separator, the name of B and its rows. Returns 0, or -1 after its message.
int fSaisieBiM(Sortie& out, std::FILE* f, int m, int n, Mat& A, Mat& B);
