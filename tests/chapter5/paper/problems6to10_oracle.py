#!/usr/bin/python3
"""Recomputes the keys of chapter-5 problems 6 to 10 with sympy from the label
captions as the sheet shows them: the t that makes two vectors orthogonal,
|A| from the eigenvalues, |f(A)| as the product of f at the eigenvalues (the
adjugate's eigenvalues |A|/lambda), the symmetric matrix of a quadratic form,
and the one c that gives a quadratic form rank 2; scores a few papers
answered from the keys and in other forms.

    problems6to10_oracle.py PATH_TO_ch5paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?[1-9][0-9]*$|^0$")
x, y, z, t, c = sp.symbols("x y z t c")


def integer(text, lo, hi):
    assert PLAIN.match(text), repr(text)
    v = int(text)
    assert lo <= v <= hi, (text, lo, hi)
    return v


def canonical(q):
    """A rational as the sheet writes it: "3", "-3/2"."""
    q = sp.Rational(q)
    return str(q.p) if q.q == 1 else f"{q.p}/{q.q}"


def shown_coefficient(text, first=False):
    """The value of a coefficient label as a textbook writes it before its
    letter: "+3", "-", "+", "" (a first 1); never "1", "+1" or "-1", never 0,
    a "+" only after another term."""
    if text in ("+", "-") or (first and text == ""):
        return -1 if text == "-" else 1
    assert re.match(r"^[+-]?[1-9][0-9]*$", text) and text.lstrip("+-") != "1", repr(text)
    assert text.startswith("-") or (text.startswith("+") != first), repr(text)
    return int(text)


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    # 6: u . v = 0 for the t shown in one entry
    entries = [label(p, "LabT2602", i) for i in range(6)]
    assert entries.count("t") == 1, entries
    vec = [t if e == "t" else integer(e, -4, 6) for e in entries]
    dot = sp.expand(sum(vec[j] * vec[j + 3] for j in range(3)))
    if sp.Poly(dot, t).degree() != 1:
        yield 6, "t is determined", dot, "degree 1"
    else:
        want = canonical(sp.solve(dot, t)[0])
        if keys[box(6)] != want:
            yield 6, box(6), keys[box(6)], want

    # 7: the product of the three eigenvalues
    lam = [integer(v, -6, 6) for v in label(p, "LabT2702").split(",")]
    if 0 in lam or len(lam) != 3:
        yield 7, "eigenvalues", lam, "three non-zero"
    want = str(lam[0] * lam[1] * lam[2])
    for what, got in ((box(7), keys[box(7)]), ("LabT7Jd", label(p, "LabT7Jd"))):
        if got != want:
            yield 7, what, got, want

    # 8: |f(A)| = product of f(lambda_k)
    lam = [integer(v, -4, 4) for v in label(p, "LabT2802", 0).split(",")]
    kind = label(p, "LabT2802", 1)
    a = shown_coefficient(label(p, "LabT2802", 2))
    b = shown_coefficient(label(p, "LabT2802", 4))
    det = lam[0] * lam[1] * lam[2]
    if det == 0:
        yield 8, "A invertible", lam, "no zero eigenvalue"
    else:
        first = {"3": lambda l: sp.Integer(l) ** 3, "-1": lambda l: sp.Rational(1, l), "*": lambda l: sp.Rational(det, l)}
        mus = [first[kind](l) + a * l + b for l in lam]
        want = canonical(mus[0] * mus[1] * mus[2])
        for what, got in ((box(8), keys[box(8)]), ("LabT8Jd(0)", label(p, "LabT8Jd", 0))):
            if got != want:
                yield 8, what, got, want
        for k in range(3):
            if label(p, "LabT8Jd", k + 1) != canonical(mus[k]):
                yield 8, f"LabT8Jd({k + 1})", label(p, "LabT8Jd", k + 1), canonical(mus[k])
        if kind == "-1" and not 1 <= a <= 5:
            yield 8, "a of the inverse", a, "1..5"

    # 9: the symmetric matrix of the form shown
    co = [shown_coefficient(label(p, "LabT2902", i), i == 0) for i in (0, 3, 6, 9, 11, 13)]
    f = co[0] * x**2 + co[1] * y**2 + co[2] * z**2 + co[3] * x * y + co[4] * x * z + co[5] * y * z
    H = sp.hessian(f, (x, y, z)) / 2
    for k in range(9):
        want = canonical(H[k // 3, k % 3])
        if keys[box(9 + k)] != want:
            yield 9, box(9 + k), keys[box(9 + k)], want

    # 10: the c with rank 2, unique
    co = [label(p, "LabT2902", i) for i in (31, 27, 24, 21, 19, 17)]
    if co[2] != " + c":
        yield 10, "z² term", co[2], " + c"
    v = [shown_coefficient(co[i], i == 0) for i in (0, 1, 3, 4, 5)]
    f = v[0] * x**2 + v[1] * y**2 + c * z**2 + v[2] * x * y + v[3] * x * z + v[4] * y * z
    M = sp.hessian(f, (x, y, z)) / 2
    roots = [r for r in sp.solve(M.det(), c) if M.subs(c, r).rank() == 2]
    if len(roots) != 1:
        yield 10, "c", roots, "exactly one"
    elif keys[box(18)] != str(roots[0]) or label(p, "LabT10Jd", 0) != str(roots[0]):
        yield 10, box(18), keys[box(18)], str(roots[0])
    else:
        for k in range(9):
            want = str(M.subs(c, roots[0])[k // 3, k % 3])
            if label(p, "LabT10Jd", k + 1) != want:
                yield 10, f"LabT10Jd({k + 1})", label(p, "LabT10Jd", k + 1), want



def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    for p in papers[:15]:
        mine = box_keys(p, 6, 18)
        s = score(cli, p["seed"], mine)
        if s["TScore"][5:10] != [5, 5, 5, 5, 5]:
            faults.append((p["seed"], "score", "keys", s["TScore"][5:10], [5] * 5))
        # Blanks around every answer change nothing; an unreduced fraction is
        # right for problem 6 only; one cell of problem 9 wrong costs a point.
        other = {b: f" {v} " for b, v in mine.items()}
        other[box(6)] = f"{2 * sp.Rational(mine[box(6)]).p}/{2 * sp.Rational(mine[box(6)]).q}"
        other[box(7)] = mine[box(7)] + ".0"
        other[box(17)] = "x"
        s = score(cli, p["seed"], other)
        if s["TScore"][5:10] != [5, 0, 5, 4, 5]:
            faults.append((p["seed"], "score", "other forms", s["TScore"][5:10], [5, 0, 5, 4, 5]))
    return report(faults, len(papers))


if __name__ == "__main__":
    sys.exit(main())
