#pragma once
// Chapter-5 problems 16 to 17: parameters, generators, keys and scoring.
//   16, 17 geometry read from drawn figures.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 16 to 17 as drawn.
struct Problems16to17 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT16(Paper& p);
void setT17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 to 17 by box name.
void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
