#include "signaux.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

#if !defined(_WIN32)
#include <poll.h>
#endif

namespace lemke {

namespace {

// The one piece of state the program keeps outside its values, because a
// signal handler can reach nothing else: the handler is called by the
// system with the signal's number only, and may do no more than store into
// a lock-free atomic. An atomic rather than a volatile sig_atomic_t because
// the handler runs on whichever thread the system picks (a worker of
// --threads, Windows' console thread), and the run's thread must see the
// store. Written by the handler only, read by the run.
std::atomic<int> signalVenu{0};
static_assert(std::atomic<int>::is_always_lock_free);

void noterSignal(int numero) {
#if defined(_WIN32)
  // The Microsoft C runtime puts the default action back before the call.
  std::signal(numero, noterSignal);
#endif
  signalVenu.store(numero, std::memory_order_relaxed);
}

}  // namespace

void intercepterSignaux() {
#if defined(_WIN32)
  std::signal(SIGINT, noterSignal);
  std::signal(SIGTERM, noterSignal);
#else
  struct sigaction action {};
  action.sa_handler = noterSignal;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  action.sa_flags = 0;  // no SA_RESTART: the pause's read ends at the signal
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  struct sigaction ignorer {};
  ignorer.sa_handler = SIG_IGN;
  sigemptyset(&ignorer.sa_mask);
  sigaction(SIGPIPE, &ignorer, nullptr);
#endif
}

int signalRecu() { return signalVenu.load(std::memory_order_relaxed); }

void lireUnCaractereSaufSignal(std::FILE* entree) {
#if !defined(_WIN32)
  // Waits for a byte or the end, looking at the signal between waits: a
  // signal just before a blocking read would not end it.
  pollfd attente{fileno(entree), POLLIN, 0};
  while (signalRecu() == 0) {
    const int pret = poll(&attente, 1, 100);
    if (pret > 0 || (pret < 0 && errno != EINTR)) break;
  }
#endif
  if (signalRecu() == 0) (void)std::getc(entree);
}

std::string nomDuSignal(int numero) {
  switch (numero) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "signal " + std::to_string(numero);
  }
}

}  // namespace lemke
