#pragma once
// Exact rational numbers carried as text (FracStr): "0", "7", "-7", "3/4",
// "-1/2" -- lowest terms, sign in front, no blanks, no leading zeros.
// Keys, typed answers, matrix entries and polynomial coefficients are such
// texts, and two values are compared by comparing their reduced texts.
//
// Arithmetic is exact in 64-bit integers with checked operations. A text the
// routines cannot take exactly (a zero denominator, a part beyond the 64-bit
// range, ...) yields kNoValue, which is never the text of a key and stays
// kNoValue through any further fraction, matrix or polynomial arithmetic.
#include <string>

namespace alg {

// The value of a text: blanks, tabs and line feeds are dropped wherever they
// stand, then an optional sign, digits with at most one decimal point and an
// optional exponent ("e"/"E") are read up to the first character that cannot
// continue the number; "&H" and "&O" introduce hexadecimal and octal digits
// (read as non-negative values, no wrap-around). No leading number: value 0.
// So the value of "3/4" is 3, of "1 2" is 12, of "- 4" is -4, of "--3" is 0.
struct Value {
    bool found = false;      // the text starts with a number
    bool alone = false;      // found, and nothing but blanks follows it
                             // ("3 " yes; "3/4", "5/0", "3abc" no)
    double num = 0;          // its 64-bit floating-point value; 0 without a
                             // number, +-inf beyond the floating-point range
    bool whole = false;      // found and exactly a whole number, of any size
                             // ("2", "2.0", "1e3", "&H10"; not "2.5")
    bool fits = false;       // whole and inside the 64-bit range ...
    long long integer = 0;   // ... then this is the value exactly
    bool exact = false;      // found and exactly numer/denom (64-bit parts,
    long long numer = 0;     // lowest terms, denom > 0): "2.5" is 5/2
    long long denom = 1;
};
Value val(const std::string& s);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Values beyond the 64-bit range saturate; NaN gives 0.
long long nearest(double x);

// The text that matches no key (see above), and the test for it: any text
// that contains it counts as no value.
inline constexpr const char* kNoValue = "NaN";
bool isNoValue(const std::string& s);

// Canonical form of s when s contains "/"; "0" when value(s) is 0; otherwise
// s without leading and trailing blanks and nothing else changed ("+3",
// "03" and "2.50" come back as they are). The denominator is the value of
// everything after the first "/" ("4/6/8" gives "2/3"). A zero denominator
// ("5/0", "0/0", "3/") gives kNoValue.
std::string fracReduce(const std::string& s);

// fracReduce of a + b * k (k = "1" adds b, "-1" subtracts it). An empty or
// non-numeric operand counts as 0, so a running sum may start from "".
std::string fracAddMul(const std::string& a, const std::string& b, const std::string& k);

// fracReduce of a * b ("0" when either numerator is 0); fracMul(x, "-1")
// negates.
std::string fracMul(const std::string& a, const std::string& b);

// Euclid's remainder loop; the remainder takes the dividend's sign, so
// gcd(4, -6) = -2, gcd(a, 0) = a, gcd(0, 0) = 0.
long long gcd(long long a, long long b);

// nearest(value(s)): the numerator.
long long fracNum(const std::string& s);
// nearest(value of the text after the first "/") when s contains "/", else 1.
long long fracDen(const std::string& s);

}  // namespace alg
