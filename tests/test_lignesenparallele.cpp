// The rows of large matrices formatted on threads: the same bytes as on one
// thread, whatever the shape, the precision and the number of threads, to a
// string and to a stream written by a thread of its own; write failures kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "affichage.h"
#include "aide.h"
#include "lignesenparallele.h"

namespace {

struct Forme {
  const char* nom;
  int r, c, decimales;
  const char* finLigne;
  int fils;
};

void PrintTo(const Forme& f, std::ostream* os) { *os << f.nom; }

constexpr int kSeuil = static_cast<int>(LignesEnParallele::kValeursEnParallele);

const Forme kFormes[] = {
    {"sous_le_seuil", 90, 181, 5, "\n", 3},  // 16290 values: on one thread
    {"au_seuil", 128, kSeuil / 128, 5, "\n", 3},
    {"juste_au_dessus", 91, 183, 5, "\n", 2},
    {"grand_tableau", 200, 401, 5, "\n", 4},
    {"dix_decimales", 100, 201, 10, "\n\n", 3},
    {"une_ligne", 1, 20000, 5, "\n", 3},
    {"lignes_etroites", 5000, 4, 5, "\n", 4},
    {"plus_de_fils_que_de_blocs", 20, 1000, 5, "\n", 8},
    {"un_fil", 100, 201, 5, "\n", 1},
    {"vide", 0, 0, 5, "\n", 3},
};

// An r × c matrix of values of every kind the formatter tells apart: zeros
// of both signs, small and large fractions, halves at the last decimal,
// magnitudes of 2^64 and more, infinities and NaNs.
Mat matriceAuHasard(int r, int c, unsigned graine) {
  std::mt19937_64 h(graine);
  std::uniform_real_distribution<double> u(-1000, 1000);
  Mat M(static_cast<std::size_t>(r), Vd(static_cast<std::size_t>(c)));
  for (Vd& ligne : M)
    for (double& v : ligne) {
      switch (h() % 8) {
        case 0: v = (h() & 1) ? 0.0 : -0.0; break;
        case 1: v = u(h) * 1e-7; break;
        case 2:
          v = std::ldexp(static_cast<double>(h() % 2000 + 1), -(static_cast<int>(h() % 30)));
          break;
        case 3: v = u(h) * 1e18; break;
        case 4:
          v = (h() & 1) ? std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::quiet_NaN();
          break;
        default: v = u(h);
      }
    }
  return M;
}

// Text before, the first matrix, text, a second smaller one (the blocks of
// the first are reused), text after: through `lignes` or on one thread.
void ecrireTout(Sortie& out, LignesEnParallele* lignes, const Forme& f, const Mat& A,
                const Mat& B) {
  const auto matrice = [&](const Mat& M, int r) {
    if (lignes)
      lignes->ecrire(out, M, r, f.c, f.decimales, f.finLigne);
    else
      ecrireLignes(out, M, 0, r, f.c, f.decimales, f.finLigne);
  };
  out.texte("avant\n");
  matrice(A, f.r);
  out.texte("entre\n");
  out.entier(f.r);
  matrice(B, f.r / 2);
  out.texte("apres\n");
}

class Formes : public ::testing::TestWithParam<Forme> {};

TEST_P(Formes, LesMemesOctetsQueSurUnFil) {
  const Forme& f = GetParam();
  const Mat A = matriceAuHasard(f.r, f.c, 1), B = matriceAuHasard(f.r, f.c, 2);
  const std::string attendu = capture([&](Sortie& out) { ecrireTout(out, nullptr, f, A, B); });
  // To a string.
  LignesEnParallele lignes(f.fils);
  EXPECT_EQ(capture([&](Sortie& out) { ecrireTout(out, &lignes, f, A, B); }), attendu);
  // To a stream, whose writes a thread then makes; twice, the second time
  // with that thread already running.
  std::FILE* flux = std::tmpfile();
  ASSERT_NE(flux, nullptr);
  {
    Sortie out(flux);
    LignesEnParallele autres(f.fils);
    ecrireTout(out, &autres, f, A, B);
    out.vider();
    ecrireTout(out, &autres, f, A, B);
    EXPECT_FALSE(out.echec());
  }
  std::rewind(flux);
  std::string lu;
  char morceau[1 << 16];
  for (std::size_t n; (n = std::fread(morceau, 1, sizeof morceau, flux)) > 0;)
    lu.append(morceau, n);
  std::fclose(flux);
  EXPECT_EQ(lu, attendu + attendu);
}

INSTANTIATE_TEST_SUITE_P(Table, Formes, ::testing::ValuesIn(kFormes),
                         [](const auto& i) { return std::string(i.param.nom); });

// A full device: the failure and its error number are kept, on one thread
// and when a thread of its own makes the writes.
TEST(LignesEnParallele, UnAppareilPleinEstUnEchec) {
  const Mat M = matriceAuHasard(100, 201, 3);
  for (const int fils : {1, 3}) {
    std::FILE* plein = std::fopen("/dev/full", "w");
    ASSERT_NE(plein, nullptr);
    std::setvbuf(plein, nullptr, _IONBF, 0);
    {
      Sortie out(plein);
      LignesEnParallele lignes(fils);
      for (int k = 0; k < 3; ++k) lignes.ecrire(out, M, 100, 201, 5, "\n");
      out.texte("fin\n");
      out.vider();
      EXPECT_TRUE(out.echec()) << fils << " threads";
      EXPECT_EQ(out.erreur(), ENOSPC) << fils << " threads";
    }
    std::fclose(plein);
  }
}

// The count of threads by default: at least one and at most the cap; one
// when one is asked.
TEST(LignesEnParallele, LeNombreDeFils) {
  EXPECT_EQ(filsDeLaTrace(1), 1);
  const int parDefaut = filsDeLaTrace(0);
  EXPECT_GE(parDefaut, 1);
  EXPECT_LE(parDefaut, kFilsDeLaTraceMax);
}

}  // namespace
