// The run in English (--lang en) against the run in French: the same lines,
// each translated, with the same numbers in the same order and the same
// status, on every example, every end-to-end case (bad files included) and
// generated LCPs and games, under each set of options; and no line of the
// English run left in French.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "aide.h"
#include "catalogue.h"

namespace fs = std::filesystem;

namespace {

// A problem file and its name on the command line (none: no file at all,
// the run's ./inputs.dat missing).
struct Probleme {
  std::string nom;
  Fichiers fichiers;
  std::string fichier;
};

// Every example, every end-to-end case, and generated LCPs and games.
const std::vector<Probleme>& problemes() {
  static const std::vector<Probleme> liste = [] {
    std::vector<Probleme> p;
    for (const std::string& nom : nomsDesExemples())
      p.push_back({nom, {{"inputs.dat", lire(cheminExemple(nom))}}, "inputs.dat"});
    std::set<fs::path> cas;
    for (const auto& d : fs::directory_iterator(LEMKE_CAS)) cas.insert(d.path());
    for (const fs::path& dossier : cas) {
      Probleme q{dossier.filename().string(), {}, {}};
      for (const auto& f : fs::directory_iterator(dossier)) {
        const std::string nom = f.path().filename().string();
        if (nom == "attendu.txt") continue;
        q.fichiers[nom] = lire(f.path());
        q.fichier = nom;
      }
      p.push_back(q);
    }
    std::mt19937 hasard(20270103);
    for (int n : {1, 2, 3, 4, 6})
      p.push_back(
          {"lcp " + std::to_string(n), {{"inputs.dat", lcpAuHasard(hasard, n)}}, "inputs.dat"});
    for (auto [m, n] : {std::pair{2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 5}})
      p.push_back({"jeu " + std::to_string(m) + "x" + std::to_string(n),
                   {{"inputs.dat", jeuAuHasard(hasard, m, n)}},
                   "inputs.dat"});
    p.push_back({"jeu identite 4", {{"inputs.dat", jeuIdentite(4)}}, "inputs.dat"});
    return p;
  }();
  return liste;
}

// The numbers of a line, in order, as written.
std::vector<std::string> nombres(const std::string& ligne) {
  static const std::regex kNombre("[0-9]+(\\.[0-9]+)?");
  std::vector<std::string> n;
  for (std::sregex_iterator i(ligne.begin(), ligne.end(), kNombre), fin; i != fin; ++i)
    n.push_back(i->str());
  return n;
}

// The line without what no translation touches: what stands between double
// quotes (the file's own text, a strategy's name) and the options' names.
std::string horsCitations(const std::string& ligne) {
  static const std::regex kCitation("\"([^\"\\\\]|\\\\.)*\"|--[a-z-]+");
  return std::regex_replace(ligne, kCitation, "\"\"");
}

// The pieces of the catalogue's French (between its conversions and line
// breaks, ten characters or more) found in no English entry: none of them
// may stand in an English run.
const std::vector<std::string>& morceauxFrancais() {
  static const std::vector<std::string> morceaux = [] {
    std::string anglais;
    for (const EntreeDuCatalogue& e : entreesDuCatalogue())
      anglais += std::string(e.anglais) + '\n';
    std::vector<std::string> m;
    static const std::regex kCoupure("%[-0-9.lz]*[a-zA-Z]|\n");
    for (const EntreeDuCatalogue& e : entreesDuCatalogue()) {
      if (e.francais == e.anglais) continue;
      const std::string f(e.francais);
      for (std::sregex_token_iterator i(f.begin(), f.end(), kCoupure, -1), fin; i != fin; ++i) {
        const std::string morceau = i->str();
        if (morceau.size() >= 10 && anglais.find(morceau) == std::string::npos)
          m.push_back(morceau);
      }
    }
    return m;
  }();
  return morceaux;
}

// What is still French in the line of an English run, empty when nothing.
std::string resteFrancais(const std::string& ligne) {
  static const std::regex kMots(
      "\\b(le|la|les|des|du|une|est|pas|dans|sur|avec|sans|pour|et|ou|fin|joueur|ligne|lignes|"
      "colonne|colonnes|etiquette|equilibre|equilibres|chemin|chemins|sortie|entree|resolution|"
      "probleme|fichier|vecteur|matrice|pertes|gains|depart|Verif|Affichage|Erreur|Lecture)\\b",
      std::regex::icase);
  const std::string texte = horsCitations(ligne);
  std::smatch mot;
  if (std::regex_search(texte, mot, kMots)) return "the word \"" + mot.str() + "\"";
  for (const std::string& m : morceauxFrancais())
    if (texte.find(m) != std::string::npos) return "the catalogue's French \"" + m + "\"";
  return {};
}

// The differences of the English run `en` from the French run `fr` of the
// same command line `quoi`, one line each; empty when there is none.
std::vector<std::string> ecarts(const std::string& quoi, const ExecutionProgramme& fr,
                                const ExecutionProgramme& en) {
  std::vector<std::string> e;
  if (fr.statut != en.statut)
    e.push_back(quoi + ": status " + std::to_string(fr.statut) + " / " + std::to_string(en.statut));
  for (const auto& [flux, f, a] : {std::tuple{"stdout", &fr.sortie, &en.sortie},
                                   std::tuple{"stderr", &fr.erreurs, &en.erreurs}}) {
    const std::vector<std::string> lf = lignes(*f), la = lignes(*a);
    if (lf.size() != la.size()) {
      e.push_back(quoi + ": " + flux + " has " + std::to_string(lf.size()) + " lines in French, " +
                  std::to_string(la.size()) + " in English");
      continue;
    }
    for (std::size_t i = 0; i < lf.size(); ++i) {
      if (nombres(lf[i]) != nombres(la[i]))
        e.push_back(quoi + ": " + flux + " line " + std::to_string(i + 1) + ": \"" + lf[i] +
                    "\" / \"" + la[i] + "\"");
      if (const std::string reste = resteFrancais(la[i]); !reste.empty())
        e.push_back(quoi + ": " + flux + " line " + std::to_string(i + 1) + " still French (" +
                    reste + "): \"" + la[i] + "\"");
    }
  }
  return e;
}

// One set of options, tried on every problem (or on the first only: the
// command line's errors).
struct Options {
  const char* nom;
  std::vector<std::string> arguments;
  bool unSeulProbleme = false;
};

void PrintTo(const Options& o, std::ostream* os) { *os << o.nom; }

const Options kOptions[] = {
    {"plain", {}},
    {"quiet", {"-q"}},
    {"explain", {"--explain"}},
    {"exact", {"--exact", "--explain"}},
    {"lexico", {"--lexico", "--explain"}},
    {"label", {"--label", "1", "--explain"}},
    {"all", {"--all", "--explain"}},
    {"all_exact_quiet", {"--all", "--exact", "-q"}},
    {"check", {"--check", "--label", "9", "--gains", "--all"}},
    {"gains", {"--gains", "-q"}},
    {"readable", {"--readable"}},
    {"readable_all", {"--readable", "--all", "--exact"}},
    {"max_paths", {"--all", "--max-paths", "1"}},
    {"max_equilibria", {"--all", "-q", "--max-equilibria", "1"}},
    {"max_digits", {"--exact", "--max-digits", "1", "--explain"}},
    {"files", {"-q", "--svg", "image.svg", "--json", "sortie.json", "--nfg", "jeu.nfg"}},
    {"files_all", {"--all", "-q", "--exact", "--svg", "image.svg"}},
    {"files_refused",
     {"-q", "--svg", "dossier/image.svg", "--json", "dossier/x.json", "--latex", "dossier/x.tex"}},
    {"files_latex", {"-q", "--latex", "x.tex"}},
    {"files_beamer", {"-q", "--beamer", "x.tex"}},
    {"help", {"--help"}, true},
    {"unknown_option", {"--frob"}, true},
    {"ambiguous_option", {"--la", "x"}, true},
    {"no_value", {"--max-paths"}, true},
    {"bad_number", {"--max-paths", "x"}, true},
    {"too_large", {"--max-seconds", "9999999999999"}, true},
    {"empty_name", {"--svg", ""}, true},
    {"two_files", {"a.dat", "b.dat"}, true},
    {"all_and_label", {"--all", "--label", "1"}, true},
    {"threads", {"--threads", "0"}, true},
    {"takes_no_value", {"--quiet=1"}, true},
};

class Langues : public ::testing::TestWithParam<Options> {};

TEST_P(Langues, LAnglaisALesMemesLignesEtLesMemesNombresQueLeFrancais) {
  const Options& o = GetParam();
  std::vector<std::string> tous;
  int executions = 0;
  for (const Probleme& p : problemes()) {
    std::vector<std::string> fr = o.arguments;
    fr.push_back("--no-pause");
    if (!p.fichier.empty() && !o.unSeulProbleme) fr.push_back(p.fichier);
    std::vector<std::string> en = {"--lang", "en"};
    en.insert(en.end(), fr.begin(), fr.end());
    const ExecutionProgramme francais = lancerAvecFichiers(p.fichiers, fr);
    const ExecutionProgramme anglais = lancerAvecFichiers(p.fichiers, en);
    executions += 2;
    ASSERT_TRUE(francais.termine && anglais.termine) << p.nom;
    for (const std::string& e : ecarts(p.nom, francais, anglais)) tous.push_back(e);
    // The picture's texts: none left in French.
    if (const auto svg = anglais.fichiers.find("image.svg"); svg != anglais.fichiers.end()) {
      static const std::regex kTexte(">([^<]+)<");
      const std::string& t = svg->second;
      for (std::sregex_iterator i(t.begin(), t.end(), kTexte), fin; i != fin; ++i) {
        const std::string texte = (*i)[1].str();
        std::string reste = resteFrancais(texte);
        if (reste.empty() && std::regex_search(texte, std::regex("é|è|à|ê")))
          reste = "an accented letter";
        if (!reste.empty())
          tous.push_back(p.nom + ": image.svg still French (" + reste + "): \"" + texte + "\"");
      }
    }
    if (o.unSeulProbleme) break;
  }
  RecordProperty("runs", executions);
  std::string premiers;
  for (std::size_t i = 0; i < tous.size() && i < 20; ++i) premiers += tous[i] + "\n";
  EXPECT_TRUE(tous.empty()) << tous.size() << " differences, the first:\n" << premiers;
}

INSTANTIATE_TEST_SUITE_P(ChaqueJeuDOptions, Langues, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
