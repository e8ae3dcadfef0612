#pragma once
// Chapter-5 problems 14 to 15: parameters, generators, keys and scoring.
//   14    a symmetric matrix from its eigenvalues and eigenvectors;
//   15    the values of a that make a quadratic form positive definite.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 14 to 15 as drawn.
struct Problems14to15 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT14(Paper& p);
void setT15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T14score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T15score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 14 to 15 by box name.
void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
