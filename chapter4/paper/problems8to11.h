#pragma once
// Chapter-4 problems 8 to 11: parameters, generators, keys and scoring.
//   8     a basis of the solutions and the general solution from three
//         solutions;
//   9, 10 the dimension of a solution space and of a span;
//   11    rank, a maximal independent set and the other columns expressed.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch4 {

struct Paper;

// The parameters of problems 8 to 11 as drawn.
struct Problems8to11 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T8(Paper& p);
void set4T9(Paper& p);
void set4T10(Paper& p);
void set4T11(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T8score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int T11score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 8 to 11 by box name.
void keyAnswers8to11(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
