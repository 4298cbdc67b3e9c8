// The run's events as its readers see them: on every example, with both
// methods and both number types, a recording reader checks the order of the
// events against the trace written beside it; and the JSON events of --json
// agree with the trace and the answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "aide.h"
#include "exact.h"
#include "execution.h"
#include "flux.h"
#include "json.h"
#include "lecturefichier.h"

namespace fs = std::filesystem;

namespace {

// The method events of one path, as a reader receives them.
struct Parcours {
  int departs = 0;  // departLemke, or the Lemke-Howson starts 1 and 2
  std::vector<Pivot> avant, apres;
  std::vector<Base> bases;  // the base at each apresPivot
  std::vector<Issue> fins;
  std::string desordre;  // the first event out of its place, in words
};

// Records every path of a run and checks the order of its events: a start
// first, each pivot told before and after, one end, nothing after it.
template <class Nombre>
class Enregistreur : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  std::vector<Parcours> parcours{1};
  int reponses = 0, chemins = 0, finsDeChemin = 0;

  void debutChemin(int numero, int, int) override {
    ++chemins;
    if (numero != chemins) noter("path number " + std::to_string(numero));
    if (chemins > 1) parcours.emplace_back();
  }
  void finChemin(const Chemin& c) override {
    ++finsDeChemin;
    if (c.pivots != taille(courant().apres)) noter("path end with another pivot count");
  }
  void departLemke(const Systeme&, int) override { depart(); }
  void departLemkeHowson(const Systeme&, const Depart& d) override {
    if (d.numero != 2) depart();
  }
  void avantPivot(const Systeme&, const Pivot& p) override {
    Parcours& c = courant();
    if (c.departs == 0 || !c.fins.empty() || c.avant.size() != c.apres.size())
      noter("pivot before");
    c.avant.push_back(p);
  }
  void apresPivot(const Systeme& s, const Pivot& p) override {
    Parcours& c = courant();
    if (c.avant.size() != c.apres.size() + 1)
      noter("pivot after without before");
    else if (!memePivot(c.avant.back(), p))
      noter("pivot after differs from before");
    c.apres.push_back(p);
    c.bases.push_back(s.base);
  }
  void fin(const Systeme&, const Issue& i) override {
    Parcours& c = courant();
    if (c.departs != 1 || !c.fins.empty() || c.avant.size() != c.apres.size()) noter("end");
    c.fins.push_back(i);
  }
  void reponseLCP(const ReponseLCPDe<Nombre>&) override { ++reponses; }
  void reponseJeu(const ReponseJeuDe<Nombre>&) override { ++reponses; }
  void reponseTous(const EquilibresDe<Nombre>&) override { ++reponses; }

 private:
  static bool memePivot(const Pivot& a, const Pivot& b) {
    return a.sorte == b.sorte && a.iteration == b.iteration && a.ligne == b.ligne &&
           a.entrant == b.entrant && a.sortant == b.sortant;
  }
  Parcours& courant() { return parcours.back(); }
  void depart() {
    if (courant().departs++ != 0) noter("second start");
  }
  void noter(const std::string& quoi) {
    if (courant().desordre.empty()) courant().desordre = quoi;
  }
};

// The blocks of the trace's "#base" displays, in order.
std::vector<Base> basesAffichees(const std::string& trace) {
  std::vector<Base> bases;
  const std::vector<std::string> l = lignes(trace);
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] != "#base ") continue;
    Base b;
    for (std::size_t k = i + 1; k < l.size(); ++k) {
      int rang = 0, v = 0;
      if (std::sscanf(l[k].c_str(), "%d  %d", &rang, &v) != 2 || rang != taille(b)) break;
      b.push_back(v);
    }
    bases.push_back(b);
  }
  return bases;
}

struct Cas {
  std::string exemple;
  bool exact;
  RegleDePivot regle;
  bool tous;
};

std::string nomDuCas(const ::testing::TestParamInfo<Cas>& i) {
  std::string nom = i.param.exemple + (i.param.exact ? "_exact" : "_double") +
                    (i.param.regle == RegleDePivot::Lexicographique ? "_lexico" : "") +
                    (i.param.tous ? "_tous" : "");
  return nomDeTest(nom);
}

std::vector<Cas> lesCas() {
  std::vector<Cas> cas;
  for (const std::string& e : nomsDesExemples()) {
    const bool jeu = std::holds_alternative<ProblemeJeu>(problemeDeLExemple(e));
    for (const bool exact : {false, true})
      for (const auto regle : {RegleDePivot::PlusBasse, RegleDePivot::Lexicographique}) {
        cas.push_back({e, exact, regle, false});
        if (jeu) cas.push_back({e, exact, regle, true});
      }
  }
  return cas;
}

class Evenements : public ::testing::TestWithParam<Cas> {};

