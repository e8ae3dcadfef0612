#!/usr/bin/python3
"""Two test windows of different chapters open at once, each with a solution
window open: each solution window explains its own test's paper, whatever
the other test generates, exactly as when its test runs alone.

    papers_apart_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from quilora_driver import Driver, last  # noqa: E402

# Test window, its generate and submit buttons, a solution button, its window.
CHAPTER2 = ("Form20", "Command1", "Command2", "CmdT2(9)", "Frm2T9")
CHAPTER4 = ("Form40", "Command3", "Command4", "CmdT2(12)", "Frm4T11")


def generate(d, test, seed):
    form, button = test[0], test[1]
    last(d.step({"show": form}))
    last(d.step({"seed": seed}))
    last(d.step({"click": form + "." + button}))


def paper(d, test, seed):
    """A new paper of the seed, submitted, and its solution window opened;
    what that window shows."""
    generate(d, test, seed)
    explain(d, test)
    return shown(d, test[4])


def explain(d, test):
    """The paper submitted and the solution window opened."""
    form, _, submit, button, _ = test
    last(d.step({"answer": ["Yes"]}))
    last(d.step({"click": form + "." + submit}))
    last(d.step({"click": form + "." + button}))


def shown(d, window):
    """Every text of the window by control."""
    return {(r["name"], r.get("parent", "")): r["text"] for r in d.step({"dump": window}) if "name" in r}


def alone(driver, test, seed):
    d = Driver(driver)
    try:
        return paper(d, test, seed)
    finally:
        d.close()


def main():
    driver = sys.argv[1]
    d = Driver(driver)
    try:
        two = paper(d, CHAPTER2, 3)
        four = paper(d, CHAPTER4, 5)
        assert two == alone(driver, CHAPTER2, 3)
        assert four == alone(driver, CHAPTER4, 5)
        # Chapter 4 generates anew: its own window goes, chapter 2's stays.
        generate(d, CHAPTER4, 6)
        assert "Frm4T11" not in last(d.step({"loaded": True}))["loaded"]
        assert shown(d, "Frm2T9") == two
        # Each window opened again explains its own test's new paper.
        explain(d, CHAPTER4)
        four = shown(d, "Frm4T11")
        assert four == alone(driver, CHAPTER4, 6)
        two = paper(d, CHAPTER2, 7)
        assert two == alone(driver, CHAPTER2, 7)
        assert shown(d, "Frm4T11") == four
    finally:
        d.close()


if __name__ == "__main__":
    main()
