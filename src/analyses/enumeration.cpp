#include "enumeration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "eliminationentiere.h"
#include "pasentiers.h"
#include "tolerances.h"

namespace lemke {

namespace {

// A set of small integers (labels, variables) as the bits of a string: a
// key for the hash tables, on the stack up to 120 members.
class Bits {
 public:
  explicit Bits(int taille = 0) : octets_(static_cast<std::size_t>((taille + 7) / 8), '\0') {}
  void basculer(int i) { octets_[i / 8] = static_cast<char>(octets_[i / 8] ^ (1 << (i % 8))); }
  void mettre(int i) { octets_[i / 8] = static_cast<char>(octets_[i / 8] | (1 << (i % 8))); }
  bool contient(int i) const { return (octets_[i / 8] >> (i % 8)) & 1; }
  // Whether every member of `autre` is one of this set's.
  bool contientTout(const Bits& autre) const {
    for (std::size_t k = 0; k < octets_.size(); ++k)
      if (autre.octets_[k] & ~octets_[k]) return false;
    return true;
  }
  // The members of {0 … taille-1} that are not in this set.
  Bits complement(int taille) const {
    Bits c(taille);
    for (int i = 0; i < taille; ++i)
      if (!contient(i)) c.mettre(i);
    return c;
  }
  const std::string& cle() const { return octets_; }
  // The first eight bytes as one word: the whole set up to 64 members.
  std::uint64_t mot() const {
    std::uint64_t h = 0;
    const std::size_t tete = std::min<std::size_t>(octets_.size(), 8);
    for (std::size_t k = 0; k < tete; ++k)
      h |= std::uint64_t{static_cast<unsigned char>(octets_[k])} << (8 * k);
    return h;
  }
  bool operator==(const Bits& autre) const { return octets_ == autre.octets_; }

 private:
  std::string octets_;
};

// A word's bits mixed (the finaliser of MurmurHash3).
std::size_t melange(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return static_cast<std::size_t>(h);
}

// The hash of a set: its first eight bytes mixed (most sets fit in them),
// the others hashed as a string.
struct HachageBits {
  std::size_t operator()(const Bits& b) const {
    const std::string& c = b.cle();
    std::size_t h = melange(b.mot());
    if (c.size() > 8) h ^= std::hash<std::string_view>()(std::string_view(c).substr(8));
    return h;
  }
};

// The bases met by a search, exactly. When the polytope has at most 64
// variables, a base is its bits, a word of as many bits, scrambled (a
// bijection) and split: its 8 highest bits choose one of 256 tables, and
// the others are kept there, in as few bytes as they take (4 for the 40
// variables of a 20 × 20 game), each table of open addressing kept at most
// 85 % full and grown by half (5 to 7 bytes a base there, hardly more
// while a table grows). A string in a hash set otherwise.
class BasesVues {
 public:
  explicit BasesVues(int variables)
      : courtes_(variables <= 64),
        bits_(variables),
        tete_(variables > 8 ? 8 : 0),
        octets_(static_cast<std::size_t>(variables - tete_ + 7) / 8),
        tables_(courtes_ ? std::size_t{1} << tete_ : 0) {
    for (Table& t : tables_) t = vide(64, octets_);
  }

  // Adds b; whether it was new.
  bool inserer(const Bits& b) {
    if (!courtes_) return ensembles_.insert(b).second;
    const std::uint64_t h = brouiller(b.mot());
    Table& t = tables_[h >> (bits_ - tete_)];
    const std::uint64_t reste = h & masque(bits_ - tete_);
    if (reste == 0) {  // 0 marks a free place: this one is kept aside
      const bool nouveau = !t.zero;
      t.zero = true;
      return nouveau;
    }
    if (20 * (t.nombre + 1) > 17 * t.taille) agrandir(t);
    if (!placer(t, reste)) return false;
    ++t.nombre;
    return true;
  }

 private:
  // A table: `taille` places of octets_ bytes, and 8 bytes more so that a
  // place is read as one word.
  struct Table {
    std::vector<unsigned char> places;
    std::size_t taille = 0, nombre = 0;
    bool zero = false;  // whether the value 0 was met
  };

  static std::uint64_t masque(int bits) {
    return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
  }

  // A bijection of the words of bits_ bits (xor-shifts and a product by an
  // odd number, modulo 2^bits_), that spreads the bases over the tables.
  std::uint64_t brouiller(std::uint64_t h) const {
    const int d = bits_ / 2 + 1;
    h ^= h >> d;
    h = (h * 0x9e3779b97f4a7c15ULL) & masque(bits_);
    h ^= h >> d;
    h = (h * 0xc2b2ae3d27d4eb4fULL) & masque(bits_);
    return h ^ (h >> d);
  }

  // The value at place i of table t, and its writing.
  std::uint64_t lire(const Table& t, std::size_t i) const {
    const unsigned char* o = &t.places[i * octets_];
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, o, sizeof v);
      return v & masque(8 * static_cast<int>(octets_));
    }
    for (std::size_t k = octets_; k-- > 0;) v = v << 8 | o[k];
    return v;
  }
  void ecrire(Table& t, std::size_t i, std::uint64_t v) const {
    for (std::size_t k = 0; k < octets_; ++k, v >>= 8)
      t.places[i * octets_ + k] = static_cast<unsigned char>(v);
  }
  static Table vide(std::size_t taille, std::size_t octets) {
    Table t;
    t.places.assign(taille * octets + 8, 0);
    t.taille = taille;
    return t;
  }

  // The place of hash h in a table of `taille` places: the high word of
  // their product (no division), where there is a product of 128 bits.
  static std::size_t debut(std::uint64_t h, std::size_t taille) {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
    __extension__ typedef unsigned __int128 u128;
    return static_cast<std::size_t>((u128{h} * taille) >> 64);
#else
    return static_cast<std::size_t>(h % taille);
#endif
  }

  // Puts v (not 0) in table t (not full); whether it was not there.
  bool placer(Table& t, std::uint64_t v) const {
    std::size_t i = debut(melange(v), t.taille);
    for (;; i = i + 1 == t.taille ? 0 : i + 1) {
      const std::uint64_t la = lire(t, i);
      if (la == v) return false;
      if (la == 0) {
        ecrire(t, i, v);
        return true;
      }
    }
  }
  void agrandir(Table& t) {
    Table plus = vide(t.taille + t.taille / 2, octets_);
    for (std::size_t i = 0; i < t.taille; ++i)
      if (const std::uint64_t v = lire(t, i); v != 0) placer(plus, v);
    plus.nombre = t.nombre;
    plus.zero = t.zero;
    t = std::move(plus);
  }

