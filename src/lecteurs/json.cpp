#include "json.h"

#include <cmath>

#include "arithmetique.h"
#include "chiffres.h"
#include "exact.h"
#include "fichierentier.h"

namespace lemke {

namespace {

std::string nombre(double v) {
  if (!std::isfinite(v)) return "null";
  return texteCourt(v);
}
std::string nombre(const Rationnel& v) { return "\"" + texteExact(v) + "\""; }
std::string nombre(int v) { return std::to_string(v); }

std::string chaine(const std::string& t) {
  std::string r = "\"";
  for (const char c : t) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char u[8];
      std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
      r += u;
    } else {
      r += c;
    }
  }
  return r + "\"";
}

template <class T>
std::string tableau(const std::vector<T>& v) {
  std::string r = "[";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) r += ',';
    r += nombre(v[i]);
  }
  return r += ']';
}

template <class T>
std::string matrice(const std::vector<std::vector<T>>& M) {
  std::string r = "[";
  for (std::size_t i = 0; i < M.size(); ++i) {
    if (i) r += ',';
    r += tableau(M[i]);
  }
  return r += ']';
}

const char* nomDeLaFin(Fin fin) {
  switch (fin) {
    case Fin::SansPivot: return "no-pivot";
    case Fin::Resolu: return "solved";
    case Fin::Rayon: return "ray";
    case Fin::LimitePivots: return "pivot-limit";
    case Fin::Interrompu: return "interrupted";
  }
  return "";
}

// The member that names what stopped the run, the limit or the signal, or
// says that its output failed; empty when nothing did.
std::string limite(const std::optional<Interruption>& i) {
  if (!i) return std::string();
  switch (i->cause) {
    case CauseArret::Limite: return ",\"limit\":" + chaine(i->option);
    case CauseArret::Signal: return ",\"signal\":" + chaine(i->option);
    case CauseArret::Sortie: return ",\"output_failed\":true";
  }
  return std::string();
}

const char* nomDeLaSorte(SorteDePivot sorte) {
  switch (sorte) {
    case SorteDePivot::EntreeDeZ0: return "artificial-entry";
    case SorteDePivot::PremierDepart: return "first-start";
    case SorteDePivot::SecondDepart: return "second-start";
    case SorteDePivot::Boucle: return "loop";
  }
  return "";
}

}  // namespace

void signalerSansJson(Sortie& out, const std::string& raison) {
  out.message(kPrefixeJson);
  out.formateMessage("pas de fichier, %s\n", raison.c_str());
}

