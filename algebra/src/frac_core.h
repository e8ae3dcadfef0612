#pragma once
// Exact rationals behind the fraction texts. Every operation is checked: a
// result that leaves the 64-bit range reports failure instead of wrapping.
#include <string>
#include <string_view>

#include "algebra/fraction.h"

namespace alg::core {

// n / d in lowest terms, d > 0, |n| and d at most 2^63 - 1 (so negation is
// always safe).
struct Q {
    long long n = 0;
    long long d = 1;
    bool zero() const { return n == 0; }
    bool whole() const { return d == 1; }
    bool operator==(const Q&) const = default;
};

bool make(__int128 n, __int128 d, Q& out);
bool add(const Q& a, const Q& b, Q& out);
bool mul(const Q& a, const Q& b, Q& out);
bool div(const Q& a, const Q& b, Q& out);
inline Q neg(const Q& a) { return {-a.n, a.d}; }
inline Q absq(const Q& a) { return {a.n < 0 ? -a.n : a.n, a.d}; }
inline Q whole(long long n) { return {n, 1}; }
// nearest(q) halves to even.
long long nearestQ(const Q& q);

// The value of a text (see alg::Value), with the exact rational when it has
// 64-bit parts.
struct Reading {
    bool found = false;
    double num = 0;
    bool whole = false;
    bool exact = false;
    Q q;
    size_t end = 0;  // just past the number's last character
};
Reading readValue(std::string_view s);
// The value of a text, as the routines compare and test it.
inline double valueOf(const std::string& t) { return readValue(t).num; }

// Both parts of a fraction text as the arithmetic reads them: numerator =
// value of the text before the first "/", denominator = value of the rest
// (1 without "/"). bad: no value, or a part that is not an exact 64-bit
// rational, or a zero denominator.
struct Parts {
    bool bad = false;
    bool slash = false;
    Q n;
    Q d{1, 1};
};
Parts readParts(std::string_view s);

// A fraction text result: bad, or text(n) [+ "/" + text(d) when d != 1].
struct Frac {
    bool bad = false;
    Q n;
    Q d{1, 1};
};
inline Frac badFrac() { return {true, {}, {1, 1}}; }
// Steps 4-10 of fracReduce on parts n != 0, d != 0.
Frac reduceParts(const Q& n, const Q& d);
// fracMul and fracAddMul on parsed operands.
Frac mulParts(const Parts& a, const Parts& b);
Frac addMulParts(const Parts& a, const Parts& b, const Parts& k);
std::string toText(const Frac& f);
// fracReduce(toText(f)), without reading the text back when it is canonical.
std::string reducedText(const Frac& f);
// fracReduce(fracMul(a, b)) and fracReduce(fracAddMul(a, b, k)).
inline std::string mulReduced(std::string_view a, std::string_view b) {
    return reducedText(mulParts(readParts(a), readParts(b)));
}
inline std::string addMulReduced(std::string_view a, std::string_view b, std::string_view k) {
    return reducedText(addMulParts(readParts(a), readParts(b), readParts(k)));
}
// text(x): digits for a whole number; a decimal (always with "." or an
// exponent) otherwise.
std::string numText(const Q& q);
// Blanks off both ends (blanks only, like the program's trim).
std::string_view trimBlanks(std::string_view s);

// Assigned from a string rather than a literal: GCC 12 warns falsely
// (-Wrestrict) on one-character literal assignments inlined where it is used.
inline const std::string kZero = "0";

}  // namespace alg::core
