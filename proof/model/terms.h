#pragma once
// Numbers and linear combinations in a formula as a textbook prints them:
// "3\alpha_1 - \alpha_3", not "+3\alpha_1 +0\alpha_2 -1\alpha_3"; "A^2 + A",
// "E - A", "R(E)". Every document that fills in drawn numbers writes them
// through these two, so no filled line can print otherwise. They are the
// program's one term writer (algebra/terms.h) in formula markup.
#include <string>
#include <vector>

namespace proof {

// One term: the coefficient and what it multiplies (formula markup, such as
// "\alpha_1" or "A^2"; empty for a number on its own).
struct Term {
    long long coefficient;
    std::string symbol;
};

// The terms in their order, zero terms left out, a coefficient 1 dropped, the
// first term's sign only when it is negative; "0" when nothing is left. A
// leading minus is braced with its term ("{-3E} + A"): it stays a sign after
// a word or a blank as well as after "=" or "(".
std::string combination(const std::vector<Term>& terms);

// A whole number standing on its own: "3", "{-10}" (a sign, not a spaced
// minus, also in "若 {-10} 不是").
std::string number(long long n);

}  // namespace proof
