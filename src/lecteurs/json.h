// The JSON reader of a run: its events as JSON Lines (one object a line,
// each with its "event"), written whole into a file at the end of the run,
// for the web page and other tools. Numbers are JSON numbers in doubles (the
// shortest text that reads back to the same double; null when not finite)
// and strings "p/q" in exact arithmetic.
#pragma once

#include <string>

#include "evenements.h"
#include "sortie.h"

namespace lemke {

// The beginning of the one line a run with --json adds when it writes no file.
inline constexpr const char* kPrefixeJson = "**JSON : ";

// Writes the line of a run that writes no JSON file, `raison` saying why.
void signalerSansJson(Sortie& out, const std::string& raison);

template <class Nombre>
class JsonDe : public LecteurDe<Nombre> {
 public:
  using typename LecteurDe<Nombre>::Systeme;
  using typename LecteurDe<Nombre>::Matrice;
  using typename LecteurDe<Nombre>::Vecteur;
  // The events go to the file `chemin`, never over `fichierProbleme`; the
  // line that says it could not be written goes to `out`. With `tableaux`,
  // each pivot also carries the system it worked on ("before") and its
  // tableau after ("tableau"). `gains`: the game read was of payoffs,
  // which the run negated: the problem says so and gives them as written.
  // The file is written once, at the end of the run.
  JsonDe(Sortie& out, std::string chemin, std::string fichierProbleme, bool tableaux = false,
         bool gains = false)
      : out_(out),
        chemin_(std::move(chemin)),
        fichierProbleme_(std::move(fichierProbleme)),
        tableaux_(tableaux),
        gains_(gains) {}

  void problemeLCP(const Matrice& M, const Vecteur& q) override;
  void problemeJeu(const Matrice& A, const Matrice& B) override;
  void pertesDecalees(int joueur, const Nombre& decalage) override;
  void debutChemin(int numero, int depart, int etiquette) override;
  void avantPivot(const Systeme& s, const Pivot& p) override;
  void apresPivot(const Systeme& s, const Pivot& p) override;
  void finChemin(const Chemin& c) override;
  void reponseLCP(const ReponseLCPDe<Nombre>& r) override;
  void reponseJeu(const ReponseJeuDe<Nombre>& r) override;
  void reponseTous(const EquilibresDe<Nombre>& e) override;
  // After the LCP's "end": one "solution" object per extreme solution, one
  // "direction" per direction, one "solution-set" per maximal convex set,
  // then "solutions" with the counts.
  void reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) override;
  void finExecution() override;

  // The text of the events so far.
  const std::string& texte() const { return texte_; }

 private:
  Sortie& out_;
  std::string chemin_, fichierProbleme_;
  std::string texte_;
  bool tableaux_ = false;
  bool gains_ = false;
  std::string rapports_;     // the ratio test of the pivot under way
  std::string avant_;        // the system before the pivot under way (with tableaux_)
  int chemin_en_cours_ = 0;  // the path of a search for every equilibrium, or 0
};

}  // namespace lemke
