// The beginnings of the program's message lines, which scripts that read a
// run look for.
#pragma once

namespace lemke {

// The line of detail that follows every error message.
inline constexpr const char* kPrefixeDetail = "**Detail : ";
// A line that casts doubt on a result of the arithmetic in double, or on
// what a file most likely means.
inline constexpr const char* kPrefixeAttention = "**Attention : ";
// Every line that --explain adds.
inline constexpr const char* kPrefixeExplication = "-- ";

// The line of the trace when a game's LCP ends without a solution, which
// the report writes in its stead when there is no trace.
inline constexpr const char* kPasDeSolutionJeu =
    "\n\n******Dans lcp Pas de solutions (Sortie lemke)\n";

}  // namespace lemke
