#pragma once
// Chapter-3 problems 9 to 13: parameters, generators, keys and scoring.
//   9  the bound of R(A, B), R(A + B) or R(AB) from R(A) and R(B);
//   10 the number of k-th order minors of an m x n matrix;
//   11 the reduced row echelon form of a 3x4 integer matrix;
//   12 the rank of a 4x5 matrix of rank at most 2, 3 or 4 by construction;
//   13 the inverse of an invertible 3x3 matrix by reducing (A, E).
// The keys are functions of plain numbers and the box rules take the key
// texts, so the comprehensive test puts its own draws (bank problems 24, 34
// and 35 are problems 9, 11 and 12) through the same rules.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answer.h"
#include "algebra/matrix.h"

namespace ch3 {

struct Paper;

// The parameters of problems 9 to 13 as drawn.
struct Problems9to13 {
    int t9A = 0, t9B = 0;       // R(A), R(B): 2..9
    int t9Kind = 1;             // 1 R(A , B), 2 R(A + B), 3 R(A B)
    int t10M = 2, t10N = 2;     // the shape: 2..5 each
    int t10K = 2;               // the order of the minors: 2..min(m, n)
    std::array<int, 12> t11{};  // A (3x4) by rows
    int t12Free = 2;            // rows drawn freely: 2..4
    std::array<int, 20> t12{};  // A (4x5) by rows, the dependent rows filled in
    std::array<int, 9> t13{};   // A (3x3) by rows, invertible
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void set3T9(Paper& p);
void set3T10(Paper& p);
void set3T11(Paper& p);
void set3T12(Paper& p);
void set3T13(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT11(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 9 to 13 by box name.
void keyAnswers9to13(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ the box rule
// Every box of problems 9 to 13 is right when its text, read as a box text,
// is the key text exactly: "01", "1.0", "+1", "10/14" for "5/7" and "-0" for
// "0" are not the key, and an empty box matches no key.
bool boxRight(std::string_view typed, const std::string& key);
// Marks each box against the key of the same place; the number of wrong ones.
int wrongBoxes(const ans::Answers& a, const std::vector<std::string>& boxes, const std::vector<std::string>& keys,
               ans::Score& s);
// Points of problems 11 and 13 by the number of wrong boxes: 9, 8, 6, 4, then 0.
int gridPoints(int wrong);

// ------------------------------------------------------------ problem 9
// The bounded expression as shown (each ends with a blank): kind 1..3.
std::string t9Relation(int kind);
// The bound: a + b for R(A , B) and R(A + B), the smaller rank for R(A B).
int t9Key(int a, int b, int kind);
// The draw that bank problem 24 shares: R(A), R(B) (2..9 each), the kind.
struct T9Draw {
    int a = 2, b = 2, kind = 1;
};
T9Draw drawT9();

// ------------------------------------------------------------ problem 10
// C(m, k)·C(n, k): the number of k-th order minors of an m x n matrix.
long long t10Key(int m, int n, int k);

// ------------------------------------------------------------ problem 11
// The reduced row echelon form of the 3x4 matrix a (by rows), canonical
// fraction texts by rows.
std::array<std::string, 12> t11Key(const std::array<int, 12>& a);
// The draw that bank problem 34 shares: twelve entries -2..3 by rows, any
// rank.
std::array<int, 12> drawT11();

// ------------------------------------------------------------ problem 12
struct T12Key {
    std::array<std::string, 20> echelon;  // the forward elimination's echelon form by rows
    int rank = 0;                         // its rows with a non-zero entry
};
T12Key t12Key(const std::array<int, 20>& a);
// The draw that bank problem 35 shares: `free` rows (2..4) drawn, the rows
// after them fixed combinations of those, so the rank is at most `free`.
struct T12Draw {
    int free = 2;
    std::array<int, 20> a{};  // by rows
};
T12Draw drawT12();

// ------------------------------------------------------------ problem 13
using alg::det3;
// (A, E) brought to its reduced row echelon form, (E, A^-1) when A is
// invertible: canonical fraction texts by rows.
std::array<std::string, 18> t13Reduced(const std::array<int, 9>& a);
// A^-1 of an invertible A (by rows), canonical fraction texts by rows.
std::array<std::string, 9> t13Key(const std::array<int, 9>& a);

}  // namespace ch3