  bool courtes_;
  int bits_, tete_;
  std::size_t octets_;
  std::vector<Table> tables_;
  std::unordered_set<Bits, HachageBits> ensembles_;
};

// The sign of an integer.
int signe(const Entier& a) { return a.sign(); }

// Where the search of a player's best-response polytope { u >= 0 : C u <= 1 }
// (C k × d) stands, whatever the numbers of its tableau: the variables
// u_0 … u_{d-1} and the slacks s_0 … s_{k-1} of the rows (variables d …
// d+k-1), each carrying a label of the game; the current base as a set,
// the variable of each row and that of each column out of the base. Its
// first base is the origin's, of the slacks.
class BaseDuPolytope {
 public:
  BaseDuPolytope(int k, int d, std::vector<int> etiquettes, int nombreEtiquettes)
      : k_(k),
        d_(d),
        etiquettes_(std::move(etiquettes)),
        nombreEtiquettes_(nombreEtiquettes),
        base_(d + k) {
    for (int i = 0; i < k_; ++i) {
      enBase_.push_back(d_ + i);
      base_.mettre(d_ + i);
    }
    for (int j = 0; j < d_; ++j) horsBase_.push_back(j);
  }

  int variables() const { return d_ + k_; }
  // The rows: the variables of a base.
  int lignes() const { return k_; }
  // The columns of the variables out of the base.
  int colonnes() const { return d_; }
  const Bits& base() const { return base_; }
  // The base a pivot on row r and column c leads to.
  Bits voisine(int r, int c) const {
    Bits b = base_;
    b.basculer(enBase_[r]);
    b.basculer(horsBase_[c]);
    return b;
  }

 protected:
  // Takes the base of `autre`, a search of the same polytope: its
  // variables of each row and column, in their places.
  void copierBase(const BaseDuPolytope& autre) {
    base_ = autre.base_;
    enBase_ = autre.enBase_;
    horsBase_ = autre.horsBase_;
  }

  // The pivot on row r and column c, in the base: the column's variable
  // enters, the row's leaves and takes the column's place.
  void echanger(int r, int c) {
    const int entre = horsBase_[c], sort = enBase_[r];
    base_.basculer(entre);
    base_.basculer(sort);
    enBase_[r] = entre;
    horsBase_[c] = sort;
  }

  // The labels of the variables out of the base.
  Bits etiquettesHorsBase() const {
    Bits e(nombreEtiquettes_);
    for (int v : horsBase_) e.mettre(etiquettes_[v]);
    return e;
  }

  int k_, d_;
  std::vector<int> etiquettes_;  // the label of each variable
  int nombreEtiquettes_;
  Bits base_;
  std::vector<int> enBase_, horsBase_;  // the variable of each row, of each column
};

// How a search of a polytope ended: at its end, stopped by its visit, or
// in doubt (a tableau of doubles that cannot tell a step).
enum class Parcours { finie, arretee, douteuse };

// The body of parcourir (below), the steps of its path held as Indice,
// the smallest type that holds every row and column.
template <class Indice, class Tableau, class Visite>
Parcours parcourirAvec(Tableau& tableau, Visite&& visite) {
  BasesVues bases(tableau.variables());
  bases.inserer(tableau.base());
  std::unordered_set<Bits, HachageBits> sommets;
  // A simple vertex has one base; only the others may be met again.
  const auto sommet = [&]() {
    Bits etiquettes = tableau.etiquettesDuSommet();
    if (tableau.degenere() && !sommets.insert(etiquettes).second) return true;
    return visite(etiquettes, tableau.base(), tableau.origine());
  };
  if (tableau.douteux()) return Parcours::douteuse;
  if (!sommet()) return Parcours::arretee;
  constexpr Indice aucune = std::numeric_limits<Indice>::max();
  struct Cadre {
    Indice suivante, ligne, colonne;  // the next column to try; the pivot that led here
  };
  // The path from the origin, as deep as the search goes (on random games
  // more than half the bases: a deque, never copied twice as long).
  std::deque<Cadre> pile{{0, aucune, aucune}};
  const int colonnes = tableau.colonnes();
  while (!pile.empty()) {
    if (pile.back().suivante < colonnes) {
      const int c = pile.back().suivante++;
      // The column of the variable that left last leads back, the pivot
      // undone (the lexicographic pivots are reversible): a base seen.
      if (c == pile.back().colonne) continue;
      bool doute = false;
      const int r = tableau.ligneSortante(c, doute);
      if (doute) return Parcours::douteuse;
      if (r < 0 || !bases.inserer(tableau.voisine(r, c))) continue;
      tableau.pivoter(r, c);
      if (tableau.douteux()) return Parcours::douteuse;
      if (!sommet()) return Parcours::arretee;
      pile.push_back({0, static_cast<Indice>(r), static_cast<Indice>(c)});
    } else {
      const Cadre retour = pile.back();
      pile.pop_back();
      if (retour.ligne != aucune) tableau.pivoter(retour.ligne, retour.colonne);
    }
  }
  return tableau.egare() ? Parcours::douteuse : Parcours::finie;
}

// Visits every vertex of the polytope of `tableau` once, from the origin,
// by a depth-first search on the lexicographically feasible bases (those
// of the polytope whose right-hand side is perturbed by (ε, ε², …)):
// `visite(etiquettes, base, origine)` gets a vertex's labels (the variables
// at zero), one of its bases and whether it is the origin, and answers
// whether to go on. The tableau (a BaseDuPolytope) gives, besides:
//   ligneSortante(c, doute)  the row that leaves when column c enters, -1
//                            when none does; `doute` set when it cannot tell
//   pivoter(r, c)            the pivot, in the tableau and its base
//   etiquettesDuSommet()     the labels of the base's vertex
//   degenere()               whether a variable of the base is at zero
//   origine()                whether the vertex is the origin
//   douteux()                whether its base's vertex is not clear-cut
//   egare()                  whether its pivots lost the digits to trust
// A tableau in integers is never in doubt; one in doubles gives up at the
// first doubt, and what it visited is then the beginning of what the
// search in integers visits, but no more. The tableau is left pivoted
// wherever the search stops. Memory: the bases met (BasesVues) and the
// path from the origin, a few bytes a step, both growing with the bases.
template <class Tableau, class Visite>
Parcours parcourir(Tableau& tableau, Visite&& visite) {
  const auto tient = [&](int plus) { return tableau.colonnes() < plus && tableau.lignes() < plus; };
  if (tient(std::numeric_limits<std::uint8_t>::max()))
    return parcourirAvec<std::uint8_t>(tableau, visite);
  if (tient(std::numeric_limits<std::uint16_t>::max()))
    return parcourirAvec<std::uint16_t>(tableau, visite);
  return parcourirAvec<int>(tableau, visite);
}

