#!/usr/bin/env python3
"""Independent check of chapter-2 problems 12 to 15 with sympy.

    problems12to15_oracle.py PATH_TO_ch2paper_cli [SEEDS]

Every key is recomputed from the captions as the sheet shows them:
  12  A^-1 of the matrix LabT21202(0..8);
  13  X = E + (B - E)^-1 of B = LabT21205(1..9), checked against XB - B = X;
  14  p1 from LabT21405, s and t from the identity LabT21403, p2 = s - p1,
      p3 = p1 p2 - t (never 0); the typed inverse must read (A + p2 E)/p3;
  15  det of the 4x4 matrix shown (its fixed zeros included) to the power
      LabT21504, as an exact integer.
Some papers are also scored through the printer: the keys and other right
spellings earn full marks, wrong ones nothing.
"""
import os
import re
import sys

import sympy as sp
from sympy.parsing.sympy_parser import implicit_multiplication, parse_expr, standard_transformations

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

TRANSFORMS = standard_transformations + (implicit_multiplication,)

A, E = sp.symbols("A E")


def fail(seed, what):
    print(f"seed {seed}: {what}")
    sys.exit(1)


def canonical(q):
    q = sp.Rational(q)
    return str(q.p) if q.q == 1 else f"{q.p}/{q.q}"


def shown_int(text):
    t = text.strip()
    if not re.fullmatch(r"-?\d+", t):
        raise ValueError(f"not an integer caption: {text!r}")
    return int(t)


def matrix3(labels, base, first):
    return sp.Matrix(3, 3, [shown_int(labels[f"{base}({first + k})"]) for k in range(9)])


def check_forms(seed, labels, base, first):
    for k in range(9):
        text = labels[f"{base}({first + k})"]
        v = shown_int(text)
        if text != (f" {v}" if v >= 0 else str(v)):
            fail(seed, f"{base}({first + k}) is not blank-led: {text!r}")


def coefficient(text):
    """Value of a coefficient text: "+" 1, "-" -1, "+5" 5, "-5" -5."""
    if text in ("+", "-"):
        return 1 if text == "+" else -1
    return int(text)


def problem14(seed, labels):
    rel = labels["LabT21403"]
    m = re.fullmatch(r"([+-]\d*)A(?:([+-]\d*)E)? = O", rel)
    if not m:
        fail(seed, f"identity {rel!r}")
    s = coefficient(m.group(1))
    t = coefficient(m.group(2)) if m.group(2) else 0
    if m.group(2) and t == 0:
        fail(seed, "a zero constant term is shown")
    mat = labels["LabT21405"]
    m1 = re.fullmatch(r"A([+-]\d*)E", mat)
    if not m1:
        fail(seed, f"matrix {mat!r}")
    p1 = coefficient(m1.group(1))
    p2 = s - p1
    p3 = p1 * p2 - t
    if p3 == 0 or s == 0:
        fail(seed, "degenerate identity")
    if not (1 <= abs(p1) <= 12 and 2 <= abs(p2) <= 12 and 1 <= abs(p3) <= 12):
        fail(seed, f"parameters out of range {p1} {p2} {p3}")
    x = sp.Symbol("x")
    if sp.expand((x + p1) * (x + p2) - p3 - (x**2 + s * x + t)) != 0:
        fail(seed, "identity does not factor")
    if labels["LabT21408"] != f"{p1}#{p2}#{p3}":
        fail(seed, f"LabT21408 {labels['LabT21408']!r} for {p1}#{p2}#{p3}")
    return p1, p2, p3


