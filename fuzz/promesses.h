// What a run promises about the text it writes, checked by the fuzz targets:
// how a failed run ends, and the SVG pictures. Each check returns what is
// wrong, empty when all holds.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lecturefichier.h"

namespace promesses {

using lemke::kPrefixeDetail;

// The lines of `texte` without their line feeds; a last line without one
// counts too, an empty text has none.
inline std::vector<std::string_view> lignes(std::string_view texte) {
  std::vector<std::string_view> l;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    l.push_back(texte.substr(0, fin));
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return l;
}

// The message that a header that cannot be read writes, on its own line.
inline constexpr std::string_view kErreurEntete = "Erreur lecture du nom methode";
// The message of a model that is not recognised (a run of status 0).
inline constexpr std::string_view kModeleInconnu =
    "*******le nom du modele ou de la methode n'est pas reconnu";

// Whether the line is one of the error messages that a line of detail follows.
inline bool estUnMessageDErreur(std::string_view ligne) {
  return ligne.starts_with("**Erreur") || ligne == kErreurEntete || ligne == kModeleInconnu;
}

// The number of lines that begin with `prefixe`.
inline std::size_t compter(const std::vector<std::string_view>& l, std::string_view prefixe) {
  std::size_t n = 0;
  for (std::string_view ligne : l) n += ligne.starts_with(prefixe);
  return n;
}

// The lines of a failed read end on an error message and its one line of
// detail (a detail may quote the file's own bytes, "**Erreur" among them,
// but no line begins with them), with no other line of detail.
inline std::string finSurUneErreur(const std::vector<std::string_view>& l) {
  if (l.size() < 2) return "moins de deux lignes apres une erreur";
  if (!l.back().starts_with(kPrefixeDetail)) return "la derniere ligne n'est pas un detail";
  if (!estUnMessageDErreur(l[l.size() - 2])) return "le detail ne suit pas un message d'erreur";
  if (compter(l, kPrefixeDetail) != 1) return "plus d'une ligne de detail";
  return {};
}

// What is wrong with an SVG document, or empty: a declaration, comments and
// elements whose tags are closed in order, attribute values in quotes, text
// with known entities only, one root <svg>, and no word that a number which
// is not finite is written as ("nan", "inf", "infinity", in any case).
inline std::string defautSvg(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    if (!std::isalpha(static_cast<unsigned char>(t[i]))) {
      ++i;
      continue;
    }
    std::string mot;
    for (; i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])); ++i)
      mot += static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
    if (mot == "nan" || mot == "inf" || mot == "infinity") return "un nombre non fini : " + mot;
  }
  auto estDuNom = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
  };
  auto texteCorrect = [](std::string_view x) {
    for (std::size_t k = x.find('&'); k != std::string_view::npos; k = x.find('&', k + 1)) {
      const std::string_view reste = x.substr(k);
      if (!reste.starts_with("&amp;") && !reste.starts_with("&lt;") && !reste.starts_with("&gt;") &&
          !reste.starts_with("&quot;") && !reste.starts_with("&apos;"))
        return false;
    }
    return true;
  };
  std::vector<std::string_view> ouverts;
  int racines = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t lt = t.find('<', i);
    const std::string_view texte = t.substr(i, lt == std::string_view::npos ? t.npos : lt - i);
    if (!texteCorrect(texte)) return "une entite inconnue dans du texte";
    if (ouverts.empty() && texte.find_first_not_of(" \t\r\n") != std::string_view::npos)
      return "du texte hors de l'element racine";
    if (lt == std::string_view::npos) break;
    i = lt;
    const std::string_view reste = t.substr(i);
    if (reste.starts_with("<?")) {
      const std::size_t fin = t.find("?>", i);
      if (fin == std::string_view::npos || i != 0) return "une declaration mal placee";
      i = fin + 2;
    } else if (reste.starts_with("<!--")) {
      const std::size_t fin = t.find("-->", i);
      if (fin == std::string_view::npos) return "un commentaire non ferme";
      i = fin + 3;
    } else if (reste.starts_with("</")) {
      std::size_t j = i + 2;
      while (j < t.size() && estDuNom(t[j])) ++j;
      const std::string_view nom = t.substr(i + 2, j - i - 2);
      if (ouverts.empty() || ouverts.back() != nom) return "une fermeture inattendue";
      ouverts.pop_back();
      while (j < t.size() && std::isspace(static_cast<unsigned char>(t[j]))) ++j;
      if (j >= t.size() || t[j] != '>') return "une fermeture sans '>'";
      i = j + 1;
    } else {
      std::size_t j = i + 1;
      while (j < t.size() && estDuNom(t[j])) ++j;
      const std::string_view nom = t.substr(i + 1, j - i - 1);
      if (nom.empty()) return "un '<' sans nom";
      if (ouverts.empty()) {
        if (++racines > 1) return "plus d'un element racine";
        if (nom != "svg") return "la racine n'est pas <svg>";
      }
      bool ferme = false;
      for (;;) {
        while (j < t.size() && std::isspace(static_cast<unsigned char>(t[j]))) ++j;
        if (j >= t.size()) return "une balise non fermee";
        if (t.substr(j).starts_with("/>")) {
          j += 2;
          ferme = true;
          break;
        }
        if (t[j] == '>') {
          ++j;
          break;
        }
        const std::size_t debutAttribut = j;
        while (j < t.size() && estDuNom(t[j])) ++j;
        if (j == debutAttribut) return "un attribut sans nom";
        if (j >= t.size() || t[j] != '=') return "un attribut sans '='";
        ++j;
        if (j >= t.size() || (t[j] != '"' && t[j] != '\'')) return "une valeur sans guillemet";
        const std::size_t fin = t.find(t[j], j + 1);
        if (fin == std::string_view::npos) return "une valeur non fermee";
        const std::string_view valeur = t.substr(j + 1, fin - j - 1);
        if (valeur.find('<') != std::string_view::npos || !texteCorrect(valeur))
          return "une valeur mal formee";
        j = fin + 1;
      }
      if (!ferme) ouverts.push_back(nom);
      i = j;
    }
  }
  if (!ouverts.empty()) return "un element non ferme : " + std::string(ouverts.back());
  if (racines != 1) return "pas d'element racine";
  return {};
}

}  // namespace promesses
