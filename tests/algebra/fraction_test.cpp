// Fraction texts: the reduction, arithmetic and value tables, plus the
// zero-denominator and range cases that must match no key.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "algebra/fraction.h"

namespace {

struct Case1 {
    std::string in, out;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it; the angle
// brackets make blanks at the ends visible.
void PrintTo(const Case1& c, std::ostream* os) { *os << "<" << c.in << ">"; }

class FracReduceTable : public ::testing::TestWithParam<Case1> {};

TEST_P(FracReduceTable, GivesCanonicalText) {
    EXPECT_EQ(alg::fracReduce(GetParam().in), GetParam().out) << "input <" << GetParam().in << ">";
}

// A text without a slash keeps its spelling, so 2.50 and 02 stay, while one with no leading number
// gives 0. Blanks are dropped before reading: "1 2/3" is 12/3, hence 4, not a mixed number. In
// 4/6/8 the denominator reads as 6, giving 2/3. The sign always ends up on the numerator.
INSTANTIATE_TEST_SUITE_P(
    Table, FracReduceTable,
    ::testing::Values(Case1{"0", "0"}, Case1{"", "0"}, Case1{"abc", "0"}, Case1{"0/5", "0"},
                      Case1{"-0/3", "0"}, Case1{"7", "7"}, Case1{" 3 ", "3"}, Case1{"+3", "+3"},
                      Case1{"2.50", "2.50"}, Case1{"3abc", "3abc"}, Case1{"6/4", "3/2"},
                      Case1{"12/18", "2/3"}, Case1{"4/2", "2"}, Case1{"2/4", "1/2"},
                      Case1{"-2/4", "-1/2"}, Case1{"3/3", "1"}, Case1{"-3/3", "-1"},
                      Case1{"3/-4", "-3/4"}, Case1{"-3/-4", "3/4"}, Case1{"-6/-4", "3/2"},
                      Case1{"5/1", "5"}, Case1{"-5/1", "-5"}, Case1{"3 / 4", "3/4"},
                      Case1{"1 2/3", "4"}, Case1{"4/6/8", "2/3"}, Case1{"02", "02"},
                      Case1{" -2/4", "-1/2"}, Case1{"6/3", "2"}, Case1{"- 4/ 6", "-2/3"},
                      // Beyond 32 bits the arithmetic stays exact.
                      Case1{"4294967296/8589934592", "1/2"},
                      Case1{"9223372036854775807/3", "9223372036854775807/3"}));

// A zero denominator is no fraction: it never reduces to a key (not even "0").
TEST(FracReduce, ZeroDenominatorMatchesNoKey) {
    // An empty denominator, as in "3/", counts as zero, and a zero numerator does not rescue the
    // text.
    for (const char* s : {"2/0", "5/0", "0/0", "-3/0", "3/", "0/", "abc/0", "7/0.0"})
        EXPECT_EQ(alg::fracReduce(s), alg::kNoValue) << s;
}

// Parts beyond the 64-bit range match no key; no-slash texts come back trimmed.
TEST(FracReduce, PartsBeyondRangeMatchNoKey) {
    EXPECT_EQ(alg::fracReduce("1e400/3"), alg::kNoValue);
    EXPECT_EQ(alg::fracReduce("3/1e400"), alg::kNoValue);
    // Twenty nines still fit a double, so this catches a range check that looks for infinity
    // alone.
    EXPECT_EQ(alg::fracReduce("99999999999999999999/3"), alg::kNoValue);
    EXPECT_EQ(alg::fracReduce(" 1e400 "), "1e400");
    // The marker survives another reduction, so a failed step stays visible in whatever is
    // computed from it.
    EXPECT_EQ(alg::fracReduce(alg::kNoValue), alg::kNoValue);
}

// Non-whole parts come only from typed decimals: the result may be any text
// without blanks, but it must not look like a key unless its value is whole.
TEST(FracReduce, DecimalPartsPrintAsDecimals) {
    EXPECT_EQ(alg::fracReduce("1.5/3"), "1.5/3");
    EXPECT_EQ(alg::fracReduce("2.5/2"), "1.25");
    EXPECT_EQ(alg::fracReduce("6/1.5"), "4");
    // The quotient 2.666... has no finite decimal, so the test pins just what keeps it apart from
    // a key: no blank, and a dot.
    const std::string t = alg::fracReduce("4/1.5");
    EXPECT_EQ(t.find(' '), std::string::npos);
    EXPECT_NE(t.find('.'), std::string::npos) << t;
}

struct Case3 {
    std::string a, b, k, out;
};

void PrintTo(const Case3& c, std::ostream* os) { *os << c.a << " + " << c.b << " * " << c.k; }

class FracAddMulTable : public ::testing::TestWithParam<Case3> {};

TEST_P(FracAddMulTable, Adds) {
    const auto& c = GetParam();
    EXPECT_EQ(alg::fracAddMul(c.a, c.b, c.k), c.out) << c.a << " + " << c.b << " * " << c.k;
}

// The result is a + b * k in lowest terms: 1/6 + 1/10 is 16/60, hence 4/15. With k = -1 it
// subtracts, and an empty text counts as 0. One operand without a value makes the whole result
// NaN.
INSTANTIATE_TEST_SUITE_P(
    Table, FracAddMulTable,
    ::testing::Values(Case3{"1/2", "1/3", "1", "5/6"}, Case3{"2/3", "1/6", "1", "5/6"},
                      Case3{"1/4", "3/4", "1", "1"}, Case3{"1/2", "1/2", "-1", "0"},
                      Case3{"3", "2", "-1", "1"}, Case3{"5", "7", "0", "5"},
                      Case3{"", "2/3", "3", "2"}, Case3{"-1/2", "1/2", "-1", "-1"},
                      Case3{"1/6", "1/10", "1", "4/15"}, Case3{"3/-4", "1", "1", "1/4"},
                      Case3{"2147483647", "2147483647", "1", "4294967294"},
                      Case3{"1/2", "5/0", "1", "NaN"}, Case3{"1/0", "1", "1", "NaN"},
                      Case3{"NaN", "1", "1", "NaN"}));

struct Case2 {
    std::string a, b, out;
};

void PrintTo(const Case2& c, std::ostream* os) { *os << c.a << " * " << c.b; }

class FracMulTable : public ::testing::TestWithParam<Case2> {};

TEST_P(FracMulTable, Multiplies) {
    const auto& c = GetParam();
    EXPECT_EQ(alg::fracMul(c.a, c.b), c.out) << c.a << " * " << c.b;
}

// The square of 3037000499 is the largest that fits a signed 64-bit integer. The square of
// 4294967296 is 2^64, which would wrap to 0 in 64 bits, so it must give NaN instead.
INSTANTIATE_TEST_SUITE_P(
    Table, FracMulTable,
    ::testing::Values(Case2{"2/3", "3/4", "1/2"}, Case2{"-2/3", "-3/2", "1"},
                      Case2{"-1/2", "2", "-1"}, Case2{"0", "5", "0"}, Case2{"5", "", "0"},
                      Case2{"1.5", "2", "3"}, Case2{" 3/4", "-1", "-3/4"},
                      Case2{"3037000499", "3037000499", "9223372030926249001"},
                      Case2{"4294967296", "4294967296", "NaN"}, Case2{"2", "1/0", "NaN"}));

TEST(Gcd, FollowsTheRemainderLoop) {
    EXPECT_EQ(alg::gcd(12, 18), 6);
    EXPECT_EQ(alg::gcd(0, 5), 5);
    EXPECT_EQ(alg::gcd(7, 0), 7);
    // The pairs run (4, -6), (-6, 4), (4, -2), (-2, 0). A C++ remainder takes the sign of the
    // dividend, so the result can be negative and callers must not assume otherwise.
    EXPECT_EQ(alg::gcd(4, -6), -2);
    EXPECT_EQ(alg::gcd(0, 0), 0);
    // Dividing the smallest long long by -1 overflows, which makes a plain % undefined here and a
    // trap on some processors.
    EXPECT_EQ(alg::gcd(std::numeric_limits<long long>::min(), -1), -1);
}

TEST(FracParts, NumeratorAndDenominator) {
    EXPECT_EQ(alg::fracNum("-3/4"), -3);
    EXPECT_EQ(alg::fracDen("-3/4"), 4);
    EXPECT_EQ(alg::fracNum("5"), 5);
    EXPECT_EQ(alg::fracDen("5"), 1);
    EXPECT_EQ(alg::fracNum(""), 0);
    EXPECT_EQ(alg::fracNum("2.5"), 2);
    // The numerator is rounded by itself, 3.5 to the even 4; rounding the value 1.75 would give 2.
    EXPECT_EQ(alg::fracNum("3.5/2"), 4);
    EXPECT_EQ(alg::fracDen("1e3/77"), 77);  // the whole rest is the denominator
    EXPECT_EQ(alg::fracNum("1e400"), std::numeric_limits<long long>::max());
}

TEST(Nearest, HalvesToEven) {
    EXPECT_EQ(alg::nearest(2.5), 2);
    EXPECT_EQ(alg::nearest(3.5), 4);
    EXPECT_EQ(alg::nearest(-2.5), -2);
    EXPECT_EQ(alg::nearest(-3.5), -4);
    EXPECT_EQ(alg::nearest(0.5), 0);
    EXPECT_EQ(alg::nearest(2.4999), 2);
    // Converting a double beyond the range of long long is undefined, so the result is clamped
    // first.
    EXPECT_EQ(alg::nearest(1e300), std::numeric_limits<long long>::max());
    // The lower clamp is -max, one above the smallest long long, so negating a clamped result
    // cannot overflow.
    EXPECT_EQ(alg::nearest(-INFINITY), -std::numeric_limits<long long>::max());
    EXPECT_EQ(alg::nearest(NAN), 0);
}

struct ValCase {
    std::string in;
    bool found;
    double num;
    // False when no number is found. It follows the number as written: 1e-400 underflows to 0 in
    // num but is not whole, while 1e400 is whole although num is infinite.
    bool whole;
    // True when the number is whole and also lies in the long long range; 2.5 fails the first
    // condition, 1e20 the second.
    bool fits;
};

void PrintTo(const ValCase& c, std::ostream* os) { *os << "<" << c.in.substr(0, 20) << ">"; }

class ValTable : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTable, ReadsTheLeadingNumber) {
    const auto& c = GetParam();
    const alg::Value v = alg::val(c.in);
    EXPECT_EQ(v.found, c.found) << "<" << c.in << ">";
    EXPECT_EQ(v.num, c.num) << "<" << c.in << ">";
    EXPECT_EQ(v.whole, c.whole) << "<" << c.in << ">";
    EXPECT_EQ(v.fits, c.fits) << "<" << c.in << ">";
}

// Reading skips blanks even inside a number, so "1 2" is 12, and stops at the first character that
// cannot continue it: "2e+" gives 2, "3,5" gives 3. The prefixes &H and &O switch to hexadecimal
// and octal, so &O17 is 8 + 7 = 15, but a prefix without digits is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, ValTable,
    ::testing::Values(ValCase{"", false, 0, false, false}, ValCase{"abc", false, 0, false, false},
                      ValCase{"3/4", true, 3, true, true}, ValCase{"1 2", true, 12, true, true},
                      ValCase{"- 4", true, -4, true, true}, ValCase{"--3", false, 0, false, false},
                      ValCase{"+5", true, 5, true, true}, ValCase{"2.5", true, 2.5, false, false},
                      ValCase{"2.0", true, 2, true, true}, ValCase{".5", true, 0.5, false, false},
                      ValCase{"1e3", true, 1000, true, true}, ValCase{"1.5e1", true, 15, true, true},
                      ValCase{"2e", true, 2, true, true}, ValCase{"2e+", true, 2, true, true},
                      ValCase{"1.2.3", true, 1.2, false, false},
                      ValCase{"&H7FFFFFFF", true, 2147483647, true, true},
                      ValCase{"&hff", true, 255, true, true}, ValCase{"&O17", true, 15, true, true},
                      ValCase{"&H", false, 0, false, false}, ValCase{"&", false, 0, false, false},
                      ValCase{"\t7\n", true, 7, true, true}, ValCase{"01", true, 1, true, true},
                      ValCase{"3,5", true, 3, true, true}, ValCase{"\xef\xbc\x93", false, 0, false, false},
                      ValCase{"1e400", true, INFINITY, true, false},
                      ValCase{"-1e400", true, -INFINITY, true, false},
                      ValCase{"1e-400", true, 0, false, false},
                      ValCase{"99999999999999999999", true, 1e20, true, false}));

TEST(Val, NumberAlone) {
    for (const char* s : {"3", " 3 ", "- 4", "1 2", "2.5", "1e3", "&H1F", "7\t"})
        EXPECT_TRUE(alg::val(s).alone) << s;
    // Each of these either holds no number or leaves something unread after it, such as the e of
    // "2e"; blanks alone do not count as a rest.
    for (const char* s : {"", "abc", "3/4", "5/0", "3abc", "2e", "1.2.3", "--3", "3 x"})
        EXPECT_FALSE(alg::val(s).alone) << s;
}

TEST(Val, ExactRationalOfADecimal) {
    const alg::Value v = alg::val("-2.50");
    // The digits give -250/100, reduced to -5/2 with the sign on the numerator.
    EXPECT_TRUE(v.exact);
    EXPECT_EQ(v.numer, -5);
    EXPECT_EQ(v.denom, 2);
    // A double would round this to 2^63, so the integer field has to be filled from the digits,
    // not from num.
    EXPECT_EQ(alg::val("9223372036854775807").integer, std::numeric_limits<long long>::max());
}

}  // namespace
