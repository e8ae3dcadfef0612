#!/usr/bin/python3
"""The six test windows as a student meets them, through the sheet
driver: an idle window lays nothing out; Tab and Enter bring every control
they reach into view; PageDown reaches the sheet's end and a new paper opens
at its top; a paper is generated, answered and submitted by keyboard alone;
an open report always shows the last submission; the first scroll moves
the sheet by its step; No in the submit question
and Enter in the close question keep the student's work; the step-list boxes
take editing keys and refuse an illegal paste; a key that edits a box
scrolled out of view (page keys, wheel, bar) first brings it back into view,
and keys that do not edit leave the sheet where it is; at 700 x 500, at
1024 x 768 and at its least size a window shows every control of its band
and its bar, and narrower than the design screen Tab still brings every
control whole into view, the sheet scrolling sideways.

    testwindows_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from paper_oracle import keys_of  # noqa: E402
from quilora_driver import Driver, last, open_from_start  # noqa: E402

ILLEGAL = "你输入了非法字符，请更正！！"


class Window:
    """One chapter's test window: its names and its paper printer."""

    def __init__(self, form, button, cli, report, generate="Command1", submit="Command2",
                 analyse="Command15", total="Label34", step_lists=(), bar="VScroll1", sheet="Frame1",
                 true_false=3, grid_box=None, title="Label35",
                 captions=("Label12", "Label15", "Label8", "Label11")):
        self.form, self.button, self.cli, self.report = form, button, cli, report
        self.bar, self.sheet = bar, sheet
        self.true_false = true_false  # points of a true/false problem
        self.generate, self.submit, self.analyse, self.total = generate, submit, analyse, total
        self.step_lists = step_lists  # boxes of a proof's step list, the shown one is used
        self.grid_box = grid_box  # a box inside a matrix of boxes, on the paper of EDIT_SEED
        # Every control of the band.
        self.band = [generate, submit, analyse, total, title, "Label98", "LblClass", "LblID", "LblName"]
        self.band += list(captions)


WINDOWS = [
    Window("Form0", 0, "ch1paper_cli", "Form13", total="Label5", title="Label6",
           captions=("Label4", "Label1", "Label2", "Label3")),
    Window("Form20", 1, "ch2paper_cli", "ch2report", step_lists=["TxtCh2T18(0)"], grid_box="TxtT2(9)"),
    Window("Form30", 2, "ch3paper_cli", "ch3report", step_lists=["TxtCh3T18_1", "TxtCh3T18_3(0)"],
           grid_box="TxtT2(8)"),
    Window("Form40", 3, "ch4paper_cli", "ch4report", generate="Command3", submit="Command4",
           analyse="Command1", total="Label14",
           step_lists=["TxtCh4T18_%d" % v for v in range(1, 8)], bar="VScroll2", grid_box="TxtT2(10)",
           title="Label3"),
    Window("Form50", 4, "ch5paper_cli", "ch5report", step_lists=[], bar="VScroll2", grid_box="TxtT2(9)"),
    Window("Frmzonghe", 5, "chzhpaper_cli", "zhtreport", sheet="Frame1(1)", true_false=4,
           grid_box="TxtT2(29)"),  # bank problem 26's vectors
]

# A paper of every window with a box inside a matrix of boxes (the
# comprehensive paper draws bank problem 26).
EDIT_SEED = 2


