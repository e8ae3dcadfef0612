#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the computation problems 34
to 37, keyed with sympy: 34's reduced row echelon form, 35's rank and
echelon form, 36's X = A^-1 B, 37's general solution read from its
equation texts; the papers that draw them scored with other right answers
and with the wrong boxes the rules price.

    computation34to37_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import sys

import sympy as sp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "chapter3", "paper"))
from bank_oracle_kit import (FRACTION, box, canonical, equation, equation_text, expect_each, integer,  # noqa: E402
                             key_values, label, rank, run, scoring_faults)
from problems9to13_oracle import in_echelon_form  # noqa: E402


def integers(p, name, count, low, high):
    values = [integer(label(p, name, i)) for i in range(count)]
    assert all(low <= v <= high for v in values), (name, values)
    return values


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""

    # 34: the reduced row echelon form of A.
    a = sp.Matrix(3, 4, integers(p, "LabzhT34", 12, -3, 3))
    reduced = [canonical(v) for v in a.rref()[0]]
    yield from expect_each(p, 34, [box(65 + i) for i in range(12)], [f"LabzhT34Jd({i})" for i in range(12)], reduced)

    # 35: the rank of A; the key labels hold an echelon form of A (not
    # normalised) with as many non-zero rows.
    entries = integers(p, "LabzhT35", 20, -30, 30)
    assert all(-5 <= v <= 3 for v in entries[:10]), entries
    a = sp.Matrix(4, 5, entries)
    r = rank(a)
    yield from expect_each(p, 35, [box(77)], ["LabzhT35Jd(20)"], [str(r)])
    texts = [label(p, "LabzhT35Jd", i) for i in range(20)]
    if not all(FRACTION.match(t) for t in texts):
        yield 35, "echelon texts", texts, "canonical fractions"
    else:
        e = sp.Matrix(4, 5, [sp.Rational(t) for t in texts])
        nonzero = sum(1 for i in range(4) if any(e[i, j] != 0 for j in range(5)))
        if not in_echelon_form(e) or nonzero != r or rank(a.col_join(e)) != r:
            yield 35, "echelon form", texts, "a row echelon form of A"

    # 36: X = A^-1 B; A invertible (redrawn whole while singular).
    ab = integers(p, "LabzhT36", 15, -6, 6)
    a, b = sp.Matrix(3, 3, ab[:9]), sp.Matrix(3, 2, ab[9:])
    if a.det() == 0:
        yield 36, "det A", 0, "not 0"
    else:
        x = [canonical(v) for v in a.inv() * b]
        yield from expect_each(p, 36, [box(78 + i) for i in range(6)], [f"LabzhT36Jd({i})" for i in range(6)], x)

    # 37: the system from its equation texts; rank A = rank (A|b) = 2; the
    # null space with 1 and 0 at the free unknowns and the particular
    # solution with 0 there.
    rows = [equation(label(p, "LabzhT37", i)) for i in range(3)]
    for i, row in enumerate(rows):
        if label(p, "LabzhT37", i) != equation_text(row):
            yield 37, f"LabzhT37({i})", label(p, "LabzhT37", i), equation_text(row)
        for j in range(5):
            if label(p, "LabzhT37Jd", 12 + 5 * i + j) != str(row[j]):
                yield 37, f"LabzhT37Jd({12 + 5 * i + j})", label(p, "LabzhT37Jd", 12 + 5 * i + j), row[j]
    for row in rows[:2]:
        assert all(1 <= abs(v) <= 6 for v in row) and sum(v < 0 for v in row) == 2, row
    assert rows[2] == [3 * q - 2 * s for s, q in zip(rows[0], rows[1])], rows
    m = sp.Matrix(rows)
    coefficients, rhs = m[:, :4], m[:, 4]
    if rank(coefficients) != 2 or rank(m) != 2:
        yield 37, "ranks", (rank(coefficients), rank(m)), (2, 2)
        return
    null = coefficients.nullspace()
    solution, params = coefficients.gauss_jordan_solve(rhs)
    particular = solution.subs({t: 0 for t in params})
    vectors = [null[0], null[1], particular]
    expected = [canonical(v[i]) for v in vectors for i in range(4)]
    yield from expect_each(p, 37, [box(84 + i) for i in range(12)], [f"LabzhT37Jd({i})" for i in range(12)], expected)


def scores(cli, papers):
    """The pool-13 problem of each paper earns 10 from the keys and from
    other right answers (blanks around 34 to 36, another basis and another
    particular solution in 37), nothing from empty boxes; "+r" in 35 and a
    second vector proportional to the first in 37 cost what the rules say."""
    faults = []
    for p in papers:
        seed = p["seed"]
        k = p["picks"][12]
        keys = {box(i): p["keys"][box(i)] for i in range(65, 96)}
        other = {b: " %s " % keys[b] for b in map(box, range(65, 84))}
        xi1, xi2, eta = (key_values(p, first, 4) for first in (84, 88, 92))
        for i in range(4):
            other[box(84 + i)] = str(xi1[i] + xi2[i])
            other[box(88 + i)] = str(-3 * xi2[i])
            other[box(92 + i)] = str(eta[i] - xi1[i])
        proportional = {box(88 + i): str(2 * xi1[i]) for i in range(4)}
        wrong = {
            34: {box(65): keys[box(65)] + "0", box(66): "", box(67): "abc"},
            35: {box(77): "+" + keys[box(77)]},
            36: {box(78): "", box(79): keys[box(79)] + "/1"},
            37: proportional,
        }
        full = [10 if k == j else 0 for j in range(34, 38)]
        cases = [
            ("keys", keys, full),
            ("other right answers", {**keys, **other}, full),
            ("empty", {}, [0] * 4),
            ("wrong boxes", {**keys, **wrong[k]}, [{34: 4, 35: 0, 36: 6, 37: 6}[k] if j == k else 0
                                                   for j in range(34, 38)]),
        ]
        faults += scoring_faults(cli, seed, range(34, 38), cases)
    drawn = {p["picks"][12] for p in papers}
    if drawn != {34, 35, 36, 37}:
        faults.append(("-", "34-37", "drawn among the scored papers", sorted(drawn), [34, 35, 36, 37]))
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 24))
