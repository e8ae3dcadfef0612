#pragma once
// Polynomials in the letters a..z with rational coefficients: the record
// duoxiangshi and its text form ("a^2-3ab+1/2", "2a-b-3", "x^10y^2").
// Terms stand in canonical order: descending lexicographic order of the
// exponents of a, b, .. z (a^2 before ab before a before b^2 before the
// constant), not by total degree.
//
// Records hold at most 30 terms. A text or a result that would need more, a
// text longer than 5000 characters once its exponents are written out, or a
// division by the zero polynomial gives the one-term record whose coefficient
// is kNoValue (polyText "NaN"), which matches no key; a kNoValue coefficient
// stays in every sum, product and quotient it enters.
#include <array>
#include <string>
#include <vector>

#include "algebra/fraction.h"

namespace alg {

inline constexpr int kMaxTerms = 30;

// Exponents of the letters: e[1] for a .. e[26] for z (e[0] unused).
using MonoVec = std::array<int, 27>;

struct duoxiangshi {
    int nTerm = 0;                            // terms 1..nTerm in use
    std::array<std::string, 31> coef{};       // coef[t]: signed FracStr ("+3",
                                              // "-2/5", "+1"), a bare sign "+"
                                              // or "-" for 1 / -1, "0" for
                                              // the zero polynomial
    std::array<std::string, 31> mono{};       // mono[t]: sorted letters, each
                                              // repeated by its exponent
                                              // ("aab"); "" for a constant
    std::array<MonoVec, 31> expo{};           // expo[t][k]: exponent of letter k
};

// Exponent vector last computed by monoExps (scratch, read right after).
inline MonoVec MonoExp{};

// The record of a polynomial text, in canonical order. "0" gives the zero
// polynomial (one term "0", empty mono); so does "".
duoxiangshi polyParse(const std::string& s);

// The record written out: no blanks, terms in record order, a coefficient 1 or
// -1 written as its sign alone before letters, no leading "+"; "0" for a
// record without terms.
std::string polyText(const duoxiangshi& p);

// Exchange sort into canonical order, in place; also returns the sorted copy.
duoxiangshi polySort(duoxiangshi& p);

// Sets MonoExp[1..26] to the counts of the letters a..z in s (other
// characters ignored) and returns it.
const MonoVec& monoExps(const std::string& s);

// "a^2bc" for a = 2, b = 1, c = 1; "" for all zeros.
std::string monoText(const MonoVec& e);
// "aabc" for the same vector (negative entries give nothing).
std::string monoLetters(const MonoVec& e);
// The bytes of s in ascending order ("cab" -> "abc").
std::string sortLetters(const std::string& s);

duoxiangshi polyAdd(const duoxiangshi& p, const duoxiangshi& q);
duoxiangshi polyMul(const duoxiangshi& p, const duoxiangshi& q);
// Quotient of the long division of p by q by leading terms; the remainder is
// dropped, and the division stops at the first leading term that q's leading
// term does not divide (polyDiv(a, b) has no terms and prints "0"). A constant
// q multiplies every coefficient by 1/q; p equal to q (same texts) gives 1.
duoxiangshi polyDiv(const duoxiangshi& p, const duoxiangshi& q);

// nTerm = 1, coef "0" and an empty mono.
bool polyIsZero(const duoxiangshi& p);
// s1 comes before s2 in byte order or equals it.
bool monoLessEq(const std::string& s1, const std::string& s2);
// No entry 1..26 is negative.
bool monoNonNeg(const MonoVec& e);

}  // namespace alg
