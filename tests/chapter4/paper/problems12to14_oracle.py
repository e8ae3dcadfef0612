#!/usr/bin/python3
"""Recomputes the keys of chapter-4 problems 12 to 14 with sympy from the
label captions as the sheet shows them (problem 12 from its three equation
texts, parsed here) and compares them with the answers the program's keys
expect; then scores papers answered with other correct solutions.

    problems12to14_oracle.py PATH_TO_ch4paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, label, read_papers, report, score  # noqa: E402

VARS = sp.symbols("x y z w")
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")
# A shown term as a textbook writes it: its sign and number part (a
# coefficient 1 as its sign alone), then the unknown; no blanks.
TERM = re.compile(r"([+-]?[1-9][0-9]*|[+-])?([xyzw])")


def integer(text):
    assert PLAIN.match(text), repr(text)
    return int(text)


def equation(text):
    """The coefficients of x, y, z, w and the right-hand side as shown."""
    lhs, rhs = text.split("=")
    assert lhs == lhs.strip() and lhs, repr(text)
    letters = "".join(t[1] for t in TERM.findall(lhs))
    assert letters == "".join(sorted(set(letters), key="xyzw".index)), repr(text)
    # Nothing but the terms, the first without a "+".
    assert TERM.sub("", lhs) == "" and not lhs.startswith("+"), repr(text)
    # A unit coefficient is never written as a digit.
    assert not re.search(r"(?<![0-9])1[xyzw]", lhs), repr(text)
    expr = parse_expr(lhs.replace(" ", ""), local_dict=dict(zip("xyzw", VARS)), transformations=TRANSFORMS)
    poly = sp.Poly(expr, *VARS)
    assert poly.total_degree() == 1 and poly.coeff_monomial(1) == 0, repr(text)
    return [int(poly.coeff_monomial(v)) for v in VARS] + [integer(rhs)]


def column_vectors(p, first, count):
    """`count` column vectors of three entries from LabT3501(first ..)."""
    e = [integer(label(p, "LabT3501", first + i)) for i in range(3 * count)]
    assert all(-3 <= v <= 4 for v in e), e
    return sp.Matrix(3, count, lambda i, j: e[3 * j + i])


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    def hidden(problem, name, i, b):
        if label(p, name, i) != keys[box(b)]:
            yield problem, f"{name}({i})", label(p, name, i), keys[box(b)]

    # 12: rank 2, a basis of the null space, a particular solution
    rows = [equation(label(p, "LabT21201", i)) for i in (1, 2, 3)]
    stored = [[integer(label(p, "LabT11Jd", 5 * i + j + 1)) for j in range(5)] for i in range(3)]
    if rows != stored:
        yield 12, "augmented matrix", stored, rows
    M = sp.Matrix(rows)
    A, b = M[:, :4], M[:, 4]
    assert all(v != 0 for r in rows[:2] for v in r), rows
    assert all(sum(v < 0 for v in r) == 2 for r in rows[:2]), rows
    if A.rank() != 2 or M.rank() != 2:
        yield 12, "ranks", (A.rank(), M.rank()), (2, 2)
        return
    yield from expect(12, box(72), str(4 - A.rank()))
    if label(p, "LabT11Jd", 0) != "2":
        yield 12, "LabT11Jd(0)", label(p, "LabT11Jd", 0), "2"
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
    # The oracle's vectors are what they claim: independent solutions of the
    # homogeneous system, and a solution of the system.
    assert sp.Matrix.hstack(sp.Matrix(basis[0]), sp.Matrix(basis[1])).rank() == 2
    for v in basis:
        assert A * sp.Matrix(v) == sp.zeros(3, 1)
    assert A * sp.Matrix(part) == b
    want = [str(x) for x in basis[0] + basis[1] + part]
    boxes = list(range(56, 64)) + list(range(68, 72))
    for i, bx in enumerate(boxes):
        assert FRACTION.match(keys[box(bx)]), keys[box(bx)]
        yield from expect(12, box(bx), want[i])
        yield from hidden(12, "LabT11Jd", 16 + i if i < 8 else 20 + i, bx)

    # 13: coordinates A^-1 beta
    basis13 = column_vectors(p, 62, 3)
    beta = column_vectors(p, 74, 1)
    if basis13.det() == 0:
        yield 13, "det", 0, "non-zero"
    else:
        x = basis13.inv() * beta
        for i in range(3):
            yield from expect(13, box(73 + i), str(sp.Rational(x[i])))
            yield from hidden(13, "LabT13Jd", i, 73 + i)

    # 14: the transition matrix A^-1 B
    a14, b14 = column_vectors(p, 83, 3), column_vectors(p, 94, 3)
    if a14.det() == 0 or b14.det() == 0:
        yield 14, "det", (a14.det(), b14.det()), "non-zero"
    else:
        P = a14.inv() * b14
        for i in range(9):
            assert FRACTION.match(keys[box(76 + i)]), keys[box(76 + i)]
            yield from expect(14, box(76 + i), str(sp.Rational(P[i // 3, i % 3])))
            yield from hidden(14, "LabT14Jd", i, 76 + i)


def points(cli, seed, answers):
    return score(cli, seed, answers)["TScore"][11:14]


def vector_boxes(v1, v2, q):
    values = list(v1) + list(v2) + list(q)
    boxes = list(range(56, 64)) + list(range(68, 72))
    return {box(b): str(v) for b, v in zip(boxes, values)}


def rescored(cli, p):
    """Other correct and wrong answers of problem 12, and partly right
    problems 13 and 14, scored by the program."""
    keys = p["keys"]
    k = [sp.Rational(keys[box(b)]) for b in list(range(56, 64)) + list(range(68, 72))]
    v1, v2, part = sp.Matrix(k[:4]), sp.Matrix(k[4:8]), sp.Matrix(k[8:])
    a, b = v1 + v2, 2 * v1 - 3 * v2
    q = part - v1 + 2 * v2
    unreduced = {bx: f"{sp.Rational(t).p * 2}/{sp.Rational(t).q * 2}" for bx, t in vector_boxes(a, b, q).items()}
    own13 = {box(73 + i): keys[box(73 + i)] for i in range(3)}
    own14 = {box(76 + i): keys[box(76 + i)] for i in range(9)}
    count = {box(72): "2"}
    cases = [
        ({**count, **vector_boxes(v1, v2, part), **own13, **own14}, [9, 9, 9]),
        ({**count, **vector_boxes(a, b, q)}, [9, 0, 0]),
        ({**count, **unreduced}, [9, 0, 0]),
        (vector_boxes(a, b, q), [6, 0, 0]),
        ({**count, **vector_boxes(v1, -3 * v1, part)}, [8, 0, 0]),
        ({**count, **vector_boxes(part, v2, q)}, [8, 0, 0]),
        ({**count, **vector_boxes(v1, v2, part + sp.Matrix([1, 0, 0, 0]))}, [8, 0, 0]),
        ({box(73): keys[box(73)], box(75): keys[box(75)], box(76): keys[box(76)]}, [0, 6, 2]),
        ({}, [0, 0, 0]),
    ]
    for answers, want in cases:
        got = points(cli, p["seed"], answers)
        if got != want:
            yield p["seed"], "score", got, want


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    for p in papers[:15]:
        faults += list(rescored(cli, p))
    return report(faults, len(papers), lambda f: ("seed %s: problem %s %s: program %r, oracle %r" if len(f) == 5
                                                  else "seed %s %s: program %r, oracle %r") % f)


if __name__ == "__main__":
    sys.exit(main())
