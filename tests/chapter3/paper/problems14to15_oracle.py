#!/usr/bin/python3
"""Recomputes the keys of chapter-3 problems 14 and 15 with sympy from the
label captions as the sheet shows them (problem 15 from its three equation
texts, parsed here) and compares them with the answers the program's keys
expect; then scores papers answered with other correct general solutions.

    problems14to15_oracle.py PATH_TO_ch3paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, read_papers, report, score as printer_score  # noqa: E402

X, Y, Z, W = sp.symbols("x y z w")
VARS = (X, Y, Z, W)
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")
# The shown equation as a textbook writes it: signed terms in the order x, y,
# z, w, no blanks, a coefficient 1 as its sign alone, no "+" in front.
TERM = re.compile(r"([+-]?[1-9][0-9]*|[+-])?([xyzw])")


def label(p, name, i):
    return p["labels"][f"{name}({i})"]


def integer(text):
    assert PLAIN.match(text), repr(text)
    return int(text)


def equation(text):
    """The coefficients of x, y, z, w and the right-hand side as shown."""
    lhs, rhs = text.split("=")
    assert lhs == lhs.strip() and lhs, repr(text)
    terms = TERM.findall(lhs)
    letters = "".join(t[1] for t in terms)
    assert letters == "".join(sorted(letters, key="xyzw".index)) and len(set(letters)) == len(letters), repr(text)
    # Nothing but the terms, the first without a "+".
    assert TERM.sub("", lhs) == "" and not lhs.startswith("+"), repr(text)
    # A unit coefficient is never written as a digit.
    assert not re.search(r"(?<![0-9])1[xyzw]", lhs), repr(text)
    expr = parse_expr(lhs.replace(" ", ""), local_dict=dict(zip("xyzw", VARS)), transformations=TRANSFORMS)
    poly = sp.Poly(expr, *VARS)
    assert poly.total_degree() == 1 and poly.coeff_monomial(1) == 0, repr(text)
    return [poly.coeff_monomial(v) for v in VARS] + [integer(rhs)]


def key_of(p, first, count):
    return [p["keys"][box(first + i)] for i in range(count)]


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    # 14: X = A^-1 B
    e = [integer(label(p, "LabT1401", i)) for i in range(15)]
    assert all(-5 <= v <= 5 for v in e[:9]) and all(-6 <= v <= 6 for v in e[9:]), e
    A = sp.Matrix(3, 3, e[:9])
    B = sp.Matrix(3, 2, e[9:])
    if A.det() == 0:
        yield 14, "det A", 0, "non-zero"
    else:
        Xm = A.inv() * B
        for i in range(6):
            assert FRACTION.match(keys[box(41 + i)]), keys[box(41 + i)]
            yield from expect(14, box(41 + i), str(sp.Rational(Xm[i])))
            if label(p, "LabT14Jd", i) != keys[box(41 + i)]:
                yield 14, f"LabT14Jd({i})", label(p, "LabT14Jd", i), keys[box(41 + i)]

    # 15: the general solution, from the equations as shown
    rows = [equation(label(p, "LabT21501", i)) for i in (1, 2, 3)]
    hidden = [[integer(label(p, "LabT21501", 16 + 5 * i + j)) for j in range(5)] for i in range(3)]
    if rows != hidden:
        yield 15, "augmented matrix", hidden, rows
    M = sp.Matrix(rows)
    Acoef = M[:, :4]
    if Acoef.rank() != 2 or M.rank() != 2:
        yield 15, "ranks", (Acoef.rank(), M.rank()), (2, 2)
        return
    R, pivots = M.rref()
    free = [j for j in range(4) if j not in pivots]
    basis = []
    for f in free:
        v = [sp.Integer(0)] * 4
        v[f] = sp.Integer(1)
        for r, pc in enumerate(pivots):
            v[pc] = -R[r, f]
        basis.append(v)
    part = [sp.Integer(0)] * 4
    for r, pc in enumerate(pivots):
        part[pc] = R[r, 4]
    # The oracle's own vectors really are what they claim.
    for v in basis:
        assert Acoef * sp.Matrix(v) == sp.zeros(3, 1)
    assert Acoef * sp.Matrix(part) == M[:, 4]
    want = [str(x) for x in basis[0] + basis[1] + part]
    for i in range(12):
        assert FRACTION.match(keys[box(47 + i)]), keys[box(47 + i)]
        yield from expect(15, box(47 + i), want[i])
        if label(p, "LabT15Jd", i) != keys[box(47 + i)]:
            yield 15, f"LabT15Jd({i})", label(p, "LabT15Jd", i), keys[box(47 + i)]


def score(cli, seed, answers):
    return printer_score(cli, seed, answers)["TScore"][13:15]


def typed(values):
    return {box(47 + i): str(v) for i, v in enumerate(values)}


def rescored(cli, p):
    """Other correct and wrong general solutions, scored by the program."""
    k = [sp.Rational(t) for t in key_of(p, 47, 12)]
    v1, v2, part = sp.Matrix(k[:4]), sp.Matrix(k[4:8]), sp.Matrix(k[8:])
    # Another basis of the same space and another particular solution,
    # written unreduced ("6/4") where a value is a fraction.
    a, b = v1 + v2, 2 * v1 - 3 * v2
    q = part - v1 + 2 * v2
    unreduced = [f"{x.p * 2}/{x.q * 2}" if x.q != 1 else str(x) for x in list(a) + list(b) + list(q)]
    own14 = {box(41 + i): p["keys"][box(41 + i)] for i in range(6)}
    cases = [
        ({**own14, **typed(list(v1) + list(v2) + list(part))}, [9, 9]),
        (typed(list(a) + list(b) + list(q)), [0, 9]),
        (dict(zip([box(47 + i) for i in range(12)], unreduced)), [0, 9]),
        # Dependent second vector, right particular solution.
        (typed(list(v1) + list(-3 * v1) + list(part)), [0, 6]),
        # The particular solution as a basis vector: not homogeneous.
        (typed(list(part) + list(v2) + list(q)), [0, 6]),
        # Decimals are not exact rationals.
        ({**typed(list(v1) + list(v2)), **{box(55 + i): f"{float(x):.6f}" for i, x in enumerate(part)}}, [0, 8]),
        ({}, [0, 0]),
    ]
    for answers, want in cases:
        got = score(cli, p["seed"], answers)
        if got != want:
            yield p["seed"], "score", got, want


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    for p in papers[:15]:
        faults += list(rescored(cli, p))
    return report(faults, len(papers), lambda f: ("seed %s: %s %s: program %r, oracle %r" if len(f) == 5
                                                  else "seed %s %s: program %r, oracle %r") % f)


if __name__ == "__main__":
    sys.exit(main())
