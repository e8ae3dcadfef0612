#!/usr/bin/python3
"""Form30 driven as the program runs it, for a table of seeds: every box typed
from its key scores 100 with every scored box green; an empty paper scores 0
with the boxes of problems 1 to 15 red; each problem answered wrong in turn
loses exactly its points; the flows of the submission, the Enter chain, the
proof buttons and the report.

    form30_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver, Paper, boxes, enter_moves_focus, last, open_from_start, score_table  # noqa: E402

SEEDS = [5, 12, 2024]


FIRST = [1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 31, 32, 41, 47, 59]
BOXES = {k: boxes("TxtT2", FIRST[k - 1], FIRST[k] - 1) for k in range(1, 16)}
BOXES[16] = boxes("Txtch3T16", 0, 1)
BOXES[17] = boxes("Txtch3T17", 0, 3)
BOXES[18] = ["TxtCh3T18_1", "TxtCh3T18_2"] + boxes("TxtCh3T18_3", 0, 4)
POINTS = {k: 3 if k <= 5 else 5 if k <= 10 else 9 if k <= 15 else 5 for k in range(1, 19)}
PROOF_WINDOWS = ["Frmch3t18_1", "Frmch3t182", "Frmch3t18_3"]


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "ch3paper_cli")
    d = Driver(driver)
    try:
        assert open_from_start(d, 2, "Form30") == "线性代数第三章测试题"
        names = d.dump("Form30")
        missing = [n for n in boxes("TxtT2", 1, 58) + boxes("CmdT2", 1, 15) + boxes("FrameT", 1, 15)
                   + ["Label36", "Label37", "Label1", "Label5", "Label13", "CmdCh3ZMT1", "CmdCh3ZMT2",
                      "CmdCh3ZMT3", "FrameCh3T16", "FrameCh3T17", "FrameCh3T18_1", "FrameCh3T18_2",
                      "FrameCh3T18_3"] if n not in names]
        assert not missing, missing
        # The least value shows the sheet whole under the header (top 1500 - value).
        assert names["VScroll1"]["min"] == 1500 - (1575 + 40), names["VScroll1"]

        score_table(d, cli, SEEDS, lambda seed: Paper(d, "Form30", seed), BOXES, POINTS)

        # The report of the last submission: problem 18 left out.
        last(d.step({"click": "Form30.Command15"}))
        assert last(d.step({"get": "ch3report.Label1(4)"}))["text"] == "95"

        # No keeps the paper and asks again; a paper is scored once.
        p = Paper(d, "Form30", SEEDS[0])
        p.generate()
        box = p.decline()
        assert box and box[0]["title"] == "线性代数第3章自测题", box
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
            assert enter_moves_focus(d, "Form30", box, to), (box, to)
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
