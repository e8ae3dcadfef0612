#pragma once
// Chapter-1 problems 1 to 5, the true/false section: parameters, generators,
// keys and scoring.
//   1  whether a permutation of 1..4 is even;
//   2  whether the diagonal rule computes a determinant of order n;
//   3  whether a_r1 A_s1 + a_r2 A_s2 + a_r3 A_s3 = D;
//   4  whether a homogeneous 3x3 system has a non-zero solution;
//   5  the value of D2 after a row operation and a column exchange.
// The keys are 1 for a true statement and 0 for a false one.
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace ch1 {

struct Paper;

// The parameters of problems 1 to 5 as drawn (element 0 unused where the
// arrays count from 1).
struct Problems1to5 {
    std::array<int, 5> t1Perm{};                 // 1..4
    int t2N = 0;                                 // the order n
    int t3R = 0, t3S = 0;                        // the rows r and s
    std::array<std::array<int, 5>, 4> t4Coef{};  // (1..3, 1..3)
    // D, then k times row p added to row q, then columns u and v exchanged;
    // e is the value the statement gives D2.
    int t5D = 0, t5P = 0, t5K = 0, t5Q = 0, t5U = 0, t5V = 0, t5E = 0;
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT1(Paper& p);
void setT2(Paper& p);
void setT3(Paper& p);
void setT4(Paper& p);
void setT5(Paper& p);

// The coefficients of problem 4's system, (1..3, 1..3), column 4 zero: each
// from -8 to 9, and on half of the draws the third equation 2·(first) -
// 3·(second), so that a non-zero solution exists. Also bank problem 2's draw.
std::array<std::array<int, 5>, 4> drawT4Coef();

// The points of each problem (3 or none); each marks its box in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 5 by box name.
void keyAnswers1to5(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ keys

int t1Key(const std::array<int, 5>& perm);  // the permutation perm[1..4] is even
int t2Key(int n);                           // the diagonal rule applies to order n
int t3Key(int r, int s);                    // rows r and s are the same
long long t4Determinant(const std::array<std::array<int, 5>, 4>& coef);
int t4Key(const std::array<std::array<int, 5>, 4>& coef);  // the determinant is 0
// Adding a multiple of a row keeps D, exchanging two columns negates it: the
// statement holds when e = -d.
int t5Key(int d, int e);

// ------------------------------------------------------------ texts

// An equation of problem 4 as the sheet shows it: "2x-3y+z = 0".
std::string t4Equation(int c1, int c2, int c3);

}  // namespace ch1