// A player's best-response polytope { u >= 0 : C u <= 1 }, C (k × d) of
// positive integers, so bounded, searched in integers. The tableau is the
// integer one of the current base (every entry the true one times `det_`,
// the base's determinant), holding only the columns of the variables out
// of the base, and the right-hand side last.
class Polytope : public BaseDuPolytope {
 public:
  Polytope(const std::vector<std::vector<Entier>>& C, std::vector<int> etiquettes,
           int nombreEtiquettes)
      : BaseDuPolytope(static_cast<int>(C.size()), static_cast<int>(C[0].size()),
                       std::move(etiquettes), nombreEtiquettes),
        T_(static_cast<std::size_t>(k_) * (d_ + 1)),
        det_(1) {
    for (int i = 0; i < k_; ++i) {
      for (int j = 0; j < d_; ++j) case_(i, j) = C[i][j];
      case_(i, d_) = 1;
    }
    position_.resize(d_ + k_);
    for (int j = 0; j < d_; ++j) position_[j] = j;
    for (int i = 0; i < k_; ++i) position_[d_ + i] = i;
  }

  // Takes the base of `autre` (a search of the same polytope C) and the
  // integer tableau of that base, computed again from C: the fraction-free
  // solve of B X = [N | 1], X times |det B|, the invariant of pivoter.
  void placer(const std::vector<std::vector<Entier>>& C, const BaseDuPolytope& autre) {
    copierBase(autre);
    const auto initiale = [&](int i, int v) {
      return v < d_ ? C[i][v] : Entier(v - d_ == i ? 1 : 0);
    };
    std::vector<std::vector<Entier>> S(k_, std::vector<Entier>(k_ + d_ + 1));
    for (int i = 0; i < k_; ++i) {
      for (int b = 0; b < k_; ++b) S[i][b] = initiale(i, enBase_[b]);
      for (int c = 0; c < d_; ++c) S[i][k_ + c] = initiale(i, horsBase_[c]);
      S[i][k_ + d_] = 1;
    }
    Entier det;
    if (!eliminerSansFractions(S, det))
      throw std::logic_error("Polytope: the matrix of a base is singular");
    const bool negatif = signe(det) < 0;
    det_ = negatif ? Entier(-det) : det;
    for (int i = 0; i < k_; ++i)
      for (int j = 0; j <= d_; ++j) case_(i, j) = negatif ? Entier(-S[i][k_ + j]) : S[i][k_ + j];
    for (int b = 0; b < k_; ++b) position_[enBase_[b]] = b;
    for (int c = 0; c < d_; ++c) position_[horsBase_[c]] = c;
  }

  // The vertex of a base `base` (as parcourir gives it), exactly: the
  // solution of the rows whose slack is out of the base on the u in it.
  VecteurExact coordonnees(const std::vector<std::vector<Entier>>& C, const Bits& base) const {
    std::vector<int> lignes, colonnes;
    for (int i = 0; i < k_; ++i)
      if (!base.contient(d_ + i)) lignes.push_back(i);
    for (int j = 0; j < d_; ++j)
      if (base.contient(j)) colonnes.push_back(j);
    const std::size_t t = lignes.size();
    std::vector<std::vector<Entier>> S(t, std::vector<Entier>(t + 1));
    for (std::size_t a = 0; a < t; ++a) {
      for (std::size_t b = 0; b < t; ++b) S[a][b] = C[lignes[a]][colonnes[b]];
      S[a][t] = 1;
    }
    Entier det;
    if (!eliminerSansFractions(S, det))
      throw std::logic_error("Polytope: the system of a base is singular");
    VecteurExact u(d_, Rationnel(0));
    for (std::size_t b = 0; b < t; ++b) u[colonnes[b]] = quotient(S[b][t], det);
    return u;
  }

  // Whether u, the vertex of `base` as coordonnees gives it, is one of the
  // polytope and simple: the u in the base > 0, and the rows whose slack is
  // in it < 1.
  bool sommetSimple(const std::vector<std::vector<Entier>>& C, const Bits& base,
                    const VecteurExact& u) const {
    for (int j = 0; j < d_; ++j)
      if (base.contient(j) && !(u[j] > 0)) return false;
    for (int i = 0; i < k_; ++i) {
      if (!base.contient(d_ + i)) continue;
      Rationnel v(0);
      for (int j = 0; j < d_; ++j)
        if (u[j] != 0) v += Rationnel(C[i][j]) * u[j];
      if (!(v < 1)) return false;
    }
    return true;
  }

  // The row that leaves when column c enters: the lexicographic minimum of
  // (right-hand side, row of the inverse) / entry over the rows of positive
  // entry; -1 when there is none. Never in doubt.
  int ligneSortante(int c, bool& /*doute*/) {
    int meilleure = -1;
    for (int i = 0; i < k_; ++i) {
      if (signe(case_(i, c)) <= 0) continue;
      if (meilleure < 0) {
        meilleure = i;
        continue;
      }
      // i before meilleure when its ratio is smaller.
      int s = comparerProduits(case_(i, d_), case_(meilleure, c), case_(meilleure, d_), case_(i, c),
                               t1_, t2_);
      for (int l = 0; s == 0 && l < k_; ++l)
        s = comparerProduits(inverse(i, l), case_(meilleure, c), inverse(meilleure, l), case_(i, c),
                             t1_, t2_);
      if (s < 0) meilleure = i;
    }
    return meilleure;
  }

  // The integer pivot on row r and column c (entry > 0): the column's
  // variable enters, the row's leaves and takes the column's place.
  void pivoter(int r, int c) {
    const Entier pivot = case_(r, c);
    for (int i = 0; i < k_; ++i) {
      if (i == r) continue;
      eliminerLigne(&case_(i, 0), &case_(r, 0), 0, d_ + 1, c, pivot, det_, t1_);
      case_(i, c) = -case_(i, c);
    }
    case_(r, c) = det_;
    det_ = pivot;
    const int entre = horsBase_[c], sort = enBase_[r];
    echanger(r, c);
    position_[entre] = r;
    position_[sort] = c;
  }

