#pragma once
// Bank problems 38, 39, 40 and 46 of the comprehensive paper (pool 14):
// parameters, generators, keys and scoring. They are chapter 4's problems
// 11, 12, 13 and 15:
//   38  the rank of the columns of a 4x5 matrix, a maximal independent set
//       and the other columns by it;
//   39  a basis of the solutions of a system and a particular solution;
//   40  the coordinates of a vector in a basis;
//   46  the conditions on a and b for the representations of beta.
// Each takes its chapter problem's draw, key and verdict; the labels, the
// boxes and the points are the bank's.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"
#include "chapter4/paper/problems12to14.h"
#include "chapter4/paper/problems15to17.h"

namespace zh {

struct Paper;

struct Computation38to46 {
    std::array<int, 20> zhT38{};  // A (4x5) by rows; column j is alpha j
    ch4::Augmented zhT39{};       // (A | b) by rows
    ch4::T13Draw zhT40;           // the basis as the columns of a, and beta
    ch4::t15::Entries zhT46{};    // (alpha1 alpha2 alpha3 | beta) with "a" and "b"
};

// Bank problem 40's points by its right coordinates: 4 each for the first
// and second, 4 for the third when it is the only right one, else 2.
int zhT40Points(const std::array<bool, 3>& right);

// The family's own names, apart from the other families' (the paper's files
// are compiled as one unit): the generators and scorers the bank table
// lists, the answers that earn every point (by box name) and the solution
// inputs.
namespace computation38to46 {

void setzhT38(Paper& p);
void setzhT39(Paper& p);
void setzhT40(Paper& p);
void setzhT46(Paper& p);

int SetzhT38score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT39score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT40score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT46score(const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch4::T11Input, T12Input,
// T13Input for Frm4T11..Frm4T13; ch4::T15Input for Frmzht46); empty for
// another k.
std::any input(const Paper& p, int k);

}  // namespace computation38to46

}  // namespace zh
