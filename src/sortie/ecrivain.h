// The writes of an output path made on a thread of their own, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace lemke {

// A thread that writes the texts handed to it to a stdio stream, one after
// the other in the order they came, while the caller goes on; at most
// kEnAttenteMax texts wait, beyond which the caller waits. A place kept in
// the order (reserver) is written once another thread has given its text
// (remplir), and what follows it waits for it. A write that
// fails is kept (echec, erreur), and nothing more is written. Only in
// builds with threads (Sortie makes none elsewhere).
class EcrivainEnArrierePlan {
 public:
  static constexpr std::size_t kEnAttenteMax = 16;
  // Starts the thread for `flux` (not owned), the signals blocked in it so
  // that they keep coming to the other threads.
  explicit EcrivainEnArrierePlan(std::FILE* flux);
  // Writes what waits, then stops and joins the thread.
  ~EcrivainEnArrierePlan();
  EcrivainEnArrierePlan(const EcrivainEnArrierePlan&) = delete;
  EcrivainEnArrierePlan& operator=(const EcrivainEnArrierePlan&) = delete;

  // Queues the bytes of `texte` after those queued before, and leaves in
  // `texte` an empty string (one already written, its room kept).
  void confier(std::string& texte);
  // Queues a place for a text to come, after what is queued (waiting, as
  // confier does, while kEnAttenteMax wait); returns its number for
  // remplir.
  std::uint64_t reserver();
  // Gives the text of the place `numero` (from any thread), and leaves in
  // `texte` an empty string.
  void remplir(std::uint64_t numero, std::string& texte);
  // Returns once everything queued is written (or lost to a failure), the
  // places given their texts first.
  void attendre();
  // Whether a write has failed, and the system's error number of it.
  bool echec() const;
  int erreur() const;

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

}  // namespace lemke