  // The labels of the vertex of the base: its variables at zero.
  Bits etiquettesDuSommet() const {
    Bits e = etiquettesHorsBase();
    for (int i = 0; i < k_; ++i)
      if (signe(case_(i, d_)) == 0) e.mettre(etiquettes_[enBase_[i]]);
    return e;
  }

  // Whether a variable in the base is at zero.
  bool degenere() const {
    for (int i = 0; i < k_; ++i)
      if (signe(case_(i, d_)) == 0) return true;
    return false;
  }

  // Whether the base's vertex is the origin (every u at zero).
  bool origine() const {
    for (int i = 0; i < k_; ++i)
      if (enBase_[i] < d_ && signe(case_(i, d_)) != 0) return false;
    return true;
  }

  // Integers lose no digits: never in doubt.
  bool douteux() const { return false; }
  bool egare() const { return false; }

 private:
  Entier& case_(int i, int j) { return T_[static_cast<std::size_t>(i) * (d_ + 1) + j]; }
  const Entier& case_(int i, int j) const { return T_[static_cast<std::size_t>(i) * (d_ + 1) + j]; }

  // The entry of row i of the base's inverse (times det_) in the column of
  // the slack of row s.
  const Entier& inverse(int i, int s) const {
    const int v = d_ + s;
    if (base_.contient(v)) return position_[v] == i ? det_ : zero_;
    return case_(i, position_[v]);
  }

  std::vector<Entier> T_;
  Entier det_;
  std::vector<int> position_;  // the row or column of each variable
  Entier zero_{0}, t1_, t2_;
};

// The same polytope searched in doubles, while it stays clearly
// nondegenerate: the tableau B⁻¹ [N | 1] of the current base in doubles,
// computed again from C by a Gauss solve every few pivots, and the bases
// (the combinatorial state) as in `Polytope`, so that the search makes the
// same moves in the same order. parcourir gives up (Parcours::douteuse)
// as soon as a step is not clear-cut: two ratios of a ratio test within a
// relative 1e-9, or an entry too small to know its sign that could win it,
// or a right-hand side near zero (a degenerate vertex, or too close to one).
class PolytopeEnDoubles : public BaseDuPolytope {
 public:
  // C (k × d) of positive integers, each exact in a double.
  PolytopeEnDoubles(const std::vector<std::vector<double>>& C, std::vector<int> etiquettes,
                    int nombreEtiquettes)
      : BaseDuPolytope(static_cast<int>(C.size()), static_cast<int>(C[0].size()),
                       std::move(etiquettes), nombreEtiquettes),
        C_(C),
        T_(static_cast<std::size_t>(k_) * (d_ + 1)) {
    refaire();
  }

 private:
  static constexpr int pivotsEntreRefactorisations = 32;

  // The tableau by columns, each k_ long: a ratio test reads one.
  double& case_(int i, int j) { return T_[static_cast<std::size_t>(j) * k_ + i]; }
  double case_(int i, int j) const { return T_[static_cast<std::size_t>(j) * k_ + i]; }
  const double* colonne(int j) const { return &T_[static_cast<std::size_t>(j) * k_]; }
  double* colonne(int j) { return &T_[static_cast<std::size_t>(j) * k_]; }

  // The entry of column v of [C | I] in row i.
  double colonneInitiale(int i, int v) const {
    return v < d_ ? C_[i][v] : (v - d_ == i ? 1.0 : 0.0);
  }

  // The tableau of the base computed again from C: B⁻¹ [N | 1] by Gauss
  // elimination with partial pivoting on [B | N | 1].
  void refaire() {
    const int largeur = k_ + d_ + 1;
    std::vector<double> S(static_cast<std::size_t>(k_) * largeur);
    for (int i = 0; i < k_; ++i) {
      double* ligne = &S[static_cast<std::size_t>(i) * largeur];
      for (int b = 0; b < k_; ++b) ligne[b] = colonneInitiale(i, enBase_[b]);
      for (int c = 0; c < d_; ++c) ligne[k_ + c] = colonneInitiale(i, horsBase_[c]);
      ligne[k_ + d_] = 1;
    }
    std::vector<int> ordre(k_);
    for (int i = 0; i < k_; ++i) ordre[i] = i;
    for (int p = 0; p < k_; ++p) {
      int l = p;
      for (int i = p + 1; i < k_; ++i)
        if (std::fabs(S[ordre[i] * largeur + p]) > std::fabs(S[ordre[l] * largeur + p])) l = i;
      std::swap(ordre[l], ordre[p]);
      const double* pivot = &S[static_cast<std::size_t>(ordre[p]) * largeur];
      for (int i = 0; i < k_; ++i) {
        if (i == p) continue;
        double* ligne = &S[static_cast<std::size_t>(ordre[i]) * largeur];
        if (ligne[p] == 0) continue;
        const double f = ligne[p] / pivot[p];
        for (int j = p; j < largeur; ++j) ligne[j] -= f * pivot[j];
      }
    }
    // Row p of the elimination is the base's variable of position p. The
    // tableau the pivots left should be the same within some 1e-11 of each
    // column's largest entry; more means a base too ill-conditioned to trust
    // the doubles' ratio tests.
    const std::vector<double> pivote = T_;
    for (int p = 0; p < k_; ++p) {
      const double* ligne = &S[static_cast<std::size_t>(ordre[p]) * largeur];
      for (int c = 0; c <= d_; ++c) case_(p, c) = ligne[k_ + c] / ligne[p];
    }
    if (pivotsDepuis_ > 0)
      for (int c = 0; c <= d_ && !malConditionne_; ++c) {
        double grande = 0, ecart = 0;
        for (int i = 0; i < k_; ++i) {
          grande = std::max(grande, std::fabs(case_(i, c)));
          ecart = std::max(ecart,
                           std::fabs(case_(i, c) - pivote[static_cast<std::size_t>(c) * k_ + i]));
        }
        malConditionne_ = !(ecart <= kEcartRefactorisation * grande);
      }
    pivotsDepuis_ = 0;
  }

 public:
  // What parcourir reads and does, below.

