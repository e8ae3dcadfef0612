#!/usr/bin/python3
"""Decides the statements of chapter-5 problems 1 to 5 with sympy, from the
statement texts as the sheet shows them, and compares the verdicts with the
keys the program expects; checks the number labels and scores a few papers.

    problems1to5_oracle.py PATH_TO_ch5paper_cli [SEEDS]

Each statement is read as a claim about vectors, matrices or quadratic forms
and decided on a fixed family of examples that holds a witness for every
claim that can fail: a claim "for all" is true exactly when no example
refutes it, a claim "there is" / "may" exactly when some example shows it.
Where a claim is an identity (orthogonality of multiples and combinations,
norms under an orthogonal matrix, characteristic polynomials of similar
matrices), it is derived symbolically instead.
"""
import functools
import itertools
import os
import random
import sys

import sympy as sp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from paper_oracle import arguments, box, label, read_papers, report, score  # noqa: E402

SIZES = {1: 9, 2: 12, 3: 12, 4: 12, 5: 13}


def truth(b):
    return "1" if b else "0"


def col(*xs):
    return sp.Matrix(list(xs))


def forall(cases, claim):
    cases = list(cases)
    assert cases, "no example meets the hypothesis"
    return all(claim(*c) if isinstance(c, tuple) else claim(c) for c in cases)


def exists(cases, claim):
    return any(claim(*c) if isinstance(c, tuple) else claim(c) for c in cases)


rng = random.Random(5)


def rand_matrix(m, n, lo=-3, hi=3):
    return sp.Matrix(m, n, lambda i, j: rng.randint(lo, hi))


def rand_symmetric(n, lo=-3, hi=3):
    a = rand_matrix(n, n, lo, hi)
    return a + a.T


# ------------------------------------------------------------ problem 1: vectors

def vectors():
    out = [col(0, 0), col(1, 0), col(0, 1), col(1, 2), col(0, 0, 0), col(1, -1, 2)]
    for _ in range(20):
        out.append(rand_matrix(rng.randint(2, 4), 1))
    return out


VECTORS = vectors()


def pairs():
    out = [(col(1, 0), col(0, 1)), (col(1, 2), col(-2, 1)), (col(0, 0), col(3, 4)), (col(1, 1, 0), col(1, -1, 5))]
    for a in VECTORS:
        for b in VECTORS:
            if a.rows == b.rows:
                out.append((a, b))
    return out


PAIRS = pairs()


def orthogonal(a, b):
    return (a.T * b)[0] == 0


def orthogonal_sets():
    """Sets of pairwise orthogonal non-zero vectors (the textbook's orthogonal
    sets), of every size up to n, from Gram-Schmidt on random vectors."""
    out = []
    for n in (2, 3, 4):
        for _ in range(6):
            vs = [rand_matrix(n, 1) for _ in range(rng.randint(1, n))]
            if sp.Matrix.hstack(*vs).rank() < len(vs):
                continue
            basis = sp.GramSchmidt(vs)
            out.append([v * functools.reduce(sp.ilcm, [sp.fraction(x)[1] for x in v], 1) for v in basis])
        out.append([sp.eye(n)[:, i] for i in range(n)])
    return out


SETS = orthogonal_sets()


def is_orthogonal_set(s):
    return all(any(x != 0 for x in v) for v in s) and all(orthogonal(a, b) for a, b in itertools.combinations(s, 2))


def independent(vs):
    return sp.Matrix.hstack(*vs).rank() == len(vs)


def no_room_for_another(s):
    """n orthogonal non-zero vectors in R^n leave only the zero vector
    orthogonal to all of them."""
    n = s[0].rows
    return len(s) < n or not sp.Matrix.hstack(*s).T.nullspace()