class Student:
    def __init__(self, d, w, bin_dir):
        self.d, self.w, self.bin_dir = d, w, bin_dir
        self.first_box = None  # where a new paper puts the focus

    def path(self, name):
        return self.w.form + "." + name

    def get(self, name):
        return last(self.d.step({"get": self.path(name)}))

    def key(self, name, mods=()):
        out = self.d.step({"key": name, "modifiers": list(mods)})
        return last(out)["focus"], [r["msgbox"] for r in out if "msgbox" in r]

    def focus(self):
        return last(self.d.step({"wait": 0}))["focus"]

    def view(self):
        """The rows and columns of the window in which the sheet shows, in
        twips: under the band, above and left of the bars that scroll it
        sideways and down when the sheet scrolls sideways."""
        form = last(self.d.step({"get": self.w.form}))
        sideways = self.get("HScroll1")
        if not sideways["visible"]:
            return self.get("Picture1")["height"], form["height"], form["width"]
        return self.get("Picture1")["height"], sideways["wintop"], self.get(self.w.bar)["winleft"]

    def in_view(self, name):
        top, bottom, right = self.view()
        c = self.get(name)
        return (top - 1 <= c["wintop"] and c["wintop"] + c["height"] <= bottom + 1 and
                -1 <= c["winleft"] and c["winleft"] + c["width"] <= right + 1)

    def tab_to(self, name, backwards=False):
        """Tab (or Shift+Tab) until `name` has the focus; the controls passed."""
        passed = []
        for _ in range(400):
            focus, _ = self.key("Tab", ["Shift"] if backwards else [])
            if focus == self.path(name):
                return passed
            passed.append(focus)
        raise AssertionError("Tab never reaches %s: %s" % (name, passed[-10:]))

    def total(self):
        return self.get(self.w.total)["text"]


def first_scroll(s):
    """The sheet stands at 1500 less the bar's value from the start, so the
    first scroll moves it by the step, not by a jump."""
    bar = s.get(s.w.bar)
    top = s.get(s.w.sheet)["top"]
    assert abs(top - (1500 - bar["value"])) <= 15, (s.w.form, top, bar["value"])
    last(s.d.step({"scroll": s.path(s.w.bar), "value": bar["value"] + 300}))
    assert abs(s.get(s.w.sheet)["top"] - (top - 300)) <= 15, s.w.form


def idle(s):
    """Waiting, a window lays nothing out again."""
    assert last(s.d.step({"wait": 300}))["layouts"] == 0, s.w.form


def keyboard_paper(s, seed):
    """From the window's focus: Tab to generate, Space; three boxes typed
    key by key from the paper's keys; Shift+Tab to submit, Space, Yes."""
    w = s.w
    s.tab_to(w.generate)
    last(s.d.step({"seed": seed}))
    focus, _ = s.key("Space")
    assert not s.get(w.generate)["enabled"], w.form
    # The paper opens at its top, the focus in its first box.
    bar = s.get(w.bar)
    assert bar["value"] == bar["min"], (w.form, bar)
    keys = keys_of(os.path.join(s.bin_dir, w.cli), seed)
    s.first_box = focus.split(".", 1)[1]
    typed = {}
    for _ in range(3):
        box = focus.split(".", 1)[1]
        typed[box] = keys[box]
        for ch in keys[box]:
            s.key(ch)
        assert s.get(box)["text"] == keys[box], (w.form, box)
        focus, _ = s.key("Tab")
    s.tab_to(w.submit, backwards=True)
    last(s.d.step({"answer": ["Yes"]}))
    _, boxes = s.key("Space")
    assert [b["answer"] for b in boxes] == ["Yes"], boxes
    # The first three boxes are the first three true/false problems.
    assert s.total() == str(3 * w.true_false), (w.form, s.total(), typed)


