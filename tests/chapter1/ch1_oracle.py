#!/usr/bin/python3
"""Recomputes the keys of chapter-1 problems 1 to 17 with sympy from the label
captions as the sheet shows them, and compares them with the answers the
program's keys expect; also checks the properties the draws promise.

    ch1_oracle.py PATH_TO_ch1_paper_cli [SEEDS]
"""
import functools
import os
import sys

import sympy as sp
from sympy.combinatorics import Permutation
from sympy.polys.matrices import DomainMatrix
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from paper_oracle import arguments, faults_of, label, read_papers, report  # noqa: E402

x, y, z, a = sp.symbols("x y z a")
NAMES = {"x": x, "y": y, "z": z, "a": a}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)


def det(m):
    """Determinant over the matrix's own domain (ZZ, ZZ[x], ZZ[a], ...): far
    quicker than Matrix.det on these many small matrices."""
    dm = DomainMatrix.from_Matrix(m)
    return dm.domain.to_sympy(dm.det())


def expr(text):
    text = text.replace(" ", "")
    return sp.Integer(0) if text == "" else parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def equation(text):
    """Left side as an expression and right side as a number."""
    left, right = text.split("=")
    return sp.expand(expr(left)), sp.Integer(int(right.replace(" ", "")))


def coefficients(lhs, variables=(x, y, z)):
    poly = sp.Poly(lhs, *variables)
    assert poly.total_degree() <= 1, lhs
    return [poly.coeff_monomial(v) for v in variables]


def perm_of(text):
    return [int(t) for t in text.split()]


def inversions(perm):
    return Permutation([v - 1 for v in perm]).inversions()


@functools.lru_cache(maxsize=None)
def row_times_cofactors_is_det(r, s):
    """a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 = D for a general 3rd-order D?"""
    g = sp.Matrix(3, 3, lambda i, j: sp.Symbol(f"g{i}{j}"))
    expansion = sum(g[r - 1, j] * g.cofactor(s - 1, j) for j in range(3))
    return sp.expand(expansion - det(g)) == 0


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    def expect(problem, box, value):
        if keys[box] != value:
            yield problem, box, keys[box], value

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

    # 16, 17: dependence and |det| of the shown vectors
    for problem, name, size in ((16, "Labch1t16", 2), (17, "Labch1t17", 3)):
        mv = sp.Matrix(size, size, [int(label(p, name, i)) for i in range(size * size)])
        dv = det(mv)
        yield from expect(problem, f"Txtch1T{problem}(0)", "1" if mv.rank() < size else "0")
        yield from expect(problem, f"Txtch1T{problem}(1)", str(abs(dv)))

    assert 1 <= p["picture"] <= 8
    yield from expect(18, "Txtch1T18", "0" if p["picture"] in (2, 6) else "1")


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    return report(faults, len(papers), "seed %s: problem %s %s: program %r, oracle %r", most=None)


if __name__ == "__main__":
    sys.exit(main())
