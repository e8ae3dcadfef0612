#pragma once
// Chapter-1 problems 11 to 15, the computation section: parameters,
// generators, keys and scoring.
//   11  a 4th-order determinant;
//   12  a system of three equations by Cramer's rule;
//   13  the degree and leading coefficient of a determinant in x;
//   14  the sum of the minors of one row of a 4th-order determinant;
//   15  the values of a for which (A - aE)x = 0 has non-zero solutions.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "answers/answer.h"

namespace ch1 {

struct Paper;

// The parameters of problems 11 to 15 as drawn (element 0 unused where the
// arrays count from 1).
struct Problems11to15 {
    std::array<int, 16> t11Mat{};                      // row i, column j at 4i + j
    std::array<std::array<int, 5>, 4> t12Aug{};        // (1..3, 1..4): x, y, z, right-hand side
    std::array<std::array<long long, 5>, 5> t13Coef{}; // (1..4, 1..4)
    std::array<std::array<int, 5>, 5> t13Mask{};       //   1 where the entry carries x
    std::array<std::array<int, 5>, 5> t14Mat{};        // (1..4, 1..4)
    int t14K = 0;                                      //   the row asked about
    std::array<std::array<long long, 4>, 4> t15A{};    // (1..3, 1..3)
    std::array<long long, 4> t15E{};                   //   the values of a, 1..3
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT11(Paper& p);
void setT12(Paper& p);
void setT13(Paper& p);
void setT14(Paper& p);
void setT15(Paper& p);

// The points of each problem (at most 9); each marks its boxes in s.
int scoreT11(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);  // 3 a value
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);  // degree 4, coefficient 6, both 9
int scoreT14(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT15(const Paper& p, const ans::Answers& a, ans::Score& s);  // 3 a distinct value

// Key answers of problems 11 to 15 by box name.
void keyAnswers11to15(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ draws

// The draw of problem 11 from rnd::U(): entries -9..9 (-10 only for U = 0),
// then no row or column with more than one 0 and at least one entry 1 or
// -1; row i, column j at 4i + j. The comprehensive test asks its bank
// problem 30 on the same draw.
std::array<int, 16> drawT11();

// ------------------------------------------------------------ keys

long long t11Key(const std::array<int, 16>& m);
std::array<std::string, 4> t12Key(const std::array<std::array<int, 5>, 4>& aug);  // x, y, z at 1..3; D != 0
// Only the terms that take an x entry from every row reach x^4.
constexpr int kT13Degree = 4;
long long t13Lead(const std::array<std::array<long long, 5>, 5>& coef, const std::array<std::array<int, 5>, 5>& mask);
std::string t14Key(const std::array<std::array<int, 5>, 5>& m, int k);
// Whether value is one of roots[1..3].
bool t15IsRoot(long long value, const std::array<long long, 4>& roots);

// ------------------------------------------------------------ texts and terms

std::string t12Equation(const std::array<int, 5>& row);  // row (1..4) with its right-hand side: "5y-2z = 1"
// The rows of (A - aE)X = 0: "(2-a)x+z = 0", "-x-ay+2z = 0".
std::array<std::string, 3> t15Equations(const std::array<std::array<long long, 4>, 4>& A);
std::string t13EntryText(long long coef, bool hasX);       // "7", "5x", "x", "-x"

// The 24 permutations of 1..4, rows 1..24 with entries 1..4 (row 0 and
// column 0 unused), in the order problem 13 lists its terms: rows 5 and 6
// are 1432 before 1423.
const std::array<std::array<int, 5>, 25>& perm4Table();
// The rows of perm4Table() whose terms take an x entry from every row, in
// table order.
std::vector<int> t13Terms(const std::array<std::array<int, 5>, 5>& mask);

}  // namespace ch1
