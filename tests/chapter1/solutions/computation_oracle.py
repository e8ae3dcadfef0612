#!/usr/bin/python3
"""Recomputes with sympy what the worked solutions of chapter-1 problems 11,
12 and 13 show, from the captions of the generated sheet:

- problem 11: every elementary operation keeps the determinant, the cleared
  row or column holds only the pivot, the expansions are right and the value
  is the determinant (and the key);
- problem 12: D, D1, D2, D3 and the reduced solution (and the key), which
  solves the system;
- problem 13: the terms that reach x^4, their signed products and their sum
  (the coefficient of x^4, and the key).

    computation_oracle.py PATH_TO_ch1_computation_cli [SEEDS]
"""
import json
import subprocess
import sys
from itertools import permutations

import sympy as sp
from sympy.combinatorics import Permutation

x = sp.Symbol("x")


def frac_text(q):
    q = sp.Rational(q)
    return str(q.p) if q.q == 1 else f"{q.p}/{q.q}"


def number(text):
    return int(text.replace(" ", ""))


def shows_coefficient(text, c, first):
    """A term's label shows c as a textbook writes it: nothing for a term 0
    (left out) or a first 1, its sign alone for 1 and -1, no "+" on the
    first term shown."""
    if c == 0:
        return text == ""
    if abs(c) == 1:
        return text == ("" if c == 1 else "-") if first else text == ("+" if c == 1 else "-")
    return number(text) == c and not (first and text.startswith("+")) and text.count(" ") == (0 if first else 1)


def times_x(c):
    """c times x as a textbook writes it: "3x", "x", "-x"."""
    return {1: "x", -1: "-x"}.get(c, f"{c}x")


def sheet_matrix(sheet, first):
    return sp.Matrix(4, 4, [number(sheet[f"Label7({first + k})"]) for k in range(16)])


def entry(text):
    """'5x' -> 5x, 'x' -> x, '-x' -> -x, '7' -> 7."""
    if text.endswith("x"):
        c = text[:-1]
        return (1 if c == "" else -1 if c == "-" else int(c)) * x
    return sp.Integer(int(text))


def equation(text):
    left, right = text.split("=")
    lhs = sp.sympify(left.replace(" ", "").replace("x", "*x").replace("y", "*y").replace("z", "*z")
                     .replace("+*", "+").replace("-*", "-").lstrip("*"))
    return lhs, int(right.replace(" ", ""))


def check_form10(f, given, key=None):
    """Yields (what, program, oracle) for every disagreement."""
    det = given.det()
    if sp.Matrix(f["given"]) != given:
        yield "given", f["given"], given.tolist()
    if key is not None and key != det:
        yield "key", key, det
    if f["value"] != det:
        yield "value", f["value"], det
    if not f["pivotFound"]:
        if any(abs(v) == 1 for v in given):
            yield "pivot missed", f["pivot"], given.tolist()
        return
    r, c, kind = f["pivot"]
    if abs(given[r, c]) != 1:
        yield "pivot not 1 or -1", f["pivot"], given[r, c]
    # The choice: most zeros in the row or column (row only when strictly
    # more than the column), then topmost, then leftmost.
    best = None
    for i in range(4):
        for j in range(4):
            if abs(given[i, j]) == 1:
                rz = sum(1 for v in given.row(i) if v == 0)
                cz = sum(1 for v in given.col(j) if v == 0)
                cand = (max(rz, cz), -i, -j, "r" if rz > cz else "c")
                if best is None or cand[:3] > best[:3]:
                    best = cand
    if [r, c, kind] != [-best[1], -best[2], best[3]]:
        yield "pivot choice", f["pivot"], best
    for n, step in enumerate(f["steps"]):
        if sp.Matrix(step).det() != det:
            yield f"step {n} changes the determinant", step, det
    t = sp.Matrix(f["transformed"])
    if t != (sp.Matrix(f["steps"][-1]) if f["steps"] else given):
        yield "transformed is not the last step", f["transformed"], f["steps"]
    line = t.row(r) if kind == "r" else t.col(c)
    if sum(1 for v in line if v != 0) != 1:
        yield "not cleared", f["transformed"], (r, c, kind)
    sub3 = t.minor_submatrix(r, c)
    if sp.Matrix(f["sub3"]) != sub3:
        yield "sub3", f["sub3"], sub3.tolist()
    if f["cofSign"] * sub3.det() != det:
        yield "expansion", f["cofSign"], det
    total = 0
    for j in range(3):
        sub2 = sub3.minor_submatrix(0, j)
        if sp.Matrix(f["sub2"][j]) != sub2:
            yield f"sub2[{j}]", f["sub2"][j], sub2.tolist()
        if f["minor2"][j] != sub2.det():
            yield f"minor2[{j}]", f["minor2"][j], sub2.det()
        cj = f["cofSign"] * (-1) ** j * sub3[0, j]
        if f["coef"][j] != cj:
            yield f"coef[{j}]", f["coef"][j], cj
        zero_row = not any(f["coef"]) and j == 0  # the expansion is 0
        if not (f["coefText"][j] == "0" if zero_row else shows_coefficient(f["coefText"][j], cj, not any(f["coef"][:j]))):
            yield f"coefText[{j}]", f["coefText"][j], cj
        total += cj * sub2.det()
    if total != det:
        yield "sum of the expansion", total, det


