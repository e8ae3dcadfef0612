#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the fill-in problems 17 to 21,
keyed with sympy: 17's inversions, 18's sign, 19's and 20's determinants,
21's X = A^-1 B; the papers that draw them scored with unreduced fractions,
a wrong box of 21 and a plus sign in 20.

    fillin17to21_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.combinatorics import Permutation

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import (BLANK_LED, FRACTION, PLAIN, box, canonical, expect, integer, label,  # noqa: E402
                             run, scoring_faults)


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    # 17: the inversion number of the permutation shown, each number after
    # one blank.
    shown = label(p, "LabzhT17")
    assert re.fullmatch(r"( [1-9])+", shown), repr(shown)
    perm = [int(d) for d in shown.split()]
    n = len(perm)
    assert 5 <= n <= 8 and sorted(perm) == list(range(1, n + 1)), perm
    yield from expect(p, 17, [box(17)], "LabzhT17Jd", str(Permutation([v - 1 for v in perm]).inversions()))

    # 18: a_{1p1} a_{2p2} a_{3p3}; the sign is that of the permutation p.
    subs = [label(p, "LabzhT18", i) for i in range(3)]
    assert all(re.fullmatch(r"[1-3][1-3]", s) and s[0] == str(i + 1) for i, s in enumerate(subs)), subs
    cols = [int(s[1]) for s in subs]
    assert sorted(cols) == [1, 2, 3], cols
    yield from expect(p, 18, [box(18)], "LabzhT18Jd", "+" if Permutation([c - 1 for c in cols]).is_even else "-")

    # 19: the determinant as shown; b on the diagonal, a elsewhere, so it is
    # (b - a)^2 (b + 2a).
    m = sp.Matrix(3, 3, [integer(label(p, "LabzhT19", i), BLANK_LED) for i in range(9)])
    b, a = m[0, 0], m[0, 1]
    assert all(m[i, j] == (b if i == j else a) for i in range(3) for j in range(3)), m
    assert 1 <= a <= 8 and 1 <= b <= 9 and a != b, (a, b)
    det = m.det()
    if det != (b - a) ** 2 * (b + 2 * a) or det <= 0:
        yield 19, "determinant", det, (b - a) ** 2 * (b + 2 * a)
    yield from expect(p, 19, [box(19)], "LabzhT19Jd", str(det))

    # 20: |d A^-1| or |d A*| for a matrix of order n with |A| = c, worked on
    # one such matrix.
    order = integer(label(p, "LabzhT20", 0), PLAIN)
    c = integer(label(p, "LabzhT20", 1), PLAIN)
    shown_d = label(p, "LabzhT20", 2)
    d = {"": 1, "-": -1}.get(shown_d)
    if d is None:
        d = integer(shown_d, PLAIN)
        assert d not in (0, 1, -1), shown_d
    sup = label(p, "LabzhT20", 3)
    assert 2 <= order <= 4 and c != 0 and -8 <= c <= 9 and d != 0 and -2 <= d <= 3, (order, c, d)
    A = sp.diag(c, *([1] * (order - 1)))
    assert sup in ("-1", "*"), sup
    value = (d * (A.inv() if sup == "-1" else A.adjugate())).det()
    expected = sp.Rational(d ** order, c) if sup == "-1" else d ** order * c ** (order - 1)
    if value != expected:
        yield 20, "formula", value, expected
    yield from expect(p, 20, [box(20)], "LabzhT20Jd", canonical(value))

    # 21: X = A^-1 B, A regular.
    e = [integer(label(p, "LabzhT21", i), PLAIN) for i in range(8)]
    assert all(-9 <= v <= 9 for v in e), e
    A, B = sp.Matrix(2, 2, e[:4]), sp.Matrix(2, 2, e[4:])
    if A.det() == 0:
        yield 21, "det A", 0, "non-zero"
        return
    X = A.inv() * B
    for i in range(4):
        assert FRACTION.match(keys[box(21 + i)]), keys[box(21 + i)]
        yield from expect(p, 21, [box(21 + i)], f"LabzhT21Jd({i})", canonical(X[i]))


def unreduced(key):
    """The key typed as an unreduced fraction with blanks around it."""
    num, _, den = key.partition("/")
    return f" {int(num) * 3}/{int(den or 1) * 3} "


def scores(cli, papers):
    """The fill-in problems drawn from pools 6 and 7 earn 6 from the keys as
    typed and nothing from empty boxes; the boxes of 21 take equivalent
    fractions and lose a point a wrong box, box 20 takes the key's own text
    only."""
    faults = []
    for p in papers:
        seed, picks = p["seed"], (p["picks"][5], p["picks"][6])
        full = [6 if k in picks else 0 for k in range(17, 22)]
        keys = {box(i): p["keys"][box(i)] for i in range(17, 25)}
        cases = [
            ("keys", keys, full),
            ("empty", {}, [0] * 5),
            ("unreduced", {**keys, **{box(21 + i): unreduced(keys[box(21 + i)]) for i in range(4)}}, full),
        ]
        if 21 in picks:
            cases.append(("21 one wrong", {**keys, box(22): keys[box(22)] + "1"}, full[:4] + [5]))
        if 20 in picks:
            cases.append(("20 plus sign", {**keys, box(20): "+" + keys[box(20)]}, full[:3] + [0, 0]))
        faults += scoring_faults(cli, seed, range(17, 22), cases)
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 24))
