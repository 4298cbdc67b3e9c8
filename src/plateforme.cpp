#include "plateforme.h"

#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#elif defined(__APPLE__)
#include <cstdint>

#include <sys/sysctl.h>
#include <sys/types.h>
#else
#include <stdio_ext.h>
#include <unistd.h>
#endif

void abandonnerEntreeTamponnee(std::FILE* entree) {
#if defined(_WIN32)
  std::fflush(entree);  // the Microsoft C runtime drops an input stream's buffer
#elif defined(__APPLE__)
  fpurge(entree);
#else
  __fpurge(entree);
#endif
}

void ecrireSansConversion(std::FILE* flux) {
#if defined(_WIN32)
  _setmode(_fileno(flux), _O_BINARY);
#else
  (void)flux;
#endif
}

bool estUnDossier(std::FILE* fichier) {
#if defined(_WIN32)
  struct _stat64 etat;
  return _fstat64(_fileno(fichier), &etat) == 0 && (etat.st_mode & _S_IFMT) == _S_IFDIR;
#else
  struct stat etat;
  return fstat(fileno(fichier), &etat) == 0 && S_ISDIR(etat.st_mode);
#endif
}

double memoirePhysique() {
#if defined(_WIN32)
  MEMORYSTATUSEX etat{};
  etat.dwLength = sizeof etat;
  return GlobalMemoryStatusEx(&etat) ? static_cast<double>(etat.ullTotalPhys) : 0.0;
#elif defined(__APPLE__)
  std::uint64_t octets = 0;
  std::size_t taille = sizeof octets;
  return sysctlbyname("hw.memsize", &octets, &taille, nullptr, 0) == 0 ? static_cast<double>(octets)
                                                                       : 0.0;
#else
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGE_SIZE);
  return pages > 0 && page > 0 ? static_cast<double>(pages) * static_cast<double>(page) : 0.0;
#endif
}
