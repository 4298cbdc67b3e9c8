// The files a run writes beside its trace (a picture, the JSON events):
// written whole, never over the problem file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lemke {

// Writes `contenu` into the file `chemin`: first into a new temporary file
// in the same folder, then renamed into place once complete, so that the
// file is the old one or the whole new one, never a part; a symbolic link
// at `chemin` is replaced, not written through. The problem file
// `fichierProbleme` is never written. Returns nothing on success, or why the
// file could not be written (in words, with the system's reason).
std::optional<std::string> ecrireFichierEntier(const std::string& chemin, std::string_view contenu,
                                               const std::string& fichierProbleme);

}  // namespace lemke
