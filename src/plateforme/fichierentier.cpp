#include "fichierentier.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>

#include "plateforme.h"

namespace lemke {

namespace {

std::string raison(int erreur) { return erreur ? std::strerror(erreur) : "erreur inconnue"; }

// 64 bits that another run, or an earlier one, is most unlikely to have
// drawn: the system's random source (when it has one), the clock and the
// number of the draw `essai`, mixed (splitmix64's finaliser).
std::uint64_t tirage(int essai) {
  std::uint64_t x =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) +
      0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(essai + 1);
  try {
    std::random_device source;
    x ^= (static_cast<std::uint64_t>(source()) << 32) ^ source();
  } catch (const std::exception&) {
    // No random source: the clock and the count alone.
  }
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// A new temporary file beside `chemin`, "chemin.tmp" and twelve random
// letters or digits, and its name; null when none can be made. A name taken
// (a file left by a run that was killed, or another run's) is drawn again,
// so that files left behind never block a write.
std::FILE* temporaireAcote(const std::string& chemin, std::string& nom, int& erreur) {
  static constexpr char kSignes[] = "0123456789abcdefghijklmnopqrstuv";
  constexpr int kEssais = 100;
  for (int essai = 0; essai < kEssais; ++essai) {
    std::uint64_t x = tirage(essai);
    nom = chemin + ".tmp";
    for (int i = 0; i < 12; ++i, x >>= 5) nom += kSignes[x & 31];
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
