#pragma once
// Chapter-5 problems 16 to 17: parameters, generators, keys and scoring.
//   16 a map y = Ax of the plane, A = (a, c; 0, d), shown by the images of
//      unit vectors; asked: an eigenvalue, or the sign of the eigenvalues'
//      sum, of their product or of the trace;
//   17 the curve X^T A X = 1 of A = [a b; b a] with the eigenvalues
//      l1 = a + b > 0 and l2 = a - b; asked: the definiteness code and the
//      two semi-axes to three decimals.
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

// The parameters of problems 16 to 17 as drawn.
struct Problems16to17 {
    // A = (a, c; 0, d) row by row; the image of (x, y) is (a x + c y, d y).
    std::array<std::array<int, 2>, 2> T16Matrix{};
    int T16Kind = 0;  // the question asked, 1..4 (t16::Kind); 0 before the draw
    int T17Eig1 = 0;  // l1, 1..5
    int T17Eig2 = 0;  // l2, -7..-2 or 2..7, |l2| != l1; 0 before the draw
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT16(Paper& p);
void setT17(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T16score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T17score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 16 to 17 by box name.
void keyAnswers16to17(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 16
namespace t16 {

// The question, by the label Labch5T16(kind - 1) that asks it.
enum Kind { Eigenvalue = 1, SignOfSum = 2, SignOfProduct = 3, SignOfTrace = 4 };

// -1, 0 or 1.
int sign(long long n);

// The accepted value of a question on the eigenvalues a and d: kind 1 takes
// a or d (the key gives a), the others the sign.
int key(int a, int d, int kind);

// A typed answer read as a number or a fraction ("+2", "2.0", "4/2" are 2;
// "2/3", "5/0", an empty or non-numeric text are no answer) against the
// eigenvalues a and d.
bool right(int a, int d, int kind, std::string_view typed);

// The eigenvectors of A = (a, c; 0, d), a != d, c != 0, scaled to unit
// length: w1 of the larger eigenvalue, w2 of the smaller.
struct Eigen {
    double lambda1 = 0, lambda2 = 0;
    std::array<double, 2> w1{}, w2{};
};
Eigen eigen(const std::array<std::array<int, 2>, 2>& m);

}  // namespace t16

// ------------------------------------------------------------ problem 17
namespace t17 {

// The definiteness code of the form with the eigenvalues l1 > 0 and l2: 1
// positive definite, 3 indefinite.
int code(int l1, int l2);

// The semi-axis 1/sqrt(|l|) rounded half up to three decimals, in
// thousandths, and as the text a student types ("0.707", "1", "0.5").
long long semiAxisThousandths(int l);
std::string semiAxisText(int l);

// The entries a = (l1 + l2)/2 and b = (l1 - l2)/2 as the sheet shows them
// (".5", "-.5", "2.5", "-1").
std::string entryText(int twice);

// The points of three typed texts: the code (3) and each semi-axis (1; the
// second only when its value differs from the first). right[i] says which
// box earned.
int points(int l1, int l2, const std::array<std::string, 3>& typed, std::array<bool, 3>& right);

}  // namespace t17

}  // namespace ch5
