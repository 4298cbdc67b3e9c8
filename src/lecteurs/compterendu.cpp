/*
 * Writes the text report of a run to a Sortie: first the problem as read, then the answer that
 * fits the run. The answers for one LCP or one game look at an interruption first, then at a
 * failure, then print the vectors, with the warnings above the digits they concern. The two list
 * answers print what was found, then the counts, and tell last what stopped the search. The
 * helpers return text already in the output's language, which goes out through texte. Strategy
 * names must be given before the answer, since ecrireNoms reads them at that moment. Equilibria,
 * solutions and paths are numbered from 1, strategies from 0.
 */
#include "compterendu.h"

#include <string>

#include "affichage.h"
#include "base.h"
#include "doute.h"
#include "equilibres.h"
#include "exact.h"
#include "messages.h"

namespace lemke {

namespace {

// The singular form is for exactly one pivot; a path of 0 pivots takes the plural. A label 2
// reached in 5 pivots reads ", etiquette 2 : 5 pivots" after the name of its start.
std::string nomDuChemin(const Chemin& c, Langue langue) {
  return formater(langue,
                  c.pivots == 1 ? "%s, etiquette %d : %d pivot" : "%s, etiquette %d : %d pivots",
                  nomDuDepart(c.depart, langue).c_str(), c.etiquette, c.pivots);
}

// The bound `seuil` of an interruption ("60 s de calcul", "3 chemins") in
// `langue`: its number as it stands, the words after it translated.
std::string seuilTraduit(const std::string& seuil, Langue langue) {
  // The cut falls before the space, so "60 s de calcul" gives "60" and " s de calcul": the text
  // looked up for translation starts with a space. A bound without a space is returned unchanged.
  const std::size_t mots = seuil.find(' ');
  if (mots == std::string::npos) return seuil;
  return seuil.substr(0, mots) + std::string(traduire(langue, seuil.substr(mots)));
}

// The warning line of a run that a limit stopped: what was stopped and what
// stands of it (`fait`), the limit, and how to lift it.
void avertirInterruption(Sortie& out, const char* arret, const Interruption& i,
                         const std::string& fait) {
  // `arret` and the bound are translated here, whereas `fait` is printed as it comes: the caller
  // hands it over translated and with its own leading space. The option appears twice, as the
  // limit that was met and in the advice to set it to 0.
  out.message(kPrefixeAttention);
  out.formateMessage("%s par la limite %s (%s)%s ; %s 0 leve la limite\n",
                     std::string(traduire(out.langue(), arret)).c_str(), i.option.c_str(),
                     seuilTraduit(i.seuil, out.langue()).c_str(), fait.c_str(), i.option.c_str());
}

// The warning of a method that a limit or a signal stopped, `pivots` made.
void avertirMethodeInterrompue(Sortie& out, const Interruption& i, int pivots) {
  if (i.cause == CauseArret::Sortie) return;  // nothing more of it is written
  // For a signal, `option` holds the signal's name and there is no limit to lift, so this case has
  // its own sentence and returns before avertirInterruption, whose text advises setting the option
  // to 0.
  if (i.cause == CauseArret::Signal) {
    out.message(kPrefixeAttention);
    out.formateMessage(
        pivots == 1 ? "resolution interrompue par le signal %s apres %d pivot, sans reponse\n"
                    : "resolution interrompue par le signal %s apres %d pivots, sans reponse\n",
        i.option.c_str(), pivots);
    return;
  }
  avertirInterruption(
      out, "resolution arretee", i,
      formater(out.langue(),
               pivots == 1 ? " apres %d pivot, sans reponse" : " apres %d pivots, sans reponse",
               pivots));
}

// The things a search finds, for the line that says it was stopped.
enum class Trouvailles { Equilibres, Solutions };

// The end of the line of a search stopped with `k` things found so far
// (listed): what stands, in `langue`.
std::string trouveJusqueLa(Langue langue, Trouvailles t, std::size_t k) {
  // One row per kind of thing found, in the order of Trouvailles, and one column each for none,
  // one and several. A new kind needs a row here and another way to choose it below.
  static constexpr const char* kFins[2][3] = {
      {" : aucun equilibre trouve jusque-la, d'autres peuvent manquer",
       " : l'equilibre trouve jusque-la est liste, d'autres peuvent manquer",
       " : les %zu equilibres trouves jusque-la sont listes, d'autres peuvent manquer"},
      {" : aucune solution trouvee jusque-la, d'autres peuvent manquer",
       " : la solution trouvee jusque-la est listee, d'autres peuvent manquer",
       " : les %zu solutions trouvees jusque-la sont listees, d'autres peuvent manquer"}};
  // The comparison serves as row number: 0 for Equilibres, 1 for Solutions. With k = 0, 1 or 5 the
  // column is 0, 1 or 2.
  const char* fin = kFins[t == Trouvailles::Solutions][k == 0 ? 0 : k == 1 ? 1 : 2];
  // The texts of the last column hold a %zu, so k goes through formater when it is above 1; the
  // others have no number to fill in and are just translated.
  return k > 1 ? formater(langue, fin, k) : std::string(traduire(langue, fin));
}

// The warning of a search that the signal `i` stopped, `k` things found so
// far (listed); none when its output failed.
void avertirRechercheInterrompue(Sortie& out, const Interruption& i, Trouvailles t, std::size_t k) {
  if (i.cause == CauseArret::Sortie) return;  // nothing more of it is written
  out.message(kPrefixeAttention);
  out.formateMessage("recherche interrompue par le signal %s", i.option.c_str());
  // This piece begins with " :" and carries on the sentence opened above, hence no newline between
  // the two.
  out.texte(trouveJusqueLa(out.langue(), t, k));
  out.texte("\n");
}

// A strategy's name between double quotes, a quote or a backslash in it
// after a backslash, a control byte as \xHH.
std::string entreGuillemets(const std::string& nom) {
  std::string t = "\"";
  // The bytes are read as unsigned: with a signed char, a byte of an accented UTF-8 letter would
  // be negative, pass the test c < 0x20 and be written as an escape. As it is, bytes from 0x80 up
  // are copied unchanged.
  for (const unsigned char c : nom) {
    if (c == '"' || c == '\\') {
      t += '\\';
      t += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      static const char kHexa[] = "0123456789abcdef";
      t += "\\x";
      // The high four bits, then the low four: a tab, 0x09, becomes \x09 and 0x1b becomes \x1b,
      // two digits in both cases.
      t += kHexa[c >> 4];
      t += kHexa[c & 15];
    } else {
      t += static_cast<char>(c);
    }
  }
  return t + "\"";
}

// The warning line of an answer whose printed digits are wrong, with the
// exact values of those components (`exactes`), when there are any.
void ecrireChiffresExacts(Sortie& out, const std::optional<std::string>& exactes) {
  // Without a value there is nothing to correct and nothing is written, so the callers pass
  // chiffresExacts on without testing it.
  if (!exactes) return;
  out.message(kPrefixeAttention);
  out.formateMessage(
      "chiffres imprimes faux (plus de 1e-10, ou de 1e-9 en relatif, loin des valeurs exactes) ; "
      "valeurs exactes : %s\n",
      exactes->c_str());
}

}  // namespace

template <class Nombre>
void CompteRenduDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  // The size comes from q and serves for M too, which must therefore have the same order.
  const int n = static_cast<int>(q.size());
  out_.message("\n*******Affichage du probleme la matrice\n");
  verifMat(out_, M, n);
  out_.message("*******Affichage du probleme le vecteur\n");
  verifVd(out_, q, n);
  out_.message("\nEntree dans la resolution\n");
}