// Runs the case through the driver with the recorder as one more reader,
// and checks each path's events against the trace.
template <class Nombre>
void verifier(const Cas& c) {
  const ProblemeLu lu = problemeDeLExemple(c.exemple);
  Reglages reglages;
  reglages.exact = c.exact;
  reglages.regle = c.regle;
  reglages.tous = c.tous;
  Enregistreur<Nombre> e;
  std::string trace;
  {
    Sortie out(trace);
    if (const auto* lcp = std::get_if<ProblemeLCP>(&lu))
      resoudreLCPLu<Nombre>(out, enNombres<Nombre>(*lcp), reglages, &e);
    else if (c.tous)
      resoudreTousLu<Nombre>(out, enNombres<Nombre>(std::get<ProblemeJeu>(lu)), reglages, &e);
    else
      resoudreJeuLu<Nombre>(out, enNombres<Nombre>(std::get<ProblemeJeu>(lu)), reglages, &e);
  }
  EXPECT_EQ(e.reponses, 1);
  EXPECT_EQ(e.chemins, e.finsDeChemin);
  EXPECT_EQ(compter(trace, "=========== Chemin "), static_cast<std::size_t>(e.chemins));
  std::vector<PivotAffiche> boucle;
  std::vector<Base> bases;
  for (const Parcours& p : e.parcours) {
    EXPECT_EQ(p.desordre, "");
    EXPECT_EQ(p.departs, 1);
    ASSERT_EQ(p.fins.size(), 1u);
    EXPECT_EQ(p.fins[0].pivots, taille(p.apres)) << "the pivot count is the pivots told";
    for (std::size_t i = 0; i < p.apres.size(); ++i) {
      if (!estUnDepart(p.apres[i]))
        boucle.push_back({p.apres[i].iteration, p.apres[i].ligne, p.apres[i].entrant});
      bases.push_back(p.bases[i]);
    }
  }
  EXPECT_EQ(pivotsAffiches(trace), boucle);
  EXPECT_EQ(basesAffichees(trace), bases);
}

TEST_P(Evenements, DansLOrdreEtCommeLaTrace) {
  if (GetParam().exact)
    verifier<Rationnel>(GetParam());
  else
    verifier<double>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Exemples, Evenements, ::testing::ValuesIn(lesCas()), nomDuCas);

// ------------------------------------------------------------ --json

// The JSON objects of a --json file, one a line; fails on a line that is not one.
std::vector<ValeurJson> objetsJson(const std::string& texte) {
  std::vector<ValeurJson> objets;
  for (const std::string& l : lignes(texte)) {
    const auto v = lireJson(l);
    EXPECT_TRUE(v && v->sorte == ValeurJson::Sorte::Objet && (*v)["event"]) << l;
    if (v) objets.push_back(*v);
  }
  return objets;
}

int entier(const ValeurJson* v) { return v ? static_cast<int>(v->nombre) : -999; }

// The entries of a JSON array as the trace writes them: doubles in its
// fixed notation, exact numbers as their text.
std::vector<std::string> commeLaTrace(const ValeurJson* v, bool exact) {
  std::vector<std::string> r;
  if (!v) return r;
  for (const ValeurJson& x : v->elements) {
    if (exact) {
      r.push_back(x.texte);
    } else {
      char t[64];
      std::snprintf(t, sizeof t, "%.10f", x.nombre);
      r.push_back(t);
    }
  }
  return r;
}

class Json : public ::testing::TestWithParam<Cas> {};

