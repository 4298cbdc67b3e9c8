// The few calls that differ from one operating system to another.
#pragma once

#include <cstdio>

// Discards whatever the stream `entree` has buffered and not yet handed out,
// so that the next read waits for new input.
void abandonnerEntreeTamponnee(std::FILE* entree);

// The machine's physical memory in bytes (0 when it cannot be told).
double memoirePhysique();
