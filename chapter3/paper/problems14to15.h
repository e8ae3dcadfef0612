#pragma once
// Chapter-3 problems 14 and 15: parameters, generators, keys and scoring.
//   14 AX = B for an invertible 3x3 A and a 3x2 B: X read off the reduced
//      form of (A, B), six boxes compared with the key as text.
//   15 the general solution of three equations in x, y, z, w of rank 2:
//      two basis vectors and a particular solution, judged by substitution,
//      so any correct general solution scores.
// The keys and the rules take plain numbers and texts, so the comprehensive
// test puts its bank problems 36 and 37 through the same functions.
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace ch3 {

struct Paper;

// The parameters of problems 14 and 15 as drawn.
struct Problems14to15 {
    std::array<int, 15> t14{};               // A (3x3) then B (3x2), by rows
    std::array<std::array<int, 5>, 3> t15{};  // the augmented matrix (A, b) by rows
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T14(Paper& p);
void set3T15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT14(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT15(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 14 and 15 by box name.
void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 14
// The reduced row echelon form of (A, B), (E, X) when det A is not 0, by
// rows; `ab` holds A then B by rows.
std::array<std::string, 15> t14Reduced(const std::array<long long, 15>& ab);
// X = A^-1 B by rows, canonical fractions, from the reduced form of (A, B);
// `ab` holds A then B by rows and det A must not be 0.
std::array<std::string, 6> t14Key(const std::array<long long, 15>& ab);
// det A of the first nine entries, by rows.
long long t14Det(const std::array<long long, 15>& ab);
// Points by the number of wrong boxes: 9, 8, 6, then 0.
int t14Points(int wrong);
// The draw that bank problem 36 shares: A (-4..5, made invertible) then B
// (-5..6), by rows.
std::array<int, 15> drawT14();

// ------------------------------------------------------------ problem 15
using Augmented = std::array<std::array<long long, 5>, 3>;

// The drawn integers of problems 14 and 15 as the keys and the solution
// windows read them.
std::array<long long, 15> wide(const std::array<int, 15>& a);
Augmented augmented(const std::array<std::array<int, 5>, 3>& drawn);

// The reduced row echelon form of the augmented matrix, by rows.
std::array<std::string, 15> t15Reduced(const Augmented& m);

// The draw that bank problem 37 shares: rows 1 and 2 of 1..6 with two
// entries negated each, drawn again while their coefficients are
// proportional, and row 3 = 3·row 2 − 2·row 1. A consistent system of rank 2.
std::array<std::array<int, 5>, 3> drawT15();

// The key: first basis vector, second basis vector, particular solution,
// each for x, y, z, w, canonical fractions. The basis vectors have "1" and
// "0" at the free columns, the particular solution "0" at both. The
// coefficient matrix must have rank 2 with column 1 a pivot column.
std::array<std::string, 12> t15Key(const Augmented& m);

// The verdict on the twelve typed texts (boxes 47..58 in order) for the
// system `m`: every box must hold an exact rational (an integer or n/d, any
// equivalent form); the arithmetic is exact for any such value.
struct T15Verdict {
    int points = 0;                // 0, 2, 4, 6, 8 or 9
    std::array<bool, 12> right{};  // the colour of each box
    bool first = false;            // the first vector solves the homogeneous system
    bool second = false;           // the second does, and is independent of the first
    bool particular = false;       // the particular solution solves the system
};
T15Verdict t15Judge(const Augmented& m, const std::array<std::string, 12>& typed);

}  // namespace ch3
