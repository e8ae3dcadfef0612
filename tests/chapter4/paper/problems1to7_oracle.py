#!/usr/bin/python3
"""Decides the statements of chapter-4 problems 1 to 5 and recomputes the keys
of problems 6 and 7 with sympy from the label captions as the sheet shows
them, and compares them with the answers the program's keys expect; scores a
few papers answered from the keys.

    problems1to7_oracle.py PATH_TO_ch4paper_cli [SEEDS]

The statements of problems 1, 2 and 4 are read as claims about vector groups
and linear systems and tested on a fixed family of examples that holds a
witness for every claim that can fail, so a statement is true exactly when no
example refutes it (existence claims: when some example shows it).
"""
import functools
import itertools
import os
import random
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, box_keys, label, read_papers, report, score  # noqa: E402

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")


def truth(b):
    return "1" if b else "0"


def rank(vectors):
    return sp.Matrix.hstack(*vectors).rank() if vectors else 0


def in_span(v, others):
    return rank(others + [v]) == rank(others)


def col(*xs):
    return sp.Matrix(list(xs))


# ------------------------------------------------------------ vector groups

def groups():
    """Vector groups of at least two vectors: hand-made witnesses and random
    ones of every rank."""
    made = [
        [col(1, 0), col(2, 0), col(0, 1)],          # dependent, no zero, a3 not expressible
        [col(0, 0), col(1, 0)],                      # dependent through the zero vector
        [col(1, 2), col(2, 4)],                      # dependent, every vector expressible
        [col(1, 0, 0), col(0, 1, 0)],                # independent
        [col(1, 0, 0), col(0, 1, 0), col(0, 0, 1)],  # independent, r = m = n
        [col(1, 0), col(0, 1), col(1, 1)],           # m > n
        [col(1, 1, 0), col(1, 1, 0), col(0, 0, 1)],  # a repeated vector: some r-parts dependent
    ]
    rng = random.Random(4)
    for _ in range(40):
        n, m = rng.randint(1, 4), rng.randint(2, 5)
        r = rng.randint(0, min(m, n))
        basis = [sp.Matrix(n, 1, lambda i, j: rng.randint(-3, 3)) for _ in range(r)]
        made.append([sum((rng.randint(-2, 2) * b for b in basis), sp.zeros(n, 1)) for _ in range(m)])
    return made


GROUPS = groups()


def dependent(g):
    return rank(g) < len(g)


def expressible(g, i):
    return in_span(g[i], g[:i] + g[i + 1:])


def is_zero(v):
    return all(x == 0 for x in v)


# Problem 1: "线性相关/线性无关，则 A 中 <claim>".
CLAIMS1 = {
    "至少有一个向量能由其余向量线性表示": lambda g: any(expressible(g, i) for i in range(len(g))),
    "任意一个向量能由其余向量线性表示": lambda g: all(expressible(g, i) for i in range(len(g))),
    "所有向量都不能由其余向量线性表示": lambda g: not any(expressible(g, i) for i in range(len(g))),
    "任意一个向量都不能由其余向量线性表示": lambda g: not any(expressible(g, i) for i in range(len(g))),
    "有一个向量能由其余向量线性表示": lambda g: any(expressible(g, i) for i in range(len(g))),
    "一定含有一个零向量": lambda g: any(is_zero(v) for v in g),
    "一定不含零向量": lambda g: not any(is_zero(v) for v in g),
}


@functools.lru_cache(maxsize=None)
def statement1(text):
    m = re.fullmatch(r"线性(相关|无关)，则 A 中(.+)", text)
    assert m and m.group(2) in CLAIMS1, text
    want_dependent = m.group(1) == "相关"
    claim = CLAIMS1[m.group(2)]
    cases = [g for g in GROUPS if dependent(g) == want_dependent]
    assert cases
    return all(claim(g) for g in cases)


def parts(g, k):
    return [list(c) for c in itertools.combinations(g, k)] if 0 <= k <= len(g) else []


def equivalent(s, g):
    return all(in_span(v, s) for v in g) and all(in_span(v, g) for v in s)


# Problem 2, on a group of m n-vectors of rank r: (hypothesis, claim).
def claims2(text):
    always = lambda g: True  # noqa: E731
    table = {
        "A 中任何 r 个向量的线性无关部分组与 A 可互相线性表示":
            (always, lambda g: all(equivalent(s, g) for s in parts(g, rank(g)) if not dependent(s))),
        "A 中所有由 r 个向量构成的部分组线性无关":
            (always, lambda g: all(not dependent(s) for s in parts(g, rank(g)))),
        "A 中所有由 r + 1 个向量构成的部分组线性无关":
            (always, lambda g: all(not dependent(s) for s in parts(g, rank(g) + 1))),
        "A 中至少有一个 r 个向量的部分组线性无关":
            (always, lambda g: any(not dependent(s) for s in parts(g, rank(g)))),
        "A 中所有由 r + 1 个向量构成的部分组线性相关":
            (always, lambda g: all(dependent(s) for s in parts(g, rank(g) + 1))),
        "当 r = m 时，向量组 A 线性无关": (lambda g: rank(g) == len(g), lambda g: not dependent(g)),
        "当 r = m 时，向量组 A 线性相关": (lambda g: rank(g) == len(g), dependent),
        "当 r < m 时，向量组 A 线性无关": (lambda g: rank(g) < len(g), lambda g: not dependent(g)),
        "当 r < m 时，向量组 A 线性相关": (lambda g: rank(g) < len(g), dependent),
        "当 m > n 时，向量组 A 一定线性无关": (lambda g: len(g) > g[0].rows, lambda g: not dependent(g)),
        "当 m > n 时，向量组 A 一定线性相关": (lambda g: len(g) > g[0].rows, dependent),
    }
    assert text in table, text
    return table[text]


