#include "fichierentier.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "plateforme.h"

namespace lemke {

namespace {

std::string raison(int erreur) { return erreur ? std::strerror(erreur) : "erreur inconnue"; }

// A new temporary file beside `chemin`, and its name; null when none can be made.
std::FILE* temporaireAcote(const std::string& chemin, std::string& nom, int& erreur) {
  for (int essai = 0; essai < 100; ++essai) {
    nom = chemin + ".tmp" + std::to_string(essai);
    errno = 0;
    if (std::FILE* f = creerFichierNeuf(nom.c_str())) return f;
    erreur = errno;
    if (erreur != EEXIST) return nullptr;
  }
  return nullptr;
}

// A device or a pipe (/dev/stdout, say) is written into as it is.
std::optional<std::string> ecrireDansFichierSpecial(const std::string& chemin,
                                                    std::string_view contenu) {
  errno = 0;
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  if (!f) return raison(errno);
  bool ecrit = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size() &&
               std::fflush(f) == 0;
  int erreur = errno;
  if (std::fclose(f) != 0 && ecrit) {
    ecrit = false;
    erreur = errno;
  }
  return ecrit ? std::nullopt : std::optional<std::string>(raison(erreur));
}

}  // namespace

std::optional<std::string> ecrireFichierEntier(const std::string& chemin, std::string_view contenu,
                                               const std::string& fichierProbleme) {
  if (memeFichier(chemin.c_str(), fichierProbleme.c_str()))
    return "c'est le fichier du probleme, qui n'est jamais remplace";
  if (estFichierSpecial(chemin.c_str())) return ecrireDansFichierSpecial(chemin, contenu);
  std::string temporaire;
  int erreur = 0;
  std::FILE* f = temporaireAcote(chemin, temporaire, erreur);
  if (!f) return raison(erreur);
  errno = 0;
  bool ecrit = std::fwrite(contenu.data(), 1, contenu.size(), f) == contenu.size() &&
               std::fflush(f) == 0;
  erreur = errno;
  if (std::fclose(f) != 0 && ecrit) {
    ecrit = false;
    erreur = errno;
  }
  if (ecrit) {
    errno = 0;
    if (remplacerFichier(temporaire.c_str(), chemin.c_str())) return std::nullopt;
    erreur = errno;
  }
  std::remove(temporaire.c_str());
  return raison(erreur);
}

}  // namespace lemke
