#include "ecrivain.h"

#if LEMKE_FILS

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <signal.h>
#include <stop_token>
#include <thread>
#include <vector>

namespace lemke {

struct EcrivainEnArrierePlan::Etat {
  explicit Etat(std::FILE* f) : flux(f) {}

  // The thread's loop: writes each text queued, in order, until stopped with
  // nothing left.
  void ecrire(std::stop_token arret) {
    for (;;) {
      std::unique_lock verrou(m);
      if (!aEcrire.wait(verrou, arret, [this] { return !file.empty(); })) return;
      std::string texte = std::move(file.front());
      file.pop_front();
      enCours = true;
      verrou.unlock();
      if (!echec.load(std::memory_order_relaxed)) versLeFlux(texte.data(), texte.size());
      texte.clear();
      verrou.lock();
      libres.push_back(std::move(texte));
      enCours = false;
      verrou.unlock();
      place.notify_all();
    }
  }

  // Writes n bytes to the stream; keeps a failure.
  void versLeFlux(const char* p, std::size_t n) {
    while (n > 0) {
      errno = 0;
      const std::size_t ecrits = std::fwrite(p, 1, n, flux);
      p += ecrits;
      n -= ecrits;
      if (n == 0) break;
      if (errno == EINTR) {
        std::clearerr(flux);
        continue;
      }
      erreur.store(errno ? errno : EIO, std::memory_order_relaxed);
      echec.store(true, std::memory_order_release);
      break;
    }
  }

  std::FILE* flux;
  std::mutex m;
  std::condition_variable_any aEcrire;  // a text queued, or the stop
  std::condition_variable place;        // a text written
  std::deque<std::string> file;         // the texts to write, first first
  std::vector<std::string> libres;      // texts written, their room kept
  bool enCours = false;                 // a text taken off the queue is being written
  std::atomic<bool> echec{false};
  std::atomic<int> erreur{0};
  std::jthread thread;  // last: stopped and joined first
};

EcrivainEnArrierePlan::EcrivainEnArrierePlan(std::FILE* flux)
    : etat_(std::make_unique<Etat>(flux)) {
  sigset_t tous, avant;
  sigfillset(&tous);
  pthread_sigmask(SIG_SETMASK, &tous, &avant);
  etat_->thread = std::jthread([e = etat_.get()](std::stop_token arret) { e->ecrire(arret); });
  pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}

EcrivainEnArrierePlan::~EcrivainEnArrierePlan() {
  attendre();
  etat_->thread.request_stop();
  etat_->thread.join();
}

void EcrivainEnArrierePlan::confier(std::string& texte) {
  {
    std::unique_lock verrou(etat_->m);
    etat_->place.wait(verrou, [this] { return etat_->file.size() < kEnAttenteMax; });
    etat_->file.push_back(std::move(texte));
    texte.clear();  // moved from: made empty for sure
    if (!etat_->libres.empty()) {
      texte.swap(etat_->libres.back());
      etat_->libres.pop_back();
    }
  }
  etat_->aEcrire.notify_one();
}

void EcrivainEnArrierePlan::attendre() {
  std::unique_lock verrou(etat_->m);
  etat_->place.wait(verrou, [this] { return etat_->file.empty() && !etat_->enCours; });
}

bool EcrivainEnArrierePlan::echec() const { return etat_->echec.load(std::memory_order_acquire); }

int EcrivainEnArrierePlan::erreur() const {
  return echec() ? etat_->erreur.load(std::memory_order_relaxed) : 0;
}

}  // namespace lemke

#else

namespace lemke {

// Never made in a build without threads (Sortie::ecrireEnArrierePlan does
// nothing there); these only keep the class whole.
struct EcrivainEnArrierePlan::Etat {};
EcrivainEnArrierePlan::EcrivainEnArrierePlan(std::FILE*) {}
EcrivainEnArrierePlan::~EcrivainEnArrierePlan() = default;
void EcrivainEnArrierePlan::confier(std::string& texte) { texte.clear(); }
void EcrivainEnArrierePlan::attendre() {}
bool EcrivainEnArrierePlan::echec() const { return false; }
int EcrivainEnArrierePlan::erreur() const { return 0; }

}  // namespace lemke

#endif
