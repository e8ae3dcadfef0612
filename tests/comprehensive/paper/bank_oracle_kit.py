"""What the oracles of the bank families share. Each recomputes the keys of
its problems from the label captions as the sheet shows them, on every paper
(each paper generates all 46 bank problems, drawn or not), compares them with
the hidden key labels and the answers the program's keys expect, checks the
text forms of the captions and what the draws promise, and then scores
papers that draw its problems. Here: the captions read as numbers, the key
check, the scoring of a family's cases and the run.

Not an oracle itself (its name keeps it out of the *_oracle.py tests): each
family's oracle puts its own folder on sys.path and imports it.
"""
import os
import re
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, faults_of, label, rank, read_papers, report, score  # noqa: E402,F401

PLAIN = re.compile(r"^-?(0|[1-9][0-9]*)$")
# An entry as a determinant or a matrix shows it: a blank before a number
# that is not negative.
BLANK_LED = re.compile(r"^( (0|[1-9][0-9]*)|-[1-9][0-9]*)$")
SIGNED = re.compile(r"^[+-](0|[1-9][0-9]*)$")
# A rational as the keys write it: "7", "-4/3", "0".
FRACTION = re.compile(r"^-?(0|[1-9][0-9]*)(/[1-9][0-9]*)?$")
LETTERS = "xyzw"


def integer(text, form=PLAIN):
    assert form.match(text), repr(text)
    return int(text)


def coefficient(text):
    """A coefficient as written before A or E: "+" 1, "-" -1, else its
    signed number."""
    return {"+": 1, "-": -1}[text] if text in ("+", "-") else integer(text, SIGNED)


def canonical(value):
    """A rational as the keys write it."""
    text = str(sp.Rational(value))
    assert FRACTION.match(text), text
    return text


def rational(text):
    """A key entry as a rational; the entry must be written as the keys
    write one."""
    assert FRACTION.match(text), repr(text)
    value = sp.Rational(text)
    assert str(value) == text, (text, value)
    return value


def key_values(p, first, count):
    """The keys of boxes first .. first + count - 1 as rationals."""
    return [rational(p["keys"][box(first + i)]) for i in range(count)]


def labels(p, name, first, count):
    """The captions name(first) .. name(first + count - 1)."""
    return [label(p, name, i) for i in range(first, first + count)]


def flag(holds):
    """A true/false key."""
    return "1" if holds else "0"


def equation(text):
    """The coefficients of x, y, z, w and the right-hand side of an
    equation text ("3x-2y+z-4w=5")."""
    left, right = text.split("=")
    left = left.replace(" ", "")
    terms = re.findall(r"([+-]?)([0-9]*)([xyzw])", left)
    assert "".join(s + n + v for s, n, v in terms) == left, text
    coefficients = [0, 0, 0, 0]
    for sign, number, letter in terms:
        coefficients[LETTERS.index(letter)] = (-1 if sign == "-" else 1) * (int(number) if number else 1)
    return coefficients + [integer(right)]


def equation_text(row):
    """The equation (a, b, c, d | e) as the sheet writes it, built here on
    a textbook's rules: no term of coefficient 0, a coefficient 1 or -1 as
    its sign alone, no "+" in front, no blanks."""
    text = ""
    for v, letter in zip(row[:4], LETTERS):
        if v == 0:
            continue
        sign = "-" if v < 0 else ("+" if text else "")
        text += sign + ("" if abs(v) == 1 else str(abs(v))) + letter
    return (text or "0") + "=" + str(row[4])


def expect(p, problem, boxes, key_label, value):
    """Yields (problem, what, program, oracle) where a box's key or the key
    label (None: the problem has none) is not the oracle's value."""
    for name in boxes:
        if p["keys"].get(name) != value:
            yield problem, name, p["keys"].get(name), value
    if key_label is not None and label(p, key_label) != value:
        yield problem, key_label, label(p, key_label), value


def expect_each(p, problem, boxes, key_labels, values):
    """expect() for each box with its key label and value."""
    for name, key_label, value in zip(boxes, key_labels, values):
        yield from expect(p, problem, [name], key_label, value)


def scoring_faults(cli, seed, problems, cases):
    """The cases (name, answers, points of `problems` in order) that the
    paper of `seed` scores otherwise, as faults of the family."""
    faults = []
    for name, answers, expected in cases:
        points = score(cli, seed, answers)["TScore"]
        got = [points[k - 1] for k in problems]
        if got != expected:
            faults.append((seed, f"{problems[0]}-{problems[-1]}", name, got, expected))
    return faults


def run(check, scores, scored=None, **how):
    """An oracle's run: check(paper) on every paper, scores(cli, papers) on
    the first `scored` of them (None: all), then the report, printed `how`
    report() is told; returns the exit status."""
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check) + scores(cli, papers[:scored])
    return report(faults, len(papers), **how)
