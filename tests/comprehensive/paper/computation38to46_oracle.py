#!/usr/bin/python3
"""The bank oracle (see bank_oracle_kit) of the computation problems 38,
39, 40 and 46, keyed with sympy: 38's rank, maximal independent set and the
other columns by it (a rank of at least 2), 39's basic solutions and a
particular one from its equation texts (rank 2, consistent), 40's
coordinates (an invertible basis), 46's conditions on a and b (non-zero
minors); the papers that draw them scored with other right answers.

    computation38to46_oracle.py PATH_TO_chzhpaper_cli [SEEDS]
"""
import os
import sys

import sympy as sp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bank_oracle_kit import (box, canonical, equation, equation_text, integer, key_values, label, labels,  # noqa: E402
                             rank, rational, run, scoring_faults)

A, B = sp.symbols("a b")


def check38(p, keys):
    m = sp.Matrix(4, 5, [integer(t) for t in labels(p, "LabzhT38", 0, 20)])
    r = rank(m)
    if r < 2:
        yield 38, "rank", r, ">= 2"
    pivots = [j + 1 for j in m.rref()[1]]
    expect = {box(96): str(r)}
    shown = [label(p, "LabzhT38Jd", t) for t in range(r + 1)]
    if shown != [str(r)] + [str(j) for j in pivots]:
        yield 38, "LabzhT38Jd", shown, [r] + pivots
    for t, j in enumerate(pivots):
        expect[box(97 + t)] = str(j)
    # Each other column by the pivot columns, solved for afresh.
    basis = m.extract(list(range(4)), [j - 1 for j in pivots])
    others = [q for q in range(1, 6) if q not in pivots][:3]
    for e, q in enumerate(others):
        c = (basis.T * basis).inv() * basis.T * m[:, q - 1]
        if basis * c != m[:, q - 1]:
            yield 38, f"column {q}", "no combination", pivots
        first = 101 + 9 * e
        expect[box(first)] = str(q)
        for t, j in enumerate(pivots):
            expect[box(first + 2 * t + 1)] = canonical(c[t])
            expect[box(first + 2 * t + 2)] = str(j)
    got = {b: keys[b] for b in keys if 96 <= int(b[6:-1]) <= 127}
    if got != expect:
        yield 38, "keys", got, expect


def check39(p, keys):
    texts = labels(p, "LabzhT39", 0, 3)
    rows = [equation(t) for t in texts]
    for t, row in zip(texts, rows):
        if equation_text(row) != t:
            yield 39, "text", t, equation_text(row)
    if any(v == 0 or abs(v) > 6 for row in rows[:2] for v in row):
        yield 39, "rows 1, 2", rows[:2], "non-zero, -6..6"
    if rows[2] != [3 * y - 2 * x for x, y in zip(rows[0], rows[1])]:
        yield 39, "row 3", rows[2], "3 row 2 - 2 row 1"
    shown = [integer(t) for t in labels(p, "LabzhT39Jd", 1, 15)]
    if shown != [v for row in rows for v in row]:
        yield 39, "LabzhT39Jd(1..15)", shown, rows
    aug = sp.Matrix(rows)
    a = aug[:, :4]
    if rank(a) != 2 or rank(aug) != 2:
        yield 39, "ranks", (rank(a), rank(aug)), (2, 2)
        return
    reduced, pivots = aug.rref()
    free = [j for j in range(4) if j not in pivots]
    xis = []
    for f in free:
        xi = [0] * 4
        xi[f] = 1
        for i, pj in enumerate(pivots):
            xi[pj] = -reduced[i, f]
        xis.append(xi)
    eta = [0] * 4
    for i, pj in enumerate(pivots):
        eta[pj] = reduced[i, 4]
    # The key's vectors: a basis of the null space and a particular solution.
    space = a.nullspace()
    for xi in xis:
        if a * sp.Matrix(xi) != sp.zeros(3, 1) or rank(sp.Matrix.hstack(*space, sp.Matrix(xi))) != 2:
            yield 39, "basis", xi, space
    if a * sp.Matrix(eta) != aug[:, 4]:
        yield 39, "particular", eta, "a solution"
    vectors = [canonical(v) for v in xis[0] + xis[1]]
    want = {box(128): "2"}
    want.update({box(129 + k): v for k, v in enumerate(vectors)})
    want.update({box(141 + k): canonical(v) for k, v in enumerate(eta)})
    got = {b: keys.get(b) for b in want}
    if got != want:
        yield 39, "keys", got, want
    label_keys = [label(p, "LabzhT39Jd", 0)] + labels(p, "LabzhT39Jd", 16, 8) + labels(p, "LabzhT39Jd", 28, 4)
    if label_keys != ["2"] + vectors + [canonical(v) for v in eta]:
        yield 39, "LabzhT39Jd", label_keys, vectors