  // The leaving row when column c enters (the smallest ratio right-hand
  // side / entry over the entries > 0); `doute` set when it is not clear.
  int ligneSortante(int c, bool& doute) const {
    const double* a = colonne(c);
    const double* droite = colonne(d_);
    int meilleure = -1;
    double rapport = 0, second = -1;
    double grande = 0;         // the largest entry of the column, the scale of its errors
    double petite = HUGE_VAL;  // the smallest in absolute value
    for (int i = 0; i < k_; ++i) {
      grande = std::max(grande, std::fabs(a[i]));
      petite = std::min(petite, std::fabs(a[i]));
      if (a[i] <= 0) continue;
      const double q = droite[i] / a[i];
      if (meilleure < 0 || q < rapport) {
        second = meilleure < 0 ? second : rapport;
        meilleure = i;
        rapport = q;
      } else if (second < 0 || q < second) {
        second = q;
      }
    }
    if (meilleure < 0 || (second >= 0 && second - rapport <= kDouteEnumeration * second)) {
      doute = true;
      return -1;
    }
    // An entry too small for its sign: could it, positive, win the test?
    // (The winner itself, if it is one.)
    if (petite > kDouteEnumeration * grande) return meilleure;
    for (int i = 0; i < k_; ++i) {
      const double e = std::fabs(a[i]);
      if (e <= kDouteEnumeration * grande && droite[i] <= e * rapport * (1 + kDouteEnumeration)) {
        doute = true;
        return -1;
      }
    }
    return meilleure;
  }

  // The pivot on row r and column c, as Polytope::pivoter's, in doubles.
  void pivoter(int r, int c) {
    double* pivotee = colonne(c);
    const double pivot = pivotee[r];
    for (int j = 0; j <= d_; ++j) {
      if (j == c) continue;
      double* v = colonne(j);
      const double f = v[r] / pivot;
      if (f != 0)
        for (int i = 0; i < k_; ++i) v[i] -= f * pivotee[i];
      v[r] = f;
    }
    for (int i = 0; i < k_; ++i) pivotee[i] = -pivotee[i] / pivot;
    pivotee[r] = 1 / pivot;
    echanger(r, c);
    if (++pivotsDepuis_ == pivotsEntreRefactorisations) refaire();
  }

  // Whether the last refactorisation found the pivots' errors too large,
  // or a right-hand side is near zero for its row: against the sum of the
  // row's entries in the base's inverse, of which it is the sum (the columns
  // of the slacks out of the base, and 1 for a slack in it).
  bool douteux() const {
    if (malConditionne_) return true;
    for (int i = 0; i < k_; ++i) {
      double somme = enBase_[i] >= d_ ? 1.0 : 0.0;
      for (int j = 0; j < d_; ++j)
        if (horsBase_[j] >= d_) somme += std::fabs(case_(i, j));
      if (case_(i, d_) <= kDouteEnumeration * somme) return true;
    }
    return false;
  }

  // Whether a refactorisation found the pivots' errors too large.
  bool egare() const { return malConditionne_; }

  // Takes the base of `autre` (a search of the same polytope) and its
  // tableau, computed again from C.
  void placer(const BaseDuPolytope& autre) {
    copierBase(autre);
    pivotsDepuis_ = 0;
    refaire();
  }

  // The labels of the (simple) vertex: its variables out of the base.
  Bits etiquettesDuSommet() const { return etiquettesHorsBase(); }

  // A right-hand side near zero is a doubt: the search never goes on from
  // a degenerate vertex.
  bool degenere() const { return false; }

  bool origine() const {
    for (int v : enBase_)
      if (v < d_) return false;
    return true;
  }

 private:
  const std::vector<std::vector<double>>& C_;
  std::vector<double> T_;
  int pivotsDepuis_ = 0;
  bool malConditionne_ = false;  // a refactorisation found the pivots' errors too large
};

// The same polytope searched on both tableaux, the same moves in the same
// order as `Polytope`'s: on the doubles while each step is clear-cut, on
// the integers, computed again from C for the base where it stands, from
// the first step that is not (a degenerate vertex, or a ratio test close
// to a tie), and on the doubles again, computed again from C, from the
// first base after it whose vertex is clearly nondegenerate. Only the
// steps in doubt cost integer pivots. In doubt itself (Parcours::douteuse)
// only when a refactorisation of the doubles finds their errors too large.
class PolytopeMixte {
 public:
  // C (k × d) of positive integers, Cd the same, each exact in a double.
  PolytopeMixte(const std::vector<std::vector<Entier>>& C,
                const std::vector<std::vector<double>>& Cd, const std::vector<int>& etiquettes,
                int nombreEtiquettes)
      : C_(C),
        entiers_(C, etiquettes, nombreEtiquettes),
        doubles_(Cd, etiquettes, nombreEtiquettes) {}

  int variables() const { return doubles_.variables(); }
  int lignes() const { return doubles_.lignes(); }
  int colonnes() const { return doubles_.colonnes(); }
  const Bits& base() const { return actif().base(); }
  Bits voisine(int r, int c) const { return actif().voisine(r, c); }

  // The leaving row when column c enters, exactly Polytope's.
  int ligneSortante(int c, bool& doute) {
    if (!enEntiers_) {
      bool incertain = false;
      const int r = doubles_.ligneSortante(c, incertain);
      if (!incertain) return r;
      passerEnEntiers();
    }
    return entiers_.ligneSortante(c, doute);
  }

  // The pivot on row r and column c, on the tableau in use; then the
  // integers if the doubles' vertex is not clear-cut, or the doubles again
  // if they are in use and the vertex is clearly nondegenerate.
  void pivoter(int r, int c) {
    if (enEntiers_) {
      entiers_.pivoter(r, c);
      if (entiers_.degenere()) return;
      doubles_.placer(entiers_);
      enEntiers_ = doubles_.douteux();
      return;
    }
    doubles_.pivoter(r, c);
    if (!doubles_.egare() && doubles_.douteux()) passerEnEntiers();
  }

  Bits etiquettesDuSommet() const {
    return enEntiers_ ? entiers_.etiquettesDuSommet() : doubles_.etiquettesDuSommet();
  }
  bool degenere() const { return enEntiers_ && entiers_.degenere(); }
  bool origine() const { return enEntiers_ ? entiers_.origine() : doubles_.origine(); }
  bool douteux() const { return doubles_.egare(); }
  bool egare() const { return doubles_.egare(); }

  // How many times the search took the integers at a base (and came back
  // to the doubles): what the integer pivots cost.
  long long passagesEnEntiers() const { return passagesEnEntiers_; }

