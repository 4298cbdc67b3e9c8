// The catalogue of messages: each French text once, each English text with
// the same printf conversions in the same order, so that a translated line
// carries the same numbers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "sortie.h"

namespace lemke {
namespace {

// The conversions of a printf format ("%d", "%.4f", "%s"), in order; "%%" is text.
std::string conversions(std::string_view format) {
  std::string c;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t fin = format.find_first_of("diouxXfFeEgGaAcsp", i + 1);
    c += format.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i + 1);
    c += ' ';
    if (fin == std::string_view::npos) break;
    i = fin;
  }
  return c;
}

TEST(Catalogue, ChaqueTexteFrancaisUneFoisEtSesConversionsDansLAnglais) {
  std::set<std::string_view> vus;
  for (const EntreeDuCatalogue& e : entreesDuCatalogue()) {
    EXPECT_TRUE(vus.insert(e.francais).second) << "twice: " << e.francais;
    EXPECT_FALSE(e.anglais.empty()) << e.francais;
    EXPECT_EQ(conversions(e.francais), conversions(e.anglais)) << e.francais;
  }
}

TEST(Catalogue, LeFrancaisEstLeTexteLuiMemeEtLAnglaisSonEntree) {
  ASSERT_FALSE(entreesDuCatalogue().empty());
  for (const EntreeDuCatalogue& e : entreesDuCatalogue()) {
    EXPECT_EQ(traduire(Langue::Francais, e.francais), e.francais);
    EXPECT_EQ(traduire(Langue::Anglais, e.francais), e.anglais);
  }
  EXPECT_EQ(traduire(Langue::Anglais, "pas dans le catalogue"), "pas dans le catalogue");
}

TEST(Catalogue, UneSortieEcritSesMessagesDansSaLangue) {
  std::string texte;
  {
    Sortie out(texte);
    out.message("lemke : ");
    out.choisirLangue(Langue::Anglais);
    out.message("lemke : ");
    out.formateMessage("lemke : %d\n", 3);  // not in the catalogue: as written
  }
  EXPECT_EQ(texte, "lemke : lemke: lemke : 3\n");
}

TEST(Catalogue, LesNomsDesLangues) {
  Langue l = Langue::Francais;
  EXPECT_TRUE(langueDuNom("en", l));
  EXPECT_EQ(l, Langue::Anglais);
  EXPECT_TRUE(langueDuNom("fr", l));
  EXPECT_EQ(l, Langue::Francais);
  EXPECT_FALSE(langueDuNom("de", l));
  EXPECT_FALSE(langueDuNom("", l));
}

}  // namespace
}  // namespace lemke
