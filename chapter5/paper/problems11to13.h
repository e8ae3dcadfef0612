#pragma once
// Chapter-5 problems 11 to 13: parameters, generators, keys and scoring.
//   11    eigenvalues and eigenvectors;
//   12    x and y that make two matrices similar;
//   13    diagonalising a matrix: P and the diagonal.
// All three show a matrix A = P D P^-1 built from three distinct small
// eigenvalues and an integer P whose inverse is an integer matrix too, so A,
// its eigenvalues and the columns of P are small integers.
// Keys are functions of plain values and the box rules take the typed text
// and the key, so the comprehensive test can put its bank draws through the
// same rules.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "answers/answer.h"

namespace ch5 {

struct Paper;

using Texts3 = std::array<std::string, 3>;
using Matrix3 = std::array<std::string, 9>;  // by rows: (i, j) at 3i + j

// A drawn similarity A = P D P^-1; every entry a canonical integer text.
struct Similar {
    Texts3 d;   // the diagonal of D: the eigenvalues
    Matrix3 P;  // det P = 1 or -1
    Matrix3 Q;  // P^-1
    Matrix3 A;
};

// The parameters of problems 11 to 13 as drawn.
struct Problems11to13 {
    Similar t11;
    Similar t12;
    int t12X = 4;  // the entry of A shown as "x": 4, 5 or 7 (A(2,2), A(2,3), A(3,2))
    int t12Y = 9;  // the entry of B's diagonal shown as "y": 9 or 10 (B(1,1), B(2,2))
    Similar t13;
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT11(Paper& p);
void setT12(Paper& p);
void setT13(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T11score(const Paper& p, const ans::Answers& a, ans::Score& s);
int scoreT12(const Paper& p, const ans::Answers& a, ans::Score& s);
int T13score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 11 to 13 by box name.
void keyAnswers11to13(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ the similarity

// Three eigenvalues drawn from 1..3 with a drawn sign pattern, then made
// distinct (repairEigenvalues).
Texts3 drawEigenvalues();
// Equal values made distinct by replacing them with "4" (or "-1" / "1"):
// (2, 2, 2) gives (2, -1, 4), (-1, -1, -1) gives (-1, 1, 4), (1, 2, 2)
// gives (1, 4, 2). Distinct values stay as they are.
Texts3 repairEigenvalues(Texts3 d);
// P drawn entry by entry as Fix(7u - 3) until it is invertible with an
// integer inverse, and A = (P D) P^-1.
Similar drawSimilar(const Texts3& d);
// (P D) Q with the fraction routines.
Matrix3 similarProduct(const Matrix3& P, const Texts3& d, const Matrix3& Q);
// Problem 11's draw (also bank problem 41): the eigenvalues, then P until A
// has at least five non-zero entries.
Similar drawT11();

// A typed entry of a vector or a matrix: an integer, a decimal or a fraction,
// whole-text, as its exact canonical fraction text ("0.5" gives "1/2", "-0"
// gives "0"); none for anything else ("abc", "2x", "1/0", "", overflow).
std::optional<std::string> component(std::string_view typed);

// ------------------------------------------------------------ problem 11

// LabT11Jd(0..11): the eigenvalues, then column k of P at 3k..3k+2.
std::array<std::string, 12> t11Key(const Similar& s);

// The verdict on problem 11's boxes TxtT2(19..30) as typed, in box order:
// e1, the three components of v1, e2, v2, e3, v3. An eigenvalue earns 1 when
// it is one of d and no earlier box holds the same text; its vector earns 2
// more when it is a non-zero vector v with A v = e v.
struct T11Verdict {
    int points = 0;
    std::array<bool, 3> value{};
    std::array<bool, 3> vector{};
};
T11Verdict t11Judge(const Matrix3& A, const Texts3& d, const std::array<std::string, 12>& typed);

// ------------------------------------------------------------ problem 12

// Problem 12 as drawn: the similarity, the entry of A shown as "x" and the
// entry of B's diagonal shown as "y".
struct T12Draw {
    Similar s;
    int xAt = 4;
    int yAt = 9;
};
// Problem 12's draw (also bank problem 42): the eigenvalues, then P and the
// places of x and y until det A depends on x and exactly one (x, y) makes
// the two matrices similar.
T12Draw drawT12();

// Whether A's 2x2 minor without the row and column of entry `xAt` is not 0:
// only then does det A depend on x.
bool t12MinorNonZero(const Matrix3& A, int xAt);
// Whether "A with x at xAt has the characteristic polynomial of D with y at
// yAt" has exactly one solution (x, y).
bool t12Unique(const Matrix3& A, int xAt, const Texts3& d, int yAt);
// LabT21202(0..11): A by rows with "x" at xAt, then D's diagonal with "y" at yAt.
std::array<std::string, 12> t12Shown(const Similar& s, int xAt, int yAt);
// The values of x and y.
std::array<std::string, 2> t12Key(const Similar& s, int xAt, int yAt);
// 5 for each right box, 9 for both.
struct T12Verdict {
    int points = 0;
    bool x = false;
    bool y = false;
};
T12Verdict t12Judge(std::string_view x, std::string_view y, const std::array<std::string, 2>& key);

// ------------------------------------------------------------ problem 13

// LabT13Jd(0..11): the eigenvalues, then P by rows.
std::array<std::string, 12> t13Key(const Similar& s);

// The verdict on problem 13's boxes TxtT2(33..44) as typed: P by rows, then
// B's diagonal. Each diagonal box that is one of d earns 1 (repeats count);
// a full right diagonal earns 3, and 6 more with a P of readable entries for
// which P B P^-1 = A.
struct T13Verdict {
    int points = 0;
    std::array<bool, 3> diagonal{};
    bool P = false;
};
T13Verdict t13Judge(const Matrix3& A, const Texts3& d, const std::array<std::string, 12>& typed);

}  // namespace ch5
