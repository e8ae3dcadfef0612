#pragma once
// Chapter-2 problems 12 to 15: parameters, generators, keys and scoring.
//
//   12  A^-1 of a non-singular 3x3 integer matrix A, nine fraction boxes;
//   13  A with AB - B = A, that is E + (B - E)^-1, nine fraction boxes;
//   14  from A² + sA + tE = O, built as (A + p1E)(A + p2E) = p3E: is A + p1E
//       invertible (2 points) and its inverse (A + p2E)/p3 typed as an
//       expression in A and E (7 points);
//   15  |A^k| of the block-diagonal A = diag(C, D), an exact 64-bit integer.
//
// The keys are functions of plain values, so the comprehensive test's bank
// problems 31 to 33 and the solution windows use the same ones; the scorers
// read the parameters back from the captions the sheet shows.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "answers/answer.h"
#include "algebra/matrix.h"

namespace ch2 {

struct Paper;

using Matrix3 = std::array<long long, 9>;  // by rows: (i, j) at 3i + j, from 0

// The parameters of problems 12 to 15 as drawn.
struct Problems12to15 {
    Matrix3 t12A{};                 // problem 12: A, non-singular
    Matrix3 t13B{};                 // problem 13: B, B - E non-singular
    int t14P1 = 0, t14P2 = 0, t14P3 = 0;  // problem 14
    std::array<long long, 4> t15C{}, t15D{};  // problem 15: the blocks by rows
    int t15K = 0;                   //   the exponent 2..4
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT12(Paper& p);
void setT13(Paper& p);
void setT14(Paper& p);
void setT15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT13(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT14(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT15(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 12 to 15 by box name.
void keyAnswers12to15(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ draws
// The draws of problems 12 and 13 from rnd::U(); the comprehensive test asks
// its bank problems 31 and 32 on the same draws.

// A: nine entries -5..6 without 0, entries 2..9 in turn made 1 (or -1) while
// it is singular, drawn again whole when that is not enough.
Matrix3 drawT12();
// B: nine entries -5..6, repaired the same way while B - E is singular.
Matrix3 drawT13();

// ------------------------------------------------------------ keys

using alg::det3;
// The keys of problem 12: A^-1 by rows as canonical FracStr texts; none for
// a singular A.
std::optional<std::array<std::string, 9>> inverseKey(const Matrix3& a);
// The keys of problem 13: E + (B - E)^-1 by rows; none when B - E is singular.
std::optional<std::array<std::string, 9>> t13Key(const Matrix3& b);
// B - E, the matrix problem 13 inverts.
Matrix3 minusE(Matrix3 b);

// A 3x3 matrix read from nine captions (leading numbers, blanks ignored).
Matrix3 matrixOf(const std::array<std::string, 9>& captions);

// Problem 14's texts: the rest of the identity after "A²", its terms as a
// textbook writes them ("+A-5E = O", "-4A = O"); the matrix A + p1E
// ("A-3E"); the parameter list "p1#p2#p3"; the inverse as typed
// ("(A+3E)/5", "-A-3E").
std::string t14Relation(long long s, long long t);
std::string t14Matrix(long long p1);
std::string t14Params(long long p1, long long p2, long long p3);
std::string t14Inverse(long long p2, long long p3);
struct T14Params {
    long long p1 = 0, p2 = 0, p3 = 0;
};
// "p1#p2#p3" as the scorer reads it (leading numbers).
T14Params readT14Params(const std::string& list);

// Problem 15: (det C · det D)^k, exact.
long long t15Key(const std::array<long long, 4>& c, const std::array<long long, 4>& d, int k);

// ------------------------------------------------------------ box rules

// A fraction box of problems 12 and 13 against its canonical key: an integer
// exactly as the key writes it, or n/d of integers whose value is the key
// ("6/4", "3/-2", "4/1"); no decimals, no empty box.
bool fractionBoxRight(const std::string& boxText, const std::string& key);
// The nine boxes TxtT2(first .. first + 8) against nine keys by
// fractionBoxRight (no keys: all wrong), each marked in s; how many are
// wrong.
int wrongInGrid(const std::optional<std::array<std::string, 9>>& key, int first, const ans::Answers& a,
                ans::Score& s);
// Nine boxes, nine keys: 9 - wrong, and 0 when all nine are wrong.
int gridPoints(int wrong);
// Problem 14: "是" or "1"; the inverse (A + p2E)/p3 as a linear expression
// in A and E with exactly the coefficients 1/p3 and p2/p3.
bool t14InvertibleRight(const std::string& boxText);
bool t14InverseRight(const std::string& boxText, long long p2, long long p3);
// Problem 15: the key typed canonically.
bool t15Right(const std::string& boxText, long long key);

}  // namespace ch2
