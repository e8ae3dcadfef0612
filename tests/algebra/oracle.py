#!/usr/bin/python3
"""Compares the algebra library with sympy on thousands of random cases.

Run as: oracle.py path/to/alg_cli. Every request goes to alg_cli in one batch;
the expected answers are computed independently here: canonical fraction
texts from sympy rationals, rref / rank / det from sympy matrices, polynomial
texts from sympy polynomials in lexicographic order. Where the library's
routine is not the mathematical one (echelon45, polyDiv's early stop), the
property that the routine promises is checked instead.
"""
import random
import subprocess
import sys
import time

import sympy as sp

RNG = random.Random(31337)
LETTERS = "abcdefghijklmnopqrstuvwxyz"
SYMS = dict(zip(LETTERS, sp.symbols(" ".join(LETTERS))))
NOVALUE = "NaN"


def canon(r):
    r = sp.Rational(r)
    return str(r.p) if r.q == 1 else f"{r.p}/{r.q}"


def signed(s):
    return s if s.startswith("-") else "+" + s


# ---------------------------------------------------------------- fractions

def rand_int(lo, hi):
    return RNG.randint(lo, hi)


def rand_frac(limit=60):
    n = rand_int(-limit, limit)
    d = rand_int(1, limit)
    return sp.Rational(n, d)


def blanks(text):
    """Blanks inside a number are ignored: sprinkle some around."""
    if RNG.random() < 0.7:
        return text
    out = []
    for ch in text:
        if RNG.random() < 0.2:
            out.append(" ")
        out.append(ch)
    return "".join(out)


def frac_cases():
    cases = []
    # fracReduce of n/d with any signs, in and beyond the 32-bit range.
    for _ in range(1500):
        limit = RNG.choice([12, 1000, 2**31 - 1])
        n = rand_int(-limit, limit)
        d = rand_int(-limit, limit) or 1
        if RNG.random() < 0.3:  # a common factor
            g = rand_int(2, 30)
            n, d = n * g, d * g
        cases.append((["reduce", blanks(f"{n}/{d}")], "exact", canon(sp.Rational(n, d))))
    for _ in range(150):
        n = rand_int(-99, 99)
        cases.append((["reduce", f"{n}/0"], "exact", NOVALUE))
    # fracMul and fracAddMul on canonical texts (the program's own).
    for _ in range(1500):
        a, b = rand_frac(RNG.choice([9, 200])), rand_frac(RNG.choice([9, 200]))
        cases.append((["mul", canon(a), canon(b)], "exact", canon(a * b)))
    for _ in range(2500):
        a, b = rand_frac(RNG.choice([9, 200])), rand_frac(RNG.choice([9, 200]))
        k = RNG.choice([sp.Integer(1), sp.Integer(-1), rand_frac(12)])
        cases.append((["addmul", canon(a), canon(b), canon(k)], "exact", canon(a + b * k)))
    # Unreduced operands, the empty text as 0, 32-bit parts.
    for _ in range(500):
        n1, d1 = rand_int(-2**31 + 1, 2**31 - 1), rand_int(1, 2**31 - 1)
        n2, d2 = rand_int(-2**31 + 1, 2**31 - 1), rand_int(1, 2**31 - 1)
        a = RNG.choice([f"{n1}/{d1}", ""])
        av = sp.Rational(n1, d1) if a else 0
        cases.append((["addmul", a, f"{n2}/{d2}", "1"], "exact", canon(av + sp.Rational(n2, d2))))
        cases.append((["mul", f"{n1}/{d1}", f"{n2}/{d2}"], "exact",
                      canon(sp.Rational(n1, d1) * sp.Rational(n2, d2))))
    # Beyond 32 bits: the exact value or no value, never another text.
    for _ in range(500):
        lim = RNG.choice([10**9, 10**12, 10**18])
        big = [rand_int(-lim, lim) for _ in range(3)] + [rand_int(1, lim) for _ in range(3)]
        a, b, k = (sp.Rational(big[i], big[i + 3]) for i in range(3))
        cases.append((["addmul", f"{big[0]}/{big[3]}", f"{big[1]}/{big[4]}", f"{big[2]}/{big[5]}"],
                      "exact_or_none", canon(a + b * k)))
        cases.append((["mul", f"{big[0]}/{big[3]}", f"{big[1]}/{big[4]}"], "exact_or_none", canon(a * b)))
    return cases


# ---------------------------------------------------------------- matrices

def rand_entry(frac_share):
    if RNG.random() < frac_share:
        return rand_frac(6)
    return sp.Integer(rand_int(-9, 9))


