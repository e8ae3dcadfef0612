#!/usr/bin/python3
"""Recomputes the keys of chapter-1 problems 11 to 15 with sympy from the label
captions as the sheet shows them, compares them with the answers the
program's keys expect and checks the properties the draws promise.

    problems11to15_oracle.py PATH_TO_ch1paper_cli [SEEDS]
"""
import sys

import sympy as sp

from ch1_sheet import a, coefficients, det, equation, expecting, expr, label, run, x


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    expect = expecting(p)
    keys = p["keys"]

    # 11: 4th-order determinant, and the shape the worked solution relies on
    m11 = sp.Matrix(4, 4, [int(label(p, "Label7", i)) for i in range(16)])
    assert all(list(m11.row(i)).count(0) <= 1 for i in range(4)), m11
    assert all(list(m11.col(j)).count(0) <= 1 for j in range(4)), m11
    assert any(abs(v) == 1 for v in m11), m11
    assert all(-10 <= v <= 9 for v in m11), m11
    yield from expect(11, "Text1", str(det(m11)))

    # 12: the unique solution, as canonical fractions
    rows = [equation(label(p, n, 0)) for n in ("Label91", "Label90", "Label89")]
    m12 = sp.Matrix([coefficients(lhs) for lhs, _ in rows])
    rhs = sp.Matrix([r for _, r in rows])
    assert det(m12) != 0, m12
    sol = m12.LUsolve(rhs)
    for box, value in zip(("Text14", "Text15", "Text16"), sol):
        yield from expect(12, box, str(sp.Rational(value)))

    # 13: degree and leading coefficient of det M(x)
    m13 = sp.Matrix(4, 4, [expr(label(p, "Label7", i)) for i in range(16, 32)])
    texts = [label(p, "Label7", i) for i in range(16, 32)]
    assert not any(t.endswith("0x") or t == "0x" for t in texts), texts
    for r in range(3):
        assert sum("x" in texts[4 * r + c] for c in range(4)) == 2, texts
    poly = sp.Poly(sp.expand(det(m13)), x)
    yield from expect(13, "Text17", str(poly.degree()))
    yield from expect(13, "Text18", str(poly.LC()))

    # 14: sum of the minors of row k
    m14 = sp.Matrix(4, 4, [int(label(p, "Label7", i)) for i in range(32, 48)])
    k = int(label(p, "Label92", 3))
    yield from expect(14, "Text20", str(sum(det(m14.minor_submatrix(k - 1, j)) for j in range(4))))
    assert keys["Text20"] == label(p, "Lab14Jd")

    # 15: the values of a for which the system has nonzero solutions
    m15 = sp.Matrix([coefficients(equation(label(p, n, 1))[0]) for n in ("Label94", "Label95", "Label96")])
    roots = sp.roots(sp.Poly(det(m15), a))
    assert len(roots) == 3 and all(mult == 1 and r.is_integer for r, mult in roots.items()), roots
    assert any(r < 0 for r in roots), roots
    key = [keys[b] for b in ("Text21", "Text22", "Text23")]
    if sorted(int(v) for v in key) != sorted(int(r) for r in roots):
        yield 15, "Text21..23", key, sorted(roots)
    assert label(p, "Lab15Jd", 12) == ",".join(key)
    shown = m15 + a * sp.eye(3)  # the matrix A of the hidden labels
    assert shown == sp.Matrix(3, 3, [int(label(p, "Lab15Jd", i)) for i in range(9)]), shown


if __name__ == "__main__":
    sys.exit(run(check))