def everything_in_view(s, seed):
    """Tab through the whole sheet and Enter in every box: whatever takes
    the focus lies wholly in view. PageDown then reaches the sheet's end."""
    w = s.w
    last(s.d.step({"focus": w.form}))
    last(s.d.step({"seed": seed}))
    last(s.d.step({"click": s.path(w.generate)}))
    start = s.focus()
    reached = [start]
    while True:
        focus, _ = s.key("Tab")
        if not focus.split(".", 1)[1].startswith(("Txt", "Text", "Cmd")):
            break
        assert s.in_view(focus.split(".", 1)[1]), (w.form, "Tab", focus)
        reached.append(focus)
    boxes = [f.split(".", 1)[1] for f in reached if "Txt" in f or ".Text" in f]
    assert len(boxes) > 20, (w.form, reached)
    for box in boxes:
        out = s.d.step({"press": s.path(box), "key": "Return"})
        # (Chapter 4's step lists take Enter for an illegal character.)
        assert box in w.step_lists or not [r for r in out if "msgbox" in r], (w.form, box, out)
        focus = s.focus()
        assert s.in_view(focus.split(".", 1)[1]), (w.form, "Enter from", box, focus)
    # PageDown from the first box to the end: the last box shows whole.
    last(s.d.step({"focus": s.path(boxes[0])}))
    bar_name = w.bar
    for _ in range(60):
        s.key("PageDown")
    bar = s.get(bar_name)
    assert bar["value"] == bar["max"], (w.form, bar)
    assert s.in_view(boxes[-1]), (w.form, boxes[-1])
    for _ in range(60):
        s.key("PageUp")
    assert s.get(bar_name)["value"] == bar["min"], w.form
    # Scrolled away, a new paper opens at its top.
    last(s.d.step({"scroll": s.path(bar_name), "value": "max"}))
    last(s.d.step({"answer": ["Yes"]}))
    last(s.d.step({"click": s.path(w.submit)}))
    last(s.d.step({"click": s.path(w.generate)}))
    bar = s.get(bar_name)
    assert bar["value"] == bar["min"], (w.form, bar)


def fresh_report(s, seed):
    """The report left open; generate, one box answered right, submit: the
    report shows the new total, also when pressed again."""
    w = s.w
    last(s.d.step({"click": s.path(w.analyse)}))
    last(s.d.step({"focus": w.form}))  # back to the test window
    last(s.d.step({"seed": seed}))
    last(s.d.step({"click": s.path(w.generate)}))
    assert w.report not in last(s.d.step({"loaded": True}))["loaded"], w.form
    box = s.focus().split(".", 1)[1]
    keys = keys_of(os.path.join(s.bin_dir, w.cli), seed)
    last(s.d.step({"type": s.path(box), "text": keys[box]}))
    last(s.d.step({"answer": ["Yes"]}))
    last(s.d.step({"click": s.path(w.submit)}))
    total = s.total()
    assert int(total) > 0, w.form
    last(s.d.step({"click": s.path(w.analyse)}))
    assert last(s.d.step({"get": w.report + ".Label1(4)"}))["text"] == total, w.form


def work_kept(s, seed):
    """A click on submit leaves the focus in the box; after No it is still
    there. Closing over typed answers asks, and its default keeps them."""
    w = s.w
    last(s.d.step({"focus": w.form}))
    if s.get(w.generate)["enabled"]:
        last(s.d.step({"seed": seed}))
        last(s.d.step({"click": s.path(w.generate)}))
    box = s.first_box
    last(s.d.step({"focus": s.path(box)}))
    last(s.d.step({"type": s.path(box), "text": "1"}))
    last(s.d.step({"answer": ["No"]}))
    out = s.d.step({"click": s.path(w.submit)})
    assert [r["msgbox"]["answer"] for r in out if "msgbox" in r] == ["No"], out
    assert s.focus() == s.path(box), (w.form, s.focus())
    out = s.d.step({"close": w.form})
    asked = [r["msgbox"] for r in out if "msgbox" in r]
    assert len(asked) == 1 and asked[0]["answer"] == "No" and asked[0].get("unanswered"), asked
    assert last(out)["loaded"], w.form
    assert s.get(box)["text"] == "1", w.form


