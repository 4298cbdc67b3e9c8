#include "nfg.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "exact.h"
#include "messages.h"

namespace lemke {

namespace {

bool estBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Whether `t` is a decimal number: a sign, digits with at most one point
// (at least one digit), then an exponent "e" with a sign and digits.
bool estDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool chiffre = false, point = false;
  for (; i < t.size() && (estChiffre(t[i]) || (t[i] == '.' && !point)); ++i) {
    if (t[i] == '.') point = true;
    chiffre = chiffre || estChiffre(t[i]);
  }
  if (!chiffre) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t debut = i;
    while (i < t.size() && estChiffre(t[i])) ++i;
    if (i == debut) return false;
  }
  return i == t.size();
}

// Whether `t` is a number of the file: a decimal, or a signed integer over
// an integer "p/q".
bool estNombre(std::string_view t) {
  const std::size_t barre = t.find('/');
  if (barre == std::string_view::npos) return estDecimal(t);
  const std::string_view p = t.substr(0, barre), q = t.substr(barre + 1);
  const auto entier = [](std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
      if (!estChiffre(c)) return false;
    return true;
  };
  return entier(p) && !q.empty() && q[0] != '+' && q[0] != '-' && entier(q);
}

// The tokens of a .nfg text: braces, labels between quotes, and words (the
// numbers), with where each begins; a comma between numbers separates them
// like white space. Each read writes its message and detail on failure.
class LectureNfg {
 public:
  // `exact`: a decimal too large for a double is still a number (FaconDeLire).
  LectureNfg(Sortie& out, std::string_view texte, bool exact)
      : out_(out), texte_(texte), exact_(exact) {}

  // The next token, without taking it: "{", "}", "\"" for a label, a word,
  // or empty at the end of the text.
  std::string_view regarder() {
    sauterBlancs();
    if (i_ >= texte_.size()) return {};
    const char c = texte_[i_];
    if (c == '{' || c == '}' || c == '"') return texte_.substr(i_, 1);
    std::size_t j = i_;
    while (j < texte_.size() && !estBlanc(texte_[j]) && texte_[j] != '{' && texte_[j] != '}' &&
           texte_[j] != '"' && texte_[j] != ',')
      ++j;
    return texte_.substr(i_, j - i_);
  }

  // Takes the token `t`; false after the message when another stands there.
  bool prendre(std::string_view t, const std::string& quoi) {
    if (regarder() != t) return echec(formater(langue(), "on attendait %s", quoi.c_str()));
    i_ += t.size();
    return true;
  }

  // A label between quotes into `texte` (\" and \\ stand for themselves).
  bool etiquette(std::string& texte, const std::string& quoi) {
    if (regarder() != "\"")
      return echec(formater(langue(), "on attendait %s entre guillemets", quoi.c_str()));
    const std::size_t debut = i_++;
    texte.clear();
    while (i_ < texte_.size() && texte_[i_] != '"') {
      if (texte_[i_] == '\\' && i_ + 1 < texte_.size()) ++i_;
      texte += texte_[i_++];
    }
    if (i_ >= texte_.size()) {
      i_ = debut;
      return echec(formater(langue(), "le guillemet de %s n'est jamais ferme", quoi.c_str()));
    }
    ++i_;
    return true;
  }

  // A list of labels between braces.
  bool etiquettes(std::vector<std::string>& liste, const std::string& quoi) {
    if (!prendre("{", formater(langue(), "la liste %s (\"{\")", quoi.c_str()))) return false;
    liste.clear();
    while (regarder() == "\"") {
      if (!etiquette(liste.emplace_back(), formater(langue(), "la liste %s", quoi.c_str())))
        return false;
    }
    return prendre("}",
                   formater(langue(), "la fin de la liste %s (\"}\") ou un nom entre guillemets",
                            quoi.c_str()));
  }

  // A number: its text and its double; a comma after it is taken.
  bool nombre(std::string& texte, double& valeur, const std::string& quoi) {
    const std::string_view t = regarder();
    if (!estNombre(t)) return echec(formater(langue(), "on attendait %s", quoi.c_str()));
    texte = std::string(t);
    if (t.find('/') == std::string_view::npos) {
      valeur = doubleDuTexte(t);
    } else {
      valeur = enDouble(rationnelDuTexte(t, 0));
    }
    if (!std::isfinite(valeur) && !exact_) return echec(tr("la valeur n'est pas un nombre fini"));
    const long long chiffres = chiffresDuTexte(t);
    if (chiffres > plusLong_.chiffres) {
      plusLong_.chiffres = chiffres;
      debutPlusLong_ = i_;
    }
    i_ += t.size();
    sauterBlancs();
    if (i_ < texte_.size() && texte_[i_] == ',') ++i_;
    return true;
  }

