// The settings of one run, as the command line chose them. A run with the
// defaults is the program's plain run.
#pragma once

#include <string>

struct Reglages {
  // The problem file to read.
  std::string fichier = "./inputs.dat";
  // Wait for a key at the end.
  bool pause = true;
  // The problem as read and the result only: no tableaux, no pivots.
  bool silencieux = false;
  // Lines of explanation for a student, each beginning with kPrefixeExplication.
  bool expliquer = false;
  // Exact rational arithmetic in place of double.
  bool exact = false;
  // Read the file and report what it most likely does not mean, without solving.
  bool verifier = false;
};

// The beginning of every line that --explain adds.
inline constexpr const char* kPrefixeExplication = "-- ";
