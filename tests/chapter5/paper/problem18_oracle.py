#!/usr/bin/python3
"""Checks chapter-5 problem 18 against sympy, seed by seed.

From what the sheet shows (and the hidden labels the proof windows read):
variant 1's A has the hidden eigenvalues (pairwise different but for a
possible d1 = d2, never 0), is diagonalisable and has at least five non-zero
entries, and its double eigenvalue leaves A - d1 E of rank 1; variant 2's A is
symmetric and positive definite with the hidden eigenvalues; variant 4's
coefficients factor as (x - a)(x - b) with a != b; variant 5's are 2r and
r^2 - 1 with |r| >= 2. StepOrder is a shuffle of the variant's steps and the
key list maps through it to a proof of the statement shown, judged by the
premises of its steps (tests/proof/proof_orders.py). The key labels show
the keys of the windows' content. Then the program scores the key, near
misses and the other statements' keys.

    problem18_oracle.py PATH_TO_ch5paper_cli [SEEDS]
"""
import os
import random
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "proof"))
from proof_orders import content, judge  # noqa: E402

STEPS = {1: 12, 2: 15, 3: 20, 4: 9, 5: 12}
# The keys of each statement.
PROOFS = {v: [st["keys"] for st in content(f"Frmch5T18_{v}").statements] for v in STEPS}


def wrapped(orders):
    return "#" + "#".join(",".join(map(str, o)) for o in orders) + "#"


def proves(v, statement, steps):
    return judge(f"Frmch5T18_{v}", statement, steps)


FIXED_KEYS = {"ch5T18_1JD(0)": wrapped(PROOFS[1][0]), "ch5T18_1JD(1)": wrapped(PROOFS[1][1]),
              "ch5T18_2JD": wrapped(PROOFS[2][0]), "ch5T18_4JD": wrapped(PROOFS[4][0])}


def lab(p, name, i):
    return p["labels"][f"{name}({i})"]


def matrix(p, name):
    return sp.Matrix(3, 3, [sp.Integer(int(lab(p, name, i))) for i in range(9)])


def eigen_multiset(a):
    return sorted(sum(([v] * m for v, m in a.eigenvals().items()), []))