def check40(p, keys):
    cells = [integer(t) for t in labels(p, "LabzhT40", 0, 12)]
    basis = sp.Matrix(3, 3, lambda i, j: cells[3 * j + i])
    beta = sp.Matrix(cells[9:])
    if any(not -3 <= v <= 3 for v in cells[:9]) or any(not -4 <= v <= 4 for v in cells[9:]):
        yield 40, "ranges", cells, "-3..3, -4..4"
    if basis.det() == 0:
        yield 40, "basis", basis, "invertible"
        return
    x = [canonical(v) for v in basis.inv() * beta]
    if labels(p, "LabzhT40Jd", 0, 3) != x:
        yield 40, "LabzhT40Jd", labels(p, "LabzhT40Jd", 0, 3), x
    got = [keys.get(box(145 + i)) for i in range(3)]
    if got != x:
        yield 40, "keys", got, x


def check46(p, keys):
    cells = labels(p, "LabzhT46", 0, 12)
    if cells[6] != "a" or cells[10] != "b":
        yield 46, "letters", (cells[6], cells[10]), ("a", "b")
        return
    values = [integer(t) for i, t in enumerate(cells) if i not in (6, 10)]
    if any(v == 0 or not (-3 <= v <= 3 or v in (4, 5)) for v in values):
        yield 46, "entries", values, "non-zero -3..3, 4 or 5"
    v = lambda i, j: {(1, 3): A, (2, 4): B}.get((i, j)) or integer(cells[3 * (j - 1) + (i - 1)])  # noqa: E731
    minors = [v(1, 1) * v(2, 2) - v(2, 1) * v(1, 2), v(1, 1) * v(3, 2) - v(3, 1) * v(1, 2),
              v(2, 1) * v(3, 2) - v(3, 1) * v(2, 2)]
    if 0 in minors:
        yield 46, "minors", minors, "non-zero"
        return
    m = sp.Matrix(3, 3, lambda i, j: v(i + 1, j + 1))
    beta = sp.Matrix([v(i, 4) for i in (1, 2, 3)])
    us = sp.solve(m.det(), A)
    if len(us) != 1:
        yield 46, "u", us, "one root"
        return
    u = us[0]
    singular = m.subs(A, u)
    # b makes beta a combination of the two independent columns left.
    vs = sp.solve(sp.Matrix.hstack(singular[:, 0], singular[:, 1], beta).det(), B)
    if len(vs) != 1 or rank(singular.row_join(beta.subs(B, vs[0]))) != 2:
        yield 46, "v", vs, "one value"
        return
    u, v_ = canonical(u), canonical(vs[0])
    if labels(p, "LabzhT46Jd", 0, 2) != [u, v_]:
        yield 46, "LabzhT46Jd", labels(p, "LabzhT46Jd", 0, 2), [u, v_]
    want = [f"a={u} and b<>{v_}", f"a<>{u}", f"a={u} and b={v_}"]
    got = [keys.get(box(184 + i)) for i in range(3)]
    if got != want:
        yield 46, "keys", got, want


def check(p):
    keys = p["keys"]
    for f in (check38, check39, check40, check46):
        yield from f(p, keys)


def other_answers(p):
    """Right answers other than the keys: 38 the set and the terms in
    reverse order with unreduced coefficients, 39 another basis and another
    particular solution, 46 the conditions reordered and joined by 且."""
    keys = p["keys"]
    other = {}
    r = int(keys[box(96)])
    for t in range(r):
        other[box(97 + t)] = keys[box(97 + r - 1 - t)]
    for e in range(3):
        first = 101 + 9 * e
        if box(first) not in keys:
            continue
        for t in range(r):
            c = rational(keys[box(first + 2 * (r - 1 - t) + 1)])
            other[box(first + 2 * t + 1)] = f"{2 * c.p}/{2 * c.q}"
            other[box(first + 2 * t + 2)] = keys[box(first + 2 * (r - 1 - t) + 2)]
    xi1, xi2, eta = (key_values(p, first, 4) for first in (129, 133, 141))
    for k in range(4):
        other[box(129 + k)] = str(xi1[k] + xi2[k])
        other[box(133 + k)] = str(-3 * xi2[k])
        other[box(141 + k)] = str(eta[k] + xi1[k] - xi2[k])
    first, third = keys[box(184)].split(" and "), keys[box(186)].split(" and ")
    other[box(184)] = f"{first[1]} 且 {first[0]}"
    other[box(185)] = " " + keys[box(185)].replace("<>", " <> ") + " "
    other[box(186)] = f"{third[1]}且{third[0]}"
    return other


def scores(cli, papers):
    """Each of 38, 39, 40, 46 drawn earns 10 from the keys and from other
    right answers, nothing from empty boxes."""
    faults = []
    for p in papers:
        seed = p["seed"]
        drawn = [k for k in (38, 39, 40, 46) if k in p["picks"]]
        full = [10 if k in drawn else 0 for k in (38, 39, 40, 46)]
        keys = {b: t for b, t in p["keys"].items() if 96 <= int(b[6:-1]) <= 147 or int(b[6:-1]) >= 184}
        cases = [("keys", keys, full), ("other right answers", {**keys, **other_answers(p)}, full),
                 ("empty", {}, [0, 0, 0, 0])]
        faults += scoring_faults(cli, seed, (38, 39, 40, 46), cases)
    return faults


if __name__ == "__main__":
    sys.exit(run(check, scores, 40))
