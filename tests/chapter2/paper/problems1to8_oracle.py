#!/usr/bin/python3
"""Recomputes the keys of chapter-2 problems 1 to 8 with sympy from the label
captions as the sheet shows them, and compares them with the answers the
program's keys expect and with its hidden key labels; also checks the
properties the draws promise, and scores a few papers through the printer.

    problems1to8_oracle.py PATH_TO_ch2paper_cli [SEEDS]
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, label as lab, read_papers, report, score  # noqa: E402


def shape(text, sep):
    m = re.fullmatch(r"(\d+)" + re.escape(sep) + r"(\d+)", text)
    assert m, text
    return int(m.group(1)), int(m.group(2))


def flag(holds):
    return "1" if holds else "0"


def plain(n):
    return str(int(n))


def fraction_text(q):
    q = sp.Rational(q)
    return str(q.p) if q.q == 1 else f"{q.p}/{q.q}"


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""

    def expect(problem, box, key_label, value):
        if p["keys"][box] != value:
            yield problem, box, p["keys"][box], value
        if key_label is not None and p["labels"][key_label] != value:
            yield problem, key_label, p["labels"][key_label], value

    def prop(problem, what, ok):
        if not ok:
            yield problem, what, "violated", "holds"

    # 1: A + B needs equal shapes, AB needs A's columns = B's rows.
    m, n = shape(lab(p, "LabT2102"), " * ")
    r, q = shape(lab(p, "LabT2105"), " * ")
    op = lab(p, "LabT2107")
    yield from prop(1, "shapes 2..8", all(2 <= v <= 8 for v in (m, n, r, q)) and op in ("A + B", "A B"))
    A, B = sp.zeros(m, n), sp.zeros(r, q)
    if op == "A + B":
        defined = A.shape == B.shape
    else:
        defined = A.shape[1] == B.shape[0]
    yield from expect(1, "TxtT2(1)", "LabT1Jd", flag(defined))

    # 2: AB = O forces B = O exactly when A is invertible.
    A = sp.Matrix(2, 2, [int(lab(p, f"LabT220{i}")) for i in range(2, 6)])
    yield from prop(2, "entries", all(re.fullmatch(r"-?\d+", lab(p, f"LabT220{i}")) for i in range(2, 6)))
    if A.det() == 0:
        # A singular A has a nonzero B with AB = O: the statement fails.
        null = A.nullspace()
        witness = (null[0] * sp.Matrix([[1, 0]])) if null else None
        yield from prop(2, "singular witness", witness is not None and (A * witness).is_zero_matrix
                        and not witness.is_zero_matrix)
    yield from expect(2, "TxtT2(2)", "LabT2Jd", flag(A.det() != 0))

    # 3: (AB)^s = B^s A^s for s = T and s = -1; A^s B^s fails for generic A, B.
    sups = {lab(p, n) for n in ("LabT2303", "LabT2306", "LabT2308")}
    yield from prop(3, "one superscript", len(sups) == 1 and sups <= {"-1", "T"})
    first, second = lab(p, "LabT2305"), lab(p, "LabT2307")
    yield from prop(3, "letters", {first, second} == {"A", "B"})
    X = sp.Matrix([[1, 2], [0, 1]])
    Y = sp.Matrix([[1, 0], [3, 1]])
    op3 = (lambda M: M.T) if sups == {"T"} else (lambda M: M.inv())
    mats = {"A": X, "B": Y}
    holds = op3(X * Y) == op3(mats[first]) * op3(mats[second])
    yield from expect(3, "TxtT2(3)", "LabT3Jd", flag(holds))

    # 4: |AB| = |A||B| needs both determinants, i.e. square A, B of one order.
    d1, d2 = shape(lab(p, "LabT2402"), "*")
    d3, d4 = shape(lab(p, "LabT2405"), "*")
    yield from prop(4, "AB square", d2 == d3 and d4 == d1)
    yield from expect(4, "TxtT2(4)", "LabT4Jd", flag(d1 == d2 and d3 == d4 and d1 == d3))

    # 5: |A| = |A^T| = |-A| = (-1)^n |A|: forced to 0 exactly for odd n.
    text = lab(p, "LabT2502")
    yield from prop(5, "blank-led order", re.fullmatch(r" \d+", text) is not None)
    order = int(text)
    yield from prop(5, "order 2..78", 2 <= order <= 78)
    yield from expect(5, "TxtT2(5)", "LabT5Jd", flag((-1) ** order == -1))

    # 6: x and y are the numbers facing them in the other matrix.
    cells = [lab(p, "LabT2602", i) for i in range(12)]
    left, right = cells[:6], cells[6:]
    ix, iy = left.index("x") if "x" in left else -1, right.index("y") if "y" in right else -1
    yield from prop(6, "one x left, one y right", ix >= 0 and iy >= 0 and cells.count("x") == 1
                    and cells.count("y") == 1)
    if ix >= 0 and iy >= 0:
        yield from prop(6, "other row and column", ix // 3 != iy // 3 and ix % 3 != iy % 3)
        xs, ys = sp.symbols("x y")
        L = sp.Matrix(2, 3, [xs if c == "x" else int(c) for c in left])
        R = sp.Matrix(2, 3, [ys if c == "y" else int(c) for c in right])
        sol = sp.solve(list(L - R), [xs, ys], dict=True)
        yield from prop(6, "consistent", len(sol) == 1)
        if sol:
            yield from expect(6, "TxtT2(6)", "LabT6Jd(0)", plain(sol[0][xs]))
            yield from expect(6, "TxtT2(7)", "LabT6Jd(1)", plain(sol[0][ys]))

    # 7: |kA^-1| = k^n/|A|, |kA*| = k^n |A*| = k^n |A|^(n-1).
    n7, d7 = int(lab(p, "LabT2702")), int(lab(p, "LabT2704"))
    written, sup = lab(p, "LabT2706"), lab(p, "LabT2708")
    k7 = {"": 1, "-": -1}.get(written)
    if k7 is None:
        k7 = int(written)
        yield from prop(7, "k written plainly", k7 not in (0, 1, -1))
    yield from prop(7, "ranges", 2 <= n7 <= 4 and d7 != 0 and -9 <= d7 <= 9 and -3 <= k7 <= 3 and k7 != 0)
    # A diagonal matrix with the given determinant stands for any A.
    Amat = sp.diag(d7, *([1] * (n7 - 1)))
    if sup == "-1":
        value = (k7 * Amat.inv()).det()
        yield from expect(7, "TxtT2(8)", "LabT7Jd", fraction_text(value))
    else:
        yield from prop(7, "superscript", sup == "*")
        value = (k7 * Amat.adjugate()).det()
        yield from expect(7, "TxtT2(8)", "LabT7Jd", plain(value))

    # 8: a A +- b B, the combination read from its caption.
    m8 = re.fullmatch(r"(\d)A ([-+]) (\d)B", lab(p, "LabT2812"))
    yield from prop(8, "combination", m8 is not None)
    if m8:
        a8, b8 = int(m8.group(1)), int(m8.group(3))
        sign = -1 if m8.group(2) == "-" else 1
        yield from prop(8, "factors 2..5", 2 <= a8 <= 5 and 2 <= b8 <= 5)
        A8 = sp.Matrix(2, 2, [int(lab(p, "LabT2802", i)) for i in range(4)])
        B8 = sp.Matrix(2, 2, [int(lab(p, "LabT2802", i)) for i in range(4, 8)])
        C = a8 * A8 + sign * b8 * B8
        for i in range(4):
            yield from expect(8, f"TxtT2({9 + i})", f"LabT8Jd({i})", plain(C[i]))


def check_scoring(cli, paper):
    """Keys earn 30 points on problems 1-8; keys in another form nothing."""
    keys = {b: v for b, v in paper["keys"].items() if re.fullmatch(r"TxtT2\((\d|1[0-2])\)", b)}
    s = score(cli, paper["seed"], keys)
    if s["TScore"][:8] != [3, 3, 3, 3, 3, 5, 5, 5]:
        yield 0, "keys typed", s["TScore"][:8], [3, 3, 3, 3, 3, 5, 5, 5]
    padded = {b: f" {v} " for b, v in keys.items()}
    s = score(cli, paper["seed"], padded)
    if s["TScore"][:8] != [3, 3, 3, 3, 3, 5, 5, 5]:
        yield 0, "keys with blanks around", s["TScore"][:8], [3, 3, 3, 3, 3, 5, 5, 5]
    # The same values in other forms: "+3", "03", "4/2" never earn.
    other = {b: (f"0{v}" if not v.startswith("-") else f"-0{v[1:]}") for b, v in keys.items()}
    s = score(cli, paper["seed"], other)
    if s["TScore"][:8] != [0] * 8:
        yield 0, "keys with a leading zero", s["TScore"][:8], [0] * 8
    key7 = keys["TxtT2(8)"]
    doubled = sp.Rational(key7)
    unreduced = f"{2 * doubled.p}/{2 * doubled.q}"
    s = score(cli, paper["seed"], {"TxtT2(8)": unreduced})
    if s["TScore"][6] != 0:
        yield 7, f"unreduced {unreduced}", s["TScore"][6], 0


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = []
    for i, paper in enumerate(papers):
        findings = list(check(paper))
        if i < 25:
            findings += list(check_scoring(cli, paper))
        faults += [(paper["seed"],) + f for f in findings]
    return report(faults, len(papers), "seed %s: problem %s %s: program %r, oracle %r", most=None)


if __name__ == "__main__":
    sys.exit(main())