def check(p):
    """The faults of one paper and the statement whose proof is its key."""
    faults = []
    boxes = [v for v in STEPS if f"TxtCh5T18_{v}" in p["keys"]]
    if len(boxes) != 1:
        return [("variant", boxes)], None, None
    v = boxes[0]
    n = STEPS[v]
    order = p["steporder"][:n]
    if sorted(order) != list(range(n)):
        faults.append(("shuffle", order))
        return faults, v, None
    for name, text in FIXED_KEYS.items():
        if p["labels"].get(name) != text:
            faults.append((name, p["labels"].get(name)))
    statements = range(len(PROOFS[v]))
    if v == 1:
        a, e = matrix(p, "Lab5T18_1"), [int(lab(p, "Lab5T18_1", i)) for i in (9, 10, 11)]
        if eigen_multiset(a) != sorted(e):
            faults.append(("eigenvalues", e, a.eigenvals()))
        if not a.is_diagonalizable() or sum(x != 0 for x in a) < 5:
            faults.append(("matrix", a))
        if 0 in e or not all(-3 <= x <= 4 for x in e) or e[2] in e[:2]:
            faults.append(("eigenvalue range", e))
        double = e[0] == e[1]
        if double and (a - e[0] * sp.eye(3)).rank() != 1:
            faults.append(("rank", a))
        statements = [1 if double else 0]
    elif v == 2:
        a, e = matrix(p, "Lab5T18_2"), [int(lab(p, "Lab5T18_2", i)) for i in (9, 10, 11)]
        if a != a.T or eigen_multiset(a) != e or e != sorted(e) or len(set(e)) == 1:
            faults.append(("symmetric matrix", a, e))
        if not a.is_positive_definite or not all(a[:k, :k].det() > 0 for k in (1, 2, 3)):
            faults.append(("positive definite", a))
    elif v == 4:
        x = sp.Symbol("x")
        pq = [int(lab(p, "Lab5T18_4", i)) for i in (0, 1)]
        ab = [int(lab(p, "Lab5T18_4", i)) for i in (2, 3)]
        shown = [lab(p, "Lab5T18_4", i) for i in (0, 1)]
        if any(not s.startswith(("+", "-")) for s in shown):
            faults.append(("signed coefficients", shown))
        if sorted(sp.roots(x**2 + pq[0] * x + pq[1], x)) != sorted(ab) or ab[0] == ab[1] or 0 in ab:
            faults.append(("roots", pq, ab))
    elif v == 5:
        k = int(lab(p, "Lab5T18_5", 2))
        x = sp.Symbol("x")
        two_k, rest = int(lab(p, "Lab5T18_5", 0)), int(lab(p, "Lab5T18_5", 1))
        if abs(k) < 2 or sp.expand(x**2 + two_k * x + rest - ((x + k)**2 - 1)) != 0:
            faults.append(("orthogonal", k, two_k, rest))
        if not lab(p, "Lab5T18_5", 1).startswith("+") or (k > 0) != lab(p, "Lab5T18_5", 2).startswith("+"):
            faults.append(("signs", [lab(p, "Lab5T18_5", i) for i in range(3)]))
    key = p["keys"][f"TxtCh5T18_{v}"]
    mapped = [order[int(d) - 1] + 1 for d in key.split(",")]
    own = [s for s in statements if proves(v, s, mapped)]
    if len(own) != 1:
        faults.append(("key", key, mapped))
        return faults, v, None
    if v in (3, 5) and p["labels"].get(f"ch5T18_{v}JD") != wrapped(PROOFS[v][own[0]]):
        faults.append(("key label", p["labels"].get(f"ch5T18_{v}JD")))
    return faults, v, own[0]


def shown(order, steps):
    return ",".join(str(order.index(s - 1) + 1) for s in steps)


def main():
    cli, count = arguments()
    papers = read_papers(cli, count)
    faults, seen = [], set()
    rng = random.Random(5)
    for p in papers:
        found, v, own = check(p)
        faults += [(p["seed"],) + f for f in found]
        if found or v is None:
            continue
        seen.add((v, own))
        if p["seed"] % 10:
            continue
        # The key, near misses, and the proofs of the other statements.
        order, box, key = p["steporder"][:STEPS[v]], f"TxtCh5T18_{v}", p["keys"][f"TxtCh5T18_{v}"]
        items = key.split(",")
        # The key turned round is a proof only where the premises of the
        # steps allow it.
        turned = items[1:] + items[:1]
        lists = {key: 5, " " + key.replace(",", " , ") + " ": 5, key + ",": 0, ",".join(items[:-1]): 0,
                 ",".join(items + items[:1]): 0,
                 ",".join(turned): 5 if proves(v, own, [order[int(d) - 1] + 1 for d in turned]) else 0,
                 key + "," + str(STEPS[v] + 1): 0, key.replace(",", ",,", 1): 0}
        for s in range(len(PROOFS[v])):
            if s != own:
                for proof in PROOFS[v][s]:
                    lists[shown(order, proof)] = 0
        extra = [x for x in range(1, STEPS[v] + 1) if order[x - 1] + 1 not in PROOFS[v][own][0]]
        if extra:
            lists[key + "," + str(rng.choice(extra))] = 0
        for text, points in lists.items():
            got = score(cli, p["seed"], {box: text})
            right = got["marks"].get(box)
            if got["TScore"][17] != points or right != (points == 5):
                faults.append((p["seed"], "score", text, got["TScore"][17], right))
    expected = {(1, 0), (1, 1), (2, 0), (3, 0), (3, 1), (3, 2), (4, 0), (5, 0), (5, 1)}
    if count >= 200 and seen != expected:
        faults.append((0, "variants seen", sorted(seen)))
    for f in faults[:30]:
        print("fault:", f)
    print(f"{count} papers, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
