#!/usr/bin/python3
"""Checks chapter-3 problem 18 against sympy, seed by seed.

From what the sheet shows: the key labels are the keys of the three proofs
in their windows' content; the key step list maps through StepOrder to the
first key; in variant 3 the corners make a true parallelogram that is no
rectangle, and the key matrix is [u v]^-1 scaled by a diagonal (the identity
for the unit square). Then random step lists and matrices are scored by the
program (--score) and compared with the rule recomputed here: the list must
prove the statement by the premises of its steps (tests/proof/
proof_orders.py), the matrix must send u and v to non-zero
perpendicular vectors (of length 1 for the unit square).

    problem18_oracle.py PATH_TO_ch3paper_cli [SEEDS]
"""
import os
import random
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "proof"))
from proof_orders import judge, keys  # noqa: E402

WINDOWS = {1: "Frmch3t18_1", 2: "Frmch3t182", 3: "Frmch3t18_3"}
KEYS = {v: "#" + "#".join(",".join(map(str, k)) for k in keys(w, 0)) + "#" for v, w in WINDOWS.items()}
STEPS = {1: 19, 2: 19, 3: 7}
LIST_BOX = {1: "TxtCh3T18_1", 2: "TxtCh3T18_2", 3: "TxtCh3T18_3(0)"}
TARGETS = {"矩形": 1, "边长为 1 的正方形": 2}


def key_orders(variant):
    return [[int(x) for x in seq.split(",")] for seq in KEYS[variant].strip("#").split("#")]


def variant_of(p):
    found = [v for v in (1, 2, 3) if LIST_BOX[v] in p["keys"]]
    assert len(found) == 1, p["keys"]
    return found[0]


def edges(labels):
    c = [int(labels[f"Labch3T18_3({i})"]) for i in range(1, 9)]
    corners = [sp.Matrix([c[2 * k], c[2 * k + 1]]) for k in range(4)]
    a, b, cc, d = corners
    u, v = b - a, d - a
    assert cc == a + u + v, c
    assert all(1 <= x <= 8 for x in a), c
    return u, v


def matrix_of(texts):
    """a11, a21, a12, a22 as typed."""
    e = [sp.Rational(t) for t in texts]
    return sp.Matrix([[e[0], e[2]], [e[1], e[3]]])


def matrix_right(a, u, v, kind):
    au, av = a * u, a * v
    if au.is_zero_matrix or av.is_zero_matrix or au.dot(av) != 0:
        return False
    return kind == 1 or (au.dot(au) == 1 and av.dot(av) == 1)


def check_paper(p):
    labels, keys, order = p["labels"], p["keys"], p["steporder"]
    variant = variant_of(p)
    n = STEPS[variant]
    assert sorted(order[:n]) == list(range(n)), order
    for v in (1, 2):
        assert labels[f"ch3T18_{v}JD"] == KEYS[v], labels[f"ch3T18_{v}JD"]
    shown = [int(x) for x in keys[LIST_BOX[variant]].split(",")]
    assert [order[d - 1] + 1 for d in shown] == key_orders(variant)[0], (shown, order)
    if variant != 3:
        assert labels["ch3T18_3JD"] == KEYS[3], labels["ch3T18_3JD"]
        return variant, None
    u, v = edges(labels)
    assert all(0 <= x <= 3 for x in list(u) + list(v)), (u, v)
    b = sp.Matrix.hstack(u, v)
    assert b.det() != 0 and u.dot(v) != 0, b
    kind = TARGETS[labels["Labch3T18_3(9)"]]
    assert labels["ch3T18_3JD"] == f"{kind}{KEYS[3]}", labels["ch3T18_3JD"]
    assert labels["Labch3T18_3(0)"] == "，并在实验七的实验区中验证您的结论。"
    k = matrix_of([keys[f"TxtCh3T18_3({i})"] for i in range(1, 5)])
    scale = k * b
    assert scale.is_diagonal() and scale.det() != 0, scale
    if kind == 2:
        assert scale == sp.eye(2), scale
    assert k == scale * b.inv()
    return variant, (u, v, b, kind)


def random_list(rng, variant, order):
    """Display numbers: a right proof, or one with a fault."""
    n = STEPS[variant]
    where = {order[p] + 1: p + 1 for p in range(n)}
    steps = list(rng.choice(key_orders(variant)))
    fault = rng.choice(["none", "none", "swap", "drop", "extra", "twice", "comma"])
    if fault == "swap":
        i = rng.randrange(len(steps) - 1)
        steps[i], steps[i + 1] = steps[i + 1], steps[i]
    elif fault == "drop":
        steps.pop(rng.randrange(len(steps)))
    elif fault == "extra":
        steps.insert(rng.randrange(len(steps) + 1), rng.randrange(1, n + 1))
    elif fault == "twice":
        steps.insert(rng.randrange(len(steps)), steps[rng.randrange(len(steps))])
    text = ",".join(str(where[s]) for s in steps)
    return text + ("," if fault == "comma" else ""), judge(WINDOWS[variant], 0, steps)


def random_matrix(rng, b, kind):
    """A 2x2 rational matrix: often one that works, sometimes turned or
    perturbed, sometimes anything."""
    turn = rng.choice([sp.eye(2), sp.Matrix([[0, -1], [1, 0]]), sp.Matrix([[1, 0], [0, -1]])])
    choice = rng.choice(["good", "good", "scaled", "perturbed", "random"])
    if choice == "random":
        return sp.Matrix(2, 2, lambda i, j: sp.Rational(rng.randint(-6, 6), rng.randint(1, 4)))
    d = sp.eye(2) if choice == "good" else sp.diag(rng.choice([-3, -1, 2, 5]), rng.choice([-2, 1, 3]))
    a = turn * d * b.inv()
    if choice == "perturbed":
        a[rng.randrange(2), rng.randrange(2)] += sp.Rational(1, rng.randint(1, 3))
    return a


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    rng = random.Random(1818)
    seen = {1: 0, 2: 0, 3: 0}
    for p in papers:
        variant, figure = check_paper(p)
        seen[variant] += 1
        order = p["steporder"]
        text, list_ok = random_list(rng, variant, order)
        answers = {LIST_BOX[variant]: text}
        want = 5 if list_ok else 0
        if figure:
            u, v, b, kind = figure
            a = random_matrix(rng, b, kind)
            texts = [a[0, 0], a[1, 0], a[0, 1], a[1, 1]]
            answers.update({f"TxtCh3T18_3({i + 1})": str(t) for i, t in enumerate(texts)})
            want = (2 if list_ok else 0) + (3 if matrix_right(a, u, v, kind) else 0)
        got = score(cli, p["seed"], answers)
        assert got["TScore"][17] == want, (p["seed"], answers, got["TScore"][17], want)
        assert got["marks"][LIST_BOX[variant]] == list_ok, (p["seed"], text)
    assert min(seen.values()) > seeds // 5, seen
    print(f"problem 18: {seeds} papers agree ({seen})")


if __name__ == "__main__":
    main()
