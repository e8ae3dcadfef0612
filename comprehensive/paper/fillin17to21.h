#pragma once
// Bank problems 17 to 21 of the comprehensive paper, the fill-in problems of
// areas 1 and 2: parameters, generators, keys and scoring.
//   17  the inversion number of a permutation      (chapter 1, problem 6)
//   18  the sign of a term of a 3rd-order determinant (chapter 1, problem 8)
//   19  a 3x3 determinant, b on the diagonal, a off it (chapter 1, problem 10)
//   20  |d A^-1| or |d A*| from the order and |A|  (chapter 2, problem 7)
//   21  X with AX = B, four boxes                  (chapter 2, problem 9)
// Each is its chapter problem on the same draw, asked for 6 points: the
// chapter's draw, key and box rule decide, the bank weighs them. Boxes 17 to
// 20 take the key's own text only ("+1", "01" and "1.0" are not "1"); the
// boxes of 21 take any fraction that reduces to the key.
#include <any>
#include <array>
#include <map>
#include <string>

#include "answers/answer.h"
#include "chapter1/paper/problems6to10.h"
#include "chapter2/paper/problems1to8.h"

namespace zh {

struct Paper;

// The parameters of problems 17 to 21 as drawn.
struct FillIn17to21 {
    ch1::T6Draw t17;           // the permutation of 1..n
    std::array<int, 4> t18{};  // the column indices p1, p2, p3 at 1..3
    ch1::T10Draw t19;          // a off the diagonal, b on it
    ch2::T7Draw t20;           // n, |A| = c, the factor d, "-1" or "*"
    std::array<int, 8> t21{};  // A then B of AX = B, by rows
};

void setzhT17(Paper& p);
void setzhT18(Paper& p);
void setzhT19(Paper& p);
void setzhT20(Paper& p);
void setzhT21(Paper& p);

int SetzhT17score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT18score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT19score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT20score(const Paper& p, const ans::Answers& a, ans::Score& s);
int SetzhT21score(const Paper& p, const ans::Answers& a, ans::Score& s);

// The keys, from the drawn parameters through the chapters' key functions.
std::string t17Key(const FillIn17to21& f);
std::string t18Key(const FillIn17to21& f);
std::string t19Key(const FillIn17to21& f);
std::string t20Key(const FillIn17to21& f);
std::array<std::string, 4> t21Key(const FillIn17to21& f);  // X = A^-1 B by rows

// Problem 21 by its number of wrong boxes: 6, 5, 4, 3, then 0 for four.
int t21Points(int wrong);

// The answers that earn every point, by box name.
void keyAnswers17to21(const Paper& p, std::map<std::string, std::string>& out);
// The input of bank problem k's solution window, of the type its chapter's
// paper gives that window; empty for another k.
std::any input17to21(const Paper& p, int k);

}  // namespace zh
