#!/usr/bin/python3
"""Recomputes the keys of chapter-2 problems 9 to 11 with sympy from the label
captions as the sheet shows them and compares them with the answers the
program's keys expect; checks the text forms of the captions and the
properties the draws promise; scores a few papers answered from the keys.

    problems9to11_oracle.py PATH_TO_ch2paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, faults_of, label, read_papers, report, score  # noqa: E402

a, b, c = sp.symbols("a b c")
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
BLANK_LED = re.compile(r"^( (0|[1-9][0-9]*)|-[1-9][0-9]*)$")
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")
# One term of an equation: a signed multiple of a letter, a coefficient 1 as
# its sign alone.
TERM = re.compile(r"[+-]?[1-9]?[abc]")


def integer(text, form):
    assert form.match(text), repr(text)
    return int(text)


def coefficients(text, variable):
    """The coefficients of a, b, c in "x = ..." as the sheet shows it."""
    head = f"{variable} = "
    assert text.startswith(head), repr(text)
    rhs = text[len(head):]
    # The shown form: the terms in the order a, b, c, no blanks, no "+" in
    # front, every later term signed.
    terms = TERM.findall(rhs)
    assert "".join(terms) == rhs and 1 <= len(terms) <= 3, repr(text)
    letters = "".join(t[-1] for t in terms)
    assert letters == "".join(sorted(set(letters))), repr(text)
    assert not terms[0].startswith("+"), repr(text)
    assert all(t[0] in "+-" for t in terms[1:]), repr(text)
    expr = parse_expr(rhs.replace(" ", "") or "0", local_dict={"a": a, "b": b, "c": c},
                      transformations=TRANSFORMS)
    poly = sp.Poly(expr, a, b, c)
    assert poly.total_degree() <= 1 and poly.coeff_monomial(1) == 0, repr(text)
    return [poly.coeff_monomial(v) for v in (a, b, c)]


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    # 9: X = A^-1 B
    e = [integer(label(p, "LabT2902", i), PLAIN) for i in range(8)]
    A = sp.Matrix(2, 2, e[:4])
    B = sp.Matrix(2, 2, e[4:])
    assert all(-9 <= v <= 9 for v in e), e
    if A.det() == 0:
        yield 9, "det A", 0, "non-zero"
        return
    X = A.inv() * B
    for i in range(4):
        assert FRACTION.match(keys[box(13 + i)]), keys[box(13 + i)]
        yield from expect(9, box(13 + i), str(sp.Rational(X[i])))
        if label(p, "LabT9Jd", i) != keys[box(13 + i)]:
            yield 9, f"LabT9Jd({i})", label(p, "LabT9Jd", i), keys[box(13 + i)]

    # 10: the coefficient matrix of the two equations
    rows = [coefficients(label(p, "LabT21002"), "x"), coefficients(label(p, "LabT21003"), "y")]
    for r, row in enumerate(rows):
        if all(v == 0 for v in row):
            yield 10, f"row {r + 1}", "all zero", "an equation"
        for j, v in enumerate(row):
            assert -9 <= v <= 9, row
            yield from expect(10, box(17 + 3 * r + j), str(v))

    # 11: k1·AB + (k2·C)^T and |2C^T C|
    v = [integer(label(p, "LabT21102", k), BLANK_LED) for k in range(26)]
    assert all(-9 <= x <= 9 for x in v), v
    A = sp.Matrix(2, 4, v[:8])
    B = sp.Matrix(4, 3, v[8:20])
    C = sp.Matrix(3, 2, v[20:])
    k1 = integer(label(p, "LabT21129"), PLAIN)
    k2 = integer(label(p, "LabT21131"), PLAIN)
    assert 2 <= k1 <= 9 and 2 <= abs(k2) <= 9, (k1, k2)
    M = k1 * A * B + (k2 * C).T
    for i, n in enumerate((23, 24, 25, 27, 28, 29)):
        yield from expect(11, box(n), str(M[i]))
    yield from expect(11, box(39), str((2 * C.T * C).det()))
    for n in [26] + list(range(30, 39)):
        yield from expect(11, box(n), "")


def unreduced(key):
    """The key typed as an unreduced fraction (problem 9 accepts it)."""
    num, _, den = key.partition("/")
    return f"{int(num) * 3}/{int(den or 1) * 3}"


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    # The keys as typed earn the problems' full points; so does problem 9
    # typed unreduced, and nothing else on the paper earns from these boxes.
    for p in papers[:20]:
        mine = box_keys(p, 13, 39)
        for answers in (mine, {**mine, **{box(13 + i): unreduced(mine[box(13 + i)]) for i in range(4)}}):
            s = score(cli, p["seed"], answers)
            if s["TScore"][8:11] != [5, 5, 9]:
                faults.append((p["seed"], "9 to 11", "score", s["TScore"][8:11], [5, 5, 9]))
        s = score(cli, p["seed"], {box(13 + i): "1.5" for i in range(4)})
        if s["TScore"][8] != 0:
            faults.append((p["seed"], 9, "score of 1.5", s["TScore"][8], 0))
    return report(faults, len(papers))


if __name__ == "__main__":
    sys.exit(main())