def reads_as_inverse(text, p2, p3):
    expr = sp.expand(parse_expr(text, local_dict={"A": A, "E": E}, transformations=TRANSFORMS))
    return expr.coeff(A) == sp.Rational(1, p3) and expr.coeff(E) == sp.Rational(p2, p3)


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    zero_t = 0
    for paper in papers:
        seed, labels, keys = paper["seed"], paper["labels"], paper["keys"]

        # 12
        check_forms(seed, labels, "LabT21202", 0)
        a = matrix3(labels, "LabT21202", 0)
        if any(v == 0 or abs(v) > 6 for v in a):
            fail(seed, "problem 12 entry out of range")
        if a.det() == 0:
            fail(seed, "problem 12: singular A")
        inv = a.inv()
        for k in range(9):
            want = canonical(inv[k // 3, k % 3])
            if labels[f"LabT12Jd({k})"] != want or keys[f"TxtT2({40 + k})"] != want:
                fail(seed, f"problem 12 key {k}: {labels[f'LabT12Jd({k})']} != {want}")

        # 13
        check_forms(seed, labels, "LabT21205", 1)
        b = matrix3(labels, "LabT21205", 1)
        if any(abs(v) > 6 for v in b):
            fail(seed, "problem 13 entry out of range")
        n = b - sp.eye(3)
        if n.det() == 0:
            fail(seed, "problem 13: B - E singular")
        x = sp.eye(3) + n.inv()
        if x * b - b != x:
            fail(seed, "problem 13: XB - B != X")
        for k in range(9):
            want = canonical(x[k // 3, k % 3])
            if labels[f"LabT13Jd({k})"] != want or keys[f"TxtT2({49 + k})"] != want:
                fail(seed, f"problem 13 key {k}")

        # 14
        p1, p2, p3 = problem14(seed, labels)
        zero_t += p1 * p2 == p3
        if keys["TxtT2(58)"] not in ("是", "1") or not reads_as_inverse(keys["TxtT2(59)"], p2, p3):
            fail(seed, f"problem 14 keys {keys['TxtT2(58)']} {keys['TxtT2(59)']}")

        # 15
        m4 = sp.zeros(4, 4)
        for k in range(16):
            name = f"LabT21502({k})"
            in_block = (k // 4 < 2) == (k % 4 < 2)
            if in_block != (name in labels):
                fail(seed, f"problem 15 writes {name}: {in_block}")
            m4[k // 4, k % 4] = shown_int(labels[name]) if in_block else 0
        k = shown_int(labels["LabT21504"])
        if not 2 <= k <= 4 or m4.det() == 0:
            fail(seed, "problem 15 draw")
        want = str(m4.det() ** k)
        if labels["LabT15Jd"] != want or keys["TxtT2(60)"] != want:
            fail(seed, f"problem 15 key {labels['LabT15Jd']} != {want}")

    # Scoring through the printer: keys, other right spellings, wrong ones.
    for paper in papers[:: max(1, seeds // 20)]:
        seed, keys, labels = paper["seed"], paper["keys"], paper["labels"]
        p1, p2, p3 = problem14(seed, labels)
        right = {b: keys[f"TxtT2({b})"] for b in range(40, 61)}
        right = {f"TxtT2({b})": t for b, t in right.items()}
        right["TxtT2(58)"] = " 1 "
        right["TxtT2(59)"] = f"({p2}E + A)/({p3})"
        r = score(cli, seed, right)
        if r["TScore"][11:15] != [9, 9, 9, 9]:
            fail(seed, f"right answers scored {r['TScore'][11:15]}")
        wrong = dict(right)
        wrong["TxtT2(40)"] = "abc"
        wrong["TxtT2(58)"] = "否"
        wrong["TxtT2(59)"] = f"(A+{p2 + 1}E)/{p3}" if abs(p3) != 1 else f"{-p3}A+{p2}E"
        wrong["TxtT2(60)"] = "+" + keys["TxtT2(60)"]
        r = score(cli, seed, wrong)
        if r["TScore"][11:15] != [8, 9, 0, 0]:
            fail(seed, f"wrong answers scored {r['TScore'][11:15]}")
    print(f"{seeds} papers checked, {zero_t} with a zero constant term")


if __name__ == "__main__":
    main()