template <class Nombre>
void CompteRenduDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  // A must have at least one row, since A[0] gives the number of columns. B is printed with the
  // same m and n: both matrices have player 1's strategies as rows.
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
  out_.message("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out_, A, m, n);
  out_.message("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out_, B, m, n);
}

// An interruption is tested before resolu(), so that a stopped method gets its warning and not
// "Pas de solution". When only the list is wanted, the warning is all that can be written here,
// without even the closing "fin".
template <class Nombre>
void CompteRenduDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  if (listeSeule_) {
    if (r.interruption) avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
    return;
  }
  if (r.interruption) {
    avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
  } else if (!r.resolu()) {
    // The line is left open: the doubt, the point at the ray's end and the pivot limit each start
    // with their own newline, and the "\nfin" below closes the line when nothing is added.
    out_.message("Pas de solution");
    if (r.doute) {  // the ray may be an artefact of rounding
      out_.texte("\n");
      ecrireDoute(out_, *r.doute, false);
    }
    if (r.rayonSansPreuve) avertirRayon(out_);
    // Here r.w and r.z are printed although resolu() is false: whoever sets solutionAuRayon must
    // also have filled them with that point.
    if (r.solutionAuRayon) {
      out_.texte("\n");
      out_.message(kPrefixeAttention);
      out_.message(
          "en exact, z0 vaut 0 au bout du chemin : ce point est une solution, et non un rayon");
      out_.texte("\n");
      ecrireSolution(r.w, r.z);
    }
    // Stopping on the limit proves nothing about the problem, so this warning tempers the "Pas de
    // solution" already written above.
    if (r.resultat.issue.fin == Fin::LimitePivots) {
      out_.texte("\n");
      out_.message(kPrefixeAttention);
      out_.message(
          "la limite de pivots est atteinte : rien n'est prouve, une solution peut exister ; "
          "--max-pivots N la repousse (0 : aucune), --lexico termine les problemes degeneres");
    }
  } else {
    // The warnings come before the vectors, so a reader meets the doubt before the digits.
    if (r.doute) ecrireDoute(out_, *r.doute);
    ecrireChiffresExacts(out_, r.chiffresExacts);
    ecrireSolution(r.w, r.z);
  }
  out_.message("\nfin\n\n");
}

