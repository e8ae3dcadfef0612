#pragma once
// Chapter-3 problems 14 and 15: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 14 and 15 as drawn.
struct Problems14to15 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T14(Paper& p);
void set3T15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT14(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT15(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 14 and 15 by box name.
void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
