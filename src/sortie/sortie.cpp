#include "sortie.h"

#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstring>

namespace lemke {

Sortie::~Sortie() {
  vider();
  ecrivain_.reset();
}

void Sortie::ajoute(const char* p, std::size_t n) {
  if (n > tampon_.size() - plein_) {
    passer();
    if (n > tampon_.size()) {  // larger than the buffer: straight through
      livrer(p, n);
      return;
    }
  }
  std::memcpy(tampon_.data() + plein_, p, n);
  plein_ += n;
}

void Sortie::livrer(const char* p, std::size_t n) {
  if (ecrivain_) {
    if (!echec()) {  // after a failure, lost as on the calling thread
      envoi_.assign(p, n);
      ecrivain_->confier(envoi_);
    }
    return;
  }
  versLeFlux(p, n);
  if (cible_) cible_->append(p, n);
  if (morceaux_) morceaux_->ajouter(p, n);
}

void Sortie::versLeFlux(const char* p, std::size_t n) {
  if (!flux_ || echec_) return;
  while (n > 0) {
    errno = 0;
    const std::size_t ecrits = std::fwrite(p, 1, n, flux_);
    p += ecrits;
    n -= ecrits;
    if (n == 0) break;
    // A signal that stops the run (signaux.h) may come while the write
    // waits for a pipe: what was not written yet is written then.
    if (errno == EINTR) {
      std::clearerr(flux_);
      continue;
    }
    echec_ = true;
    erreur_ = errno ? errno : EIO;
    break;
  }
}

void Sortie::confier(std::string& bloc) {
  if (ecrivain_ && bloc.size() > tampon_.size() - plein_) {
    passer();
    if (echec())
      bloc.clear();
    else
      ecrivain_->confier(bloc);
    return;
  }
  texte(bloc);
  bloc.clear();
}

void Sortie::ecrireEnArrierePlan() {
#if LEMKE_FILS
  if (flux_ && !ecrivain_ && !echec_) {
    passer();
    ecrivain_ = std::make_unique<EcrivainEnArrierePlan>(flux_);
  }
#endif
}

std::uint64_t Sortie::reserverPlace() {
  passer();
  return ecrivain_->reserver();
}

void Sortie::passer() {
  if (!ecrivain_) {
    vider();
    return;
  }
  if (plein_ == 0) return;
  livrer(tampon_.data(), plein_);
  plein_ = 0;
}

void Sortie::vider() {
  if (ecrivain_) {
    passer();
    ecrivain_->attendre();
    if (ecrivain_->echec() && !echec_) {
      echec_ = true;
      erreur_ = ecrivain_->erreur();
    }
  } else if (plein_ > 0) {
    livrer(tampon_.data(), plein_);
    plein_ = 0;
  }
  if (!flux_ || echec_) return;
  for (;;) {
    errno = 0;
    if (std::fflush(flux_) == 0) return;
    if (errno != EINTR) break;
    std::clearerr(flux_);  // interrupted by a signal: what stays buffered is written now
  }
  echec_ = true;
  erreur_ = errno ? errno : EIO;
}

void Sortie::entier(int v) {
  // Straight into the buffer, as numbers are: at most 11 characters.
  constexpr std::size_t kChiffresMax = 16;
  if (tampon_.size() - plein_ < kChiffresMax) passer();
  char* debut = tampon_.data() + plein_;
  plein_ += static_cast<std::size_t>(std::to_chars(debut, debut + kChiffresMax, v).ptr - debut);
}

void Sortie::reelHorsLimites(double v, int decimales, int largeur) {
  formate("%*.*f", largeur, decimales, v);  // beyond what any display asks
}

void Sortie::formate(const char* format, ...) {
  va_list args;
  va_start(args, format);
  formateListe(format, args);
  va_end(args);
}

void Sortie::formateMessage(const char* francais, ...) {
  // The catalogue's texts are literals, so the English one ends with a NUL.
  const std::string_view format = traduire(langue_, francais);
  va_list args;
  va_start(args, francais);
  formateListe(format.data(), args);
  va_end(args);
}

void Sortie::formateListe(const char* format, va_list args) {
  char t[512];
  va_list copie;
  va_copy(copie, args);
  int n = std::vsnprintf(t, sizeof t, format, args);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof t) {
    ajoute(t, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::string grand(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(grand.data(), grand.size(), format, copie);
    ajoute(grand.data(), static_cast<std::size_t>(n));
  }
  va_end(copie);
}

}  // namespace lemke
