// Equation texts of integer rows and the proportional-rows test.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "algebra/equation.h"

namespace {

TEST(EquationText, TermsAsATextbookWritesThem) {
    struct Case {
        std::array<long long, 5> row;
        std::string text;
    };
    // Coefficients of 1 and -1 print as a bare letter with its sign, zero terms drop out, and the
    // first term printed takes no plus: {0, 1, 3, -10, -16} starts with y, not +y. A zero right
    // side still prints.
    for (const Case& c : std::vector<Case>{{{1, 1, -3, -1, 1}, "x+y-3z-w=1"},
                                           {{3, -1, -3, 4, 4}, "3x-y-3z+4w=4"},
                                           {{7, -5, -3, 14, 10}, "7x-5y-3z+14w=10"},
                                           {{0, 1, 3, -10, -16}, "y+3z-10w=-16"},
                                           {{0, 5, -1, 1, 7}, "5y-z+w=7"},
                                           {{-1, 2, 3, 1, -4}, "-x+2y+3z+w=-4"},
                                           {{-1, 2, 0, -6, -2}, "-x+2y-6w=-2"},
                                           {{2, 0, 0, -1, 3}, "2x-w=3"},
                                           {{2, 0, 0, 1, -30}, "2x+w=-30"},
                                           {{0, 0, -12, 18, 0}, "-12z+18w=0"}})
        EXPECT_EQ(alg::equationText(c.row), c.text);
}

TEST(ProportionalCoefficients, RightSideIgnored) {
    // The coefficients share the ratio 2, but 5 against 1 would break it if the fifth entry
    // counted.
    EXPECT_TRUE(alg::proportionalCoefficients({-1, -2, 3, 3, 5}, {-2, -4, 6, 6, 1}));
    EXPECT_TRUE(alg::proportionalCoefficients({1, 2, 3, 4, 0}, {-3, -6, -9, -12, 7}));
    // Three ratios agree and only the fourth differs, so a comparison that stops early would pass
    // this pair.
    EXPECT_FALSE(alg::proportionalCoefficients({1, 2, 3, 4, 0}, {1, 2, 3, 5, 0}));
}

}  // namespace
