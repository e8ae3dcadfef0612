#pragma once
// Chapter-4 problems 12 to 14: parameters, generators, keys and scoring.
//   12    a basis of the solutions and a particular solution of a system;
//   13    the coordinates of a vector in a basis;
//   14    the transition matrix between two bases.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch4 {

struct Paper;

// The augmented matrix (A | b) of problem 12's system by rows: columns x, y,
// z, w, then the right-hand side.
using Augmented = std::array<std::array<long long, 5>, 3>;

// The parameters of problems 12 to 14 as drawn.
struct Problems12to14 {
    Augmented t12{};
    std::array<long long, 9> t13A{};     // the basis alpha1..alpha3 as the columns of A, A by rows
    std::array<long long, 3> t13Beta{};
    std::array<long long, 9> t14A{};     // alpha1..alpha3 as columns, by rows
    std::array<long long, 9> t14B{};     // beta1..beta3 as columns, by rows
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set4T12(Paper& p);
void set4T13(Paper& p);
void set4T14(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T12score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);
int T14score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 12 to 14 by box name.
void keyAnswers12to14(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 12

// The key in the layout of the key labels LabT11Jd: 0 the count 4 - rank,
// 1..15 the augmented matrix by rows, 16..19 and 20..23 the basis vectors,
// 28..31 the particular solution (24..27 stay empty). The basis vectors have
// "1" at their own free unknown and "0" at the other, the particular
// solution "0" at both. The coefficient matrix must have rank 2.
std::array<std::string, 32> t12Key(const Augmented& m);

// The verdict on problem 12's typed answer: the count (box 72) and the
// twelve entries of the first and second basis vector and the particular
// solution (boxes 56..63, 68..71 in this order). A vector earns only when
// every entry is a number (an integer, a decimal or a fraction in any form);
// it is judged by substituting it into the equations.
struct T12Verdict {
    int points = 0;           // 4 for the count, 2 for each vector
    bool count = false;       // the count is 4 - rank
    bool first = false;       // a non-zero solution of the homogeneous system
    bool second = false;      // the same, independent of the first when that earned
    bool particular = false;  // a solution of the system
};
T12Verdict t12Verdict(const Augmented& m, std::string_view count, const std::array<std::string, 12>& vectors);
// The same at the chapter's 9 points: a full 10 counts 9.
T12Verdict t12Judge(const Augmented& m, std::string_view count, const std::array<std::string, 12>& vectors);

// Problem 12's system (also bank problem 39): rows 1 and 2 of entries 1..6,
// two of each made negative, drawn again while their coefficient parts are
// proportional; row 3 is 3 row 2 - 2 row 1.
Augmented drawT12();

// Whether the count typed in box 72 greys the third basis vector (boxes 64
// to 67): its leading number, rounded half to even, is 2.
bool t12ThirdVectorGreyed(std::string_view countText);

// ------------------------------------------------------------ problems 13 and 14

// The entries as the sheet shows them: the columns of A (alpha1, alpha2,
// alpha3, each top to bottom) then beta; for problem 14 those of A then B.
std::array<std::string, 12> t13Shown(const std::array<long long, 9>& a, const std::array<long long, 3>& beta);
std::array<std::string, 18> t14Shown(const std::array<long long, 9>& a, const std::array<long long, 9>& b);

// Problem 13's basis and vector (also bank problem 40): A by rows, entries
// -2..3, drawn again until it is invertible; then beta, entries -3..4.
struct T13Draw {
    std::array<long long, 9> a{};
    std::array<long long, 3> beta{};
};
T13Draw drawT13();

// The coordinates of beta in the basis alpha1, alpha2, alpha3: `shown` holds
// the entries of alpha1, alpha2, alpha3 (each top to bottom) and of beta, as
// the labels show them. Canonical fractions; A must be invertible.
std::array<std::string, 3> t13Key(const std::array<std::string, 12>& shown);
// The transition matrix P = A^-1 B by rows from alpha1..alpha3 then
// beta1..beta3, each top to bottom as shown.
std::array<std::string, 9> t14Key(const std::array<std::string, 18>& shown);
// Problem 14's points by the number of right boxes: 0, then 2 for one right
// box, then one point a box.
int t14Points(int right);

}  // namespace ch4
