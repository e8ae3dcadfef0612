#!/usr/bin/env python3
"""Oracle for chapter-4 problems 15 to 17, independent of the program.

Problem 15: from the twelve entries as shown, u is the root of
det(alpha1, alpha2, alpha3(a)) and v the root of det(alpha1, alpha2, beta(b)),
both linear with a coefficient that is not 0; the three cases are checked
by the ranks of A and (A, beta), and the key boxes must read the conditions
a=u and b<>v, a<>u, a=u and b=v.
Problems 16 and 17: for each seed, random coordinates are built that lie as
the shown picture is described (three vectors; three planes), and the 0/1
keys are read off their ranks.

usage: problems15to17_oracle.py PATH_TO_ch4paper_cli [SEEDS]
"""
import os
import random
import sys

from sympy import Matrix, Rational, Symbol, solve

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

A_, B_ = Symbol("a"), Symbol("b")

# How the three vectors of the pictures of problem 16 lie: "plane" all in
# one plane, no two on a line; "line" all on one line; ("out", k) two in a
# plane and vector k out of it; ("pair", i, j) vectors i and j on one line,
# the third off it.
VECTORS = {1: ("plane",), 2: ("out", 3), 3: ("pair", 2, 3), 4: ("line",), 5: ("out", 1), 6: ("out", 2),
           7: ("pair", 1, 2), 8: ("pair", 1, 3)}
# How the three planes of the pictures of problem 17 lie.
PLANES = {1: "parallel pair cut", 2: "point", 3: "line", 4: "prism",
          5: "parallel pair cut", 6: "point", 7: "line", 8: "prism"}


def rand_vec(rng):
    return Matrix([rng.randint(-5, 5) for _ in range(3)])


def nonzero(rng):
    return rng.choice([-3, -2, -1, 1, 2, 3])


def independent(rng, count):
    while True:
        vs = [rand_vec(rng) for _ in range(count)]
        if Matrix.hstack(*vs).rank() == count:
            return vs


def vectors(config, rng):
    kind = config[0]
    if kind == "plane":
        p, q = independent(rng, 2)
        return [p, q, nonzero(rng) * p + nonzero(rng) * q]
    if kind == "line":
        p = independent(rng, 1)[0]
        return [p, nonzero(rng) * p, nonzero(rng) * p]
    if kind == "out":
        # Two in a plane and the third out of it: any independent three.
        return independent(rng, 3)
    i, j = config[1] - 1, config[2] - 1
    p, q = independent(rng, 2)
    vs = [None, None, None]
    vs[i], vs[j] = p, nonzero(rng) * p
    vs[3 - i - j] = q
    return vs


def system(config, rng):
    """Three planes n_i . x = d_i lying as the configuration says."""
    if config == "point":
        ns = independent(rng, 3)
        p = rand_vec(rng)
        ds = [n.dot(p) for n in ns]
    elif config == "line":
        p, direction = independent(rng, 2)  # a point of the line and its direction
        while True:
            ns = [direction.cross(rand_vec(rng)) for _ in range(3)]
            if all(n != Matrix([0, 0, 0]) for n in ns) and all(
                    Matrix.hstack(ns[i], ns[j]).rank() == 2 for i, j in ((0, 1), (0, 2), (1, 2))):
                break
        ds = [n.dot(p) for n in ns]
    elif config == "parallel pair cut":
        n1, n3 = independent(rng, 2)
        k = nonzero(rng)
        d1 = rng.randint(-9, 9)
        ns, ds = [n1, k * n1, n3], [d1, k * d1 + rng.choice([-4, -1, 1, 5]), rng.randint(-9, 9)]
    else:  # prism: normals in one plane, pairwise independent, no common point
        a, b = independent(rng, 2)
        s, t = nonzero(rng), nonzero(rng)
        d1, d2 = rng.randint(-9, 9), rng.randint(-9, 9)
        ns, ds = [a, b, s * a + t * b], [d1, d2, s * d1 + t * d2 + rng.choice([-3, 1, 2])]
    A = Matrix.vstack(*[n.T for n in ns])
    return A, A.row_join(Matrix(ds))


