#include "ecrivain.h"

#if LEMKE_FILS

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <signal.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lemke {

struct EcrivainEnArrierePlan::Etat {
  explicit Etat(std::FILE* f) : flux(f) {}

  // The thread's loop: takes the texts ready at the front of the queue (at
  // most kEnAttenteMax), which makes room there at once, and writes them in
  // one call; until stopped with nothing left.
  void ecrire() {
    std::vector<std::string> lot;
    for (;;) {
      std::unique_lock verrou(m);
      const auto pret = [this] { return !file.empty() && file.front().pret; };
      aEcrire.wait(verrou, [&] { return arret || pret(); });
      if (!pret()) return;
      while (!file.empty() && file.front().pret && lot.size() < kEnAttenteMax) {
        lot.push_back(std::move(file.front().texte));
        file.pop_front();
        ++premier;
      }
      enCours = true;
      verrou.unlock();
      place.notify_all();
      if (!echec.load(std::memory_order_relaxed)) versLeFlux(lot);
      verrou.lock();
      for (std::string& texte : lot) {
        texte.clear();
        if (libres.size() < kEnAttenteMax) libres.push_back(std::move(texte));
      }
      lot.clear();
      enCours = false;
      verrou.unlock();
      place.notify_all();
    }
  }

  // Writes the texts, in order, to the stream's file (its stdio buffer was
  // emptied before the thread started, and nothing else writes to it
  // since); keeps a failure.
  void versLeFlux(const std::vector<std::string>& lot) {
    iovec morceaux[kEnAttenteMax];
    int n = 0;
    for (const std::string& texte : lot)
      if (!texte.empty()) morceaux[n++] = {const_cast<char*>(texte.data()), texte.size()};
    const int fd = fileno(flux);
    int k = 0;
    while (k < n) {
      const ssize_t ecrits = ::writev(fd, morceaux + k, n - k);
      if (ecrits < 0) {
        if (errno == EINTR) continue;
        erreur.store(errno ? errno : EIO, std::memory_order_relaxed);
        echec.store(true, std::memory_order_release);
        return;
      }
      // Past the pieces written whole, into the one written in part.
      std::size_t reste = static_cast<std::size_t>(ecrits);
      while (k < n && reste >= morceaux[k].iov_len) reste -= morceaux[k++].iov_len;
      if (k < n) {
        morceaux[k].iov_base = static_cast<char*>(morceaux[k].iov_base) + reste;
        morceaux[k].iov_len -= reste;
      }
    }
  }

  std::FILE* flux;
  std::mutex m;
  std::condition_variable aEcrire;  // a text queued, or the stop
  std::condition_variable place;    // a text written
  // A text to write, or a place for one, whose text is there once `pret`.
  struct Entree {
    std::string texte;
    bool pret = true;
  };
  std::deque<Entree> file;          // what to write, first first
  std::uint64_t premier = 0;        // the number of file.front()
  std::vector<std::string> libres;  // texts written, their room kept
  bool enCours = false;             // a text taken off the queue is being written
  bool arret = false;               // asked to stop once nothing is left
  std::atomic<bool> echec{false};
  std::atomic<int> erreur{0};
  std::thread thread;  // started last
};

EcrivainEnArrierePlan::EcrivainEnArrierePlan(std::FILE* flux)
    : etat_(std::make_unique<Etat>(flux)) {
  sigset_t tous, avant;
  sigfillset(&tous);
  pthread_sigmask(SIG_SETMASK, &tous, &avant);
  etat_->thread = std::thread([e = etat_.get()] { e->ecrire(); });
  pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}

EcrivainEnArrierePlan::~EcrivainEnArrierePlan() {
  attendre();
  {
    std::lock_guard verrou(etat_->m);
    etat_->arret = true;
  }
  etat_->aEcrire.notify_all();
  etat_->thread.join();
}

void EcrivainEnArrierePlan::confier(std::string& texte) {
  {
    std::unique_lock verrou(etat_->m);
    etat_->place.wait(verrou, [this] { return etat_->file.size() < kEnAttenteMax; });
    etat_->file.push_back({std::move(texte), true});
    texte.clear();  // moved from: made empty for sure
    if (!etat_->libres.empty()) {
      texte.swap(etat_->libres.back());
      etat_->libres.pop_back();
    }
  }
  etat_->aEcrire.notify_one();
}

std::uint64_t EcrivainEnArrierePlan::reserver() {
  std::unique_lock verrou(etat_->m);
  etat_->place.wait(verrou, [this] { return etat_->file.size() < kEnAttenteMax; });
  etat_->file.push_back({std::string(), false});
  return etat_->premier + etat_->file.size() - 1;
}

void EcrivainEnArrierePlan::remplir(std::uint64_t numero, std::string& texte) {
  bool premiere;
  {
    std::lock_guard verrou(etat_->m);
    const std::size_t i = static_cast<std::size_t>(numero - etat_->premier);
    Etat::Entree& e = etat_->file[i];
    e.texte.swap(texte);
    e.pret = true;
    premiere = i == 0;
    texte.clear();
    if (!etat_->libres.empty()) {
      texte.swap(etat_->libres.back());
      etat_->libres.pop_back();
    }
  }
  if (premiere) etat_->aEcrire.notify_one();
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
std::uint64_t EcrivainEnArrierePlan::reserver() { return 0; }
void EcrivainEnArrierePlan::remplir(std::uint64_t, std::string& texte) { texte.clear(); }
void EcrivainEnArrierePlan::attendre() {}
bool EcrivainEnArrierePlan::echec() const { return false; }
int EcrivainEnArrierePlan::erreur() const { return 0; }

}  // namespace lemke

#endif
