#pragma once
// Chapter-5 problems 1 to 5: parameters, generators, keys and scoring.
//   1..5  true/false statements on orthogonality, orthogonal matrices,
//         eigenvalues, similarity and quadratic forms, answered "0" or "1";
//         each shows one statement of a fixed bank.
// The banks, their keys and the box rule take plain values, so the
// comprehensive test draws its true/false bank problems from the same banks
// and puts them through the same rule.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch5 {

struct Paper;

// The parameters of problems 1 to 5 as drawn.
struct Problems1to5 {
    std::array<int, 6> tfStatement{};  // 1..5: the number of the statement shown
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT1(Paper& p);
void SetT2(Paper& p);
void SetT3(Paper& p);
void SetT4(Paper& p);
void SetT5(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 5 by box name.
void keyAnswers1to5(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ the banks
// Problem k (1..5) of the chapter paper; the comprehensive test's bank
// problems 12..16 use bank k = bank problem - 11.
// Statements per bank: 9, 12, 12, 12, 13.
int tfBankSize(int problem);
// Statement n (1-based) of the bank as the sheet shows it; out of range
// clamps.
const std::string& tfText(int problem, int statement);
// "1" when statement n is true, "0" when it is false.
std::string tfKey(int problem, int statement);
// One uniform draw: a statement number 1..N of the bank, each as likely.
int drawTfStatement(int problem);

// Where problem k keeps its texts: the statement label LabT2k01(1), the key
// label LabTkJd(0) and the number label LabTkJd(1).
std::string tfStatementLabel(int problem);
std::string tfKeyLabel(int problem);
std::string tfNumberLabel(int problem);

// ------------------------------------------------------------ box rule
// A typed verdict is right when its box text equals the key (ans::sameText:
// normalised, trimmed, exact, never when empty).
bool tfRight(std::string_view typed, std::string_view key);

}  // namespace ch5
