#pragma once
// Bank problems 30 to 33 of the comprehensive paper, the computation
// problems of areas 1 and 2: parameters, generators, keys and scoring.
//   30  a 4th-order determinant              (chapter 1, problem 11)
//   31  A^-1 of a 3x3 integer matrix         (chapter 2, problem 12)
//   32  A with AB - B = A, E + (B - E)^-1    (chapter 2, problem 13)
//   33  is A + c1E invertible, and its inverse (A + c2E)/c3 from
//       A² + pA + qE = O                     (chapter 2, problem 14)
// 30 to 32 draw as their chapter problems do; 33 has a draw of its own
// (c2 may be 1 or -1). The keys are the chapters' functions of the drawn
// numbers and every box is read by its chapter's rule: 30 to 32 take the
// key's integer as written or any fraction of integers equal to it ("24/2"
// for 12; not "+12", "012", "12.0"); 33 reads the expression as chapter 2
// does. The points are the bank's: 30 all or nothing, 31 and 32 ten less a
// point a wrong box (nine wrong: 0), 33 two and eight.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"
#include "chapter2/paper/problems12to15.h"

namespace zh {

struct Paper;

struct Computation30to33 {
    std::array<int, 16> zhT30{};        // row i, column j at 4i + j
    ch2::Matrix3 zhT31{};               // A, regular, no entry 0
    ch2::Matrix3 zhT32{};               // B, B - E regular
    ch2::T14Params zhT33{1, 3, 1};      // c1, c2, c3: (A + c1E)(A + c2E) = c3E
};

// Bank problem 33's draw from rnd::U(): c1, c2, c3 from 1..12, one of them
// made negative, c1 changed when c1 + c2 would be 0.
ch2::T14Params drawZhT33();

// Problems 31 and 32 by their number of wrong boxes: 10 - wrong, nothing for
// nine.
int zhGridPoints(int wrong);

// The family's own names, apart from the other families' (the paper's files
// are compiled as one unit): the generators and scorers the bank table
// lists, the answers that earn every point (by box name) and the solution
// inputs.
namespace computation30to33 {

void setzhT30(Paper& p);
void setzhT31(Paper& p);
void setzhT32(Paper& p);
void setzhT33(Paper& p);

int SetzhT30score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT31score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT32score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT33score(const Paper& p, const ans::Answers& a, ans::Score& s);

void keyAnswers(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window (ch1::T11Input for Form10,
// ch2::T12Input, T13Input, T14Input for Frm2T12 .. Frm2T14); empty for
// another k.
std::any input(const Paper& p, int k);

}  // namespace computation30to33

}  // namespace zh
