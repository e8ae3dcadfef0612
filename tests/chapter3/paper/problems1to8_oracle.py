#!/usr/bin/python3
"""Decides the statements of chapter-3 problems 1 to 5 and recomputes the keys
of problems 6 to 8 with sympy from the label captions as the sheet shows
them, and compares them with the answers the program's keys expect; scores a
few papers answered from the keys and from other accepted forms.

    problems1to8_oracle.py PATH_TO_ch3paper_cli [SEEDS]
"""
import itertools
import os
import random
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, label, rank, read_papers, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
SHAPE = re.compile(r"^([1-9])\*([1-9])$")


def truth(b):
    return "1" if b else "0"


def random_matrix(rng, m, n, r):
    """An integer m x n matrix of rank r."""
    while True:
        left = sp.Matrix(m, r, lambda i, j: rng.randint(-3, 3))
        right = sp.Matrix(r, n, lambda i, j: rng.randint(-3, 3))
        a = left * right
        if rank(a) == r:
            return a


def det(rows):
    """Integer determinant by fraction-free elimination (Bareiss)."""
    a = [list(r) for r in rows]
    n = len(a)
    sign, prev = 1, 1
    for k in range(n - 1):
        if a[k][k] == 0:
            swap = next((i for i in range(k + 1, n) if a[i][k] != 0), None)
            if swap is None:
                return 0
            a[k], a[swap] = a[swap], a[k]
            sign = -sign
        for i in range(k + 1, n):
            for j in range(k + 1, n):
                a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) // prev
        prev = a[k][k]
    return sign * a[n - 1][n - 1]


def standard_form(m, n, r):
    return sp.Matrix(m, n, lambda i, j: 1 if i == j and i < r else 0)


# ------------------------------------------------------------ problems 1-5

def statement1(claim):
    # The definition: elementary transformations are the row and the column ones.
    return claim == "包括初等行变换和初等列变换"


def reachable(a, ops, form):
    """Whether a can be brought into the named form by the named operations."""
    r = rank(a)
    if ops == "初等变换":
        return True  # row operations reach every row form; columns finish the standard form
    rref, _ = a.rref()
    if form in ("行阶梯形矩阵", "行最简形矩阵"):
        return True
    return rref == standard_form(*a.shape, r)


def statement2(rng, kind, ops, form):
    if kind == "任意矩阵":
        samples = [sp.Matrix([[1, 1], [0, 0]])] + [random_matrix(rng, 3, 4, 2) for _ in range(2)]
    else:
        samples = [random_matrix(rng, n, n, n) for n in (2, 3, 4)]
    return all(reachable(a, ops, form) for a in samples)


def statement3(rng, kind):
    # A product of elementary matrices is invertible; an invertible matrix
    # reduces to E by row operations, so it is such a product.
    if kind == "任意矩阵":
        samples = [sp.Matrix([[1, 0], [0, 0]]), random_matrix(rng, 3, 3, 2)]
    else:
        samples = [random_matrix(rng, n, n, n) for n in (2, 3, 4)]
    return all(a.det() != 0 and a.rref()[0] == sp.eye(a.rows) for a in samples)


def statement4(rng, m, n, r, k):
    a = random_matrix(rng, m, n, r)
    rows = [[int(v) for v in row] for row in a.tolist()]  # machine integers: thousands of minors
    for rs in itertools.combinations(range(m), k):
        for cs in itertools.combinations(range(n), k):
            if det([[rows[i][j] for j in cs] for i in rs]) != 0:
                return False
    return True


def statement5(rng, m, n, relation, bound):
    holds = []
    for r in range(0, min(m, n) + 1):
        a = sp.zeros(m, n) if r == 0 else random_matrix(rng, m, n, r)
        if not a.nullspace():
            continue  # only x = 0
        r = rank(a)
        holds.append({"=": r == bound, "<": r < bound, ">": r > bound}[relation])
    return bool(holds) and all(holds)


# ------------------------------------------------------------ problem 7

def condition_holds(text, a, b):
    """The typed condition evaluated for the system a x = b (b None: a x = 0)."""
    ranks = {"A": rank(a), "A,b": rank(a) if b is None else rank(a.row_join(b))}
    t = text.replace(" ", "")
    m = re.fullmatch(r"([Rr])\((A|A,b)\)([=<])([Rr])\((A|A,b)\)|([Rr])\(A\)<n", t)
    assert m, repr(text)
    if m.group(6):
        return ranks["A"] < a.cols
    left, rel, right = ranks[m.group(2)], m.group(3), ranks[m.group(5)]
    assert m.group(1) == m.group(4), repr(text)  # one notation on both sides
    return left == right if rel == "=" else left < right


def check7(rng, text, homogeneous):
    for _ in range(4):
        m, n = rng.randint(2, 5), rng.randint(2, 5)
        a = random_matrix(rng, m, n, rng.randint(1, min(m, n)))
        if homogeneous:
            if condition_holds(text, a, None) != bool(a.nullspace()):
                return False
        else:
            for b in (a * sp.Matrix(n, 1, lambda i, j: rng.randint(-3, 3)),
                      sp.Matrix(m, 1, lambda i, j: rng.randint(-3, 3))):
                x = sp.Matrix(sp.symbols(f"x0:{n}"))
                solvable = bool(sp.linsolve((a, b), *x))
                if condition_holds(text, a, b) != solvable:
                    return False
    return True


def elementary(p):
    """Whether p is E changed by one elementary row operation."""
    e = sp.eye(3)
    diff = [(i, j) for i in range(3) for j in range(3) if p[i, j] != e[i, j]]
    if len(diff) == 1:
        i, j = diff[0]
        return i != j or p[i, i] != 0
    swaps = [e.elementary_row_op("n<->m", row1=i, row2=j) for i, j in ((0, 1), (0, 2), (1, 2))]
    return p in swaps


