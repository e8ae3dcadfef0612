#!/usr/bin/python3
"""Decides bank problems 1 to 7 of every comprehensive paper from the labels
as the sheet shows them (drawn or not) and compares the verdicts with the
answers the program's keys expect and with its hidden key labels. Then each
paper's drawn problems of 1 to 7 are scored with a right, a wrong or an odd
answer each, and the points compared.

    truefalse1to7_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import functools
import os
import random
import re
import sys

import sympy as sp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "chapter1", "paper"))
from bank_oracle_kit import box, flag, label, rank, run, score  # noqa: E402
from ch1_sheet import coefficients, equation  # noqa: E402  (the equations as chapter 1's sheet writes them)

# Problem 5, reviewed statement by statement. A 满秩矩阵 is square (as the
# bank keys it), so it is invertible and its standard form is E.
STATEMENTS = {
    "任意矩阵可经过单纯的初等行变换化成标准形": False,  # a singular matrix needs column operations
    "满秩矩阵可经过单纯的初等行变换化成标准形": True,  # rows alone reach E
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 等价": True,  # the definition
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 相似": False,  # diag(1, 2) ~ diag(1, 1), not similar
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩相等": True,
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩不相等": False,
    "满秩矩阵的标准形是单位矩阵": True,
    "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等行变换": True,
    "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等列变换": False,
    "任意矩阵可分解为有限个初等矩阵的乘积": False,  # a product of them is invertible
    "可逆矩阵可分解为有限个初等矩阵的乘积": True,
    "初等矩阵一定可逆": True,
    "初等矩阵不一定可逆": False,
    "若 R(A) = R(B)，则它们的行最简形中所含的阶梯数相等": True,  # the steps are the non-zero rows
    "若 R(A) = R(B)，则它们的标准形矩阵相等": False,  # shapes may differ
}


@functools.lru_cache(maxsize=None)
def row_times_cofactors_is_det(r, s):
    """a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 = D for every 3rd-order D?"""
    g = sp.Matrix(3, 3, lambda i, j: sp.Symbol(f"g{i}{j}"))
    expansion = sum(g[r - 1, j] * g.cofactor(s - 1, j) for j in range(3))
    return sp.expand(expansion - g.det()) == 0


def problem1(p):
    subs = [label(p, "LabzhT1", i) for i in range(6)]
    r, s = int(subs[0][0]), int(subs[1][0])
    assert subs == [f"{r}1", f"{s}1", f"{r}2", f"{s}2", f"{r}3", f"{s}3"], subs
    return flag(row_times_cofactors_is_det(r, s))


def equation_row(text):
    """The coefficients of x, y, z in "3x-2y+ z = 0"."""
    lhs, rhs = equation(text)
    assert rhs == 0, text
    return coefficients(lhs)


def problem2(p):
    m = sp.Matrix([equation_row(label(p, "labzhT2", i)) for i in range(3)])
    # A square homogeneous system has a non-zero solution exactly when det = 0.
    return flag(m.det() == 0)


@functools.lru_cache(maxsize=None)
def product_law(sup, first, second):
    """(AB)^sup = first^sup second^sup for all invertible 2x2 A, B?"""
    a = sp.Matrix(2, 2, sp.symbols("a0:4"))
    b = sp.Matrix(2, 2, sp.symbols("b0:4"))
    op = (lambda m: m.inv()) if sup == "-1" else (lambda m: m.T)
    named = {"A": a, "B": b}
    diff = op(a * b) - op(named[first]) * op(named[second])
    return all(sp.simplify(e) == 0 for e in diff)


def problem3(p):
    e0, first, e1, second, e2 = (label(p, "LabzhT3", i) for i in range(5))
    assert e0 == e1 == e2 and e0 in ("-1", "T") and {first, second} == {"A", "B"}
    return flag(product_law(e0, first, second))


def shape(text):
    m, n = text.split("*")
    return int(m), int(n)


def problem4(p):
    (d1, d2), (d3, d4) = shape(label(p, "LabzhT4", 0)), shape(label(p, "LabzhT4", 1))
    assert d2 == d3 and d4 == d1 and all(2 <= d <= 8 for d in (d1, d2)), (d1, d2, d3, d4)
    # |A| and |B| exist only for square matrices; then |AB| = |A||B|.
    if not (d1 == d2 and d3 == d4):
        return "0"
    rng = random.Random(d1)
    a = sp.Matrix(d1, d1, lambda i, j: rng.randint(-3, 3))
    b = sp.Matrix(d1, d1, lambda i, j: rng.randint(-3, 3))
    return flag((a * b).det() == a.det() * b.det())


def problem5(p):
    text = label(p, "LabT3202", 0)
    number = int(label(p, "LabzhT5Jd", 1))
    assert list(STATEMENTS)[number - 1] == text, (number, text)
    return flag(STATEMENTS[text])


def matrix_of_rank(m, n, r, rng):
    while True:
        a = sp.Matrix(m, r, lambda i, j: rng.randint(-4, 4)) * sp.Matrix(r, n, lambda i, j: rng.randint(-4, 4))
        if rank(a) == r:
            return a


def problem6(p):
    m, n = shape(label(p, "LabzhT6", 0))
    r, k = int(label(p, "LabzhT6", 1)), int(label(p, "LabzhT6", 2))
    assert 4 <= m <= 9 and 4 <= n <= 9 and 2 <= r <= min(m, n) - 1 and k in (r - 1, r, r + 1), (m, n, r, k)
    a = matrix_of_rank(m, n, r, random.Random(m * 100 + n * 10 + r))
    # Every k-th order minor vanishes exactly when the rank is below k.
    return flag(rank(a) < k)


def problem7(p):
    m, n = shape(label(p, "LabzhT7", 0))
    found = re.fullmatch(r" ([=<>]) (\d)", label(p, "LabzhT7", 1))
    assert found and int(found.group(2)) == n and 2 <= m <= 9 and 2 <= n <= 9, label(p, "LabzhT7", 1)
    # Ax = 0 with a non-zero solution: its rank is every value below n and no other.
    ranks = range(0, min(m, n - 1) + 1)
    holds = {"=": lambda rr: rr == n, "<": lambda rr: rr < n, ">": lambda rr: rr > n}[found.group(1)]
    return flag(all(holds(rr) for rr in ranks))


ORACLES = {1: problem1, 2: problem2, 3: problem3, 4: problem4, 5: problem5, 6: problem6, 7: problem7}
KEY_LABELS = {1: "LabzhT1Jd", 2: "LabzhT2Jd", 3: "LabzhT3Jd", 4: "LabzhT4Jd", 5: "LabzhT5Jd(0)",
              6: "LabzhT6Jd", 7: "LabzhT7Jd"}


def check(p):
    for k, oracle in ORACLES.items():
        want = oracle(p)
        if p["keys"][box(k)] != want:
            yield k, box(k), p["keys"][box(k)], want
        if p["labels"][KEY_LABELS[k]] != want:
            yield k, KEY_LABELS[k], p["labels"][KEY_LABELS[k]], want


# Odd texts: blanks (any Unicode blank) and full-width digits around the key
# earn, nothing else does.
def typed(rng, key):
    other = "0" if key == "1" else "1"
    full = chr(0xFF10 + int(key))
    kind = rng.choice(["right", "right", "wrong", "blank", "full", "ideographic", "plus", "decimal", "empty"])
    return {
        "right": (key, True),
        "wrong": (other, False),
        "blank": (" " + key + "  ", True),
        "full": (full, True),
        "ideographic": ("\u3000" + key + "\u00a0", True),
        "plus": ("+" + key, False),
        "decimal": (key + ".0", False),
        "empty": ("", False),
    }[kind]


def scored(cli, papers):
    rng = random.Random(17)
    faults = []
    for p in papers:
        drawn = [k for k in ORACLES if k in p["picks"]]
        assert len(drawn) == 3, p["picks"]
        answers, want = {}, {}
        for k in drawn:
            text, right = typed(rng, ORACLES[k](p))
            answers[box(k)], want[k] = text, 4 if right else 0
        got = score(cli, p["seed"], answers)
        for k in drawn:
            if got["TScore"][k - 1] != want[k]:
                faults.append((p["seed"], k, f"points of {answers[box(k)]!r}", got["TScore"][k - 1], want[k]))
            if got["marks"].get(box(k)) != (want[k] > 0):
                faults.append((p["seed"], k, f"mark of {answers[box(k)]!r}", got["marks"].get(box(k)), want[k] > 0))
    # Every problem is drawn on a tenth of the papers at least.
    seen = {k: sum(k in p["picks"] for p in papers) for k in ORACLES}
    assert all(v > len(papers) // 10 for v in seen.values()), seen
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scored, line="seed %s: problem %s %s: program %r, oracle %r"))