TEST_P(Json, LesPivotsEtLaReponseSontCeuxDeLaTrace) {
  const Cas& c = GetParam();
  DossierTemporaire dossier;
  Reglages reglages;
  reglages.exact = c.exact;
  reglages.regle = c.regle;
  reglages.tous = c.tous;
  reglages.json = (dossier.chemin() / "run.json").string();
  const Execution e =
      executer(Fichier(std::fopen(cheminExemple(c.exemple).string().c_str(), "rb")), 0, reglages);
  ASSERT_EQ(e.statut, 0);
  EXPECT_THAT(e.sortie, ::testing::Not(::testing::HasSubstr(kPrefixeJson)));
  const std::vector<ValeurJson> objets = objetsJson(lire(reglages.json));
  ASSERT_FALSE(objets.empty());
  EXPECT_EQ((*objets.front()["event"]).texte, "problem");
  EXPECT_EQ((*objets.back()["event"]).texte, "end");
  std::vector<PivotAffiche> boucle;
  int departs = 0, equilibres = 0;
  for (const ValeurJson& o : objets) {
    const std::string sorte = o["event"]->texte;
    if (sorte == "equilibrium") ++equilibres;
    if (sorte != "pivot") continue;
    const std::string kind = o["kind"]->texte;
    if (kind == "first-start" || kind == "second-start") {
      ++departs;
      EXPECT_THAT(e.sortie,
                  ::testing::HasSubstr("Pivot ligne " + std::to_string(entier(o["row"])) +
                                       " colonne " + std::to_string(entier(o["entering"]))));
    } else {
      boucle.push_back({entier(o["iteration"]), entier(o["row"]), entier(o["entering"])});
    }
  }
  EXPECT_EQ(pivotsAffiches(e.sortie), boucle);
  EXPECT_EQ(departs, 2 * static_cast<int>(compter(e.sortie, "Init II : Pivot ligne ")));
  const ValeurJson& fin = objets.back();
  if (c.tous) {
    EXPECT_EQ(equilibres, entier(fin["equilibria"]));
    EXPECT_THAT(e.sortie, ::testing::HasSubstr("Nombre d'equilibres extremes : " +
                                               std::to_string(equilibres) + "\n"));
    return;
  }
  if (fin["z"]) {
    EXPECT_EQ(commeLaTrace(fin["w"], c.exact), valeursAffichees(e.sortie, "Solution w"));
    EXPECT_EQ(commeLaTrace(fin["z"], c.exact), valeursAffichees(e.sortie, "Solution z"));
  } else if (fin["x"]) {
    EXPECT_EQ(commeLaTrace(fin["x"], c.exact), valeursAffichees(e.sortie, "Solution x"));
    EXPECT_EQ(commeLaTrace(fin["y"], c.exact), valeursAffichees(e.sortie, "Solution y"));
  } else {
    EXPECT_THAT(e.sortie, ::testing::HasSubstr("Pas de solution"));
  }
}

INSTANTIATE_TEST_SUITE_P(Exemples, Json, ::testing::ValuesIn(lesCas()), nomDuCas);

// Under --all an LCP's "end" is followed by its list: each extreme solution
// as the report writes it, Lemke's marked, the directions, the convex sets
// and the counts, last; in doubles and in fractions.
TEST(JsonToutesLesSolutions, SontCellesDuCompteRendu) {
  // Solutions (0, 1) and (1, 0) and the segment between them, and the ray of z_2.
  const std::string lcp = "#type: flcp\n3\n\nM\n1 1 0\n1 1 0\n0 0 0\n\nq\n-1 -1 0\n";
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "--exact" : "doubles");
    DossierTemporaire dossier;
    Reglages reglages{.exact = exact, .tous = true};
    reglages.json = (dossier.chemin() / "run.json").string();
    const Execution e = executer(lcp, reglages);
    ASSERT_EQ(e.statut, 0);
    const std::vector<ValeurJson> objets = objetsJson(lire(reglages.json));
    std::vector<std::string> sortes;
    for (const ValeurJson& o : objets) sortes.push_back(o["event"]->texte);
    const std::size_t fin = std::find(sortes.begin(), sortes.end(), "end") - sortes.begin();
    ASSERT_LT(fin + 5, sortes.size());
    EXPECT_EQ(std::vector<std::string>(sortes.begin() + fin + 1, sortes.end()),
              (std::vector<std::string>{"solution", "solution", "direction", "solution-set",
                                        "solutions"}));
    // The report's lines of the list, from its heading on.
    const std::string liste = e.sortie.substr(e.sortie.find("*******Toutes les solutions"));
    for (int k = 1; k <= 2; ++k) {
      const ValeurJson& s = objets[fin + k];
      const std::string titre = "Solution " + std::to_string(k);
      const std::string apres = liste.substr(liste.find("\n" + titre) + 1);
      EXPECT_EQ(commeLaTrace(s["w"], exact), valeursAffichees(apres, "Solution w"));
      EXPECT_EQ(commeLaTrace(s["z"], exact), valeursAffichees(apres, "Solution z"));
      EXPECT_EQ(s["lemke"] != nullptr,
                apres.starts_with(titre + " (trouvee par la methode de Lemke)"));
    }
    EXPECT_EQ(commeLaTrace(objets[fin + 3]["z"], exact), valeursAffichees(liste, "Direction z"));
    EXPECT_EQ(entier(&objets[fin + 4]["solutions"]->elements[1]), 2);
    EXPECT_EQ(entier(&objets[fin + 4]["directions"]->elements[0]), 1);
    const ValeurJson& comptes = objets.back();
    EXPECT_EQ(entier(comptes["solutions"]), 2);
    EXPECT_EQ(entier(comptes["directions"]), 1);
    EXPECT_EQ(entier(comptes["sets"]), 1);
    EXPECT_EQ(comptes["p_matrix"]->sorte, ValeurJson::Sorte::Booleen);
    EXPECT_FALSE(comptes["p_matrix"]->booleen);
  }
}

