#!/usr/bin/env python3
"""A random campaign of the answers in doubles, checked by this script's own
exact arithmetic (Python's fractions) and, for the lists of --all, against
Debian's lrsnash (package lrslib).

    python3 bench/campagne.py LEMKE [RUNS] [FAMILY ...]

LEMKE is the program (build/lemke), RUNS the runs per family (default 100).
Each family draws its problems from a seed of its own (the same problems for
the same RUNS), runs `lemke -q` on each and checks every printed answer:

  right       each printed value within max(1e-10, 1e-9 |v|) of the exact v
              (an LCP's solution; a game's equilibrium, found from its
              printed supports; a "no solution" by every complementary base)
  wrong       not so (or, for a game, the printed strategies are no
              equilibrium's)
  flagged     the run printed a warning that casts doubt on its answer
              ("resultat douteux", "chiffres imprimes faux", a ray's point
              that is a solution, the lists said to be perhaps incomplete)

and counts false unflagged (wrong, no flag) and false alarms (right,
flagged); both should be 0. "undecided" counts the answers the script cannot
decide (a degenerate support, a singular system). A flag that only states a
fact (a ray with M not positive semidefinite, the pivot limit) is no alarm.
Prints one line per family, then the totals; exits 1 when a false unflagged
or a false alarm was seen, and writes each such problem into
campagne-trouves/ (in the working directory).
"""
import os
import random
import subprocess
import sys
import tempfile
from fractions import Fraction as F

DIX = F(1, 10**10)


def juste(imprime, exacte):
    return abs(imprime - exacte) <= max(DIX, abs(exacte) / 10**9)


def resoudre(C, b):
    """The solution of C x = b exactly (square C), or None when singular."""
    n = len(C)
    a = [list(C[i]) + [b[i]] for i in range(n)]
    for c in range(n):
        p = next((i for i in range(c, n) if a[i][c] != 0), None)
        if p is None:
            return None
        a[c], a[p] = a[p], a[c]
        inv = 1 / a[c][c]
        for i in range(n):
            if i != c and a[i][c] != 0:
                f = a[i][c] * inv
                ai, ac = a[i], a[c]
                for j in range(c, n + 1):
                    ai[j] -= f * ac[j]
    return [a[i][n] / a[i][i] for i in range(n)]


# ----------------------------------------------------------------- problems

def texte_lcp(M, q):
    n = len(q)
    t = "#type: flcp\n%d\n\nM\n" % n
    t += "".join(" ".join(l) + "\n" for l in M)
    return t + "\nq\n" + " ".join(q) + "\n"


def texte_jeu(A, B):
    t = "#type: bimatrix\n%d\n%d\n" % (len(A), len(A[0]))
    for nom, L in (("A", A), ("B", B)):
        t += "\n%s\n" % nom + "".join(" ".join(l) + "\n" for l in L)
    return t


def melee(h, lo=-8, hi=8):
    return "%de%d" % (h.randint(-9, 9), h.randint(lo, hi))


def jeu_melees(h, petit=True):
    m, n = (h.randint(2, 6), h.randint(2, 6)) if petit else (h.randint(18, 24), h.randint(18, 24))
    return [[melee(h) for _ in range(n)] for _ in range(m)], [[melee(h) for _ in range(n)] for _ in range(m)]


def jeu_milliards(h):
    m, n = h.randint(18, 24), h.randint(18, 24)
    e = lambda: str(h.randint(1, 9) * 10**9 + h.randint(0, 999))
    return [[e() for _ in range(n)] for _ in range(m)], [[e() for _ in range(n)] for _ in range(m)]


def jeu_degenere(h):
    m, n = h.randint(3, 6), h.randint(3, 6)
    e = lambda: str(h.randint(1, 5))
    return [[e() for _ in range(n)] for _ in range(m)], [[e() for _ in range(n)] for _ in range(m)]


def produit(B):
    return [[sum(B[i][k] * B[j][k] for k in range(len(B[0]))) for j in range(len(B))] for i in range(len(B))]


def lcp_quasi_singulier(h):
    # M = 1e-12 (B B^T + e I), B of rank 3, e from 1e-2 to 1e-7: positive
    # definite, so one solution, but near singular.
    n = 6
    B = [[h.randint(-3, 3) for _ in range(3)] for _ in range(n)]
    P = produit(B)
    e = "0." + "0" * h.randint(1, 6) + "1"
    M = [["%se-12" % (str(P[i][j]) + (e[1:] if i == j else "")) for j in range(n)] for i in range(n)]
    return M, [str(h.randint(-5, 5)) for _ in range(n)]


