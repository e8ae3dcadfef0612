#pragma once
// Chapter-2 problems 1 to 8: parameters, generators, keys and scoring.
//
// The keys are functions of the drawn numbers; the generator writes a key's
// text into its hidden label and the scorer asks the same function again, so
// the hidden label and the verdict cannot disagree. The comprehensive test
// reuses the key functions and the box rules for its bank problems 3, 4 and
// 20 with numbers of its own.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch2 {

struct Paper;

// The parameters of problems 1 to 8 as drawn.
struct Problems1to8 {
    // 1: A is m x n, B is p x q ({m, n, p, q}); the sum A + B or the product AB.
    std::array<int, 4> t1Shape{};
    bool t1Sum = false;
    // 2: A = [[a11, a12], [a21, a22]] as shown.
    std::array<long long, 4> t2A{};
    // 3: the superscript ("-1" or "T") and whether the right side is B^s A^s.
    std::string t3Sup = "T";
    bool t3BFirst = false;
    // 4: A is d1 x d2, B is d3 x d4.
    std::array<int, 4> t4Shape{};
    // 5: the order of the antisymmetric matrix.
    int t5Order = 0;
    // 6: a(i, j) row by row (both matrices show them); x stands in the left
    // matrix at t6X (0..5), y in the right one at t6Y (0..5).
    std::array<int, 6> t6A{};
    int t6X = 0;
    int t6Y = 0;
    // 7: |k A^s| for A of order n with |A| = d; s is "-1" (inverse) or "*".
    int t7N = 2;
    int t7Det = 1;
    int t7K = 1;
    bool t7Inverse = true;
    // 8: A then B row by row, and the combination a A - b B or a A + b B.
    std::array<int, 8> t8E{};
    int t8A = 2;
    int t8B = 2;
    bool t8Minus = true;
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT1(Paper& p);
void SetT2(Paper& p);
void SetT3(Paper& p);
void SetT4(Paper& p);
void SetT5(Paper& p);
void setT6(Paper& p);
void setT7(Paper& p);
void setT8(Paper& p);

// The draws of problems 3 and 4, which bank problems 3 and 4 draw alike.
// 3: the superscript ("-1" or "T"), then whether the right side is B^s A^s.
struct T3Draw {
    std::string sup = "T";
    bool bFirst = false;
};
T3Draw drawT3();
// 4: {d1, d3, d3, d1} with each side 2..8, square of one order ({d1, d1, d1,
// d1}) on half of the draws.
std::array<int, 4> drawT4Shape();

// The draw of problem 7 from rnd::U(): the order, |A| (not 0), the factor k
// (not 0) and the superscript. Also bank problem 20's draw.
struct T7Draw {
    int n = 2;
    int det = 1;
    int k = 1;
    bool inverse = true;
};
T7Draw drawT7();

// ---------------------------------------------------------------- keys
// True/false keys are "1" (the statement holds) or "0".

// A + B is defined for equal shapes, AB when A's columns match B's rows.
std::string t1Key(const std::array<int, 4>& shape, bool sum);
// AB = O forces B = O exactly when A is invertible.
std::string t2Key(const std::array<long long, 4>& a);
// (AB)^s = B^s A^s holds for both superscripts; A^s B^s does not in general.
std::string t3Key(bool bFirst);
// |AB| = |A||B| needs A and B square of one order ({d1, d2, d3, d4}).
std::string t4Key(const std::array<int, 4>& shape);
// An antisymmetric matrix of odd order is singular; of even order it need not be.
std::string t5Key(long long order);
// The values of x and y: the numbers facing them in the other matrix.
std::array<std::string, 2> t6Key(const std::array<int, 6>& a, int x, int y);
// |k A^-1| = k^n / |A| in lowest terms, |k A*| = k^n |A|^(n-1) exactly.
std::string t7Key(long long n, long long det, long long k, bool inverse);
// a A - b B or a A + b B, row by row.
std::array<std::string, 4> t8Key(const std::array<int, 8>& e, int a, int b, bool minus);

// Caption forms shared with the comprehensive paper and the solution windows.
std::string t1ShapeText(int rows, int cols);  // "3 * 4"
std::string t1OperationText(bool sum);        // "A + B" or "A B"
std::string t4ShapeText(int rows, int cols);  // "3*4"
// The entries of the left then the right matrix, x and y in their places.
std::array<std::string, 12> t6Shown(const std::array<int, 6>& a, int x, int y);
std::string t7FactorText(long long k);        // "" for 1, "-" for -1, else plain
std::string t7SuperscriptText(bool inverse);  // "-1" or "*"
std::string t8CombinationText(int a, int b, bool minus);  // "3A - 2B"

// ---------------------------------------------------------------- box rules
// A true/false box or a fill-in box against its key text: right only when the
// box text (normalised, trimmed) is the key exactly; an empty box never is.
bool exactRight(std::string_view boxText, std::string_view key);
// Problem 6 by its two verdicts: 5, 3 or 0 points.
int t6Points(bool xRight, bool yRight);
// Problem 8 by its number of wrong boxes: 5, 4, 3, 2, then 0 for four.
int t8Points(int wrong);

// The points of each problem; each marks the boxes it reads in s.
int scoreT1(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT2(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT3(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT4(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT5(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT6(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT7(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT8(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 1 to 8 by box name.
void keyAnswers1to8(const Paper& p, std::map<std::string, std::string>& out);

}  // namespace ch2
