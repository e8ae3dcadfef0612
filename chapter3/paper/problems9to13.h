#pragma once
// Chapter-3 problems 9 to 13: parameters, generators, keys and scoring.
#include <map>
#include <string>

#include "answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 9 to 13 as drawn.
struct Problems9to13 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T9(Paper& p);
void set3T10(Paper& p);
void set3T11(Paper& p);
void set3T12(Paper& p);
void set3T13(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT11(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 9 to 13 by box name.
void keyAnswers9to13(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch3
