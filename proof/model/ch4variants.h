#pragma once
// The chapter-4 proof windows' own work: the numbers each copies or computes
// from the paper's captions. Pure functions of what they read, so a test
// passes captions and a scripted random source. Every number and
// combination is written as proof/model/terms.h writes it.
#include "proof/model/descriptor.h"

namespace proof::ch4 {

// Frmch4T18_1: Lab4T18_1(0..8) as a relation matrix M, row by row: beta1..3
// the relations beta_r = M(r-1, 0) alpha_1 + ..., c1..c3 the coefficient of
// alpha_1..3 in k_1 beta_1 + k_2 beta_2 + k_3 beta_3 (column c of M against
// k_1, k_2, k_3) and expanded that sum in the alphas, mRC the entry M(R, C),
// d = det M, dk = d + k with k drawn from 20..28 (again while d + k = 0).
Numbers relationMatrix(const ans::Captions& t, const Random& random);
// Frmch4T18_4: the indexes of Labch4T18_3(0..4): ia, iv, ib, iw.
Numbers solutionIndexes(const ans::Captions& t, const Random& random);
// Frmch4T18_5: the condition A^2 + pA + qE (cond, p and q as Labch4T18_5(0),
// (1) show them), a = Labch4T18_5(2), b = Labch4T18_5(3): aEA = aE - A,
// bEA = bE + A, sum = aE - A + bE + A, apbE = (a + b)E.
Numbers rankNumbers(const ans::Captions& t, const Random& random);

}  // namespace proof::ch4