template <class Nombre>
void JsonDe<Nombre>::problemeLCP(const Matrice& M, const Vecteur& q) {
  texte_ += "{\"event\":\"problem\",\"model\":\"flcp\",\"n\":" + std::to_string(q.size()) +
            ",\"M\":" + matrice(M) + ",\"q\":" + tableau(q) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::problemeJeu(const Matrice& A, const Matrice& B) {
  // Under --gains the payoffs as written, the run's losses negated again.
  const auto ecrite = [this](const Matrice& M) { return matrice(gains_ ? opposee(M) : M); };
  texte_ += "{\"event\":\"problem\",\"model\":\"bimatrix\",\"m\":" + std::to_string(A.size()) +
            ",\"n\":" + std::to_string(A[0].size()) + (gains_ ? ",\"payoffs\":true" : "") +
            ",\"A\":" + ecrite(A) + ",\"B\":" + ecrite(B) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::pertesDecalees(int joueur, const Nombre& decalage) {
  texte_ += "{\"event\":\"shift\",\"player\":" + std::to_string(joueur) +
            ",\"by\":" + nombre(decalage) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::debutChemin(int numero, int depart, int etiquette) {
  chemin_en_cours_ = numero;
  texte_ +=
      "{\"event\":\"path\",\"path\":" + std::to_string(numero) + ",\"start\":" +
      (depart == kDepartArtificiel ? std::string("\"artificial\"") : std::to_string(depart + 1)) +
      ",\"label\":" + std::to_string(etiquette) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::avantPivot(const Systeme& s, const Pivot& p) {
  rapports_.clear();
  avant_.clear();
  if (tableaux_) {
    Base base = s.base;
    base[p.ligne] = p.sortant;  // a loop pivot's row already names the entering variable
    avant_ = ",\"before\":{\"basis\":" + tableau(base) + ",\"values\":" + tableau(s.q) +
             ",\"tableau\":" + matrice(s.T) + "}";
  }
  if (p.sorte != SorteDePivot::Boucle) return;
  // The ratio test on the entering column, as the state stands.
  std::string r = "[";
  for (int k = 0; k < s.n(); ++k)
    if (s.T[k][p.entrant] > 0)
      r += std::string(r.size() > 1 ? "," : "") + "{\"row\":" + std::to_string(k) +
           ",\"ratio\":" + nombre(Nombre(s.q[k] / s.T[k][p.entrant])) + "}";
  rapports_ = ",\"ratios\":" + r + "]";
}

template <class Nombre>
void JsonDe<Nombre>::apresPivot(const Systeme& s, const Pivot& p) {
  Base base = s.base;
  base[p.ligne] = p.entrant;  // a start's row is relabelled only after the event
  texte_ += "{\"event\":\"pivot\"" +
            (chemin_en_cours_ ? ",\"path\":" + std::to_string(chemin_en_cours_) : std::string()) +
            ",\"kind\":\"" + nomDeLaSorte(p.sorte) +
            "\",\"iteration\":" + std::to_string(p.iteration) +
            ",\"row\":" + std::to_string(p.ligne) + ",\"entering\":" + std::to_string(p.entrant) +
            ",\"leaving\":" + std::to_string(p.sortant) + rapports_ +
            ",\"basis\":" + tableau(base) + ",\"values\":" + tableau(s.q) +
            (tableaux_ ? ",\"tableau\":" + matrice(s.T) + avant_ : std::string()) + "}\n";
  rapports_.clear();
  avant_.clear();
}

template <class Nombre>
void JsonDe<Nombre>::finChemin(const Chemin& c) {
  texte_ += "{\"event\":\"path-end\",\"path\":" + std::to_string(chemin_en_cours_) +
            ",\"ending\":\"" + nomDeLaFin(c.fin) + "\",\"pivots\":" + std::to_string(c.pivots) +
            "}\n";
  chemin_en_cours_ = 0;
}

template <class Nombre>
void JsonDe<Nombre>::reponseLCP(const ReponseLCPDe<Nombre>& r) {
  texte_ += "{\"event\":\"end\",\"ending\":\"" + std::string(nomDeLaFin(r.resultat.issue.fin)) +
            "\",\"pivots\":" + std::to_string(r.resultat.issue.pivots);
  if (r.resolu()) texte_ += ",\"w\":" + tableau(r.w) + ",\"z\":" + tableau(r.z);
  if (r.doute) texte_ += ",\"doubt\":" + chaine(*r.doute);
  if (r.rayonSansPreuve) texte_ += ",\"ray_proves_nothing\":true";
  texte_ += limite(r.interruption) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::reponseJeu(const ReponseJeuDe<Nombre>& r) {
  texte_ += "{\"event\":\"end\",\"ending\":\"" + std::string(nomDeLaFin(r.resultat.issue.fin)) +
            "\",\"pivots\":" + std::to_string(r.resultat.issue.pivots);
  if (r.resolu()) texte_ += ",\"x\":" + tableau(r.x) + ",\"y\":" + tableau(r.y);
  if (r.doute) texte_ += ",\"doubt\":" + chaine(*r.doute);
  texte_ += limite(r.interruption) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::reponseTous(const EquilibresDe<Nombre>& e) {
  for (std::size_t i = 0; i < e.equilibres.size(); ++i) {
    const EquilibreDe<Nombre>& q = e.equilibres[i];
    std::vector<int> chemins;
    for (int c : q.atteintPar) chemins.push_back(c + 1);
    texte_ += "{\"event\":\"equilibrium\",\"number\":" + std::to_string(i + 1) +
              ",\"x\":" + tableau(q.x) + ",\"y\":" + tableau(q.y) +
              ",\"loss1\":" + nombre(q.perte1) + ",\"loss2\":" + nombre(q.perte2) +
              ",\"paths\":" + tableau(chemins) +
              (q.doute ? ",\"doubt\":" + chaine(*q.doute) : std::string()) + "}\n";
  }
  for (std::size_t i = 0; e.complet && i < e.ensembles.size(); ++i) {
    std::vector<int> membres;
    for (int q : e.ensembles[i]) membres.push_back(q + 1);
    texte_ += "{\"event\":\"convex-set\",\"number\":" + std::to_string(i + 1) +
              ",\"equilibria\":" + tableau(membres) + "}\n";
  }
  const Fin fin = e.interrompue                             ? Fin::Interrompu
                  : !e.equilibres.empty()                   ? Fin::Resolu
                  : e.limiteAtteinte() || e.chemins.empty() ? Fin::LimitePivots
                                                            : Fin::Rayon;
  texte_ += "{\"event\":\"end\",\"ending\":\"" + std::string(nomDeLaFin(fin)) +
            "\",\"equilibria\":" + std::to_string(e.equilibres.size()) +
            ",\"paths\":" + std::to_string(e.chemins.size()) +
            ",\"reached\":" + std::to_string(e.atteints()) +
            ",\"complete\":" + (e.complet ? "true" : "false") +
            (e.complet ? ",\"convex_sets\":" + std::to_string(e.ensembles.size()) : std::string()) +
            (e.ensemblesIncomplets ? ",\"convex_sets_complete\":false" : "") +
            limite(e.interruption) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::reponseSolutionsLCP(const SolutionsLCPDe<Nombre>& s) {
  for (std::size_t i = 0; i < s.solutions.size(); ++i)
    texte_ += "{\"event\":\"solution\",\"number\":" + std::to_string(i + 1) +
              ",\"w\":" + tableau(s.solutions[i].w) + ",\"z\":" + tableau(s.solutions[i].z) +
              (static_cast<int>(i) == s.trouveeParLemke ? ",\"lemke\":true" : "") + "}\n";
  for (std::size_t i = 0; i < s.directions.size(); ++i)
    texte_ += "{\"event\":\"direction\",\"number\":" + std::to_string(i + 1) +
              ",\"w\":" + tableau(s.directions[i].w) + ",\"z\":" + tableau(s.directions[i].z) +
              "}\n";
  auto numeros = [](const std::vector<int>& v) {
    std::vector<int> n;
    for (int i : v) n.push_back(i + 1);
    return tableau(n);
  };
  for (std::size_t i = 0; i < s.ensembles.size(); ++i)
    texte_ += "{\"event\":\"solution-set\",\"number\":" + std::to_string(i + 1) +
              ",\"solutions\":" + numeros(s.ensembles[i].solutions) +
              ",\"directions\":" + numeros(s.ensembles[i].directions) + "}\n";
  const char* p = s.pMatrice == PMatrice::Oui   ? "true"
                  : s.pMatrice == PMatrice::Non ? "false"
                                                : "null";
  texte_ += "{\"event\":\"solutions\",\"solutions\":" + std::to_string(s.solutions.size()) +
            ",\"directions\":" + std::to_string(s.directions.size()) +
            ",\"sets\":" + std::to_string(s.ensembles.size()) + ",\"p_matrix\":" + p +
            (s.ligneSansSolution >= 0
                 ? ",\"row_without_solution\":" + std::to_string(s.ligneSansSolution)
                 : std::string()) +
            (s.interrompue ? ",\"interrupted\":true" : "") + limite(s.interruption) + "}\n";
}

template <class Nombre>
void JsonDe<Nombre>::finExecution() {
  if (const auto echec = ecrireFichierEntier(chemin_, texte_, fichierProbleme_)) {
    out_.message(kPrefixeJson);
    out_.formateMessage("le fichier %s ne peut etre ecrit : %s\n", chemin_.c_str(),
                        std::string(traduire(out_.langue(), *echec)).c_str());
  }
}

template class JsonDe<double>;
template class JsonDe<Rationnel>;

}  // namespace lemke
