#!/usr/bin/python3
"""Form30 driven as the program runs it, for a table of seeds: every box typed
from its key scores 100 with every scored box green; an empty paper scores 0
with the boxes of problems 1 to 15 red; each problem answered wrong in turn
loses exactly its points; the flows of the submission, the Enter chain, the
proof buttons and the report.

    form30_e2e.py PATH_TO_quilora-driver
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver  # noqa: E402

GREEN, RED = "#00FF00", "#FF0000"
SEEDS = [5, 12, 2024]


def boxes(base, first, last):
    return ["%s(%d)" % (base, i) for i in range(first, last + 1)]


FIRST = [1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 31, 32, 41, 47, 59]
BOXES = {k: boxes("TxtT2", FIRST[k - 1], FIRST[k] - 1) for k in range(1, 16)}
BOXES[16] = boxes("Txtch3T16", 0, 1)
BOXES[17] = boxes("Txtch3T17", 0, 3)
BOXES[18] = ["TxtCh3T18_1", "TxtCh3T18_2"] + boxes("TxtCh3T18_3", 0, 4)
POINTS = {k: 3 if k <= 5 else 5 if k <= 10 else 9 if k <= 15 else 5 for k in range(1, 19)}
PROOF_WINDOWS = ["Frmch3t18_1", "Frmch3t182", "Frmch3t18_3"]


def last(out):
    assert not any("error" in r for r in out), out
    return out[-1]


def keys_of(cli, seed):
    out = subprocess.run([cli, str(seed)], check=True, capture_output=True, text=True).stdout
    return json.loads(out)["keys"]


class Paper:
    def __init__(self, d, seed):
        self.d = d
        self.seed = seed

    def generate(self):
        last(self.d.step({"seed": self.seed}))
        last(self.d.step({"click": "Form30.Command1"}))

    def submit(self):
        last(self.d.step({"answer": ["Yes"]}))
        out = self.d.step({"click": "Form30.Command2"})
        assert [r["msgbox"]["answer"] for r in out if "msgbox" in r] == ["Yes"], out
        return int(last(self.d.step({"get": "Form30.Label34"}))["text"])

    def score(self, answers):
        self.generate()
        for box, text in answers.items():
            last(self.d.step({"type": "Form30." + box, "text": text}))
        return self.submit()

    def colour(self, box):
        return last(self.d.step({"get": "Form30." + box}))["backcolor"]


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "ch3paper_cli")
    d = Driver(driver)
    try:
        last(d.step({"show": "mainForm"}))
        last(d.step({"click": "mainForm.Command1(2)"}))
        assert last(d.step({"get": "Form30"}))["text"] == "线性代数第三章测试题"
        names = d.dump("Form30")
        missing = [n for n in boxes("TxtT2", 1, 58) + boxes("CmdT2", 1, 15) + boxes("FrameT", 1, 15)
                   + ["Label36", "Label37", "Label1", "Label5", "Label13", "CmdCh3ZMT1", "CmdCh3ZMT2",
                      "CmdCh3ZMT3", "FrameCh3T16", "FrameCh3T17", "FrameCh3T18_1", "FrameCh3T18_2",
                      "FrameCh3T18_3"] if n not in names]
        assert not missing, missing
        assert names["VScroll1"]["min"] == 0, names["VScroll1"]

        for seed in SEEDS:
            keys = keys_of(cli, seed)
            p = Paper(d, seed)
            assert p.score(keys) == 100, seed
            for b in keys:
                assert p.colour(b) == GREEN, (seed, b)
            assert p.score({}) == 0, seed
            for k in range(1, 16):
                for b in BOXES[k]:
                    assert p.colour(b) == RED, (seed, b)
            for problem in range(1, 19):
                wrong = {b: t for b, t in keys.items() if b not in BOXES[problem]}
                assert p.score(wrong) == 100 - POINTS[problem], (seed, problem)

        # The report of the last submission: problem 18 left out.
        last(d.step({"click": "Form30.Command15"}))
        assert last(d.step({"get": "ch3report.Label1(4)"}))["text"] == "95"

        # No keeps the paper and asks again; a paper is scored once.
        p = Paper(d, SEEDS[0])
        p.generate()
        last(d.step({"answer": ["No"]}))
        out = d.step({"click": "Form30.Command2"})
        box = [r["msgbox"] for r in out if "msgbox" in r]
        assert box and box[0]["title"] == "线性代数第3章自测题", out
        assert last(d.step({"get": "Form30.Command2"}))["enabled"]
        assert p.submit() == 0
        assert not last(d.step({"get": "Form30.Command2"}))["enabled"]

        # The proof buttons open their windows; the next generate unloads them.
        shown = [k for k in (1, 2, 3) if last(d.step({"get": "Form30.FrameCh3T18_%d" % k}))["visible"]]
        assert len(shown) == 1, shown
        last(d.step({"click": "Form30.CmdCh3ZMT%d" % shown[0]}))
        loaded = last(d.step({"loaded": True}))["loaded"]
        assert any(w in loaded for w in PROOF_WINDOWS), loaded
        p.generate()
        loaded = last(d.step({"loaded": True}))["loaded"]
        assert not any(w in loaded for w in PROOF_WINDOWS), loaded

        # Enter runs through TxtT2 and stops at box 58.
        for box, to in [("TxtT2(18)", "TxtT2(19)"), ("TxtT2(57)", "TxtT2(58)"), ("TxtT2(58)", "TxtT2(58)")]:
            last(d.step({"focus": "Form30." + box}))
            last(d.step({"press": "Form30." + box, "key": "Enter"}))
            assert last(d.step({"get": "Form30." + to})).get("focus"), (box, to)
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
