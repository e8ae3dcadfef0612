#!/usr/bin/python3
"""Which orders of a proof's steps prove its statement, read from the premise
tables of the proof windows' content (resources/proof/*.txt): an account of
the rule apart from the program's own.

An answer proves a statement when
  - its steps are distinct steps of the statement (those of its keys);
  - every step stands after one set of its "uses" and one set of its
    "follows" premises;
  - a "follows" step stands right after a premise of such a set, where steps
    that only restate the statement do not count as standing between;
  - it holds a conclusion of every claim ("proves" line) and ends with one.

    proof_orders.py                 checks the table proof_orders.txt and the
                                    content against these rules
    proof_orders.py --print WINDOW  lists the statements' keys and how many
                                    orders prove each

The chapters' oracles use judge() and keys().
"""
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources", "proof")
TABLE = os.path.join(HERE, "proof_orders.txt")
# Words that say a step follows from what was just said.
FOLLOW_WORDS = ("所以", "因此", "故", "于是", "从而", "即", "否则")


def numbers(text):
    return [int(x) for x in text.split(",")]


def alternatives(text):
    return [set(numbers(part)) for part in text.split("|")]


class Content:
    """A window's statements (keys, claims) and steps (kind, premises)."""

    def __init__(self, window):
        self.statements, self.steps, self.texts = [], {}, {}
        current = None
        with open(os.path.join(RESOURCES, window + ".txt"), encoding="utf-8") as f:
            for raw in f:
                line = raw.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                if line[0] in " \t":
                    if current is not None and current not in self.texts:
                        self.texts[current] = line.strip()
                    continue
                word, _, rest = line.partition(" ")
                if word == "statement":
                    self.statements.append({"keys": [], "proves": []})
                    current = None
                elif word == "key":
                    self.statements[-1]["keys"].append(numbers(rest))
                elif word == "proves":
                    self.statements[-1]["proves"].append(set(numbers(rest.replace("|", ","))))
                elif word == "step":
                    current = self.step(rest)

    def step(self, rest):
        words = rest.split()
        number, kind, premises = int(words[0]), "fact", {"follows": [], "uses": []}
        words = words[1:]
        if words and words[0] in ("fact", "statement", "conclusion"):
            kind, words = words[0], words[1:]
        clause = None
        for w in words:
            if w in premises:
                clause = w
                premises[clause].append("")
            else:
                premises[clause][-1] += w
        self.steps[number] = {"kind": kind, **{k: alternatives(v[0]) if v else [] for k, v in premises.items()}}
        return number

    def own(self, statement):
        return set(itertools.chain(*self.statements[statement]["keys"]))


CONTENTS = {}


def content(window):
    if window not in CONTENTS:
        CONTENTS[window] = Content(window)
    return CONTENTS[window]


def keys(window, statement):
    return content(window).statements[statement]["keys"]


def stands(c, order):
    """Whether every step of `order` stands after its premises."""
    before, last = set(), None
    for s in order:
        step = c.steps[s]
        if step["uses"] and not any(a <= before for a in step["uses"]):
            return False
        if step["follows"] and not any(a <= before and last in a for a in step["follows"]):
            return False
        before.add(s)
        if step["kind"] != "statement":
            last = s
    return True


def judge(window, statement, order):
    """Whether the step numbers in `order` prove the statement."""
    c = content(window)
    if not 0 <= statement < len(c.statements) or not order or len(set(order)) != len(order):
        return False
    if not set(order) <= c.own(statement) or not stands(c, order):
        return False
    claims = c.statements[statement]["proves"]
    return all(claim & set(order) for claim in claims) and any(order[-1] in claim for claim in claims)


def count_orders(window, statement, limit=100000):
    """How many orders prove the statement, up to `limit`."""
    c = content(window)
    own = sorted(c.own(statement))
    found = 0

    def grow(seq):
        nonlocal found
        if found >= limit:
            return
        found += bool(seq) and judge(window, statement, seq)
        for s in own:
            if s not in seq and stands(c, seq + [s]):
                grow(seq + [s])

    grow([])
    return found


def table():
    """The rows of proof_orders.txt: (kind, window, statement, order)."""
    rows = []
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                kind, window, statement, order = line.split()
                rows.append((kind, window, int(statement), numbers(order)))
    return rows


WINDOWS = ["Frmch2t18", "Frmch3t18_1", "Frmch3t182", "Frmch3t18_3", "Frmch4T18_1", "Frmch4T18_2", "Frmch4T18_3",
           "Frmch4T18_4", "Frmch4T18_5", "Frmch5T18_1", "Frmch5T18_2", "Frmch5T18_3", "Frmch5T18_4", "Frmch5T18_5"]


def content_faults(window):
    """Keys that prove nothing, restating steps used as premises, and
    wording that says a step follows from the one before where the table
    does not (or the other way round)."""
    c = content(window)
    faults = []
    for i, st in enumerate(c.statements):
        faults += [(window, i, "key", k) for k in st["keys"] if not judge(window, i, k)]
    restating = {s for s, step in c.steps.items() if step["kind"] == "statement"}
    for s, step in c.steps.items():
        if any(a & restating for a in step["uses"] + step["follows"]):
            faults.append((window, s, "uses a restating step"))
    used = set().union(*(c.own(i) for i in range(len(c.statements))))
    for s in used:
        says = c.texts[s].startswith(FOLLOW_WORDS)
        if says != bool(c.steps[s]["follows"]):
            faults.append((window, s, "wording and follows differ", c.texts[s]))
    return faults


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--print":
        window = sys.argv[2]
        for i, st in enumerate(content(window).statements):
            print(f"# statement {i}: {count_orders(window, i)} orders prove it")
            for k in st["keys"]:
                print("key " + ",".join(map(str, k)))
        return
    faults = []
    for window in WINDOWS:
        faults += content_faults(window)
    rows = table()
    for kind, window, statement, order in rows:
        if judge(window, statement, order) != (kind != "invalid"):
            faults.append((kind, window, statement, order))
    for f in faults[:30]:
        print("fault:", f)
    print(f"{len(rows)} orders, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
