#pragma once
// Chapter-3 problem 18: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch3 {

struct Paper;

// The parameters of problem 18 as drawn.
struct Problem18 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T18(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int ch3T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name.
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
