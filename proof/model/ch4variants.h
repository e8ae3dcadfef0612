#pragma once
// The chapter-4 proof windows' own work: the numbers each copies or computes
// from the paper's captions. Pure functions of what they read, so a test
// passes captions and a scripted random source.
#include "proof/model/descriptor.h"

namespace proof::ch4 {

// Frmch4T18_1: Lab4T18_1(0..8) as a relation matrix M, row by row: l0..l8
// the captions unchanged, sRC M(R, C) with its sign always shown, mRC as
// plain text, d = det M, dk = d + k with k drawn from 20..28.
Numbers relationMatrix(const ans::Captions& t, const Random& random);
// Frmch4T18_4: the indexes of Labch4T18_3(0..4): ia, iv, ib, iw.
Numbers solutionIndexes(const ans::Captions& t, const Random& random);
// Frmch4T18_5: a = Labch4T18_5(2), b = Labch4T18_5(3): a, b, bs (b signed
// when positive), apb = a + b, p = b - a and q = -ab (signed when positive).
Numbers rankNumbers(const ans::Captions& t, const Random& random);

}  // namespace proof::ch4
