#include "lecturefichier.h"

#include <climits>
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

namespace {

// A size read as "%d", without its overflow: the value as a long long,
// saturated at the ends of that type. False when no integer stands there.
bool lireTaille(std::FILE* f, long long& valeur) {
  // "%lld" takes the same characters as "%d"; glibc saturates what overflows.
  return std::fscanf(f, "%lld", &valeur) == 1;
}

// The line skip: the rest of the line up to and including its line feed, but
// at most four characters.
void sauterLigne(std::FILE* f) {
  char ligne[5];
  (void)std::fgets(ligne, sizeof ligne, f);
}

// The largest order whose tableau width 2n + 1 is still an int.
constexpr long long kOrdreMax = (INT_MAX - 1) / 2;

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

std::optional<ProblemeLCP> lireProblemeLCP(Sortie& out, std::FILE* f) {
  long long taille;
  // Negative orders of any size run as an empty problem; too large ones are refused.
  if (!lireTaille(f, taille) || taille > kOrdreMax || taille < INT_MIN) {
    out.texte("**Erreur dans entree dimension\n");
    return std::nullopt;
  }
  ProblemeLCP p;
  p.n = static_cast<int>(taille);
  sauterLigne(f);
  sauterLigne(f);
  if (fSaisieFCLP(out, f, p.n, p.M, p.q) == -1) return std::nullopt;
  return p;
}

std::optional<ProblemeJeu> lireProblemeJeu(Sortie& out, std::FILE* f) {
  long long m, n;
  if (!lireTaille(f, m) || m < 1 || m > kOrdreMax) {
    out.texte("**Erreur dans entree nb ligne\n");
    return std::nullopt;
  }
  sauterLigne(f);
  if (!lireTaille(f, n) || n < 1 || n > kOrdreMax - m) {
    out.texte("**Erreur dans entree nb col\n");
    return std::nullopt;
  }
  sauterLigne(f);
  sauterLigne(f);
  ProblemeJeu p;
  p.m = static_cast<int>(m);
  p.n = static_cast<int>(n);
  if (fSaisieBiM(out, f, p.m, p.n, p.A, p.B) == -1) return std::nullopt;
  return p;
}
