#!/usr/bin/python3
"""Checks chapter-2 problems 16 to 18 against sympy, seed by seed.

Problem 18: the key line is the column space of the singular A as the sheet
shows it (slope rounded to three decimals), and the key step list maps
through StepOrder to the first key of the proof window. Problems 16 and 17: random
figures, matrices B and areas, scored by the program (--score), against the
figure rule recomputed here: the figure must be a true parallelogram (whole
coordinates, no vertex at the origin, no side along an axis, no right angle,
not flat), B two edge vectors at one vertex, the area |det B| * |det P|.
Problem 18's typed answers go through the same run.

    problems16to18_oracle.py PATH_TO_ch2paper_cli [SEEDS]
"""
import os
import random
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "proof"))
from proof_orders import judge, keys  # noqa: E402

# Derived from what each step uses.
KEYS = keys("Frmch2t18", 0)


def mat(p, base):
    """A 2x2 matrix from four labels written by columns."""
    v = [int(p["labels"][f"{base}({i})"]) for i in range(4)]
    return sp.Matrix([[v[0], v[2]], [v[1], v[3]]])


def blank_led(n):
    return f" {n}" if n >= 0 else str(n)


def rounded_slope(k):
    """Three decimals, halves away from zero."""
    t = sp.floor(abs(k) * 1000 + sp.Rational(1, 2))
    return sp.sign(k) * sp.Rational(t, 1000)


def check_paper(p):
    labels = p["labels"]
    a = mat(p, "LabCh2T18")
    for i in range(4):
        text = labels[f"LabCh2T18({i})"]
        assert text == blank_led(int(text)) and -9 <= int(text) <= 9, text
    assert a.det() == 0 and not a.is_zero_matrix, a
    (v,) = a.columnspace()
    key = p["keys"]["TxtCh2T18(1)"]
    if v[0] == 0:
        assert key == "x=0", (a, key)
    else:
        slope = rounded_slope(v[1] / v[0])
        m = re.fullmatch(r"y=(-?)([0-9.]*)x|y=0", key)
        assert m, key
        shown = sp.Integer(0) if key == "y=0" else sp.Rational(m.group(2) or "1") * (-1 if m.group(1) else 1)
        assert shown == slope, (a, key, slope)
        assert not re.search(r"\.\d*0x$", key), key  # shortest form

    order = p["steporder"]
    assert sorted(order) == list(range(7)), order
    shown_steps = [order[int(d) - 1] + 1 for d in p["keys"]["TxtCh2T18(0)"].split(",")]
    assert shown_steps == KEYS[0], (order, shown_steps)
    assert labels["ch2T18JD"] == "#".join(",".join(map(str, s)) for s in KEYS)

    pm = mat(p, "LabCh2T17")
    assert pm.det() != 0 and all(-9 <= x <= 9 for x in pm), pm


# ------------------------------------------------------------ problems 16, 17

def whole(text):
    text = text.strip()
    return int(text) if re.fullmatch(r"-?[0-9]+", text) else None


def is_parallelogram(texts):
    pts = [(whole(texts[2 * k]), whole(texts[2 * k + 1])) for k in range(4)]
    if any(x is None or y is None for x, y in pts) or (0, 0) in pts:
        return None
    m = [sp.Matrix(pt) for pt in pts]
    u, w, z = m[1] - m[0], m[2] - m[0], m[3] - m[0]
    if 0 in (u[0], u[1], z[0], z[1]) or w != u + z:
        return None
    if u.dot(z) == 0 or sp.Matrix.hstack(u, z).det() == 0:
        return None
    return m


def edge_matrices(m):
    out = set()
    for v, n1, n2 in ((0, 1, 3), (1, 0, 2), (2, 1, 3), (3, 0, 2)):
        a, b = m[n1] - m[v], m[n2] - m[v]
        out.add((a[0], a[1], b[0], b[1]))  # by columns
        out.add((b[0], b[1], a[0], a[1]))
    return out


def random_figure(rng):
    x0, y0 = rng.randint(-15, 15), rng.randint(-15, 15)
    u = [rng.choice([i for i in range(-6, 7) if i]) for _ in range(2)]
    z = [rng.choice([i for i in range(-6, 7) if i]) for _ in range(2)]
    kind = rng.choice(["good", "good", "good", "rectangle", "flat", "axis", "one", "order", "origin", "half",
                       "empty", "huge"])
    if kind == "rectangle":
        t = rng.choice([1, 2, -1])
        z = [-u[1] * t, u[0] * t]
    elif kind == "flat":
        z = [2 * u[0], 2 * u[1]]
    elif kind == "axis":
        u[rng.randint(0, 1)] = 0
    elif kind == "origin":
        x0, y0 = 0, 0
    elif kind == "huge":
        x0, y0 = x0 + 10 ** 15, y0 - 10 ** 15
    pts = [[x0, y0], [x0 + u[0], y0 + u[1]], [x0 + u[0] + z[0], y0 + u[1] + z[1]], [x0 + z[0], y0 + z[1]]]
    if kind == "one":
        pts[2][rng.randint(0, 1)] += 1
    if kind == "order":
        pts[2], pts[3] = pts[3], pts[2]
    texts = [str(c) for pt in pts for c in pt]
    if kind == "half":
        texts[rng.randint(0, 7)] += ".5"
    if kind == "empty":
        texts[rng.randint(0, 7)] = " "
    return texts, pts


