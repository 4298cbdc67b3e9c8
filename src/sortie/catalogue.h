// The one catalogue of the program's messages. Every text a reader writes
// is French in the code, and that French is its key: in French a text is
// itself, in English it is the catalogue's entry for it. A format (printf
// style) is translated as a whole, so that its numbers keep their order.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lemke {

// The language of a run's lines. French is the default, the lines that
// scripts read.
enum class Langue { Francais, Anglais };

// The text `francais` in `langue`: itself in French; in English the
// catalogue's entry, or itself when the catalogue has none.
std::string_view traduire(Langue langue, std::string_view francais);

// The printf-style French format `francais` translated as a whole into
// `langue`, with its values: for the texts built before they are written.
std::string formater(Langue langue, const char* francais, ...)
    __attribute__((format(printf, 2, 3)));

// One entry of the catalogue: a French text and its English.
struct EntreeDuCatalogue {
  std::string_view francais;
  std::string_view anglais;
};
// Every entry, for the checks of the catalogue.
std::span<const EntreeDuCatalogue> entreesDuCatalogue();

// The language a command line names ("fr", "en"), or false when it names none.
bool langueDuNom(std::string_view nom, Langue& langue);

}  // namespace lemke
