#pragma once
// Chapter-4 problems 1 to 7: parameters, generators, keys and scoring.
//   1..5  true/false statements on vectors, linear dependence, solution
//         structure and bases, answered "0" or "1";
//   6     a linear combination of three vectors;
//   7     the value of a that makes three vectors dependent.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws (bank
// problems 8, 9, 10, 11 and 25) through the same rules.
#include <array>
#include <map>
#include <string>
#include <utility>

#include "algebra/polynomial.h"
#include "answers/answer.h"

namespace ch4 {

struct Paper;

// The parameters of problems 1 to 7 as drawn.
struct Problems1to7 {
    int t1Statement = 1;                // 1..9
    int t2Statement = 1;                // 1..11
    int t3Rows = 2;                     // m of the m*4 matrix
    std::array<long long, 8> t3Xi{};    // xi1 then xi2, four entries each
    int t4Statement = 1;                // 1..9
    std::array<long long, 9> t5V{};     // vector i (0..2) at 3i..3i+2
    std::array<long long, 9> t6V{};     // vector i (0..2) at 3i..3i+2
    std::array<long long, 3> t6C{};     // the coefficients, one negative
    std::array<long long, 9> t7N{};     // row i, column j at 3i + j; column j is vector j;
                                        // entry (0, 2) is the value of a the key names
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T1(Paper& p);
void set4T2(Paper& p);
void set4T3(Paper& p);
void set4T4(Paper& p);
void set4T5(Paper& p);
void set4T6(Paper& p);
void set4T7(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 7 by box name.
void keyAnswers1to7(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ statements
// The texts the generators show, by draw (1-based; out of range clamps).
// Problem 1: what follows "若向量组 A：" and the group.
const std::string& t1Text(int statement);
// Problems 2 and 4: the end of the first line and the start of the second.
const std::pair<std::string, std::string>& t2Text(int statement);
const std::pair<std::string, std::string>& t4Text(int statement);

// ------------------------------------------------------------ keys
// "1" when the statement is true, else "0".
std::string t1Key(int statement);
std::string t2Key(int statement);
std::string t4Key(int statement);
// Two solutions of Ax = 0 with R(A) = 2 and four unknowns span all its
// solutions exactly when they are independent.
std::string t3Key(const std::array<long long, 8>& xi);
// Three 3-vectors are a basis of R^3 exactly when they have rank 3.
std::string t5Key(const std::array<long long, 9>& v);
// c1 v1 + c2 v2 + c3 v3, component by component, canonical texts.
std::array<std::string, 3> t6Key(const std::array<long long, 9>& v, const std::array<long long, 3>& c);
// The coefficients as the sheet writes them: the first bare, the others
// with "+" when positive.
std::array<std::string, 3> t6CoefficientTexts(const std::array<long long, 3>& c);
// The value of a: the entry that a replaces.
std::string t7Key(const std::array<long long, 9>& n);
// The polynomial matrix of problem 7 (a at row 1, column 3), in a record's
// (1..3, 1..3) arrays, and the expansion of its determinant as polyText.
void t7PolyMatrix(const std::array<long long, 9>& n, std::array<std::array<alg::duoxiangshi, 4>, 4>& mat,
                  std::array<std::array<std::string, 4>, 4>& text);
std::string t7Determinant(const std::array<std::array<alg::duoxiangshi, 4>, 4>& mat,
                          const std::array<std::array<std::string, 4>, 4>& text);

// ------------------------------------------------------------ draws
// One uniform draw of the statement number of problem 1, 2 or 4 (1..9,
// 1..11, 1..9).
int drawTfStatement(int problem);
// Problem 5's three vectors (vector i at 3i..3i+2): on one half of the
// first draw the third is k1 v1 - k2 v2 and never a basis, on the other
// all nine entries are drawn freely.
std::array<long long, 9> drawT5Vectors();
// Problem 7's matrix (also bank problem 25): two columns of 1..8, the third
// k1 v1 - k2 v2 (k1, k2 in 1..2), redrawn until the minor of rows 2, 3 in
// columns 1, 2 is not zero, so that the entry a replaces is the one root.
std::array<long long, 9> drawT7();

// ------------------------------------------------------------ box rules
// A one-box answer is right when its box text equals the key's
// (ans::sameText): trimmed, exact, never when empty.
// Problem 6: every box right or no points.
int t6Points(int wrong);

}  // namespace ch4
