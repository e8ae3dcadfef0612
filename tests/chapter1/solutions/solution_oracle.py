#!/usr/bin/python3
"""Checks with sympy what Frm1T10 and Frm1T15 show for many papers:
Frm1T10's D is the determinant with a on the diagonal and b elsewhere;
Frm1T15's factored label is det(A - aE) of the cells it shows, those cells
are the coefficients of the equations it shows, and its values of a are
exactly the roots of that determinant.

    solution_oracle.py PATH_TO_ch1_solution_cli [SEEDS]
"""
import json
import re
import subprocess
import sys

import sympy as sp
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

a, x, y, z = sp.symbols("a x y z")
NAMES = {"a": a, "x": x, "y": y, "z": z}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)


def expr(text):
    return parse_expr(text.replace(" ", ""), local_dict=NAMES, transformations=TRANSFORMS)


def check_t10(t10):
    va, vb = int(t10["a"]), int(t10["b"])
    m = sp.Matrix(3, 3, lambda i, j: va if i == j else vb)
    want = m.det()
    assert int(t10["value"]) == want, (t10, want)
    assert want == (va + 2 * vb) * (va - vb) ** 2


def check_t15(t15):
    cells = [expr(c) for c in t15["cells"]]
    m = sp.Matrix(3, 3, cells)
    d = sp.expand(m.det())
    factored = expr(t15["factored"])
    assert sp.expand(factored - d) == 0, (t15["factored"], d)
    # The equations as shown carry the same coefficients.
    for i, eq in enumerate(t15["equations"]):
        left, right = eq.split("=")
        assert sp.sympify(right.strip()) == 0, eq
        lhs = sp.expand(expr(left))
        for j, v in enumerate((x, y, z)):
            assert sp.expand(lhs.coeff(v) - m[i, j]) == 0, (eq, i, j, m[i, j])
    match = re.fullmatch(r"a = (.+) 或 a = (.+) 或 a = (.+) 。", t15["roots"])
    assert match, t15["roots"]
    shown = sorted(sp.Rational(r) for r in match.groups())
    roots = sp.roots(sp.Poly(d, a))
    assert sorted(r for r, k in roots.items() for _ in range(k)) == shown, (shown, roots)
    assert len(set(shown)) == 3, shown


def main():
    exe = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    out = subprocess.run([exe, "1", str(seeds)], check=True, capture_output=True, text=True).stdout
    lines = out.splitlines()
    assert len(lines) == seeds, len(lines)
    for line in lines:
        rec = json.loads(line)
        try:
            check_t10(rec["t10"])
            check_t15(rec["t15"])
        except AssertionError as e:
            print("seed", rec["seed"], "fails:", e, file=sys.stderr)
            return 1
    print(f"{seeds} papers agree with sympy")
    return 0


if __name__ == "__main__":
    sys.exit(main())
