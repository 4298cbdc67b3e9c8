// The one driver of a solve: a problem as read and the settings of the run.
// It chooses the number type once, attaches the readers the settings ask
// for (the trace, or the readable view, first unless quiet, the checks, the
// watch of the limits, the report, the explanation, the picture, the JSON
// events, the LaTeX tableaux), negates a game's payoffs into losses under
// --gains, runs the formulation and its method, or the search for every
// equilibrium (the paths, then the enumeration of every extreme equilibrium
// and its convex sets), and tells them the answer. What differs between the
// two number types it reads from Arithmetique (arithmetique.h); each kind of
// run (an LCP, a game, every equilibrium of a game) goes through the same
// steps.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "evenements.h"
#include "exact.h"
#include "lecturefichier.h"
#include "reglages.h"
#include "reponse.h"
#include "sortie.h"

namespace lemke {

// A problem in one number type: an LCP (M, q) or a game of loss matrices.
template <class Nombre>
struct ProblemeLCPDe {
  MatriceDe<Nombre> M;
  VecteurDe<Nombre> q;
};
// A game's strategies' names, when its file gives them, else empty.
template <class Nombre>
struct ProblemeJeuDe {
  MatriceDe<Nombre> A, B;
  std::vector<std::string> nomsLignes = {}, nomsColonnes = {};
};

// A problem as the reader gives it: doubles, and the texts of its numbers
// when they were kept.
using ProblemeLu = std::variant<ProblemeLCP, ProblemeJeu>;

// Whether the run writes lines about files the settings ask for beside the
// trace (a picture, the JSON events, the LaTeX tableaux): not when none is
// asked for, nor when they go without a line.
bool ditSesFichiers(const Reglages& reglages);
// The lines of a run that stops before its answer: for each file the
// settings ask for, that none is written, `raison` saying why (none when
// the run says nothing of its files).
void signalerSansFichiers(Sortie& out, const Reglages& reglages, const std::string& raison);

// Solves `probleme` as `reglages` say (in exact rationals from the texts
// under --exact; a game's matrices negated first under --gains), writing
// everything the readers write to `out`.
void resoudre(Sortie& out, ProblemeLu probleme, const Reglages& reglages);

// The same in a chosen number type, giving back the answer; `autre`, when
// given, is one more reader of the run, told after the others. A run in
// doubles given `ecrit`, the exact values of the problem as written, has
// its ending certified exactly (certification.h; a game up to its
// certified size, and every game's printed equilibrium checked against
// them, meilleuresreponses.h); without it its doubts are those of doute.h.
template <class Nombre>
ReponseLCPDe<Nombre> resoudreLCPLu(Sortie& out, const ProblemeLCPDe<Nombre>& p,
                                   const Reglages& reglages, LecteurDe<Nombre>* autre = nullptr,
                                   const ProblemeLCPDe<Rationnel>* ecrit = nullptr);
template <class Nombre>
ReponseJeuDe<Nombre> resoudreJeuLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                   const Reglages& reglages, LecteurDe<Nombre>* autre = nullptr,
                                   const ProblemeJeuDe<Rationnel>* ecrit = nullptr);
template <class Nombre>
EquilibresDe<Nombre> resoudreTousLu(Sortie& out, const ProblemeJeuDe<Nombre>& p,
                                    const Reglages& reglages, LecteurDe<Nombre>* autre = nullptr,
                                    const ProblemeJeuDe<Rationnel>* ecrit = nullptr);

// A problem as read in the number type Nombre: the doubles as they are, or
// the exact values of the texts of its numbers (kept by the reader).
template <class Nombre>
ProblemeLCPDe<Nombre> enNombres(const ProblemeLCP& p);
template <class Nombre>
ProblemeJeuDe<Nombre> enNombres(const ProblemeJeu& p);

}  // namespace lemke