def check(p):
    sheet = p["sheet"]
    for what, prog, orc in check_form10(p["form10"], sheet_matrix(sheet, 0), p["key11"]):
        yield "11", what, prog, orc

    # 12: Cramer's rule from the equations as the sheet shows them.
    eqs = [equation(sheet[n]) for n in ("Label91(0)", "Label90(0)", "Label89(0)")]
    xs, ys, zs = sp.symbols("x y z")
    A = sp.Matrix([[sp.Poly(lhs, xs, ys, zs).coeff_monomial(v) for v in (xs, ys, zs)] for lhs, _ in eqs])
    b = sp.Matrix([rhs for _, rhs in eqs])
    if [row[:3] + [row[3]] for row in p["aug"]] != [list(A.row(i)) + [b[i]] for i in range(3)]:
        yield "12", "system", p["aug"], (A.tolist(), list(b))
    D = A.det()
    if p["D"] != D or D == 0:
        yield "12", "D", p["D"], D
    solution = A.LUsolve(b)
    for k in range(3):
        Ak = A.copy()
        Ak[:, k] = b
        if p["Dk"][k] != Ak.det():
            yield "12", f"D{k + 1}", p["Dk"][k], Ak.det()
        if p["answer"][k] != frac_text(solution[k]) or p["key12"][k] != p["answer"][k]:
            yield "12", f"answer {k + 1}", (p["answer"][k], p["key12"][k]), frac_text(solution[k])

    # 13: the x^4 terms of the determinant with x entries.
    texts = [sheet[f"Label7({16 + k})"] for k in range(16)]
    if p["entries"] != texts:
        yield "13", "entry texts", p["entries"], texts
    M = sp.Matrix(4, 4, [entry(t) for t in texts])
    # Berkowitz: no divisions, so polynomial entries stay cheap.
    poly = sp.Poly(sp.expand(M.det(method="berkowitz")), x)
    lead = poly.coeff_monomial(x ** 4)
    if poly.degree() != 4 or p["sum"] != lead or p["key15"] != lead:
        yield "13", "x^4 coefficient", (p["sum"], p["key15"]), (poly.degree(), lead)
    expected = []
    for perm in permutations(range(4)):
        factors = [M[r, perm[r]] for r in range(4)]
        if all(f.has(x) for f in factors):
            coefs = [f.coeff(x) for f in factors]
            sign = Permutation(list(perm)).signature()
            expected.append(([v + 1 for v in perm], sign * sp.prod(coefs), coefs))
    got = sorted((t["columns"], t["product"]) for t in p["terms"])
    if got != sorted((cols, prod) for cols, prod, _ in expected):
        yield "13", "terms", got, [(c, pr) for c, pr, _ in expected]
    for t in p["terms"]:
        for cols, prod, coefs in expected:
            if cols == t["columns"]:
                line = "*".join(f"({times_x(c)})" for c in coefs) + f" = {times_x(prod)}"
                if t["line"] != line:
                    yield "13", "term line", t["line"], line
    closing = "".join(f"+{t['product']}" if t["product"] >= 1 else str(t["product"]) for t in p["terms"])
    closing = closing[1:] if closing.startswith("+") else closing
    if p["closing"] != f"{closing} = {lead}":
        yield "13", "closing line", p["closing"], f"{closing} = {lead}"


# Matrices the generators never draw: no 1 or -1 (the value alone), and
# pivots in every corner.
FIXTURES = [
    [2, 3, 4, 5, 6, 7, 8, 9, -2, -3, 4, 5, 7, 6, 2, 3],
    [3, -2, 0, 5, 1, 4, 2, -3, 0, 2, -1, 6, 7, -5, 3, 1],
    [2, -1, 0, 4, 3, 3, 2, 5, 5, 5, -3, 2, 4, -2, 6, 7],
    [9, 9, 9, -1, 9, -10, 9, 9, 9, 9, -10, 9, 9, 9, 9, 9],
    [-10, -10, -10, -10, -10, 9, 9, 9, -10, 9, -10, 9, -1, 9, 9, -10],
]


def main():
    cli = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    failed = 0
    out = subprocess.run([cli, "1", str(seeds)], check=True, capture_output=True, text=True).stdout
    papers = [json.loads(line) for line in out.splitlines()]
    assert len(papers) == seeds, len(papers)
    for p in papers:
        faults = list(check(p))
        for problem, what, prog, orc in faults:
            print(f"seed {p['seed']} problem {problem} {what}: program {prog!r}, sympy {orc!r}")
        failed += bool(faults)
    for m in FIXTURES:
        out = subprocess.run([cli, "matrix", *map(str, m)], check=True, capture_output=True, text=True).stdout
        faults = list(check_form10(json.loads(out)["form10"], sp.Matrix(4, 4, m)))
        for what, prog, orc in faults:
            print(f"matrix {m} {what}: program {prog!r}, sympy {orc!r}")
        failed += bool(faults)
    print(f"{seeds + len(FIXTURES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
