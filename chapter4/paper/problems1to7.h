#pragma once
// Chapter-4 problems 1 to 7: parameters, generators, keys and scoring.
//   1..5  true/false statements on vectors, linear dependence, solution
//         structure and bases, answered "0" or "1";
//   6     a linear combination of three vectors;
//   7     the value of a that makes three vectors dependent.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch4 {

struct Paper;

// The parameters of problems 1 to 7 as drawn.
struct Problems1to7 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T1(Paper& p);
void set4T2(Paper& p);
void set4T3(Paper& p);
void set4T4(Paper& p);
void set4T5(Paper& p);
void set4T6(Paper& p);
void set4T7(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 7 by box name.
void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch4