def check15(labels, keys):
    e = [[labels[f"LabT3501({109 + 3 * j + i})"] for j in range(4)] for i in range(3)]
    faults = []
    if e[0][2] != "a" or e[1][3] != "b":
        return [("letters", e)]
    num = [[A_ if x == "a" else B_ if x == "b" else Rational(int(x)) for x in row] for row in e]
    if any(x == 0 for row in num for x in row):
        faults.append(("zero entry", e))
    M = Matrix(num)
    da = Matrix.hstack(M[:, 0], M[:, 1], M[:, 2]).det().expand()
    db = Matrix.hstack(M[:, 0], M[:, 1], M[:, 3]).det().expand()
    if da.coeff(A_) == 0 or db.coeff(B_) == 0:
        return [("coefficient 0", e)]
    u, v = solve(da, A_)[0], solve(db, B_)[0]
    # The three cases, by ranks.
    Au = M[:, :3].subs(A_, u)
    if Au.rank() != 2 or M.subs({A_: u, B_: v}).rank() != 2 or M.subs({A_: u, B_: v + 1}).rank() != 3:
        faults.append(("cases", e, u, v))
    want = [f"a={u} and b<>{v}", f"a<>{u}", f"a={u} and b={v}"]
    got = [keys.get(f"TxtT2({85 + k})") for k in range(3)]
    if got != want:
        faults.append(("keys", want, got))
    return faults


def check16(labels, keys, rng):
    p, q = int(labels["T16Picture"]), int(labels["Labch4T16"])
    vs = vectors(VECTORS[p], rng)
    G = Matrix.hstack(*vs)
    others = Matrix.hstack(*[vs[i] for i in range(3) if i != q - 1])
    want = [str(int(G.rank() < 3)), str(int(others.rank() == G.rank()))]
    got = [keys["Txtch4T16(0)"], keys["Txtch4T16(1)"]]
    return [] if want == got else [("16", p, q, want, got)]


def check17(labels, keys, rng):
    p = int(labels["T17Picture"])
    A, B = system(PLANES[p], rng)
    want = [str(int(A.rank() == B.rank())), str(int(A.rank() == B.rank() == 3))]
    got = [keys["Txtch4T17(0)"], keys["Txtch4T17(1)"]]
    return [] if want == got else [("17", p, want, got)]


def main():
    cli, seeds = arguments()
    failures = []
    seen16, seen17 = set(), set()
    for d in read_papers(cli, seeds):
        seed, labels, keys = d["seed"], d["labels"], d["keys"]
        rng = random.Random(seed)
        seen16.add(labels["T16Picture"])
        seen17.add(labels["T17Picture"])
        for f in check15(labels, keys) + check16(labels, keys, rng) + check17(labels, keys, rng):
            failures.append((seed,) + f)
    # The keys score, also in the other order; one condition off scores nothing.
    for seed in range(1, 11):
        d = read_papers(cli, 1, first=seed)[0]
        keys = d["keys"]
        answers = {b: keys[b] for b in ("TxtT2(85)", "TxtT2(86)", "TxtT2(87)")}
        res = score(cli, seed, answers)
        if res["TScore"][14] != 9:
            failures.append((seed, "score keys", res["TScore"][14]))
        first, second = answers["TxtT2(85)"].split(" and ")
        answers["TxtT2(85)"] = f"{second} 且 {first}"
        answers["TxtT2(87)"] = answers["TxtT2(87)"].replace("b=", "b<>")
        res = score(cli, seed, answers)
        if res["TScore"][14] != 6:
            failures.append((seed, "score variants", res["TScore"][14]))
    if seeds >= 200 and (len(seen16) != 8 or len(seen17) != 8):
        failures.append(("coverage", sorted(seen16), sorted(seen17)))
    for f in failures[:20]:
        print("FAIL", f)
    print(f"problems 15-17: {seeds} seeds, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
