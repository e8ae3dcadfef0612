#!/usr/bin/python3
"""The proof windows of chapters 2 to 5 driven as the program runs them:
generate, open problem 18's window from its button, click a key of the proof
into the list, hand it back and submit: the answer box is green; the same
with two steps swapped so that it proves nothing: red. The window shows its steps' formulas and
still takes clicks while minimised.

    proof_e2e.py PATH_TO_quilora-driver
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from quilora_driver import Driver, Paper, last  # noqa: E402

sys.path.insert(0, HERE)
from proof_orders import judge, keys  # noqa: E402

RESOURCES = os.path.join(HERE, "..", "..", "resources", "proof")
GREEN, RED = "#00FF00", "#FF0000"
CH3 = {1: ("Frmch3t18_1", "TxtCh3T18_1"), 2: ("Frmch3t182", "TxtCh3T18_2"), 3: ("Frmch3t18_3", "TxtCh3T18_3(0)")}


def content(window, statement=1):
    """A statement's keys and the steps' markup lines."""
    steps, current = [], None
    with open(os.path.join(RESOURCES, window + ".txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("step"):
                steps.append([])
                current = steps[-1]
            elif line[0] in " \t" and current is not None:
                current.append(line.strip())
            elif not line.startswith("step"):
                current = None
    return keys(window, statement - 1), steps


def squeeze(text):
    return re.sub(r"\s+", "", text)


def check_window(d, window, steps):
    """Every step's formulas are shown; the window says it is not minimised."""
    rows = d.rows(window)
    for s, lines in enumerate(steps):
        if "${" in "".join(lines):
            continue  # filled with the paper's numbers
        shown = "".join(r["text"] for r in rows if r.get("parent") == "OLE1(%d)" % s)
        assert squeeze(shown) == squeeze("".join(lines)), (window, s, shown)
    assert last(d.step({"get": window}))["minimized"] is False


def hand_back(d, window, order):
    for s in order:
        last(d.step({"click": "%s.Frame2(%d)" % (window, s - 1)}))
        last(d.step({"click": window + ".Command1"}))
    last(d.step({"click": window + ".Command5"}))
    # Out of the way, hidden: minimised it would take its test window along.
    assert last(d.step({"get": window}))["visible"] is False


def run(d, form, seed, opener, window, box, order, colour):
    paper = Paper(d, form, seed)
    paper.generate()
    last(d.step({"click": form + "." + opener}))
    _, steps = content(window)
    check_window(d, window, steps)
    hand_back(d, window, order)
    # Shown again by its button, with its list: a step marked and unmarked.
    last(d.step({"click": form + "." + opener}))
    last(d.step({"click": window + ".Frame2(0)"}))
    assert last(d.step({"get": window + ".Frame2(0)"}))["backcolor"] == "#DCDCDC"
    last(d.step({"click": window + ".Frame2(0)"}))
    paper.submit()
    got = paper.colour(box)
    assert got == colour, (window, seed, order, got)


def run40(d, seed, variant, order, colour):
    """Chapter 4: the variant drawn by `seed`; variants 5 to 7 share a window
    that writes the shown variant's box."""
    last(d.step({"seed": seed}))
    last(d.step({"click": "Form40.Command3"}))
    window = "Frmch4T18_%d" % min(variant, 5)
    box = "TxtCh4T18_%d" % variant
    last(d.step({"click": "Form40.CmdCh4ZMT%d" % variant}))
    check_window(d, window, content(window)[1])
    hand_back(d, window, order)
    assert last(d.step({"get": "Form40." + box}))["text"] != ""
    last(d.step({"answer": ["Yes"]}))
    last(d.step({"click": "Form40.Command4"}))
    got = last(d.step({"get": "Form40." + box}))["backcolor"]
    assert got == colour, (window, seed, order, got)


def run50(d, seed, variant, order, colour):
    """Chapter 5: the variant and statement drawn by `seed`."""
    last(d.step({"seed": seed}))
    last(d.step({"click": "Form50.Command1"}))
    assert last(d.step({"get": "Form50.FrameCh5T18_%d" % variant}))["visible"], (seed, variant)
    window, box = "Frmch5T18_%d" % variant, "TxtCh5T18_%d" % variant
    last(d.step({"click": "Form50.CmdCh5ZMT%d" % variant}))
    check_window(d, window, content(window)[1])
    hand_back(d, window, order)
    assert last(d.step({"get": "Form50." + box}))["text"] != ""
    last(d.step({"answer": ["Yes"]}))
    last(d.step({"click": "Form50.Command2"}))
    got = last(d.step({"get": "Form50." + box}))["backcolor"]
    assert got == colour, (window, seed, order, got)