def statement1(text):
    k, m, x, y = sp.symbols("k m x y")
    table = {
        "若 a 与 b 的内积等于零，则 a 与 b 正交":
            lambda: forall([p for p in PAIRS if (p[0].T * p[1])[0] == 0], orthogonal),
        "若 a 与 b 正交，则 a 与 b 中至少有一个为零向量":
            lambda: forall([p for p in PAIRS if orthogonal(*p)], lambda a, b: a.is_zero_matrix or b.is_zero_matrix),
        "若 a 与 b 正交，则对任意实数 k , m , ka 与 mb 也正交":
            lambda: forall([p for p in PAIRS if orthogonal(*p)],
                           lambda a, b: sp.expand(((k * a).T * (m * b))[0]) == 0),
        "若 c 与 a，b 都正交，则 c 与 a , b 的任一线性组合也正交":
            lambda: forall([(c, a, b) for c in VECTORS for a, b in PAIRS
                            if c.rows == a.rows and orthogonal(c, a) and orthogonal(c, b)],
                           lambda c, a, b: sp.expand((c.T * (x * a + y * b))[0]) == 0),
        "若 a 与任意同维向量正交，则 a 是零向量":
            # Orthogonal to the unit vectors already forces every component to 0.
            lambda: forall([a for a in VECTORS if all(orthogonal(a, e) for e in
                                                      (sp.eye(a.rows)[:, i] for i in range(a.rows)))],
                           lambda a: a.is_zero_matrix),
        "正交向量组一定是线性无关的": lambda: forall([s for s in SETS if is_orthogonal_set(s)], independent),
        "正交向量组一定是线性相关的":
            lambda: forall([s for s in SETS if is_orthogonal_set(s)], lambda s: not independent(s)),
        "n 维向量空间中，正交向量组最多只能有 n 个向量":
            lambda: forall([s for s in SETS if is_orthogonal_set(s)], no_room_for_another),
        "n 维向量空间中，正交向量组中向量的个数可以是任意个":
            lambda: not forall([s for s in SETS if is_orthogonal_set(s)], no_room_for_another),
    }
    return table[text]()


# ------------------------------------------------------------ problem 2: orthogonal matrices

def rotation(p, q, r):
    """The rotation by the angle with cosine p/r and sine q/r (p² + q² = r²)."""
    return sp.Matrix([[sp.Rational(p, r), -sp.Rational(q, r)], [sp.Rational(q, r), sp.Rational(p, r)]])


def matrices2():
    orth = [sp.eye(2), sp.Matrix([[0, 1], [1, 0]]), rotation(3, 4, 5), rotation(5, 12, 13),
            sp.Matrix([[-1, 0], [0, 1]]), sp.diag(1, -1, -1), sp.Matrix([[0, 0, 1], [1, 0, 0], [0, -1, 0]]),
            sp.diag(rotation(3, 4, 5), 1), sp.diag(1, rotation(8, 15, 17))]
    others = [sp.Matrix([[1, 0]]), sp.Matrix([[1, 0, 0], [0, 1, 0]]), sp.Matrix([[0, 1, 0]]),
              sp.Matrix([[1, 1], [0, 1]]), sp.Matrix([[2, 0], [0, sp.Rational(1, 2)]]), sp.Matrix([[-1, 3], [0, 1]]),
              sp.zeros(2, 2), sp.diag(2, 3)]
    for _ in range(10):
        others.append(rand_matrix(rng.randint(1, 3), rng.randint(1, 3)))
    return orth + others


MATRICES2 = matrices2()


def is_orthogonal_matrix(a):
    return a.is_square and sp.simplify(a.T * a - sp.eye(a.rows)).is_zero_matrix


def orthonormal_rows(a):
    return sp.simplify(a * a.T - sp.eye(a.rows)).is_zero_matrix


def orthonormal_cols(a):
    return sp.simplify(a.T * a - sp.eye(a.cols)).is_zero_matrix


