#pragma once
// The chapter-5 proof windows' own work: the numbers each takes from the
// paper's captions (and the decoy values two of them draw). Pure functions of
// what they read, so a test passes captions and a scripted random source.
// Every number and combination is written as proof/model/terms.h writes it.
#include "proof/model/descriptor.h"

namespace proof::ch5 {

// Frmch5T18_1: Lab5T18_1(0..8) as a0..a8 and the diagonal of A - lambda E as
// d0, d4, d8; the eigenvalues (9..11) as e1..e3 with their factors f1..f3
// (lambda - e); the diagonal of A - e1 E as b0, b4, b8; decoy values k1..k3
// (-3..3 without 0, k2 = k1 when e1 = e2, never the eigenvalues over again)
// with their factors g1..g3.
Numbers diagonalisable(const ans::Captions& t, const Random& random);

// Frmch5T18_2: a0..a8, d0, d4, d8, e1..e3 and f1..f3 as above from
// Lab5T18_2; the leading minors p2 and d, the lower right minor q2 and
// nd = -d; decoy values m1..m3 (9, 18 or 27, never the eigenvalues over
// again) with their factors g1..g3.
Numbers positiveDefinite(const ans::Captions& t, const Random& random);

// Frmch5T18_4: the condition A^2 + pA + qE (cond, p and q as Lab5T18_4(0),
// (1) show them) and the roots a and b (2, 3): a, b, AaE = A - aE,
// AbE = A - bE, aEA = aE - A, nbEA = -bE + A, aE, bE, and the factors
// la = lambda - a, lb = lambda - b.
Numbers twoRoots(const ans::Captions& t, const Random& random);

// Frmch5T18_5: the condition A^2 + 2kA + (k^2 - 1)E as Lab5T18_5(0), (1)
// show its coefficients (cond), and with k = Lab5T18_5(2) AkE = A + kE and
// ATkET = A^T + kE^T.
Numbers orthogonal(const ans::Captions& t, const Random& random);

// The factor lambda - x: "\lambda - 2", "\lambda + 3".
std::string factor(long long x);

}  // namespace proof::ch5
