"""The Python package against the program: the same traces and events as the
console's on the same problem, the answers of the gallery's classic problems,
every form of input, and the errors and bounds. LEMKE_PROGRAMME names the
console program (tests/check.sh sets it); without it the comparisons with it
are skipped."""

import json
import os
import subprocess
import threading
from decimal import Decimal
from fractions import Fraction
from pathlib import Path

import numpy as np
import pytest

import lemke

EXEMPLES = Path(os.environ.get("LEMKE_EXEMPLES", Path(__file__).resolve().parents[2] / "examples"))
PROGRAMME = os.environ.get("LEMKE_PROGRAMME")
console = pytest.mark.skipif(not PROGRAMME, reason="LEMKE_PROGRAMME (the console program) not set")

# The battle of the sexes (examples/game-battle-of-the-sexes), in losses.
A = [[1, 3], [3, 2]]
B = [[2, 3], [3, 1]]
F = Fraction


def exemple(nom):
    return EXEMPLES / nom / "inputs.dat"


def programme(options, fichier, tmp_path=None):
    """The console program's standard output and status, and its JSON events
    when tmp_path is given."""
    arguments = [PROGRAMME, "--no-pause", "--no-meter", *options]
    if tmp_path is not None:
        arguments += ["--json", str(tmp_path / "run.json")]
    fini = subprocess.run(arguments + [str(fichier)], stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)
    evenements = None
    if tmp_path is not None and (tmp_path / "run.json").exists():
        evenements = [json.loads(l) for l in (tmp_path / "run.json").read_text().splitlines()]
    return fini.stdout, fini.returncode, evenements


def test_battle_of_the_sexes_every_equilibrium_exact_and_float():
    attendus = [((F(1), F(0)), (F(1), F(0))), ((F(0), F(1)), (F(0), F(1))),
                ((F(2, 3), F(1, 3)), (F(1, 3), F(2, 3)))]
    trouves = lemke.equilibria(A, B)
    assert trouves == attendus
    assert all(isinstance(v, Fraction) for x, y in trouves for v in x + y)
    en_doubles = lemke.equilibria(A, B, exact=False)
    assert all(type(v) is float for x, y in en_doubles for v in x + y)
    assert [(pytest.approx(list(x)), pytest.approx(list(y))) for x, y in attendus] == \
        [(list(x), list(y)) for x, y in en_doubles]
    assert lemke.convex_sets(A, B) == [[0], [1], [2]]
    # The same game as payoffs (3 minus the losses).
    assert lemke.equilibria([[2, 0], [0, 1]], [[1, 0], [0, 2]], payoffs=True) == attendus


def test_convex_set_of_several_equilibria():
    p = lemke.read(exemple("game-degenerate-cycling"))
    tous = lemke.search_all(p)
    assert tous.convex_sets == lemke.convex_sets(p) == [[0], [1, 2, 3]]
    assert len(tous.equilibria) == 4 and tous.complete is True


def test_lemke_howson_and_lcp_answers():
    r = lemke.lemke_howson(A, B, label=None)
    assert (r.ending, r.pivots, r.x, r.y) == ("solved", 3, (0.0, 1.0), (0.0, 1.0))
    assert r.w is None and r.z is None
    r = lemke.lemke_howson(A, B, exact=True)  # label 0
    assert r.ending == "solved" and r.x == (F(1), F(0)) and r.y == (F(1), F(0))
    r = lemke.solve_lcp([[2, 1], [1, 2]], [-1, -1], exact=True)
    assert (r.ending, r.pivots, r.w, r.z) == ("solved", 3, (F(0), F(0)), (F(1, 3), F(1, 3)))
    r = lemke.solve_lcp([[2, 1], [1, 2]], [-1, -1], lexico=True)
    assert r.z == pytest.approx((1 / 3, 1 / 3)) and r.x is None
    assert lemke.solve_lcp(lemke.read(exemple("flcp-no-solution-ray"))).ending == "ray"


@pytest.mark.parametrize("forme", [
    lambda M: M,
    lambda M: tuple(tuple(l) for l in M),
    np.array,
    lambda M: np.array(M, dtype=float),
    lambda M: [[F(v) for v in l] for l in M],
    lambda M: [[str(v) for v in l] for l in M],
    lambda M: [[Decimal(v) for v in l] for l in M],
], ids=["list", "tuple", "numpy-int", "numpy-float", "Fraction", "str", "Decimal"])
def test_every_form_of_input_is_the_same_problem(forme):
    attendu = lemke.solve_lcp([[2, 1], [1, 2]], [-1, -1], exact=True)
    r = lemke.solve_lcp(forme([[2, 1], [1, 2]]), forme([[-1, -1]])[0], exact=True)
    assert (r.trace, r.events) == (attendu.trace, attendu.events)
    assert lemke.equilibria(forme(A), forme(B)) == lemke.equilibria(A, B)


