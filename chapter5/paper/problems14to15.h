#pragma once
// Chapter-5 problems 14 to 15: parameters, generators, keys and scoring.
//   14    a symmetric matrix from its eigenvalues and eigenvectors;
//   15    the values of a that make a quadratic form positive definite.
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

// The parameters of problems 14 to 15 as drawn.
struct Problems14to15 {
    int t14Variant = 1;                  // which orthogonal matrix Q (1..3)
    std::array<long long, 3> t14Eigen{}; // lambda1..lambda3 as shown
    std::array<long long, 9> t15M{};     // the positive definite M by rows; M12 is the hidden a
};

// The generators, in the order generate() runs them: each draws from
// rnd::U() as its problem lists the draws and writes its captions.
void setT14(Paper& p);
void setT15(Paper& p);

// The points of each problem; each marks the boxes it reads in s.
int T14score(const Paper& p, const ans::Answers& a, ans::Score& s);
int T15score(const Paper& p, const ans::Answers& a, ans::Score& s);

// Key answers of problems 14 to 15 by box name.
void keyAnswers14to15(const Paper& p, std::map<std::string, std::string>& out);

// ------------------------------------------------------------ problem 14

// Problem 14 as drawn: the orthogonal matrix Q (1..3) and lambda1..lambda3.
struct T14Draw {
    int variant = 1;
    std::array<long long, 3> eigen{};
};
// Problem 14's draw (also bank problem 44): the variant, then the
// eigenvalues 1..3 with at least one negative, scaled by 9 or 25.
T14Draw drawT14();
// The orthogonal matrix of a variant (1..3) by rows, as fraction texts.
std::array<std::string, 9> t14Q(int variant);
// r, the common denominator of Q: "3" or "5".
std::string t14Root(int variant);
// A = Q diag(eigen) Q^-1 by rows, canonical texts.
std::array<std::string, 9> t14Key(const std::array<std::string, 3>& eigen, const std::array<std::string, 9>& q);
// The hidden key labels LabT14Jd(0..20): the eigenvalues, Q by rows, A by
// rows.
std::array<std::string, 21> t14KeyLabels(const std::array<std::string, 3>& eigen,
                                         const std::array<std::string, 9>& q);
// The shown parameters LabT21401(1), (3), (4), (10..15): the eigenvalues,
// then p1 and p2 top to bottom (columns 1 and 2 of Q times r).
std::array<std::string, 9> t14Shown(int variant, const std::array<long long, 3>& eigen);
// All nine typed entries equal the key's (trimmed, exact text).
bool t14Right(const std::array<std::string, 9>& typed, const std::array<std::string, 9>& key);

// ------------------------------------------------------------ problem 15

// Problem 15's draw (also bank problem 45): M = P P^T by rows for an
// invertible P, no entry 0, with a whole sqrt(M11 M22) and a square
// discriminant, so that every bound of the range is a fraction.
std::array<long long, 9> drawT15();
// The worked solution of problem 15 from the form's matrix F by rows, as the
// key labels LabT15Jd(0..8) hold it: integers, "a" at indexes 1 and 3.
//   second order   F11 F22 - a^2 > 0   gives  -s < a < s
//   third order    A a^2 + B a + C > 0 gives  lower < a < upper
// and the answer is the intersection lo < a < hi. Every bound is exact.
struct T15Solution {
    std::string p2;            // F11 F22
    std::string s;             // its square root
    std::string A, B, C;       // the coefficients of the third-order minor
    std::string lower, upper;  // the roots of A a^2 + B a + C
    std::string lo, hi;        // the bounds of the answer
    std::string key() const { return lo + "<a<" + hi; }  // "-4<a<12/19"
};
// None when F holds no such problem: an entry that is no integer (or beyond
// +-10000), no "a" in its places, a non-square F11 F22 or discriminant, a
// third-order minor without a maximum, or an empty range.
std::optional<T15Solution> t15Solve(const std::array<std::string, 9>& f);
// The key text; "" when t15Solve gives none.
std::string t15Key(const std::array<std::string, 9>& f);
// The typed range with every blank removed equals the key; an empty key
// matches nothing.
bool t15Right(std::string_view typed, const std::string& key);
// The key labels LabT15Jd(0..8) of a drawn M.
std::array<std::string, 9> t15KeyLabels(const std::array<long long, 9>& m);
// The shown coefficients LabT2902(32), (36), (39), (44), (46): of x^2, y^2,
// z^2, xz and yz.
std::array<std::string, 5> t15Coefficients(const std::array<long long, 9>& m);

}  // namespace ch5
