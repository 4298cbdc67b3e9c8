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

std::string nomDuChemin(const Chemin& c) {
  return nomDuDepart(c.depart) + ", etiquette " + std::to_string(c.etiquette) + " : " +
         std::to_string(c.pivots) + (c.pivots == 1 ? " pivot" : " pivots");
}

// The warning line of a run that a limit stopped: what was stopped and what
// stands of it (`fait`), the limit, and how to lift it.
void avertirInterruption(Sortie& out, const std::string& arret, const Interruption& i,
                         const std::string& fait) {
  out.texte(kPrefixeAttention);
  out.texte(arret + " par la limite " + i.option + " (" + i.seuil + ")" + fait + " ; " + i.option +
            " 0 leve la limite\n");
}

// The warning of a method that a limit stopped, `pivots` made.
void avertirMethodeInterrompue(Sortie& out, const Interruption& i, int pivots) {
  avertirInterruption(
      out, "resolution arretee", i,
      " apres " + std::to_string(pivots) + (pivots == 1 ? " pivot" : " pivots") + ", sans reponse");
}

// A strategy's name between double quotes, a quote or a backslash in it
// after a backslash, a control byte as \xHH.
std::string entreGuillemets(const std::string& nom) {
  std::string t = "\"";
  for (const unsigned char c : nom) {
    if (c == '"' || c == '\\') {
      t += '\\';
      t += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      static const char kHexa[] = "0123456789abcdef";
      t += "\\x";
      t += kHexa[c >> 4];
      t += kHexa[c & 15];
    } else {
      t += static_cast<char>(c);
    }
  }
  return t + "\"";
}

}  // namespace

template <class Nombre>
void CompteRenduDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  const int n = static_cast<int>(q.size());
  out_.texte("\n*******Affichage du probleme la matrice\n");
  verifMat(out_, M, n);
  out_.texte("*******Affichage du probleme le vecteur\n");
  verifVd(out_, q, n);
  out_.texte("\nEntree dans la resolution\n");
}

template <class Nombre>
void CompteRenduDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
  out_.texte("\n*******Affichage matrice des pertes du joueur 1 (val positive)\n");
  verifMat2D(out_, A, m, n);
  out_.texte("\n*******Affichage matrice des pertes du joueur 2 (val positive)\n");
  verifMat2D(out_, B, m, n);
}

template <class Nombre>
void CompteRenduDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  const int n = static_cast<int>(r.w.size());
  if (listeSeule_) {
    if (r.interruption) avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
    return;
  }
  if (r.interruption) {
    avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
  } else if (!r.resolu()) {
    out_.texte("Pas de solution");
    if (r.doute) {  // the ray may be an artefact of rounding
      out_.texte("\n");
      ecrireDoute(out_, *r.doute, false);
    }
    if (r.rayonSansPreuve) avertirRayon(out_);
    if (r.resultat.issue.fin == Fin::LimitePivots) {
      out_.texte("\n");
      out_.texte(kPrefixeAttention);
      out_.texte(
          "la limite de pivots est atteinte : rien n'est prouve, une solution peut exister ; "
          "--max-pivots N la repousse (0 : aucune), --lexico termine les problemes degeneres");
    }
  } else {
    if (r.doute) ecrireDoute(out_, *r.doute);
    out_.texte("Solution w\n");
    verifVd(out_, r.w, n);
    out_.texte("Solution z\n");
    verifVd(out_, r.z, n);
  }
  out_.texte("\nfin\n\n");
}

template <class Nombre>
void CompteRenduDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  if (r.interruption) {
    out_.texte("\n");
    avertirMethodeInterrompue(out_, *r.interruption, r.resultat.issue.pivots);
    return;
  }
  if (!r.resolu()) {
    if (sansTrace_) out_.texte(kPasDeSolutionJeu);  // the one line of the trace that tells
    out_.texte(kPrefixeAttention);
    const bool limite = r.resultat.issue.fin == Fin::LimitePivots;
    out_.texte(std::string("aucun equilibre trouve (") +
               (limite ? "la limite de pivots est atteinte"
                       : "le chemin s'arrete sans base complementaire") +
               "), mais tout jeu en a un : essayer " + (limite ? "--max-pivots 0, " : "") +
               "--lexico, une autre etiquette (--label K) ou --exact\n");
    return;
  }
  out_.texte("\n*******Affichage des strategies mixtes*******\n");
  if (r.doute) ecrireDoute(out_, *r.doute);
  out_.texte("Solution x\n");
  verifVd(out_, r.x, static_cast<int>(r.x.size()));
  out_.texte("Solution y\n");
  verifVd(out_, r.y, static_cast<int>(r.y.size()));
  ecrireNoms();
}

