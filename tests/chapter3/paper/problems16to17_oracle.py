#!/usr/bin/env python3
"""Oracle for chapter-3 problems 16 and 17, independent of the program.

Problem 16: the picture shown decides how the three planes lie; for each
seed a concrete random system of that configuration is built here and its
ranks R(A), R(B) are taken with sympy. Problem 17: the map is recovered from
the face's single points before and after it, as the sheet draws them
(hidden labels T17Figure / T17Image), every point must be the map's image,
and the key boxes must hold the map's entries (boxes run down the columns).

usage: problems16to17_oracle.py PATH_TO_ch3paper_cli [SEEDS]
"""
import os
import random
import sys

from sympy import Matrix, Rational

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, keys_of, read_papers, score  # noqa: E402

# How the planes of pictures 1..8 lie.
CONFIG = {1: "parallel pair cut", 2: "point", 3: "line", 4: "parallel pair cut",
          5: "parallel pair cut", 6: "point", 7: "line", 8: "prism"}

# The face's single points in figure units: pupils, nose, eyebrows.
FACE = [(Rational(3, 4), Rational(7, 5)), (Rational(5, 4), Rational(7, 5)),
        (Rational(3, 4), Rational(4, 5)), (Rational(5, 4), Rational(4, 5)), (1, Rational(5, 4)),
        (Rational(11, 20), Rational(17, 10)), (Rational(19, 20), Rational(8, 5)),
        (Rational(21, 20), Rational(8, 5)), (Rational(29, 20), Rational(17, 10))]

MAPS = [[[0, 1], [1, 0]], [[1, 0], [0, -1]], [[-1, 0], [0, 1]], [[2, 0], [0, 1]], [[1, 0], [0, 2]],
        [[2, 0], [0, 2]], [[1, 1], [0, 1]], [[1, -1], [0, 1]], [[1, 0], [1, 1]], [[1, 0], [-1, 1]],
        [[-1, 0], [0, -1]], [[0, -1], [-1, 0]]]


def rand_vec(rng):
    return Matrix([rng.randint(-5, 5) for _ in range(3)])


def independent(rng, count):
    while True:
        vs = [rand_vec(rng) for _ in range(count)]
        if Matrix.hstack(*vs).rank() == count:
            return vs


def system(config, rng):
    """Three planes n_i . x = d_i lying as the configuration says."""
    if config == "point":
        ns = independent(rng, 3)
        p = rand_vec(rng)
        ds = [n.dot(p) for n in ns]
    elif config == "line":
        p, q = independent(rng, 2)
        ds_line = rand_vec(rng)  # a point of the line
        # normals orthogonal to the direction q
        while True:
            ns = [p.cross(q) * rng.randint(-3, 3) + q.cross(p.cross(q)) * rng.randint(-3, 3) for _ in range(3)]
            if all(n != Matrix([0, 0, 0]) for n in ns) and all(
                    Matrix.hstack(ns[i], ns[j]).rank() == 2 for i, j in ((0, 1), (0, 2), (1, 2))):
                break
        ds = [n.dot(ds_line) for n in ns]
    elif config == "parallel pair cut":
        n1, n3 = independent(rng, 2)
        k = rng.choice([-3, -2, 2, 3])
        d1 = rng.randint(-9, 9)
        d2 = k * d1 + rng.choice([-4, -1, 1, 5])
        ns, ds = [n1, k * n1, n3], [d1, d2, rng.randint(-9, 9)]
    else:  # prism: normals in one plane, pairwise independent, no common point
        a, b = independent(rng, 2)
        while True:
            s, t = rng.randint(-3, 3), rng.randint(-3, 3)
            c = s * a + t * b
            if s and t:
                break
        d1, d2 = rng.randint(-9, 9), rng.randint(-9, 9)
        d3 = s * d1 + t * d2 + rng.choice([-3, 1, 2])
        ns, ds = [a, b, c], [d1, d2, d3]
    A = Matrix.vstack(*[n.T for n in ns])
    B = A.row_join(Matrix(ds))
    return A, B


