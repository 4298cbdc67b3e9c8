#include "lignesenparallele.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "affichage.h"

#if LEMKE_FILS
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <signal.h>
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

// A copy of a matrix whose blocks the threads format while the caller goes
// on.
struct Copie {
  Mat lignes;
  std::string finLigne;
  Travail travail;   // of `lignes`
  int restants = 0;  // its blocks not formatted yet
};

// A block of a copy, to be formatted into the place `numero` of `out`.
struct Tache {
  Copie* copie;
  int bloc;
  std::uint64_t numero;
  Sortie* out;
};

struct LignesEnParallele::Atelier {
  // Starts `fils` threads besides the calling one, with the signals of the run blocked in them so
  // that they keep coming to the calling thread.
  explicit Atelier(int fils) {
    sigset_t tous, avant;
    sigfillset(&tous);
    pthread_sigmask(SIG_SETMASK, &tous, &avant);
    try {
      for (int k = 0; k < fils; ++k) threads.emplace_back([this] { formater(); });
    } catch (...) {  // a thread that could not start: those started are stopped
      pthread_sigmask(SIG_SETMASK, &avant, nullptr);
      arreter();
      throw;
    }
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  }
  // Waits for the blocks of the copies, stops the threads and joins them.
  ~Atelier() {
    {
      std::unique_lock verrou(m);
      fait.wait(verrou, [this] { return copies[0].restants == 0 && copies[1].restants == 0; });
    }
    arreter();
  }
  // Stops the threads once nothing is left for them, and joins them.
  void arreter() {
    {
      std::lock_guard verrou(m);
      arret = true;
    }
    aFaire.notify_all();
    for (std::thread& t : threads) t.join();
  }

  // A thread's loop: formats the blocks it takes of the current matrix;
  // until stopped.
  void formater() {
    std::string tampon;
    for (;;) {
      std::unique_lock verrou(m);
      const auto aPrendre = [this] { return prochain < travail.blocs || !taches.empty(); };
      aFaire.wait(verrou, [&] { return arret || aPrendre(); });
      if (!aPrendre()) return;
      if (!taches.empty()) {
        const Tache tache = taches.front();
        taches.pop_front();
        verrou.unlock();
        formerPlace(tache, tampon);
        continue;
      }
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

  // Formats the block of `tache` into `tampon`, gives it to its place, and
  // counts it done.
  void formerPlace(const Tache& tache, std::string& tampon) {
    const Travail& t = tache.copie->travail;
    std::exception_ptr erreur;
    try {
      Sortie local(tampon);
      ecrireLignes(local, *t.M, t.debut(tache.bloc), t.debut(tache.bloc + 1), t.c, t.decimales,
                   t.finLigne);
    } catch (...) {
      erreur = std::current_exception();
    }
    tache.out->remplirPlace(tache.numero, tampon);
    {
      std::lock_guard verrou(m);
      if (erreur && !erreurDifferee) erreurDifferee = erreur;
      --tache.copie->restants;
    }
    fait.notify_all();
  }

  // The calling thread's part when `out` writes on a thread of its own: the
  // rows of `t.M` copied, a place kept in `out` for each block and the
  // blocks handed to the threads, which format them while the caller goes
  // on (the next pivot, say). Two copies serve in turn: the one of the
  // matrix before last is waited for. A failure of a thread's is thrown at
  // the next call.
  void ecrireCopie(Sortie& out, const Travail& t) {
    Copie& k = copies[suivante];
    suivante = 1 - suivante;
    {
      std::unique_lock verrou(m);
      fait.wait(verrou, [&] { return k.restants == 0; });
      if (erreurDifferee) std::rethrow_exception(std::exchange(erreurDifferee, nullptr));
    }
    k.lignes.resize(static_cast<std::size_t>(t.r));
    for (int i = 0; i < t.r; ++i) {
      const Vd& ligne = (*t.M)[static_cast<std::size_t>(i)];
      k.lignes[static_cast<std::size_t>(i)].assign(ligne.begin(), ligne.begin() + t.c);
    }
    k.finLigne.assign(t.finLigne);
    k.travail = t;
    k.travail.M = &k.lignes;
    k.travail.finLigne = k.finLigne;
    {
      std::lock_guard verrou(m);
      k.restants = t.blocs;
    }
    // Each place kept with no lock held, since keeping one may wait for the
    // writes, which wait for the blocks before it; and each block handed
    // over as soon as its place is kept, so that they never wait for it.
    for (int i = 0; i < t.blocs; ++i) {
      const std::uint64_t numero = out.reserverPlace();
      {
        std::lock_guard verrou(m);
        taches.push_back({&k, i, numero, &out});
      }
      aFaire.notify_one();
    }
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
  std::condition_variable aFaire;  // a matrix to format, or the stop
  std::condition_variable fait;    // a block done
  Travail travail;
  int prochain = 0;                // the next block to take
  std::vector<std::string> blocs;  // each block's text
  std::vector<char> faits;         // whether each block is done
  std::vector<std::exception_ptr> erreurs;
  std::string tampon;                 // the calling thread's block
  Copie copies[2];                    // the copies, used in turn
  int suivante = 0;                   // the copy the next matrix goes to
  std::deque<Tache> taches;           // the blocks of copies to format, first first
  std::exception_ptr erreurDifferee;  // a thread's failure on a copy
  bool arret = false;                 // asked to stop once nothing is left
  std::vector<std::thread> threads;   // started last, joined in the destructor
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
    out.ecrireEnArrierePlan();
    // Formatting copies, the calling thread does none.
    const bool copies = out.ecritEnArrierePlan();
    if (!atelier_) atelier_ = std::make_unique<Atelier>(copies ? fils_ : fils_ - 1);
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
    if (copies)
      atelier_->ecrireCopie(out, t);
    else
      atelier_->ecrire(out, t);
    return;
  }
#endif
  ecrireLignes(out, M, 0, r, c, decimales, finLigne);
}

}  // namespace lemke
