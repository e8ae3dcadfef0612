#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the computation problems 41 to
45, keyed with sympy: 41's eigenvalues and eigenvectors, 42's x and y of a
similarity, 43's diagonalising P, 44's symmetric A from its eigenvalues and
vectors, 45's range of a for a positive definite form; the papers that draw
them scored with the keys and with other right answers.

    computation41to45_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import (SIGNED, box, integer, key_values, label, rank, rational, run,  # noqa: E402
                             scoring_faults)

X, Y, A, L = sp.symbols("x y a lambda")
EIGENVALUES = {-3, -2, -1, 1, 2, 3, 4}


def grid(p, name, first=0, cell=integer):
    """The 3x3 matrix of labels name(first) .. name(first + 8), row by row."""
    return sp.Matrix(3, 3, lambda i, j: cell(label(p, name, first + 3 * i + j)))


def positive_ranges(polynomials):
    """The open intervals of a where every polynomial is positive, between
    consecutive real roots of any of them (None for an unbounded end)."""
    roots = sorted({r for q in polynomials for r in sp.Poly(q, A).real_roots()})
    if not roots:
        return [(None, None)] if all(sp.Poly(q, A).LC() > 0 for q in polynomials) else []
    ends = [None] + roots + [None]
    out = []
    for lo, hi in zip(ends, ends[1:]):
        inside = roots[0] - 1 if lo is None else roots[-1] + 1 if hi is None else (lo + hi) / 2
        if all(q.subs(A, inside) > 0 for q in polynomials):
            out.append((lo, hi))
    return out


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def same(problem, what, program, oracle):
        if program != oracle:
            yield problem, what, program, oracle

    # 41: three distinct eigenvalues of A, each with an eigenvector; the
    # vectors make an invertible P with AP = PD. A has five non-zero entries.
    a41 = grid(p, "LabzhT41")
    yield from same(41, "non-zero entries >= 5", sum(1 for v in a41 if v != 0) >= 5, True)
    eigen = a41.eigenvals()
    yield from same(41, "distinct eigenvalues", sorted(eigen.values()), [1, 1, 1])
    values = [rational(keys[box(148 + 4 * g)]) for g in range(3)]
    yield from same(41, "eigenvalues", sorted(values), sorted(eigen))
    yield from same(41, "range", set(values) <= EIGENVALUES, True)
    P = sp.Matrix.hstack(*(sp.Matrix(key_values(p, 149 + 4 * g, 3)) for g in range(3)))
    yield from same(41, "rank P", rank(P), 3)
    yield from same(41, "AP = PD", a41 * P - P * sp.diag(*values), sp.zeros(3, 3))
    for g in range(3):
        for i in range(4):
            jd = g if i == 0 else 3 * (g + 1) + i - 1
            yield from same(41, f"LabzhT41Jd({jd})", label(p, "LabzhT41Jd", jd), keys[box(148 + 4 * g + i)])

    # 42: A with x at A(2,2), A(2,3) or A(3,2), diag(B) with y at b1 or b2;
    # the characteristic polynomials agree for exactly one (x, y).
    cells = [label(p, "LabzhT42", i) for i in range(12)]
    at_x = [i for i, c in enumerate(cells) if c == "x"]
    at_y = [i for i, c in enumerate(cells) if c == "y"]
    yield from same(42, "places", (len(at_x), len(at_y)), (1, 1))
    if len(at_x) == 1 and len(at_y) == 1:
        assert at_x[0] in (4, 5, 7) and at_y[0] in (9, 10), (at_x, at_y)
        a42 = sp.Matrix(3, 3, lambda i, j: X if 3 * i + j == at_x[0] else integer(cells[3 * i + j]))
        diag = [Y if 9 + i == at_y[0] else integer(cells[9 + i]) for i in range(3)]
        difference = sp.Poly((a42 - L * sp.eye(3)).det() - sp.prod(d - L for d in diag), L)
        solutions = sp.solve(difference.coeffs(), [X, Y], dict=True)
        yield from same(42, "solutions", len(solutions), 1)
        if len(solutions) == 1 and set(solutions[0]) == {X, Y}:
            x, y = solutions[0][X], solutions[0][Y]
            spectrum = [sp.sympify(d).subs(Y, y) for d in diag]
            yield from same(42, "distinct diagonal", len(set(spectrum)), 3)
            yield from same(42, "x", keys[box(160)], str(x))
            yield from same(42, "y", keys[box(161)], str(y))
        yield from same(42, "LabzhT42Jd", [label(p, "LabzhT42Jd", i) for i in range(2)], [keys[box(160)], keys[box(161)]])

    # 43: P invertible with P^-1 A P = diag(B), three distinct eigenvalues.
    a43 = grid(p, "LabzhT43")
    P = sp.Matrix(3, 3, key_values(p, 162, 9))
    b = key_values(p, 171, 3)
    yield from same(43, "det P", P.det() != 0, True)
    if P.det() != 0:
        yield from same(43, "P^-1 A P", P.inv() * a43 * P, sp.diag(*b))
    yield from same(43, "distinct", len(set(b)) == 3 and set(b) <= EIGENVALUES, True)
    for i in range(3):
        yield from same(43, f"LabzhT43Jd({i})", label(p, "LabzhT43Jd", i), keys[box(171 + i)])
    for k in range(9):
        yield from same(43, f"LabzhT43Jd({3 + k})", label(p, "LabzhT43Jd", 3 + k), keys[box(162 + k)])

    # 44: A = Q diag(lambda) Q^T with Q the normalised p1, p2 and p1 x p2.
    lam = [integer(label(p, "LabzhT44", i)) for i in range(3)]
    p1 = sp.Matrix([integer(label(p, "LabzhT44", 3 + i)) for i in range(3)])
    p2 = sp.Matrix([integer(label(p, "LabzhT44", 6 + i)) for i in range(3)])
    yield from same(44, "p1 . p2", p1.dot(p2), 0)
    # Q diag(lambda) Q^T = the sum of lambda_i q_i q_i^T over the unit vectors q_i.
    a44 = sp.zeros(3, 3)
    for value, v in zip(lam, (p1, p2, p1.cross(p2))):
        a44 += value * v * v.T / v.dot(v)
    yield from same(44, "A", key_values(p, 174, 9), list(a44))
    yield from same(44, "integer symmetric", all(v.is_integer for v in a44) and a44 == a44.T, True)
    for k in range(9):
        yield from same(44, f"LabzhT44Jd({12 + k})", label(p, "LabzhT44Jd", 12 + k), keys[box(174 + k)])

    # 45: f positive definite: b11 > 0, b11 b22 - a² > 0, det > 0.
    squares = [label(p, "LabzhT45", i) for i in range(3)]
    b11 = 1 if squares[0] == "" else integer(squares[0])
    b22, b33 = (1 if s == "+" else integer(s, SIGNED) for s in squares[1:])
    twice = [integer(label(p, "LabzhT45", i), SIGNED) for i in (4, 5)]
    assert all(t % 2 == 0 for t in twice) and squares[0] != "1" and "+1" not in squares, (squares, twice)
    b13, b23 = (t // 2 for t in twice)
    M = sp.Matrix([[b11, A, b13], [A, b22, b23], [b13, b23, b33]])
    yield from same(45, "no zero entry", all(v != 0 for v in M), True)
    yield from same(45, "LabzhT45Jd", [label(p, "LabzhT45Jd", i) for i in range(9)], [str(v) for v in M])
    yield from same(45, "b11 > 0", b11 > 0, True)
    ranges = positive_ranges([M[:2, :2].det(), M.det()])
    if len(ranges) != 1:
        yield 45, "range", ranges, "one bounded interval"
    else:
        yield from same(45, "key", keys[box(183)], "%s<a<%s" % ranges[0])


def other_right(p, k):
    """Right answers of problem k that are not the keys: 41 the eigenvalues
    in another order with scaled vectors, 42 and 44 with blanks, 43 with B
    and P's columns in another order and P's columns scaled, 45 with blanks."""
    keys = p["keys"]
    out = {}
    if k == 41:
        scale = [sp.Rational(-2), sp.Rational(1, 2), sp.Rational(3)]
        for g in range(3):
            source = (g + 1) % 3
            out[box(148 + 4 * g)] = " " + keys[box(148 + 4 * source)]
            for i in range(3):
                out[box(149 + 4 * g + i)] = str(scale[g] * rational(keys[box(149 + 4 * source + i)]))
    elif k == 43:
        scale = [sp.Rational(2), sp.Rational(-1), sp.Rational(1, 3)]
        for j in range(3):
            source = (j + 2) % 3
            out[box(171 + j)] = keys[box(171 + source)]
            for i in range(3):
                out[box(162 + 3 * i + j)] = str(scale[j] * rational(keys[box(162 + 3 * i + source)]))
    elif k == 45:
        lo, hi = keys[box(183)].split("<a<")
        out[box(183)] = f" {lo} < a <  {hi} "
    else:
        first = 160 if k == 42 else 174
        for i in range(2 if k == 42 else 9):
            out[box(first + i)] = " " + keys[box(first + i)] + " "
    return out


def scores(cli, papers):
    """The problem drawn from pool 15 earns 10 from the keys and from other
    right answers, nothing from empty boxes; every other problem of 41 to 45
    is not scored."""
    faults = []
    for p in papers:
        seed, k = p["seed"], p["picks"][14]
        keys = {box(i): p["keys"][box(i)] for i in range(148, 184)}
        full = [10 if j == k else 0 for j in range(41, 46)]
        cases = [("keys", keys, full), ("other right answers", {**keys, **other_right(p, k)}, full),
                 ("empty", {}, [0] * 5)]
        faults += scoring_faults(cli, seed, range(41, 46), cases)
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 30))
