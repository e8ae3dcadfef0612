#!/usr/bin/python3
"""Whole comprehensive papers through the sheet driver, in one process: on a
table of seeds that draws each of the 46 bank problems at least 20 times,
a paper answered with every key earns 100 with every box its rules read
green, an empty paper earns 0 with them all red, and the boxes no rule
reads (problems not drawn, boxes a count leaves without use) stay white; no scorer leaves a window loaded. On a few papers each drawn problem answered wrong in
turn loses exactly its points, and the report's area sums match the paper
printer's.

    papers_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from bank_table import read_bank  # noqa: E402
from paper_oracle import read_papers, score  # noqa: E402
from quilora_driver import Driver, last  # noqa: E402

GREEN, RED, WHITE = "#00FF00", "#FF0000", "#FFFFFF"
FORM = "Frmzonghe"




def seed_table(papers, least=20):
    """The first seeds that together draw each of 1..46 `least` times."""
    count = {k: 0 for k in range(1, 47)}
    table = []
    for p in papers:
        if min(count.values()) >= least:
            break
        table.append(p)
        for k in p["picks"]:
            if k in count:
                count[k] += 1
    assert min(count.values()) >= least, count
    return table


def box(i):
    return "TxtT2(%d)" % i


class Paper:
    def __init__(self, d, p, bank):
        self.d, self.p, self.bank = d, p, bank
        last(d.step({"seed": p["seed"]}))
        last(d.step({"click": FORM + ".Command1"}))

    def answer(self, skip=()):
        """Every key typed in bank order, but the boxes of problems in skip."""
        typed = {}
        for k in sorted(self.p["picks"]):
            if k in skip:
                continue
            for name in self.bank[k]["boxes"]:
                key = self.p["keys"].get(name, "")
                if key:
                    last(self.d.step({"type": FORM + "." + name, "text": key}))
                    typed[name] = key
        return typed

    def submit(self):
        last(self.d.step({"answer": ["Yes"]}))
        last(self.d.step({"click": FORM + ".Command2"}))
        rows = {r["name"]: r for r in self.d.step({"dump": FORM}) if "name" in r}
        return rows, rows["Label34"]["text"]


def colours_after(rows, marks):
    """Boxes whose colour is not the one the paper printer's verdict gives:
    green right, red wrong; a box no rule read keeps white (grey when a
    count locked it)."""
    faults = []
    for i in range(1, 187):
        r = rows.get(box(i))
        verdict = marks.get(box(i))
        if r is None:
            # The window builds a problem's frame when a paper first draws it.
            if verdict is not None:
                faults.append((i, "no box", verdict))
            continue
        want = GREEN if verdict is True else RED if verdict is False else WHITE if r["enabled"] else "#C8C8C8"
        if r["backcolor"] != want:
            faults.append((i, r["backcolor"], want))
    return faults


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "chzhpaper_cli")
    table = seed_table(read_papers(cli, 400))
    bank = read_bank(cli)
    d = Driver(driver)
    try:
        last(d.step({"show": FORM}))
        for p in table:
            paper = Paper(d, p, bank)
            typed = paper.answer()
            rows, total = paper.submit()
            assert total == "100", (p["seed"], total)
            assert last(d.step({"loaded": True}))["loaded"] == [FORM], (p["seed"], "a scorer opened a window")
            marks = score(cli, p["seed"], typed)["marks"]
            assert all(marks.values()), (p["seed"], [b for b, right in marks.items() if not right])
            assert not colours_after(rows, marks), (p["seed"], colours_after(rows, marks)[:5])
            drawn = {name for k in p["picks"] for name in bank[k]["boxes"]}
            assert set(marks) <= drawn, (p["seed"], "a problem not drawn was scored")
            rows, total = Paper(d, p, bank).submit()
            assert total == "0", (p["seed"], total)
            marks = score(cli, p["seed"], {})["marks"]
            assert not any(marks.values()), p["seed"]
            assert not colours_after(rows, marks), (p["seed"], colours_after(rows, marks)[:5])
        for p in table[:3]:
            for k in p["picks"]:
                paper = Paper(d, p, bank)
                typed = paper.answer(skip=(k,))
                _, total = paper.submit()
                assert total == str(100 - bank[k]["points"]), (p["seed"], k, total)
                want = score(cli, p["seed"], typed)
                assert want["total"] == 100 - bank[k]["points"] and want["TScore"][k - 1] == 0, (p["seed"], k, want)
                last(d.step({"click": FORM + ".Command15"}))
                shown = [last(d.step({"get": "zhtreport.Label1(%d)" % (12 + a)}))["text"] for a in range(6)]
                assert shown == [str(v) for v in want["ZsdScore"]], (p["seed"], k, shown, want["ZsdScore"])
                last(d.step({"focus": FORM}))
    finally:
        d.close()


if __name__ == "__main__":
    main()
