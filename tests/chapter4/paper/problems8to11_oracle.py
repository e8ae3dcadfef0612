#!/usr/bin/python3
"""Recomputes the keys of chapter-4 problems 8 to 11 with sympy from the label
captions as the sheet shows them and checks the answers the program's keys
expect: a basis of the homogeneous solutions and a particular solution from
three solutions, n - r, m - r, and the rank, pivot columns and expressions of
a 4x5 matrix; scores a few papers answered from the keys and in other right
and wrong forms.

    problems8to11_oracle.py PATH_TO_ch4paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")


def integer(text, lo, hi):
    assert PLAIN.match(text), repr(text)
    v = int(text)
    assert lo <= v <= hi, (text, lo, hi)
    return v


def vector(keys, first):
    return sp.Matrix([sp.Rational(keys[box(first + i)]) for i in range(4)])


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    # 8: eta_j's entry i in LabT3501(45 + 4(j - 1) + i)
    eta = [sp.Matrix([integer(label(p, "LabT3501", 45 + 4 * j + i), -3, 4) for i in range(1, 5)]) for j in range(3)]
    G = sp.Matrix.hstack(*eta)
    if G.rank() != 3:
        yield 8, "rank(eta1, eta2, eta3)", G.rank(), 3
    for i in range(10, 22):
        assert PLAIN.match(keys[box(i)]), keys[box(i)]
        if label(p, "LabT8Jd", i - 10) != keys[box(i)]:
            yield 8, f"LabT8Jd({i - 10})", label(p, "LabT8Jd", i - 10), keys[box(i)]
    basis = sp.Matrix.hstack(eta[0] - eta[1], eta[1] - eta[2])
    xi1, xi2, particular = vector(keys, 10), vector(keys, 14), vector(keys, 18)
    if sp.Matrix.hstack(basis, xi1, xi2).rank() != 2 or sp.Matrix.hstack(xi1, xi2).rank() != 2:
        yield 8, "basis", (list(xi1), list(xi2)), "two independent vectors of span(eta1-eta2, eta2-eta3)"
    if sp.Matrix.hstack(basis, particular - eta[2]).rank() != 2:
        yield 8, "particular solution", list(particular), "in eta3 + span"

    # 9: n - r, r < n and r <= m
    shape = label(p, "LabT3902")
    assert re.match(r"^[2-9]\*[3-9]$", shape), repr(shape)
    m, n = int(shape[0]), int(shape[2])
    r = integer(label(p, "LabT3904"), 2, min(m, n))
    if not r < n:
        yield 9, "rank", r, f"below {n}"
    if keys[box(22)] != str(n - r):
        yield 9, box(22), keys[box(22)], str(n - r)
    if label(p, "LabT9Jd", 0) != " " + str(n - r):
        yield 9, "LabT9Jd(0)", label(p, "LabT9Jd", 0), " " + str(n - r)

    # 10: m - r with 2 <= r < min(m, n)
    shape = label(p, "LabT31002")
    assert re.match(r"^[3-9]\*[3-9]$", shape), repr(shape)
    m, n = int(shape[0]), int(shape[2])
    r = integer(label(p, "LabT31004"), 2, min(m, n) - 1)
    if keys[box(23)] != str(m - r):
        yield 10, box(23), keys[box(23)], str(m - r)
    if label(p, "LabT10Jd", 0) != " " + str(m - r):
        yield 10, "LabT10Jd(0)", label(p, "LabT10Jd", 0), " " + str(m - r)

    # 11: rank and pivot columns of rref A, every other column by them
    A = sp.Matrix(4, 5, [integer(label(p, "LabT21202", k), -100, 100) for k in range(20)])
    R, pivots = A.rref()
    rank = len(pivots)
    if not 2 <= rank <= 4:
        yield 11, "rank", rank, "2..4"
    expected = {box(24): str(rank)}
    for t, c in enumerate(pivots):
        expected[box(25 + t)] = str(c + 1)
    if label(p, "LabTJd", 0) != str(rank):
        yield 11, "LabTJd(0)", label(p, "LabTJd", 0), str(rank)
    for t, c in enumerate(pivots):
        if label(p, "LabTJd", t + 1) != str(c + 1):
            yield 11, f"LabTJd({t + 1})", label(p, "LabTJd", t + 1), str(c + 1)
    others = [j for j in range(5) if j not in pivots]
    for e, q in enumerate(others):
        b = 29 + 9 * e
        expected[box(b)] = str(q + 1)
        for t, c in enumerate(pivots):
            expected[box(b + 2 * t + 1)] = str(R[t, q])
            expected[box(b + 2 * t + 2)] = str(c + 1)
        combination = sum((R[t, q] * A[:, c] for t, c in enumerate(pivots)), sp.zeros(4, 1))
        if combination != A[:, q]:
            yield 11, f"alpha{q + 1}", list(combination), list(A[:, q])
    for i in range(24, 56):
        if keys.get(box(i)) != expected.get(box(i)):
            yield 11, box(i), keys.get(box(i)), expected.get(box(i))


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    for p in papers[:20]:
        mine = box_keys(p, 10, 55)
        s = score(cli, p["seed"], mine)
        if s["TScore"][7:11] != [5, 5, 5, 9]:
            faults.append((p["seed"], "score", "keys", s["TScore"][7:11], [5, 5, 5, 9]))
        # Other right forms: xi1 doubled, xi2 negated, eta3 + (eta1 - eta2) =
        # eta1; a wrong count and a rank typed as a decimal.
        other = dict(mine)
        for i in range(4):
            other[box(10 + i)] = str(2 * int(mine[box(10 + i)]))
            other[box(14 + i)] = str(-int(mine[box(14 + i)]))
            other[box(18 + i)] = label(p, "LabT3501", 46 + i)
        other[box(22)] = mine[box(22)] + ".0"
        other[box(24)] = mine[box(24)] + ".0"
        s = score(cli, p["seed"], other)
        if s["TScore"][7:11] != [5, 0, 5, 9]:
            faults.append((p["seed"], "score", "other forms", s["TScore"][7:11], [5, 0, 5, 9]))
        # The same basis vector twice: only the first earns.
        twice = dict(mine)
        for i in range(4):
            twice[box(14 + i)] = mine[box(10 + i)]
        s = score(cli, p["seed"], twice)
        if s["TScore"][7] != 3:
            faults.append((p["seed"], "score", "basis twice", s["TScore"][7], 3))
    return report(faults, len(papers))


if __name__ == "__main__":
    sys.exit(main())
