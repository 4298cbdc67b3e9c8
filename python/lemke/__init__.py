"""The lemke program from Python: a game's equilibria, Lemke-Howson and
Lemke's method, each run by the program itself on a problem file written
from the arguments, with its trace (the console's output, byte for byte),
its JSON events, its tableaux and its picture.

    import lemke
    lemke.equilibria([[1, 3], [3, 2]], [[2, 3], [3, 1]])
    lemke.convex_sets([[1, 3], [3, 2]], [[2, 3], [3, 1]])
    r = lemke.lemke_howson([[1, 3], [3, 2]], [[2, 3], [3, 1]])
    r = lemke.solve_lcp([[2, 1], [1, 2]], [-1, -1])
    p = lemke.read("examples/flcp-2x2/inputs.dat")

Matrices are lists, tuples or numpy arrays of ints, floats, Fractions,
Decimals or decimal strings. A matrix the program cannot read raises
ValueError with the program's own message; the bounds are keyword arguments
(max_seconds, max_paths, max_equilibria, max_sets, max_digits, max_memory,
max_pivots,
threads).
See docs/python.md.
"""

import html
import json
import math
import os
import tempfile
from decimal import Decimal
from fractions import Fraction
from numbers import Integral, Real

from . import _lemke

__all__ = ["equilibria", "convex_sets", "search_all", "lemke_howson", "solve_lcp", "read",
           "Problem", "Result", "IncompleteError", "run"]

# The keyword arguments of the bounds and the options they stand for.
_BORNES = {
    "max_seconds": "--max-seconds",
    "max_paths": "--max-paths",
    "max_equilibria": "--max-equilibria",
    "max_sets": "--max-sets",
    "max_digits": "--max-digits",
    "max_memory": "--max-memory",
    "max_pivots": "--max-pivots",
    "threads": "--threads",
}


class IncompleteError(RuntimeError):
    """A search for every equilibrium stopped by a bound before its end;
    `result` holds what it found."""

    def __init__(self, message, result):
        super().__init__(message)
        self.result = result


# --- The problem file ----------------------------------------------------------


