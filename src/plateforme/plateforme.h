// The few calls that differ from one operating system to another.
#pragma once

#include <cstdio>

namespace lemke {

// Discards whatever the stream `entree` has buffered and not yet handed out,
// so that the next read waits for new input.
void abandonnerEntreeTamponnee(std::FILE* entree);

// Makes the stream `flux` write its bytes as they are: on Windows, the C
// runtime would otherwise turn every "\n" into "\r\n" (text mode); elsewhere
// there is nothing to do. Call it before the first write.
void ecrireSansConversion(std::FILE* flux);

// Whether the open stream `fichier` is a folder: fopen opens one on POSIX
// systems, and only its reads fail.
bool estUnDossier(std::FILE* fichier);

// The machine's physical memory in bytes (0 when it cannot be told).
double memoirePhysique();

// The memory the process may still take, in bytes: the least of what the
// machine has available (Linux: MemAvailable; Windows: the physical memory
// available), what its control group still allows (cgroup v2's memory.max
// minus memory.current, v1's memory.limit_in_bytes minus its usage, for its
// group and each one above it) and what its address-space limit (RLIMIT_AS)
// leaves to map. 0 when none of them can be told.
double memoireDisponible();

// The memory the process holds, in bytes: its resident set (on Windows its
// working set); where the system tells only the peak (macOS), the peak. 0
// when it cannot be told.
double memoireDuProcessus();

// Seconds on a clock that only goes forward, from an unspecified start.
double horloge();

// Whether the stream `flux` is a terminal (a console on Windows).
bool estUnTerminal(std::FILE* flux);

// Whether the paths `a` and `b` name one existing file (links followed).
bool memeFichier(const char* a, const char* b);

// Creates the file `chemin` for writing in binary, failing when it already
// exists (so that no one else's file is written through), or null with errno.
std::FILE* creerFichierNeuf(const char* chemin);

// Renames `source` to `cible`, replacing `cible` when it exists (a link
// there is replaced, not followed). Returns false with errno on failure.
bool remplacerFichier(const char* source, const char* cible);

// Whether `chemin` names a device or a pipe (links followed): a file that
// is written into as it is, not replaced.
bool estFichierSpecial(const char* chemin);

}  // namespace lemke
