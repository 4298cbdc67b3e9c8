// A byte stream over an open file, and the elementary reads of the problem
// file. Each read consumes exactly the characters that the C library's
// formatted read it stands for consumes (as glibc does it), on success and on
// failure, and yields the same value; it does not depend on the platform's
// C library or locale.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace lemke {

// The bytes of a file read in chunks, with one byte of lookahead. It knows
// where the next byte stands (line and column, both from 1: a line feed ends a
// line and every other byte, a carriage return included, is one column) and
// how many bytes have been taken. Once a Flux reads a file, the file's own
// position is ahead of it: read the file only through the Flux.
class Flux {
 public:
  // `fichier`: an open file, positioned where reading starts (best opened in
  // binary mode, so that every byte reaches the reads); not owned.
  explicit Flux(std::FILE* fichier);
  Flux(const Flux&) = delete;
  Flux& operator=(const Flux&) = delete;

  // The next byte (0 to 255) without taking it, or EOF at the end of the file.
  int regarder() {
    return debut_ < fin_ ? static_cast<unsigned char>(tampon_[debut_]) : regarderLoin();
  }
  // Takes the next byte and returns it (0 to 255), or returns EOF and takes
  // nothing at the end of the file.
  int prendre() {
    const int c = regarder();
    if (c != EOF) avancer(c);
    return c;
  }
  // True when every byte of the file has been taken.
  bool finAtteinte() { return regarder() == EOF; }

  // The line and the column of the next byte, both counted from 1.
  long long ligne() const { return ligne_; }
  long long colonne() const { return colonne_; }
  // The number of bytes taken so far.
  long long decalage() const { return decalage_; }

  // Up to `taille` of the next bytes (fewer at the end of the file), without
  // taking them; at most kApercuMax bytes.
  std::string apercu(std::size_t taille = kApercuMax);

  static constexpr std::size_t kApercuMax = 40;

 private:
  void avancer(int c) {
    ++debut_;
    ++decalage_;
    if (c == '\n') {
      ++ligne_;
      colonne_ = 1;
    } else {
      ++colonne_;
    }
  }
  // regarder() when the chunk is used up: reads the next one.
  int regarderLoin();
  // Makes at least `taille` bytes available from debut_ on, unless the file
  // ends first.
  void remplir(std::size_t taille);

  static constexpr std::size_t kTailleBloc = 64 * 1024;

  std::FILE* fichier_;
  std::unique_ptr<char[]> tampon_;
  std::size_t debut_ = 0;  // next byte in the buffer
  std::size_t fin_ = 0;    // end of the bytes read into the buffer
  bool epuise_ = false;    // the file gave all it has
  long long ligne_ = 1;
  long long colonne_ = 1;
  long long decalage_ = 0;
};

// The header, "#type: %63s\n": the six bytes "#type:" from the very first
// byte of the stream (a byte that differs stays unread), any white space, a
// word of at most 63 bytes other than white space (null bytes included), then
// all the white space after it. Returns true and sets `motCle` to the word
// when a word was read; otherwise false, `motCle` unchanged.
bool lireEntete(Flux& flux, std::string& motCle);

// An integer, "%lld" (and what "%d" takes): any white space, an optional sign
// and the decimal digits that follow. Returns true and sets `valeur`, saturated
// at the ends of long long, when a digit stood there. Returns false, `valeur`
// unchanged, otherwise; a sign without a digit is still taken.
bool lireEntier(Flux& flux, long long& valeur);

// A real number, "%lf": any white space, then what the C library takes for a
// double: an optional sign, then "inf", "infinity" or "nan" in any case, or
// decimal or "0x" hexadecimal digits with at most one full stop and an
// exponent ("e" or "p") whose sign and digits may be missing. Returns true when
// the characters taken begin with a number, and sets `valeur` to it as glibc
// rounds it: an overflow gives an infinity, an underflow zero or a subnormal
// (hexadecimal subnormals are rounded glibc's own way, see convertirHexa in
// flux.cpp); with `texte`, also sets *texte to the characters of that number
// ("1e+" gives "1", "0x." gives "0"). Returns false, `valeur` and *texte
// unchanged, otherwise: then it has still taken what the C library takes (a
// lone sign or full stop, "0x", the letters of a misspelt "inf" or "nan"
// including the first wrong one). The first character it does not take stays
// unread.
bool lireReel(Flux& flux, double& valeur, std::string* texte = nullptr);
// What one read of a real took: every character after the white space, the
// number's and those the C library takes after it without making them part
// of it (an exponent's letter and sign without digits: "1e+", "0x1p"; the
// "x." of "0x."), of which the first `longueur` are the number's text.
struct ReelLu {
  std::string pris;
  std::size_t longueur = 0;
};
// The same read, telling every character it took into `lu` (whose room is
// kept from one read to the next); on failure `lu` holds what was taken.
bool lireReel(Flux& flux, double& valeur, ReelLu& lu);
// The double of a number's text as lireReel makes it (an optional sign, then
// decimal digits with an optional point and exponent, or "0x" and
// hexadecimal digits): the nearest double, an infinity when too large, zero
// or a subnormal when too small, whatever the C++ library; 0 for no text.
double doubleDuTexte(std::string_view nombre);

// The white-space directive " ": takes every blank, tab, line feed, vertical
// tab, form feed and carriage return, up to the first other byte.
void lireBlancs(Flux& flux);

// "%c": takes the next byte, whatever it is. Returns false only at the end of
// the file, `c` unchanged.
bool lireCaractere(Flux& flux, char& c);

// The line skip (fgets into five bytes): takes the bytes up to and including
// the next line feed, but at most four. Returns the bytes taken: empty at the
// end of the file.
std::string sauterLigne(Flux& flux);

}  // namespace lemke