def statement50(d, variant):
    """The statement the drawn chapter-5 paper shows, counted from 1."""
    visible = lambda name: last(d.step({"get": "Form50." + name}))["visible"]  # noqa: E731
    if variant == 1:
        e = [last(d.step({"get": "Form50.Lab5T18_1(%d)" % i}))["text"] for i in (9, 10, 11)]
        return 2 if len(set(e)) < 3 else 1
    if variant in (3, 5):
        return next(k + 1 for k in range(3 if variant == 3 else 2) if visible("OLECh5T18_%d(%d)" % (variant, k)))
    return 1


def near_miss(window, statement, order):
    """The order with the first pair of neighbouring steps swapped that makes
    it prove nothing (some swaps give another proof)."""
    for i in range(len(order) - 1):
        o = list(order)
        o[i], o[i + 1] = o[i + 1], o[i]
        if not judge(window, statement - 1, o):
            return o
    raise AssertionError(("no near miss", order))


def main():
    d = Driver(sys.argv[1])
    try:
        last(d.step({"show": "Form20"}))
        proof_keys, _ = content("Frmch2t18")
        for seed, order in zip([3, 4], proof_keys):
            run(d, "Form20", seed, "CmdCh2ZMT", "Frmch2t18", "TxtCh2T18(0)", order, GREEN)
        run(d, "Form20", 5, "CmdCh2ZMT", "Frmch2t18", "TxtCh2T18(0)", near_miss("Frmch2t18", 1, proof_keys[0]), RED)

        last(d.step({"show": "Form30"}))
        seen = set()
        for seed in range(1, 60):
            if len(seen) == 3:
                break
            last(d.step({"seed": seed}))
            last(d.step({"click": "Form30.Command1"}))
            variant = next(v for v in CH3 if last(d.step({"get": "Form30.FrameCh3T18_%d" % v}))["visible"])
            window, box = CH3[variant]
            proof_keys = content(window)[0]
            order = proof_keys[-1]
            if variant in seen:
                order = near_miss(window, 1, order)
            # Submit the paper just drawn: the run generates its own again.
            last(d.step({"answer": ["Yes"]}))
            last(d.step({"click": "Form30.Command2"}))
            run(d, "Form30", seed, "CmdCh3ZMT%d" % variant, window, box, order,
                RED if variant in seen else GREEN)
            seen.add(variant)
        assert seen == {1, 2, 3}, seen

        last(d.step({"show": "Form40"}))
        seen = set()
        for seed in range(1, 200):
            if len(seen) == 7:
                break
            last(d.step({"seed": seed}))
            last(d.step({"click": "Form40.Command3"}))
            variant = next(v for v in range(1, 8) if last(d.step({"get": "Form40.FrameCh4T18_%d" % v}))["visible"])
            kase = int(last(d.step({"get": "Form40.Labch4T18_3(1)"}))["text"]) if variant == 4 else 1
            # Submit the paper just drawn: the run generates its own again.
            last(d.step({"answer": ["Yes"]}))
            last(d.step({"click": "Form40.Command4"}))
            if variant in seen:
                continue
            statement = {4: kase, 5: 1, 6: 2, 7: 3}.get(variant, 1)
            proof_keys = content("Frmch4T18_%d" % min(variant, 5), statement)[0]
            run40(d, seed, variant, proof_keys[-1], GREEN)
            run40(d, seed, variant, near_miss("Frmch4T18_%d" % min(variant, 5), statement, proof_keys[-1]), RED)
            seen.add(variant)
        assert seen == set(range(1, 8)), seen

        last(d.step({"show": "Form50"}))
        seen = set()
        for seed in range(1, 120):
            if len(seen) == 9:
                break
            last(d.step({"seed": seed}))
            last(d.step({"click": "Form50.Command1"}))
            variant = next(v for v in range(1, 6) if last(d.step({"get": "Form50.FrameCh5T18_%d" % v}))["visible"])
            statement = statement50(d, variant)
            last(d.step({"answer": ["Yes"]}))
            last(d.step({"click": "Form50.Command2"}))
            if (variant, statement) in seen:
                continue
            proof_keys = content("Frmch5T18_%d" % variant, statement)[0]
            run50(d, seed, variant, proof_keys[-1], GREEN)
            run50(d, seed, variant, near_miss("Frmch5T18_%d" % variant, statement, proof_keys[-1]), RED)
            seen.add((variant, statement))
        assert len(seen) == 9, seen
    finally:
        d.close()
    print("proof e2e: ok")


if __name__ == "__main__":
    main()