template <class Nombre>
void CompteRenduDe<Nombre>::ecrireNoms() {
  for (int joueur = 1; joueur <= 2; ++joueur) {
    const std::vector<std::string>& noms = joueur == 1 ? nomsLignes_ : nomsColonnes_;
    if (noms.empty()) continue;
    std::string ligne = "Strategies du joueur " + std::to_string(joueur) + " :";
    for (std::size_t i = 0; i < noms.size(); ++i)
      ligne += (i ? ", " : " ") + std::to_string(i) + " " + entreGuillemets(noms[i]);
    out_.texte(ligne + "\n");
  }
}

template <class Nombre>
void CompteRenduDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  const char* incomplete = e.complet ? "" : " (liste peut-etre incomplete)";
  out_.texte(std::string("\n*******Equilibres extremes du jeu") + incomplete + "*******\n");
  ecrireNoms();
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    const EquilibreDe<Nombre>& q = e.equilibres[i];
    out_.texte("\nEquilibre " + std::to_string(i + 1) + "\n");
    if (q.doute) ecrireDoute(out_, *q.doute);
    out_.texte("Solution x\n");
    verifVd(out_, q.x, static_cast<int>(q.x.size()));
    out_.texte("Solution y\n");
    verifVd(out_, q.y, static_cast<int>(q.y.size()));
    out_.texte("Pertes esperees : joueur 1 ");
    ecrireValeur(out_, q.perte1);
    out_.texte(", joueur 2 ");
    ecrireValeur(out_, q.perte2);
    if (q.atteintPar.empty()) {
      out_.texte("\nAtteint par aucun chemin de Lemke-Howson\n");
    } else {
      out_.texte("\nAtteint par :\n");
      for (int c : q.atteintPar) out_.texte("  " + nomDuChemin(e.chemins[c]) + "\n");
    }
  }
  for (std::size_t i = 0; i < e.chemins.size(); ++i)
    if (const Chemin& c = e.chemins[i]; c.doute)
      ecrireDoute(out_, "le chemin " + std::to_string(i + 1) + " (" + nomDuChemin(c) +
                            ") aboutit a une base complementaire sans equilibre certifie, non "
                            "comptee : " +
                            *c.doute);
  std::string retours, limites;
  for (const Chemin& c : e.chemins) {
    if (c.fin == Fin::Rayon && c.depart != kDepartArtificiel)
      retours += "  " + nomDuChemin(c) + "\n";
    if (c.fin == Fin::LimitePivots) limites += "  " + nomDuChemin(c) + "\n";
  }
  if (!retours.empty()) out_.texte("\nRetour au depart artificiel :\n" + retours);
  if (!limites.empty()) {
    out_.texte("\n");
    out_.texte(kPrefixeAttention);
    out_.texte(
        "des chemins se sont arretes a la limite de pivots : la liste peut manquer des "
        "equilibres ; --lexico termine les jeux degeneres\n");
    out_.texte(
        "\nChemins arretes par la limite de pivots (jeu degenere, ou chemin trop long : essayer "
        "--lexico) :\n" +
        limites);
  }
  if (e.complet) {
    out_.texte("\n*******Ensembles convexes maximaux d'equilibres*******\n");
    for (std::size_t i = 0; i < e.ensembles.size(); ++i) {
      const std::vector<int>& s = e.ensembles[i];
      std::string ligne = "Ensemble " + std::to_string(i + 1) +
                          (s.size() == 1 ? " : equilibre " : " : equilibres ");
      for (std::size_t j = 0; j < s.size(); ++j)
        ligne += (j == 0 ? "" : ", ") + std::to_string(s[j] + 1);
      out_.texte(ligne + "\n");
    }
  }
  const std::size_t k = e.equilibres.size();
  out_.texte("\nNombre d'equilibres extremes : " + std::to_string(k) + incomplete + "\n");
  out_.texte("Nombre d'equilibres atteints par les chemins : " + std::to_string(e.atteints()) +
             "\n");
  if (e.complet)
    out_.texte("Nombre d'ensembles convexes maximaux : " + std::to_string(e.ensembles.size()) +
               "\n");
  if (e.interrompue && e.interruption)
    avertirInterruption(
        out_, "recherche arretee", *e.interruption,
        (k == 0   ? std::string(" : aucun equilibre trouve jusque-la")
         : k == 1 ? std::string(" : l'equilibre trouve jusque-la est liste")
                  : " : les " + std::to_string(k) + " equilibres trouves jusque-la sont listes") +
            ", d'autres peuvent manquer");
}

