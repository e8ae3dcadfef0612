#pragma once
// Chapter-1 problems 6 to 10, the fill-in section: parameters, generators,
// keys and scoring.
//   6   the inversion number of a permutation of 1..n (n = 5..8);
//   7   the number of terms of a determinant of order n;
//   8   the sign of the term a_1i a_2j a_3k;
//   9   the cofactor of an element of a 3x3 determinant;
//   10  a 3x3 determinant with one value on the diagonal and another off it.
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"

namespace ch1 {

struct Paper;

// The parameters of problems 6 to 10 as drawn (element 0 unused where the
// arrays count from 1).
struct Problems6to10 {
    int t6N = 0;
    std::array<int, 10> t6Perm{};               // 1..t6N, the rest 0
    int t7N = 0;                                // the order n
    std::array<int, 4> t8Perm{};                // the column indices, 1..3
    std::array<std::array<int, 3>, 3> t9Mat{};  // (0..2, 0..2)
    int t9R = 0, t9S = 0;                       // the element a_rs asked about
    int t10A = 0, t10B = 0;                     // off-diagonal a, diagonal b
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT6(Paper& p);
void setT7(Paper& p);
void setT8(Paper& p);
void setT9(Paper& p);
void setT10(Paper& p);

// The points of each problem (5 or none); each marks its box in s.
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 6 to 10 by box name.
void keyAnswers6to10(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ draws
// The draws of problems 6, 8 and 10 from rnd::U(), in the order the
// generators take them; the comprehensive test asks its bank problems 17, 18
// and 19 on the same draws.
struct T6Draw {
    int n = 0;
    std::array<int, 10> perm{};  // 1..n, the rest 0
};
T6Draw drawT6();
std::array<int, 4> drawT8();  // the column indices at 1..3
struct T10Draw {
    int offDiagonal = 0, diagonal = 0;
};
T10Draw drawT10();

// ------------------------------------------------------------ keys

int t6Key(const std::array<int, 10>& perm, int n);  // the inversions of perm[1..n]
long long t7Key(int n);                             // n!
// "+" when the column indices columns[1..3] make an even permutation, else "-".
std::string t8Key(const std::array<int, 4>& columns);
long long t9Key(const std::array<std::array<int, 3>, 3>& m, int r, int s);  // the cofactor of a_rs
long long t10Key(int offDiagonal, int diagonal);

}  // namespace ch1
