#!/usr/bin/python3
"""Form50 driven as the program runs it, for a table of seeds: every box typed
from its key scores 100 with every scored box green; an empty paper scores 0
with every box of problems 1 to 15 red; each problem answered wrong in turn
loses exactly its points; the flows of the submission, the Enter chain, the
proof and solution buttons and the report.

    form50_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver, Paper, boxes, enter_moves_focus, last, open_from_start, score_table  # noqa: E402

SEEDS = [5, 12, 2024]

FIRST = [1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 19, 31, 33, 45, 54, 55]
BOXES = {k: boxes("TxtT2", FIRST[k - 1], FIRST[k] - 1) for k in range(1, 16)}
BOXES[16] = ["Txtch5T16"]
BOXES[17] = boxes("Txtch5T17", 0, 2)
BOXES[18] = ["TxtCh5T18_%d" % v for v in range(1, 6)]
POINTS = {k: 3 if k <= 5 else 5 if k <= 10 else 9 if k <= 15 else 5 for k in range(1, 19)}
PROOF_WINDOWS = ["Frmch5T18_%d" % v for v in range(1, 6)]


def get(d, name):
    return last(d.step({"get": "Form50." + name}))


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "ch5paper_cli")
    d = Driver(driver)
    try:
        assert open_from_start(d, 4, "Form50") == "线性代数第五章测试题"
        names = d.dump("Form50")
        missing = [n for n in boxes("TxtT2", 1, 54) + boxes("CmdT2", 1, 15) + boxes("FrameT", 1, 15)
                   + ["Label35", "Label36", "Label37", "Label14", "Label7", "Label13", "Command1", "Command2",
                      "Command15", "Label34", "VScroll2", "FrameCh5T16", "FrameCh5T17"]
                   + ["FrameCh5T18_%d" % v for v in range(1, 6)] + ["CmdCh5ZMT%d" % v for v in range(1, 6)]
                   + BOXES[16] + BOXES[17] + BOXES[18] if n not in names]
        assert not missing, missing
        # The least value shows the sheet whole under the header (top 1500 - value).
        assert names["VScroll2"]["min"] == 1500 - (1575 + 40) and names["VScroll2"]["value"] == 100, names["VScroll2"]

        score_table(d, cli, SEEDS, lambda seed: Paper(d, "Form50", seed), BOXES, POINTS)

        # The report of the last submission: problem 18 left out.
        last(d.step({"click": "Form50.Command15"}))
        assert last(d.step({"get": "ch5report.Label1(4)"}))["text"] == "95"

        # No keeps the paper and asks again; a paper is scored once.
        p = Paper(d, "Form50", SEEDS[0])
        p.generate()
        box = p.decline()
        assert box and box[0]["title"] == "线性代数第5章自测题", box
        assert get(d, "Command2")["enabled"]
        assert p.submit() == 0
        assert not get(d, "Command2")["enabled"]

        # Every solution button opens its problem's window.
        for k in range(1, 16):
            last(d.step({"click": "Form50.CmdT2(%d)" % k}))
            assert "Frm5T%d" % k in last(d.step({"loaded": True}))["loaded"], k

        # The proof button of the drawn variant opens its window; the next
        # generate unloads it and the solution windows.
        shown = [v for v in range(1, 6) if get(d, "FrameCh5T18_%d" % v)["visible"]]
        assert len(shown) == 1, shown
        last(d.step({"click": "Form50.CmdCh5ZMT%d" % shown[0]}))
        assert "Frmch5T18_%d" % shown[0] in last(d.step({"loaded": True}))["loaded"]
        p.generate()
        loaded = last(d.step({"loaded": True}))["loaded"]
        assert not any(w in loaded for w in PROOF_WINDOWS + ["Frm5T1", "Frm5T15"]), loaded

        # Enter runs through TxtT2 and stops at box 54.
        for box, to in [("TxtT2(8)", "TxtT2(9)"), ("TxtT2(53)", "TxtT2(54)"), ("TxtT2(54)", "TxtT2(54)")]:
            assert enter_moves_focus(d, "Form50", box, to), (box, to)
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
