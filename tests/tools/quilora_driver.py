"""Talks to build/bin/quilora-driver: send JSON steps, read JSON lines back."""
import json
import os
import subprocess

from paper_oracle import keys_of


class Driver:
    def __init__(self, exe=None):
        exe = exe or os.environ.get("QUILORA_DRIVER", "build/bin/quilora-driver")
        env = dict(os.environ)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        self.proc = subprocess.Popen([exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, env=env, text=True, encoding="utf-8")

    def step(self, obj):
        """Runs one step; returns every line it printed, up to its closing line."""
        self.proc.stdin.write(json.dumps(obj, ensure_ascii=False) + "\n")
        self.proc.stdin.flush()
        out = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("driver ended")
            rec = json.loads(line)
            out.append(rec)
            if "ok" in rec or "error" in rec or "loaded" in rec and len(rec) == 1:
                return out
            if "form" in rec and "name" in rec and "dump" not in obj:
                return out  # a "get" answers with one control

    def dump(self, form):
        """Controls of a loaded form by name."""
        return {r["name"]: r for r in self.step({"dump": form}) if "name" in r}

    def rows(self, form):
        """Every row of a dump, unnamed pieces that show text included."""
        return [r for r in self.step({"dump": form}) if "name" in r]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=30)
        self.proc.stdout.close()


def last(out):
    """The closing line of a step's output; a driver error fails the script."""
    assert not any("error" in r for r in out), out
    return out[-1]


def boxes(base, first, final):
    """The element names base(first) .. base(final)."""
    return ["%s(%d)" % (base, i) for i in range(first, final + 1)]


def open_from_start(d, button, form):
    """The start window shown and its test button Command1(button) pressed;
    returns the caption of the test window `form` it opened."""
    last(d.step({"show": "mainForm"}))
    last(d.step({"click": "mainForm.Command1(%d)" % button}))
    return last(d.step({"get": form}))["text"]


class Paper:
    """One paper on a test window through the driver: generated from a seed,
    answered, submitted with Yes queued for the confirmation, and read back
    (the total and the box colours)."""

    def __init__(self, d, form, seed, total="Label34", generate="Command1", submit="Command2"):
        self.d = d
        self.form = form
        self.seed = seed
        self.total = total
        self.generate_button = generate
        self.submit_button = submit

    def generate(self):
        last(self.d.step({"seed": self.seed}))
        last(self.d.step({"click": self.form + "." + self.generate_button}))

    def type_all(self, answers):
        for box, text in answers.items():
            last(self.d.step({"type": self.form + "." + box, "text": text}))

    def submit(self):
        """Submits, answering Yes; returns the total shown."""
        last(self.d.step({"answer": ["Yes"]}))
        out = self.d.step({"click": self.form + "." + self.submit_button})
        assert [r["msgbox"]["answer"] for r in out if "msgbox" in r] == ["Yes"], out
        return int(last(self.d.step({"get": self.form + "." + self.total}))["text"])

    def decline(self):
        """Presses submit answering No; returns the message boxes shown."""
        last(self.d.step({"answer": ["No"]}))
        out = self.d.step({"click": self.form + "." + self.submit_button})
        return [r["msgbox"] for r in out if "msgbox" in r]

    def colour(self, box):
        return last(self.d.step({"get": self.form + "." + box}))["backcolor"]

    def score(self, answers):
        """A fresh paper of the seed answered with {box: text}: its total."""
        self.generate()
        self.type_all(answers)
        return self.submit()


def enter_moves_focus(d, form, box, to):
    """Enter pressed in the focused `box` of `form` leaves the focus in `to`."""
    last(d.step({"focus": form + "." + box}))
    last(d.step({"press": form + "." + box, "key": "Enter"}))
    return bool(last(d.step({"get": form + "." + to})).get("focus"))


def score_table(d, cli, seeds, make_paper, boxes_of, points, empty_colour=lambda box: "#FF0000"):
    """For each seed: every key typed scores 100 with every typed box green;
    an empty paper scores 0 with each box of problems 1 to 15 in
    empty_colour(box) (red unless a problem leaves the box unread); each
    problem answered wrong in turn loses exactly its points. `boxes_of` maps
    problem 1..18 to its boxes, `make_paper(seed)` gives the Paper."""
    for seed in seeds:
        keys = keys_of(cli, seed)
        p = make_paper(seed)
        assert p.score(keys) == 100, seed
        for b in keys:
            assert p.colour(b) == "#00FF00", (seed, b)
        assert p.score({}) == 0, seed
        for k in range(1, 16):
            for b in boxes_of[k]:
                assert p.colour(b) == empty_colour(b), (seed, b)
        for problem in range(1, 19):
            wrong = {b: t for b, t in keys.items() if b not in boxes_of[problem]}
            assert p.score(wrong) == 100 - points[problem], (seed, problem)
