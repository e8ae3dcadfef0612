"""Tab through the column vectors of the real test windows, as a student
fills one vector downward: down each vector, then on to the next. Chapter
4's problem 8 and the comprehensive paper's problem 9 (bank problem 26) set
three vectors of four boxes side by side."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from quilora_driver import Driver, Paper, boxes, last  # noqa: E402


def tab_chain(d, form, first, count):
    """The focus after each Tab from `first`, `first` included."""
    assert last(d.step({"focus": "%s.%s" % (form, first)}))["hasFocus"]
    seen = ["%s.%s" % (form, first)]
    for _ in range(count - 1):
        seen.append(last(d.step({"key": "Tab"}))["focus"])
    return seen


def main():
    d = Driver(sys.argv[1])
    try:
        paper = Paper(d, "Form40", 1, generate="Command3", submit="Command4")
        last(d.step({"show": "Form40"}))
        paper.generate()
        expected = ["Form40." + b for b in boxes("TxtT2", 10, 21)]
        assert tab_chain(d, "Form40", "TxtT2(10)", 12) == expected

        last(d.step({"show": "Frmzonghe"}))
        for seed in range(1, 100):
            paper = Paper(d, "Frmzonghe", seed)
            paper.generate()
            if last(d.step({"get": "Frmzonghe.FrameT(26)"}))["visible"]:
                break
            paper.submit()
        else:
            raise AssertionError("no paper drew bank problem 26")
        expected = ["Frmzonghe." + b for b in boxes("TxtT2", 29, 40)]
        assert tab_chain(d, "Frmzonghe", "TxtT2(29)", 12) == expected
    finally:
        d.close()
    print("readingorder_e2e: ok")


if __name__ == "__main__":
    main()
