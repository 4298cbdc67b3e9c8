// The options together: on an LCP of order 2, a 2 × 2 game and a
// degenerate game, every option alone and with every other, and what the
// README promises of them: an explained run less its "-- " lines is the run
// without the explanation; a quiet run's lines are a subsequence of the full
// run's; --svg, --json and --latex give their file or the line that says why not;
// the warning lines are the same with and without -q and -e, and --all
// warns whenever the run without it does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "aide.h"
#include "doute.h"
#include "image.h"
#include "json.h"
#include "latex.h"
#include "lignecommande.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kOptions = {"-q",    "-e",     "--exact", "--lexico", "--all",
                                           "--svg", "--json", "--latex", "--gains"};

// One run of the example with the options of `ensemble`, in a folder of its
// own: its output, status, and whether it wrote its picture, its JSON and its LaTeX.
struct Resultat {
  Execution execution;
  bool image = false, json = false, latex = false;
};

Resultat lancer(const std::string& exemple, const std::set<std::string>& ensemble) {
  DossierTemporaire dossier;
  Reglages r;
  r.fichier = cheminExemple(exemple).string();
  r.silencieux = ensemble.count("-q") > 0;
  r.expliquer = ensemble.count("-e") > 0;
  r.exact = ensemble.count("--exact") > 0;
  if (ensemble.count("--lexico")) r.regle = RegleDePivot::Lexicographique;
  r.tous = ensemble.count("--all") > 0;
  if (ensemble.count("--svg")) r.image = (dossier.chemin() / "image.svg").string();
  if (ensemble.count("--json")) r.json = (dossier.chemin() / "run.json").string();
  if (ensemble.count("--latex")) r.latex = (dossier.chemin() / "run.tex").string();
  r.gains = ensemble.count("--gains") > 0;
  Resultat res;
  res.execution = executer(Fichier(std::fopen(r.fichier.c_str(), "rb")), 0, r);
  res.image = !r.image.empty() && fs::exists(r.image);
  res.json = !r.json.empty() && fs::exists(r.json);
  res.latex = !r.latex.empty() && fs::exists(r.latex);
  return res;
}

std::vector<std::string> sans(const std::vector<std::string>& l, std::string_view prefixe) {
  std::vector<std::string> r;
  for (const std::string& x : l)
    if (!x.starts_with(prefixe)) r.push_back(x);
  return r;
}

std::vector<std::string> commencantPar(const std::string& texte, std::string_view prefixe) {
  std::vector<std::string> r;
  for (const std::string& x : lignes(texte))
    if (x.starts_with(prefixe)) r.push_back(x);
  return r;
}

// Whether the lines of `a` stand in `b` in their order.
bool sousSuite(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t j = 0;
  for (const std::string& x : b)
    if (j < a.size() && x == a[j]) ++j;
  return j == a.size();
}

std::string nom(const std::set<std::string>& e) {
  std::string t;
  for (const std::string& o : e) t += " " + o;
  return t.empty() ? " (plain)" : t;
}

class Combinaisons : public ::testing::TestWithParam<std::string> {
 protected:
  const Resultat& run(const std::set<std::string>& e) {
    auto trouve = runs_.find(e);
    if (trouve == runs_.end()) trouve = runs_.emplace(e, lancer(GetParam(), e)).first;
    return trouve->second;
  }

 private:
  std::map<std::set<std::string>, Resultat> runs_;
};

TEST_P(Combinaisons, TiennentLesPromessesDuReadme) {
  const bool lcp = GetParam().starts_with("flcp");
  // The plain run, each option alone and each pair.
  std::vector<std::set<std::string>> ensembles = {{}};
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    ensembles.push_back({kOptions[i]});
    for (std::size_t j = i + 1; j < kOptions.size(); ++j)
      ensembles.push_back({kOptions[i], kOptions[j]});
  }
  for (const auto& e : ensembles) {
    SCOPED_TRACE("options:" + nom(e));
    const Resultat& r = run(e);
    if (lcp && e.count("--gains")) {
      EXPECT_EQ(r.execution.statut, kStatutLigneDeCommande);
      EXPECT_FALSE(r.image || r.json || r.latex);
      continue;
    }
    EXPECT_EQ(r.execution.statut, 0);
    const std::vector<std::string> l = lignes(r.execution.sortie);
    if (e.count("--svg")) {
      EXPECT_NE(r.image, !commencantPar(r.execution.sortie, kPrefixeImage).empty())
          << "a picture or a line that says why not";
    }
    if (e.count("--json")) {
      EXPECT_NE(r.json, !commencantPar(r.execution.sortie, kPrefixeJson).empty())
          << "a JSON file or a line that says why not";
    }
    if (e.count("--latex")) {
      EXPECT_NE(r.latex, !commencantPar(r.execution.sortie, kPrefixeLatex).empty())
          << "a LaTeX file or a line that says why not";
    }
    if (!e.count("-e")) {
      auto avecE = e;
      avecE.insert("-e");
      EXPECT_EQ(sans(lignes(run(avecE).execution.sortie), kPrefixeExplication), l)
          << "-e adds its lines only";
    }
    if (!e.count("-q")) {
      auto avecQ = e;
      avecQ.insert("-q");
      EXPECT_TRUE(sousSuite(lignes(run(avecQ).execution.sortie), l)) << "-q leaves lines out only";
    }
    // -q and -e keep the warnings as they are; --all, which follows other
    // paths too, warns whenever the run without it warns, but for a path
    // stopped by the pivot limit, which a complete list answers.
    const auto avertissements = commencantPar(r.execution.sortie, kPrefixeAttention);
    for (const std::string autre : {"--all", "-q", "-e"}) {
      if (e.count(autre)) continue;
      auto avec = e;
      avec.insert(autre);
      const std::string sortieAvec = run(avec).execution.sortie;
      const auto avecAutre = commencantPar(sortieAvec, kPrefixeAttention);
      const bool limiteRepondue = autre == "--all" &&
                                  sortieAvec.find("Chemins arretes par la limite") !=
                                      std::string::npos &&
                                  sortieAvec.find("peut-etre incomplete") == std::string::npos;
      if (limiteRepondue) {
        for (const std::string& a : avertissements)
          EXPECT_THAT(a, ::testing::HasSubstr("la limite de pivots est atteinte")) << "with --all";
      } else if (autre == "--all") {
        EXPECT_EQ(avecAutre.empty(), avertissements.empty()) << "warnings with --all";
      } else {
        EXPECT_EQ(avecAutre, avertissements) << "the warnings are the same with " << autre;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Problemes, Combinaisons,
                         ::testing::Values("flcp-2x2", "game-matching-pennies",
                                           "game-degenerate-cycling"),
                         [](const auto& i) {
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