def statement2(text):
    orth = [a for a in MATRICES2 if is_orthogonal_matrix(a)]
    x = sp.Matrix(sp.symbols("x1:4"))
    table = {
        "若 n 阶矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 是正交矩阵":
            lambda: forall([a for a in MATRICES2 if a.is_square and orthonormal_rows(a)], is_orthogonal_matrix),
        "若矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 一定是正交矩阵":
            lambda: forall([a for a in MATRICES2 if orthonormal_rows(a)], is_orthogonal_matrix),
        "若 n 阶矩阵A的行向量组是两两正交的单位向量组，则A的列向量组也是两两正交的单位向量组":
            lambda: forall([a for a in MATRICES2 if a.is_square and orthonormal_rows(a)], orthonormal_cols),
        "若矩阵 A 的行向量组是两两正交的单位向量组，则 A 的列向量组也是两两正交的单位向量组":
            lambda: forall([a for a in MATRICES2 if orthonormal_rows(a)], orthonormal_cols),
        "若矩阵 A 是正交矩阵，则 A 的逆矩阵等于 A 的转置矩阵": lambda: forall(orth, lambda a: a.inv() == a.T),
        # det(A)^2 = det(A^T A) = 1 leaves only 1 and -1.
        "若矩阵 A 是正交矩阵，则 |A| 可为任意实数": lambda: not forall(orth, lambda a: a.det() ** 2 == 1),
        "若矩阵 A 是正交矩阵，则 |A| 为 1 或 -1": lambda: forall(orth, lambda a: a.det() in (1, -1)),
        "若矩阵 A 是正交矩阵，则 A 不一定是可逆矩阵": lambda: exists(orth, lambda a: a.det() == 0),
        "若矩阵 A 是正交矩阵，则 A 是可逆矩阵": lambda: forall(orth, lambda a: a.det() != 0),
        "若 |A| 为 1 或 -1，则 A 一定是正交矩阵":
            lambda: forall([a for a in MATRICES2 if a.is_square and a.det() in (1, -1)], is_orthogonal_matrix),
        "若矩阵 A 和 B 都是正交矩阵，则 AB 也是正交矩阵":
            lambda: forall([(a, b) for a in orth for b in orth if a.cols == b.rows],
                           lambda a, b: is_orthogonal_matrix(a * b)),
        "设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||":
            lambda: forall(orth, lambda a: sp.expand(((a * x[:a.rows, 0]).T * (a * x[:a.rows, 0]))[0]
                                                     - (x[:a.rows, 0].T * x[:a.rows, 0])[0]) == 0),
    }
    return table[text]()


# ------------------------------------------------------------ problem 3: eigenvalues

def unimodular(n):
    while True:
        p = rand_matrix(n, n, -2, 2)
        if p.det() in (1, -1):
            return p


def square_matrices():
    out = [sp.eye(2), sp.eye(3), sp.Matrix([[0, -1], [1, 0]]), sp.Matrix([[1, 1], [0, 2]]),
           sp.Matrix([[1, 1], [0, 1]]), sp.Matrix([[2, 1, 0], [0, 2, 0], [0, 0, 3]]), sp.diag(1, 1, 2),
           sp.Matrix([[1, 2], [3, 4]]), sp.Matrix([[0, 1, 0], [0, 0, 1], [1, 0, 0]])]
    # Triangular ones seen in another basis: rational eigenvalues, repeated
    # ones with and without enough eigenvectors.
    for n in (2, 2, 3, 3, 3, 3, 3, 3):
        t = sp.Matrix(n, n, lambda i, j: rng.randint(-2, 2) if j >= i else 0)
        p = unimodular(n)
        out.append(p * t * p.inv())
    return out


def symmetric_matrices():
    out = [sp.eye(2), sp.zeros(2, 2), -sp.eye(2), sp.diag(1, 0), sp.diag(1, -1), sp.diag(-1, -1, 1),
           sp.Matrix([[2, 1, 1], [1, 2, 1], [1, 1, 2]]), sp.Matrix([[1, 2], [2, 1]]), sp.Matrix([[0, 1], [1, 0]])]
    for _ in range(8):
        out.append(rand_symmetric(2))
    # Order 3 as R D R^T with a rational rotation R: exact eigenvalues, some repeated.
    r = sp.diag(rotation(3, 4, 5), 1) * sp.diag(1, rotation(5, 12, 13))
    for _ in range(6):
        out.append(r * sp.diag(*[rng.randint(-2, 2) for _ in range(3)]) * r.T)
    return out


SQUARE = square_matrices()
SYMMETRIC = symmetric_matrices()


@functools.lru_cache(maxsize=None)
def eigen(i, which):
    a = (SQUARE if which == "square" else SYMMETRIC)[i]
    return a.eigenvects()


def eigen_of(which):
    family = SQUARE if which == "square" else SYMMETRIC
    return [(family[i], eigen(i, which)) for i in range(len(family))]


def distinct_pairs(which):
    """(A, a, b): eigenvectors a, b of A for two different eigenvalues."""
    out = []
    for a, ev in eigen_of(which):
        for (l1, _, vs1), (l2, _, vs2) in itertools.combinations(ev, 2):
            if l1 != l2:
                out.extend((a, v, w) for v in vs1 for w in vs2)
    return out


def is_eigenvector(a, v):
    return not v.is_zero_matrix and sp.Matrix.hstack(sp.simplify(a * v), v).rank(simplify=True) <= 1


def combinations(condition):
    ks = [0, 1, -1, 2, -3]
    return [(k, l) for k in ks for l in ks if condition(k, l)]


