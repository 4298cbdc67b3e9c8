// The files a run writes beside its trace (a picture, the JSON events):
// written whole, never over the problem file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lemke {

// Writes `contenu` into the file `chemin`: first into a new temporary file
// in the same folder (a name drawn at random, never one that exists, so
// that files left by a run that was killed block nothing), then renamed into
// place once complete, so that the file is the old one or the whole new one,
// never a part; the temporary file is removed when the write fails. A
// signal that stops the run (signaux.h) does not cut the write, which the
// handler leaves to end, renamed or removed. A symbolic link
// at `chemin` is replaced, not written through. The problem file
// `fichierProbleme` is never written. Returns nothing on success, or why the
// file could not be written (in words, with the system's reason).
std::optional<std::string> ecrireFichierEntier(const std::string& chemin, std::string_view contenu,
                                               const std::string& fichierProbleme);

}  // namespace lemke
