#pragma once
// Chapter-2 problems 9 to 11: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch2 {

struct Paper;

// The parameters of problems 9 to 11 as drawn.
struct Problems9to11 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT9(Paper& p);
void setT10(Paper& p);
void setT11(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT11(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 9 to 11 by box name.
void keyAnswers9to11(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch2
