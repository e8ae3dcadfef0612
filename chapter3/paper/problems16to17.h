#pragma once
// Chapter-3 problems 16 and 17: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 16 and 17 as drawn.
struct Problems16to17 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T16(Paper& p);
void set3T17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int ch3T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int ch3T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 and 17 by box name.
void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