def lcp_quasi_singulier_dominant(h):
    # M = 1e-12 (R + d I), R of integers in [-9, 9]: a P-matrix when d is
    # large enough, with z near 1e12 and w = q + M z made of cancellations.
    n = 6
    d = h.randint(6, 60)
    M = [["%de-12" % (h.randint(-9, 9) + (d if i == j else 0)) for j in range(n)] for i in range(n)]
    return M, [str(h.randint(-5, 5)) for _ in range(n)]


def lcp_psd_egalites(h):
    # M = B B^T + S - S^T: positive semidefinite; q with ties.
    n = h.randint(3, 6)
    k = h.randint(1, n - 1)
    B = [[h.randint(-2, 2) for _ in range(k)] for _ in range(n)]
    P = produit(B)
    S = [[h.randint(-2, 2) for _ in range(n)] for _ in range(n)]
    M = [[str(P[i][j] + S[i][j] - S[j][i]) for j in range(n)] for i in range(n)]
    return M, [h.choice(["-2", "-1", "-1", "-1", "0", "1"]) for _ in range(n)]


def lcp_psd_decimaux(h):
    # The same times a decimal (0.3, 0.7, ...), q of decimals: ties that
    # the doubles see broken, z0's row among them.
    n = h.randint(2, 4)
    k = h.randint(1, n)
    B = [[h.choice([0, 1, -1, 2, 3]) for _ in range(k)] for _ in range(n)]
    P = produit(B)
    S = [[h.randint(-1, 1) for _ in range(n)] for _ in range(n)]
    f = F(h.choice(["0.1", "0.2", "0.3", "0.7", "0.6", "1.1", "0.9"]))
    M = [[decimal((P[i][j] + S[i][j] - S[j][i]) * f) for j in range(n)] for i in range(n)]
    return M, [h.choice(["-0.1", "-0.3", "-0.2", "-0.6", "0", "0.1", "-0.7"]) for _ in range(n)]


def decimal(v):
    """The exact decimal text of a fraction whose denominator divides 10."""
    return str(v.numerator) if v.denominator == 1 else "%.1f" % v


def lcp_entiers(h):
    n = h.randint(2, 6)
    return [[str(h.randint(-3, 3)) for _ in range(n)] for _ in range(n)], [str(h.randint(-3, 3)) for _ in range(n)]


def lcp_melees(h):
    n = h.randint(2, 6)
    return [[melee(h, -6, 6) for _ in range(n)] for _ in range(n)], [melee(h, -6, 6) for _ in range(n)]


# ----------------------------------------------------------------- the runs

def lancer(lemke, texte, options):
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as f:
        f.write(texte)
    try:
        p = subprocess.run([lemke, "--no-pause", "--no-meter", "-q"] + options + [f.name],
                           capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=600)
        return p.returncode, p.stdout
    finally:
        os.unlink(f.name)


def blocs(sortie, nom):
    """The vectors printed after each line `Solution <nom>`, as fractions."""
    l = sortie.split("\n")
    trouves = []
    for i, x in enumerate(l):
        if x == "Solution " + nom:
            v = []
            for y in l[i + 1:]:
                p = y.split()
                if len(p) != 2 or not p[0].isdigit():
                    break
                v.append(F(p[1]))
            trouves.append(v)
    return trouves


ALARMES = ("resultat douteux", "chiffres imprimes faux", "peut manquer",
           "peut-etre incomplete")


def alarme(sortie):
    return any(l.startswith("**Attention") and any(a in l for a in ALARMES) for l in sortie.split("\n"))


# ----------------------------------------------------------------- the checks

def plus_simple(bas, haut):
    """The simplest fraction in [bas, haut], 0 <= bas <= haut."""
    e = bas.numerator // bas.denominator
    if e == bas or e + 1 <= haut:
        return F(e) if e == bas else F(e + 1)
    return e + 1 / plus_simple(1 / (haut - e), 1 / (bas - e))


def fraction_proche(p):
    """The simplest fraction within half a unit of the tenth decimal of p."""
    d = F(1, 2 * 10**10)
    if p - d <= 0 <= p + d:
        return F(0)
    return plus_simple(p - d, p + d) if p > 0 else -plus_simple(-p - d, -p + d)