// A JSON number, or an exact number's text, as a double.
double valeur(const ValeurJson& v) {
  if (v.sorte == ValeurJson::Sorte::Nombre) return v.nombre;
  const std::size_t barre = v.texte.find('/');
  if (barre == std::string::npos) return std::stod(v.texte);
  return std::stod(v.texte.substr(0, barre)) / std::stod(v.texte.substr(barre + 1));
}

// The run's JSON lines, with the pivots' tableaux or without.
std::vector<std::string> lignesJson(const Cas& c, bool tableaux) {
  DossierTemporaire dossier;
  Reglages reglages;
  reglages.exact = c.exact;
  reglages.regle = c.regle;
  reglages.tous = c.tous;
  reglages.jsonTableaux = tableaux;
  reglages.json = (dossier.chemin() / "run.json").string();
  executer(Fichier(std::fopen(cheminExemple(c.exemple).string().c_str(), "rb")), 0, reglages);
  return lignes(lire(reglages.json));
}

class JsonTableaux : public ::testing::TestWithParam<Cas> {};

// With the tableaux, each pivot carries the system it worked on and its
// tableau after: the pivot's column is a unit column in its row after, the
// basis before names the variable that leaves, and a pivot starts from the
// system the one before it on the path left. The other members are those
// of a run without them.
TEST_P(JsonTableaux, ChaquePivotPartDuSystemeQueLePrecedentALaisse) {
  const std::vector<std::string> sans = lignesJson(GetParam(), false);
  const std::vector<std::string> avec = lignesJson(GetParam(), true);
  ASSERT_EQ(sans.size(), avec.size());
  const ValeurJson* precedent = nullptr;
  std::vector<ValeurJson> objets;
  objets.reserve(avec.size());
  for (std::size_t i = 0; i < avec.size(); ++i) {
    const std::optional<ValeurJson> o = lireJson(avec[i]);
    ASSERT_TRUE(o) << avec[i];
    objets.push_back(*o);
    const ValeurJson& v = objets.back();
    if (v["event"]->texte != "pivot") {
      EXPECT_EQ(avec[i], sans[i]);
      if (v["event"]->texte == "path") precedent = nullptr;
      continue;
    }
    ASSERT_TRUE(v["tableau"] && v["before"]) << avec[i];
    EXPECT_EQ(avec[i].substr(0, sans[i].size() - 1), sans[i].substr(0, sans[i].size() - 1));
    const int ligne = entier(v["row"]), entrant = entier(v["entering"]);
    const ValeurJson& avant = *v["before"];
    EXPECT_EQ(entier(&avant["basis"]->elements[ligne]), entier(v["leaving"])) << avec[i];
    const std::vector<ValeurJson>& apres = v["tableau"]->elements;
    for (std::size_t k = 0; k < apres.size(); ++k)
      EXPECT_NEAR(valeur(apres[k].elements[entrant]), static_cast<int>(k) == ligne ? 1 : 0, 1e-12)
          << avec[i];
    if (precedent) {
      // The pivot's row names the variable that leaves (a Lemke-Howson
      // start's relabelling waits for the loop's first pivot).
      std::vector<std::string> base = commeLaTrace((*precedent)["basis"], true);
      base[ligne] = std::to_string(entier(v["leaving"]));
      EXPECT_EQ(commeLaTrace(avant["basis"], true), base);
      EXPECT_EQ(commeLaTrace(avant["values"], GetParam().exact),
                commeLaTrace((*precedent)["values"], GetParam().exact));
      ASSERT_EQ(avant["tableau"]->elements.size(), (*precedent)["tableau"]->elements.size());
      for (std::size_t k = 0; k < apres.size(); ++k)
        EXPECT_EQ(commeLaTrace(&avant["tableau"]->elements[k], GetParam().exact),
                  commeLaTrace(&(*precedent)["tableau"]->elements[k], GetParam().exact));
    }
    precedent = &v;
  }
}

INSTANTIATE_TEST_SUITE_P(Exemples, JsonTableaux, ::testing::ValuesIn(lesCas()), nomDuCas);

}  // namespace

namespace {

// The example of --json in docs/json.md is the program's own output.
TEST(Json, LExempleDeLaDocumentationEstLaSortieDuProgramme) {
  const std::string doc = lire(LEMKE_DOC_JSON);
  const std::size_t debut = doc.find("```json\n");
  ASSERT_NE(debut, std::string::npos);
  const std::size_t fin = doc.find("```", debut + 8);
  DossierTemporaire dossier;
  Reglages reglages;
  reglages.json = (dossier.chemin() / "run.json").string();
  executer(Fichier(std::fopen(cheminExemple("flcp-2x2").string().c_str(), "rb")), 0, reglages);
  EXPECT_EQ(lire(reglages.json), doc.substr(debut + 8, fin - debut - 8));
}

}  // namespace