def geometry_answers(rng, p, texts, pts):
    """Typed answers of problems 16 and 17, and the points they are worth."""
    m = [sp.Matrix(pt) for pt in pts]
    b = rng.choice(sorted(edge_matrices(m), key=str))
    b = list(b)
    if rng.random() < 0.25:
        b[rng.randint(0, 3)] += rng.choice([-1, 1])
    area = abs(sp.Matrix([[b[0], b[2]], [b[1], b[3]]]).det() * mat(p, "LabCh2T17").det())
    area_text = rng.choice([str(area), str(area), str(area + 1), f"{area}.5", ""])
    t17 = [str(x) for x in b] + [area_text]

    fig = is_parallelogram(texts)
    if fig is None:
        points = 0
    elif tuple(whole(t) for t in t17[:4]) not in edge_matrices(fig):
        points = 5
    else:
        points = 10 if whole(area_text) == area else 8
    return t17, points


# ------------------------------------------------------------ problem 18

def step_points(text, order):
    """None: an item outside 1..7 (the whole problem is lost); else 0 or 3."""
    text = text.strip()
    if text == "":
        return 0
    items = [i.strip() for i in text.split(",")]
    for i in items:
        if i and not (re.fullmatch(r"[0-9]+", i) and 1 <= int(i) <= 7):
            return None
    if "" in items:
        return 0
    return 3 if judge("Frmch2t18", 0, [order[int(i) - 1] + 1 for i in items]) else 0


def step_answer(rng, order):
    position = {s: d for d, s in enumerate(order, start=1)}
    seq = [position[s - 1] for s in rng.choice(KEYS)]
    kind = rng.choice(["key", "key", "shuffled", "comma", "short", "range", "empty", "blanks"])
    if kind == "shuffled":
        rng.shuffle(seq)
    if kind == "short":
        seq = seq[:-1]
    if kind == "range":
        seq[rng.randint(0, 6)] = rng.choice([0, 8, 99999])
    text = ",".join(map(str, seq))
    if kind == "comma":
        text += ","
    if kind == "blanks":
        text = " " + text.replace(",", " , ")
    if kind == "empty":
        text = ""
    return text


def line_answer(rng, p):
    """A typed line and whether it is the column space of A."""
    a = mat(p, "LabCh2T18")
    (v,) = a.columnspace()
    kind = rng.choice(["key", "equation", "slope", "wrong"])
    if kind == "key":
        return p["keys"]["TxtCh2T18(1)"], True
    if kind in ("equation", "wrong"):
        # n . v = 0 for the normal n of the line; "wrong" tilts it.
        f = rng.choice([1, -1, 2, 3])
        n = [-v[1] * f, v[0] * f]
        if kind == "wrong":
            n[rng.randint(0, 1)] += 1
        if n == [0, 0]:
            n = [1, 1]
        right = n[0] * v[0] + n[1] * v[1] == 0
        return f"{n[0]}x{'+' if n[1] >= 0 else '-'}{abs(n[1])}y = 0", right
    if v[0] == 0:
        return "x=0", True
    k = sp.Rational(v[1], v[0])
    return f"y={k.p}/{k.q}x" if k.q != 1 else f"y={k.p}x", True


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    rng = random.Random(2718)
    for p in papers:
        check_paper(p)
        texts, pts = random_figure(rng)
        t17, geometry = geometry_answers(rng, p, texts, pts)
        steps = step_answer(rng, p["steporder"])
        line, line_ok = line_answer(rng, p)
        answers = {f"TxtCh2T16({i})": t for i, t in enumerate(texts)}
        answers.update({f"TxtCh2T17({i})": t for i, t in enumerate(t17)})
        answers["TxtCh2T18(0)"] = steps
        answers["TxtCh2T18(1)"] = line
        got = score(cli, p["seed"], answers)
        sp_points = step_points(steps, p["steporder"])
        proof = 0 if sp_points is None else sp_points + (2 if line_ok else 0)
        want = geometry + proof
        assert got["ZsdScore"][6] == want, (p["seed"], answers, got["ZsdScore"][6], geometry, proof)
        marks = got["marks"]
        for i in range(8):
            assert marks[f"TxtCh2T16({i})"] == (geometry > 0), (p["seed"], texts)
        assert marks["TxtCh2T17(4)"] == (geometry == 10), (p["seed"], t17)
        assert ("TxtCh2T18(1)" in marks) == (sp_points is not None), (p["seed"], steps)
    print(f"problems 16 to 18: {seeds} papers agree")


if __name__ == "__main__":
    main()
