#!/usr/bin/python3
"""Recomputes with sympy the keys of chapter-1 problems 1 to 10, 16 and 17
from the captions that Form0 shows (a dump of the window through the sheet
driver), types them into the answer boxes, submits, and checks that every one
of those boxes turns green; problem 10's hidden key label must also equal the
determinant. One driver process, many papers.

    form0_oracle.py PATH_TO_quilora-driver [SEEDS]
"""
import functools
import os
import sys

import sympy as sp
from sympy.combinatorics import Permutation
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver  # noqa: E402

x, y, z = sp.symbols("x y z")
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)
GREEN = "#00FF00"


def number(text):
    return sp.Integer(int(text.strip()))


def perm(text):
    return [int(t) for t in text.split()]


def parity_even(p):
    return Permutation([v - 1 for v in p]).is_even


@functools.lru_cache(maxsize=None)
def equation_row(text):
    """Coefficients of x, y, z of "lhs = 0" as shown (problem 4)."""
    left, right = text.split("=")
    assert right.strip() == "0", text
    left = left.replace(" ", "")
    lhs = sp.Integer(0) if left == "" else parse_expr(left, local_dict={"x": x, "y": y, "z": z},
                                                       transformations=TRANSFORMS)
    poly = sp.Poly(sp.expand(lhs), x, y, z)
    assert poly.total_degree() <= 1, text
    return tuple(poly.coeff_monomial(v) for v in (x, y, z))


A3 = sp.Matrix(3, 3, lambda i, j: sp.Symbol(f"a{i + 1}{j + 1}"))


@functools.lru_cache(maxsize=None)
def expansion_is_det(pairs):
    """a_{r j} A_{s j} summed over the shown (a, A) subscript pairs, compared
    with D of a general 3rd-order determinant."""
    total = 0
    for a_sub, cof_sub in pairs:
        r, c = int(a_sub[0]) - 1, int(a_sub[1]) - 1
        s, t = int(cof_sub[0]) - 1, int(cof_sub[1]) - 1
        assert c == t, pairs
        total += A3[r, c] * A3.cofactor(s, t)
    return sp.expand(total - A3.det()) == 0


def problem5_true(d, p, k, q, u, v, e):
    """D2 after adding k times row p to row q and swapping columns u and v."""
    assert p != q and u != v and k != 0
    add = sp.eye(4)
    add[q - 1, p - 1] = k
    swap = sp.eye(4)
    swap.row_swap(u - 1, v - 1)
    return e == add.det() * swap.det() * d


def keys(w):
    cap = lambda n: w[n]["text"]  # noqa: E731
    k = {}
    k["Text6"] = "1" if parity_even(perm(cap("Label16"))) else "0"
    n2 = number(cap("Label19"))
    k["Text7"] = "1" if n2 in (2, 3) else "0"
    pairs = tuple((cap(a), cap(b)) for a, b in (("Label25", "Label29"), ("Label27", "Label31"),
                                                  ("Label33", "Label35")))
    k["Text8"] = "1" if expansion_is_det(pairs) else "0"
    m4 = sp.Matrix([equation_row(cap(n)) for n in ("Label38", "Label39", "Label40")])
    k["Text9"] = "1" if m4.det() == 0 else "0"
    args = [number(cap(n)) for n in ("Label45", "Label47", "Label49", "Label51", "Label55", "Label57", "Label58")]
    k["Text10"] = "1" if problem5_true(*args) else "0"
    k["Text5"] = str(Permutation([v - 1 for v in perm(cap("Label9"))]).inversions())
    k["Text11"] = str(sp.factorial(number(cap("Label62"))))
    subs = [cap(n) for n in ("Label66", "Label69", "Label71")]
    assert [s[0] for s in subs] == ["1", "2", "3"], subs
    k["Text12"] = "+" if parity_even([int(s[1:]) for s in subs]) else "-"
    m9 = sp.Matrix(3, 3, [number(cap(f"Label78({i})")) for i in range(9)])
    r, s = (int(ch) for ch in cap("Label80"))
    assert cap("Label83") == cap("Label80")
    k["Text13"] = str(m9.cofactor(r - 1, s - 1))
    m10 = sp.Matrix(3, 3, [number(cap(f"Label78({i})")) for i in range(9, 18)])
    k["Text19"] = str(m10.det())
    assert cap("Lab10Jd") == k["Text19"], (cap("Lab10Jd"), k["Text19"])
    d16 = sp.Matrix(2, 2, [number(cap(f"Labch1t16({i})")) for i in range(4)]).det()
    k["Txtch1T16(0)"] = "1" if d16 == 0 else "0"
    k["Txtch1T16(1)"] = str(abs(d16))
    d17 = sp.Matrix(3, 3, [number(cap(f"Labch1t17({i})")) for i in range(9)]).det()
    k["Txtch1T17(0)"] = "1" if d17 == 0 else "0"
    k["Txtch1T17(1)"] = str(abs(d17))
    return k


def main():
    exe = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    d = Driver(exe)
    failures = []
    seen = {"dependent16": 0, "dependent17": 0, "true": [0] * 5}
    try:
        d.step({"show": "Form0"})
        for seed in range(1, seeds + 1):
            d.step({"seed": seed})
            d.step({"click": "Form0.Command1"})
            w = d.dump("Form0")
            k = keys(w)
            seen["dependent16"] += k["Txtch1T16(0)"] == "1"
            seen["dependent17"] += k["Txtch1T17(0)"] == "1"
            for i, b in enumerate(("Text6", "Text7", "Text8", "Text9", "Text10")):
                seen["true"][i] += k[b] == "1"
            for box, text in k.items():
                d.step({"type": f"Form0.{box}", "text": text})
            d.step({"answer": ["Yes"]})
            out = d.step({"click": "Form0.Command2"})
            if any("error" in r for r in out):
                failures.append((seed, "submit", out))
                continue
            for box, text in k.items():
                rec = d.step({"get": f"Form0.{box}"})[-1]
                if rec.get("backcolor") != GREEN:
                    failures.append((seed, box, text))
    finally:
        d.close()
    for f in failures[:20]:
        print("FAIL", f)
    print(f"{seeds} papers, {len(failures)} failures; dependent 16: {seen['dependent16']}, "
          f"17: {seen['dependent17']}, true statements 1-5: {seen['true']}")
    # Both verdicts must have been asked, or the check proves little.
    assert seen["dependent16"] > 0 and seen["dependent17"] > 0
    assert all(0 < t < seeds for t in seen["true"])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
