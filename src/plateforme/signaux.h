// The signals of the system that a run answers: SIGINT (Ctrl-C) and SIGTERM
// ask it to stop, as a bound does; SIGPIPE is ignored, so that a closed
// pipe is a write error that the output path reports.
#pragma once

#include <cstdio>
#include <string>

namespace lemke {

// From now on, SIGINT and SIGTERM only record that they came (signalRecu):
// the run, which polls that with its bounds, stops cleanly; a read that
// waits (the pause) returns at once. SIGPIPE is ignored where it exists, so
// that a write into a closed pipe fails with EPIPE instead of ending the
// process without a word. For the program only: a caller of the library
// (the web page, the Python package) keeps its own handlers.
void intercepterSignaux();

// The number of the last of those signals that came, 0 while none has.
int signalRecu();

// Reads one character of `entree` (the pause), unless one of those signals
// comes first, whether before the read began or while it waits: it then
// reads nothing and returns at once. The signal is looked for at least
// every 0.1 s.
void lireUnCaractereSaufSignal(std::FILE* entree);

// The name of the signal `numero`: "SIGINT", "SIGTERM", else "signal N".
std::string nomDuSignal(int numero);

}  // namespace lemke
