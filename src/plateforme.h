// The few calls that differ from one operating system to another.
#pragma once

#include <cstdio>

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
