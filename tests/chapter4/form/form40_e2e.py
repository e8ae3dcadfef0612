#!/usr/bin/python3
"""Form40 driven as the program runs it, for a table of seeds: every box typed
from its key scores 100 with every scored box green; an empty paper scores 0
with the boxes of problems 1 to 15 red; each problem answered wrong in turn
loses exactly its points; the flows of the submission, the Enter chain with
its greyed boxes, the proof buttons, the solution buttons and the report.

    form40_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver, Paper, boxes, last, open_from_start, score_table  # noqa: E402

RED, WHITE, GREY = "#FF0000", "#FFFFFF", "#C8C8C8"
SEEDS = [5, 12, 2024]

FIRST = [1, 2, 3, 4, 5, 6, 9, 10, 22, 23, 24, 56, 73, 76, 85, 88]
BOXES = {k: boxes("TxtT2", FIRST[k - 1], FIRST[k] - 1) for k in range(1, 16)}
BOXES[16] = boxes("Txtch4T16", 0, 1)
BOXES[17] = boxes("Txtch4T17", 0, 1)
BOXES[18] = ["TxtCh4T18_%d" % v for v in range(1, 8)]
POINTS = {k: 3 if k <= 5 else 5 if k <= 10 else 9 if k <= 15 else 5 for k in range(1, 19)}
PROOF_WINDOWS = ["Frmch4T18_%d" % v for v in range(1, 6)]


def get(d, name):
    return last(d.step({"get": "Form40." + name}))


def enter(d, box, modifiers=()):
    """Enter (or Ctrl+Enter, a line feed) in `box`: the box holding the focus."""
    last(d.step({"focus": "Form40." + box}))
    last(d.step({"press": "Form40." + box, "key": "Enter", "modifiers": list(modifiers)}))
    return [n for n in boxes("TxtT2", 1, 87) if get(d, n).get("focus")]


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "ch4paper_cli")
    d = Driver(driver)
    try:
        assert open_from_start(d, 3, "Form40") == "线性代数第四章测试题"
        names = d.dump("Form40")
        missing = [n for n in boxes("TxtT2", 1, 87) + boxes("CmdT2", 1, 15) + boxes("FrameT", 1, 15)
                   + ["Label3", "Label36", "Label37", "Label16", "Label2", "Label4", "Command1", "Command3",
                      "Command4", "Label14", "VScroll2", "FrameCh4T16", "FrameCh4T17"]
                   + ["FrameCh4T18_%d" % v for v in range(1, 8)] + ["CmdCh4ZMT%d" % v for v in range(1, 8)]
                   + BOXES[16] + BOXES[17] + BOXES[18] if n not in names]
        assert not missing, missing
        # The least value shows the sheet whole under the header (top 1500 - value).
        assert names["VScroll2"]["min"] == 1500 - (1575 + 40) and names["VScroll2"]["value"] == 100, names["VScroll2"]

        # Problem 12 never reads its third basis vector (its count key is 2).
        unread = boxes("TxtT2", 64, 67)
        score_table(d, cli, SEEDS,
                    lambda seed: Paper(d, "Form40", seed, total="Label14", generate="Command3", submit="Command4"),
                    BOXES, POINTS, lambda b: WHITE if b in unread else RED)

        # The report of the last submission: problem 18 left out.
        last(d.step({"click": "Form40.Command1"}))
        assert last(d.step({"get": "ch4report.Label1(4)"}))["text"] == "95"

        # No keeps the paper and asks again; a paper is scored once.
        p = Paper(d, "Form40", SEEDS[0], total="Label14", generate="Command3", submit="Command4")
        p.generate()
        box = p.decline()
        assert box and box[0]["title"] == "线性代数第4章自测题", box
        assert get(d, "Command4")["enabled"]
        assert p.submit() == 0
        assert not get(d, "Command4")["enabled"]

        # Frame 11 holds problem 12, frame 12 problem 11: each button opens the
        # solution of its own frame's problem.
        for frame in range(1, 16):
            window = "Frm4T%d" % {11: 12, 12: 11}.get(frame, frame)
            last(d.step({"click": "Form40.CmdT2(%d)" % frame}))
            assert window in last(d.step({"loaded": True}))["loaded"], (frame, window)
            assert last(d.step({"get": window}))["visible"], window

        # The proof buttons open their windows; the next generate unloads them
        # and the solution windows.
        shown = [v for v in range(1, 8) if get(d, "FrameCh4T18_%d" % v)["visible"]]
        assert len(shown) == 1, shown
        last(d.step({"click": "Form40.CmdCh4ZMT%d" % shown[0]}))
        loaded = last(d.step({"loaded": True}))["loaded"]
        assert any(w in loaded for w in PROOF_WINDOWS), loaded
        p.generate()
        loaded = last(d.step({"loaded": True}))["loaded"]
        assert not any(w in loaded for w in PROOF_WINDOWS + ["Frm4T1", "Frm4T11", "Frm4T12"]), loaded

        # A typed rank greys what it makes unnecessary, and Enter stops before
        # a greyed box; the next generate whitens them all.
        last(d.step({"type": "Form40.TxtT2(24)", "text": "2"}))
        assert get(d, "TxtT2(27)")["backcolor"] == GREY and not get(d, "TxtT2(27)")["enabled"]
        assert enter(d, "TxtT2(26)") == ["TxtT2(26)"]
        last(d.step({"type": "Form40.TxtT2(72)", "text": "2"}))
        assert get(d, "TxtT2(64)")["backcolor"] == GREY
        p.submit()
        p.generate()
        for n in ["TxtT2(27)", "TxtT2(64)"]:
            assert get(d, n)["backcolor"] == WHITE and get(d, n)["enabled"], n

        # Enter and a line feed both move on; the last box keeps the focus.
        assert enter(d, "TxtT2(23)") == ["TxtT2(24)"]
        assert enter(d, "TxtT2(40)", ["Ctrl"]) == ["TxtT2(41)"]
        assert enter(d, "TxtT2(87)") == ["TxtT2(87)"]
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
