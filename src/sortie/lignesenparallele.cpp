#include "lignesenparallele.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "affichage.h"

#if LEMKE_FILS
#include <condition_variable>
#include <mutex>
#include <signal.h>
#include <stop_token>
#include <thread>
#endif

namespace lemke {

int filsDeLaTrace(int demandes) {
#if LEMKE_FILS
  if (demandes > 0) return demandes;
  const int processeurs = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processeurs, 1, kFilsDeLaTraceMax);
#else
  static_cast<void>(demandes);
  return 1;
#endif
}

#if LEMKE_FILS

// One matrix's rows to format: a first block of `premier` rows, which the
// calling thread waits for before it writes anything, then blocks of
// `lignesParBloc` rows, the last one shorter.
struct Travail {
  const Mat* M = nullptr;
  int r = 0;
  int c = 0;
  int decimales = 0;
  std::string_view finLigne;
  int premier = 1;
  int lignesParBloc = 1;
  int blocs = 0;
  // The first row of block i (r for i = blocs).
  int debut(int i) const { return i == 0 ? 0 : std::min(r, premier + (i - 1) * lignesParBloc); }
};

struct LignesEnParallele::Atelier {
  // Starts `fils` threads besides the calling one, with the signals of the run blocked in them so
  // that they keep coming to the calling thread.
  explicit Atelier(int fils) {
    sigset_t tous, avant;
    sigfillset(&tous);
    pthread_sigmask(SIG_SETMASK, &tous, &avant);
    for (int k = 0; k < fils; ++k)
      threads.emplace_back([this](std::stop_token arret) { formater(arret); });
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  }
  // Stops the threads (waiting for no work) and joins them.
  ~Atelier() {
    for (std::jthread& t : threads) t.request_stop();
    threads.clear();
  }

  // A thread's loop: formats the blocks it takes of the current matrix;
  // until stopped.
  void formater(std::stop_token arret) {
    std::string tampon;
    for (;;) {
      std::unique_lock verrou(m);
      if (!aFaire.wait(verrou, arret, [this] { return prochain < travail.blocs; })) return;
      const int i = prochain++;
      const Travail t = travail;
      verrou.unlock();
      formerBloc(i, t, tampon);
    }
  }

  // Formats block i of `t` into `tampon` through a Sortie of its own, then
  // hands it over to the block (taking back the block's old text, emptied,
  // its room kept).
  void formerBloc(int i, const Travail& t, std::string& tampon) {
    std::exception_ptr erreur;
    try {
      Sortie local(tampon);
      ecrireLignes(local, *t.M, t.debut(i), t.debut(i + 1), t.c, t.decimales, t.finLigne);
    } catch (...) {
      erreur = std::current_exception();
    }
    {
      std::lock_guard verrou(m);
      const std::size_t k = static_cast<std::size_t>(i);
      blocs[k].swap(tampon);
      erreurs[k] = erreur;
      faits[k] = 1;
    }
    fait.notify_all();
    tampon.clear();
  }

  // The calling thread's part: hands the threads `t`, then writes each block
  // to `out` in order as soon as it is done, formatting blocks itself while
  // the next one to write is not done and some are left to take.
  void ecrire(Sortie& out, const Travail& t) {
    {
      std::lock_guard verrou(m);
      travail = t;
      prochain = 0;
      const std::size_t n = static_cast<std::size_t>(t.blocs);
      if (blocs.size() < n) blocs.resize(n);
      faits.assign(n, 0);
      erreurs.assign(n, nullptr);
    }
    aFaire.notify_all();
    std::exception_ptr premiere;
    for (std::size_t i = 0; i < static_cast<std::size_t>(t.blocs); ++i) {
      for (;;) {
        std::unique_lock verrou(m);
        if (faits[i] == 0 && prochain < travail.blocs) {
          const int j = prochain++;
          verrou.unlock();
          formerBloc(j, t, tampon);
          continue;
        }
        fait.wait(verrou, [&] { return faits[i] != 0; });
        if (erreurs[i] && !premiere) premiere = erreurs[i];
        break;
      }
      // Done, so no thread touches it before the next matrix.
      if (!premiere) out.confier(blocs[i]);
    }
    if (premiere) std::rethrow_exception(premiere);
  }

  std::mutex m;
  std::condition_variable_any aFaire;  // a matrix to format, or the stop
  std::condition_variable fait;        // a block done
  Travail travail;
  int prochain = 0;                // the next block to take
  std::vector<std::string> blocs;  // each block's text
  std::vector<char> faits;         // whether each block is done
  std::vector<std::exception_ptr> erreurs;
  std::string tampon;                 // the calling thread's block
  std::vector<std::jthread> threads;  // last: stopped and joined first
};

#else

struct LignesEnParallele::Atelier {};

#endif

LignesEnParallele::LignesEnParallele(int fils) : fils_(fils) {}

LignesEnParallele::~LignesEnParallele() = default;

void LignesEnParallele::ecrire(Sortie& out, const Mat& M, int r, int c, int decimales,
                               std::string_view finLigne) {
#if LEMKE_FILS
  const std::size_t valeurs = static_cast<std::size_t>(std::max(r, 0)) *
                              static_cast<std::size_t>(std::max(c, 0));
  if (fils_ > 1 && valeurs >= kValeursEnParallele) {
    if (!atelier_) atelier_ = std::make_unique<Atelier>(fils_ - 1);
    out.ecrireEnArrierePlan();
    Travail t;
    t.M = &M;
    t.r = r;
    t.c = c;
    t.decimales = decimales;
    t.finLigne = finLigne;
    const int lignes =
        static_cast<int>(std::max<std::size_t>(1, kValeursParBloc / static_cast<std::size_t>(c)));
    t.lignesParBloc = lignes;
    t.premier = std::max(1, lignes / kPremierBloc);
    t.blocs = 1 + (std::max(r - t.premier, 0) + lignes - 1) / lignes;
    atelier_->ecrire(out, t);
    return;
  }
#endif
  ecrireLignes(out, M, 0, r, c, decimales, finLigne);
}

}  // namespace lemke