def _decimal_exact(f):
    """The decimal text of a Fraction whose denominator has no prime but 2
    and 5, or None."""
    d, deux, cinq = f.denominator, 0, 0
    while d % 2 == 0:
        d //= 2
        deux += 1
    while d % 5 == 0:
        d //= 5
        cinq += 1
    if d != 1:
        return None
    k = max(deux, cinq)
    chiffres = str(abs(f.numerator) * 10**k // f.denominator)
    if k:
        chiffres = chiffres.rjust(k + 1, "0")
        chiffres = chiffres[:-k] + "." + chiffres[-k:]
    return ("-" if f < 0 else "") + chiffres


class _SansDecimale(ValueError):
    """A Fraction without a finite decimal expansion, in an exact run."""


def _texte(v, exact):
    """The text of one number in the problem file, which reads back to the
    same value: ints as ints, floats as their shortest round-trip decimal,
    Fractions and Decimals as their exact decimal, strings as given."""
    if isinstance(v, bool):
        raise ValueError(f"{v!r} is not a number")
    if isinstance(v, str):
        t = v.strip()
        if not t or any(c.isspace() for c in t):
            raise ValueError(f"{v!r} is not one number")
        return t
    if isinstance(v, Integral):
        return str(int(v))
    if isinstance(v, Decimal):
        if not v.is_finite():
            return str(float(v))
        return format(v, "f")
    if isinstance(v, Fraction):
        t = _decimal_exact(v)
        if t is not None:
            return t
        if exact:
            raise _SansDecimale(
                f"Fraction({v.numerator}, {v.denominator}) has no finite decimal expansion, and "
                "an LCP's problem file has decimals only: multiply M and q by a positive number "
                "(z stays the same, w is multiplied by it), or give exact=False")
        return repr(float(v))
    if isinstance(v, Real):
        return repr(float(v))
    raise ValueError(f"{v!r} is not a number")


def _liste(x):
    """A list from a list, a tuple or a numpy array (by tolist)."""
    if hasattr(x, "tolist") and hasattr(x, "shape"):
        x = x.tolist()
    if isinstance(x, (list, tuple)):
        return list(x)
    raise ValueError(f"expected a list, a tuple or a numpy array, not {type(x).__name__}")


def _matrice(nom, X, exact):
    lignes = [_liste(ligne) for ligne in _liste(X)]
    if not lignes or not lignes[0]:
        raise ValueError(f"{nom} is empty")
    n = len(lignes[0])
    for i, ligne in enumerate(lignes):
        if len(ligne) != n:
            raise ValueError(f"{nom}: row {i} has {len(ligne)} entries, row 0 has {n}")
    return [[_texte(v, exact) for v in ligne] for ligne in lignes]


def _vecteur(nom, x, exact):
    valeurs = _liste(x)
    if valeurs and isinstance(valeurs[0], (list, tuple)):
        if all(len(v) == 1 for v in valeurs):  # a column
            valeurs = [v[0] for v in valeurs]
        else:
            raise ValueError(f"{nom} is not a vector")
    if not valeurs:
        raise ValueError(f"{nom} is empty")
    return [_texte(v, exact) for v in valeurs]


def _lignes(M):
    return "".join(" ".join(ligne) + "\n" for ligne in M)


def _texte_nfg(v, oppose):
    """The text of a number in a .nfg file, whose numbers may be p/q: a
    Fraction as its decimal or p/q, any other as in the problem file; its
    opposite when `oppose`."""
    if isinstance(v, Fraction):
        f = -v if oppose else v
        return _decimal_exact(f) or f"{f.numerator}/{f.denominator}"
    t = _texte(v, False)
    if not oppose:
        return t
    return t[1:] if t[0] == "-" else "-" + (t[1:] if t[0] == "+" else t)


def _fichier_jeu(A, B, exact, payoffs):
    """The problem file of the game and its name: a bimatrix problem file;
    or, when an exact run has a Fraction without a finite decimal expansion,
    which the problem file cannot hold, a Gambit .nfg file of the payoffs
    (the losses negated), whose numbers may be p/q."""
    lignes = [_liste(l) for l in _liste(A)], [_liste(l) for l in _liste(B)]
    try:
        A, B = _matrice("A", A, exact), _matrice("B", B, exact)
        nfg = False
    except _SansDecimale:
        A, B = _matrice("A", A, False), _matrice("B", B, False)
        nfg = True
    m, n = len(A), len(A[0])
    if (len(B), len(B[0])) != (m, n):
        raise ValueError(f"A is {m} x {n} and B {len(B)} x {len(B[0])}: they must be the same size")
    if not nfg:
        return f"#type: bimatrix\n{m}\n{n}\n\nA\n{_lignes(A)}\nB\n{_lignes(B)}".encode(), \
            "problem.dat"
    gains = " ".join(f"{_texte_nfg(lignes[0][i][j], not payoffs)} "
                     f"{_texte_nfg(lignes[1][i][j], not payoffs)}"
                     for j in range(n) for i in range(m))
    return f'NFG 1 R "lemke" {{ "1" "2" }} {{ {m} {n} }}\n\n{gains}\n'.encode(), "problem.nfg"


def _fichier_lcp(M, q, exact):
    M = _matrice("M", M, exact)
    q = _vecteur("q", q, exact)
    n = len(q)
    if len(M) != n or len(M[0]) != n:
        raise ValueError(f"M is {len(M)} x {len(M[0])} and q has {n} entries: M must be {n} x {n}")
    return f"#type: flcp\n{n}\n\nM\n{_lignes(M)}\nq\n{' '.join(q)}\n".encode()


class Problem:
    """A problem file as read by lemke.read: its model ("flcp" or
    "bimatrix"), its numbers as the program read them (A and B, or M and q;
    Fractions), its path and its bytes, which the runs given it read as they
    stand."""

    def __init__(self, path, data, model, numbers):
        self.path = str(path)
        self.name = os.path.basename(self.path) or "problem.dat"
        self.data = data
        self.model = model
        self.A = numbers.get("A")
        self.B = numbers.get("B")
        self.M = numbers.get("M")
        self.q = numbers.get("q")

    def __repr__(self):
        if self.model == "flcp":
            return f"Problem({self.path!r}: flcp of order {len(self.q)})"
        return f"Problem({self.path!r}: bimatrix game {len(self.A)} x {len(self.A[0])})"


def _donnees_jeu(A, B, exact, payoffs):
    if isinstance(A, Problem):
        if B is not None:
            raise ValueError("a Problem read from a file holds both matrices: give no B")
        if A.model != "bimatrix":
            raise ValueError(f"{A.path} is an LCP (flcp), not a bimatrix game")
        return A.data, A.name
    if B is None:
        raise ValueError("a game needs two matrices, A and B")
    return _fichier_jeu(A, B, exact, payoffs)


def _donnees_lcp(M, q, exact):
    if isinstance(M, Problem):
        if q is not None:
            raise ValueError("a Problem read from a file holds M and q: give no q")
        if M.model != "flcp":
            raise ValueError(f"{M.path} is a bimatrix game, not an LCP (flcp)")
        return M.data, M.name
    if q is None:
        raise ValueError("an LCP needs M and q")
    return _fichier_lcp(M, q, exact), "problem.dat"


# --- The run ---------------------------------------------------------------------


def _options_bornes(bornes):
    options = []
    for nom, valeur in bornes.items():
        if nom not in _BORNES:
            raise TypeError(f"unexpected keyword argument {nom!r} "
                            f"(the bounds: {', '.join(_BORNES)})")
        if isinstance(valeur, bool) or not isinstance(valeur, Real):
            raise ValueError(f"{nom}={valeur!r}: a number is needed")
        # Decimals without an exponent, as the command line reads them.
        if isinstance(valeur, Integral):
            texte = str(int(valeur))
        else:
            texte = format(Decimal(repr(float(valeur))), "f")
        options += [_BORNES[nom], texte]
    return options


def _message(trace):
    """The program's error lines of a trace: each "**Erreur" line (or a line
    without "*" before a "**Detail") and the lines that follow it."""
    lignes = trace.splitlines()
    for i, ligne in enumerate(lignes):
        if ligne.startswith("**Erreur") or (i + 1 < len(lignes)
                                            and lignes[i + 1].startswith("**Detail : ")):
            fin = i + 1
            while fin < len(lignes) and lignes[fin].startswith("**Detail : "):
                fin += 1
            return "\n".join(lignes[i:fin])
    return "\n".join(l for l in lignes if l.strip())[-2000:]


def _nombres(v):
    """A number of the events, or a tuple of them: "p/q" strings (an exact
    run) as Fractions, JSON numbers as floats (null, not finite, as nan)."""
    if isinstance(v, list):
        return tuple(_nombres(e) for e in v)
    if isinstance(v, str):
        return Fraction(v)
    return float("nan") if v is None else float(v)


def run(data, options=(), name="problem.dat"):
    """Runs the program on the problem file of bytes `data` with the command
    line's `options` (a list of texts), as `lemke --no-pause OPTIONS FILE`
    would; returns a Result. A file or options the program refuses raise
    ValueError with its message."""
    with tempfile.TemporaryDirectory(prefix="lemke-") as dossier:
        # In a folder of its own: no name of the problem's is that of the run's files.
        os.mkdir(os.path.join(dossier, "probleme"))
        fichier = os.path.join(dossier, "probleme", os.path.basename(name) or "problem.dat")
        evenements = os.path.join(dossier, "run.json")
        image = os.path.join(dossier, "path.svg")
        with open(fichier, "wb") as f:
            f.write(data)
        arguments = list(options) + ["--no-meter", "--json", evenements, "--svg", image, fichier]
        sortie, erreur, statut = _lemke.executer(arguments)
        trace = sortie.decode("utf-8", "surrogateescape")
        if erreur:
            raise ValueError(erreur.rstrip("\n"))
        if statut != 0:
            raise ValueError(_message(trace))
        lignes = []
        if os.path.exists(evenements):
            with open(evenements, encoding="utf-8") as f:
                lignes = [json.loads(l) for l in f if l.strip()]
        svg = None
        if os.path.exists(image):
            with open(image, encoding="utf-8") as f:
                svg = f.read()
    if not any(e.get("event") == "problem" for e in lignes):
        raise ValueError(_message(trace))
    return Result(trace, lignes, svg, list(options), data)


class Result:
    """A run of the program. `ending` is the JSON's ("solved", "ray",
    "pivot-limit", "no-pivot", "interrupted"), `pivots` their count; x and y
    (a game) or w and z (an LCP) the answer when solved, else None; under a
    search for every equilibrium `equilibria` (pairs (x, y)) and
    `convex_sets` (lists of indices into `equilibria`). Numbers are Fractions
    in an exact run, floats otherwise. `events` are the JSON events (as
    --json writes them), `trace` the console's output (str; its bytes by
    trace.encode("utf-8", "surrogateescape")), `svg` the picture or None."""

    def __init__(self, trace, lignes, svg, options, data):
        self.trace = trace
        self.svg = svg
        self.options = options
        self.data = data
        self._tableaux = []
        self.events = []
        for e in lignes:
            if e.get("event") == "pivot" and "tableau" in e:
                self._tableaux.append(e)
                e = {k: v for k, v in e.items() if k not in ("tableau", "before")}
            self.events.append(e)
        self.problem = next(e for e in self.events if e["event"] == "problem")
        self.model = self.problem["model"]
        fin = [e for e in self.events if e["event"] == "end"]
        self.end = fin[-1] if fin else {}
        self.ending = self.end.get("ending")
        self.pivots = self.end.get("pivots")
        self.doubt = self.end.get("doubt")
        for nom in ("x", "y", "w", "z"):
            setattr(self, nom, _nombres(self.end[nom]) if nom in self.end else None)
        liste = [e for e in self.events if e["event"] == "equilibrium"]
        self.equilibria = [(_nombres(e["x"]), _nombres(e["y"])) for e in liste]
        indice = {e["number"]: i for i, e in enumerate(liste)}
        self.convex_sets = [[indice[k] for k in e["equilibria"]]
                            for e in self.events if e["event"] == "convex-set"]
        self.complete = self.end.get("complete")

    def __repr__(self):
        if self.model == "bimatrix":
            quoi = f"x={self.x}, y={self.y}"
        else:
            quoi = f"w={self.w}, z={self.z}"
        tous = f", {len(self.equilibria)} equilibria" if "equilibria" in self.end else ""
        return f"Result(ending={self.ending!r}, pivots={self.pivots}, {quoi}{tous})"

    def _repr_svg_(self):
        return self.svg

    def _repr_html_(self):
        N = self.problem["n"] if self.model == "flcp" else self.problem["m"] + self.problem["n"]
        morceaux = [f"<p><b>lemke</b> {html.escape(' '.join(self.options))}: "
                    f"{html.escape(repr(self), quote=False)}</p>"]
        pivots = self._tableaux
        limite = 200
        if pivots:
            morceaux.append(_table_html("the starting tableau", pivots[0]["before"], N,
                                        pivots[0]["entering"], pivots[0]["row"]))
        for k, p in enumerate(pivots[:limite]):
            titre = (f"pivot {k + 1} ({p['kind']}" + (f", path {p['path']}" if "path" in p else "")
                     + f"): row {p['row']}, {_nom(p['entering'], N)} enters, "
                     f"{_nom(p['leaving'], N)} leaves")
            morceaux.append(_table_html(titre, p, N))
        if len(pivots) > limite:
            morceaux.append(f"<p>… {len(pivots) - limite} more pivots: "
                            "see .events and .trace</p>")
        return "\n".join(morceaux)


def _nom(k, N):
    """The variable k among N pairs, as the guide names it: w_i, z_i, z0."""
    if k == 2 * N:
        return "z0"
    return f"w_{k}" if k < N else f"z_{k - N}"


def _case(v):
    if v is None:
        return "nan"
    if isinstance(v, str):
        return v
    return f"{v:.5f}"


def _table_html(titre, systeme, N, entrant=None, ligne=None):
    tete = "".join(f"<th>{_nom(c, N)}</th>" for c in range(2 * N + 1))
    gras = ";font-weight:bold"
    corps = []
    for r, (var, valeurs, q) in enumerate(zip(systeme["basis"], systeme["tableau"],
                                              systeme["values"])):
        cases = "".join(
            f"<td style=\"text-align:right{gras if (r, c) == (ligne, entrant) else ''}\">"
            f"{_case(v)}</td>" for c, v in enumerate(valeurs))
        corps.append(f"<tr><th>{_nom(var, N)}</th>{cases}"
                     f"<td style=\"text-align:right\">{_case(q)}</td></tr>")
    return (f"<table><caption>{html.escape(titre)}</caption>"
            f"<thead><tr><th>base</th>{tete}<th>q</th></tr></thead>"
            f"<tbody>{''.join(corps)}</tbody></table>")


# --- The functions -----------------------------------------------------------------


def _options(exact=False, lexico=False, payoffs=False, label=None, tous=False):
    options = []
    if exact:
        options.append("--exact")
    if lexico:
        options.append("--lexico")
    if payoffs:
        options.append("--gains")
    if label is not None:
        if isinstance(label, bool) or not isinstance(label, Integral):
            raise ValueError(f"label={label!r}: an integer is needed")
        options += ["--label", str(int(label))]
    if tous:
        options.append("--all")
    return options


def search_all(A, B=None, payoffs=False, exact=True, **bounds):
    """The program's search for every equilibrium of the game (--all): the
    Result of the run, with `equilibria` and `convex_sets`. Raises
    IncompleteError when a bound stopped the enumeration, or the search for
    the convex sets after it."""
    data, nom = _donnees_jeu(A, B, exact, payoffs)
    r = run(data, _options(exact=exact, payoffs=payoffs, tous=True) + _options_bornes(bounds),
            name=nom)
    if not r.complete:
        limite = r.end.get("limit", "a bound")
        raise IncompleteError(f"the search for every equilibrium was stopped by {limite}: "
                              f"{len(r.equilibria)} equilibria found so far (in .result)", r)
    if r.end.get("convex_sets_complete") is False:
        limite = r.end.get("limit", "a bound")
        raise IncompleteError(f"the search for the convex sets was stopped by {limite}: every "
                              f"equilibrium and {len(r.convex_sets)} sets found so far "
                              "(in .result)", r)
    return r


def equilibria(A, B=None, payoffs=False, exact=True, **bounds):
    """Every extreme equilibrium of the game of loss matrices A and B (payoff
    matrices with payoffs=True): a list of pairs (x, y) of tuples, of
    Fractions (floats with exact=False), in the program's order."""
    return search_all(A, B, payoffs=payoffs, exact=exact, **bounds).equilibria


def convex_sets(A, B=None, payoffs=False, exact=True, **bounds):
    """The maximal convex sets of equilibria of the game: each a list of
    indices into the list equilibria() gives with the same arguments."""
    return search_all(A, B, payoffs=payoffs, exact=exact, **bounds).convex_sets


def lemke_howson(A, B=None, label=0, payoffs=False, exact=False, lexico=False, **bounds):
    """The Lemke-Howson path of the game that drops `label` (0 … m-1 player
    1's strategies, m … m+n-1 player 2's; None: the program's default m+1)."""
    data, nom = _donnees_jeu(A, B, exact, payoffs)
    return run(data, _options(exact=exact, lexico=lexico, payoffs=payoffs, label=label)
               + _options_bornes(bounds), name=nom)


def solve_lcp(M, q=None, exact=False, lexico=False, **bounds):
    """Lemke's method on the LCP w - M z = q, w, z >= 0, w_i z_i = 0."""
    data, nom = _donnees_lcp(M, q, exact)
    return run(data, _options(exact=exact, lexico=lexico) + _options_bornes(bounds), name=nom)


def read(path):
    """The problem of a file, read by the program's reader as the console
    program reads it (a .dat problem file; a file named .nfg in Gambit's
    format when the program reads those): a Problem that the functions above
    take in place of the matrices, run under its own name. A file the
    program cannot read raises ValueError with its message."""
    chemin = os.fspath(path)
    with open(chemin, "rb") as f:
        data = f.read()
    nom = os.path.basename(chemin)
    # The numbers as read, exactly: the "problem" event of a quiet exact run,
    # which a short bound of time stops once they are read.
    r = run(data, ["--exact", "--quiet", "--max-seconds", "5"], name=nom)
    p = r.problem
    numbers = {k: _nombres(p[k]) for k in ("A", "B", "M", "q") if k in p}
    numbers = {k: ([list(l) for l in v] if k != "q" else list(v)) for k, v in numbers.items()}
    if p.get("payoffs"):  # the event gives a game's payoffs as written: the losses are their negation
        numbers = {k: [[-v for v in l] for l in m] for k, m in numbers.items()}
    return Problem(chemin, data, r.model, numbers)
