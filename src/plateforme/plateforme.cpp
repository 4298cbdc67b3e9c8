#include "plateforme.h"

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs; version 2 takes its calls from kernel32.
#define PSAPI_VERSION 2
#include <psapi.h>
#elif defined(__APPLE__)
#include <cstdint>

#include <sys/sysctl.h>
#include <sys/types.h>
#else
#include <stdio_ext.h>
#include <unistd.h>
#endif
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lemke {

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

double memoireDuProcessus() {
#if defined(_WIN32)
  PROCESS_MEMORY_COUNTERS compteurs{};
  compteurs.cb = sizeof compteurs;
  return GetProcessMemoryInfo(GetCurrentProcess(), &compteurs, sizeof compteurs)
             ? static_cast<double>(compteurs.WorkingSetSize)
             : 0.0;
#else
#if defined(__linux__)
  // The resident pages, second of /proc/self/statm's numbers.
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long total = 0, residentes = 0;
    const bool lu = std::fscanf(statm, "%ld %ld", &total, &residentes) == 2;
    std::fclose(statm);
    const long page = sysconf(_SC_PAGE_SIZE);
    if (lu && page > 0) return static_cast<double>(residentes) * static_cast<double>(page);
  }
#endif
  // Elsewhere the peak, which a run's memory only approaches.
  struct rusage usage {};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
#if defined(__APPLE__)
  return static_cast<double>(usage.ru_maxrss);  // bytes
#else
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes
#endif
#endif
}

double horloge() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool estUnTerminal(std::FILE* flux) {
#if defined(_WIN32)
  return _isatty(_fileno(flux)) != 0;
#else
  return isatty(fileno(flux)) != 0;
#endif
}

#if defined(_WIN32)
bool memeFichier(const char* a, const char* b) {
  char pleinA[_MAX_PATH], pleinB[_MAX_PATH];
  if (!_fullpath(pleinA, a, sizeof pleinA) || !_fullpath(pleinB, b, sizeof pleinB)) return false;
  if (_stricmp(pleinA, pleinB) != 0) return false;
  return GetFileAttributesA(pleinA) != INVALID_FILE_ATTRIBUTES;
}

std::FILE* creerFichierNeuf(const char* chemin) {
  const int fd = _open(chemin, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  return fd < 0 ? nullptr : _fdopen(fd, "wb");
}

bool estFichierSpecial(const char* chemin) {
  struct _stat64 etat {};
  return _stat64(chemin, &etat) == 0 && (etat.st_mode & _S_IFMT) != _S_IFREG &&
         (etat.st_mode & _S_IFMT) != _S_IFDIR;
}

bool remplacerFichier(const char* source, const char* cible) {
  if (MoveFileExA(source, cible, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return false;
}
#else
bool memeFichier(const char* a, const char* b) {
  struct stat sa {
  }, sb{};
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* creerFichierNeuf(const char* chemin) {
  const int fd = open(chemin, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}

bool estFichierSpecial(const char* chemin) {
  struct stat etat {};
  return stat(chemin, &etat) == 0 && !S_ISREG(etat.st_mode) && !S_ISDIR(etat.st_mode);
}

bool remplacerFichier(const char* source, const char* cible) {
  return std::rename(source, cible) == 0;
}
#endif

}  // namespace lemke
