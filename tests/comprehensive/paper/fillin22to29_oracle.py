#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the fill-in problems 22 to 29,
keyed with sympy on matrices of the ranks and values shown: ranks after row
and column operations, 23's conditions, the bounds of 24, the roots of 25
and 29, 26's general solution, a null space, 28's |f(A)|; the papers that
draw them scored with other right answers and plus signs.

    fillin22to29_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import (box, canonical, coefficient, expect, integer, label, rank, run,  # noqa: E402
                             scoring_faults)

FORMS = ["R(A)=R(A,b)", "r(A)=r(A,b)", "r(A,b)=r(A)", "R(A,b)=R(A)"]
A = sp.Symbol("a")


def matrix_of_rank(rows, cols, r):
    """A rows x cols integer matrix of rank r: a sum of r outer products."""
    m = sp.zeros(rows, cols)
    for t in range(r):
        u = sp.Matrix([(i + 1) ** t for i in range(rows)])
        v = sp.Matrix([[(j + 2) ** t for j in range(cols)]])
        m += u * v
    assert rank(m) == r
    return m


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    keys = p["keys"]

    # 22: R(C) after row q += s row p and a column operation on a matrix of
    # rank r; the receiving row is another row (Z11).
    r, row_p, s, row_q = (integer(label(p, "LabzhT22", i)) for i in range(4))
    assert 2 <= r <= 6 and 1 <= row_p <= 9 and 1 <= row_q <= 9 and 1 <= abs(s) <= 9, (r, row_p, s, row_q)
    if row_p == row_q:
        yield 22, "rows", (row_p, row_q), "two rows"
    column = label(p, "LabzhT22", 4)
    times = re.fullmatch(r"第 ([1-9]) 列乘以 ([1-9])", column)
    swap = re.fullmatch(r"交换第 ([1-9]) 列和第 ([1-9]) 列", column)
    assert times or swap, repr(column)
    m = matrix_of_rank(9, 9, r)
    m[row_q - 1, :] += s * m[row_p - 1, :]
    if times:
        m[:, int(times[1]) - 1] *= int(times[2])
    else:
        i, j = int(swap[1]) - 1, int(swap[2]) - 1
        m[:, i], m[:, j] = m[:, j].copy(), m[:, i].copy()
    yield from expect(p, 22, [box(25)], "LabzhT22Jd", str(rank(m)))

    # 23: the condition of the variant shown.
    shown = (label(p, "LabzhT23", 0), label(p, "LabzhT23", 1))
    assert shown in (("x = 0", "有非零解"), ("x = b", "有解")), shown
    forms = ["R(A)<n"] if shown[0] == "x = 0" else FORMS
    if label(p, "LabzhT23Jd") != ",".join(forms):
        yield 23, "LabzhT23Jd", label(p, "LabzhT23Jd"), ",".join(forms)
    if keys.get(box(26)) not in forms:
        yield 23, box(26), keys.get(box(26)), forms

    # 24: the least upper bound of R(A, B), R(A + B) or R(AB), each reached
    # by a pair of matrices of ranks a and b.
    ra, rb = integer(label(p, "LabzhT24", 0)), integer(label(p, "LabzhT24", 1))
    assert 2 <= ra <= 9 and 2 <= rb <= 9, (ra, rb)
    relation = label(p, "LabzhT24", 2)
    a_ = sp.diag(sp.eye(ra), sp.zeros(rb))
    if relation == "R(A , B) ≤ ":
        reached = rank(a_.row_join(sp.diag(sp.zeros(ra), sp.eye(rb))))
    elif relation == "R(A + B) ≤ ":
        reached = rank(a_ + sp.diag(sp.zeros(ra), sp.eye(rb)))
    else:
        assert relation == "R(A B) ≤ ", repr(relation)
        reached = rank(a_ * sp.diag(sp.eye(rb), sp.zeros(ra)))
    yield from expect(p, 24, [box(27)], "LabzhT24Jd", str(reached))

    # 25: the a that makes the columns dependent, the only root of the
    # determinant, which the key label also writes out.
    cells = [label(p, "LabzhT25", i) for i in range(9)]
    assert cells[6] == "a", cells
    M = sp.Matrix(3, 3, lambda i, j: A if (i, j) == (0, 2) else integer(cells[3 * j + i]))
    assert all(1 <= M[i, j] <= 8 for i in range(3) for j in range(2)), M
    det = sp.expand(M.det())
    roots = sp.solve(det, A)
    if len(roots) != 1:
        yield 25, "roots", roots, "one"
    else:
        yield from expect(p, 25, [box(28)], "LabzhT25Jd(0)", str(roots[0]))
    shown_det = sp.sympify(re.sub(r"(\d)a", r"\1*a", label(p, "LabzhT25Jd", 1)), locals={"a": A})
    if sp.expand(shown_det - det) != 0:
        yield 25, "LabzhT25Jd(1)", label(p, "LabzhT25Jd", 1), det

    # 26: alpha1 - alpha2, alpha2 - alpha3 (two independent solutions of the
    # homogeneous system, the three given ones being independent) and alpha3.
    alphas = [sp.Matrix([integer(label(p, "LabzhT26", 4 * j + i)) for i in range(4)]) for j in range(3)]
    assert all(-4 <= v <= 4 for a in alphas for v in a), alphas
    if rank(sp.Matrix.hstack(*alphas)) != 3:
        yield 26, "independent", rank(sp.Matrix.hstack(*alphas)), 3
    general = [alphas[0] - alphas[1], alphas[1] - alphas[2], alphas[2]]
    if rank(sp.Matrix.hstack(general[0], general[1])) != 2:
        yield 26, "basis", rank(sp.Matrix.hstack(general[0], general[1])), 2
    for v in range(3):
        for i in range(4):
            yield from expect(p, 26, [box(29 + 4 * v + i)], f"LabzhT26Jd({4 * v + i})", str(general[v][i]))

    # 27: n - r, the nullity of an m x n matrix of rank r.
    shape = re.fullmatch(r"([2-9])\*([3-9])", label(p, "LabzhT27", 0))
    assert shape, label(p, "LabzhT27", 0)
    rows, cols = int(shape[1]), int(shape[2])
    r = integer(label(p, "LabzhT27", 1))
    assert r == 2 if min(rows, cols) == 2 else 2 <= r < min(rows, cols), (rows, cols, r)
    yield from expect(p, 27, [box(41)], "LabzhT27Jd", str(len(matrix_of_rank(rows, cols, r).nullspace())))

    # 28: |f(A)| = the product of f(lambda) over the eigenvalues.
    lambdas = [integer(t) for t in label(p, "LabzhT28", 0).split(",")]
    assert len(lambdas) == 3 and all(-3 <= v <= 4 and v != 0 for v in lambdas), lambdas
    exponent = label(p, "LabzhT28", 1)
    ca, cb = coefficient(label(p, "LabzhT28", 2)), coefficient(label(p, "LabzhT28", 3))
    assert ca != 0 and cb != 0 and -8 <= cb <= 9, (ca, cb)
    # A coefficient 1 is its sign alone, as a textbook writes it.
    assert all(label(p, "LabzhT28", i) not in ("+1", "-1") for i in (2, 3)), label(p, "LabzhT28", 2)
    assert 1 <= ca <= 5 if exponent == "-1" else -8 <= ca <= 9, label(p, "LabzhT28", 2)
    E, D = sp.eye(3), sp.diag(*lambdas)
    first = {"3": D ** 3, "-1": D.inv(), "*": D.adjugate()}[exponent]
    f = first + ca * D + cb * E
    yield from expect(p, 28, [box(42)], "LabzhT28Jd(0)", canonical(f.det()))
    for i in range(3):
        yield from expect(p, 28, [], f"LabzhT28Jd({i + 1})", canonical(f[i, i]))

    # 29: the c that gives the form rank 2.
    # The coefficients as they stand before x², y², xy, xz, yz: the first
    # without a "+", a 1 as its sign alone.
    first = label(p, "LabzhT29", 0)
    s11 = {"": 1, "-": -1}[first] if first in ("", "-") else integer(first)
    assert first not in ("1", "-1"), first
    s22 = coefficient(label(p, "LabzhT29", 1))
    assert label(p, "LabzhT29", 2) == " + c"
    twice = [coefficient(label(p, "LabzhT29", i)) for i in (3, 4, 5)]
    assert all(t != 0 and t % 2 == 0 for t in twice) and s11 != 0 and s22 != 0, (s11, s22, twice)
    c = sp.Symbol("c")
    S = sp.Matrix([[s11, twice[0] // 2, twice[1] // 2], [twice[0] // 2, s22, twice[2] // 2],
                   [twice[1] // 2, twice[2] // 2, c]])
    roots = sp.solve(S.det(), c)
    if len(roots) != 1 or rank(S.subs(c, roots[0])) != 2:
        yield 29, "c", roots, "one c of rank 2"
        return
    yield from expect(p, 29, [box(43)], "LabzhT29Jd(0)", canonical(roots[0]))
    for k in range(9):
        yield from expect(p, 29, [], f"LabzhT29Jd({k + 1})", str(S.subs(c, roots[0])[k]))


def scores(cli, papers):
    """The problems drawn from pools 8, 9 and 10 earn 6 from the keys and
    from other right answers (23 with blanks, 26 with other differences and
    another given solution, 29 unreduced), nothing from empty boxes; a plus
    sign in front of an exact key earns nothing."""
    faults = []
    for p in papers:
        seed, picks = p["seed"], [p["picks"][i] for i in (7, 8, 9)]
        keys = {box(i): p["keys"][box(i)] for i in range(25, 44)}
        full = [6 if k in picks else 0 for k in range(22, 30)]
        alphas = [[int(label(p, "LabzhT26", 4 * j + i)) for i in range(4)] for j in range(3)]
        other = {}
        for i in range(4):
            other[box(29 + i)] = str(alphas[2][i] - alphas[0][i])
            other[box(33 + i)] = str(alphas[1][i] - alphas[0][i])
            other[box(37 + i)] = str(alphas[0][i])
        if label(p, "LabzhT23", 0) == "x = b":
            other[box(26)] = "r(A , b) = r(A)"
        key29 = int(keys[box(43)])
        other[box(43)] = f" {3 * key29}/3 "
        plus = {b: "+" + keys[b] for b in (box(25), box(27), box(41))}
        cases = [
            ("keys", keys, full),
            ("other right answers", {**keys, **other}, full),
            ("empty", {}, [0] * 8),
            ("plus signs", {**keys, **plus}, [0 if k in (22, 24, 27) else full[k - 22] for k in range(22, 30)]),
        ]
        faults += scoring_faults(cli, seed, range(22, 30), cases)
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 24))
