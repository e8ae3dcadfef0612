#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the computation problems 30
to 33, keyed with sympy: 30's determinant, 31's inverse, 32's A from
AB - B = A, 33's inverse of A + c1E from the relation shown; bank 30 on
every paper; the papers that draw them scored with other right answers,
wrong boxes and a plus sign.

    computation30to33_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication, parse_expr, standard_transformations

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import (BLANK_LED, FRACTION, box, canonical, coefficient, expect, integer, label,  # noqa: E402
                             run, scoring_faults)

# A² + pA + qE = O as shown after "A²", and A + c1E: signed coefficient
# texts ("+", "-", "+5", "-5"); a term whose coefficient is 0 is left out.
COEFFICIENT = r"[+-](?:[2-9]|[1-9][0-9]+)?"
RELATION = re.compile(rf"^({COEFFICIENT})A(?:({COEFFICIENT})E)? = O$")
SHIFTED = re.compile(rf"^A({COEFFICIENT})E$")
A, E, X = sp.symbols("A E x")


def expression(text):
    """A typed linear expression in A and E ("-(A+3E)/5") as sympy reads it."""
    return parse_expr(text, local_dict={"A": A, "E": E},
                      transformations=standard_transformations + (implicit_multiplication,))


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]
    # Pool 11 holds bank 30 alone.
    if p["picks"][10] != 30:
        yield 30, "pool 11", p["picks"][10], 30

    # 30: the determinant shown, whose rows and columns hold at most one 0
    # each and which has an entry 1 or -1 to expand by.
    m = sp.Matrix(4, 4, [integer(label(p, "LabzhT30", i)) for i in range(16)])
    assert all(-10 <= v <= 9 for v in m), m
    for i in range(4):
        if list(m.row(i)).count(0) > 1 or list(m.col(i)).count(0) > 1:
            yield 30, "zeros", m, "at most one a row and a column"
    if not any(abs(v) == 1 for v in m):
        yield 30, "unit", m, "an entry 1 or -1"
    yield from expect(p, 30, [box(44)], "LabzhT30Jd", str(m.det()))

    # 31: A^-1 of the matrix shown blank-led, no entry 0.
    a = sp.Matrix(3, 3, [integer(label(p, "LabzhT31", i), BLANK_LED) for i in range(9)])
    assert all(v != 0 and -6 <= v <= 6 for v in a), a
    if a.det() == 0:
        yield 31, "det A", 0, "non-zero"
    else:
        inverse = a.inv()
        for i in range(9):
            assert FRACTION.match(keys[box(45 + i)]), keys[box(45 + i)]
            yield from expect(p, 31, [box(45 + i)], f"LabzhT31Jd({i})", canonical(inverse[i]))

    # 32: A = E + (B - E)^-1 from AB - B = A; B may hold zeros, B - E is
    # regular (Z16). LabzhT32(0) is the sheet's own relation, never written.
    if "LabzhT32(0)" in p["labels"]:
        yield 32, "LabzhT32(0)", label(p, "LabzhT32", 0), "not written"
    b = sp.Matrix(3, 3, [integer(label(p, "LabzhT32", i + 1), BLANK_LED) for i in range(9)])
    assert all(-6 <= v <= 6 for v in b), b
    n = b - sp.eye(3)
    if n.det() == 0:
        yield 32, "det(B - E)", 0, "non-zero"
    else:
        x = sp.eye(3) + n.inv()
        if x * b - b != x:
            yield 32, "AB - B = A", x, b
        for i in range(9):
            assert FRACTION.match(keys[box(54 + i)]), keys[box(54 + i)]
            yield from expect(p, 32, [box(54 + i)], f"LabzhT32Jd({i})", canonical(x[i]))

    # 33: p, q from the relation, c1 from A + c1E; c2 = p - c1 and
    # c3 = rem((x + c1)(x + c2), x² + px + q), so that
    # (A + c1E)(A + c2E) = c3E and (A + c2E)/c3 is the inverse.
    relation, shifted = RELATION.match(label(p, "LabzhT33", 0)), SHIFTED.match(label(p, "LabzhT33", 1))
    assert relation and shifted, (label(p, "LabzhT33", 0), label(p, "LabzhT33", 1))
    pp, q = coefficient(relation[1]), coefficient(relation[2]) if relation[2] else 0
    c1 = coefficient(shifted[1])
    c2 = pp - c1
    c3 = sp.rem((X + c1) * (X + c2), X ** 2 + pp * X + q, X)
    assert c3.is_number
    if c3 == 0:
        yield 33, "c3", 0, "non-zero"
        return
    assert all(v != 0 and -12 <= v <= 12 for v in (c1, c2, c3)), (c1, c2, c3)
    if label(p, "LabzhT33Jd", 2) != f"{c1}#{c2}#{c3}":
        yield 33, "LabzhT33Jd(2)", label(p, "LabzhT33Jd", 2), f"{c1}#{c2}#{c3}"
    yield from expect(p, 33, [box(63)], None, "是")
    inverse = (A + c2 * E) / c3
    if sp.expand(expression(keys[box(64)]) - inverse) != 0:
        yield 33, box(64), keys[box(64)], inverse
    for i, value in ((0, "1"), (1, keys[box(64)])):
        if label(p, "LabzhT33Jd", i) != value:
            yield 33, f"LabzhT33Jd({i})", label(p, "LabzhT33Jd", i), value


def scaled(key):
    """An unreduced form of a key: 24/2 for 12, " -2/6 " for -1/3."""
    num, _, den = key.partition("/")
    return f" {int(num) * 2}/{int(den or 1) * 2} "


def scaled_expression(c2, c3):
    """(A + c2E)/c3 with both sides doubled: "(-2A-6E)/10" for c3 = -5."""
    s = 1 if c3 > 0 else -1
    return f"({2 * s}A{2 * s * c2:+d}E)/{2 * abs(c3)}"


def scores(cli, papers):
    """Bank 30 (every paper) and the pick of pool 12 earn 10 from the keys
    and from other right answers, nothing from empty boxes; a wrong box of 31
    or 32 costs a point, a wrong first box of 33 two; a plus sign before an
    integer key earns nothing. The papers scored draw each of 31, 32, 33."""
    faults = []
    for p in papers:
        seed, pick = p["seed"], p["picks"][11]
        keys = {box(i): p["keys"][box(i)] for i in range(44, 65)}
        full = [10 if k in (30, pick) else 0 for k in range(30, 34)]
        c2, c3 = (int(v) for v in label(p, "LabzhT33Jd", 2).split("#")[1:])
        other = {box(i): scaled(keys[box(i)]) for i in range(44, 63)}
        other[box(63)] = " 1 "
        other[box(64)] = scaled_expression(c2, c3)
        one_wrong = {**keys, box(45): "7/11", box(54): "7/11", box(63): "否"}
        cases = [
            ("keys", keys, full),
            ("other right answers", {**keys, **other}, full),
            ("empty", {}, [0] * 4),
            ("one box wrong", one_wrong, [10, 9 if pick == 31 else 0, 9 if pick == 32 else 0, 8 if pick == 33 else 0]),
            ("plus sign", {**keys, box(44): "+" + keys[box(44)]}, [0] + full[1:]),
        ]
        faults += scoring_faults(cli, seed, range(30, 34), cases)
    drawn = {p["picks"][11] for p in papers}
    if not drawn >= {31, 32, 33}:
        faults.append(("-", "30-33", "drawn among the scored papers", sorted(drawn), [31, 32, 33]))
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 30))