def test_numbers_read_back_exactly():
    # 0.1 as a float is not 1/10: its shortest decimal "0.1" is written, which
    # the exact road reads as 1/10; a Fraction with a finite decimal is exact.
    r = lemke.solve_lcp([[F(1, 8), 0], [0, 2.5]], [F(-3, 40), "-1e-1"], exact=True)
    assert r.problem["M"] == [["1/8", "0"], ["0", "5/2"]] and r.problem["q"] == ["-3/40", "-1/10"]
    assert r.z == (F(3, 5), F(1, 25))
    assert lemke.solve_lcp([[0.1]], [-0.3]).problem["M"] == [[0.1]]
    with pytest.raises(ValueError, match="no finite decimal expansion"):
        lemke.solve_lcp([[F(1, 3)]], [-1], exact=True)
    # In doubles a third is its nearest double.
    assert lemke.solve_lcp([[F(1, 3)]], [-1]).z == (3.0,)
    # A game's thirds go into a Gambit file of payoffs, whose numbers may be
    # p/q: a third of player 1's losses, the same equilibria; the problem
    # event gives the payoffs as the file holds them.
    tiers = [[F(v, 3) for v in ligne] for ligne in A]
    r = lemke.search_all(tiers, B)
    assert r.data.startswith(b"NFG 1 R") and r.problem["payoffs"] is True
    assert r.problem["A"] == [["-1/3", "-1"], ["-1", "-2/3"]]
    assert r.equilibria == lemke.equilibria(A, B)
    oppose = lambda M: [[-v for v in ligne] for ligne in M]  # noqa: E731
    assert lemke.equilibria(oppose(tiers), oppose(B), payoffs=True) == r.equilibria


@pytest.mark.parametrize("appel, message", [
    (lambda: lemke.solve_lcp([["abc", 1], [1, 2]], [-1, -1]),
     r"^\*\*Erreur dans entree Matrice\n\*\*Detail : ligne 5, colonne 1 : on trouve \"abc 1\\n\"$"),
    (lambda: lemke.lemke_howson(A, B, label=7), r"^\*\*Erreur --label 7 : les etiquettes"),
    (lambda: lemke.lemke_howson(A, B, max_seconds=-3),
     r"^lemke : --max-seconds attend un nombre de secondes positif ou nul, pas -3"),
    (lambda: lemke.solve_lcp([[1, 2], [3]], [-1, -1]), "row 1 has 1 entries"),
    (lambda: lemke.equilibria(A, [[1, 2, 3], [4, 5, 6]]), "same size"),
    (lambda: lemke.solve_lcp([[1, 2], [3, 4]], [-1]), "must be 1 x 1"),
    (lambda: lemke.solve_lcp([[True]], [-1]), "not a number"),
    (lambda: lemke.solve_lcp([["1 2"]], [-1]), "not one number"),
    (lambda: lemke.solve_lcp(lemke.read(exemple("game-matching-pennies"))), "not an LCP"),
    (lambda: lemke.read(__file__), r"^Erreur lecture du nom methode\n\*\*Detail : "),
])
def test_errors_raise_value_error_with_the_message(appel, message):
    with pytest.raises(ValueError, match=message):
        appel()


def test_bounds_as_keyword_arguments():
    with pytest.raises(lemke.IncompleteError, match="--max-equilibria") as e:
        lemke.search_all(A, B, max_equilibria=1)
    assert len(e.value.result.equilibria) == 1
    # The identity game of order 3 has 7 extreme equilibria and 7 convex sets.
    identite = [[int(i == j) for j in range(3)] for i in range(3)]
    with pytest.raises(lemke.IncompleteError, match="convex sets was stopped by --max-sets") as e:
        lemke.search_all(identite, identite, max_sets=2)
    assert (len(e.value.result.equilibria), len(e.value.result.convex_sets)) == (7, 2)
    r = lemke.lemke_howson(A, B, exact=True, max_seconds=2.5, max_digits=50, threads=2)
    assert r.options[-6:] == ["--max-seconds", "2.5", "--max-digits", "50", "--threads", "2"]
    with pytest.raises(TypeError, match="max_second"):
        lemke.lemke_howson(A, B, max_second=1)