@functools.lru_cache(maxsize=None)
def statement2(text):
    hypothesis, claim = claims2(text)
    cases = [g for g in GROUPS if hypothesis(g)]
    assert cases
    return all(claim(g) for g in cases)


# ------------------------------------------------------------ linear systems

def systems():
    """Pairs (A, b): unique, infinitely many and no solutions, square and not."""
    rng = random.Random(7)
    out = [
        (sp.Matrix([[1, 0], [0, 1], [1, 1]]), col(1, 2, 4)),  # Ax = 0 only 0, Ax = b none
        (sp.Matrix([[1, 0], [0, 1], [1, 1]]), col(1, 2, 3)),  # unique
        (sp.Matrix([[1, 1], [2, 2]]), col(1, 3)),             # non-zero null, none
        (sp.Matrix([[1, 1], [2, 2]]), col(1, 2)),             # infinitely many
    ]
    for _ in range(30):
        m, n = rng.randint(1, 4), rng.randint(1, 4)
        a = sp.Matrix(m, n, lambda i, j: rng.randint(-2, 2))
        x = sp.Matrix(n, 1, lambda i, j: rng.randint(-2, 2))
        out.append((a, a * x))
        out.append((a, sp.Matrix(m, 1, lambda i, j: rng.randint(-2, 2))))
    return out


SYSTEMS = systems()


def solutions(a, b):
    """None when Ax = b has no solution, else (particular, null space basis)."""
    if a.rank() != a.row_join(b).rank():
        return None
    sol, params = a.gauss_jordan_solve(b)
    particular = sol.subs({t: 0 for t in params})
    return particular, a.nullspace()


def nonzero_null(a):
    return bool(a.nullspace())


def unique(a, b):
    s = solutions(a, b)
    return s is not None and not s[1]


def infinite(a, b):
    s = solutions(a, b)
    return s is not None and bool(s[1])


def structure(a, b):
    """A particular solution plus the general solution of Ax = 0 gives every
    solution of Ax = b, and nothing else."""
    s = solutions(a, b)
    if s is None:
        return True
    v, null = s
    rng = random.Random(3)
    for _ in range(3):
        u = sum((rng.randint(-3, 3) * w for w in null), sp.zeros(a.cols, 1))
        if a * (v + u) != b:
            return False
    sol, params = a.gauss_jordan_solve(b)
    for _ in range(3):
        x = sol.subs({t: rng.randint(-3, 3) for t in params})
        if null and not in_span(x - v, null) or not null and x != v:
            return False
    return True


def differences(a, b):
    s = solutions(a, b)
    if s is None:
        return True
    sol, params = a.gauss_jordan_solve(b)
    x = sol.subs({t: 1 for t in params})
    y = sol.subs({t: -2 for t in params})
    return a * (x - y) == sp.zeros(a.rows, 1)


@functools.lru_cache(maxsize=None)
def statement4(text):
    always = lambda a, b: True  # noqa: E731
    table = {
        "Ax = 0 只有零解时，Ax = b 有惟一解": (lambda a, b: not nonzero_null(a), unique),
        "Ax = b 有惟一解时，Ax = 0 有非零解": (unique, lambda a, b: nonzero_null(a)),
        "Ax = b 有惟一解时，Ax = 0 无非零解": (unique, lambda a, b: not nonzero_null(a)),
        "Ax = 0 有非零解时，Ax = b 有无穷多个解": (lambda a, b: nonzero_null(a), infinite),
        "Ax = b 有无穷多个解时，Ax = 0 有非零解": (infinite, lambda a, b: nonzero_null(a)),
        "Ax = b 有无穷多个解时，Ax = 0 无非零解": (infinite, lambda a, b: not nonzero_null(a)),
        "u 是 Ax = 0 的通解，v 是 Ax = b 的特解，u + v 是 Ax = b 的通解": (always, structure),
        "u , v 是 Ax = b 的解时，u - v 是 Ax = 0 的解": (always, differences),
    }
    if text == "Ax = 0 有非零解时，Ax = b 可能有解也可能无解":
        # Both happen among the systems with non-zero solutions of Ax = 0.
        seen = {solutions(a, b) is not None for a, b in SYSTEMS if nonzero_null(a)}
        return seen == {True, False}
    assert text in table, text
    hypothesis, claim = table[text]
    cases = [(a, b) for a, b in SYSTEMS if hypothesis(a, b)]
    assert cases
    return all(claim(a, b) for a, b in cases)


