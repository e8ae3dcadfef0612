#!/usr/bin/python3
"""Recomputes the keys of bank problems 17 to 21 with sympy from the label
captions as the sheet shows them, on every paper (each paper generates all
46 problems, drawn or not), and compares them with the hidden key labels and
the answers the program's keys expect; checks the text forms of the captions
and the ranges the draws promise; scores papers that draw them.

    fillin17to21_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.combinatorics import Permutation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
BLANK_LED = re.compile(r"^( (0|[1-9][0-9]*)|-[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")


def integer(text, form):
    assert form.match(text), repr(text)
    return int(text)


def canonical(value):
    """A rational as the keys write it: "7", "-4/3", "0"."""
    return str(sp.Rational(value))


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, boxes, key_label, value):
        for name in boxes:
            if keys.get(name) != value:
                yield problem, name, keys.get(name), value
        if label(p, key_label) != value:
            yield problem, key_label, label(p, key_label), value

    # 17: the inversion number of the permutation shown, each number after
    # one blank.
    shown = label(p, "LabzhT17")
    assert re.fullmatch(r"( [1-9])+", shown), repr(shown)
    perm = [int(d) for d in shown.split()]
    n = len(perm)
    assert 5 <= n <= 8 and sorted(perm) == list(range(1, n + 1)), perm
    yield from expect(17, [box(17)], "LabzhT17Jd", str(Permutation([v - 1 for v in perm]).inversions()))

    # 18: a_{1p1} a_{2p2} a_{3p3}; the sign is that of the permutation p.
    subs = [label(p, "LabzhT18", i) for i in range(3)]
    assert all(re.fullmatch(r"[1-3][1-3]", s) and s[0] == str(i + 1) for i, s in enumerate(subs)), subs
    cols = [int(s[1]) for s in subs]
    assert sorted(cols) == [1, 2, 3], cols
    yield from expect(18, [box(18)], "LabzhT18Jd", "+" if Permutation([c - 1 for c in cols]).is_even else "-")

    # 19: the determinant as shown; b on the diagonal, a elsewhere, so it is
    # (b - a)^2 (b + 2a).
    m = sp.Matrix(3, 3, [integer(label(p, "LabzhT19", i), BLANK_LED) for i in range(9)])
    b, a = m[0, 0], m[0, 1]
    assert all(m[i, j] == (b if i == j else a) for i in range(3) for j in range(3)), m
    assert 1 <= a <= 8 and 1 <= b <= 9 and a != b, (a, b)
    det = m.det()
    if det != (b - a) ** 2 * (b + 2 * a) or det <= 0:
        yield 19, "determinant", det, (b - a) ** 2 * (b + 2 * a)
    yield from expect(19, [box(19)], "LabzhT19Jd", str(det))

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
    yield from expect(20, [box(20)], "LabzhT20Jd", canonical(value))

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
        yield from expect(21, [box(21 + i)], f"LabzhT21Jd({i})", canonical(X[i]))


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
        for name, answers, expected in cases:
            got = score(cli, seed, answers)["TScore"][16:21]
            if got != expected:
                faults.append((seed, "17-21", name, got, expected))
    return faults


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    faults += scores(cli, papers[:24])
    return report(faults, len(papers))


if __name__ == "__main__":
    sys.exit(main())
