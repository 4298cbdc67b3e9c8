// libFuzzer target: a whole run with arbitrary bytes as the problem file.
// Whatever the bytes, the run must end with status 0 or -1, a -1 must come
// with a reading error message and its line of detail as the last things
// written, and a 0 with no error line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "main.h"

using namespace lemke;

namespace {

// The last line of `texte` (its line feed, if any, left out); `texte` keeps
// what stands before it, up to and with the line feed that ends it.
std::string_view retirerDerniereLigne(std::string_view& texte) {
  if (texte.ends_with("\n")) texte.remove_suffix(1);
  const std::size_t debut = texte.rfind('\n');
  const std::string_view derniere = debut == std::string_view::npos ? texte
                                                                    : texte.substr(debut + 1);
  texte.remove_suffix(debut == std::string_view::npos ? texte.size() : texte.size() - debut - 1);
  return derniere;
}

// True when `texte` ends with one of the messages a failed run ends with,
// then its one line of detail. The header's message has no line break: its
// detail has none either.
bool finitSurUneErreur(std::string_view texte) {
  const bool entete = !texte.ends_with("\n");
  const std::string_view detail = retirerDerniereLigne(texte);
  if (!detail.starts_with(kPrefixeDetail)) return false;
  if (entete) return texte == "Erreur lecture du nom methode\n";
  return retirerDerniereLigne(texte).starts_with("**Erreur");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  std::string copie(reinterpret_cast<const char*>(donnees), taille);
  // fmemopen refuses an empty buffer; an empty file reads the same.
  Fichier fichier(taille == 0 ? std::fopen("/dev/null", "r")
                              : fmemopen(copie.data(), copie.size(), "r"));
  if (!fichier) std::abort();
  std::string texte;
  int statut;
  {
    Sortie out(texte);
    statut = executerProbleme(out, std::move(fichier));
  }
  if (statut != 0 && statut != -1) std::abort();
  if (statut == -1 && !finitSurUneErreur(texte)) std::abort();
  // A run that succeeds writes no error line (a detail may quote the file's
  // own bytes, "**Erreur" among them, but no line begins with it).
  if (statut == 0 &&
      (texte.starts_with("**Erreur") || texte.find("\n**Erreur") != std::string::npos))
    std::abort();
  return 0;
}