  // A whole number of at least `min` and at most `max`.
  bool entier(long long& valeur, long long min, long long max, const std::string& quoi) {
    const std::string_view t = regarder();
    long long v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || v < min || v > max)
      return echec(formater(langue(), "on attendait %s", quoi.c_str()));
    valeur = v;
    i_ += t.size();
    return true;
  }

  bool fin() {
    sauterBlancs();
    return i_ >= texte_.size();
  }

  // The message and detail of something that is not what the file should
  // hold here.
  bool echec(const std::string& pourquoi) {
    sauterBlancs();
    std::string trouve = fin() ? tr("la fin du fichier")
                               : formater(langue(), "on trouve %s", cite(ligneCourante()).c_str());
    return refus(
        tr("**Erreur dans entree nfg\n"),
        formater(langue(), "%s : %s, %s", position().c_str(), pourquoi.c_str(), trouve.c_str()));
  }
  // A message and its detail.
  bool refus(const std::string& message, const std::string& detail) {
    out_.texte(message);
    out_.message(kPrefixeDetail);
    out_.texte(detail);
    out_.texte("\n");
    return false;
  }
  std::string position() const {
    long long ligne = 1, colonne = 1;
    ligneEtColonne(i_, ligne, colonne);
    return formater(langue(), "ligne %lld, colonne %lld", ligne, colonne);
  }
  // The run's language, and the French text `francais` in it.
  Langue langue() const { return out_.langue(); }
  std::string tr(const char* francais) const { return std::string(traduire(langue(), francais)); }
  // The number with the most digits read so far, and where it stands.
  NombreLePlusLong plusLong() const {
    NombreLePlusLong n = plusLong_;
    if (n.chiffres > 0) ligneEtColonne(debutPlusLong_, n.ligne, n.colonne);
    return n;
  }

 private:
  // The line and the column of the byte at `fin`, both from 1.
  void ligneEtColonne(std::size_t fin, long long& ligne, long long& colonne) const {
    ligne = 1;
    colonne = 1;
    for (std::size_t k = 0; k < fin; ++k) {
      if (texte_[k] == '\n') {
        ++ligne;
        colonne = 1;
      } else {
        ++colonne;
      }
    }
  }
  void sauterBlancs() {
    while (i_ < texte_.size() && estBlanc(texte_[i_])) ++i_;
  }
  // From the next byte to the end of its line, at most 40 bytes.
  std::string_view ligneCourante() const {
    const std::string_view reste = texte_.substr(i_, 40);
    return reste.substr(0, reste.find('\n'));
  }

  Sortie& out_;
  std::string_view texte_;
  std::size_t i_ = 0;
  bool exact_ = false;
  NombreLePlusLong plusLong_;
  std::size_t debutPlusLong_ = 0;
};

// The largest number of strategies a player may have: a game of order
// m + n whose tableau width 2(m + n) + 1 is an int, as for the problem file.
constexpr long long kStrategiesMax = 1 << 20;

}  // namespace

