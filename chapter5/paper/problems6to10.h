#pragma once
// Chapter-5 problems 6 to 10: parameters, generators, keys and scoring.
//   6     the t that makes two vectors orthogonal;
//   7, 8  eigenvalue products and a matrix polynomial's determinant;
//   9     the matrix of a quadratic form;
//   10    the c that gives a quadratic form rank 2.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch5 {

struct Paper;

// Problem 8 as drawn: f(A) = A^3 + aA + bE (variant 1), A^-1 + aA + bE (2)
// or A* + aA + bE (3), for a 3x3 A with the eigenvalues lambda.
struct T8Params {
    std::array<int, 3> lambda{1, 1, 1};
    int a = 1, b = 1;
    int variant = 1;
};

// The parameters of problems 6 to 10 as drawn.
struct Problems6to10 {
    // The shown entries of the two vectors (first 0..2, second 3..5); one is "t".
    std::array<std::string, 6> t6;
    std::array<int, 3> t7{1, 1, 1};  // the eigenvalues
    T8Params t8;
    std::array<int, 6> t9{1, 1, 1, 1, 1, 1};  // coefficients of x², y², z², xy, xz, yz
    std::array<int, 2> t10{1, 1};             // the non-zero eigenvalues of 9^-1 B
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT6(Paper& p);
void setT7(Paper& p);
void setT8(Paper& p);
void setT9(Paper& p);
void setT10(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T6score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT9(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT10(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 6 to 10 by box name.
void keyAnswers6to10(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 6
// The inner product of the shown vectors as a polynomial text in t ("2t+1",
// "-t", "5t").
std::string t6InnerProduct(const std::array<std::string, 6>& entries);
// The t that makes it 0, in lowest terms; "" when the entries hold no t
// with a non-zero coefficient.
std::string t6Key(const std::array<std::string, 6>& entries);
// The typed fraction, reduced, equals the key.
bool t6Right(std::string_view typed, const std::string& key);

// ------------------------------------------------------------ problem 7
// The eigenvalues as the sheet lists them: "2,-3,4".
std::string t7Shown(const std::array<int, 3>& lambda);
std::string t7Key(const std::array<int, 3>& lambda);

// ------------------------------------------------------------ problem 8
// Draws problem 8 from rnd::U() (also used for bank problem 28).
T8Params drawT8();
// The eigenvalue list, the exponent text, the coefficient texts of a and b
// as they stand before A and E ("+3", "-", "+").
std::array<std::string, 4> t8Texts(const T8Params& t);
// The determinant |f(A)|, then f(lambda_k) for k = 1..3, canonical.
std::array<std::string, 4> t8Key(const T8Params& t);

// ------------------------------------------------------------ problem 9
// The shown coefficient texts, as they stand before x², y², z², xy, xz, yz
// ("", "-3", "+", "+2").
std::array<std::string, 6> t9Shown(const std::array<int, 6>& c);
// The symmetric matrix of the form by rows.
std::array<std::string, 9> t9Key(const std::array<int, 6>& c);
// 5, 4, 2 or 0 by the number of right cells.
int t9Points(int rightCells);

// ------------------------------------------------------------ problem 10
// B = 9 Q diag(d1, d2, 0) Q with the fixed orthogonal Q: by rows.
std::array<long long, 9> t10Matrix(const std::array<int, 2>& d);
// Draws d1, d2 (-5..6, not 0) from rnd::U() until no entry of B is 0 (also
// used for bank problem 29).
std::array<int, 2> drawT10();
// The six coefficient texts of x², y², z² (" + c"), xy, xz, yz, as they
// stand before their letters ("-", "+5", " + c", "-4", ...).
std::array<std::string, 6> t10Shown(const std::array<long long, 9>& b);
std::string t10Key(const std::array<long long, 9>& b);
// The matrix of the form with the letter c in the corner, reduced to row
// echelon form by rows (polynomial texts in c; the last "c-8" reads c = 8).
// Entries of b are number texts; all "" when a pivot would be zero.
std::array<std::string, 9> t10Echelon(const std::array<std::string, 9>& b);

// Problems 7, 8 and 10 compare the typed text with the key text as it
// stands (ans::sameText).

}  // namespace ch5