# ------------------------------------------------------------ the paper

def check(p, rng):
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    yield from expect(1, box(1), truth(statement1(label(p, "LabT3102"))))
    assert label(p, "LabT1Jd") == keys[box(1)]

    kind, ops, form = label(p, "LabT3202"), label(p, "LabT3204"), label(p, "LabT3206")
    assert kind in ("任意矩阵", "满秩矩阵") and ops in ("单纯的初等行变换", "初等变换"), (kind, ops)
    assert form in ("行阶梯形矩阵", "行最简形矩阵", "标准形矩阵"), form
    yield from expect(2, box(2), truth(statement2(rng, kind, ops, form)))
    assert label(p, "LabT2Jd", 3) == keys[box(2)]

    kind3 = label(p, "LabT3302")
    assert kind3 in ("任意矩阵", "可逆矩阵"), kind3
    yield from expect(3, box(3), truth(statement3(rng, kind3)))
    assert label(p, "LabT3Jd") == keys[box(3)]

    m, n = map(int, SHAPE.match(label(p, "LabT3402")).groups())
    r, k = int(label(p, "LabT3405")), int(label(p, "LabT3407"))
    assert 4 <= m <= 9 and 4 <= n <= 9 and 2 <= r < min(m, n) and r - 1 <= k <= r + 1, (m, n, r, k)
    yield from expect(4, box(4), truth(statement4(rng, m, n, r, k)))
    assert label(p, "LabT4Jd") == keys[box(4)]

    m5, n5 = map(int, SHAPE.match(label(p, "LabT3502")).groups())
    rel = re.fullmatch(r" ([=<>]) ([2-9])", label(p, "LabT3505"))
    assert rel and int(rel.group(2)) == n5 and 2 <= m5 <= 9, label(p, "LabT3505")
    yield from expect(5, box(5), truth(statement5(rng, m5, n5, rel.group(1), n5)))
    assert label(p, "LabT5Jd") == keys[box(5)]

    # 6: R(C) = R(A) on a 9 x 9 matrix of the shown rank under the shown operations.
    q1 = int(label(p, "LabT3611"))
    i, f, j = (int(label(p, name)) for name in ("LabT3602", "LabT3604", "LabT3606"))
    assert 2 <= q1 <= 6 and 1 <= i <= 9 and 1 <= j <= 9 and 1 <= abs(f) <= 9, (q1, i, f, j)
    a = random_matrix(rng, 9, 9, q1)
    b = a.copy()
    b[j - 1, :] = b[j - 1, :] + f * a[i - 1, :]
    op = label(p, "LabT3609")
    mult = re.fullmatch(r"第 ([1-9]) 列乘以 ([1-9])", op)
    swap = re.fullmatch(r"交换第 ([1-9]) 列和第 ([1-9]) 列", op)
    assert mult or swap, op
    c = b.copy()
    if mult:
        c[:, int(mult.group(1)) - 1] *= int(mult.group(2))
    else:
        s, t = int(swap.group(1)) - 1, int(swap.group(2)) - 1
        c[:, s], c[:, t] = b[:, t], b[:, s]
    yield from expect(6, box(6), str(rank(c)))
    assert label(p, "LabT6Jd", 0) == keys[box(6)] == label(p, "LabT3611")

    homogeneous = label(p, "LabT3703") == "x = 0"
    assert (label(p, "LabT3703"), label(p, "LabT3704")) in (("x = 0", "有非零解"), ("x = b", "有解"))
    if not check7(rng, keys[box(7)], homogeneous):
        yield 7, box(7), keys[box(7)], "a condition that decides the system"
    expected_key = "R(A)<n" if homogeneous else "R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)"
    if label(p, "LabT7Jd") != expected_key:
        yield 7, "LabT7Jd", label(p, "LabT7Jd"), expected_key

    # 8: P = B A^-1 or A^-1 B.
    ab = [label(p, "LabT2802", t) for t in range(18)]
    assert all(PLAIN.match(v) for v in ab), ab
    A = sp.Matrix(3, 3, [int(v) for v in ab[:9]])
    B = sp.Matrix(3, 3, [int(v) for v in ab[9:]])
    assert all(1 <= v <= 9 for v in A), A
    if A.det() == 0:
        yield 8, "det A", 0, "non-zero"
        return
    side = label(p, "LabT2812")
    assert side in ("PA = B", "AP = B"), side
    P = B * A.inv() if side == "PA = B" else A.inv() * B
    if not elementary(P):
        yield 8, "P elementary", str(P), "an elementary matrix"
    for t in range(9):
        yield from expect(8, box(8 + t), str(P[t]))
        assert label(p, "LabT8Jd", t) == keys[box(8 + t)]
    assert label(p, "LabT8Jd", 9) in ("1", "2", "3")


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    rng = random.Random(2026)
    bad = []
    for p in papers:
        for fault in check(p, rng):
            bad.append((p["seed"],) + fault)
    # Answered from the keys, and with another accepted form of problem 7.
    for p in papers[:12]:
        answers = box_keys(p, 1, 16)
        if p["labels"]["LabT3703"] == "x = b":
            answers[box(7)] = " r(A, b) = r(A) "
        s = score(cli, p["seed"], answers)
        points = s["TScore"][:8]
        if points != [3, 3, 3, 3, 3, 5, 5, 5]:
            bad.append((p["seed"], "score", points, "full marks"))
    for b in bad[:20]:
        print("MISMATCH", b)
    print(f"{seeds} papers, {len(bad)} mismatches")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
