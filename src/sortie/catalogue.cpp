#include "catalogue.h"

#include <algorithm>
#include <array>

namespace lemke {

namespace {

// The English of every French text, one section per reader. A format keeps
// its conversions (%d, %s, ...) in the same order in both languages.
constexpr EntreeDuCatalogue kEntrees[] = {
    // The command line and its usage text.
    {"lemke : ", "lemke: "},

    // The reading of a problem file.

    // The trace.

    // The explanation (--explain).

    // The report of the answer.

    // The checks of the answer (certification, doubts).

    // The bounds of a run and its interruptions.

    // Files written beside the trace.

    // --check's remarks.

    // The progress line.

    // The readable view.

    // LaTeX and Beamer.

    // The pictures (SVG).
};

bool avant(const EntreeDuCatalogue& a, const EntreeDuCatalogue& b) {
  return a.francais < b.francais;
}

// The entries sorted by their French, for a binary search; made once, then
// only read.
const std::array<EntreeDuCatalogue, std::size(kEntrees)>& entreesTriees() {
  static const auto triees = [] {
    std::array<EntreeDuCatalogue, std::size(kEntrees)> t{};
    std::copy(std::begin(kEntrees), std::end(kEntrees), t.begin());
    std::sort(t.begin(), t.end(), avant);
    return t;
  }();
  return triees;
}

}  // namespace

std::string_view traduire(Langue langue, std::string_view francais) {
  if (langue == Langue::Francais) return francais;
  const auto& triees = entreesTriees();
  const auto e =
      std::lower_bound(triees.begin(), triees.end(), EntreeDuCatalogue{francais, {}}, avant);
  return e != triees.end() && e->francais == francais ? e->anglais : francais;
}

std::span<const EntreeDuCatalogue> entreesDuCatalogue() { return kEntrees; }

bool langueDuNom(std::string_view nom, Langue& langue) {
  if (nom == "fr") {
    langue = Langue::Francais;
  } else if (nom == "en") {
    langue = Langue::Anglais;
  } else {
    return false;
  }
  return true;
}

}  // namespace lemke
