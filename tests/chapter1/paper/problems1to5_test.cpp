// Chapter-1 problems 1 to 5: the keys of the true/false statements and the
// equation texts of problem 4.
#include "tests/chapter1/paper/paper_fixture.h"

namespace p1test {
namespace {

// The statements' truth from the drawn parameters, at the edges: a zero D
// negated is still D, a singular system is one of dependent rows.
TEST(TrueFalseKeys, FromTheDrawnParameters) {
    const struct {
        std::array<int, 5> perm;
        int even;
    } perms[] = {{{0, 1, 2, 3, 4}, 1}, {{0, 2, 1, 3, 4}, 0}, {{0, 4, 3, 2, 1}, 1}, {{0, 2, 3, 4, 1}, 0}};
    for (const auto& c : perms) EXPECT_EQ(ch1::t1Key(c.perm), c.even) << c.perm[1] << c.perm[2] << c.perm[3] << c.perm[4];

    const struct {
        int r, s, key;
    } rows[] = {{1, 1, 1}, {3, 3, 1}, {1, 2, 0}, {3, 1, 0}};
    for (const auto& c : rows) EXPECT_EQ(ch1::t3Key(c.r, c.s), c.key) << c.r << c.s;

    std::array<std::array<int, 5>, 4> dependent{}, regular{};
    dependent[1] = {0, 1, 2, 3};
    dependent[2] = {0, -1, 4, 2};
    for (int j = 1; j <= 3; ++j) dependent[3][j] = 2 * dependent[1][j] - 3 * dependent[2][j];
    regular[1] = {0, 1, 2, 3};
    regular[2] = {0, -1, 4, 2};
    regular[3] = {0, 0, 0, 1};
    EXPECT_EQ(ch1::t4Key(dependent), 1);
    EXPECT_EQ(ch1::t4Key(regular), 0);
    EXPECT_EQ(ch1::t4Determinant(regular), 6);

    const struct {
        int d, e, key;
    } d2[] = {{3, -3, 1}, {3, 3, 0}, {-4, 4, 1}, {0, 0, 1}, {5, 0, 0}};
    for (const auto& c : d2) EXPECT_EQ(ch1::t5Key(c.d, c.e), c.key) << c.d << " " << c.e;
}

TEST(EquationText, Problem4) {
    struct {
        int c[3];
        const char* text;
    } cases[] = {{{2, -3, 1}, "2x-3y+z = 0"}, {{1, 1, 1}, "x+y+z = 0"},  {{3, -1, 0}, "3x-y = 0"},
                 {{0, 5, -7}, "5y-7z = 0"},   {{-1, 0, 2}, "-x+2z = 0"}, {{0, 1, 0}, "y = 0"},
                 {{0, 0, 0}, "0 = 0"}};
    for (const auto& c : cases) EXPECT_EQ(ch1::t4Equation(c.c[0], c.c[1], c.c[2]), c.text);
}

}  // namespace
}  // namespace p1test
