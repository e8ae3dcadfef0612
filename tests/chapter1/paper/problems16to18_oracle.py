#!/usr/bin/python3
"""Recomputes the keys of chapter-1 problems 16 to 18 with sympy from the label
captions as the sheet shows them and the picture shown, and compares them
with the answers the program's keys expect; scores a few papers answered
with the oracle's values, and with the judgement and the value of each
vector problem swapped.

    problems16to18_oracle.py PATH_TO_ch1paper_cli [SEEDS]
"""
import sys

import sympy as sp

from ch1_sheet import det, expecting, label, run, score

VECTORS = ((16, "Labch1t16", 2), (17, "Labch1t17", 3))


def shown(p, name, size):
    """The vectors as the rows of a matrix, as their captions show them."""
    return sp.Matrix(size, size, [int(label(p, name, i)) for i in range(size * size)])


def oracle_keys(p):
    """(problem, box, value) of every box of problems 16 to 18."""
    for problem, name, size in VECTORS:
        mv = shown(p, name, size)
        yield problem, f"Txtch1T{problem}(0)", "1" if mv.rank() < size else "0"
        yield problem, f"Txtch1T{problem}(1)", str(abs(det(mv)))
    yield 18, "Txtch1T18", "0" if p["picture"] in (2, 6) else "1"


def oracle_answers(p):
    return {box: value for _, box, value in oracle_keys(p)}


def check(p):
    """Yields (problem, what, program, oracle) for every disagreement."""
    expect = expecting(p)
    # 16, 17: dependence and |det| of the shown vectors
    # 18: pictures 2 and 6 give the whole |det| for a triangle and a tetrahedron
    assert 1 <= p["picture"] <= 8
    for problem, box, value in oracle_keys(p):
        yield from expect(problem, box, value)


def scored(cli, papers):
    """Full marks for the oracle's values (2 + 3 for each vector problem, 5
    for the picture); the judgement and the value swapped earn nothing, as a
    |det| is never the right judgement and a judgement never the |det|."""
    faults = []
    for p in papers[:6]:
        answers = oracle_answers(p)
        got = score(cli, p["seed"], answers)["TScore"][15:18]
        if got != [5, 5, 5]:
            faults.append((p["seed"], "16-18", "scored", got, [5, 5, 5]))
        for problem, _, _ in VECTORS:
            swapped = dict(answers)
            judgement, value = f"Txtch1T{problem}(0)", f"Txtch1T{problem}(1)"
            swapped[judgement], swapped[value] = answers[value], answers[judgement]
            got = score(cli, p["seed"], swapped)["TScore"][problem - 1]
            if got != 0:
                faults.append((p["seed"], problem, "swapped", got, 0))
    return faults

if __name__ == "__main__":
    sys.exit(run(check, scored))
