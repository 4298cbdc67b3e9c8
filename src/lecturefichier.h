// The problem file: its elementary reads and the readers of the two models' blocks.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "alglin.h"

// An open problem file; closing it is the owner's release.
struct FermeFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

// The header "#type:", white space, one word, then all the white space after
// it. Returns true and the word (at most 63 characters: a longer word is cut
// and so never matches a keyword; null bytes are kept) when a word was read.
bool lireEntete(std::FILE* f, std::string& motCle);
// A size read as "%d", without its overflow: the value as a long long,
// saturated at the ends of that type. Returns false when no integer stands there.
bool lireTaille(std::FILE* f, long long& valeur);
// The line skip: the rest of the line up to and including its line feed, but
// at most four characters.
void sauterLigne(std::FILE* f);

// Reads the "flcp" blocks, the matrix's name line, the n rows of M, the
// separator, the vector's name line and the n values of q. M and q are
// filled from empty as the values arrive. Returns 0, or -1 after writing the
// failed read's message.
int fSaisieFCLP(Sortie& out, std::FILE* f, int n, Mat& M, Vd& q);
// Reads the "bimatrix" blocks: the name of A, its m rows of n values, the
// separator, the name of B and its rows. Returns 0, or -1 after its message.
int fSaisieBiM(Sortie& out, std::FILE* f, int m, int n, Mat& A, Mat& B);
