#pragma once
// Chapter-2 problems 9 to 11: parameters, generators, keys and scoring.
//   9  AX = B for 2x2 integer matrices: X entered as four fractions.
//   10 the 2x3 matrix of a linear transformation from a, b, c to x, y.
//   11 k1·AB + (k2·C)^T and |2C^T C| for A 2x4, B 4x3, C 3x2.
// The keys are functions of plain numbers, so the comprehensive test can put
// its own draws (bank problem 21 is problem 9's kind) through the same rules.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch2 {

struct Paper;

// The parameters of problems 9 to 11 as drawn.
struct Problems9to11 {
    std::array<int, 8> t9{};                   // A then B of AX = B, by rows
    std::array<std::array<int, 3>, 2> t10{};   // coefficients of a, b, c in x (row 0) and y (row 1)
    std::array<int, 26> t11{};                 // a1..a26 at 0..25: A 2x4, B 4x3, C 3x2 by rows
    int t11K1 = 0;                             // 2..9
    int t11K2 = 0;                             // ±(2..9), as shown
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT9(Paper& p);
void setT10(Paper& p);
void setT11(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT11(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 9 to 11 by box name (problem 11's spare grid
// cells empty).
void keyAnswers9to11(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 9
// A then B by rows from rnd::U(), A redrawn until it is regular. Also bank
// problem 21's draw.
std::array<int, 8> drawT9();
// X = A^-1 B by rows, canonical fractions; `ab` holds A then B by rows and
// det A must not be 0.
std::array<std::string, 4> t9Key(const std::array<long long, 8>& ab);
// A box earns when its whole text is an integer or a fraction of integers
// whose reduced form is the key ("6/4" for "3/2"); a whole number counts as
// typed, so "+3" and "03" are not "3"; "1.5" is no fraction.
bool t9BoxRight(std::string_view typed, const std::string& key);

// ------------------------------------------------------------ problem 10
// "x = " and the row's combination of a, b, c as a textbook writes it:
// "x = 2a-b+3c", "x = b-2c".
std::string t10Equation(char variable, const std::array<int, 3>& row);

// ------------------------------------------------------------ problem 11
struct T11Key {
    std::array<long long, 6> m{};  // k1·AB + k2·C^T by rows
    long long det = 0;             // |2C^T C|, exact
};
// `a` holds a1..a26 (A, B, C by rows), k2 with its sign.
T11Key t11Key(const std::array<int, 26>& a, int k1, int k2);

// Points of a row of boxes by the number of wrong ones: 5 less one for each,
// nothing once all but one are wrong (problems 10, 11) or all four are
// (problem 9).
int t9Points(int wrong);
int t10Points(int wrong);
int t11MatrixPoints(int wrong);

}  // namespace ch2
