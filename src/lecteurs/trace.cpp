#include "trace.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "affichage.h"
#include "base.h"
#include "exact.h"
#include "messages.h"

namespace lemke {

template <class Nombre>
void TraceDe<Nombre>::ecrireMatrice(const Matrice& M, int r, int c) {
  if constexpr (std::is_same_v<Nombre, double>)
    lignes_.ecrire(out_, M, r, c, 5, "\n");
  else
    verifMat2D(out_, M, r, c);
}

template <class Nombre>
void TraceDe<Nombre>::ecrireEtat(std::string_view titre, std::string_view avantQ,
                                 const Systeme& s) {
  out_.message(titre);
  ecrireMatrice(s.T, s.n(), 2 * s.n() + 1);
  out_.message(avantQ);
  verifVd(out_, s.q, s.n());
  out_.message("#base \n");
  verifVi(out_, s.base, s.n());
}

template <class Nombre>
void TraceDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  out_.message("\n#######Pertes du joueur ");
  out_.entier(joueur);
  out_.message(" decalees de ");
  ecrireValeur(out_, decalage);
  out_.message(" pour les rendre positives\n");
}

template <class Nombre>
void TraceDe<Nombre>::systemeLCP(const Systeme& s) {
  const int n = s.n();
  out_.message("****Methode Lemke I augmentee ");
  out_.message("\n\n**lcp creation matrice et verif\n");
  ecrireMatrice(s.T, n, n > 0 ? 2 * n + 1 : 0);  // no width to compute without rows
  out_.message("\n\n**Entree dans lemke\n");
}

template <class Nombre>
void TraceDe<Nombre>::lcpDuJeu(const Matrice& M, const Vecteur& q) {
  const int N = static_cast<int>(q.size());
  out_.message("\n#######Affichage du probleme la matrice des pertes (val absolue)\n");
  ecrireMatrice(M, N, N);
  out_.message("\n#######Affichage du probleme le vecteur\n");
  verifVd(out_, q, N);
  out_.message("\n#######Entree dans la resolution\n");
}

template <class Nombre>
void TraceDe<Nombre>::systemeJeu(const Systeme& s, int m) {
  const int N = s.n();
  out_.message("\n\n*****Dans lcp pour bimatrix game  creation matrice et verif\n");
  ecrireMatrice(s.T, N, 2 * N + 1);
  out_.message("\n\n*****Dans lcp Entree dans lemke-howson pour bimatrix\n");
  out_.formateMessage("**Parametres dim %d ligne A %d colonnes A %d \n", N, m, N - m);
}

template <class Nombre>
void TraceDe<Nombre>::departLemke(const Systeme& s, int r) {
  lemke_ = true;
  out_.message("\n\n##DANS LEMKE\nInit : Pivot ligne ");
  out_.entier(r);
  out_.message(" et valeur ");
  ecrireValeur(out_, r == -1 ? Nombre(0) : s.T[r][2 * s.n()]);
  out_.texte("\n");
}

template <class Nombre>
void TraceDe<Nombre>::departLemkeHowson(const Systeme& /*s*/, const Depart& d) {
  lemke_ = false;
  enAttente_ = d;
}

template <class Nombre>
void TraceDe<Nombre>::ecrireDepartEnAttente() {
  if (!enAttente_) return;
  const Depart d = *enAttente_;
  enAttente_.reset();
  if (d.numero == 1) {
    out_.formateMessage("\n##DANS LEMKE Init : Pivot ligne %d colonne %d\n", d.ligne, d.colonne);
  } else if (d.numero == 2) {
    out_.formateMessage(
        "\n##DANS LEMKE Init II : Pivot ligne %d colonne %d et premiere entree %d\n", d.ligne,
        d.colonne, d.colonne);
  } else {
    const int N = d.hi;
    out_.formateMessage("\n##DANS LEMKE Depart d'un equilibre : etiquette %d, entree %d\n",
                        d.colonne < N ? d.colonne : d.colonne - N, d.colonne);
  }
}

template <class Nombre>
void TraceDe<Nombre>::avantPivot(const Systeme& /*s*/, const Pivot& /*p*/) {
  ecrireDepartEnAttente();
}

template <class Nombre>
void TraceDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  ecrireDepartEnAttente();
  if (lemke_) {
    out_.formateMessage("\n\n##DANS LEMKE\nIteration %d de lemke : Pivot ligne %d colonne %d\n",
                        p.iteration, p.ligne, p.entrant);
    ecrireEtat("\n##Apres pivotage\n#Verif Mat\n", "#vecteur q\n", s);
  } else if (p.sorte != SorteDePivot::Boucle) {
    ecrireEtat("\n##DANS LEMKE Verif Mat et vecteur\n", "#vecteur q\n", s);
  } else {
    out_.formateMessage("\n\n##DANS LEMKE\t Iteration %d de lemke : Pivot ligne %d colonne %d",
                        p.iteration, p.ligne, p.entrant);
    ecrireEtat("\n##Verif Mat et vecteur\n", "\n#vecteur q\n", s);
  }
}

template <class Nombre>
void TraceDe<Nombre>::fin(const Systeme& /*s*/, const Issue& issue) {
  ecrireDepartEnAttente();
  if (issue.fin == Fin::SansPivot) return;
  // The row of the last ratio test, the variable that left (or would leave)
  // and whether the method ended on its termination test.
  out_.formateMessage("Sortie Algo retour %d sortie %d et variable de terminaison %d\n",
                      issue.ligne, issue.sortant, issue.fin == Fin::Resolu ? 1 : 0);
}

template <class Nombre>
void TraceDe<Nombre>::finLCP(const Systeme& s, const Issue& issue) {
  if (issue.fin == Fin::Interrompu) return;  // the report says which limit stopped it
  if (issue.fin == Fin::Rayon || issue.fin == Fin::LimitePivots) {
    out_.message("\n\n**Sortie lemke Pas de solutions\n");
    return;
  }
  out_.message("\n\n**Sortie lemke Verif vecteurs de la base\n");
  verifVi(out_, s.base, s.n());
  out_.message("\n**Sortie lemke Verif vecteurs solution\n\n");
  verifVd(out_, s.q, s.n());
}

template <class Nombre>
void TraceDe<Nombre>::finJeu(const Systeme& s, const Issue& issue) {
  const int N = s.n();
  if (issue.fin != Fin::Resolu) {
    if (issue.fin != Fin::Interrompu) out_.message(kPasDeSolutionJeu);
    return;
  }
  const char* verif = "\n\n*******Dans lcp Verif vecteurs de la base (Sortie lemke) \n";
  out_.message(verif);
  verifVi(out_, s.base, N);
  const auto [w, z] = solutionDeLaBase(s);
  out_.message(verif);
  out_.texte("z\n");
  verifVd(out_, z, N);
  out_.texte("\nw\n");
  verifVd(out_, w, N);
}

template <class Nombre>
void TraceDe<Nombre>::finLcpDuJeu(const Vecteur& z, const Issue& issue) {
  out_.message("\n#######Fin resolution retour dans bimatrix\n\n");
  if (issue.fin != Fin::Resolu) return;
  out_.message("\n#######Solution au pb lcp: z\n");
  verifVd(out_, z, static_cast<int>(z.size()));
}

template <class Nombre>
void TraceDe<Nombre>::debutChemin(int numero, int depart, int etiquette) {
  out_.formateMessage("\n\n=========== Chemin %d : %s, etiquette %d ===========\n", numero,
                      nomDuDepart(depart, out_.langue()).c_str(), etiquette);
}

template class TraceDe<double>;
template class TraceDe<Rationnel>;

}  // namespace lemke
