#pragma once
// Chapter-3 problems 1 to 8: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 1 to 8 as drawn.
struct Problems1to8 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T1(Paper& p);
void set3T2(Paper& p);
void set3T3(Paper& p);
void set3T4(Paper& p);
void set3T5(Paper& p);
void set3T6(Paper& p);
void set3T7(Paper& p);
void set3T8(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 8 by box name.
void keyAnswers1to8(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
