#!/usr/bin/python3
"""The chapter windows that explain bank problems 1 to 45, through the sheet
driver: with every chapter test generated and submitted on its own paper,
each window opened by the comprehensive paper's CmdT2(k) explains the bank
problem under 综合测试题第n题解答; its chapter's button then explains the
chapter paper again, exactly as before, and CmdT2(k) the bank problem again.
A chapter's generate leaves a window open for the comprehensive paper alone;
the comprehensive generate closes it.

    bankwindows_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import read_papers  # noqa: E402
from quilora_driver import Driver, last  # noqa: E402

# Test window: generate and submit buttons.
TESTS = {"Form0": ("Command1", "Command2"), "Form20": ("Command1", "Command2"),
         "Form30": ("Command1", "Command2"), "Form40": ("Command3", "Command4"),
         "Form50": ("Command1", "Command2"), "Frmzonghe": ("Command1", "Command2")}

# The solution window of bank problems 1..45 and the chapter test it belongs to.
WINDOWS = {1: "Form3", 2: "Form4", 3: "Frm2T3", 4: "Frm2T4", 5: "Frm3T2", 6: "Frm3T4", 7: "Frm3T5",
           8: "Frm4T1", 9: "Frm4T2", 10: "Frm4T4", 11: "Frm4T5", 12: "Frm5T1", 13: "Frm5T2",
           14: "Frm5T3", 15: "Frm5T4", 16: "Frm5T5", 17: "Form6", 18: "Form8", 19: "Frm1T10",
           20: "Frm2T7", 21: "Frm2T9", 22: "Frm3T6", 23: "Frm3T7", 24: "Frm3T9", 25: "Frm4T7",
           26: "Frm4T8", 27: "Frm4T9", 28: "Frm5T8", 29: "Frm5T10", 30: "Form10", 31: "Frm2T12",
           32: "Frm2T13", 33: "Frm2T14", 34: "Frm3T11", 35: "Frm3T12", 36: "Frm3T14", 37: "Frm3T15",
           38: "Frm4T11", 39: "Frm4T12", 40: "Frm4T13", 41: "Frm5T11", 42: "Frm5T12", 43: "Frm5T13",
           44: "Frm5T14", 45: "Frm5T15"}


def home(window):
    return "Form0" if window.startswith("Form") or window == "Frm1T10" else "Form%s0" % window[3]


def paper(d, test, seed):
    """A new paper of `seed` in `test`, submitted."""
    generate, submit = TESTS[test]
    last(d.step({"show": test}))
    last(d.step({"seed": seed}))
    last(d.step({"click": test + "." + generate}))
    last(d.step({"answer": ["Yes"]}))
    last(d.step({"click": test + "." + submit}))


def shown(d, window):
    """Every text of the window by control, and its caption."""
    rows = [r for r in d.step({"dump": window}) if "name" in r]
    return {(r["name"], r.get("parent", "")): r["text"] for r in rows}


def loaded(d):
    return last(d.step({"loaded": True}))["loaded"]


def main():
    driver = sys.argv[1]
    bin_dir = os.path.dirname(driver)
    papers = read_papers(os.path.join(bin_dir, "chzhpaper_cli"), 300)
    d = Driver(driver)
    try:
        for n, test in enumerate(TESTS):
            if test != "Frmzonghe":
                paper(d, test, 20 + n)
        for k, window in WINDOWS.items():
            p = next(p for p in papers if k in p["picks"])
            chapter = home(window)
            button = last(d.step({"opener": chapter, "window": window}))["button"]
            last(d.step({"click": chapter + "." + button}))
            own = shown(d, window)
            assert not own[(window, "")].startswith("综合测试题"), (k, own[(window, "")])

            # The comprehensive paper leaves the chapter's window as it is.
            paper(d, "Frmzonghe", p["seed"])
            assert shown(d, window) == own, (k, "a comprehensive generate keeps the chapter window")
            last(d.step({"click": "Frmzonghe.CmdT2(%d)" % k}))
            bank = shown(d, window)
            n = p["labels"]["LabBT(%d)" % (k - 1)][:-1]
            assert bank[(window, "")] == "综合测试题第%s题解答" % n, (k, bank[(window, "")])

            last(d.step({"click": chapter + "." + button}))
            assert shown(d, window) == own, (k, "the chapter's button explains the chapter paper")
            last(d.step({"click": "Frmzonghe.CmdT2(%d)" % k}))
            assert shown(d, window) == bank, (k, "CmdT2 explains the bank problem again")

            # The chapter's next paper leaves the bank's window as it is.
            paper(d, chapter, 100 + k)
            assert shown(d, window) == bank, (k, "a chapter generate keeps the comprehensive window")
            paper(d, "Frmzonghe", p["seed"] + 1)
            assert window not in loaded(d), (k, "a comprehensive generate closes its window")
    finally:
        d.close()


if __name__ == "__main__":
    main()
