#!/usr/bin/python3
"""Checks chapter-4 problem 18 against sympy, seed by seed.

From what the sheet shows: the key labels hold the keys of the seven proofs
in their windows' content; StepOrder is a shuffle of the shown variant's
steps; the key step list maps through it to the first key. Variant 1's relation matrix is non-singular (and not
symmetric), variant 4's indexes are the case and the two others, variant 5's
condition A^2 + (b - a)A - abE = O factors as (aE - A)(bE + A) = O with
a + b != 0. Then random step lists are scored by the program (--score) and
compared with the rule recomputed here: the list must prove the statement
by the premises of its steps (tests/proof/proof_orders.py).

    problem18_oracle.py PATH_TO_ch4paper_cli [SEEDS]
"""
import os
import random
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, read_papers, score  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "proof"))
from proof_orders import judge, keys  # noqa: E402

# Per key label, the window and statement whose keys it shows.
PROOFS = {
    "ch4T18_1JD": ("Frmch4T18_1", 0),
    "ch4T18_2JD": ("Frmch4T18_2", 0),
    "ch4T18_3JD": ("Frmch4T18_3", 0),
    "ch4T18_4JD(0)": ("Frmch4T18_4", 0),
    "ch4T18_4JD(1)": ("Frmch4T18_4", 1),
    "ch4T18_4JD(2)": ("Frmch4T18_4", 2),
    "ch4T18_5JD": ("Frmch4T18_5", 0),
    "ch4T18_6JD": ("Frmch4T18_5", 1),
    "ch4T18_7JD": ("Frmch4T18_5", 2),
}


def key_text(label):
    text = "#".join(",".join(map(str, k)) for k in keys(*PROOFS[label]))
    return text if label == "ch4T18_2JD" else "#" + text + "#"


KEYS = {label: key_text(label) for label in PROOFS}
STEPS = {1: 19, 2: 25, 3: 19, 4: 20, 5: 19, 6: 19, 7: 19}


def box(v):
    return f"TxtCh4T18_{v}"


def signed(n):
    return f"+{n}" if n > 0 else str(n)




def key_label(variant, labels):
    if variant != 4:
        return f"ch4T18_{variant}JD"
    return f"ch4T18_4JD({int(labels['Labch4T18_3(1)']) - 1})"


def check_variant(variant, labels):
    if variant == 1:
        texts = [labels[f"Lab4T18_1({i})"] for i in range(9)]
        entries = [int(t) for t in texts]
        assert texts == [("+" if e >= 0 else "") + str(e) for e in entries], texts
        assert all(-9 <= e <= 8 for e in entries), entries
        m = sp.Matrix(3, 3, entries)
        assert m.det() != 0 and m != m.T, m
    elif variant == 4:
        idx = [int(labels[f"Labch4T18_3({i})"]) for i in range(5)]
        v = idx[1]
        assert idx[3] == v and v in (1, 2, 3), idx
        assert [idx[0], idx[2]] == sorted({1, 2, 3} - {v}), idx
        assert idx[4] in (1, 2, 3), idx
    elif variant >= 5:
        a, b = int(labels["Labch4T18_5(2)"]), int(labels["Labch4T18_5(3)"])
        assert 1 <= a <= 9 and 1 <= abs(b) <= 9 and a != b and a + b != 0, (a, b)
        x = sp.Symbol("x")
        p, q = sp.Integer(labels["Labch4T18_5(0)"]), sp.Integer(labels["Labch4T18_5(1)"])
        assert labels["Labch4T18_5(0)"] == signed(p) and labels["Labch4T18_5(1)"] == signed(q)
        assert sp.expand(x**2 + p * x + q + (a - x) * (b + x)) == 0, (a, b, p, q)


def random_list(rng, proof, order, n):
    """Display numbers: a right proof, or one with a fault."""
    orders = keys(*proof)
    where = {order[d] + 1: d + 1 for d in range(n)}
    steps = list(rng.choice(orders))
    fault = rng.choice(["none", "none", "swap", "drop", "extra", "twice", "comma", "run"])
    if fault == "swap":
        i = rng.randrange(len(steps) - 1)
        steps[i], steps[i + 1] = steps[i + 1], steps[i]
    elif fault == "drop":
        steps.pop(rng.randrange(len(steps)))
    elif fault == "extra":
        steps.insert(rng.randrange(len(steps) + 1), rng.randrange(1, n + 1))
    elif fault == "twice":
        steps.insert(rng.randrange(len(steps)), steps[rng.randrange(len(steps))])
    elif fault == "run":
        steps = steps[1:]
    text = ",".join(str(where[s]) for s in steps)
    if fault == "comma":
        return text + ",", False
    return text, judge(*proof, steps)


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    rng = random.Random(1804)
    seen = {v: 0 for v in STEPS}
    for p in papers:
        labels, keys_shown, order = p["labels"], p["keys"], p["steporder"]
        shown = [v for v in STEPS if box(v) in keys_shown]
        assert len(shown) == 1, keys_shown
        variant = shown[0]
        seen[variant] += 1
        n = STEPS[variant]
        assert sorted(order[:n]) == list(range(n)), order
        for name, text in KEYS.items():
            assert labels[name] == text, (name, labels[name])
        check_variant(variant, labels)
        proof = PROOFS[key_label(variant, labels)]
        key = [int(x) for x in keys_shown[box(variant)].split(",")]
        assert [order[d - 1] + 1 for d in key] == keys(*proof)[0], (key, order)
        text, right = random_list(rng, proof, order, n)
        got = score(cli, p["seed"], {box(variant): text})
        assert got["TScore"][17] == (5 if right else 0), (p["seed"], variant, text, got["TScore"][17])
        assert got["marks"][box(variant)] == right, (p["seed"], text)
    assert min(seen.values()) > seeds // 14, seen
    print(f"problem 18: {seeds} papers agree ({seen})")


if __name__ == "__main__":
    main()
