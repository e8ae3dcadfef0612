#pragma once
// Chapter-4 problems 15 to 17: parameters, generators, keys and scoring.
//   15    conditions on a and b for the representations of beta;
//   16, 17 geometry of vectors and planes from pictures.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch4 {

struct Paper;

// The parameters of problems 15 to 17 as drawn.
struct Problems15to17 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T15(Paper& p);
void set4T16(Paper& p);
void set4T17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T15score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 15 to 17 by box name.
void keyAnswers15to17(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