 private:
  const BaseDuPolytope& actif() const {
    return enEntiers_ ? static_cast<const BaseDuPolytope&>(entiers_) : doubles_;
  }
  void passerEnEntiers() {
    entiers_.placer(C_, doubles_);
    enEntiers_ = true;
    ++passagesEnEntiers_;
  }

  const std::vector<std::vector<Entier>>& C_;
  Polytope entiers_;
  PolytopeEnDoubles doubles_;
  bool enEntiers_ = false;
  long long passagesEnEntiers_ = 0;
};

// The losses of a matrix made positive integer payoffs of the same best
// responses: times the common denominator, negated, shifted above 0.
std::vector<std::vector<Entier>> gainsEntiers(const MatriceExact& pertes) {
  Entier denominateur(1);
  for (const VecteurExact& ligne : pertes)
    for (const Rationnel& a : ligne)
      denominateur = boost::multiprecision::lcm(denominateur, Entier(denominator(a)));
  std::vector<std::vector<Entier>> G;
  Entier plus(0);
  bool premier = true;
  for (const VecteurExact& ligne : pertes) {
    G.emplace_back();
    for (const Rationnel& a : ligne) {
      G.back().push_back(Entier(numerator(a)) * (denominateur / Entier(denominator(a))));
      if (premier || G.back().back() > plus) plus = G.back().back();
      premier = false;
    }
  }
  for (std::vector<Entier>& ligne : G)
    for (Entier& a : ligne) a = plus + 1 - a;
  return G;
}

// A vertex divided by the sum of its entries: a mixed strategy. A vertex of
// the polytopes other than 0 has a positive sum.
VecteurExact normalise(VecteurExact u) {
  normaliser(u);
  return u;
}

}  // namespace

// How a simple vertex x of player 1 finds its partner: the y that has the
// labels x misses, y_j = 0 off the rows of B'^T x = 1 and A'y = 1 on the
// support of x, a square system. A verified solve in doubles (an
// approximate inverse X, the bound of its error from ||I - X M||, each
// rounding bounded) tells most y that leave the polytope; the others are
// solved exactly.
enum class Partenaire { aucun, trouve, singulier };

// The room of those solves, kept from one vertex to the next.
struct AtelierPartenaire {
  std::vector<int> lignes, colonnes, autres;
  std::vector<double> M, T, X, y;
  std::vector<const double*> lignesAutres;
};

// Whether the verified double solve of M y = 1 (s × s, M exact integers in
// doubles) proves that y or the slacks 1 - G_i y of the rows `autres` have a
// negative entry.
bool horsDuPolytope(const std::vector<double>& M, int s, const std::vector<const double*>& autres,
                    const std::vector<int>& colonnes, AtelierPartenaire& atelier) {
  constexpr double u = 0x1p-53;
  const double gamma = (s + 2) * u / (1 - (s + 2) * u);
  // X, the inverse by Gauss-Jordan with partial pivoting.
  std::vector<double>& T = atelier.T;
  std::vector<double>& X = atelier.X;
  T.assign(M.begin(), M.end());
  X.assign(static_cast<std::size_t>(s) * s, 0.0);
  for (int i = 0; i < s; ++i) X[i * s + i] = 1;
  for (int p = 0; p < s; ++p) {
    int l = p;
    for (int i = p + 1; i < s; ++i)
      if (std::fabs(T[i * s + p]) > std::fabs(T[l * s + p])) l = i;
    if (T[l * s + p] == 0) return false;
    for (int j = 0; j < s; ++j) {
      std::swap(T[l * s + j], T[p * s + j]);
      std::swap(X[l * s + j], X[p * s + j]);
    }
    const double pivot = T[p * s + p];
    for (int j = 0; j < s; ++j) {
      T[p * s + j] /= pivot;
      X[p * s + j] /= pivot;
    }
    for (int i = 0; i < s; ++i) {
      if (i == p || T[i * s + p] == 0) continue;
      const double f = T[i * s + p];
      for (int j = 0; j < s; ++j) {
        T[i * s + j] -= f * T[p * s + j];
        X[i * s + j] -= f * X[p * s + j];
      }
    }
  }
  // ||I - X M|| with its rounding, and ||X||.
  double e = 0, normeX = 0;
  for (int i = 0; i < s; ++i) {
    double ligne = 0, ligneX = 0;
    for (int j = 0; j < s; ++j) {
      double v = i == j ? 1.0 : 0.0, absolu = 0;
      for (int k = 0; k < s; ++k) {
        v -= X[i * s + k] * M[k * s + j];
        absolu += std::fabs(X[i * s + k] * M[k * s + j]);
      }
      ligne += std::fabs(v) + gamma * (absolu + 1);
      ligneX += std::fabs(X[i * s + j]);
    }
    e = std::max(e, ligne);
    normeX = std::max(normeX, ligneX);
  }
  if (!(e < 0.5)) return false;
  // y = X 1, its residual and the bound of its error.
  std::vector<double>& y = atelier.y;
  y.assign(s, 0.0);
  for (int i = 0; i < s; ++i)
    for (int k = 0; k < s; ++k) y[i] += X[i * s + k];
  double residu = 0;
  for (int i = 0; i < s; ++i) {
    double r = 1, absolu = 1;
    for (int k = 0; k < s; ++k) {
      r -= M[i * s + k] * y[k];
      absolu += std::fabs(M[i * s + k] * y[k]);
    }
    residu = std::max(residu, std::fabs(r) + gamma * absolu);
  }
  const double ecart = normeX / (1 - e) * residu * (1 + 1e-6) * (1 + gamma);
  if (!std::isfinite(ecart)) return false;
  for (int i = 0; i < s; ++i)
    if (y[i] + ecart < 0) return true;
  for (const double* g : autres) {
    double v = 1, absolu = 1, norme = 0;
    for (int k = 0; k < s; ++k) {
      v -= g[colonnes[k]] * y[k];
      absolu += std::fabs(g[colonnes[k]] * y[k]);
      norme += std::fabs(g[colonnes[k]]);
    }
    if (v + gamma * absolu * (1 + 1e-6) + norme * ecart < 0) return true;
  }
  return false;
}

