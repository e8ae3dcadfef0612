#!/usr/bin/python3
"""Recomputes the keys of chapter-5 problems 11 to 13 with sympy from the
label captions as the sheet shows them, and scores papers answered with other
correct and with partly right solutions.

    problems11to13_oracle.py PATH_TO_ch5paper_cli [SEEDS]

11: the eigenvalues are the roots of the characteristic polynomial of A and
    A p = d p for each key column; 12: (x, y) is the only pair making A(x)
    similar to B(y); 13: P^-1 A P = diag(d).
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
EIGENVALUES = {-3, -2, -1, 1, 2, 3, 4}
LAM, X, Y = sp.symbols("lambda x y")


def integer(text):
    assert PLAIN.match(text), repr(text)
    return int(text)


def matrix(p, name, first):
    return sp.Matrix(3, 3, [integer(label(p, name, first + k)) for k in range(9)])


def key(p, i):
    return p["keys"][box(i)]


def charpoly(m):
    """det(LAM E - m), expanded; sympy's default simplification of the
    coefficients was most of the run."""
    return m.charpoly(LAM, simplify=sp.expand).as_expr()


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""

    def expect(problem, what, program, oracle):
        if program != oracle:
            yield problem, what, program, oracle

    # 11: eigenvalues and an eigenvector of each
    A = matrix(p, "LabT21102", 0)
    d = [integer(key(p, 19 + 4 * n)) for n in range(3)]
    roots = sp.roots(charpoly(A), LAM)
    yield from expect(11, "eigenvalues", sorted(d), sorted(roots))
    yield from expect(11, "simple roots", sorted(roots.values()), [1, 1, 1])
    yield from expect(11, "eigenvalue range", set(d) <= EIGENVALUES, True)
    yield from expect(11, "non-zero entries >= 5", sum(v != 0 for v in A) >= 5, True)
    for n in range(3):
        v = sp.Matrix([integer(key(p, 20 + 4 * n + r)) for r in range(3)])
        yield from expect(11, f"vector {n + 1} non-zero", v != sp.zeros(3, 1), True)
        yield from expect(11, f"A p{n + 1} = d p{n + 1}", A * v, d[n] * v)
        yield from expect(11, f"LabT11Jd({n})", label(p, "LabT11Jd", n), key(p, 19 + 4 * n))
        for r in range(3):
            yield from expect(11, f"LabT11Jd({3 * n + 3 + r})", label(p, "LabT11Jd", 3 * n + 3 + r),
                              key(p, 20 + 4 * n + r))

    # 12: the only (x, y) with the same characteristic polynomial
    shown = [label(p, "LabT21202", k) for k in range(12)]
    xs = [k for k in range(9) if shown[k] == "x"]
    ys = [k for k in range(9, 12) if shown[k] == "y"]
    yield from expect(12, "place of x", len(xs) == 1 and xs[0] in (4, 5, 7), True)
    yield from expect(12, "place of y", len(ys) == 1 and ys[0] in (9, 10), True)
    if len(xs) == 1 and len(ys) == 1:
        a = sp.Matrix(3, 3, [X if t == "x" else integer(t) for t in shown[:9]])
        b = sp.diag(*[Y if t == "y" else integer(t) for t in shown[9:]])
        diagonal = [integer(t) for t in shown[9:] if t != "y"]
        yield from expect(12, "distinct diagonal", len(set(diagonal)), 2)
        difference = sp.Poly((charpoly(a) - charpoly(b)).expand(), LAM)
        solutions = sp.solve(difference.all_coeffs(), [X, Y], dict=True)
        # A line of solutions comes back with a free letter.
        unique = len(solutions) == 1 and all(v.is_number for v in solutions[0].values()) and len(solutions[0]) == 2
        yield from expect(12, "one solution", unique, True)
        if unique:
            s = solutions[0]
            yield from expect(12, "x", key(p, 31), str(s[X]))
            yield from expect(12, "y", key(p, 32), str(s[Y]))
            # B(y) has three distinct eigenvalues, so equal polynomials mean similar.
            yield from expect(12, "distinct eigenvalues", len(set(diagonal + [s[Y]])), 3)
        yield from expect(12, "LabT12Jd", [label(p, "LabT12Jd", 0), label(p, "LabT12Jd", 1)], [key(p, 31), key(p, 32)])

    # 13: P^-1 A P = diag(d)
    A = matrix(p, "LabT21205", 1)
    P = sp.Matrix(3, 3, [integer(key(p, 33 + k)) for k in range(9)])
    d = [integer(key(p, 42 + i)) for i in range(3)]
    yield from expect(13, "det P", abs(P.det()), 1)
    if P.det() != 0:
        yield from expect(13, "P^-1 A P", P.inv() * A * P, sp.diag(*d))
    yield from expect(13, "distinct eigenvalues", len(set(d)), 3)
    yield from expect(13, "eigenvalue range", set(d) <= EIGENVALUES, True)
    for i in range(12):
        yield from expect(13, f"LabT13Jd({i})", label(p, "LabT13Jd", i), key(p, 42 + i if i < 3 else 30 + i))


def text(v):
    return str(sp.Rational(v))


def rescored(cli, p):
    """Other right answers and the partial credits, scored by the program."""
    k = lambda i: key(p, i)  # noqa: E731
    # 11 in another order with multiples of the vectors; 13 with the columns
    # scaled and permuted to the order of the diagonal typed.
    e = [k(19 + 4 * n) for n in range(3)]
    v = [[sp.Integer(k(20 + 4 * n + r)) for r in range(3)] for n in range(3)]
    order, scale = (2, 0, 1), (-2, sp.Rational(1, 2), 3)
    own11 = {}
    for n, m in enumerate(order):
        own11[box(19 + 4 * n)] = e[m]
        for r in range(3):
            own11[box(20 + 4 * n + r)] = text(scale[n] * v[m][r])
    P = [[sp.Integer(k(33 + 3 * i + j)) for j in range(3)] for i in range(3)]
    own13 = {box(42 + n): k(42 + m) for n, m in enumerate(order)}
    for i in range(3):
        for n, m in enumerate(order):
            own13[box(33 + 3 * i + n)] = text(scale[n] * P[i][m])
    x, y = {box(31): k(31)}, {box(32): k(32)}
    first_only = {box(19): e[0], **{box(20 + r): k(20 + r) for r in range(3)}}
    cases = [
        ({**own11, **x, **y, **own13}, [9, 9, 9]),
        ({**first_only, box(23): e[0], **y, box(42): k(43)}, [3, 5, 1]),
        ({box(19): e[1], box(23): e[2], box(27): e[0], **x, box(42): k(42), box(44): k(44)}, [3, 5, 2]),
        ({**own11, box(31): " " + k(31) + " ", **{b: t for b, t in own13.items() if b != box(33)}}, [9, 5, 3]),
        ({}, [0, 0, 0]),
    ]
    for answers, want in cases:
        got = score(cli, p["seed"], answers)["TScore"][10:13]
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
