// Terms as a textbook writes them: the one writer of every coefficient a
// window or a paper fills in.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "algebra/terms.h"

namespace {

using alg::TermStyle;

constexpr TermStyle kTight{};
constexpr TermStyle kSpaced{.spaced = true};
constexpr TermStyle kMarkup{.spaced = true, .markup = true};

TEST(Terms, CombinationsAsATextbookWritesThem) {
    struct Case {
        std::vector<alg::Term> terms;
        TermStyle style;
        std::string text;
    };
    const std::vector<Case> cases = {
        // A coefficient 1 or -1 is its sign; a zero term goes; the first
        // term shows only a minus.
        {{{"1", "A^2"}, {"-1", "A"}, {"0", "E"}}, kTight, "A^2-A"},
        {{{"0", "x"}, {"5", "y"}, {"-1", "z"}, {"1", "w"}}, kTight, "5y-z+w"},
        {{{"-1", "x"}, {"2", "y"}}, kSpaced, "-x + 2y"},
        {{{"1/2", "α1"}, {"0", "α2"}, {"-23/4", "α3"}}, kSpaced, "1/2α1 - 23/4α3"},
        {{{"+5", ""}, {"-1", ""}}, kTight, "5-1"},
        // An expression of several terms is bracketed before its letter.
        {{{"-1", "λ^3"}, {"y", "λ^2"}, {"x+8", "λ"}, {"-7x-22", ""}}, kTight, "-λ^3+yλ^2+(x+8)λ-7x-22"},
        {{{"-2x", "λ"}}, kTight, "-2xλ"},
        // Nothing left is 0.
        {{{"0", "x"}, {"-0", "y"}, {"0/3", ""}}, kTight, "0"},
        {{}, kSpaced, "0"},
        // In markup a leading minus stays with its term.
        {{{"-3", "E"}, {"1", "A"}}, kMarkup, "{-3E} + A"},
        {{{"0", "E"}, {"-1", "A"}}, kMarkup, "{-A}"},
    };
    for (const Case& c : cases) EXPECT_EQ(alg::combination(c.terms, c.style), c.text);
}

TEST(Terms, ACoefficientBeforeWhatAWindowSetsApart) {
    // A window that draws the letter itself asks for what stands before it.
    EXPECT_EQ(alg::coefficient("1", true, true), "");
    EXPECT_EQ(alg::coefficient("-1", true, true), "-");
    EXPECT_EQ(alg::coefficient("1", false, true, kSpaced), " + ");
    EXPECT_EQ(alg::coefficient("-1/2", false, true, kSpaced), " - 1/2");
    EXPECT_EQ(alg::coefficient("-1/2", true, true, kSpaced), "-1/2");
    EXPECT_EQ(alg::coefficient("0", false, true, kSpaced), "");
    EXPECT_EQ(alg::coefficient(1, false, false), "+1");
    EXPECT_EQ(alg::coefficient(-1, true, false), "-1");
    EXPECT_TRUE(alg::zeroCoefficient(" 0 "));
    EXPECT_FALSE(alg::zeroCoefficient("0.5"));
    EXPECT_FALSE(alg::zeroCoefficient("x"));
}

TEST(Terms, NumbersOnTheirOwn) {
    EXPECT_EQ(alg::number(3), "3");
    EXPECT_EQ(alg::number(-10), "-10");
    EXPECT_EQ(alg::number(0), "0");
    EXPECT_EQ(alg::number(-10, kMarkup), "{-10}");
    EXPECT_EQ(alg::number(LLONG_MIN), "-9223372036854775808");
}

}  // namespace
