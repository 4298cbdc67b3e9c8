#include "lecturefichier.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <variant>

#include "catalogue.h"
#include "exact.h"
#include "messages.h"

namespace lemke {

namespace {

// The largest order whose tableau width 2n + 1 is still an int.
constexpr long long kOrdreMax = (INT_MAX - 1) / 2;

bool estBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool queDesBlancs(std::string_view s) {
  for (char c : s)
    if (!estBlanc(c)) return false;
  return true;
}

// A hint when text left unread holds a comma: most likely a decimal comma.
std::string indiceVirgule(std::string_view s, Langue langue) {
  return s.find(',') != std::string_view::npos
             ? std::string(
                   traduire(langue, " (une virgule decimale ? le separateur decimal est le point)"))
             : "";
}

}  // namespace

std::string cite(std::string_view s) {
  std::string t = "\"";
  for (unsigned char c : s) {
    if (c == '\n') {
      t += "\\n";
    } else if (c == '\r') {
      t += "\\r";
    } else if (c == '\t') {
      t += "\\t";
    } else if (c < 0x20 || c >= 0x7f) {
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

namespace {

std::string position(long long ligne, long long colonne, Langue langue) {
  return formater(langue, "ligne %lld, colonne %lld", ligne, colonne);
}

// The elementary reads of one file in their fixed order, with the message
// and detail of a failed read, and the remarks of what reads but may not
// mean what it seems: those that change the numbers are always kept, every
// remark is also noted where the caller asked.
class LectureDuFichier {
 public:
  LectureDuFichier(Sortie& out, Flux& flux, FaconDeLire facon)
      : out_(out), flux_(flux), facon_(facon) {}

  // A size; false after the message.
  bool taille(long long& v, const char* message) {
    if (lireEntier(flux_, v)) return true;
    echec(message);
    return false;
  }
  // A size read but refused: the message, and what was read and why.
  void tailleRefusee(const char* message, long long v, long long ligne, long long colonne,
                     const std::string& pourquoi) {
    out_.message(message);
    const bool sature = v == LLONG_MAX || v == LLONG_MIN;
    detail(formater(
        langue(), "%s : %s", position(ligne, colonne, langue()).c_str(),
        (sature ? std::string(traduire(
                      langue(), "la taille a plus de chiffres que les entiers n'en tiennent"))
                : formater(langue(), "la taille %lld %s", v, pourquoi.c_str()))
            .c_str()));
  }

  // The line skip after the last value of row `ligne` of block `bloc` ("M", "A", "B").
  struct DerniereValeur {
    int ligne;
    const char* bloc;
  };
  // What a line skip names for its remarks: a text of the catalogue, or the
  // end of a row.
  using QuoiDuSaut = std::variant<const char*, DerniereValeur>;
  std::string quoiTraduit(const QuoiDuSaut& quoi) const {
    if (const auto* d = std::get_if<DerniereValeur>(&quoi))
      return formater(langue(), "apres la derniere valeur de la ligne %d de %s", d->ligne, d->bloc);
    return std::string(traduire(langue(), std::get<const char*>(quoi)));
  }
  Langue langue() const { return out_.langue(); }

  // A line skip; `quoi` names the line for the remarks ("separateur", …).
  void saut(const QuoiDuSaut& quoi, bool separateur) {
    const long long ligne = flux_.ligne(), colonne = flux_.colonne();
    const std::string pris = sauterLigne(flux_);
    const bool entier = !pris.empty() && pris.back() == '\n';
    const std::string reste = entier || flux_.finAtteinte() ? std::string() : resteDeLaLigne();
    if (separateur) {
      if (!entier && !flux_.finAtteinte())
        remarque(ligne, colonne,
                 formater(langue(),
                          "la ligne %s n'est pas prise en entier par le saut de ligne (4 "
                          "caracteres au plus, fin de ligne comprise) : %s ; la lecture continue "
                          "a la colonne %lld",
                          quoiTraduit(quoi).c_str(), cite(pris + reste).c_str(),
                          static_cast<long long>(flux_.colonne())),
                 false);
      return;
    }
    if (!queDesBlancs(pris)) {
      // The column of the text itself, past the blanks before it.
      std::size_t blancs = 0;
      while (estBlanc(pris[blancs])) ++blancs;
      remarque(ligne, colonne + static_cast<long long>(blancs),
               formater(langue(), "texte ignore %s : %s", quoiTraduit(quoi).c_str(),
                        cite(pris).c_str()) +
                   indiceVirgule(pris, langue()),
               true);
    }
    if (!queDesBlancs(reste))
      remarque(flux_.ligne(), flux_.colonne(),
               formater(langue(),
                        "la ligne continue au-dela du saut de ligne %s : %s sera lu comme la "
                        "suite du fichier",
                        quoiTraduit(quoi).c_str(), cite(reste).c_str()),
               true);
  }

  // A name character then the line skip of its line; false after the message.
  bool nom(const char* message, const char* quoi) {
    char c;
    if (!lireCaractere(flux_, c)) {
      echec(message);
      return false;
    }
    const std::string pris = sauterLigne(flux_);
    if (!(pris.size() > 0 && pris.back() == '\n') && !flux_.finAtteinte()) {
      const std::string reste = resteDeLaLigne();
      std::size_t blancs = 0;  // the column of the text itself, past the blanks before it
      while (blancs < reste.size() && estBlanc(reste[blancs])) ++blancs;
      if (!queDesBlancs(reste))
        remarque(flux_.ligne(), flux_.colonne() + static_cast<long long>(blancs),
                 formater(langue(),
                          "la ligne du nom %s est plus longue que ce que le saut de ligne prend "
                          "(5 caracteres) : %s reste et sera lu ensuite",
                          traduire(langue(), quoi).data(), cite(reste).c_str()),
                 true);
    }
    return true;
  }

  // One number, then (with `blancsApres`) all the white space after it. A
  // number that is not finite is no number. False after the message.
  bool reel(bool blancsApres, double& v, std::string* texte, const char* message) {
    lireBlancs(flux_);  // as the read itself would: the number's position is known
    const long long ligne = flux_.ligne(), colonne = flux_.colonne();
    if (!lireReel(flux_, v, lu_)) {
      echec(message);
      return false;
    }
    const std::string_view nombre = std::string_view(lu_.pris).substr(0, lu_.longueur);
    // Under --exact a decimal beyond the doubles is its text's value; "inf"
    // and "nan" are no number on either road.
    const std::size_t signe = nombre.starts_with('+') || nombre.starts_with('-') ? 1 : 0;
    const char premier = nombre.size() > signe ? static_cast<char>(nombre[signe] | 0x20) : '0';
    const bool nomme = premier == 'i' || premier == 'n';
    if (!std::isfinite(v) && (nomme || !facon_.exact || texte == nullptr)) {
      out_.message(message);
      detail(formater(langue(), "%s : la valeur n'est pas un nombre fini",
                      position(ligne, colonne, langue()).c_str()));
      return false;
    }
    remarquesDuNombre(ligne, colonne, nombre);
    if (texte != nullptr) {
      texte->assign(nombre);
      const long long chiffres = chiffresDuTexte(nombre);
      if (chiffres > plusLong_.chiffres) plusLong_ = {ligne, colonne, chiffres};
    }
    finDernierNombre_ = flux_.ligne();
    if (blancsApres) lireBlancs(flux_);
    return true;
  }

  // Rows 0 … lignes-1 of `colonnes` values each: all but the last value of
  // a row followed by their white space, then the line skip. Rows are grown
  // as the values arrive, so a size larger than the file costs nothing.
  bool matrice(int lignes, int colonnes, Mat& M, MatriceDe<std::string>& textes,
               const char* message, const char* nomBloc) {
    M.clear();
    textes.clear();
    for (int i = 0; i < lignes; ++i) {
      M.emplace_back();
      if (garderTextes_) textes.emplace_back();
      for (int j = 0; j < colonnes; ++j) {
        double v;
        std::string texte;
        if (!reel(j < colonnes - 1, v, garderTextes_ ? &texte : nullptr, message)) return false;
        M.back().push_back(v);
        if (garderTextes_) textes.back().push_back(std::move(texte));
      }
      saut(DerniereValeur{i, nomBloc}, false);
    }
    return true;
  }

  // The n values of a vector, each followed by its white space; then a
  // remark when something stands on the line of the last value, never read.
  bool vecteur(int n, Vd& q, VecteurDe<std::string>& textes, const char* message) {
    q.clear();
    textes.clear();
    for (int i = 0; i < n; ++i) {
      double v;
      std::string texte;
      if (!reel(true, v, garderTextes_ ? &texte : nullptr, message)) return false;
      q.push_back(v);
      if (garderTextes_) textes.push_back(std::move(texte));
    }
    if (n > 0 && !flux_.finAtteinte() && flux_.ligne() == finDernierNombre_)
      remarque(
          flux_.ligne(), flux_.colonne(),
          formater(langue(), "texte jamais lu sur la ligne de la derniere valeur du vecteur : %s",
                   cite(resteDeLaLigne()).c_str()) +
              indiceVirgule(resteDeLaLigne(), langue()),
          true);
    return true;
  }

  // Whether the numbers' characters are kept, for a problem of `ordre`
  // (n, or m + n) and, for a game, of `entrees` (m × n) in each matrix, as
  // the way of reading says.
  void tailleConnue(long long ordre, long long entrees = -1) {
    garderTextes_ = facon_.garderTextes || (ordre >= 1 && ordre <= facon_.ordreTextes) ||
                    (entrees >= 1 && entrees <= facon_.entreesTextesJeu);
  }

  // A remark; `changeLesNombres` when the numbers read are not those written.
  void remarque(long long ligne, long long colonne, std::string texte, bool changeLesNombres) {
    const Remarque r{ligne, colonne, std::move(texte), changeLesNombres};
    if (changeLesNombres) malLus_.push_back(r);
    if (facon_.remarques) facon_.remarques->push_back(r);
  }
  // The remarks that change the numbers, so far; the reader keeps none after.
  std::vector<Remarque> malLus() { return std::move(malLus_); }
  // The number with the most digits of those whose characters were kept.
  const NombreLePlusLong& plusLong() const { return plusLong_; }
  Flux& flux() { return flux_; }

 private:
  // The message of a failed read, then where it stopped and what stands there.
  void echec(const char* message) {
    out_.message(message);
    if (flux_.finAtteinte()) {
      detail(formater(langue(), "le fichier se termine a la %s",
                      position(flux_.ligne(), flux_.colonne(), langue()).c_str()));
    } else {
      detail(formater(langue(), "%s : on trouve %s",
                      position(flux_.ligne(), flux_.colonne(), langue()).c_str(),
                      cite(resteDeLaLigne()).c_str()));
    }
  }
  void detail(const std::string& texte) {
    out_.message(kPrefixeDetail);
    out_.texte(texte);
    out_.texte("\n");
  }
  // The remarks of the number `nombre` just read at (ligne, colonne) when
  // its characters do not say what they seem: an exponent without digits
  // (or the "x." of "0x.") taken with it but no part of it; a point right
  // after it, a second one or one after its exponent, where the next read
  // begins.
  void remarquesDuNombre(long long ligne, long long colonne, std::string_view nombre) {
    const Langue langue = out_.langue();
    if (lu_.pris.size() > lu_.longueur) {
      const char lettre = lu_.pris[lu_.longueur];
      remarque(ligne, colonne,
               lettre == 'x' || lettre == 'X'
                   ? formater(langue, "le nombre %s est lu %s : il n'a aucun chiffre apres 0x",
                              cite(lu_.pris).c_str(), std::string(nombre).c_str())
                   : formater(langue, "le nombre %s est lu %s : son exposant n'a pas de chiffres",
                              cite(lu_.pris).c_str(), std::string(nombre).c_str()),
               true);
    }
    if (flux_.regarder() == '.') {
      const std::string apercu = flux_.apercu();
      std::size_t fin = 0;
      while (fin < apercu.size() && !estBlanc(apercu[fin])) ++fin;
      const std::string suite = apercu.substr(0, fin);
      remarque(ligne, colonne,
               formater(langue,
                        "point de trop dans %s : le nombre lu est %s, la suite %s n'en fait pas "
                        "partie",
                        cite(lu_.pris + suite).c_str(), std::string(nombre).c_str(),
                        cite(suite).c_str()),
               true);
    }
  }

  // What stands from the next byte to the end of its line, at most a preview.
  std::string resteDeLaLigne() {
    const std::string apercu = flux_.apercu();
    return apercu.substr(
        0, apercu.find('\n') == std::string::npos ? apercu.size() : apercu.find('\n') + 1);
  }

  Sortie& out_;
  Flux& flux_;
  FaconDeLire facon_;
  bool garderTextes_ = facon_.garderTextes;
  long long finDernierNombre_ = 0;
  std::vector<Remarque> malLus_;
  ReelLu lu_;  // the last read of a real, its room kept from one to the next
  NombreLePlusLong plusLong_;
};

// What a file's first bytes say when they are not the header.
std::string pourquoiPasDEnTete(std::string_view debut, Langue l) {
  if (debut.empty()) return std::string(traduire(l, "le fichier est vide"));
  if (debut.substr(0, 3) == "\xEF\xBB\xBF")
    return std::string(
        traduire(l,
                 "le fichier commence par une marque d'ordre des octets (UTF-8 avec BOM) : "
                 "enregistrez-le en UTF-8 sans BOM ou en ASCII"));
  // UTF-16 text of ASCII characters has one null byte in each pair, a file
  // of null bytes (a damaged or unwritten one) two.
  if (debut.size() >= 2 && debut[0] == '\0' && debut[1] == '\0')
    return std::string(traduire(
        l, "le fichier commence par des octets nuls (\\x00) : ce n'est pas un fichier texte"));
  if (debut.substr(0, 2) == "\xFF\xFE" || debut.substr(0, 2) == "\xFE\xFF" ||
      (debut.size() >= 2 && (debut[0] == '\0' || debut[1] == '\0')))
    return std::string(
        traduire(l, "le fichier est en UTF-16 : enregistrez-le en UTF-8 ou en ASCII"));
  return formater(l, "on attendait \"#type:\" au tout debut, on trouve %s",
                  cite(debut.substr(0, 20)).c_str());
}

}  // namespace

std::string avertissements(const std::vector<Remarque>& malLus, Langue langue) {
  std::string lignes;
  for (const Remarque& r : malLus)
    lignes +=
        std::string(traduire(langue, kPrefixeAttention)) +
        formater(langue, "%s : %s", position(r.ligne, r.colonne, langue).c_str(), r.texte.c_str()) +
        "\n";
  return lignes;
}

bool lireModele(Sortie& out, Flux& flux, std::FILE* fichier, std::string& motCle) {
  errno = 0;  // before the first read, whose failure (a folder: EISDIR) the detail names
  const std::string debut = flux.apercu();
  if (lireEntete(flux, motCle)) return true;
  out.message("Erreur lecture du nom methode");
  out.texte("\n");
  out.message(kPrefixeDetail);
  if (fichier && std::ferror(fichier)) {
    out.formateMessage("le fichier ne peut etre lu : %s", std::strerror(errno ? errno : EIO));
  } else if (debut.size() >= 6 && debut.compare(0, 6, "#type:") == 0) {
    out.message("\"#type:\" est la, mais aucun nom de modele ne suit");
  } else {
    out.texte(pourquoiPasDEnTete(debut, out.langue()));
  }
  return false;
}

namespace {

// The blocks of an "flcp" file, once its order is known: the matrix's name
// line, the n rows of M, the separator, the vector's name line and the n
// values of q. Returns whether they read; p.malLus then holds the remarks.
bool lireBlocs(LectureDuFichier& lecture, ProblemeLCP& p) {
  lecture.tailleConnue(p.n);
  if (!lecture.nom("**Erreur dans entree nom matrice\n", "de la matrice")) return false;
  if (!lecture.matrice(p.n, p.n, p.M, p.texteM, "**Erreur dans entree Matrice\n", "M"))
    return false;
  lecture.saut("de separation avant le vecteur", true);
  if (!lecture.nom("**Erreur dans entree nom vecteur\n", "du vecteur")) return false;
  if (!lecture.vecteur(p.n, p.q, p.texteQ, "**Erreur dans entree vecteur\n")) return false;
  p.malLus = lecture.malLus();
  p.plusLong = lecture.plusLong();
  return true;
}

// The blocks of a "bimatrix" file, once m and n are known: the name of A,
// its m rows of n values, the separator, the name of B and its rows.
bool lireBlocs(LectureDuFichier& lecture, ProblemeJeu& p) {
  lecture.tailleConnue(static_cast<long long>(p.m) + p.n, static_cast<long long>(p.m) * p.n);
  if (!lecture.nom("**Erreur dans entree\n", "de A")) return false;
  if (!lecture.matrice(p.m, p.n, p.A, p.texteA, "**Erreur dans entree matrice A\n", "A"))
    return false;
  lecture.saut("de separation avant B", true);
  if (!lecture.nom("**Erreur dans entree nom\n", "de B")) return false;
  if (!lecture.matrice(p.m, p.n, p.B, p.texteB, "**Erreur dans entree matrice B\n", "B"))
    return false;
  p.malLus = lecture.malLus();
  p.plusLong = lecture.plusLong();
  return true;
}

}  // namespace

std::optional<ProblemeLCP> lireProblemeLCP(Sortie& out, Flux& flux, FaconDeLire facon) {
  LectureDuFichier lecture(out, flux, facon);
  const char* message = "**Erreur dans entree dimension\n";
  lireBlancs(flux);
  const long long ligne = flux.ligne(), colonne = flux.colonne();
  long long taille;
  if (!lecture.taille(taille, message)) return std::nullopt;
  // Negative orders of any size run as an empty problem; too large ones are refused.
  if (taille > kOrdreMax || taille < INT_MIN) {
    lecture.tailleRefusee(message, taille, ligne, colonne,
                          taille > kOrdreMax
                              ? formater(out.langue(), "est trop grande (au plus %lld)", kOrdreMax)
                              : formater(out.langue(), "est trop petite (au moins %d)", INT_MIN));
    return std::nullopt;
  }
  if (taille < 1)
    lecture.remarque(
        ligne, colonne,
        formater(out.langue(), "dimension %lld : le probleme n'a aucune ligne", taille), false);
  ProblemeLCP p;
  p.n = static_cast<int>(taille);
  lecture.saut("apres la dimension", false);
  lecture.saut("de separation avant la matrice", true);
  if (!lireBlocs(lecture, p)) return std::nullopt;
  return p;
}

std::optional<ProblemeJeu> lireProblemeJeu(Sortie& out, Flux& flux, FaconDeLire facon) {
  LectureDuFichier lecture(out, flux, facon);
  // The header has taken the white space after the keyword: the line
  // "#gains" begins here, where an older reader failed to read the size.
  const std::string debut = flux.apercu(kLigneGains.size() + 2);
  const std::string_view apres =
      std::string_view(debut).substr(std::min(debut.size(), kLigneGains.size()));
  const bool gains = debut.starts_with(kLigneGains) &&
                     (apres.empty() || apres.starts_with('\n') || apres.starts_with("\r\n"));
  if (gains)
    for (std::size_t i = 0; i < kLigneGains.size(); ++i) flux.prendre();
  long long m, n;
  const char* messageM = "**Erreur dans entree nb ligne\n";
  lireBlancs(flux);
  long long ligne = flux.ligne(), colonne = flux.colonne();
  if (!lecture.taille(m, messageM)) return std::nullopt;
  if (m < 1 || m > kOrdreMax) {
    lecture.tailleRefusee(
        messageM, m, ligne, colonne,
        m < 1 ? std::string(traduire(out.langue(), "ne convient pas : il faut au moins une ligne"))
              : formater(out.langue(), "est trop grande (au plus %lld)", kOrdreMax));
    return std::nullopt;
  }
  lecture.saut("apres le nombre de lignes", false);
  const char* messageN = "**Erreur dans entree nb col\n";
  lireBlancs(flux);
  ligne = flux.ligne();
  colonne = flux.colonne();
  if (!lecture.taille(n, messageN)) return std::nullopt;
  if (n < 1 || n > kOrdreMax - m) {
    lecture.tailleRefusee(
        messageN, n, ligne, colonne,
        n < 1
            ? std::string(traduire(out.langue(), "ne convient pas : il faut au moins une colonne"))
            : formater(out.langue(), "est trop grande : avec m = %lld, m + n depasserait %lld", m,
                       kOrdreMax));
    return std::nullopt;
  }
  lecture.saut("apres le nombre de colonnes", false);
  lecture.saut("de separation avant A", true);
  ProblemeJeu p;
  p.m = static_cast<int>(m);
  p.n = static_cast<int>(n);
  p.gains = gains;
  if (!lireBlocs(lecture, p)) return std::nullopt;
  return p;
}

bool lireBlocsLCP(Sortie& out, Flux& flux, ProblemeLCP& p, FaconDeLire facon) {
  LectureDuFichier lecture(out, flux, facon);
  return lireBlocs(lecture, p);
}

bool lireBlocsJeu(Sortie& out, Flux& flux, ProblemeJeu& p, FaconDeLire facon) {
  LectureDuFichier lecture(out, flux, facon);
  return lireBlocs(lecture, p);
}

}  // namespace lemke
