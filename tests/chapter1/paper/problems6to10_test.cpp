// Chapter-1 problems 6 to 10: the fill-in keys and the draws of problem 10.
#include "tests/chapter1/paper/paper_fixture.h"

namespace p1test {
namespace {

// The fill-in keys from the drawn parameters.
TEST(FillInKeys, FromTheDrawnParameters) {
    const struct {
        std::array<int, 4> columns;
        const char* sign;
    } terms[] = {{{0, 1, 2, 3}, "+"}, {{0, 2, 1, 3}, "-"}, {{0, 3, 1, 2}, "+"}, {{0, 3, 2, 1}, "-"}};
    for (const auto& c : terms) EXPECT_EQ(ch1::t8Key(c.columns), c.sign) << c.columns[1] << c.columns[2] << c.columns[3];

    // Inversions are counted over entries 1 to n: 3 1 2 5 4 has (3,1), (3,2) and (5,4). The
    // falling order of 8 has them at every pair, 8 * 7 / 2 = 28.
    EXPECT_EQ(ch1::t6Key({0, 3, 1, 2, 5, 4}, 5), 3);
    EXPECT_EQ(ch1::t6Key({0, 8, 7, 6, 5, 4, 3, 2, 1}, 8), 28);
    EXPECT_EQ(ch1::t7Key(2), 2);
    EXPECT_EQ(ch1::t7Key(9), 362880);

    const std::array<std::array<int, 3>, 3> m = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    EXPECT_EQ(ch1::t9Key(m, 3, 3), -3);
    // The cofactor's sign counts: the minor is 1 * 8 - 2 * 7 = -6, and the odd sum 2 + 3 turns it
    // into 6.
    EXPECT_EQ(ch1::t9Key(m, 2, 3), 6);
    EXPECT_EQ(ch1::t9Key(m, 1, 1), 2);
    // |3 1 1; 1 3 1; 1 1 3| = 20.
    EXPECT_EQ(ch1::t10Key(1, 3), 20);
    EXPECT_EQ(ch1::t10Key(9, 9), 0);
}

TEST_F(Scripted, Problem10EqualDrawsGiveNine) {
    rnd::script({u(8, 8, 1), u(8, 8, 1)});
    Paper p;
    ch1::setT10(p);
    // Equal draws would make the determinant 0, so one 8 becomes 9: (9 + 2 * 8) * (9 - 8)^2 = 25.
    EXPECT_EQ(p.t10B, 9);
    EXPECT_EQ(p.caption("Label78(9)"), " 9");
    EXPECT_EQ(p.caption("Label78(10)"), " 8");
    EXPECT_EQ(p.caption("Lab10Jd"), "25");
}

}  // namespace
}  // namespace p1test
