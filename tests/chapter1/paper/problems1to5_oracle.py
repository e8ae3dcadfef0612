#!/usr/bin/python3
"""Decides the true/false statements of chapter-1 problems 1 to 5 with sympy
from the label captions as the sheet shows them, and compares them with the
answers the program's keys expect.

    problems1to5_oracle.py PATH_TO_ch1paper_cli [SEEDS]
"""
import functools
import sys

import sympy as sp
from sympy.combinatorics import Permutation

from ch1_sheet import coefficients, det, equation, expecting, label, perm_of, run


@functools.lru_cache(maxsize=None)
def row_times_cofactors_is_det(r, s):
    """a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 = D for a general 3rd-order D?"""
    g = sp.Matrix(3, 3, lambda i, j: sp.Symbol(f"g{i}{j}"))
    expansion = sum(g[r - 1, j] * g.cofactor(s - 1, j) for j in range(3))
    return sp.expand(expansion - det(g)) == 0


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    expect = expecting(p)

    # 1: parity of the permutation
    perm = perm_of(label(p, "Label16"))
    assert sorted(perm) == [1, 2, 3, 4]
    yield from expect(1, "Text6", "1" if Permutation([v - 1 for v in perm]).is_even else "0")

    # 2: the diagonal rule holds for orders 2 and 3 only
    n = int(label(p, "Label19"))
    assert 2 <= n <= 9
    yield from expect(2, "Text7", "1" if n <= 3 else "0")

    # 3: a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 equals D exactly when r = s
    r, s = int(label(p, "Label25")[0]), int(label(p, "Label29")[0])
    for j, name in enumerate(["Label25", "Label27", "Label33"], 1):
        assert label(p, name) == f"{r}{j}"
    for j, name in enumerate(["Label29", "Label31", "Label35"], 1):
        assert label(p, name) == f"{s}{j}"
    yield from expect(3, "Text8", "1" if row_times_cofactors_is_det(r, s) else "0")

    # 4: the homogeneous system has a nonzero solution
    m4 = sp.Matrix([coefficients(equation(label(p, n))[0]) for n in ("Label38", "Label39", "Label40")])
    yield from expect(4, "Text9", "1" if m4.nullspace() else "0")

    # 5: D2 after adding k times row p to row q and exchanging columns u, v
    d, pp, k, q, u, v, e = (int(label(p, n)) for n in
                            ("Label45", "Label47", "Label49", "Label51", "Label55", "Label57", "Label58"))
    assert k != 0 and pp != q and u != v
    base = sp.Matrix([[2, 1, 0, 3], [1, 4, 1, 0], [0, 2, 5, 1], [3, 0, 1, 6]])
    d1 = base.copy()
    d1[q - 1, :] = d1[q - 1, :] + k * d1[pp - 1, :]
    d2 = d1.copy()
    d2[:, u - 1], d2[:, v - 1] = d1[:, v - 1], d1[:, u - 1]
    factor = det(d2) / det(base)
    yield from expect(5, "Text10", "1" if factor * d == e else "0")


if __name__ == "__main__":
    sys.exit(run(check))
