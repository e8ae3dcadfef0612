#!/usr/bin/python3
"""Oracle for chapter-5 problems 16 and 17, independent of the program.

Problem 16: the matrix A = (a, c; 0, d) behind the figures (the printer's
captions T16Matrix(0..3), row by row, and the question T16Kind; the sheet
draws them and shows no text of them) has two distinct eigenvalues; the key
is one of them (kind 1), the sign of their sum (2), of their product (3) or
of the trace (4), all taken with sympy.
Problem 17: A = [a b; b a] as the sheet shows it (Labch5T17(0..3)); its
eigenvalues a + b > 0 (eigenvector (1, 1)) and a - b, the definiteness code
(1 positive definite, 2 negative definite, 3 indefinite) and the semi-axes
1/sqrt(|l|) rounded half up to three decimals, in either order.
A few papers are also scored through the printer: either eigenvalue, the
semi-axes in both orders, and the same semi-axis twice.

usage: problems16to17_oracle.py PATH_TO_ch5paper_cli [SEEDS]
"""
import os
import sys

from sympy import Matrix, Rational, floor, sign, sqrt

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, faults_of, read_papers, report, score  # noqa: E402

BOX16 = "Txtch5T16"
BOX17 = ["Txtch5T17(%d)" % i for i in range(3)]


def matrix16(p):
    m = [int(p["labels"]["T16Matrix(%d)" % i]) for i in range(4)]
    return Matrix([[m[0], m[1]], [m[2], m[3]]]), int(p["labels"]["T16Kind"])


def check16(p):
    A, kind = matrix16(p)
    faults = []
    if A[1, 0] != 0 or A[0, 0] not in (-1, 1) or A[1, 1] not in (-2, -1, 1, 2) or A[0, 1] not in (-1, 1):
        faults.append((16, "draw out of range", list(A), None))
    eig = A.eigenvals()
    if len(eig) != 2:
        faults.append((16, "eigenvalues not distinct", list(A), eig))
    values = list(eig)
    expected = {1: values, 2: [sign(sum(values))], 3: [sign(values[0] * values[1])], 4: [sign(A.trace())]}[kind]
    key = p["keys"][BOX16]
    if Rational(key) not in expected:
        faults.append((16, "key kind %d" % kind, key, expected))
    return faults


def semi_axis(l):
    return floor(1000 / sqrt(abs(l)) + Rational(1, 2)) / 1000


def matrix17(p):
    e = [Rational(p["labels"]["Labch5T17(%d)" % i]) for i in range(4)]
    return Matrix([[e[0], e[1]], [e[2], e[3]]])


def check17(p):
    A = matrix17(p)
    faults = []
    if A != A.T or A[0, 0] != A[1, 1]:
        faults.append((17, "not [a b; b a]", list(A), None))
    l1 = A[0, 0] + A[0, 1]
    l2 = A[0, 0] - A[0, 1]
    if A * Matrix([1, 1]) != l1 * Matrix([1, 1]) or A * Matrix([1, -1]) != l2 * Matrix([1, -1]):
        faults.append((17, "eigenvectors", list(A), None))
    if sorted(A.eigenvals()) != sorted({l1, l2}) or l1 not in range(1, 6) or abs(l2) not in range(2, 8) \
            or abs(l2) == l1:
        faults.append((17, "eigenvalues", (l1, l2), None))
    values = list(A.eigenvals())
    code = 1 if all(v > 0 for v in values) else 2 if all(v < 0 for v in values) else 3
    keys = [p["keys"][b] for b in BOX17]
    if Rational(keys[0]) != code:
        faults.append((17, "code", keys[0], code))
    axes = sorted(semi_axis(v) for v in values)
    if sorted(Rational(k) for k in keys[1:]) != axes:
        faults.append((17, "semi-axes", keys[1:], axes))
    return faults


def scored(cli, p):
    """Alternative right answers earn through the printer's scorer (TScore
    is listed from problem 1 on)."""
    A, kind = matrix16(p)
    B = matrix17(p)
    faults = []
    answers16 = [str(v) for v in A.eigenvals()] if kind == 1 else [p["keys"][BOX16]]
    for text in answers16:
        points = score(cli, p["seed"], {BOX16: " %s.0 " % text})["TScore"][15]
        if points != 5:
            faults.append((16, "scored", text, points))
    axes = [semi_axis(v) for v in B.eigenvals()]
    code = p["keys"][BOX17[0]]
    texts = ["%.3f" % float(a) for a in reversed(axes)]
    full = score(cli, p["seed"], {BOX17[0]: code, BOX17[1]: texts[0], BOX17[2]: texts[1]})["TScore"][16]
    twice = score(cli, p["seed"], {BOX17[0]: code, BOX17[1]: texts[0], BOX17[2]: texts[0]})["TScore"][16]
    if (full, twice) != (5, 4):
        faults.append((17, "scored", texts, (full, twice)))
    return faults


def main():
    cli, count = arguments()
    papers = read_papers(cli, count)
    faults = faults_of(papers, lambda p: check16(p) + check17(p))
    faults += faults_of(papers[:12], lambda p: scored(cli, p))
    kinds = {int(p["labels"]["T16Kind"]) for p in papers}
    shapes = {Rational(p["keys"][BOX17[0]]) for p in papers}
    if count >= 100 and (kinds != {1, 2, 3, 4} or shapes != {1, 3}):
        faults.append((0, 0, "coverage", (kinds, shapes), None))
    return report(faults, count)


if __name__ == "__main__":
    sys.exit(main())