def step_list_keys(s):
    """Editing keys in the shown step-list box are no characters; a paste
    with an illegal character warns and leaves the text."""
    w = s.w
    if not w.step_lists:
        return
    # A paper whose proof has a step list to type.
    for seed in range(1, 40):
        shown = [b for b in w.step_lists if s.get(b)["visible"]]
        if shown:
            break
        last(s.d.step({"answer": ["Yes"]}))
        last(s.d.step({"click": s.path(w.submit)}))
        last(s.d.step({"seed": seed}))
        last(s.d.step({"click": s.path(w.generate)}))
    assert shown, w.form
    box = s.path(shown[0])
    last(s.d.step({"type": box, "text": "1,2"}))
    for key, mods in [("Delete", []), ("Backspace", []), ("Left", []), ("Home", []), ("End", []),
                      ("A", ["Ctrl"]), ("C", ["Ctrl"]), ("X", ["Ctrl"]), ("V", ["Ctrl"]), ("Z", ["Ctrl"])]:
        out = s.d.step({"press": box, "key": key, "modifiers": mods})
        assert not [r for r in out if "msgbox" in r], (w.form, key, mods, out)
    last(s.d.step({"type": box, "text": "1,2"}))
    last(s.d.step({"clipboard": "1,a"}))
    out = s.d.step({"press": box, "key": "V", "modifiers": ["Ctrl"]})
    assert [r["msgbox"]["text"] for r in out if "msgbox" in r] == [ILLEGAL], (w.form, out)
    assert s.get(shown[0])["text"] == "1,2", w.form
    last(s.d.step({"clipboard": ",3"}))
    out = s.d.step({"press": box, "key": "V", "modifiers": ["Ctrl"]})
    assert not [r for r in out if "msgbox" in r], out
    assert s.get(shown[0])["text"] == "1,2,3", w.form


# Keys that edit a box: (key, modifiers), the text before and after. The
# clipboard holds "5".
EDITS = [
    (("7", []), "", "7"),
    (("Backspace", []), "12", "1"),
    (("V", ["Ctrl"]), "12", "125"),
    (("Insert", ["Shift"]), "12", "125"),
]
# Keys that move in a box or copy: the sheet stays where the student put it.
NOT_EDITS = [("Left", []), ("Right", []), ("Home", []), ("End", []), ("Up", []), ("Down", []),
             ("C", ["Ctrl"]), ("A", ["Ctrl"])]


def scroll_away(s, box, how):
    """Scrolls the sheet by the page keys, the wheel or the bar until `box`,
    which keeps the focus, is out of view, towards the farther end."""
    w = s.w
    bar = s.get(w.bar)
    down = bar["value"] - bar["min"] < bar["max"] - bar["value"]
    if how == "bar":
        last(s.d.step({"scroll": s.path(w.bar), "value": "max" if down else bar["min"]}))
    for _ in range(40):
        if not s.in_view(box):
            break
        if how == "PageDown":
            s.key("PageDown" if down else "PageUp")
        elif how == "wheel":
            last(s.d.step({"wheel": s.path(w.sheet), "delta": -120 if down else 120}))
    assert not s.in_view(box), (w.form, box, how)
    assert s.focus() == s.path(box), (w.form, box, how, s.focus())


def typing_shows_box(s):
    """A box scrolled out of view while it keeps the focus: a key that edits
    it brings it whole into view first and lands in it; a key that does not
    edit leaves the sheet scrolled away."""
    w = s.w
    last(s.d.step({"focus": w.form}))
    if not s.get(w.generate)["enabled"]:
        last(s.d.step({"answer": ["Yes"]}))
        last(s.d.step({"click": s.path(w.submit)}))
    last(s.d.step({"seed": EDIT_SEED}))
    last(s.d.step({"click": s.path(w.generate)}))
    last(s.d.step({"clipboard": "5"}))
    targets = [s.focus().split(".", 1)[1], w.grid_box]
    # The step list the paper shows: the only one a click reaches.
    targets += [b for b in w.step_lists if "error" not in s.d.step({"click": s.path(b)})[-1]][:1]
    assert len(targets) == 3 or not w.step_lists, (w.form, targets)
    for box in filter(None, targets):
        for how in ("PageDown", "wheel", "bar"):
            for (key, mods), before, after in EDITS:
                last(s.d.step({"type": s.path(box), "text": before}))
                scroll_away(s, box, how)
                s.key(key, mods)
                assert s.in_view(box), (w.form, box, how, key, mods)
                assert s.get(box)["text"] == after, (w.form, box, how, key, s.get(box)["text"])
        scroll_away(s, box, "bar")
        value = s.get(w.bar)["value"]
        for key, mods in NOT_EDITS:
            s.key(key, mods)
            assert s.get(w.bar)["value"] == value, (w.form, box, key, mods)
            assert s.focus() == s.path(box), (w.form, box, key, mods)


