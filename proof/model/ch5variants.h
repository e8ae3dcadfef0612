#pragma once
// The chapter-5 proof windows' own work: the numbers each takes from the
// paper's captions (and the decoy values two of them draw). Pure functions of
// what they read, so a test passes captions and a scripted random source.
#include "proof/model/descriptor.h"

namespace proof::ch5 {

// Frmch5T18_1: Lab5T18_1(0..8) as a0..a8, the eigenvalues (9..11) as e1..e3
// and as the terms t1..t3 of (lambda - e), the diagonal of A - e1 E as b0,
// b4, b8; decoy values k1..k3 (-3..3 without 0, k2 = k1 when e1 = e2, never
// the eigenvalues over again) with their terms u1..u3.
Numbers diagonalisable(const ans::Captions& t, const Random& random);

// Frmch5T18_2: Lab5T18_2(0..8) as a0..a8, the eigenvalues e1..e3 and terms
// t1..t3, the leading minors p2 and d, the lower right minor q2 and nd = -d;
// decoy values m1..m3 (9, 18 or 27, never the eigenvalues over again) with
// their terms v1..v3.
Numbers positiveDefinite(const ans::Captions& t, const Random& random);

// Frmch5T18_4: p and q as shown (Lab5T18_4(0), (1)), the roots a and b
// (2, 3), ma and mb the signed texts of -a and -b, nb the plain text of -b.
Numbers twoRoots(const ans::Captions& t, const Random& random);

// Frmch5T18_5: k2, kk and k as shown (Lab5T18_5(0..2)).
Numbers orthogonal(const ans::Captions& t, const Random& random);

// The term of a factor (lambda - x): "- 2" for 2, "+ 3" for -3.
std::string factorTerm(long long x);

}  // namespace proof::ch5
