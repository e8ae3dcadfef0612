#pragma once
// Chapter-2 problems 12 to 15: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch2 {

struct Paper;

// The parameters of problems 12 to 15 as drawn.
struct Problems12to15 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT12(Paper& p);
void setT13(Paper& p);
void setT14(Paper& p);
void setT15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT14(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT15(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 12 to 15 by box name.
void keyAnswers12to15(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch2