// Shared by the solved case and by the point found at the end of a ray, so that both have the same
// layout, w before z. Each vector is printed at its own length.
template <class Nombre>
void CompteRenduDe<Nombre>::ecrireSolution(const Vecteur& w, const Vecteur& z) {
  out_.message("Solution w\n");
  verifVd(out_, w, static_cast<int>(w.size()));
  out_.message("Solution z\n");
  verifVd(out_, z, static_cast<int>(z.size()));
}

template <class Nombre>
void CompteRenduDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  // An interrupted game ends here: no title, no strategies and, unlike an LCP, no closing line.
  if (r.interruption) {
    out_.texte("\n");
    avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
    return;
  }
  if (!r.resolu()) {
    if (sansTrace_) out_.message(kPasDeSolutionJeu);  // the one line of the trace that tells
    // Every finite game has an equilibrium in mixed strategies, so a failure speaks of the path
    // followed and not of the game. Both texts therefore suggest other options; they differ in
    // whether the pivot limit or another end stopped the path.
    out_.message(kPrefixeAttention);
    if (r.resultat.issue.fin == Fin::LimitePivots)
      out_.message(
          "aucun equilibre trouve (la limite de pivots est atteinte), mais tout jeu en a un : "
          "essayer --max-pivots 0, --lexico, une autre etiquette (--label K) ou --exact\n");
    else
      out_.message(
          "aucun equilibre trouve (le chemin s'arrete sans base complementaire), mais tout jeu en "
          "a un : essayer --lexico, une autre etiquette (--label K) ou --exact\n");
    return;
  }
  out_.message("\n*******Affichage des strategies mixtes*******\n");
  if (r.doute) ecrireDoute(out_, *r.doute);
  ecrireChiffresExacts(out_, r.chiffresExacts);
  out_.message("Solution x\n");
  verifVd(out_, r.x, static_cast<int>(r.x.size()));
  out_.message("Solution y\n");
  verifVd(out_, r.y, static_cast<int>(r.y.size()));
  ecrireNoms();
}

// Strategies are numbered from 0, the positions of their components in x and y. Names haut and bas
// for player 1 give: Strategies du joueur 1 : 0 "haut", 1 "bas". A player without names gets no
// line.
template <class Nombre>
void CompteRenduDe<Nombre>::ecrireNoms() {
  for (int joueur = 1; joueur <= 2; ++joueur) {
    const std::vector<std::string>& noms = joueur == 1 ? nomsLignes_ : nomsColonnes_;
    if (noms.empty()) continue;
    std::string ligne = formater(out_.langue(), "Strategies du joueur %d :", joueur);
    for (std::size_t i = 0; i < noms.size(); ++i)
      ligne += (i ? ", " : " ") + std::to_string(i) + " " + entreGuillemets(noms[i]);
    out_.texte(ligne + "\n");
  }
}

