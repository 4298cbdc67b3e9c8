// The one output path of a run: a buffer and where it goes.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "ecrivain.h"
#include "formatage.h"
#include "texteparmorceaux.h"

namespace lemke {

// Text and numbers are gathered in a fixed buffer and handed on in large
// writes, to a stdio stream, to a string or blocks in memory, or nowhere, in the order of the
// calls. Nothing reaches the destination before vider() or destruction. A
// write to the stream that fails (a full device, a closed pipe) is kept
// (echec, erreur), and nothing more is written to it. The writes to a stream
// may be handed to a thread of their own (ecrireEnArrierePlan), in the same
// order.
class Sortie {
 public:
  // Writes to `flux` (not owned; never closed here).
  explicit Sortie(std::FILE* flux) : flux_(flux) {}
  // Appends to `cible` (not owned), for tests and callers that keep the trace.
  explicit Sortie(std::string& cible) : cible_(&cible) {}
  // Appends to `cible` (not owned), for the runs that keep a long output.
  explicit Sortie(TexteParMorceaux& cible) : morceaux_(&cible) {}
  // Discards everything, for fuzzing.
  Sortie() = default;
  Sortie(const Sortie&) = delete;
  Sortie& operator=(const Sortie&) = delete;
  // Hands everything over (vider) and stops the writing thread if any.
  ~Sortie();

  // Writes the text as it stands.
  void texte(std::string_view s) {
    if (plein_ > tampon_.size()) __builtin_unreachable();  // the buffer never overflows
    if (s.size() <= tampon_.size() - plein_) [[likely]] {
      std::memcpy(tampon_.data() + plein_, s.data(), s.size());
      plein_ += s.size();
    } else {
      ajoute(s.data(), s.size());
    }
  }
  // Writes the int as "%d".
  void entier(int v);
  // Writes the double as "%<largeur>.<decimales>f" (fixed notation): by
  // formatage::ecrireFixe within its ranges, by snprintf beyond them.
  void reel(double v, int decimales, int largeur = 1) {
    if (decimales < 0 || decimales > formatage::kDecimalesMax || largeur < 0 ||
        largeur > static_cast<int>(formatage::kLongueurMax)) [[unlikely]] {
      reelHorsLimites(v, decimales, largeur);
      return;
    }
    // Numbers are written straight into the buffer.
    if (tampon_.size() - plein_ < formatage::kLongueurMax + 1) [[unlikely]]
      passer();
    plein_ += formatage::ecrireFixe(tampon_.data() + plein_, v, decimales, largeur);
  }
  // Writes v as reel(v, decimales) does, then the short text `apres` (at most
  // kApresMax characters): the matrix displays' one call per value.
  static constexpr std::size_t kApresMax = 16;
  void reelPuis(double v, int decimales, std::string_view apres) {
    if (decimales < 0 || decimales > formatage::kDecimalesMax || apres.size() > kApresMax)
        [[unlikely]] {
      reel(v, decimales);
      texte(apres);
      return;
    }
    if (tampon_.size() - plein_ < formatage::kLongueurMax + 1 + kApresMax) [[unlikely]]
      passer();
    plein_ += formatage::ecrireFixe(tampon_.data() + plein_, v, decimales, 1);
    std::memcpy(tampon_.data() + plein_, apres.data(), apres.size());
    plein_ += apres.size();
  }
  // Writes printf-style text; for the trace's one-off lines.
  void formate(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // The language of the messages (French unless chosen).
  void choisirLangue(Langue langue) { langue_ = langue; }
  Langue langue() const { return langue_; }
  // Writes the French text `francais` in the run's language (catalogue.h).
  void message(std::string_view francais) { texte(traduire(langue_, francais)); }
  // Writes the printf-style French format `francais`, translated as a whole,
  // with its values.
  void formateMessage(const char* francais, ...) __attribute__((format(printf, 2, 3)));
  // Writes `bloc` as texte does, and leaves in it an empty string (its room
  // kept); with a writing thread, handed to it without a copy.
  void confier(std::string& bloc);
  // From now on, when writing to a stream in a build with threads, the
  // writes are made by a thread of their own, in the same order, while the
  // caller goes on (at most a few buffers ahead); vider() waits for them.
  // Nothing changes for a string or for nothing.
  void ecrireEnArrierePlan();
  // Whether that thread makes the writes.
  bool ecritEnArrierePlan() const { return ecrivain_ != nullptr; }
  // With that thread only: keeps a place in the output after what is
  // buffered, for a text given later (remplirPlace), which what follows
  // waits for; returns its number.
  std::uint64_t reserverPlace();
  // Gives the text of the place `numero`, from any thread, and leaves in
  // `texte` an empty string.
  void remplirPlace(std::uint64_t numero, std::string& texte) { ecrivain_->remplir(numero, texte); }
  // Hands everything buffered to the destination, waits until it is
  // written, and flushes a stream.
  void vider();
  // Whether a write to the stream has failed: what was written after it
  // is lost.
  bool echec() const { return echec_ || (ecrivain_ && ecrivain_->echec()); }
  // The system's error number of that failure (0 while none).
  int erreur() const {
    return echec_ ? erreur_ : ecrivain_ && ecrivain_->echec() ? ecrivain_->erreur() : 0;
  }

 private:
  void ajoute(const char* p, std::size_t n);
  // Hands what is buffered on: to the writing thread when there is one,
  // else as vider() does.
  void passer();
  // Hands the n bytes at p on, past the buffer: to the writing thread when
  // there is one (nothing after a failure), else to the destination.
  void livrer(const char* p, std::size_t n);
  void reelHorsLimites(double v, int decimales, int largeur);
  void formateListe(const char* format, std::va_list args);
  // Writes n bytes to the stream, unless a write has failed; keeps a failure.
  void versLeFlux(const char* p, std::size_t n);
  Langue langue_ = Langue::Francais;
  std::FILE* flux_ = nullptr;
  std::string* cible_ = nullptr;
  TexteParMorceaux* morceaux_ = nullptr;
  std::size_t plein_ = 0;
  bool echec_ = false;
  int erreur_ = 0;
  std::unique_ptr<EcrivainEnArrierePlan> ecrivain_;
  std::string envoi_;  // the buffer's text handed to the writing thread
  std::array<char, 1 << 16> tampon_{};
};

}  // namespace lemke