# ------------------------------------------------------------ the paper

def integers(p, name, first, count):
    texts = [label(p, name, i) for i in range(first, first + count)]
    assert all(PLAIN.match(t) for t in texts), texts
    return [int(t) for t in texts]


def polynomial(text):
    """A polyText in the letter a as a sympy expression ("-12a-24", "a", "-9a")."""
    assert re.fullmatch(r"[-+0-9/a]+", text), text
    return sp.sympify(re.sub(r"([0-9])a", r"\1*a", text), locals={"a": sp.Symbol("a")})


def check(p):
    keys = p["keys"]

    def expect(problem, name, value):
        if keys.get(name) != value:
            yield problem, name, keys.get(name), value

    yield from expect(1, box(1), truth(statement1(label(p, "LabT3102", 0))))
    assert label(p, "LabT1Jd") == keys[box(1)]

    yield from expect(2, box(2), truth(statement2(label(p, "LabT3202", 2) + label(p, "LabT3202", 3))))
    assert label(p, "LabT2Jd", 0) == keys[box(2)]

    # 3: R(A) = 2 with four unknowns: two solutions give all exactly when independent.
    assert re.fullmatch(r"[2-9]\*4", label(p, "LabT3302", 1)), label(p, "LabT3302", 1)
    xi = integers(p, "LabT3302", 3, 8)
    yield from expect(3, box(3), truth(rank([col(*xi[:4]), col(*xi[4:])]) == 4 - 2))
    assert label(p, "LabT3Jd") == keys[box(3)]

    yield from expect(4, box(4), truth(statement4(label(p, "LabT3401", 1) + label(p, "LabT3401", 2))))
    assert label(p, "LabT4Jd") == keys[box(4)]

    # 5: a basis of R^3 exactly when the determinant is not 0.
    v5 = integers(p, "LabT3501", 1, 9)
    yield from expect(5, box(5), truth(sp.Matrix(3, 3, v5).det() != 0))
    assert label(p, "LabT5Jd") == keys[box(5)]

    # 6: c1 v1 + c2 v2 + c3 v3 as the sheet writes it.
    shown = [label(p, "LabT3501", 27 + i) for i in range(3)]
    assert PLAIN.match(shown[0]) and all(re.fullmatch(r"\+[1-9]|-[1-9]", c) for c in shown[1:]), shown
    c = [int(t) for t in shown]
    assert sum(1 for x in c if x < 0) == 1 and all(2 <= abs(x) <= 7 for x in c), c
    v6 = integers(p, "LabT3501", 16, 9)
    total = sum((c[i] * col(*v6[3 * i:3 * i + 3]) for i in range(3)), sp.zeros(3, 1))
    for j in range(3):
        yield from expect(6, box(6 + j), str(total[j]))
        assert label(p, "LabT6Jd", j) == keys[box(6 + j)]

    # 7: the one root of det(v1, v2, v3(a)).
    a = sp.Symbol("a")
    entries = [label(p, "LabT3501", 32 + k) for k in range(9)]
    assert entries[6] == "a" and all(PLAIN.match(t) for k, t in enumerate(entries) if k != 6), entries
    values = [a if t == "a" else int(t) for t in entries]
    columns = [values[3 * j:3 * j + 3] for j in range(3)]
    m = sp.Matrix(3, 3, lambda i, j: columns[j][i])
    det = sp.expand(m.det())
    roots = sp.solve(det, a)
    if len(roots) != 1 or sp.degree(det, a) != 1:
        yield 7, "roots", roots, "exactly one"
        return
    yield from expect(7, box(9), str(roots[0]))
    assert label(p, "LabT7Jd") == keys[box(9)]
    if sp.expand(polynomial(label(p, "LabT7det")) - det) != 0:
        yield 7, "LabT7det", label(p, "LabT7det"), str(det)


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = [(p["seed"],) + f for p in papers for f in check(p)]
    # Answered from the keys: full marks; one wrong component of 6: none for 6.
    for p in papers[:8]:
        answers = box_keys(p, 1, 9)
        s = score(cli, p["seed"], answers)
        if s["TScore"][:7] != [3, 3, 3, 3, 3, 5, 5]:
            faults.append((p["seed"], "score", "keys", s["TScore"][:7], "full marks"))
        answers[box(7)] = str(int(answers[box(7)]) + 1)
        s = score(cli, p["seed"], answers)
        if s["TScore"][5] != 0:
            faults.append((p["seed"], "score", "6 with one wrong", s["TScore"][5], 0))
    sys.exit(report(faults, seeds))


if __name__ == "__main__":
    main()