std::optional<ProblemeJeu> lireNfg(Sortie& out, std::string_view texte, FaconDeLire facon) {
  LectureNfg lecture(out, texte, facon.exact);
  if (lecture.regarder() == "EFG") {
    lecture.refus(
        lecture.tr("**Erreur le fichier est un jeu sous forme extensive (EFG)\n"),
        lecture.tr("lemke ne lit que la forme strategique (NFG) d'un jeu a deux joueurs"));
    return std::nullopt;
  }
  if (!lecture.prendre("NFG", lecture.tr("\"NFG\" au debut du fichier"))) return std::nullopt;
  if (!lecture.prendre("1", lecture.tr("la version 1 du format"))) return std::nullopt;
  const std::string_view sorte = lecture.regarder();
  if (!lecture.prendre(sorte == "D" ? "D" : "R", lecture.tr("\"R\" ou \"D\""))) return std::nullopt;
  std::string titre;
  std::vector<std::string> joueurs;
  if (!lecture.etiquette(titre, lecture.tr("le titre du jeu")) ||
      !lecture.etiquettes(joueurs, lecture.tr("des joueurs")))
    return std::nullopt;
  if (joueurs.size() != 2) {
    lecture.refus(formater(lecture.langue(),
                           joueurs.size() > 1 ? "**Erreur le jeu a %zu joueurs\n"
                                              : "**Erreur le jeu a %zu joueur\n",
                           joueurs.size()),
                  lecture.tr("lemke ne resout que les jeux a deux joueurs (un jeu bimatriciel)"));
    return std::nullopt;
  }
  ProblemeJeu p;
  p.gains = true;
  // The strategies: their numbers, or the lists of their names.
  if (!lecture.prendre("{", lecture.tr("la liste des strategies (\"{\")"))) return std::nullopt;
  long long tailles[2] = {0, 0};
  if (lecture.regarder() == "{") {
    if (!lecture.etiquettes(p.nomsLignes, lecture.tr("des strategies du joueur 1")) ||
        !lecture.etiquettes(p.nomsColonnes, lecture.tr("des strategies du joueur 2")))
      return std::nullopt;
    tailles[0] = static_cast<long long>(p.nomsLignes.size());
    tailles[1] = static_cast<long long>(p.nomsColonnes.size());
    if (tailles[0] < 1 || tailles[1] < 1) {
      lecture.echec(lecture.tr("chaque joueur a au moins une strategie"));
      return std::nullopt;
    }
  } else {
    for (long long& t : tailles)
      if (!lecture.entier(
              t, 1, kStrategiesMax,
              formater(lecture.langue(), "le nombre de strategies d'un joueur (de 1 a %lld)",
                       kStrategiesMax)))
        return std::nullopt;
  }
  if (!lecture.prendre("}", lecture.tr("la fin de la liste des strategies (\"}\")")))
    return std::nullopt;
  std::string commentaire;
  if (lecture.regarder() == "\"" && !lecture.etiquette(commentaire, lecture.tr("le commentaire")))
    return std::nullopt;
  // Each profile takes at least one byte of the file: a larger game is not
  // there, and is refused before its tables are made.
  if (tailles[0] * tailles[1] > static_cast<long long>(texte.size())) {
    lecture.echec(formater(lecture.langue(),
                           "les %lld profils de strategies ne tiennent pas dans le reste du "
                           "fichier",
                           tailles[0] * tailles[1]));
    return std::nullopt;
  }
  p.m = static_cast<int>(tailles[0]);
  p.n = static_cast<int>(tailles[1]);
  const long long entrees = static_cast<long long>(p.m) * p.n;
  const bool garder = facon.garderTextes || (p.m + p.n >= 1 && p.m + p.n <= facon.ordreTextes) ||
                      (entrees >= 1 && entrees <= facon.entreesTextesJeu);
  p.A.assign(p.m, Vd(p.n));
  p.B.assign(p.m, Vd(p.n));
  if (garder) {
    p.texteA.assign(p.m, VecteurDe<std::string>(p.n));
    p.texteB.assign(p.m, VecteurDe<std::string>(p.n));
  }
  std::string t1, t2;
  double v1 = 0, v2 = 0;
  // Profile k: player 1's strategy k % m, player 2's k / m.
  const auto ranger = [&](long long k) {
    const auto i = static_cast<std::size_t>(k % p.m), j = static_cast<std::size_t>(k / p.m);
    p.A[i][j] = v1;
    p.B[i][j] = v2;
    if (garder) {
      p.texteA[i][j] = t1;
      p.texteB[i][j] = t2;
    }
  };
  const long long profils = tailles[0] * tailles[1];
  if (lecture.regarder() == "{") {
    // The outcome version: the outcomes, then each profile's.
    lecture.prendre("{", "");
    std::vector<std::string> textes1, textes2;
    std::vector<double> valeurs1, valeurs2;
    while (lecture.regarder() == "{") {
      lecture.prendre("{", "");
      std::string nom;
      const std::size_t issue = valeurs1.size() + 1;
      if (!lecture.etiquette(nom, formater(lecture.langue(), "le nom de l'issue %zu", issue)) ||
          !lecture.nombre(
              t1, v1, formater(lecture.langue(), "le gain du joueur 1 de l'issue %zu", issue)) ||
          !lecture.nombre(
              t2, v2, formater(lecture.langue(), "le gain du joueur 2 de l'issue %zu", issue)) ||
          !lecture.prendre("}", formater(lecture.langue(),
                                         "la fin de l'issue %zu (\"}\") apres les gains des deux "
                                         "joueurs",
                                         issue)))
        return std::nullopt;
      textes1.push_back(t1);
      textes2.push_back(t2);
      valeurs1.push_back(v1);
      valeurs2.push_back(v2);
    }
    if (!lecture.prendre("}",
                         lecture.tr("une issue (\"{\") ou la fin de la liste des issues (\"}\")")))
      return std::nullopt;
    const auto issues = static_cast<long long>(valeurs1.size());
    for (long long k = 0; k < profils; ++k) {
      long long o = 0;
      if (!lecture.entier(
              o, 0, issues,
              formater(lecture.langue(), "le numero d'issue du profil %lld (de 0 a %lld)", k + 1,
                       issues)))
        return std::nullopt;
      t1 = o == 0 ? "0" : textes1[o - 1];
      t2 = o == 0 ? "0" : textes2[o - 1];
      v1 = o == 0 ? 0.0 : valeurs1[o - 1];
      v2 = o == 0 ? 0.0 : valeurs2[o - 1];
      ranger(k);
    }
  } else {
    // The payoff version: both payoffs of each profile in turn.
    for (long long k = 0; k < profils; ++k) {
      if (!lecture.nombre(
              t1, v1, formater(lecture.langue(), "le gain du joueur 1 du profil %lld", k + 1)) ||
          !lecture.nombre(t2, v2,
                          formater(lecture.langue(), "le gain du joueur 2 du profil %lld", k + 1)))
        return std::nullopt;
      ranger(k);
    }
  }
  if (!lecture.fin()) {
    lecture.echec(lecture.tr("le jeu est deja complet"));
    return std::nullopt;
  }
  if (garder) p.plusLong = lecture.plusLong();
  return p;
}

