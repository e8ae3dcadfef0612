#pragma once
// Bank problems 1 to 7 of the comprehensive paper, true/false statements
// answered "1" or "0": parameters, generators, keys and scoring.
//   1  a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 = D (chapter 1, problem 3);
//   2  a homogeneous 3x3 system has a non-zero solution (chapter 1, problem 4);
//   3  (AB)^e = X^e Y^e (chapter 2, problem 3);
//   4  |AB| = |A||B| for the sizes shown (chapter 2, problem 4);
//   5  one of fifteen statements on elementary transformations (a table of
//      its own; its window is chapter 3's problem 2);
//   6  every minor of order k vanishes at rank r (chapter 3, problem 4);
//   7  the rank of A when Ax = 0 has a non-zero solution (chapter 3, problem 5).
// The mirrored problems draw with their chapter's draws (but for 6's order of
// the minors, whose thresholds are the bank's own) and are keyed by their
// chapter's key functions, so a statement the two papers show alike has one
// verdict. A box earns when its text, normalised and trimmed, is the key
// exactly: "+1", "01" and "1.0" are no "1".
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace zh {

struct Paper;

struct TrueFalse1to7 {
    int t1R = 1, t1S = 1;                         // 1: the rows of a and of A
    std::array<std::array<int, 5>, 4> t2Coef{};   // 2: (1..3, 1..3), x y z by equation
    std::string t3Sup = "T";                      // 3: "-1" or "T"
    bool t3BFirst = false;                        //    the right side is B^e A^e
    std::array<int, 4> t4Shape{2, 2, 2, 2};       // 4: A is d1 x d2, B is d3 x d4
    int t5Statement = 1;                          // 5: 1..15
    int t6M = 4, t6N = 4, t6Rank = 2, t6Order = 2;  // 6
    int t7M = 2, t7N = 2, t7Relation = 1;         // 7: 1 " = ", 2 " < ", 3 " > "
};

void setzhT1(Paper& p);
void setzhT2(Paper& p);
void setzhT3(Paper& p);
void setzhT4(Paper& p);
void setzhT5(Paper& p);
void setzhT6(Paper& p);
void setzhT7(Paper& p);

// The family's own names (the paper's files are compiled as one unit).
namespace t1to7 {
// The scorer of bank problem k (1..7): its one box against its key, by the
// box rule of the chapter the problem comes from, at the bank's points.
template <int k>
int SetzhTscore(const Paper& p, const ans::Answers& a, ans::Score& s);
}  // namespace t1to7

// The answers that earn every point, by box name.
void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window; empty for another k.
std::any input1to7(const Paper& p, int k);

// Problem 5's statements, 1..15, and whether each holds ("1" or "0"). A
// 满秩矩阵 is square here, so it is invertible and its standard form is E.
inline constexpr int kT5Statements = 15;
const std::string& t5Statement(int m);
std::string t5Key(int m);

}  // namespace zh