def all_eigenvalues_real(a):
    """The characteristic polynomial has as many real roots as its degree."""
    lam = sp.Symbol("lam")
    return len(sp.real_roots(sp.Poly((a - lam * sp.eye(a.rows)).det(), lam))) == a.rows


def statement3(text):
    lead = "设a,b是 A 的对应于不同特征值的特征向量，则当 "
    conditions = {
        "k=0且l=0": lambda k, l: k == 0 and l == 0,
        "k≠0且l≠0": lambda k, l: k != 0 and l != 0,
        "k=0且l≠0": lambda k, l: k == 0 and l != 0,
        "k≠0且l=0": lambda k, l: k != 0 and l == 0,
    }
    if text.startswith(lead):
        rest = text[len(lead):]
        cond = rest.split(" ")[0]
        assert rest == cond + " 时，ka+lb 必是 A 的特征向量", text
        return forall([(a, v, w, k, l) for a, v, w in distinct_pairs("square") for k, l in combinations(conditions[cond])],
                      lambda a, v, w, k, l: is_eigenvector(a, k * v + l * w))
    table = {
        "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量只有一个":
            lambda: forall([len(vs) for _, ev in eigen_of("square") for _, _, vs in ev], lambda n: n == 1),
        "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量可以有多个":
            lambda: exists([len(vs) for _, ev in eigen_of("square") for _, _, vs in ev], lambda n: n > 1),
        "实矩阵的特征值一定是实数": lambda: forall(SQUARE, all_eigenvalues_real),
        "实对称矩阵的特征值一定是实数": lambda: forall(SYMMETRIC, all_eigenvalues_real),
        "任意矩阵的对应于不同特征值的特征向量线性无关":
            lambda: forall(distinct_pairs("square"), lambda a, v, w: sp.Matrix.hstack(v, w).rank(simplify=True) == 2),
        "任意矩阵的对应于不同特征值的特征向量正交":
            lambda: forall(distinct_pairs("square"), lambda a, v, w: sp.simplify((v.T * w)[0]) == 0),
        "实对称矩阵的对应于不同特征值的特征向量线性无关":
            lambda: forall(distinct_pairs("symmetric"),
                           lambda a, v, w: sp.Matrix.hstack(v, w).rank(simplify=True) == 2),
        "实对称矩阵的对应于不同特征值的特征向量正交":
            lambda: forall(distinct_pairs("symmetric"), lambda a, v, w: sp.simplify((v.T * w)[0]) == 0),
    }
    return table[text]()


# ------------------------------------------------------------ problem 4: similarity

def similar_pairs():
    out = []
    for a in SQUARE + SYMMETRIC:
        p = unimodular(a.rows)
        out.append((a, p.inv() * a * p))
    return out


SIMILAR = similar_pairs()


def equivalent_pairs():
    out = [(sp.eye(2), sp.diag(1, 2)), (sp.diag(1, 2), sp.diag(2, 1)), (sp.Matrix([[1, 1], [0, 1]]), sp.eye(2))]
    for a, _ in SIMILAR:
        p, q = unimodular(a.rows), unimodular(a.rows)
        out.append((a, p * a * q))
    return out


def diagonalisable_by(a, p):
    return p.det() != 0 and sp.simplify(p.inv() * a * p).is_diagonal()


def eigenbasis(a):
    """n independent eigenvectors of A as columns, or None."""
    vs = [v for _, _, basis in a.eigenvects() for v in basis]
    return sp.Matrix.hstack(*vs) if len(vs) == a.rows else None


def similar_to_diagonal(a):
    p = eigenbasis(a)
    return p is not None and diagonalisable_by(a, p)


def orthogonally_diagonalisable(a):
    """An orthonormal eigenbasis exists: real eigenvalues, and Gram-Schmidt
    inside each eigenspace gives n eigenvectors Q with Q^T Q diagonal, so Q
    with its columns scaled to length 1 is orthogonal and diagonalises A."""
    if not all_eigenvalues_real(a):
        return False
    columns = []
    for _, _, basis in a.eigenvects():
        columns.extend(sp.GramSchmidt(basis))
    if len(columns) < a.rows:
        return False
    q = sp.Matrix.hstack(*columns)
    return sp.simplify(q.T * q).is_diagonal() and sp.simplify(q.inv() * a * q).is_diagonal()


