#include "plateforme.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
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

#if defined(__linux__)
namespace {

// The first number of the file `chemin` (a control group's limit or usage),
// or -1 when it cannot be read or holds none (cgroup v2 writes "max").
double premierNombre(const std::string& chemin) {
  std::FILE* f = std::fopen(chemin.c_str(), "r");
  if (!f) return -1;
  unsigned long long v = 0;
  const bool lu = std::fscanf(f, "%llu", &v) == 1;
  std::fclose(f);
  return lu ? static_cast<double>(v) : -1;
}

// The value in bytes of the line of /proc/meminfo that begins with `cle`
// ("MemAvailable:"), or -1.
double valeurDeMeminfo(const char* cle) {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return -1;
  char ligne[256];
  double v = -1;
  const std::size_t n = std::strlen(cle);
  while (std::fgets(ligne, sizeof ligne, f))
    if (std::strncmp(ligne, cle, n) == 0) {
      v = std::strtod(ligne + n, nullptr) * 1024.0;  // kB
      break;
    }
  std::fclose(f);
  return v;
}

// What the control group `groupe` (a path of /proc/self/cgroup) and each
// group above it still allow under `racine`, the hierarchy's mount: the
// least of `limite` minus `usage` (the names of their files), or -1 when
// none of them has a limit.
double resteDesGroupes(const std::string& racine, std::string groupe, const char* limite,
                       const char* usage) {
  double reste = -1;
  for (;;) {
    const std::string dossier = racine + (groupe == "/" ? "" : groupe) + "/";
    const double l = premierNombre(dossier + limite);
    // v1 writes its "no limit" as the largest page-aligned number.
    if (l >= 0 && l < 1e18) {
      const double u = std::max(0.0, premierNombre(dossier + usage));
      reste = reste < 0 ? std::max(0.0, l - u) : std::min(reste, std::max(0.0, l - u));
    }
    if (groupe.empty() || groupe == "/") break;
    const std::size_t barre = groupe.rfind('/');
    groupe = barre == 0 || barre == std::string::npos ? "/" : groupe.substr(0, barre);
  }
  return reste;
}

// What the process's control groups still allow (v2, then v1's memory
// controller), or -1 when they set no limit.
double resteDuGroupe() {
  std::FILE* f = std::fopen("/proc/self/cgroup", "r");
  if (!f) return -1;
  double reste = -1;
  const auto garder = [&reste](double r) {
    if (r >= 0) reste = reste < 0 ? r : std::min(reste, r);
  };
  char ligne[4096];
  while (std::fgets(ligne, sizeof ligne, f)) {
    std::string l(ligne);
    if (!l.empty() && l.back() == '\n') l.pop_back();
    const std::size_t a = l.find(':'), b = a == std::string::npos ? a : l.find(':', a + 1);
    if (b == std::string::npos) continue;
    const std::string controleurs = l.substr(a + 1, b - a - 1), groupe = l.substr(b + 1);
    if (l.compare(0, a, "0") == 0 && controleurs.empty()) {
      garder(resteDesGroupes("/sys/fs/cgroup", groupe, "memory.max", "memory.current"));
      garder(resteDesGroupes("/sys/fs/cgroup/unified", groupe, "memory.max", "memory.current"));
    } else if (("," + controleurs + ",").find(",memory,") != std::string::npos) {
      garder(resteDesGroupes("/sys/fs/cgroup/memory", groupe, "memory.limit_in_bytes",
                             "memory.usage_in_bytes"));
    }
  }
  std::fclose(f);
  return reste;
}

// What the address-space limit leaves the process to map, or -1 when there
// is none.
double resteDeLEspaceDAdresses() {
  struct rlimit limite {};
  if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return -1;
  long total = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &total) != 1) total = 0;
    std::fclose(statm);
  }
  const long page = sysconf(_SC_PAGE_SIZE);
  const double prises = page > 0 ? static_cast<double>(total) * static_cast<double>(page) : 0;
  return std::max(0.0, static_cast<double>(limite.rlim_cur) - prises);
}

}  // namespace
#endif

double memoireDisponible() {
#if defined(_WIN32)
  MEMORYSTATUSEX etat{};
  etat.dwLength = sizeof etat;
  return GlobalMemoryStatusEx(&etat) ? static_cast<double>(etat.ullAvailPhys) : 0.0;
#elif defined(__linux__)
  double reste = -1;
  for (const double r :
       {valeurDeMeminfo("MemAvailable:"), resteDuGroupe(), resteDeLEspaceDAdresses()})
    if (r >= 0) reste = reste < 0 ? r : std::min(reste, r);
  return reste < 0 ? 0.0 : std::max(reste, 1.0);
#else
  return 0.0;  // unknown here: the callers fall back on the physical memory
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