namespace {

// "1", "1 et 2", "1, 2 et 3".
std::string enumeration(const std::vector<int>& indices) {
  std::string texte;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) texte += i + 1 == indices.size() ? " et " : ", ";
    texte += std::to_string(indices[i] + 1);
  }
  return texte;
}

}  // namespace

template <class Nombre>
void CompteRenduDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  out_.texte("\n*******Toutes les solutions du LCP (sommets complementaires)*******\n");
  for (std::size_t i = 0; i < s.solutions.size(); ++i) {
    const SolutionLCPDe<Nombre>& x = s.solutions[i];
    out_.texte(
        "\nSolution " + std::to_string(i + 1) +
        (static_cast<int>(i) == s.trouveeParLemke ? " (trouvee par la methode de Lemke)" : "") +
        "\n");
    out_.texte("Solution w\n");
    verifVd(out_, x.w, static_cast<int>(x.w.size()));
    out_.texte("Solution z\n");
    verifVd(out_, x.z, static_cast<int>(x.z.size()));
  }
  for (std::size_t i = 0; i < s.directions.size(); ++i) {
    const SolutionLCPDe<Nombre>& d = s.directions[i];
    out_.texte("\nDirection " + std::to_string(i + 1) + " (dw = M dz, somme des dz egale a 1)\n");
    out_.texte("Direction w\n");
    verifVd(out_, d.w, static_cast<int>(d.w.size()));
    out_.texte("Direction z\n");
    verifVd(out_, d.z, static_cast<int>(d.z.size()));
  }
  if (s.infinimentDeSolutions()) {
    out_.texte("\nEnsembles convexes maximaux de solutions :\n");
    for (std::size_t i = 0; i < s.ensembles.size(); ++i) {
      const EnsembleDeSolutions& e = s.ensembles[i];
      out_.texte("  ensemble " + std::to_string(i + 1) +
                 (e.solutions.size() == 1 ? " : solution " : " : solutions ") +
                 enumeration(e.solutions));
      if (!e.directions.empty())
        out_.texte((e.directions.size() == 1 ? ", direction " : ", directions ") +
                   enumeration(e.directions));
      out_.texte("\n");
    }
    out_.texte(std::string("Toute combinaison convexe des solutions d'un meme ensemble") +
               (s.directions.empty()
                    ? ""
                    : ", plus toute combinaison a coefficients positifs de ses directions,") +
               " est aussi une solution : il y en a une infinite\n");
  } else if (s.solutions.size() > 1) {
    out_.texte(
        "\nLes solutions sont isolees : aucun point entre deux d'entre elles n'est une "
        "solution\n");
  }
  const std::size_t k = s.solutions.size();
  out_.texte("\nNombre de solutions extremes : " + std::to_string(k) + "\n");
  if (k > 0 && !s.interrompue)
    out_.texte(s.trouveeParLemke >= 0 ? "La methode de Lemke a trouve la solution " +
                                            std::to_string(s.trouveeParLemke + 1) + "\n"
                                      : std::string("La methode de Lemke n'a trouve aucune de "
                                                    "ces solutions\n"));
  if (s.pMatrice == PMatrice::Oui)
    out_.texte(
        "M est une P-matrice (tous ses mineurs principaux sont positifs) : la solution est "
        "unique, pour tout q\n");
  else if (s.pMatrice == PMatrice::Non)
    out_.texte("M n'est pas une P-matrice (un de ses mineurs principaux n'est pas positif)\n");
  if (k == 0 && !s.interrompue) {
    out_.texte("Aucune solution : q n'est dans aucun des cones complementaires\n");
    if (const int i = s.ligneSansSolution; i >= 0)
      out_.texte("La ligne " + std::to_string(i) + " le prouve : q_" + std::to_string(i) +
                 " < 0 et aucun M_" + std::to_string(i) + "j n'est positif, donc w_" +
                 std::to_string(i) + " = q_" + std::to_string(i) + " + (M z)_" + std::to_string(i) +
                 " < 0 pour tout z >= 0\n");
  }
  if (s.interrompue && s.interruption)
    avertirInterruption(
        out_, "recherche arretee", *s.interruption,
        (k == 0   ? std::string(" : aucune solution trouvee jusque-la")
         : k == 1 ? std::string(" : la solution trouvee jusque-la est listee")
                  : " : les " + std::to_string(k) + " solutions trouvees jusque-la sont listees") +
            ", d'autres peuvent manquer");
}

template class CompteRenduDe<double>;
template class CompteRenduDe<Rationnel>;

}  // namespace lemke
