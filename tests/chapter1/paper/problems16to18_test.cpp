// Chapter-1 problems 16 to 18: the judgement and the value of the vector
// problems scored apart, and the dependent draw of problem 16.
#include "tests/chapter1/paper/paper_fixture.h"

namespace p1test {
namespace {

TEST(PartialCredit, VectorProblemsTwoAndThree) {
    const Paper a = fixture(false), b = fixture(true);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(0)", "1"}}).TScore[16], 2);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(1)", "0"}}).TScore[16], 3);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(0)", "1"}, {"Txtch1T16(1)", "0"}}).TScore[16], 5);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T17(0)", "0"}, {"Txtch1T17(1)", "12"}}).TScore[17], 5);
    EXPECT_EQ(ch1::score(b, {{"Txtch1T17(0)", "0"}, {"Txtch1T17(1)", "0"}}).TScore[17], 3);
}

TEST_F(Scripted, Problem16And17DependentBranch) {
    std::vector<double> script;
    for (int v : {3, -2, 7, 7}) script.push_back(u(v, 19, -9));
    script.push_back(0.1);  // below 0.4: vector 2 = k * vector 1
    script.push_back(u(2, 5, 1));
    rnd::script(script);
    Paper p;
    ch1::setT16(p);
    EXPECT_EQ(p.caption("Labch1t16(0)"), " 3");
    EXPECT_EQ(p.caption("Labch1t16(2)"), "6");
    EXPECT_EQ(p.caption("Labch1t16(3)"), "-4");
    EXPECT_EQ(ch1::t16Key(ch1::t16Entries(p)), 0);
}

}  // namespace
}  // namespace p1test
