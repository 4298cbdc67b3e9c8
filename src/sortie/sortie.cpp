#include "sortie.h"

#include <charconv>
#include <cstdarg>
#include <cstring>

namespace lemke {

void Sortie::ajoute(const char* p, std::size_t n) {
  if (n > tampon_.size() - plein_) {
    vider();
    if (n > tampon_.size()) {  // larger than the buffer: straight through
      if (flux_) std::fwrite(p, 1, n, flux_);
      if (cible_) cible_->append(p, n);
      return;
    }
  }
  std::memcpy(tampon_.data() + plein_, p, n);
  plein_ += n;
}

void Sortie::vider() {
  if (plein_ > 0) {
    if (flux_) std::fwrite(tampon_.data(), 1, plein_, flux_);
    if (cible_) cible_->append(tampon_.data(), plein_);
    plein_ = 0;
  }
  if (flux_) std::fflush(flux_);
}

void Sortie::entier(int v) {
  // Straight into the buffer, as numbers are: at most 11 characters.
  constexpr std::size_t kChiffresMax = 16;
  if (tampon_.size() - plein_ < kChiffresMax) vider();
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
