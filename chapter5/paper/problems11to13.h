#pragma once
// Chapter-5 problems 11 to 13: parameters, generators, keys and scoring.
//   11    eigenvalues and eigenvectors;
//   12    x and y that make two matrices similar;
//   13    diagonalising a matrix: P and the diagonal.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <map>
#include <string>

#include "answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 11 to 13 as drawn.
struct Problems11to13 {
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT11(Paper& p);
void setT12(Paper& p);
void setT13(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T11score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int T13score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 11 to 13 by box name.
void keyAnswers11to13(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch5
