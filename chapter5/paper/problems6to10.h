#pragma once
// Chapter-5 problems 6 to 10: parameters, generators, keys and scoring.
//   6     the t that makes two vectors orthogonal;
//   7, 8  eigenvalue products and a matrix polynomial's determinant;
//   9     the matrix of a quadratic form;
//   10    the c that gives a quadratic form rank 2.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 6 to 10 as drawn.
struct Problems6to10 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT6(Paper& p);
void setT7(Paper& p);
void setT8(Paper& p);
void setT9(Paper& p);
void setT10(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T6score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 6 to 10 by box name.
void keyAnswers6to10(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