// The partner of the simple vertex of player 1 of labels `etiquettes`,
// exactly (its coordinates, not normalised, in y), or that it has none, or
// that its square system is singular. G are player 2's integer payoffs
// (m × n), Gd the same in doubles (empty: no double filter).
Partenaire partenaire(const std::vector<std::vector<Entier>>& G,
                      const std::vector<std::vector<double>>& Gd, const Bits& etiquettes, int m,
                      int n, VecteurExact& y, AtelierPartenaire& atelier) {
  std::vector<int>& lignes = atelier.lignes;
  std::vector<int>& colonnes = atelier.colonnes;
  std::vector<int>& autres = atelier.autres;
  lignes.clear();
  colonnes.clear();
  autres.clear();
  for (int i = 0; i < m; ++i) (etiquettes.contient(i) ? autres : lignes).push_back(i);
  for (int j = 0; j < n; ++j)
    if (etiquettes.contient(m + j)) colonnes.push_back(j);
  const int s = static_cast<int>(lignes.size());
  if (s != static_cast<int>(colonnes.size()) || s == 0) return Partenaire::singulier;
  if (!Gd.empty()) {
    std::vector<double>& M = atelier.M;
    M.resize(static_cast<std::size_t>(s) * s);
    for (int a = 0; a < s; ++a)
      for (int b = 0; b < s; ++b) M[a * s + b] = Gd[lignes[a]][colonnes[b]];
    std::vector<const double*>& lignesAutres = atelier.lignesAutres;
    lignesAutres.clear();
    for (int i : autres) lignesAutres.push_back(Gd[i].data());
    if (horsDuPolytope(M, s, lignesAutres, colonnes, atelier)) return Partenaire::aucun;
  }
  // Fraction-free Gauss-Jordan on [M | 1]: every entry the true one times det.
  std::vector<std::vector<Entier>> T(s, std::vector<Entier>(s + 1));
  for (int a = 0; a < s; ++a) {
    for (int b = 0; b < s; ++b) T[a][b] = G[lignes[a]][colonnes[b]];
    T[a][s] = 1;
  }
  Entier det;
  if (!eliminerSansFractions(T, det)) return Partenaire::singulier;
  const int sd = signe(det);
  for (int a = 0; a < s; ++a)
    if (signe(T[a][s]) * sd < 0) return Partenaire::aucun;
  for (int i : autres) {
    Entier v = det;
    for (int b = 0; b < s; ++b) v -= G[i][colonnes[b]] * T[b][s];
    if (signe(v) * sd < 0) return Partenaire::aucun;
  }
  y.assign(n, Rationnel(0));
  for (int b = 0; b < s; ++b) y[colonnes[b]] = quotient(T[b][s], det);
  return Partenaire::trouve;
}

double octetsDeLEnumeration(int m, int n) {
  const double lignes = m, colonnes = n, cote = std::max(lignes, colonnes);
  return 48.0 * (3 * lignes * colonnes + 2 * cote * (lignes + colonnes + 1));
}