// e.complet governs much of this report: the suffix on the title and on the count, whether the
// convex sets appear, and whether an uncertified path or the pivot limit is a warning or a plain
// remark. The sets have their own flag, ensemblesIncomplets, because their search can stop after
// the equilibria are all known.
template <class Nombre>
void CompteRenduDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  const std::string incomplete(
      e.complet ? "" : traduire(out_.langue(), " (liste peut-etre incomplete)"));
  out_.formateMessage("\n*******Equilibres extremes du jeu%s*******\n", incomplete.c_str());
  ecrireNoms();
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    const EquilibreDe<Nombre>& q = e.equilibres[i];
    out_.formateMessage("\nEquilibre %zu\n", i + 1);
    if (q.doute) ecrireDoute(out_, *q.doute);
    ecrireChiffresExacts(out_, q.chiffresExacts);
    out_.message("Solution x\n");
    verifVd(out_, q.x, static_cast<int>(q.x.size()));
    out_.message("Solution y\n");
    verifVd(out_, q.y, static_cast<int>(q.y.size()));
    if (gains_) {
      // The payoffs as written: the losses' opposites (0 - a, never -0).
      out_.message("Gains esperes : joueur 1 ");
      ecrireValeur(out_, Nombre(Nombre(0) - q.perte1));
      out_.message(", joueur 2 ");
      ecrireValeur(out_, Nombre(Nombre(0) - q.perte2));
    } else {
      out_.message("Pertes esperees : joueur 1 ");
      ecrireValeur(out_, q.perte1);
      out_.message(", joueur 2 ");
      ecrireValeur(out_, q.perte2);
    }
    // The line of the expected values is still open; both texts begin with the newline that ends
    // it.
    if (q.atteintPar.empty()) {
      out_.message("\nAtteint par aucun chemin de Lemke-Howson\n");
    } else {
      out_.message("\nAtteint par :\n");
      // atteintPar holds positions from 0 in e.chemins, so each must be a valid index there.
      for (int c : q.atteintPar) out_.texte("  " + nomDuChemin(e.chemins[c], out_.langue()) + "\n");
    }
  }
  // A path's end not certified casts doubt on a list only when the
  // enumeration did not complete it.
  for (std::size_t i = 0; i < e.chemins.size(); ++i)
    if (const Chemin& c = e.chemins[i]; c.doute && !e.complet)
      ecrireDoute(out_, formater(out_.langue(),
                                 "le chemin %zu (%s) aboutit a une base complementaire sans "
                                 "equilibre certifie, non comptee : %s",
                                 i + 1, nomDuChemin(c, out_.langue()).c_str(), c.doute->c_str()));
    else if (c.doute)
      out_.formateMessage(
          "Chemin %zu (%s) : sa base complementaire finale ne donne aucun equilibre certifie (%s) "
          "; non comptee, la liste complete n'en depend pas\n",
          i + 1, nomDuChemin(c, out_.langue()).c_str(), c.doute->c_str());
  // One pass sorts the paths into two texts, kept aside so that a heading is printed only when its
  // list has lines. A ray counts as a return to the artificial start only for a path that left
  // from somewhere else.
  std::string retours, limites;
  for (const Chemin& c : e.chemins) {
    if (c.fin == Fin::Rayon && c.depart != kDepartArtificiel)
      retours += "  " + nomDuChemin(c, out_.langue()) + "\n";
    if (c.fin == Fin::LimitePivots) limites += "  " + nomDuChemin(c, out_.langue()) + "\n";
  }
  if (!retours.empty()) {
    out_.message("\nRetour au depart artificiel :\n");
    out_.texte(retours);
  }
  if (!limites.empty()) {
    // A list the enumeration completed misses nothing: the paths stopped
    // are then only told.
    if (!e.complet) {
      out_.texte("\n");
      out_.message(kPrefixeAttention);
      out_.message(
          "des chemins se sont arretes a la limite de pivots : la liste peut manquer des "
          "equilibres ; --lexico termine les jeux degeneres\n");
    }
    out_.message(
        "\nChemins arretes par la limite de pivots (jeu degenere, ou chemin trop long : essayer "
        "--lexico) :\n");
    out_.texte(limites);
  }
  // The sets that a limit stopped: those found so far.
  const std::string ensemblesIncomplets(
      e.ensemblesIncomplets ? traduire(out_.langue(), " (liste peut-etre incomplete)") : "");
  if (e.complet) {
    out_.formateMessage("\n*******Ensembles convexes maximaux d'equilibres%s*******\n",
                        ensemblesIncomplets.c_str());
    for (std::size_t i = 0; i < e.ensembles.size(); ++i) {
      const std::vector<int>& s = e.ensembles[i];
      // The members are positions from 0 in e.equilibres: a first set {0, 2} is written "Ensemble
      // 1 : equilibres 1, 3", which matches the numbers of the list above.
      std::string ligne = formater(
          out_.langue(), s.size() == 1 ? "Ensemble %zu : equilibre " : "Ensemble %zu : equilibres ",
          i + 1);
      for (std::size_t j = 0; j < s.size(); ++j)
        ligne += (j == 0 ? "" : ", ") + std::to_string(s[j] + 1);
      out_.texte(ligne + "\n");
    }
  }
  const std::size_t k = e.equilibres.size();
  out_.formateMessage("\nNombre d'equilibres extremes : %zu%s\n", k, incomplete.c_str());
  out_.formateMessage("Nombre d'equilibres atteints par les chemins : %s\n",
                      std::to_string(e.atteints()).c_str());
  if (e.complet)
    out_.formateMessage("Nombre d'ensembles convexes maximaux : %zu%s\n", e.ensembles.size(),
                        ensemblesIncomplets.c_str());
  // At most one line tells of the stop. A cause other than a limit comes first, as it has no
  // option to lift. Next comes a limit met during the search for convex sets, whose text says that
  // the extreme equilibria are all listed; testing it after the plain limit would lose that
  // statement when both flags are set. Without e.interruption nothing is written.
  if (e.interrompue && e.interruption && e.interruption->cause != CauseArret::Limite)
    avertirRechercheInterrompue(out_, *e.interruption, Trouvailles::Equilibres, k);
  else if (e.ensemblesIncomplets && e.interruption)
    avertirInterruption(
        out_, "recherche des ensembles convexes arretee", *e.interruption,
        e.ensembles.size() == 1
            ? std::string(traduire(out_.langue(),
                                   " : tous les equilibres extremes sont listes, mais seulement "
                                   "l'ensemble trouve jusque-la, d'autres peuvent manquer"))
            : formater(out_.langue(),
                       " : tous les equilibres extremes sont listes, mais seulement les %zu "
                       "ensembles trouves jusque-la, d'autres peuvent manquer",
                       e.ensembles.size()));
  else if (e.interrompue && e.interruption)
    avertirInterruption(out_, "recherche arretee", *e.interruption,
                        trouveJusqueLa(out_.langue(), Trouvailles::Equilibres, k));
}

