#pragma once
// Chapter-2 problems 16 to 18: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch2 {

struct Paper;

// The parameters of problems 16 to 18 as drawn.
struct Problems16to18 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT18(Paper& p);
void setT16_17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int ch2T16_17score(const Paper& p, const ans::Answers& a, ans::Score& s);
int ch2T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 to 18 by box name.
void keyAnswers16to18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch2
