#include "lecturefichier.h"

#include <cmath>

bool lireEntete(std::FILE* f, std::string& motCle) {
  char mot[64];
  int debut = 0, fin = 0;
  if (std::fscanf(f, "#type: %n%63s%n\n", &debut, mot, &fin) != 1) return false;
  // The word keeps every byte it took, a null byte included, so that
  // "flcp" followed by a null and more is not taken for "flcp".
  motCle.assign(mot, static_cast<std::size_t>(fin - debut));
  return true;
}

bool lireTaille(std::FILE* f, long long& valeur) {
  // "%lld" takes the same characters as "%d"; glibc saturates what overflows.
  return std::fscanf(f, "%lld", &valeur) == 1;
}

void sauterLigne(std::FILE* f) {
  char ligne[5];
  if (std::fgets(ligne, sizeof ligne, f) == nullptr) return;
}

namespace {

// One real number, then (with `espaceApres`) all the white space after it.
// A value that is not finite counts as no number: the problem has no meaning.
bool lireReel(std::FILE* f, bool espaceApres, double& v) {
  if (std::fscanf(f, espaceApres ? "%lf " : "%lf", &v) != 1) return false;
  return std::isfinite(v);
}

// A name character: fails only at the end of the file.
bool lireNom(std::FILE* f) {
  char c;
  return std::fscanf(f, "%c", &c) == 1;
}

// Rows 0 … lignes-1 of `colonnes` values each: all but the last value of a
// row followed by their white space, then the line skip. Rows are grown as
// the values arrive, so a size larger than the file costs nothing.
bool lireMatrice(std::FILE* f, int lignes, int colonnes, Mat& M) {
  M.clear();
  for (int i = 0; i < lignes; ++i) {
    M.emplace_back();
    Vd& ligne = M.back();
    for (int j = 0; j < colonnes; ++j) {
      double v;
      if (!lireReel(f, j < colonnes - 1, v)) return false;
      ligne.push_back(v);
    }
    sauterLigne(f);
  }
  return true;
}

}  // namespace

int fSaisieFCLP(Sortie& out, std::FILE* f, int n, Mat& M, Vd& q) {
  if (!lireNom(f)) {
    out.texte("**Erreur dans entree nom matrice\n");
    return -1;
  }
  sauterLigne(f);
  if (!lireMatrice(f, n, n, M)) {
    out.texte("**Erreur dans entree Matrice\n");
    return -1;
  }
  sauterLigne(f);
  if (!lireNom(f)) {
    out.texte("**Erreur dans entree nom vecteur\n");
    return -1;
  }
  sauterLigne(f);
  q.clear();
  for (int i = 0; i < n; ++i) {
    double v;
    if (!lireReel(f, true, v)) {
      out.texte("**Erreur dans entree vecteur\n");
      return -1;
    }
    q.push_back(v);
  }
  return 0;
}

int fSaisieBiM(Sortie& out, std::FILE* f, int m, int n, Mat& A, Mat& B) {
  if (!lireNom(f)) {
    out.texte("**Erreur dans entree\n");
    return -1;
  }
  sauterLigne(f);
  if (!lireMatrice(f, m, n, A)) {
    out.texte("**Erreur dans entree matrice A\n");
    return -1;
  }
  sauterLigne(f);
  if (!lireNom(f)) {
    out.texte("**Erreur dans entree nom\n");
    return -1;
  }
  sauterLigne(f);
  if (!lireMatrice(f, m, n, B)) {
    out.texte("**Erreur dans entree matrice B\n");
    return -1;
  }
  return 0;
}