def statement4(text):
    r = sp.Symbol("r")
    charpoly = lambda m: sp.expand((m - r * sp.eye(m.rows)).det())  # noqa: E731
    table = {
        "若 n 阶矩阵有 n 个线性无关的特征向量，则它一定可以对角化":
            lambda: forall([a for a in SQUARE if eigenbasis(a) is not None],
                           lambda a: diagonalisable_by(a, eigenbasis(a))),
        "若 n 阶矩阵有 n 个不同的特征值，则它与对角矩阵相似":
            lambda: forall([a for a in SQUARE if len(a.eigenvals()) == a.rows], similar_to_diagonal),
        "若 A 与 B 相似，则它们的特征值相同": lambda: forall(SIMILAR, lambda a, b: a.eigenvals() == b.eigenvals()),
        "若 A 与 B 相似，则\u3000|A - rE| = |B - rE|": lambda: forall(SIMILAR, lambda a, b: charpoly(a) == charpoly(b)),
        "若 A 与 B 相似，则它们一定等价": lambda: forall(SIMILAR, lambda a, b: a.rank() == b.rank()),
        # Similar matrices share their characteristic polynomial.
        "若 A 与 B 等价，则它们一定相似": lambda: forall(equivalent_pairs(), lambda a, b: charpoly(a) == charpoly(b)),
        "实对称矩阵一定可对角化": lambda: forall(SYMMETRIC, similar_to_diagonal),
        "任意矩阵一定与一个对角矩阵相似": lambda: forall(SQUARE, similar_to_diagonal),
        "设 A 为实对称矩阵，则一定存在正交矩阵使之对角化": lambda: forall(SYMMETRIC, orthogonally_diagonalisable),
        "设 A 为 n 阶矩阵，则一定存在正交矩阵使之对角化": lambda: forall(SQUARE, orthogonally_diagonalisable),
        "设 A 与 B 相似，则\u3000|A| = |B|": lambda: forall(SIMILAR, lambda a, b: a.det() == b.det()),
        "设 A 与 B 相似，则\u3000R(A) = R(B)": lambda: forall(SIMILAR, lambda a, b: a.rank() == b.rank()),
    }
    return table[text]()


# ------------------------------------------------------------ problem 5: quadratic forms

def congruent_diagonal(a):
    """A diagonal D = C^T A C with C invertible, by symmetric elimination
    (completing squares), and C."""
    n = a.rows
    d = sp.Matrix(a)
    c = sp.eye(n)
    for i in range(n):
        if d[i, i] == 0:
            j = next((j for j in range(i + 1, n) if d[j, j] != 0), None)
            if j is not None:
                e = sp.eye(n)
                e.row_swap(i, j)
            else:
                j = next((j for j in range(i + 1, n) if d[i, j] != 0), None)
                if j is None:
                    continue
                e = sp.eye(n)
                e[j, i] = 1  # x_i -> x_i + x_j makes the square term 2 d_ij
            d = e.T * d * e
            c = c * e
        for j in range(i + 1, n):
            if d[j, i] != 0:
                e = sp.eye(n)
                e[i, j] = -d[i, j] / d[i, i]
                d = e.T * d * e
                c = c * e
    assert d.is_diagonal() and c.det() != 0 and c.T * a * c == d, (a, d)
    return d, c


def inertia(a):
    d, _ = congruent_diagonal(a)
    values = [d[i, i] for i in range(a.rows)]
    return sum(1 for v in values if v > 0), sum(1 for v in values if v < 0)


def positive_definite(a):
    """x^T A x > 0 for x != 0, by sympy's own test."""
    return a.is_positive_definite


def principal_minors_positive(a):
    n = a.rows
    return all(a.extract(list(s), list(s)).det() > 0 for k in range(1, n + 1) for s in itertools.combinations(range(n), k))


def quadratic_forms():
    x = sp.symbols("x1:4")
    out = [x[0] ** 2, x[0] * x[1], x[0] ** 2 - 2 * x[1] ** 2 + x[0] * x[2]]
    for _ in range(6):
        out.append(sum(rng.randint(-3, 3) * x[i] * x[j] for i in range(3) for j in range(i, 3)))
    return x, out


def form_matrix(x, f):
    return sp.hessian(f, x) / 2