EquilibresExtremes enumererEquilibres(const MatriceExact& A, const MatriceExact& B,
                                      const std::function<bool(long long)>& arreter,
                                      bool filtreEnDoubles, bool enDoubles) {
  const int m = static_cast<int>(A.size()), n = static_cast<int>(A[0].size());
  const std::vector<std::vector<Entier>> gainsA = gainsEntiers(A), gainsB = gainsEntiers(B);
  // Player 2's polytope: y in R^n under A' y <= 1 (labels m+j for y_j, i for row i);
  // player 1's: x in R^m under B'^T x <= 1 (labels i for x_i, m+j for row j).
  std::vector<int> etiquettes2, etiquettes1;
  for (int j = 0; j < n; ++j) etiquettes2.push_back(m + j);
  for (int i = 0; i < m; ++i) etiquettes2.push_back(i);
  for (int i = 0; i < m; ++i) etiquettes1.push_back(i);
  for (int j = 0; j < n; ++j) etiquettes1.push_back(m + j);
  std::vector<std::vector<Entier>> C1(n, std::vector<Entier>(m));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) C1[j][i] = gainsB[i][j];
  Polytope un(C1, etiquettes1, m + n);

  EquilibresExtremes r;
  const auto stop = [&]() { return arreter && arreter(static_cast<long long>(r.paires.size())); };
  std::map<VecteurExact, int> indices2;  // player 2's strategies found, by value
  const auto ajouter = [&](int x, VecteurExact y) {
    const auto [place, nouvelle] =
        indices2.emplace(std::move(y), static_cast<int>(indices2.size()));
    if (nouvelle) r.strategies2.push_back(place->first);
    r.paires.emplace_back(x, place->second);
  };

  // Player 2's payoffs in doubles for the filter, when they are exact there.
  std::vector<std::vector<double>> doubles;
  bool exacts = filtreEnDoubles;
  for (const std::vector<Entier>& ligne : gainsA) {
    doubles.emplace_back();
    for (const Entier& a : ligne) {
      exacts = exacts && abs(a) < (Entier(1) << 52);
      doubles.back().push_back(exacts ? a.convert_to<double>() : 0.0);
    }
  }
  if (!exacts) doubles.clear();

  // Player 2's vertices, the simple ones found by their labels; and the
  // matching of a vertex of player 1 with those that carry the labels it
  // misses.
  Polytope deux(gainsA, etiquettes2, m + n);
  struct SommetDeux {
    Bits etiquettes, base;
    std::optional<VecteurExact> strategie = {};
  };
  std::vector<SommetDeux> sommets2;
  std::unordered_map<Bits, int, HachageBits> simples;
  std::vector<int> degeneres;
  const auto enumererDeux = [&]() {
    const auto visite = [&](const Bits& etiquettes, const Bits& base, bool origine) {
      ++r.sommets2;
      if (!origine) {
        int compte = 0;
        for (int l = 0; l < m + n; ++l) compte += etiquettes.contient(l);
        const int indice = static_cast<int>(sommets2.size());
        if (compte == n)
          simples.emplace(etiquettes, indice);
        else
          degeneres.push_back(indice);
        sommets2.push_back({etiquettes, base});
      }
      return !stop();
    };
    return parcourir(deux, visite) == Parcours::finie;
  };
  const auto apparier = [&](const Bits& etiquettes, const Bits& base) {
    const Bits manque = etiquettes.complement(m + n);
    std::vector<int> partenaires;
    int compte = 0;
    for (int l = 0; l < m + n; ++l) compte += manque.contient(l);
    if (compte == n) {
      if (const auto s = simples.find(manque); s != simples.end()) partenaires.push_back(s->second);
      for (int d : degeneres)
        if (sommets2[d].etiquettes.contientTout(manque)) partenaires.push_back(d);
    } else {
      for (std::size_t d = 0; d < sommets2.size(); ++d)
        if (sommets2[d].etiquettes.contientTout(manque)) partenaires.push_back(static_cast<int>(d));
    }
    if (partenaires.empty()) return;
    r.strategies1.push_back(normalise(un.coordonnees(C1, base)));
    for (int d : partenaires) {
      SommetDeux& y = sommets2[d];
      if (!y.strategie) y.strategie = normalise(deux.coordonnees(gainsA, y.base));
      ajouter(static_cast<int>(r.strategies1.size()) - 1, *y.strategie);
    }
  };

  if (!filtreEnDoubles) {
    // Every vertex of player 2, then every vertex of player 1 matched.
    r.complet = enumererDeux() && parcourir(un, [&](const Bits& e, const Bits& base, bool origine) {
                                    ++r.sommets1;
                                    if (!origine) apparier(e, base);
                                    return !stop();
                                  }) == Parcours::finie;
    return r;
  }

  // Player 1's vertices: a simple one finds its partner by a square system
  // filtered in doubles; the others, degenerate or of a singular system,
  // are matched after with every vertex of player 2, enumerated then. The
  // search runs first on a tableau of doubles, each vertex that stands in
  // an equilibrium checked exactly; when it is in doubt (a degenerate
  // polytope, or one too close to it), it starts again in integers.
  std::vector<std::pair<Bits, Bits>> aRevoir;  // labels and base of those vertices
  AtelierPartenaire atelier;
  bool dementi = false;  // a vertex found in doubles is not one
  const auto visiteUn = [&](const Bits& etiquettes, const Bits& base, bool origine, bool verifier) {
    ++r.sommets1;
    if (origine) return !stop();
    int compte = 0;
    for (int l = 0; l < m + n; ++l) compte += etiquettes.contient(l);
    VecteurExact y;
    const Partenaire p = compte == m ? partenaire(gainsA, doubles, etiquettes, m, n, y, atelier)
                                     : Partenaire::singulier;
    if (p == Partenaire::singulier) aRevoir.emplace_back(etiquettes, base);
    if (p == Partenaire::trouve) {
      VecteurExact x = un.coordonnees(C1, base);
      if (verifier && !un.sommetSimple(C1, base, x)) {
        dementi = true;
        return false;
      }
      r.strategies1.push_back(normalise(std::move(x)));
      ajouter(static_cast<int>(r.strategies1.size()) - 1, normalise(std::move(y)));
    }
    return !stop();
  };
  std::vector<std::vector<double>> C1d;
  bool unEnDoubles = enDoubles && !doubles.empty();
  for (const std::vector<Entier>& ligne : C1) {
    C1d.emplace_back();
    for (const Entier& a : ligne) {
      unEnDoubles = unEnDoubles && a < (Entier(1) << 52);
      C1d.back().push_back(unEnDoubles ? a.convert_to<double>() : 0.0);
    }
  }
  Parcours issue = Parcours::douteuse;
  if (unEnDoubles) {
    PolytopeMixte mixte(C1, C1d, etiquettes1, m + n);
    issue = parcourir(mixte, [&](const Bits& etiquettes, const Bits& base, bool origine) {
      return visiteUn(etiquettes, base, origine, true);
    });
    r.passagesEnEntiers = mixte.passagesEnEntiers();
  }
  if (issue == Parcours::douteuse || dementi) {
    r = EquilibresExtremes();
    indices2.clear();
    aRevoir.clear();
    r.complet = parcourir(un, [&](const Bits& etiquettes, const Bits& base, bool origine) {
                  return visiteUn(etiquettes, base, origine, false);
                }) == Parcours::finie;
  } else {
    r.complet = issue == Parcours::finie;
  }
  if (!r.complet || aRevoir.empty()) return r;
  // Player 2's vertices, each kept only when it carries the labels that one
  // of those vertices misses: the partners of each, in the order of the
  // search, the simple one first (the one whose labels are exactly those).
  std::vector<Bits> manques;
  std::vector<int> comptes;
  for (const auto& [etiquettes, base] : aRevoir) {
    manques.push_back(etiquettes.complement(m + n));
    int compte = 0;
    for (int l = 0; l < m + n; ++l) compte += manques.back().contient(l);
    comptes.push_back(compte);
  }
  std::vector<SommetDeux> gardes;
  std::vector<std::vector<int>> partenairesDe(aRevoir.size());
  const auto garder = [&](const Bits& etiquettes, const Bits& base, bool origine) {
    ++r.sommets2;
    if (!origine) {
      int garde = -1;
      for (std::size_t a = 0; a < manques.size(); ++a) {
        if (!etiquettes.contientTout(manques[a])) continue;
        if (garde < 0) {
          garde = static_cast<int>(gardes.size());
          gardes.push_back({etiquettes, base});
        }
        std::vector<int>& p = partenairesDe[a];
        if (comptes[a] == n && etiquettes == manques[a])
          p.insert(p.begin(), garde);
        else
          p.push_back(garde);
      }
    }
    return !stop();
  };
  Parcours issue2 = Parcours::douteuse;
  if (enDoubles && !doubles.empty()) {
    PolytopeMixte mixte(gainsA, doubles, etiquettes2, m + n);
    issue2 = parcourir(mixte, garder);
  }
  if (issue2 == Parcours::douteuse) {
    r.sommets2 = 0;
    gardes.clear();
    for (std::vector<int>& p : partenairesDe) p.clear();
    issue2 = parcourir(deux, garder);
  }
  r.gardes2 = static_cast<long long>(gardes.size());
  if (issue2 != Parcours::finie) {
    r.complet = false;
    return r;
  }
  for (std::size_t a = 0; a < aRevoir.size(); ++a) {
    if (!partenairesDe[a].empty()) {
      r.strategies1.push_back(normalise(un.coordonnees(C1, aRevoir[a].second)));
      for (int d : partenairesDe[a]) {
        SommetDeux& y = gardes[d];
        if (!y.strategie) y.strategie = normalise(deux.coordonnees(gainsA, y.base));
        ajouter(static_cast<int>(r.strategies1.size()) - 1, *y.strategie);
      }
    }
    if (stop()) {
      r.complet = false;
      return r;
    }
  }
  return r;
}

}  // namespace lemke
