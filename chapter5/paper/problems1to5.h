#pragma once
// Chapter-5 problems 1 to 5: parameters, generators, keys and scoring.
//   1..5  true/false statements on orthogonality, eigenvalues, similarity
//         and quadratic forms, answered "0" or "1".
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 1 to 5 as drawn.
struct Problems1to5 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT1(Paper& p);
void SetT2(Paper& p);
void SetT3(Paper& p);
void SetT4(Paper& p);
void SetT5(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 5 by box name.
void keyAnswers1to5(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
