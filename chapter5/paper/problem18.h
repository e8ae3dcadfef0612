#pragma once
// Chapter-5 problem 18: parameters, generators, keys and scoring.
//   18    a proof in one of five variants, answered as the display
//         numbers of the proof window's steps in proof order.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problem 18 as drawn.
struct Problem18 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT18(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T18score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problem 18 by box name.
void keyAnswers18(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
