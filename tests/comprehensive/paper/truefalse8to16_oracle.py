#!/usr/bin/python3
"""Checks bank problems 8 to 16 of every comprehensive paper against keys
found without the program: the statements of 8, 9, 10 and 12 to 16 by a
truth table keyed by the statement's text as the sheet shows it, problem 11
by the rank of its three vectors (sympy), read from the labels; checks the
statement numbers and scores a few papers.

    truefalse8to16_oracle.py PATH_TO_chzhpaper_cli [SEEDS]

Every paper generates all 46 bank problems, so every seed checks all nine.
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import arguments, box, flag, label, rank, read_papers, report, score  # noqa: E402

# The statements of each problem in their numbered order, with their truth,
# reviewed one by one against the textbook (a statement over two labels is
# keyed by both texts joined). A reason follows each false one, and each
# true one that is not a definition or a textbook theorem.
TRUTH = {
    8: {  # a vector group A: alpha_1, ..., alpha_m (m >= 2)
        "线性相关，则 A 中至少有一个向量能由其余向量线性表示": True,
        # (1,0), (2,0), (0,1) are dependent; (0,1) is no combination of the others.
        "线性相关，则 A 中任意一个向量能由其余向量线性表示": False,
        "线性相关，则 A 中所有向量都不能由其余向量线性表示": False,
        "线性无关，则 A 中任意一个向量都不能由其余向量线性表示": True,
        "线性无关，则 A 中有一个向量能由其余向量线性表示": False,
        # A group holding the zero vector is dependent.
        "线性无关，则 A 中一定含有一个零向量": False,
        "线性无关，则 A 中一定不含零向量": True,
        # (1,0), (2,0): dependent without a zero vector; (0,0), (1,0) with one.
        "线性相关，则 A 中一定含有一个零向量": False,
        "线性相关，则 A 中一定不含零向量": False,
    },
    9: {  # A of n-vectors, rank r
        # r independent vectors of A are a maximal independent set.
        "A 中任何 r 个向量的线性无关部分组与 A 可互相线性表示": True,
        # (1,0), (2,0), (0,1), r = 2: the first two are dependent.
        "A 中所有由 r 个向量构成的部分组线性无关": False,
        "A 中所有由 r + 1 个向量构成的部分组线性无关": False,
        "A 中至少有一个 r 个向量的部分组线性无关": True,
        "A 中所有由 r + 1 个向量构成的部分组线性相关": True,
        "当 r = m 时，向量组 A 线性无关": True,
        "当 r = m 时，向量组 A 线性相关": False,
        "当 r < m 时，向量组 A 线性无关": False,
        "当 r < m 时，向量组 A 线性相关": True,
        # r <= n < m.
        "当 m > n 时，向量组 A 一定线性无关": False,
        "当 m > n 时，向量组 A 一定线性相关": True,
    },
    10: {  # Ax = 0 belongs to Ax = b
        # A = (1; 1), b = (0; 1): x = 0 alone solves Ax = 0, Ax = b has no solution.
        "Ax = 0 只有零解时，Ax = b 有惟一解": False,
        # A unique solution means R(A) = n, so Ax = 0 has only x = 0.
        "Ax = b 有惟一解时，Ax = 0 有非零解": False,
        "Ax = b 有惟一解时，Ax = 0 无非零解": True,
        # A = (1 1; 1 1), b = (0; 1): no solution at all.
        "Ax = 0 有非零解时，Ax = b 有无穷多个解": False,
        # Two solutions differ by a non-zero solution of Ax = 0.
        "Ax = b 有无穷多个解时，Ax = 0 有非零解": True,
        "Ax = b 有无穷多个解时，Ax = 0 无非零解": False,
        "Ax = 0 有非零解时，Ax = b 可能有解也可能无解": True,
        "u 是 Ax = 0 的通解，v 是 Ax = b 的特解，u + v 是 Ax = b 的通解": True,
        "u , v 是 Ax = b 的解时，u - v 是 Ax = 0 的解": True,
    },
    12: {
        "若 a 与 b 的内积等于零，则 a 与 b 正交": True,
        # (1,0) and (0,1).
        "若 a 与 b 正交，则 a 与 b 中至少有一个为零向量": False,
        "若 a 与 b 正交，则对任意实数 k , m , ka 与 mb 也正交": True,
        "若 c 与 a，b 都正交，则 c 与 a , b 的任一线性组合也正交": True,
        # [a, a] = 0.
        "若 a 与任意同维向量正交，则 a 是零向量": True,
        # An orthogonal set holds no zero vector; [a_i, sum k_j a_j] = k_i |a_i|^2.
        "正交向量组一定是线性无关的": True,
        "正交向量组一定是线性相关的": False,
        "n 维向量空间中，正交向量组最多只能有 n 个向量": True,
        "n 维向量空间中，正交向量组中向量的个数可以是任意个": False,
    },
    13: {
        "若 n 阶矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 是正交矩阵": True,
        # A = (1 0): A A^T = E of order 1, but A is not square.
        "若矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 一定是正交矩阵": False,
        # A A^T = E makes A^T the inverse, so A^T A = E too.
        "若 n 阶矩阵A的行向量组是两两正交的单位向量组，则A的列向量组也是两两正交的单位向量组": True,
        # (1 0): its one row is a unit vector, its columns (1), (0) are not.
        "若矩阵 A 的行向量组是两两正交的单位向量组，则 A 的列向量组也是两两正交的单位向量组": False,
        "若矩阵 A 是正交矩阵，则 A 的逆矩阵等于 A 的转置矩阵": True,
        # |A|^2 = |A^T A| = 1.
        "若矩阵 A 是正交矩阵，则 |A| 可为任意实数": False,
        "若矩阵 A 是正交矩阵，则 |A| 为 1 或 -1": True,
        "若矩阵 A 是正交矩阵，则 A 不一定是可逆矩阵": False,
        "若矩阵 A 是正交矩阵，则 A 是可逆矩阵": True,
        # (1 1; 0 1) has |A| = 1.
        "若 |A| 为 1 或 -1，则 A 一定是正交矩阵": False,
        "若矩阵 A 和 B 都是正交矩阵，则 AB 也是正交矩阵": True,
        # ||Ax||^2 = x^T A^T A x.
        "设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||": True,
    },
    14: {
        # E of order 2: eigenvalue 1 with two independent eigenvectors.
        "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量只有一个": False,
        "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量可以有多个": True,
        # (0 -1; 1 0) has the eigenvalues i and -i.
        "实矩阵的特征值一定是实数": False,
        "实对称矩阵的特征值一定是实数": True,
        "任意矩阵的对应于不同特征值的特征向量线性无关": True,
        # (1 1; 0 2): (1, 0) and (1, 1).
        "任意矩阵的对应于不同特征值的特征向量正交": False,
        "实对称矩阵的对应于不同特征值的特征向量线性无关": True,
        "实对称矩阵的对应于不同特征值的特征向量正交": True,
        # The zero vector is no eigenvector.
        "设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l=0 时，ka+lb 必是 A 的特征向量": False,
        # A(ka + lb) = k u a + l w b with u != w is no multiple of ka + lb.
        "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l≠0 时，ka+lb 必是 A 的特征向量": False,
        "设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l≠0 时，ka+lb 必是 A 的特征向量": True,
        "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l=0 时，ka+lb 必是 A 的特征向量": True,
    },
    15: {
        "若 n 阶矩阵有 n 个线性无关的特征向量，则它一定可以对角化": True,
        "若 n 阶矩阵有 n 个不同的特征值，则它与对角矩阵相似": True,
        "若 A 与 B 相似，则它们的特征值相同": True,
        # |P^-1 A P - rE| = |P^-1 (A - rE) P|.
        "若 A 与 B 相似，则\u3000|A - rE| = |B - rE|": True,
        "若 A 与 B 相似，则它们一定等价": True,
        # E and diag(1, 2) are equivalent, not similar.
        "若 A 与 B 等价，则它们一定相似": False,
        "实对称矩阵一定可对角化": True,
        # (1 1; 0 1).
        "任意矩阵一定与一个对角矩阵相似": False,
        "设 A 为实对称矩阵，则一定存在正交矩阵使之对角化": True,
        # Q^T A Q diagonal makes A symmetric: (1 1; 0 2) has none.
        "设 A 为 n 阶矩阵，则一定存在正交矩阵使之对角化": False,
        "设 A 与 B 相似，则\u3000|A| = |B|": True,
        "设 A 与 B 相似，则\u3000R(A) = R(B)": True,
    },
    16: {
        # The standard form has as many terms as C^T A C has non-zero diagonal entries: R(A).
        "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数等于 r": True,
        "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数小于 r": False,
        "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数大于 r": False,
        "二次型所对应的矩阵是对称矩阵": True,
        "任意一个二次型可通过正交变换化为标准形": True,
        # x1^2 is y1^2 with x1 = y1 and 4 y1^2 with x1 = 2 y1.
        "二次型的标准形是惟一的": False,
        # -E of order 2 has |A| = 1.
        "A 是 n 阶正定矩阵的充分必要条件是 |A| > 0": False,
        "A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数等于 n": True,
        "A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数 < n": False,
        # The zero form: negative index 0, not positive definite.
        "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零": False,
        "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数大于零": False,
        "A 是 n 阶正定矩阵的充分必要条件是它的特征值全为正": True,
        "A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正": True,
    },
}

# Where each problem shows its statement.
STATEMENT_LABELS = {
    8: ["LabzhT8(0)"],
    9: ["LabzhT9(0)", "LabzhT9(1)"],
    10: ["LabzhT10(0)", "LabzhT10(1)"],
    12: ["LabzhT12"],
    13: ["LabzhT13"],
    14: ["LabzhT14"],
    15: ["LabzhT15"],
    16: ["LabzhT16"],
}


def statement_faults(p, seen):
    for k, names in STATEMENT_LABELS.items():
        text = "".join(label(p, n) for n in names)
        key, number = label(p, f"LabzhT{k}Jd", 0), label(p, f"LabzhT{k}Jd", 1)
        if text not in TRUTH[k]:
            yield k, "statement", text, "a statement of the table"
            continue
        want = flag(TRUTH[k][text])
        if p["keys"][box(k)] != want:
            yield k, text, p["keys"][box(k)], want
        if key != want:
            yield k, f"LabzhT{k}Jd(0)", key, want
        if not (number.isdigit() and 1 <= int(number) <= len(TRUTH[k])):
            yield k, f"LabzhT{k}Jd(1)", number, f"1..{len(TRUTH[k])}"
            continue
        # The number names the statement shown, numbered as the table lists them.
        seen[k].add(int(number))
        if list(TRUTH[k])[int(number) - 1] != text:
            yield k, f"statement {number}", text, list(TRUTH[k])[int(number) - 1]


def basis_faults(p):
    entries = [label(p, "LabzhT11", i) for i in range(1, 10)]
    try:
        m = sp.Matrix(3, 3, [sp.Integer(int(e)) for e in entries])
    except ValueError:
        yield 11, "LabzhT11(1..9)", entries, "integer texts"
        return
    want = flag(rank(m) == 3)
    for got, where in ((p["keys"][box(11)], "key"), (label(p, "LabzhT11Jd"), "LabzhT11Jd")):
        if got != want:
            yield 11, where, got, want


def scoring_faults(cli, papers):
    """Keys earn 4 on each drawn problem of 8..16, the other digit nothing;
    an undrawn problem is not scored."""
    for p in papers:
        keys = {box(k): p["keys"][box(k)] for k in range(8, 17)}
        drawn = [k for k in range(8, 17) if k in p["picks"]]
        for answers, points in ((keys, 4), ({b: "1" if t == "0" else "0" for b, t in keys.items()}, 0)):
            s = score(cli, p["seed"], answers)
            for k in range(8, 17):
                want = points if k in drawn else 0
                if s["TScore"][k - 1] != want:
                    yield p["seed"], k, "TScore", s["TScore"][k - 1], want
                if (box(k) in s["marks"]) != (k in drawn):
                    yield p["seed"], k, "scored", box(k) in s["marks"], k in drawn


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    seen = {k: set() for k in STATEMENT_LABELS}
    faults = [(p["seed"],) + f for p in papers for f in statement_faults(p, seen)]
    faults += [(p["seed"],) + f for p in papers for f in basis_faults(p)]
    for k in STATEMENT_LABELS:
        if seeds >= 300 and len(seen[k]) != len(TRUTH[k]):
            faults.append((0, k, "statements drawn", sorted(seen[k]), list(range(1, len(TRUTH[k]) + 1))))
    verdicts = {label(p, "LabzhT11Jd") for p in papers}
    if seeds >= 100 and verdicts != {"0", "1"}:
        faults.append((0, 11, "verdicts drawn", sorted(verdicts), ["0", "1"]))
    faults += list(scoring_faults(cli, papers[:8]))
    sys.exit(report(faults, seeds))


if __name__ == "__main__":
    main()
