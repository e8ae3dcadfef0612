#!/usr/bin/python3
"""Recomputes the keys of chapter-5 problems 14 and 15 with sympy from the
label captions as the sheet shows them, and scores a few papers with answers
right in another spelling and wrong by a little.

    14: A = sum of lambda_k p_k p_k^T / |p_k|^2, p3 orthogonal to p1 and p2;
    15: the open interval of a in which every leading minor is positive.

    problems14to15_oracle.py PATH_TO_ch5paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
BOUND = r"-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?"
RANGE = re.compile(rf"^({BOUND})<a<({BOUND})$")
a = sp.Symbol("a", real=True)


def integer(text):
    assert PLAIN.match(text), repr(text)
    return int(text)


def square_coefficient(text, first):
    """The number before x^2 (first) or y^2, z^2 as shown."""
    if first:
        return 1 if text == "" else integer(text)
    if text == "+":
        return 1
    assert text.startswith("+") and text != "+1", repr(text)
    return integer(text[1:])


def mixed_coefficient(text):
    """Half of the shown xz or yz coefficient ("+2", "-6")."""
    assert text[0] in "+-" and text != "+0", repr(text)
    value = integer(text.lstrip("+"))
    assert value % 2 == 0 and value != 0, repr(text)
    return value // 2


def positive(minor):
    """The set of real a where the polynomial `minor` is positive: the open
    pieces between its real roots on which it takes a positive value."""
    poly = sp.Poly(sp.expand(minor), a)
    cuts = [-sp.oo] + sorted(set(poly.real_roots())) + [sp.oo]
    pieces = sp.EmptySet
    for lo, hi in zip(cuts, cuts[1:]):
        probe = (lo + hi) / 2 if lo.is_finite and hi.is_finite else (hi - 1 if lo == -sp.oo and hi.is_finite
                                                                     else lo + 1 if lo.is_finite else 0)
        if poly.eval(probe) > 0:
            pieces = pieces.union(sp.Interval.open(lo, hi))
    return pieces


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    # 14
    lam = [integer(label(p, "LabT21401", i)) for i in (1, 3, 4)]
    p1 = sp.Matrix([integer(label(p, "LabT21401", 10 + i)) for i in range(3)])
    p2 = sp.Matrix([integer(label(p, "LabT21401", 13 + i)) for i in range(3)])
    assert p1.dot(p2) == 0, (p1, p2)
    assert min(lam) < 0, lam
    p3 = p1.cross(p2)
    A = sp.zeros(3, 3)
    for lk, pk in zip(lam, (p1, p2, p3)):
        A += lk * pk * pk.T / pk.dot(pk)
    assert A.is_symmetric() and A * p1 == lam[0] * p1 and A * p2 == lam[1] * p2 and A * p3 == lam[2] * p3
    for k in range(9):
        want = str(A[k // 3, k % 3])
        assert PLAIN.match(want), want
        if keys.get(box(45 + k)) != want:
            yield 14, box(45 + k), keys.get(box(45 + k)), want
        if label(p, "LabT14Jd", 12 + k) != want:
            yield 14, f"LabT14Jd({12 + k})", label(p, "LabT14Jd", 12 + k), want

    # 15: the form as shown
    m11 = square_coefficient(label(p, "LabT2902", 32), True)
    m22 = square_coefficient(label(p, "LabT2902", 36), False)
    m33 = square_coefficient(label(p, "LabT2902", 39), False)
    m13 = mixed_coefficient(label(p, "LabT2902", 44))
    m23 = mixed_coefficient(label(p, "LabT2902", 46))
    F = sp.Matrix([[m11, a, m13], [a, m22, m23], [m13, m23, m33]])
    stored = [label(p, "LabT15Jd", i) for i in range(9)]
    shown = [str(x) for x in F]
    if stored != shown:
        yield 15, "LabT15Jd", stored, shown
    region = sp.Interval(-sp.oo, sp.oo)
    for k in (1, 2, 3):
        region = region.intersect(positive(F[:k, :k].det()))
    if not isinstance(region, sp.Interval) or not region.left_open or not region.right_open:
        yield 15, "region", None, region
        return
    want = f"{region.start}<a<{region.end}"
    got = keys.get(box(54))
    if got != want:
        yield 15, box(54), got, want
    elif not RANGE.match(got):
        yield 15, "key form", got, "exact bounds"


def rescored(cli, p):
    """Problems 14 and 15 answered right with blanks and wrong by a little."""
    keys = p["keys"]
    a14 = {box(45 + k): keys[box(45 + k)] for k in range(9)}
    key15 = keys[box(54)]
    lo, hi = key15.split("<a<")
    spaced = " " + " ".join(key15) + " "
    off = dict(a14)
    off[box(53)] = str(int(keys[box(53)]) + 1)
    unreduced_hi = sp.Rational(hi)
    cases = [
        ({**a14, box(54): spaced}, [9, 9]),
        ({**{b: f" {t} " for b, t in a14.items()}, box(54): key15}, [9, 9]),
        (off, [0, 0]),
        ({box(54): f"{hi}>a>{lo}"}, [0, 0]),
        ({box(54): f"{lo}<a<{unreduced_hi.p * 2}/{unreduced_hi.q * 2}"}, [0, 0]),
        ({box(54): f"{lo}<=a<={hi}"}, [0, 0]),
        ({}, [0, 0]),
    ]
    for answers, want in cases:
        got = score(cli, p["seed"], answers)["TScore"][13:15]
        if got != want:
            yield p["seed"], "score", got, want


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    for p in papers[:12]:
        faults += list(rescored(cli, p))
    return report(faults, len(papers), lambda f: ("seed %s: problem %s %s: program %r, oracle %r" if len(f) == 5
                                                  else "seed %s %s: program %r, oracle %r") % f)


if __name__ == "__main__":
    sys.exit(main())