def test_runs_in_threads_at_once():
    # The lock is released during a run: runs in several threads at once
    # each give their own whole answer.
    attendu = lemke.search_all(A, B).trace
    traces = [None] * 4

    def resoudre(i):
        traces[i] = lemke.search_all(A, B).trace

    fils = [threading.Thread(target=resoudre, args=(i,)) for i in range(4)]
    for f in fils:
        f.start()
    for f in fils:
        f.join()
    assert traces == [attendu] * 4


def test_html_and_svg():
    r = lemke.lemke_howson(A, B, exact=True)
    page = r._repr_html_()
    assert page.count("<table>") == r.pivots + 1  # the start, then each pivot
    assert "<th>z0</th>" in page and "<th>w_3</th>" in page and "2/3" not in page
    assert r._repr_svg_().lstrip().startswith(("<svg", "<?xml"))
    grand = lemke.solve_lcp(np.eye(5) + 1, -np.arange(1, 6))
    assert grand._repr_svg_() is None and grand._repr_html_().count("<table>") == grand.pivots + 1


# The battle of the sexes in Gambit's format: payoffs, player 1's strategy
# running fastest, with a rational payoff.
NFG = 'NFG 1 R "Battle" { "Her" "Him" } { { "opera" "match" } { "opera" "match" } }\n\n' \
    "2 1 0 0 0 0 1/2 2\n"


def test_read_a_gambit_file(tmp_path):
    (tmp_path / "battle.nfg").write_text(NFG)
    p = lemke.read(tmp_path / "battle.nfg")
    # The game as runs take it: losses, the payoffs negated.
    assert (p.model, p.A, p.B) == ("bimatrix", [[-2, 0], [0, F(-1, 2)]], [[-1, 0], [0, -2]])
    assert lemke.equilibria(p)[2] == ((F(2, 3), F(1, 3)), (F(1, 5), F(4, 5)))
    r = lemke.lemke_howson(p, exact=True)
    assert r.data == NFG.encode() and r.ending == "solved"
    if PROGRAMME:
        sortie, statut, evenements = programme(["--label", "0", "--exact"], tmp_path / "battle.nfg",
                                                tmp_path)
        assert (r.trace.encode(), r.events, statut) == (sortie, evenements, 0)
    (tmp_path / "three.nfg").write_text('NFG 1 R "" { "1" "2" "3" } { 1 1 1 }\n\n1 2 3\n')
    with pytest.raises(ValueError, match=r"^\*\*Erreur le jeu a 3 joueurs"):
        lemke.read(tmp_path / "three.nfg")


GALERIE = sorted(p.parent.name for p in EXEMPLES.glob("*/inputs.dat"))


@console
@pytest.mark.parametrize("nom", GALERIE)
def test_gallery_trace_and_events_are_the_console_s(nom, tmp_path):
    p = lemke.read(exemple(nom))
    assert p.model in ("flcp", "bimatrix")
    if p.model == "flcp":
        cas = [(lemke.solve_lcp(p), []), (lemke.solve_lcp(p, exact=True, lexico=True),
                                          ["--exact", "--lexico"])]
        assert len(p.M) == len(p.q) and all(isinstance(v, Fraction) for v in p.q)
    else:
        cas = [(lemke.lemke_howson(p, label=None), []),
               (lemke.lemke_howson(p, label=1, exact=True), ["--label", "1", "--exact"]),
               (lemke.search_all(p), ["--all", "--exact"])]
        assert len(p.A) == len(p.B) and len(p.A[0]) == len(p.B[0])
    for r, options in cas:
        sortie, statut, evenements = programme(options, exemple(nom), tmp_path)
        assert statut == 0
        assert r.trace.encode("utf-8", "surrogateescape") == sortie
        assert r.events == evenements


@console
@pytest.mark.parametrize("fonction, matrices, options, fichier", [
    (lemke.lemke_howson, (A, B), ["--label", "0"], "game-battle-of-the-sexes"),
    (lemke.search_all, (A, B), ["--all", "--exact"], "game-battle-of-the-sexes"),
    (lemke.solve_lcp, ([[2, 1], [1, 2]], [-1, -1]), [], "flcp-2x2"),
])
def test_matrices_give_the_trace_of_the_file(fonction, matrices, options, fichier):
    sortie, _, _ = programme(options, exemple(fichier))
    assert fonction(*matrices).trace.encode() == sortie
