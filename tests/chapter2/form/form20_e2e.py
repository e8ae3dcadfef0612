#!/usr/bin/python3
"""Form20 driven as the program runs it, for a table of seeds: every box typed
from its key scores 100 with every scored box green; an empty paper scores 0
with every scored box red; each problem answered wrong in turn loses exactly
its points; the flows of the submission (No, then Yes; a second press) and the
report.

    form20_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import keys_of  # noqa: E402
from quilora_driver import Driver, Paper, boxes, enter_moves_focus, last, open_from_start  # noqa: E402

GREEN, RED, WHITE = "#00FF00", "#FF0000", "#FFFFFF"
SEEDS = [3, 41, 977]


# The boxes each problem's rule reads (problem 11's spare grid cells excluded).
SCORED = {
    **{k: boxes("TxtT2", k, k) for k in range(1, 6)},
    6: boxes("TxtT2", 6, 7), 7: boxes("TxtT2", 8, 8), 8: boxes("TxtT2", 9, 12),
    9: boxes("TxtT2", 13, 16), 10: boxes("TxtT2", 17, 22),
    11: boxes("TxtT2", 23, 25) + boxes("TxtT2", 27, 29) + ["TxtT2(39)"],
    12: boxes("TxtT2", 40, 48), 13: boxes("TxtT2", 49, 57), 14: boxes("TxtT2", 58, 59),
    15: ["TxtT2(60)"],
    16: boxes("TxtCh2T16", 0, 7), 17: boxes("TxtCh2T17", 0, 4), 18: boxes("TxtCh2T18", 0, 1),
}
POINTS = {**{k: 3 for k in range(1, 6)}, **{k: 5 for k in range(6, 11)},
          **{k: 9 for k in range(11, 16)}}
SPARE = ["TxtT2(26)"] + boxes("TxtT2", 30, 38)


def wrong_answers(keys, problem):
    """The keys with one problem (or part of it) answered wrong."""
    a = dict(keys)
    if problem == 16:          # the figure fails: problems 16 and 17 both lose
        for b in SCORED[16]:
            a[b] = ""
    elif problem == "17B":     # B no edge matrix of the figure
        a["TxtCh2T17(0)"] = str(int(a["TxtCh2T17(0)"]) + 1000)
    elif problem == "17area":
        a["TxtCh2T17(4)"] = a["TxtCh2T17(4)"] + "1"
    elif problem == "18list":
        a["TxtCh2T18(0)"] = ",".join(a["TxtCh2T18(0)"].split(",")[:-1])
    elif problem == "18line":
        a["TxtCh2T18(1)"] = "y=x+1"
    else:
        for b in SCORED[problem]:
            a[b] = ""
    return a


LOSS = {**POINTS, 16: 10, "17B": 5, "17area": 2, "18list": 3, "18line": 2}


def main():
    driver = sys.argv[1]
    cli = os.path.join(os.path.dirname(driver), "ch2paper_cli")
    d = Driver(driver)
    try:
        assert open_from_start(d, 1, "Form20") == "线性代数第二章测试题"
        names = d.dump("Form20")
        expected = (boxes("TxtT2", 1, 60) + boxes("TxtCh2T16", 0, 7) + boxes("TxtCh2T17", 0, 4)
                    + boxes("TxtCh2T18", 0, 1) + boxes("CmdT2", 1, 15) + boxes("FrameT", 1, 15)
                    + boxes("LabT2602", 0, 11) + boxes("LabT21102", 0, 25) + boxes("LabT21502", 0, 15)
                    + boxes("LabCh2T17", 0, 3) + boxes("LabCh2T18", 0, 3)
                    + ["FrameCh2T16", "FrameCh2T17", "FrameCh2T18", "CmdCh2ZMT", "Label36", "Label37",
                       "Label1", "Label13", "Label35", "Label98", "Command1", "Command2", "Command15",
                       "LabT1Jd", "LabT5Jd", "LabT7Jd", "LabT15Jd", "ch2T18JD", "LabT21408"]
                    + boxes("LabT12Jd", 0, 8) + boxes("LabT13Jd", 0, 8) + boxes("LabT11Jd", 0, 6))
        missing = [n for n in expected if n not in names]
        assert not missing, missing
        assert names["Label36"]["text"] == "一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"
        assert names["CmdCh2ZMT"]["text"] == "证明题操作区"
        # The least value shows the sheet whole under the header (top 1500 - value).
        assert names["VScroll1"]["min"] == 1500 - (1575 + 40), names["VScroll1"]

        for seed in SEEDS:
            keys = keys_of(cli, seed)
            p = Paper(d, "Form20", seed)
            # Full marks, every scored box green, the spare cells white.
            assert p.score(keys) == 100, seed
            for k, bs in SCORED.items():
                for b in bs:
                    assert p.colour(b) == GREEN, (seed, b)
            for b in SPARE:
                assert p.colour(b) == WHITE, (seed, b)
            # Nothing typed: 0 and every scored box red.
            assert p.score({}) == 0, seed
            for bs in SCORED.values():
                for b in bs:
                    assert p.colour(b) == RED, (seed, b)
            # Each problem wrong in turn loses exactly its points.
            for problem, loss in LOSS.items():
                assert p.score(wrong_answers(keys, problem)) == 100 - loss, (seed, problem)

        # The report of the last submission: 100 - 2 (the line of problem 18).
        last(d.step({"click": "Form20.Command15"}))
        assert last(d.step({"get": "ch2report.Label1(4)"}))["text"] == "98"

        # No keeps the paper and asks again at the next press; scored once.
        p = Paper(d, "Form20", SEEDS[0])
        p.generate()
        p.type_all({"TxtT2(1)": keys_of(cli, SEEDS[0])["TxtT2(1)"]})
        box = p.decline()
        assert box and box[0]["title"] == "线性代数第2章自测题", box
        assert box[0]["text"] == "提交后就不能再修改了，确定提交吗？", box
        assert last(d.step({"get": "Form20.Command2"}))["enabled"]
        assert p.submit() == 3
        assert not last(d.step({"get": "Form20.Command2"}))["enabled"]
        assert last(d.step({"get": "Form20.CmdT2(15)"}))["enabled"]

        # The clock: five minutes and nine seconds, then ten hours more, also
        # across midnight.
        last(d.step({"clock": "23:58:00"}))
        Paper(d, "Form20", 5).generate()
        last(d.step({"advance_ms": 309000}))
        assert last(d.step({"get": "Form20.Label98"}))["text"] == "00:05:09"
        last(d.step({"advance_ms": 36000000}))
        assert last(d.step({"get": "Form20.Label98"}))["text"] == "10:05:09"

        # The Enter chains: TxtT2 runs to box 60 and stops; the geometry boxes
        # lead into the proof boxes.
        for box, to in [("TxtT2(1)", "TxtT2(2)"), ("TxtT2(22)", "TxtT2(23)"), ("TxtT2(59)", "TxtT2(60)"),
                        ("TxtT2(60)", "TxtT2(60)"), ("TxtCh2T16(7)", "TxtCh2T17(0)"),
                        ("TxtCh2T17(4)", "TxtCh2T18(0)"), ("TxtCh2T18(0)", "TxtCh2T18(1)"),
                        ("TxtCh2T18(1)", "TxtCh2T18(1)")]:
            assert enter_moves_focus(d, "Form20", box, to), (box, to)
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