def rand_matrix(a, b, frac_share=0.15):
    rows = [[rand_entry(frac_share) for _ in range(b)] for _ in range(a)]
    # Often make a row a combination of others, so ranks vary.
    if a >= 2 and RNG.random() < 0.5:
        i, j = RNG.sample(range(a), 2)
        c1, c2 = rand_int(-3, 3), rand_int(-2, 2)
        k = RNG.randrange(a)
        rows[k] = [c1 * x + c2 * y for x, y in zip(rows[i], rows[j])]
    if RNG.random() < 0.1:
        rows[RNG.randrange(a)] = [sp.Integer(0)] * b
    if RNG.random() < 0.1:  # a zero column
        c = RNG.randrange(b)
        for r in rows:
            r[c] = sp.Integer(0)
    return rows


def flat(rows):
    return [canon(x) for r in rows for x in r]


def leading(row):
    for j, x in enumerate(row):
        if x != 0:
            return j
    return None


def echelon_check(before, after_texts):
    """What echelon45 promises: an echelon form of the same row space, with
    canonical entries, whose non-zero rows count the rank."""
    try:
        after = [[sp.Rational(after_texts[i * 5 + j]) for j in range(5)] for i in range(4)]
    except (TypeError, ValueError, SyntaxError):
        return "entry is not a fraction"
    if any(canon(x) != t for x, t in zip([x for r in after for x in r], after_texts)):
        return "entry not canonical"
    last = -1
    seen_zero = False
    for r in after:
        lead = leading(r)
        if lead is None:
            seen_zero = True
            continue
        if seen_zero:
            return "zero row above a non-zero row"
        if lead <= last:
            return "leading entries do not step right"
        last = lead
    A, B = sp.Matrix(before), sp.Matrix(after)
    rank = A.rank()
    if B.rank() != rank or A.col_join(B).rank() != rank:
        return "row space changed"
    if sum(1 for r in after if leading(r) is not None) != rank:
        return "non-zero rows do not count the rank"
    return None


def matrix_cases():
    cases = []
    shapes = [(2, 3), (3, 3), (3, 4), (3, 5), (3, 6), (4, 3), (4, 4), (4, 5), (2, 4)]
    for _ in range(1500):
        a, b = RNG.choice(shapes)
        rows = rand_matrix(a, b)
        M = sp.Matrix(rows)
        cases.append((["rref", str(a), str(b)] + flat(rows), "exact",
                      "\t".join(canon(x) for x in M.rref()[0])))
    for _ in range(1000):
        a, b = RNG.choice(shapes)
        rows = rand_matrix(a, b)
        cases.append((["rank", str(a), str(b)] + flat(rows), "exact", str(sp.Matrix(rows).rank())))
    for _ in range(1200):
        n = RNG.choice([2, 3, 3, 4, 4])
        rows = rand_matrix(n, n, frac_share=RNG.choice([0, 0.2]))
        cases.append((["det", str(n)] + flat(rows), "exact", canon(sp.Matrix(rows).det())))
    for _ in range(600):
        rows = rand_matrix(4, 5, frac_share=RNG.choice([0, 0.15]))
        cases.append((["ech45"] + flat(rows), "echelon", rows))
    return cases


# ---------------------------------------------------------------- polynomials

def poly_text(expr, names):
    """The library's text form from a sympy expression: terms in descending
    lexicographic order of the exponents of a..z, a unit coefficient as its
    sign alone before letters, no leading "+", "0" for zero."""
    expr = sp.expand(expr)
    if expr == 0:
        return "0"
    gens = [SYMS[c] for c in sorted(names)]
    P = sp.Poly(expr, *gens)
    out = ""
    for monom, c in P.terms(order="lex"):
        m = "".join(g + ("^" + str(e) if e >= 2 else "") for g, e in zip(sorted(names), monom) if e)
        c = sp.Rational(c)
        if m and c == 1:
            out += "+" + m
        elif m and c == -1:
            out += "-" + m
        else:
            out += signed(canon(c)) + m
    return out[1:] if out.startswith("+") else out


def rand_mono(names, max_deg):
    exps = {}
    for _ in range(rand_int(0, max_deg)):
        c = RNG.choice(names)
        exps[c] = exps.get(c, 0) + 1
    return exps


def rand_poly(names, terms, max_deg, coef_limit=9, frac_share=0.2):
    expr = 0
    for _ in range(terms):
        c = rand_frac(6) if RNG.random() < frac_share else sp.Integer(rand_int(-coef_limit, coef_limit))
        m = rand_mono(names, max_deg)
        expr += c * sp.Mul(*[SYMS[k] ** e for k, e in m.items()])
    return sp.expand(expr)


def written_mono(exps):
    """A monomial as a caller might write it: letters in any order, exponents
    written out or repeated."""
    parts = []
    for c, e in exps.items():
        if e >= 2 and RNG.random() < 0.7:
            parts.append(f"{c}^{e}")
        else:
            parts.extend([c] * e)
    RNG.shuffle(parts)
    return "".join(parts)


