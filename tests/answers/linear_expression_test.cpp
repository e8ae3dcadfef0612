// Reading a linear expression in matrix letters: the coefficients of the
// forms students write, the texts that are no linear expression, and hostile
// texts that must read as nothing without harm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/linear_expression.h"

namespace {

using ans::Rational;

struct Case {
    std::string text;
    Rational a, e;  // coefficients of A and E
};

TEST(LinearExpression, ReadsTheFormsStudentsWrite) {
    const Case cases[] = {
        {"A+3E", {1, 1}, {3, 1}},
        {"A + 3E", {1, 1}, {3, 1}},
        {"+A+3E", {1, 1}, {3, 1}},
        {"3E+A", {1, 1}, {3, 1}},
        {"3E + A", {1, 1}, {3, 1}},
        {"-A-3E", {-1, 1}, {-3, 1}},
        {"-(A+3E)", {-1, 1}, {-3, 1}},
        {"(A+3E)/5", {1, 5}, {3, 5}},
        {"(2A+6E)/10", {1, 5}, {3, 5}},
        {"-(A-3E)/5", {-1, 5}, {3, 5}},
        {"(-A+3E)/5", {-1, 5}, {3, 5}},
        {"-(3A-E)/5", {-3, 5}, {1, 5}},
        {"1/5A+3/5E", {1, 5}, {3, 5}},
        {"A/5+3E/5", {1, 5}, {3, 5}},
        {"(1/5)(A+3E)", {1, 5}, {3, 5}},
        {"2(A+3E)/10", {1, 5}, {3, 5}},
        {"(3E+A)/(5)", {1, 5}, {3, 5}},
        {"A+3*E", {1, 1}, {3, 1}},
        {"A+(-3E)", {1, 1}, {-3, 1}},
        {"((A))", {1, 1}, {0, 1}},
        {"A+3E/5", {1, 1}, {3, 5}},  // the division binds to its term
        {"E", {0, 1}, {1, 1}},
        {"A-A", {0, 1}, {0, 1}},
        {"03A", {3, 1}, {0, 1}},
        {"A/5/2", {1, 10}, {0, 1}},
    };
    for (const Case& c : cases) {
        const auto r = ans::linearExpression(c.text, "AE");
        ASSERT_TRUE(r.has_value()) << c.text;
        EXPECT_EQ((*r)[0], c.a) << c.text;
        EXPECT_EQ((*r)[1], c.e) << c.text;
    }
}

TEST(LinearExpression, RefusesWhatIsNoLinearExpression) {
    const std::string refused[] = {
        "", " ", "abc", "a+3e", "A+3e", "5", "3/5", "A+3", "AE", "A*E", "A3", "(A)2",
        "A/E", "A/0", "(A+3E)/(2-2)", "A+1.5E", "0.3/5", "A++E", "--A", "+-A", "A+", "(A+3E",
        "A+3E)", "()", "A/-5", "A=E", "A^-1", "1e3A", "5/0", "1e400", "A,E", "A+3E/",
        "\xEF\xBC\xA1",  // a full-width A: the scorer normalises first, the reader does not
    };
    for (const std::string& t : refused) EXPECT_FALSE(ans::linearExpression(t, "AE").has_value()) << t;
}

TEST(LinearExpression, OtherLettersAndCase) {
    const auto r = ans::linearExpression("2x - y/3", "xy");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ((*r)[0], (Rational{2, 1}));
    EXPECT_EQ((*r)[1], (Rational{-1, 3}));
    EXPECT_FALSE(ans::linearExpression("2X", "xy").has_value());
    EXPECT_FALSE(ans::linearExpression("A", "").has_value());
}

TEST(LinearExpression, HostileTextsReadAsNothing) {
    std::vector<std::string> hostile = {
        std::string(10000, 'A'),
        "A+" + std::string(9998, '1'),
        std::string(200, '(') + "A" + std::string(200, ')'),
        std::string(65, '(') + "A" + std::string(65, ')'),
        "99999999999999999999A",                       // 20 digits
        "999999999999999999A*999999999999999999",      // product beyond 64 bits
        "A/999999999999999999/999999999999999999",
        std::string("A\0E", 3),
        "\xFF\xFE",
    };
    // Long sums of 64-bit coefficients stay inside 128 bits at every step.
    std::string big = "A";
    for (int i = 0; i < 40; ++i) big += "+999999999999999999A";
    hostile.push_back(big);
    for (const std::string& t : hostile) EXPECT_FALSE(ans::linearExpression(t, "AE").has_value()) << t.substr(0, 40);
    // Within the limits deep nesting still reads.
    const auto deep = ans::linearExpression(std::string(64, '(') + "A" + std::string(64, ')'), "AE");
    ASSERT_TRUE(deep.has_value());
    EXPECT_EQ((*deep)[0], (Rational{1, 1}));
}

}  // namespace
