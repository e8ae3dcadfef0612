#pragma once
// Chapter-4 problems 12 to 14: parameters, generators, keys and scoring.
//   12    a basis of the solutions and a particular solution of a system;
//   13    the coordinates of a vector in a basis;
//   14    the transition matrix between two bases.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch4 {

struct Paper;

// The parameters of problems 12 to 14 as drawn.
struct Problems12to14 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T12(Paper& p);
void set4T13(Paper& p);
void set4T14(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T12score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);
int T14score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 12 to 14 by box name.
void keyAnswers12to14(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
