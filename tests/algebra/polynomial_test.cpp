// Polynomial records: parsing, text form, canonical order and arithmetic,
// checked record by record (coefficient texts and monomials) and as text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "algebra/polynomial.h"

namespace {

using Terms = std::vector<std::pair<std::string, std::string>>;  // (coef, mono)

// Terms are read from index 1 up to nTerm, so slot 0 never takes part. A record with nTerm 0 gives
// an empty list, which is what the div_not_divisible row expects, while the zero polynomial gives
// one term with coefficient "0".
Terms termsOf(const alg::duoxiangshi& p) {
    Terms out;
    for (int t = 1; t <= p.nTerm; ++t) out.emplace_back(p.coef[t], p.mono[t]);
    return out;
}

// Every exponent row matches its monomial.
void expectRowsMatch(const alg::duoxiangshi& p) {
    // A record holds each monomial twice, as letters in mono and as exponents in expo. Code that
    // moves or rewrites one has to carry the other along, or later steps would work on mismatched
    // terms.
    for (int t = 1; t <= p.nTerm; ++t)
        EXPECT_EQ(p.expo[t], alg::monoExps(p.mono[t])) << "term " << t;
}

// Monomials are stored with one letter per power, so x^10 is ten x's in a row. The count must not
// be negative, since the cast would turn it into a huge length.
std::string letters(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// The record and the printed form are kept apart because they differ: "a" is recorded with
// coefficient "+1" but printed without it.
struct ParseCase {
    std::string text;
    Terms record;
    std::string printed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. The angle brackets make empty and blank texts visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << "<" << c.text << ">"; }

class PolyParseTable : public ::testing::TestWithParam<ParseCase> {};

// The record is compared before its text, because different records can print alike and the text
// alone would hide a changed coefficient form.
TEST_P(PolyParseTable, RecordAndText) {
    const auto& c = GetParam();
    const alg::duoxiangshi p = alg::polyParse(c.text);
    EXPECT_EQ(termsOf(p), c.record) << c.text;
    EXPECT_EQ(alg::polyText(p), c.printed) << c.text;
    expectRowsMatch(p);
}

// The rows fix several rules at once. Letters inside a monomial are sorted, and terms are ordered
// by the higher power of a, then of b, with the constant last: "a+b^2+ab" becomes ab, a, bb. Like
// terms are not merged while parsing, so "a+a" stays two terms. A lone "5" or "0" is recorded
// without a sign, yet "12" becomes "+12". A sign with nothing after it counts as one, so "a+"
// reads as a+1.
INSTANTIATE_TEST_SUITE_P(
    Table, PolyParseTable,
    ::testing::Values(
        ParseCase{"a", {{"+1", "a"}}, "a"}, ParseCase{"5", {{"5", ""}}, "5"},
        ParseCase{"0", {{"0", ""}}, "0"}, ParseCase{"-1", {{"-1", ""}}, "-1"},
        ParseCase{"12", {{"+12", ""}}, "12"}, ParseCase{"2a-3", {{"+2", "a"}, {"-3", ""}}, "2a-3"},
        ParseCase{"-a+b", {{"-1", "a"}, {"+1", "b"}}, "-a+b"},
        ParseCase{"x^2-3x+2", {{"+1", "xx"}, {"-3", "x"}, {"+2", ""}}, "x^2-3x+2"},
        ParseCase{"a^2-3ab+1/2", {{"+1", "aa"}, {"-3", "ab"}, {"+1/2", ""}}, "a^2-3ab+1/2"},
        ParseCase{"3+2a", {{"+2", "a"}, {"+3", ""}}, "2a+3"},
        ParseCase{"-3+2a-b", {{"+2", "a"}, {"-1", "b"}, {"-3", ""}}, "2a-b-3"},
        ParseCase{"3-a", {{"-1", "a"}, {"+3", ""}}, "-a+3"},
        ParseCase{"-98+23c", {{"+23", "c"}, {"-98", ""}}, "23c-98"},
        ParseCase{"ba", {{"+1", "ab"}}, "ab"}, ParseCase{"2b+a", {{"+1", "a"}, {"+2", "b"}}, "a+2b"},
        ParseCase{"b^2+a", {{"+1", "a"}, {"+1", "bb"}}, "a+b^2"},
        ParseCase{"a+b^2+ab", {{"+1", "ab"}, {"+1", "a"}, {"+1", "bb"}}, "ab+a+b^2"},
        ParseCase{"2/3ab-1/2", {{"+2/3", "ab"}, {"-1/2", ""}}, "2/3ab-1/2"},
        ParseCase{"-1/2a", {{"-1/2", "a"}}, "-1/2a"},
        ParseCase{"x^10y^2", {{"+1", letters('x', 10) + "yy"}}, "x^10y^2"},
        ParseCase{"3x^12", {{"+3", letters('x', 12)}}, "3x^12"},
        ParseCase{"a+", {{"+1", "a"}, {"+1", ""}}, "a+1"}, ParseCase{"+3a", {{"+3", "a"}}, "3a"},
        ParseCase{"a+a", {{"+1", "a"}, {"+1", "a"}}, "a+a"},
        ParseCase{"-12a-24", {{"-12", "a"}, {"-24", ""}}, "-12a-24"},
        ParseCase{"9/20", {{"+9/20", ""}}, "9/20"}, ParseCase{"-5/18", {{"-5/18", ""}}, "-5/18"},
        ParseCase{"-2/1", {{"-2/1", ""}}, "-2/1"},
        ParseCase{"x+2y+2z", {{"+1", "x"}, {"+2", "y"}, {"+2", "z"}}, "x+2y+2z"},
        // Outside the form the steps apply unchanged.
        ParseCase{"a+3+b", {{"+1", "a"}, {"+3+", "b"}, {"", ""}}, "a+3+b"},
        ParseCase{"", {{"0", ""}}, "0"}, ParseCase{"   ", {{"0", ""}}, "0"}));

// Records that arithmetic leaves behind may hold a bare "+" or "-" as coefficient, which stands
// for one with that sign. The printer has to accept these as well as "+1" and "-1".
TEST(PolyText, RecordsFromArithmetic) {
    alg::duoxiangshi p;
    p.nTerm = 3;
    p.coef[1] = "+"; p.mono[1] = "aa";
    p.coef[2] = "-"; p.mono[2] = "a";
    // The monomial stays empty, which marks the constant term. Here the 1 has to be printed,
    // whereas before a letter it is dropped.
    p.coef[3] = "+1";
    for (int t = 1; t <= 3; ++t) p.expo[t] = alg::monoExps(p.mono[t]);
    EXPECT_EQ(alg::polyText(p), "a^2-a+1");

    alg::duoxiangshi q;
    q.nTerm = 2;
    q.coef[1] = "-"; q.mono[1] = "b";
    // A minus one without letters must print as "-1"; dropping the 1 as for the term in b would
    // leave a lone sign.
    q.coef[2] = "-1";
    q.expo[1] = alg::monoExps("b");
    EXPECT_EQ(alg::polyText(q), "-b-1");

    // A leading plus is dropped, but the digit stays because no letter follows it.
    alg::duoxiangshi one;
    one.nTerm = 1;
    one.coef[1] = "+1";
    EXPECT_EQ(alg::polyText(one), "1");
    EXPECT_EQ(alg::polyText(alg::duoxiangshi{}), "0");
}

// Entry 1 of an exponent vector belongs to a, entry 2 to b and so on, so {2, 1, 1} from entry 1
// reads as a^2bc, or as aabc in letters.
TEST(Monomials, Helpers) {
    alg::MonoVec e{};
    e[1] = 2; e[2] = 1; e[3] = 1;
    EXPECT_EQ(alg::monoText(e), "a^2bc");
    EXPECT_EQ(alg::monoLetters(e), "aabc");
    alg::MonoVec want{};
    want[1] = 2; want[3] = 1;
    // Characters other than small letters are skipped: in "aBc1a" the B and the 1 count for
    // nothing, leaving a twice and c once.
    EXPECT_EQ(alg::monoExps("aBc1a"), want);
    // monoExps also leaves its result in the shared MonoExp, so this check must directly follow
    // the call it refers to.
    EXPECT_EQ(alg::MonoExp, want);
    EXPECT_EQ(alg::sortLetters("cab"), "abc");
    EXPECT_EQ(alg::sortLetters(""), "");
    EXPECT_EQ(alg::monoText(alg::MonoVec{}), "");
}

// The comparison is divisibility, letter by letter, not length or alphabet: "b" is shorter than
// "aa" but does not divide it. The empty monomial divides itself.
TEST(Monomials, LessEqAndNonNeg) {
    EXPECT_TRUE(alg::monoLessEq("ab", "ab"));
    EXPECT_TRUE(alg::monoLessEq("a", "ab"));
    EXPECT_FALSE(alg::monoLessEq("ab", "a"));
    EXPECT_FALSE(alg::monoLessEq("b", "aa"));
    EXPECT_TRUE(alg::monoLessEq("", ""));
    alg::MonoVec e{};
    EXPECT_TRUE(alg::monoNonNeg(e));
    // A single negative exponent is enough to fail, wherever it stands.
    e[7] = -1;
    EXPECT_FALSE(alg::monoNonNeg(e));
}

TEST(PolySort, CanonicalOrderNotByDegree) {
    alg::duoxiangshi p;
    const std::vector<std::string> monos = {"", "bb", "a", "ab", "aa"};
    p.nTerm = 5;
    for (int t = 1; t <= 5; ++t) {
        // The coefficient is the term's starting position, so the expected list shows both the new
        // order and that each coefficient travelled with its monomial.
        p.coef[t] = "+" + std::to_string(t);
        p.mono[t] = monos[t - 1];
        p.expo[t] = alg::monoExps(p.mono[t]);
    }
    // The argument itself is sorted and the same record is also returned, so a caller who needs
    // the old order must copy it first.
    const alg::duoxiangshi copy = alg::polySort(p);
    // The term a comes before bb although its degree is lower, because the power of a is compared
    // first.
    EXPECT_EQ(termsOf(p), (Terms{{"+5", "aa"}, {"+4", "ab"}, {"+3", "a"}, {"+2", "bb"}, {"+1", ""}}));
    EXPECT_EQ(termsOf(copy), termsOf(p));
    expectRowsMatch(p);
}

enum class Op { Add, Mul, Div };

// The name becomes part of the GoogleTest test name, so it must be unique in the table and made of
// letters, digits and underscores.
struct ArithCase {
    const char* name;
    Op op;
    std::string p, q;
    Terms record;
    std::string printed;
};

alg::duoxiangshi apply(const ArithCase& c) {
    const alg::duoxiangshi p = alg::polyParse(c.p), q = alg::polyParse(c.q);
    switch (c.op) {
        case Op::Add: return alg::polyAdd(p, q);
        case Op::Mul: return alg::polyMul(p, q);
        case Op::Div: return alg::polyDiv(p, q);
    }
    // No enumerator gets here; the line only gives the function a return value on the path after
    // the switch.
    return {};
}

void PrintTo(const ArithCase& c, std::ostream* os) { *os << c.name; }

class PolyArithTable : public ::testing::TestWithParam<ArithCase> {};

TEST_P(PolyArithTable, RecordAndText) {
    const auto& c = GetParam();
    const alg::duoxiangshi r = apply(c);
    EXPECT_EQ(termsOf(r), c.record);
    EXPECT_EQ(alg::polyText(r), c.printed);
    expectRowsMatch(r);
}

// A coefficient of one may come out of a sum as "+" or "+1", and both print alike; add_square
// holds one of each. Division takes leading terms in turn: x^2+1 by x+1 gives x, leaves -x+1,
// gives -1, and drops the remaining 2. In div_stops_early, ab by b gives a, then b does not divide
// the remaining a. No quotient term at all gives an empty record, not the zero record.
INSTANTIATE_TEST_SUITE_P(
    Table, PolyArithTable,
    ::testing::Values(
        ArithCase{"add_a_b", Op::Add, "a+b", "a-b", {{"+2", "a"}}, "2a"},
        ArithCase{"add_cancel_one", Op::Add, "a", "-a", {{"0", ""}}, "0"},
        ArithCase{"add_2a_minus_a", Op::Add, "2a", "-a", {{"+1", "a"}}, "a"},
        ArithCase{"add_cancel_all", Op::Add, "a+b", "-a-b", {{"0", ""}}, "0"},
        ArithCase{"add_square", Op::Add, "a^2+a", "a+1", {{"+", "aa"}, {"+2", "a"}, {"+1", ""}}, "a^2+2a+1"},
        ArithCase{"add_halves", Op::Add, "1/2a-1", "1/2a+1", {{"+", "a"}}, "a"},
        ArithCase{"add_constant", Op::Add, "5", "a", {{"+", "a"}, {"+5", ""}}, "a+5"},
        ArithCase{"add_zero", Op::Add, "x", "0", {{"+1", "x"}}, "x"},
        ArithCase{"add_minus_one", Op::Add, "b", "-1", {{"+", "b"}, {"-1", ""}}, "b-1"},
        ArithCase{"mul_a1_a1", Op::Mul, "a+1", "a-1", {{"+1", "aa"}, {"-1", ""}}, "a^2-1"},
        ArithCase{"mul_ab", Op::Mul, "a+b", "a-b", {{"+1", "aa"}, {"-1", "bb"}}, "a^2-b^2"},
        ArithCase{"mul_square", Op::Mul, "1+a", "a+1", {{"+1", "aa"}, {"+2", "a"}, {"+1", ""}}, "a^2+2a+1"},
        ArithCase{"mul_fractions", Op::Mul, "2/3a", "3/2b", {{"+1", "ab"}}, "ab"},
        ArithCase{"mul_zero", Op::Mul, "x", "0", {{"0", ""}}, "0"},
        ArithCase{"mul_letters_sorted", Op::Mul, "b", "a^2", {{"+1", "aab"}}, "a^2b"},
        ArithCase{"div_difference", Op::Div, "a^2-b^2", "a-b", {{"+1", "a"}, {"+1", "b"}}, "a+b"},
        ArithCase{"div_cube", Op::Div, "x^3-1", "x-1", {{"+1", "xx"}, {"+1", "x"}, {"+1", ""}}, "x^2+x+1"},
        ArithCase{"div_remainder_dropped", Op::Div, "x^2+1", "x+1", {{"+1", "x"}, {"-1", ""}}, "x-1"},
        ArithCase{"div_linear", Op::Div, "2x^2+3x+1", "2x+1", {{"+1", "x"}, {"+1", ""}}, "x+1"},
        ArithCase{"div_half", Op::Div, "a^2", "2a", {{"+1/2", "a"}}, "1/2a"},
        ArithCase{"div_by_half", Op::Div, "a^2", "1/2a", {{"+2", "a"}}, "2a"},
        ArithCase{"div_constant", Op::Div, "4a+6", "2", {{"+2", "a"}, {"+3", ""}}, "2a+3"},
        ArithCase{"div_negative_fraction", Op::Div, "3a", "-3/2", {{"-2", "a"}}, "-2a"},
        ArithCase{"div_same", Op::Div, "a+1", "a+1", {{"+1", ""}}, "1"},
        ArithCase{"div_not_divisible", Op::Div, "a", "b", {}, "0"},
        // Stops at the first leading term that b does not divide.
        ArithCase{"div_stops_early", Op::Div, "ab+a", "b", {{"+1", "a"}}, "a"},
        ArithCase{"div_by_zero", Op::Div, "a+1", "0", {{"NaN", ""}}, "NaN"}),
    [](const auto& info) { return std::string(info.param.name); });

// Results are passed straight back in as operands, so each routine has to read the coefficient
// forms the others write. The input ab is used twice and must come through the first sum
// unchanged.
TEST(PolyArith, NestedUse) {
    const alg::duoxiangshi ab = alg::polyAdd(alg::polyParse("a"), alg::polyParse("b"));
    const alg::duoxiangshi r = alg::polyAdd(ab, alg::polyParse("a"));
    EXPECT_EQ(termsOf(r), (Terms{{"+2", "a"}, {"+", "b"}}));
    EXPECT_EQ(alg::polyText(r), "2a+b");
    const alg::duoxiangshi m = alg::polyMul(ab, alg::polyParse("2"));
    EXPECT_EQ(termsOf(m), (Terms{{"+2", "a"}, {"+2", "b"}}));
    EXPECT_EQ(alg::polyText(m), "2a+2b");
}

// A symbolic 3 x 3 determinant as the callers build it: six products of three
// entries, three of them times -1, summed.
TEST(PolyArith, SymbolicDeterminant) {
    auto P = [](const char* s) { return alg::polyParse(s); };
    const char* A[3][3] = {{"a", "1", "1"}, {"1", "a", "1"}, {"1", "1", "a"}};
    const alg::duoxiangshi minus = P("-1");
    // The sum starts from the parsed zero record, which holds one term, not from a default record.
    alg::duoxiangshi sum = P("0");
    // Row k gives the column taken from each matrix row. The first three permutations are even and
    // the last three odd, so their order decides which products are negated below.
    const int perms[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}};
    for (int k = 0; k < 6; ++k) {
        alg::duoxiangshi t = alg::polyMul(alg::polyMul(P(A[0][perms[k][0]]), P(A[1][perms[k][1]])),
                                          P(A[2][perms[k][2]]));
        if (k >= 3) t = alg::polyMul(t, minus);
        sum = alg::polyAdd(sum, t);
    }
    // The even products give a^3, 1 and 1, and each odd one gives -a, which adds up to a^3-3a+2.
    EXPECT_EQ(alg::polyText(sum), "a^3-3a+2");
}

// A default record and an empty quotient both print "0", yet neither counts as zero here. A caller
// cannot replace this check by comparing texts.
TEST(PolyIsZero, OnlyTheZeroRecord) {
    EXPECT_TRUE(alg::polyIsZero(alg::polyParse("0")));
    EXPECT_FALSE(alg::polyIsZero(alg::polyParse("a")));
    EXPECT_FALSE(alg::polyIsZero(alg::duoxiangshi{}));
    EXPECT_FALSE(alg::polyIsZero(alg::polyDiv(alg::polyParse("a"), alg::polyParse("b"))));
}

// Going past thirty terms gives "NaN" instead of a shortened polynomial. The limit applies to
// parsing, sums and quotients alike: a^40 by a+b would produce a^39, -a^38b and so on, forty terms
// in all.
TEST(PolyCapacity, BeyondThirtyTermsMatchesNoKey) {
    std::string many = "a";
    // This makes 31 terms, one too many, because parsing does not merge the equal ones.
    for (int i = 0; i < 30; ++i) many += "+a";
    EXPECT_EQ(alg::polyText(alg::polyParse(many)), "NaN");

    // 6 x 6 products exceed the record but combine to few terms: still exact.
    const alg::duoxiangshi p = alg::polyParse("a^5+a^4+a^3+a^2+a+1");
    // Odd and even powers pair up as a difference of two squares, so 36 raw products shrink to six
    // terms.
    const alg::duoxiangshi q = alg::polyParse("a^5-a^4+a^3-a^2+a-1");
    EXPECT_EQ(alg::polyText(alg::polyMul(p, q)), "a^10+a^8+a^6-a^4-a^2-1");

    // 31 distinct terms in a sum.
    std::string left, right;
    // The left side gets 16 terms, a to p, and the right side 15, so each parses within the limit
    // and only their sum exceeds it.
    for (int i = 0; i < 16; ++i) left += {'+', static_cast<char>('a' + i)};
    for (int i = 16; i < 26; ++i) right += {'+', static_cast<char>('a' + i)};
    right += "+aa+bb+cc+dd+ee";
    EXPECT_EQ(alg::polyText(alg::polyAdd(alg::polyParse(left), alg::polyParse(right))), "NaN");

    // A quotient longer than the record.
    EXPECT_EQ(alg::polyText(alg::polyDiv(alg::polyParse("a^40"), alg::polyParse("a+b"))), "NaN");
}

}  // namespace