def check_geometry(config, A, B):
    """The system really lies that way (a check of this oracle's own builder)."""
    rows = [A.row(i) for i in range(3)]
    parallel = [Matrix.vstack(rows[i], rows[j]).rank() == 1 for i, j in ((0, 1), (0, 2), (1, 2))]
    sols = A.gauss_jordan_solve(B.col(3)) if B.rank() == A.rank() else None
    if config == "point":
        return A.rank() == 3
    if config == "line":
        return not any(parallel) and sols is not None and A.rank() == 2
    if config == "parallel pair cut":
        return parallel.count(True) == 1 and sols is None
    return not any(parallel) and sols is None


def main():
    cli, seeds = arguments()
    failures = []
    seen_pictures, seen_maps = set(), set()
    for d in read_papers(cli, seeds):
        seed, labels, keys = d["seed"], d["labels"], d["keys"]
        rng = random.Random(seed)
        # Problem 16.
        k = int(labels["T16Picture"])
        seen_pictures.add(k)
        A, B = system(CONFIG[k], rng)
        if not check_geometry(CONFIG[k], A, B):
            failures.append((seed, "oracle built a wrong system", CONFIG[k]))
        want = (str(A.rank()), str(B.rank()))
        got = (keys["Txtch3T16(0)"], keys["Txtch3T16(1)"])
        if want != got:
            failures.append((seed, "16", k, want, got))
        # Problem 17.
        # The captions are exact decimals, read as the fractions they write.
        fig = [(Rational(labels[f"T17Figure({2 * i})"]), Rational(labels[f"T17Figure({2 * i + 1})"]))
               for i in range(9)]
        img = [(Rational(labels[f"T17Image({2 * i})"]), Rational(labels[f"T17Image({2 * i + 1})"]))
               for i in range(9)]
        if fig != [(Rational(x), Rational(y)) for x, y in FACE]:
            failures.append((seed, "17 figure", fig))
            continue
        F = Matrix([[fig[0][0], fig[1][0]], [fig[0][1], fig[1][1]]])
        G = Matrix([[img[0][0], img[1][0]], [img[0][1], img[1][1]]])
        M = G * F.inv()
        for (x, y), (u, v) in zip(fig, img):
            if M * Matrix([x, y]) != Matrix([u, v]):
                failures.append((seed, "17 image is not M p", (x, y), (u, v)))
        if [[int(M[i, j]) for j in range(2)] for i in range(2)] not in MAPS or not all(e.is_integer for e in M):
            failures.append((seed, "17 map outside the table", M))
        seen_maps.add(tuple(M))
        boxes = [keys[f"Txtch3T17({i})"] for i in range(4)]
        if boxes != [str(M[0, 0]), str(M[1, 0]), str(M[0, 1]), str(M[1, 1])]:
            failures.append((seed, "17 keys", M, boxes))
        if M.det() == 0:
            failures.append((seed, "17 singular map", M))
    # The key answers score full marks, a wrong entry nothing.
    for seed in range(1, 11):
        keys = keys_of(cli, seed)
        for wrong, want16, want17 in ((None, 5, 5), ("Txtch3T17(0)", 5, 0), ("Txtch3T16(1)", 2, 5)):
            answers = dict(keys)
            if wrong:
                answers[wrong] = str(int(answers[wrong]) + 7)
            res = score(cli, seed, answers)
            if res["TScore"][15:17] != [want16, want17]:
                failures.append((seed, "score", wrong, res["TScore"][15:17]))
    if seeds >= 200 and (len(seen_pictures) != 8 or len(seen_maps) != 12):
        failures.append(("coverage", sorted(seen_pictures), len(seen_maps)))
    for f in failures[:20]:
        print("FAIL", f)
    print(f"problems 16-17: {seeds} seeds, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
