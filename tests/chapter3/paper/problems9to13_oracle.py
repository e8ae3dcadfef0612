#!/usr/bin/python3
"""Recomputes the keys of chapter-3 problems 9 to 13 with sympy from the label
captions as the sheet shows them and compares them with the answers the
program's keys expect; checks the text forms of the captions and the
properties the draws promise; scores a few papers answered from the keys.

    problems9to13_oracle.py PATH_TO_ch3paper_cli [SEEDS]
"""
import os
import re
import sys
from math import comb

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, faults_of, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")
RELATIONS = {"R(A , B) ≤ ": "sum", "R(A + B) ≤ ": "sum", "R(A B) ≤ ": "min"}


def integer(text, lo, hi):
    assert PLAIN.match(text), repr(text)
    v = int(text)
    assert lo <= v <= hi, (text, lo, hi)
    return v


def fraction(text):
    assert FRACTION.match(text), repr(text)
    return sp.Rational(text)


def in_echelon_form(E):
    """Leading entries step strictly right and zero rows stand last."""
    last = -1
    seen_zero = False
    for i in range(E.rows):
        nz = [j for j in range(E.cols) if E[i, j] != 0]
        if not nz:
            seen_zero = True
            continue
        if seen_zero or nz[0] <= last:
            return False
        last = nz[0]
    return True


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    # 9: a + b, or the smaller rank for a product
    a = integer(label(p, "LabT3902"), 2, 9)
    b = integer(label(p, "LabT3904"), 2, 9)
    relation = label(p, "LabT3906")
    assert relation in RELATIONS, repr(relation)
    bound = a + b if RELATIONS[relation] == "sum" else min(a, b)
    yield from expect(9, box(17), str(bound))
    if label(p, "LabT9Jd", 0) != keys[box(17)]:
        yield 9, "LabT9Jd(0)", label(p, "LabT9Jd", 0), keys[box(17)]

    # 10: C(m, k) C(n, k)
    shape = label(p, "LabT31002")
    assert re.match(r"^[2-5]\*[2-5]$", shape), repr(shape)
    m, n = int(shape[0]), int(shape[2])
    k = integer(label(p, "LabT31004"), 2, min(m, n))
    yield from expect(10, box(18), str(comb(m, k) * comb(n, k)))

    # 11: the reduced row echelon form
    A = sp.Matrix(3, 4, [integer(label(p, "LabT21102", i), -3, 3) for i in range(12)])
    R = A.rref()[0]
    for i in range(12):
        assert FRACTION.match(keys[box(19 + i)]), keys[box(19 + i)]
        yield from expect(11, box(19 + i), str(R[i]))

    # 12: the rank, and the shown echelon form is one of A
    A = sp.Matrix(4, 5, [integer(label(p, "LabT21202", i), -24, 24) for i in range(20)])
    E = sp.Matrix(4, 5, [fraction(label(p, "LabTJd", i)) for i in range(20)])
    rank = A.rank()
    yield from expect(12, box(31), str(rank))
    if label(p, "LabTJd", 20) != str(rank):
        yield 12, "LabTJd(20)", label(p, "LabTJd", 20), str(rank)
    if not in_echelon_form(E):
        yield 12, "echelon form", E.tolist(), "in echelon form"
    if E.rank() != rank or A.col_join(E).rank() != rank:
        yield 12, "row equivalence", E.tolist(), "the row space of A"
    if rank > 4 or rank < 0:
        yield 12, "rank", rank, "0..4"

    # 13: A^-1
    A = sp.Matrix(3, 3, [integer(label(p, "LabT21205", i), -6, 6) for i in range(1, 10)])
    if A.det() == 0:
        yield 13, "det A", 0, "non-zero"
        return
    X = A.inv()
    for i in range(9):
        assert FRACTION.match(keys[box(32 + i)]), keys[box(32 + i)]
        yield from expect(13, box(32 + i), str(X[i]))
        if label(p, "LabT13Jd", i) != keys[box(32 + i)]:
            yield 13, f"LabT13Jd({i})", label(p, "LabT13Jd", i), keys[box(32 + i)]


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    # The keys as typed earn full points; one box of problem 11 and two of
    # problem 13 typed in an equivalent but other form cost 1 and 3 points.
    for p in papers[:20]:
        mine = box_keys(p, 17, 40)
        s = score(cli, p["seed"], mine)
        if s["TScore"][8:13] != [5, 5, 9, 9, 9]:
            faults.append((p["seed"], "score", "keys", s["TScore"][8:13], [5, 5, 9, 9, 9]))
        other = dict(mine)
        other[box(19)] = mine[box(19)] + ".0" if "/" not in mine[box(19)] else "2*" + mine[box(19)]
        for i in (32, 33):
            other[box(i)] = " +" + mine[box(i)]
        s = score(cli, p["seed"], other)
        if s["TScore"][10:13:2] != [8, 6]:
            faults.append((p["seed"], "score", "other forms", s["TScore"][10:13:2], [8, 6]))
    return report(faults, len(papers))


if __name__ == "__main__":
    sys.exit(main())