def free_text(expr, names):
    """Distinct terms of expr in a shuffled order, the constant first or last."""
    gens = [SYMS[c] for c in sorted(names)]
    terms = sp.Poly(expr, *gens).terms()
    const = [t for t in terms if not any(t[0])]
    rest = [t for t in terms if any(t[0])]
    RNG.shuffle(rest)
    order = (const + rest) if (const and RNG.random() < 0.5) else (rest + const)
    out = ""
    for monom, c in order:
        c = sp.Rational(c)
        exps = {g: e for g, e in zip(sorted(names), monom) if e}
        m = written_mono(exps)
        if m and abs(c) == 1 and RNG.random() < 0.7:
            coef = "+" if c == 1 else "-"
        else:
            coef = signed(canon(c))
        out += coef + m
    if out.startswith("+") and RNG.random() < 0.8:
        out = out[1:]
    return out


def poly_cases():
    cases = []
    name_sets = ["a", "ab", "abc", "xy", "tx", "abx"]
    for _ in range(1200):
        names = RNG.choice(name_sets)
        e = rand_poly(names, rand_int(1, 5), 3)
        if e == 0:
            continue
        cases.append((["ptext", free_text(e, names)], "exact", poly_text(e, names)))
    for _ in range(1200):
        names = RNG.choice(name_sets)
        p, q = rand_poly(names, rand_int(1, 4), 3), rand_poly(names, rand_int(1, 4), 3)
        if RNG.random() < 0.2:
            q = -p + rand_poly(names, 1, 2)  # heavy cancellation
        cases.append((["padd", poly_text(p, names), poly_text(q, names)], "exact", poly_text(p + q, names)))
    for _ in range(1200):
        names = RNG.choice(name_sets)
        p, q = rand_poly(names, rand_int(1, 5), 2), rand_poly(names, rand_int(1, 5), 2)
        cases.append((["pmul", poly_text(p, names), poly_text(q, names)], "exact", poly_text(p * q, names)))
    # Exact division, as the callers use it.
    for _ in range(600):
        names = RNG.choice(name_sets)
        q, r = rand_poly(names, rand_int(1, 3), 2), rand_poly(names, rand_int(1, 3), 2)
        if q == 0 or r == 0:
            continue
        p = sp.expand(q * r)
        cases.append((["pdiv", poly_text(p, names), poly_text(q, names)], "exact", poly_text(r, names)))
    # Any division: the long division by leading terms that stops at the first
    # leading term the divisor's does not divide, remainder dropped.
    for _ in range(600):
        names = RNG.choice(name_sets)
        p, q = rand_poly(names, rand_int(1, 4), 3), rand_poly(names, rand_int(1, 3), 2)
        if q == 0 or p == 0:
            continue
        cases.append((["pdiv", poly_text(p, names), poly_text(q, names)], "exact",
                      poly_text(part_div(p, q, names), names)))
    return cases


def part_div(p, q, names):
    gens = [SYMS[c] for c in sorted(names)]
    P, Qp = sp.Poly(p, *gens), sp.Poly(q, *gens)
    if P == Qp:
        return sp.Integer(1)
    if Qp.is_ground:
        return p / Qp.LC()
    qm, qc = Qp.terms(order="lex")[0]
    quotient = sp.Integer(0)
    W = P
    while not W.is_zero:
        m, c = W.terms(order="lex")[0]
        D = [x - y for x, y in zip(m, qm)]
        if min(D) < 0:
            break
        quotient += sp.Rational(c) / sp.Rational(qc) * sp.Mul(*[g ** e for g, e in zip(gens, D)])
        W = P - Qp * sp.Poly(quotient, *gens)
    return quotient


# ---------------------------------------------------------------- driver

def main():
    cli = sys.argv[1]
    t0 = time.time()
    cases = frac_cases() + matrix_cases() + poly_cases()
    for req, _, _ in cases:
        assert all("\t" not in f and "\n" not in f for f in req)
    feed = "".join("\t".join(req) + "\n" for req, _, _ in cases)
    run = subprocess.run([cli], input=feed, capture_output=True, text=True, check=True)
    answers = run.stdout.split("\n")[:-1]
    if len(answers) != len(cases):
        print(f"expected {len(cases)} answers, got {len(answers)}")
        return 1
    failures = []
    none_count = 0
    for (req, kind, want), got in zip(cases, answers):
        bad = None
        if kind == "exact":
            if got != want:
                bad = f"want {want}"
        elif kind == "exact_or_none":
            if got == NOVALUE:
                none_count += 1
            elif got != want:
                bad = f"want {want} or {NOVALUE}"
        elif kind == "echelon":
            bad = echelon_check(want, got.split("\t"))
        if bad:
            failures.append(f"{' | '.join(req)}\n    got {got}: {bad}")
    print(f"{len(cases)} cases, {len(failures)} failures, {none_count} beyond 64 bits, "
          f"{time.time() - t0:.1f} s")
    for f in failures[:25]:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