def statement5(text):
    lead = "A 是 n 阶正定矩阵的充分必要条件是"
    if text.startswith(lead):
        criteria = {
            " |A| > 0": lambda a: a.det() > 0,
            "它的正惯性指数等于 n": lambda a: inertia(a)[0] == a.rows,
            "它的正惯性指数 < n": lambda a: inertia(a)[0] < a.rows,
            "它的负惯性指数等于零": lambda a: inertia(a)[1] == 0,
            "它的负惯性指数大于零": lambda a: inertia(a)[1] > 0,
            "它的特征值全为正": lambda a: all(lam > 0 for lam in a.eigenvals()),
            "它的各阶主子式都为正": principal_minors_positive,
        }
        criterion = criteria[text[len(lead):]]
        return forall(SYMMETRIC, lambda a: positive_definite(a) == criterion(a))
    rank_lead = "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数"
    if text.startswith(rank_lead):
        relation = {"等于 r": lambda t, r: t == r, "小于 r": lambda t, r: t < r, "大于 r": lambda t, r: t > r}
        rel = relation[text[len(rank_lead):]]
        terms = lambda a: sum(1 for i in range(a.rows) if congruent_diagonal(a)[0][i, i] != 0)  # noqa: E731
        return forall(SYMMETRIC, lambda a: rel(terms(a), a.rank()))
    x, forms = quadratic_forms()
    table = {
        # Its matrix: the symmetric A with f = x^T A x.
        "二次型所对应的矩阵是对称矩阵":
            lambda: forall(forms, lambda f: form_matrix(x, f).is_symmetric()
                           and sp.expand((sp.Matrix(x).T * form_matrix(x, f) * sp.Matrix(x))[0] - f) == 0),
        "任意一个二次型可通过正交变换化为标准形":
            lambda: forall([form_matrix(x, f) for f in forms[:3]] + SYMMETRIC, orthogonally_diagonalisable),
        # x1^2 with x1 = y1 and with x1 = 2 y1: y1^2 and 4 y1^2.
        "二次型的标准形是惟一的":
            lambda: forall([(sp.Matrix([[1]]), sp.Matrix([[1]]), sp.Matrix([[2]])), (sp.eye(2), sp.eye(2), sp.diag(1, 3))],
                           lambda a, c1, c2: sorted((c1.T * a * c1).diagonal()) == sorted((c2.T * a * c2).diagonal())),
    }
    return table[text]()


DECIDE = {1: statement1, 2: statement2, 3: statement3, 4: statement4, 5: statement5}


@functools.lru_cache(maxsize=None)
def decide(problem, text):
    return DECIDE[problem](text)


# ------------------------------------------------------------ the paper

def check(p, seen):
    for k in range(1, 6):
        text = label(p, f"LabT2{k}01", 1)
        key = label(p, f"LabT{k}Jd", 0)
        number = label(p, f"LabT{k}Jd", 1)
        try:
            verdict = truth(decide(k, text))
        except KeyError:
            yield k, "statement", text, "a statement of the bank"
            continue
        if p["keys"].get(box(k)) != verdict:
            yield k, text, p["keys"].get(box(k)), verdict
        if key != p["keys"].get(box(k)):
            yield k, f"LabT{k}Jd(0)", key, p["keys"].get(box(k))
        if not (number.isdigit() and 1 <= int(number) <= SIZES[k]):
            yield k, f"LabT{k}Jd(1)", number, f"1..{SIZES[k]}"
            continue
        # One number, one text: the number names the statement shown.
        if seen[k].setdefault(int(number), text) != text:
            yield k, f"statement {number}", text, seen[k][int(number)]


def main():
    cli, seeds = arguments()
    papers = read_papers(cli, seeds)
    seen = {k: {} for k in range(1, 6)}
    faults = [(p["seed"],) + f for p in papers for f in check(p, seen)]
    for k in range(1, 6):
        if seeds >= 300 and len(seen[k]) != SIZES[k]:
            faults.append((0, k, "statements drawn", sorted(seen[k]), list(range(1, SIZES[k] + 1))))
        if len(set(seen[k].values())) != len(seen[k]):
            faults.append((0, k, "texts", "two numbers show one text", "one text each"))
    # Answered from the keys: 3 points each; the other digit: nothing.
    for p in papers[:6]:
        answers = {box(k): p["keys"][box(k)] for k in range(1, 6)}
        s = score(cli, p["seed"], answers)
        if s["TScore"][:5] != [3] * 5:
            faults.append((p["seed"], "score", "keys", s["TScore"][:5], [3] * 5))
        wrong = {b: "1" if t == "0" else "0" for b, t in answers.items()}
        s = score(cli, p["seed"], wrong)
        if s["TScore"][:5] != [0] * 5:
            faults.append((p["seed"], "score", "the other digits", s["TScore"][:5], [0] * 5))
    sys.exit(report(faults, seeds))


if __name__ == "__main__":
    main()
