// libFuzzer target: a whole run with arbitrary bytes as the problem file.
// Whatever the bytes, the run must end with status 0 or -1, and a -1 must
// come with a reading error message as the last thing written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "main.h"

namespace {

// True when `texte` ends with one of the messages a failed run ends with.
bool finitSurUneErreur(std::string_view texte) {
  if (texte.ends_with("Erreur lecture du nom methode")) return true;
  if (!texte.ends_with("\n")) return false;
  texte.remove_suffix(1);
  const std::size_t debut = texte.rfind('\n');
  const std::string_view derniere = debut == std::string_view::npos ? texte : texte.substr(debut + 1);
  return derniere.starts_with("**Erreur");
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
  if (statut == 0 && texte.find("**Erreur") != std::string::npos) std::abort();
  return 0;
}
