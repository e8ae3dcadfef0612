"""What the chapter-1 oracles share: the sheet's texts read as sympy objects.

Not an oracle itself: the problems*_oracle.py scripts import it.
"""
import os
import sys

import sympy as sp
from sympy.combinatorics import Permutation
from sympy.polys.matrices import DomainMatrix
from sympy.parsing.sympy_parser import (implicit_multiplication_application,
                                        parse_expr, standard_transformations)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, faults_of, label, read_papers, report, score  # noqa: E402,F401

x, y, z, a = sp.symbols("x y z a")
NAMES = {"x": x, "y": y, "z": z, "a": a}
TRANSFORMS = standard_transformations + (implicit_multiplication_application,)


def det(m):
    """Determinant over the matrix's own domain (ZZ, ZZ[x], ZZ[a], ...): far
    quicker than Matrix.det on these many small matrices."""
    dm = DomainMatrix.from_Matrix(m)
    return dm.domain.to_sympy(dm.det())


def expr(text):
    text = text.replace(" ", "")
    return sp.Integer(0) if text == "" else parse_expr(text, local_dict=NAMES, transformations=TRANSFORMS)


def equation(text):
    """Left side as an expression and right side as a number."""
    left, right = text.split("=")
    return sp.expand(expr(left)), sp.Integer(int(right.replace(" ", "")))


def coefficients(lhs, variables=(x, y, z)):
    poly = sp.Poly(lhs, *variables)
    assert poly.total_degree() <= 1, lhs
    return [poly.coeff_monomial(v) for v in variables]


def perm_of(text):
    return [int(t) for t in text.split()]


def inversions(perm):
    return Permutation([v - 1 for v in perm]).inversions()


def expecting(p):
    """expect(problem, box, value): yields the disagreement of the program's
    key for box with the oracle's value, if any."""
    keys = p["keys"]

    def expect(problem, box, value):
        if keys[box] != value:
            yield problem, box, keys[box], value
    return expect


def run(check, extra=None):
    """Checks the papers of the command line's seeds; extra(cli, papers)
    returns further faults."""
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    faults = faults_of(papers, check)
    if extra:
        faults += extra(cli, papers)
    return report(faults, len(papers), "seed %s: problem %s %s: program %r, oracle %r", most=None)
