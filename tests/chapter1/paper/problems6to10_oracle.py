#!/usr/bin/python3
"""Recomputes the keys of chapter-1 problems 6 to 10 with sympy from the label
captions as the sheet shows them, and compares them with the answers the
program's keys expect.

    problems6to10_oracle.py PATH_TO_ch1paper_cli [SEEDS]
"""
import sys

import sympy as sp
from sympy.combinatorics import Permutation

from ch1_sheet import det, expecting, inversions, label, perm_of, run


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    expect = expecting(p)
    keys = p["keys"]

    # 6: inversion number
    perm = perm_of(label(p, "Label9"))
    assert sorted(perm) == list(range(1, len(perm) + 1)) and 5 <= len(perm) <= 8
    yield from expect(6, "Text5", str(inversions(perm)))

    # 7: n! terms
    n = int(label(p, "Label62"))
    yield from expect(7, "Text11", str(sp.factorial(n)))

    # 8: sign of a_1i a_2j a_3k
    cols = [int(label(p, n)[1]) for n in ("Label66", "Label69", "Label71")]
    assert [label(p, n)[0] for n in ("Label66", "Label69", "Label71")] == ["1", "2", "3"]
    yield from expect(8, "Text12", "+" if Permutation([c - 1 for c in cols]).is_even else "-")

    # 9: cofactor A_rs
    m9 = sp.Matrix(3, 3, [int(label(p, "Label78", i)) for i in range(9)])
    rs = label(p, "Label80")
    assert label(p, "Label83") == rs
    yield from expect(9, "Text13", str((-1) ** (int(rs[0]) + int(rs[1])) * det(m9.minor_submatrix(int(rs[0]) - 1, int(rs[1]) - 1))))

    # 10: the determinant with one value on the diagonal
    m10 = sp.Matrix(3, 3, [int(label(p, "Label78", i)) for i in range(9, 18)])
    yield from expect(10, "Text19", str(det(m10)))
    assert keys["Text19"] == label(p, "Lab10Jd")


if __name__ == "__main__":
    sys.exit(run(check))