def verdict_lcp(M, q, w, z):
    """'juste', 'faux' or None (undecided): w, z printed against the exact
    solution of the complementary base they show."""
    n = len(q)
    # The simplest fractions of the printed digits solving it exactly (on a
    # singular base, say): right.
    fw, fz = [fraction_proche(v) for v in w], [fraction_proche(v) for v in z]
    if min(fw + fz) >= 0 and all(fw[i] * fz[i] == 0 for i in range(n)) and all(
            fw[i] - sum(M[i][j] * fz[j] for j in range(n)) == q[i] for i in range(n)):
        return "juste"
    nuls = [i for i in range(n) if abs(w[i]) < F(1, 10**9) and abs(z[i]) < F(1, 10**9)]
    for essai in range(1 << min(len(nuls), 4)):
        zb = [z[i] > w[i] for i in range(n)]
        for k, i in enumerate(nuls[:4]):
            zb[i] = bool(essai >> k & 1)
        C = [[(-M[i][j] if zb[j] else F(int(i == j))) for j in range(n)] for i in range(n)]
        x = resoudre(C, q)
        if x is None or min(x) < 0:
            continue
        we = [F(0) if zb[i] else x[i] for i in range(n)]
        ze = [x[i] if zb[i] else F(0) for i in range(n)]
        return "juste" if all(juste(a, b) for a, b in zip(w + z, we + ze)) else "faux"
    return None if nuls else "faux"


def a_une_solution(M, q):
    n = len(q)
    if n > 10:
        return None
    for choix in range(1 << n):
        C = [[(-M[i][j] if choix >> j & 1 else F(int(i == j))) for j in range(n)] for i in range(n)]
        x = resoudre(C, q)
        if x is not None and min(x) >= 0:
            return True
    return False


def strategie(L, support_ligne, support_col, transposee):
    """The weights on support_col making every row of support_ligne equally
    good (against L, or its transpose), summing to 1; None when singular."""
    k = len(support_col)
    if len(support_ligne) != k:
        return None
    val = (lambda i, j: L[j][i]) if transposee else (lambda i, j: L[i][j])
    C = [[val(i, j) for j in support_col] + [F(-1)] for i in support_ligne] + [[F(1)] * k + [F(0)]]
    return resoudre(C, [F(0)] * k + [F(1)])


def verdict_jeu(A, B, x, y):
    m, n = len(A), len(A[0])
    S1 = [i for i in range(m) if x[i] != 0]
    S2 = [j for j in range(n) if y[j] != 0]
    ys = strategie(A, S1, S2, False)
    xs = strategie(B, S2, S1, True)
    if ys is None or xs is None:
        return None
    ye = [F(0)] * n
    xe = [F(0)] * m
    for k, j in enumerate(S2):
        ye[j] = ys[k]
    for k, i in enumerate(S1):
        xe[i] = xs[k]
    if min(xe) < 0 or min(ye) < 0:
        return "faux"
    v1 = ys[-1]
    v2 = xs[-1]
    if any(sum(A[i][j] * ye[j] for j in S2) < v1 for i in range(m)):
        return "faux"
    if any(sum(xe[i] * B[i][j] for i in S1) < v2 for j in range(n)):
        return "faux"
    return "juste" if all(juste(a, b) for a, b in zip(x + y, xe + ye)) else "faux"


def lrsnash(A, B):
    """The extreme equilibria of the game (losses), from lrsnash, as a set
    of tuples of fractions; None when lrsnash is missing."""
    lignes = ["%d %d" % (len(A), len(A[0])), ""]
    for L in (A, B):
        lignes += [" ".join(str(-F(v)) for v in l) for l in L] + [""]
    with tempfile.NamedTemporaryFile("w", suffix=".lrs", delete=False) as f:
        f.write("\n".join(lignes))
    try:
        p = subprocess.run(["lrsnash", f.name], capture_output=True, text=True, timeout=600)
    except FileNotFoundError:
        return None
    finally:
        os.unlink(f.name)
    paires, un, deux = set(), [], []
    for l in p.stdout.split("\n") + [""]:
        t = l.split()
        if t and t[0] == "2":
            if un:
                paires |= {a + b for a in un for b in deux}
                un, deux = [], []
            deux.append(tuple(F(v) for v in t[1:-1]))
        elif t and t[0] == "1":
            un.append(tuple(F(v) for v in t[1:-1]))
        elif un:
            paires |= {a + b for a in un for b in deux}
            un, deux = [], []
    return paires


# ----------------------------------------------------------------- families

def famille_lcp(tirage, options):
    def run(lemke, h):
        Mt, qt = tirage(h)
        texte = texte_lcp(Mt, qt)
        opts = list(options)
        M = [[F(v) for v in l] for l in Mt]
        q = [F(v) for v in qt]
        _, sortie = lancer(lemke, texte, opts)
        ws, zs = blocs(sortie, "w"), blocs(sortie, "z")
        if ws and zs:
            v = verdict_lcp(M, q, ws[0], zs[0])
        else:
            s = a_une_solution(M, q)
            v = None if s is None else ("faux" if s else "juste")
            if s and "ce rayon ne prouve pas" in sortie:
                v = "signale"
        return texte, opts, v, alarme(sortie)
    return run