def inside(c, form):
    return (0 <= c["winleft"] and c["winleft"] + c["width"] <= form["width"] + 1 and
            0 <= c["wintop"] and c["wintop"] + c["height"] <= form["height"] + 1)


def overlap(a, b):
    """How far two controls overlap, in twips (the band's buttons share an
    edge, the name's field reaches 40 under the first button)."""
    dx = min(a["winleft"] + a["width"], b["winleft"] + b["width"]) - max(a["winleft"], b["winleft"])
    dy = min(a["wintop"] + a["height"], b["wintop"] + b["height"]) - max(a["wintop"], b["wintop"])
    return min(dx, dy)


def window_sizes(s):
    """At 700 x 500, at 1024 x 768 and at its least size the band's controls,
    clear of each other, and the sheet's bar lie inside the window, and the
    sheet scrolls sideways only narrower than the design screen. There, on
    a scored paper, Tab brings every control it reaches whole into view,
    the solution buttons at the sheet's right edge too."""
    w = s.w
    least = None
    for size in ([700, 500], [1024, 768], [100, 100]):
        got = last(s.d.step({"resize": w.form, "size": size}))["size"]
        if size[0] > 500:
            assert got == size, (w.form, size, got)
        else:
            least = got
            assert 500 < got[0] < 700 and 300 < got[1] < 500, (w.form, got)
        form = last(s.d.step({"get": w.form}))
        band = [s.get(name) for name in w.band]
        for c in band + [s.get(w.bar)]:
            assert c["visible"] and inside(c, form), (w.form, size, c["name"], c, form)
        for i, a in enumerate(band):
            for b in band[i + 1:]:
                assert overlap(a, b) <= 45, (w.form, size, a["name"], b["name"])
        sideways = s.get("HScroll1")
        assert sideways["visible"] == (got[0] < 1024), (w.form, size)
        if sideways["visible"]:
            assert inside(sideways, form), (w.form, size)
            assert s.get(w.bar)["wintop"] + s.get(w.bar)["height"] <= sideways["wintop"], (w.form, size)
    for size in ([700, 500], least):
        last(s.d.step({"resize": w.form, "size": size}))
        last(s.d.step({"focus": w.form}))
        if not s.get(w.generate)["enabled"]:
            last(s.d.step({"answer": ["Yes"]}))
            last(s.d.step({"click": s.path(w.submit)}))
        last(s.d.step({"focus": s.path(w.generate)}))
        reached, sideways = [], set()
        while True:
            focus, _ = s.key("Tab")
            name = focus.split(".", 1)[1]
            if name == w.bar:
                break
            assert name in w.band or s.in_view(name), (w.form, size, name)
            reached.append(name)
            sideways.add(s.get("HScroll1")["value"])
        # The solution buttons stand right of the narrow view.
        assert len(reached) > 20 and len(sideways) > 1, (w.form, size, reached, sideways)
    last(s.d.step({"resize": w.form, "size": [1024, 738]}))


def main():
    driver = sys.argv[1]
    bin_dir = os.path.dirname(driver)
    for w in WINDOWS:
        d = Driver(driver)
        try:
            open_from_start(d, w.button, w.form)
            s = Student(d, w, bin_dir)
            first_scroll(s)
            idle(s)
            keyboard_paper(s, 5)
            idle(s)
            fresh_report(s, 6)
            everything_in_view(s, 7)
            step_list_keys(s)
            work_kept(s, 8)
            typing_shows_box(s)
            window_sizes(s)
        finally:
            d.close()


if __name__ == "__main__":
    main()
