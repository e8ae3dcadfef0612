#pragma once
// Bank problems 8 to 16 of the comprehensive paper: parameters, generators,
// keys and scoring.
//   8, 9, 10  chapter 4's statements of problems 1, 2 and 4;
//   11        three vectors, a basis of R^3 or not (chapter 4's problem 5);
//   12..16    chapter 5's statement banks of problems 1 to 5.
// Every problem draws, shows and keys as its chapter problem does (the
// chapter's tables, draws and key functions) and is answered "1" or "0";
// only the labels and the points are the bank's.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct TrueFalse8to16 {
    // The statement drawn for bank problems 8, 9, 10 and 12..16, by bank
    // number (the other elements stay 0).
    std::array<int, 17> zhStatement{};
    // Bank problem 11's vectors: vector i (0..2) at 3i..3i+2.
    std::array<long long, 9> zhT11V{};
};

void setzhT8(Paper& p);
void setzhT9(Paper& p);
void setzhT10(Paper& p);
void setzhT11(Paper& p);

// The family's own names (the paper's files are compiled as one unit).
namespace truefalse8to16 {
// Bank problems 12 to 16 (k): chapter 5's statements, drawn as that chapter
// draws them.
template <int k>
void setChapter5Statement(Paper& p);
// The scorer of bank problem k (8..16): its one box against its key, at the
// bank's points.
template <int k>
int SetzhTscore(const Paper& p, const ans::Answers& a, ans::Score& s);
}  // namespace truefalse8to16

// The answers that earn every point, by box name.
void keyAnswers8to16(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch4::StatementInput,
// ch4::T5Input or ch5::StatementInput); empty for another k.
std::any input8to16(const Paper& p, int k);

}  // namespace zh