namespace {

// A label between quotes, its quotes and backslashes escaped.
std::string entreGuillemets(std::string_view s) {
  std::string t = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') t += '\\';
    t += c;
  }
  return t + "\"";
}

// Whether `t` is a plain decimal: a sign, digits and at most one point.
bool estDecimalSimple(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  return !t.empty() && estDecimal(t) && t.find_first_of("eE") == std::string_view::npos;
}

// The payoff of a value `v` whose text is `texte` (empty when not kept),
// with the other sign when `oppose`: the text itself (its sign changed)
// when a plain decimal, else the exact value as p/q.
std::string gain(double v, const std::string& texte, bool oppose) {
  if (!texte.empty() && estDecimalSimple(texte)) {
    std::string_view t = texte;
    if (t[0] == '+') t.remove_prefix(1);
    if (!oppose) return std::string(t);
    if (t[0] == '-') return std::string(t.substr(1));
    return v == 0 ? std::string(t) : "-" + std::string(t);
  }
  Rationnel r = texte.empty() ? rationnelDuDouble(v) : rationnelDuTexte(texte, v);
  return texteExact(oppose ? Rationnel(0) - r : r);
}

}  // namespace

std::string texteNfg(const ProblemeJeu& p, std::string_view titre) {
  std::string s = "NFG 1 R " + entreGuillemets(titre) + " { \"Player 1\" \"Player 2\" }\n";
  if (static_cast<int>(p.nomsLignes.size()) == p.m &&
      static_cast<int>(p.nomsColonnes.size()) == p.n) {
    s += "{ { ";
    for (const std::string& nom : p.nomsLignes) s += entreGuillemets(nom) + " ";
    s += "}\n  { ";
    for (const std::string& nom : p.nomsColonnes) s += entreGuillemets(nom) + " ";
    s += "}\n}\n";
  } else {
    s += "{ " + std::to_string(p.m) + " " + std::to_string(p.n) + " }\n";
  }
  s += "\"\"\n\n";
  const bool textes = static_cast<int>(p.texteA.size()) == p.m;
  for (int j = 0; j < p.n; ++j) {
    for (int i = 0; i < p.m; ++i) {
      const std::string rien;
      s += gain(p.A[i][j], textes ? p.texteA[i][j] : rien, !p.gains) + " " +
           gain(p.B[i][j], textes ? p.texteB[i][j] : rien, !p.gains) + "\n";
    }
  }
  return s;
}

}  // namespace lemke