def famille_jeu(tirage, options, etiquette=False):
    def run(lemke, h):
        At, Bt = tirage(h)
        texte = texte_jeu(At, Bt)
        opts = list(options)
        if etiquette:
            opts += ["--label", str(h.randint(0, len(At) + len(At[0]) - 1))]
        A = [[F(v) for v in l] for l in At]
        B = [[F(v) for v in l] for l in Bt]
        _, sortie = lancer(lemke, texte, opts)
        xs, ys = blocs(sortie, "x"), blocs(sortie, "y")
        if not xs:
            return texte, opts, "signale" if "aucun equilibre trouve" in sortie else "faux", alarme(sortie)
        v = verdict_jeu(A, B, xs[0], ys[0])
        # The supports printed miss a weight below the printed digits: the
        # extreme equilibria then decide.
        if v != "juste" and len(A) + len(A[0]) <= 16:
            ref = lrsnash(A, B)
            if ref is not None:
                if any(all(juste(a, b) for a, b in zip(xs[0] + ys[0], e)) for e in ref):
                    v = "juste"
        return texte, opts, v, alarme(sortie)
    return run


def famille_tous(tirage, options):
    def run(lemke, h):
        At, Bt = tirage(h)
        texte = texte_jeu(At, Bt)
        A = [[F(v) for v in l] for l in At]
        B = [[F(v) for v in l] for l in Bt]
        _, sortie = lancer(lemke, texte, ["--all"] + options)
        ref = lrsnash(A, B)
        liste = list(zip(blocs(sortie, "x"), blocs(sortie, "y")))
        if ref is None:
            return texte, options, None, alarme(sortie)
        trouves = all(any(all(juste(a, b) for a, b in zip(x + y, e)) for e in ref) for x, y in liste)
        v = "juste" if trouves and len(liste) == len(ref) else "faux"
        return texte, ["--all"] + options, v, alarme(sortie)
    return run


FAMILLES = {
    "jeux_melees": famille_jeu(jeu_melees, []),
    "jeux_melees_label": famille_jeu(jeu_melees, [], etiquette=True),
    "jeux_melees_lexico_label": famille_jeu(jeu_melees, ["--lexico"], etiquette=True),
    "grands_jeux_milliards": famille_jeu(jeu_milliards, []),
    "grands_jeux_melees": famille_jeu(lambda h: jeu_melees(h, petit=False), []),
    "jeux_degeneres": famille_jeu(jeu_degenere, []),
    "jeux_degeneres_label": famille_jeu(jeu_degenere, [], etiquette=True),
    "jeux_degeneres_label_lexico": famille_jeu(jeu_degenere, ["--lexico"], etiquette=True),
    "jeux_degeneres_tous": famille_tous(jeu_degenere, []),
    "lcp_quasi_singuliers": famille_lcp(lcp_quasi_singulier, []),
    "lcp_quasi_singuliers_dominants": famille_lcp(lcp_quasi_singulier_dominant, []),
    "lcp_psd_egalites": famille_lcp(lcp_psd_egalites, []),
    "lcp_psd_decimaux": famille_lcp(lcp_psd_decimaux, []),
    "lcp_psd_egalites_lexico": famille_lcp(lcp_psd_egalites, ["--lexico"]),
    "lcp_entiers_lexico": famille_lcp(lcp_entiers, ["--lexico"]),
    "lcp_melees": famille_lcp(lcp_melees, []),
}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    lemke = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    noms = sys.argv[3:] or list(FAMILLES)
    total = [0] * 6
    mauvais = 0
    print("%-28s %5s %6s %6s %8s %10s %9s" % ("family", "runs", "right", "wrong", "undecided",
                                               "unflagged", "alarms"))
    for nom in noms:
        h = random.Random(nom)
        c = [0] * 6  # runs, right, wrong, undecided, false unflagged, false alarms
        for k in range(runs):
            texte, opts, v, signale = FAMILLES[nom](lemke, h)
            c[0] += 1
            if v == "juste":
                c[1] += 1
                if signale:
                    c[5] += 1
            elif v in ("faux", "signale"):
                c[2] += 1
                if not signale and v == "faux":
                    c[4] += 1
            else:
                c[3] += 1
            if (v == "juste" and signale) or (v == "faux" and not signale):
                mauvais += 1
                os.makedirs("campagne-trouves", exist_ok=True)
                with open("campagne-trouves/%s_%d.dat" % (nom, k), "w") as f:
                    f.write(texte + "\nNote: %s, options %s\n" % (
                        "false alarm" if signale else "false unflagged", " ".join(opts)))
        print("%-28s %5d %6d %6d %8d %10d %9d" % ((nom,) + tuple(c)))
        sys.stdout.flush()
        total = [a + b for a, b in zip(total, c)]
    print("%-28s %5d %6d %6d %8d %10d %9d" % (("total",) + tuple(total)))
    return 1 if mauvais else 0


if __name__ == "__main__":
    sys.exit(main())