namespace {

// "1", "1 et 2", "1, 2 et 3" in `langue`.
std::string enumeration(const std::vector<int>& indices, Langue langue) {
  std::string texte;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // The translated " et " stands before the last index alone: {0, 1, 2} gives "1", then ", 2",
    // then " et 3". With two indices the second is already the last, so no comma appears.
    if (i > 0) texte += i + 1 == indices.size() ? traduire(langue, " et ") : ", ";
    texte += std::to_string(indices[i] + 1);
  }
  return texte;
}

}  // namespace

// Statements that need the whole list (isolated solutions, no solution at all, what Lemke's method
// missed) are held back when s.interrompue is set, since a solution not yet found could make them
// false.
template <class Nombre>
void CompteRenduDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  out_.message("\n*******Toutes les solutions du LCP (sommets complementaires)*******\n");
  for (std::size_t i = 0; i < s.solutions.size(); ++i) {
    const SolutionLCPDe<Nombre>& x = s.solutions[i];
    // trouveeParLemke is a position from 0, negative when there is none; compared as an int, a
    // negative value matches no solution.
    out_.formateMessage(static_cast<int>(i) == s.trouveeParLemke
                            ? "\nSolution %zu (trouvee par la methode de Lemke)\n"
                            : "\nSolution %zu\n",
                        i + 1);
    out_.message("Solution w\n");
    verifVd(out_, x.w, static_cast<int>(x.w.size()));
    out_.message("Solution z\n");
    verifVd(out_, x.z, static_cast<int>(x.z.size()));
  }
  for (std::size_t i = 0; i < s.directions.size(); ++i) {
    const SolutionLCPDe<Nombre>& d = s.directions[i];
    // Since dw = M dz, adding t >= 0 times a direction to a solution keeps w - Mz = q. The sum of
    // 1 merely fixes the length of the direction.
    out_.formateMessage("\nDirection %zu (dw = M dz, somme des dz egale a 1)\n", i + 1);
    out_.message("Direction w\n");
    verifVd(out_, d.w, static_cast<int>(d.w.size()));
    out_.message("Direction z\n");
    verifVd(out_, d.z, static_cast<int>(d.z.size()));
  }
  if (s.infinimentDeSolutions()) {
    out_.message("\nEnsembles convexes maximaux de solutions :\n");
    for (std::size_t i = 0; i < s.ensembles.size(); ++i) {
      const EnsembleDeSolutions& e = s.ensembles[i];
      out_.formateMessage(e.solutions.size() == 1 ? "  ensemble %zu : solution %s"
                                                  : "  ensemble %zu : solutions %s",
                          i + 1, enumeration(e.solutions, out_.langue()).c_str());
      if (!e.directions.empty())
        out_.formateMessage(e.directions.size() == 1 ? ", direction %s" : ", directions %s",
                            enumeration(e.directions, out_.langue()).c_str());
      out_.texte("\n");
    }
    out_.message(s.directions.empty()
                     ? "Toute combinaison convexe des solutions d'un meme ensemble est aussi une "
                       "solution : il y en a une infinite\n"
                     : "Toute combinaison convexe des solutions d'un meme ensemble, plus toute "
                       "combinaison a coefficients positifs de ses directions, est aussi une "
                       "solution : il y en a une infinite\n");
  } else if (s.solutions.size() > 1 && !s.interrompue) {
    out_.message(
        "\nLes solutions sont isolees : aucun point entre deux d'entre elles n'est une "
        "solution\n");
  }
  const std::size_t k = s.solutions.size();
  out_.formateMessage("\nNombre de solutions extremes : %zu\n", k);
  if (k > 0 && !s.interrompue) {
    if (s.trouveeParLemke >= 0)
      out_.formateMessage("La methode de Lemke a trouve la solution %d\n", s.trouveeParLemke + 1);
    else
      out_.message("La methode de Lemke n'a trouve aucune de ces solutions\n");
  }
  // The first three results are told even after an interruption, as they are known by then. Any
  // other state is mentioned only when the search was stopped; otherwise the test gets no line.
  if (s.pMatrice == PMatrice::Oui)
    out_.message(
        "M est une P-matrice (tous ses mineurs principaux sont positifs) : la solution est "
        "unique, pour tout q\n");
  else if (s.pMatrice == PMatrice::Non)
    out_.message("M n'est pas une P-matrice (un de ses mineurs principaux n'est pas positif)\n");
  else if (s.pMatrice == PMatrice::Interrompue)
    out_.message(
        "Le test de P-matrice n'a pas ete termine : la recherche a ete arretee pendant ce test\n");
  else if (s.interrompue)
    out_.message(
        "Le test de P-matrice n'a pas ete fait : la recherche a ete arretee avant ce test\n");
  if (k == 0 && !s.interrompue) {
    out_.message("Aucune solution : q n'est dans aucun des cones complementaires\n");
    // The row is printed as stored, from 0, like the components of w and z. With q_i = -1 and a
    // row (0, -2) of M, w_i = -1 - 2 z_1, which stays negative for every z >= 0: that one row
    // rules out any solution.
    if (const int i = s.ligneSansSolution; i >= 0)
      out_.formateMessage(
          "La ligne %d le prouve : q_%d < 0 et aucun M_%dj n'est positif, donc w_%d = q_%d + (M "
          "z)_%d < 0 pour tout z >= 0\n",
          i, i, i, i, i, i);
  }
  if (s.interrompue && s.interruption && s.interruption->cause != CauseArret::Limite)
    avertirRechercheInterrompue(out_, *s.interruption, Trouvailles::Solutions, k);
  else if (s.interrompue && s.interruption)
    avertirInterruption(out_, "recherche arretee", *s.interruption,
                        trouveJusqueLa(out_.langue(), Trouvailles::Solutions, k));
}

// The members are defined in this source, so each number type in use needs its instantiation here;
// without it a run with another type would not link.
template class CompteRenduDe<double>;
template class CompteRenduDe<Rationnel>;

}  // namespace lemke
