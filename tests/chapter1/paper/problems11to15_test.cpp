// Chapter-1 problems 11 to 15: partial credit, the draws each problem names,
// the term order of problem 13 and the equation texts of problems 12 and 15.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/chapter1/paper/paper_fixture.h"

namespace p1test {
namespace {

// Each box of problem 12 is scored by itself for 3 of the 9 points, so one, two and three right
// boxes give 3, 6 and 9.
TEST(PartialCredit, Problem12CountsEachBox) {
    const Paper p = fixture(false);
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}}).TScore[11], 3);
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}, {"Text16", "-3"}}).TScore[11], 6);
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}, {"Text15", "0"}, {"Text16", "-3"}}).TScore[11], 9);
    // The three right values typed into the wrong boxes: a box is compared with its own unknown,
    // so nothing is earned. In problem 15, by contrast, the roots may come in any order.
    EXPECT_EQ(ch1::score(p, {{"Text14", "-3"}, {"Text15", "1/2"}, {"Text16", "0"}}).TScore[11], 0);
}

TEST(PartialCredit, Problem13DegreeFourCoefficientSix) {
    const Paper p = fixture(false);
    struct {
        const char* degree;
        const char* coef;
        int points;
        bool degreeRight, coefRight;
    } cases[] = {{"4", "-6", 9, true, true}, {"4", "6", 4, true, false}, {"3", "-6", 6, false, true}, {"", "", 0, false, false}};
    for (const auto& c : cases) {
        const auto s = ch1::score(p, {{"Text17", c.degree}, {"Text18", c.coef}});
        // The degree alone earns 4 and the coefficient alone 6, yet both together earn 9 and not
        // 10, so the score is no plain sum of its two parts.
        EXPECT_EQ(s.TScore[12], c.points) << c.degree << " " << c.coef;
        EXPECT_EQ(s.right("Text17"), c.degreeRight);
        EXPECT_EQ(s.right("Text18"), c.coefRight);
    }
}

TEST(PartialCredit, Problem15EachDistinctRootOnce) {
    const Paper p = fixture(false);
    struct {
        std::vector<std::string> texts;
        int points;
        std::vector<bool> green;
    } cases[] = {
        {{"3", "-2", "4"}, 9, {true, true, true}},
        {{"4", "3", "-2"}, 9, {true, true, true}},
        {{"3", "3", "3"}, 3, {true, false, false}},
        {{"3", "4", "3.0"}, 6, {true, true, false}},
        {{"", "", ""}, 0, {false, false, false}},
        {{"1", "-2", "5"}, 3, {false, true, false}},
        // "3.5" is not 3: it blocks nothing in the later boxes.
        {{"3.5", "3", "-2"}, 6, {false, true, true}},
    };
    for (const auto& c : cases) {
        Answers a{{"Text21", c.texts[0]}, {"Text22", c.texts[1]}, {"Text23", c.texts[2]}};
        ch1::Score s;
        // The call returns the points and also writes the box verdicts into s, hence a fresh Score
        // for each case. A root counts for the first box that holds it: in "3", "4", "3.0" the
        // third box repeats the value 3 and stays wrong, which leaves 6.
        EXPECT_EQ(ch1::scoreT15(p, a, s), c.points) << c.texts[0] << "," << c.texts[1] << "," << c.texts[2];
        EXPECT_EQ(s.right("Text21"), c.green[0]);
        EXPECT_EQ(s.right("Text22"), c.green[1]);
        EXPECT_EQ(s.right("Text23"), c.green[2]);
    }
}

// The term order of problem 13 and its solution: the 24 permutations, rows 5
// and 6 being 1432 before 1423.
TEST(Problem13TermOrder, EveryPermutationOfFourOnce) {
    const auto& t = ch1::perm4Table();
    std::set<std::vector<int>> rows;
    for (int k = 1; k <= 24; ++k) {
        std::vector<int> row(t[k].begin() + 1, t[k].end());
        std::vector<int> sorted = row;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4})) << k;
        rows.insert(row);
        if (k > 1 && k != 6) {
            // Dictionary order is broken at one place, from row 5 to row 6, so that pair is left
            // out; row 7 is still compared with row 6.
            EXPECT_LT(std::vector<int>(t[k - 1].begin() + 1, t[k - 1].end()), row) << k;
        }
    }
    EXPECT_EQ(rows.size(), 24u);
    EXPECT_EQ(t[5], (std::array<int, 5>{0, 1, 4, 3, 2}));
    EXPECT_EQ(t[6], (std::array<int, 5>{0, 1, 4, 2, 3}));
}

TEST_F(Scripted, Problem11RowAndColumnPasses) {
    // Rows as drawn: (0,0,0,5) (0,3,0,-2) (4,0,6,7) (8,0,9,2).
    const int drawn[16] = {0, 0, 0, 5, 0, 3, 0, -2, 4, 0, 6, 7, 8, 0, 9, 2};
    std::vector<double> script;
    for (int v : drawn) script.push_back(u(v, 20, -10));
    rnd::script(script);
    Paper p;
    ch1::setT11(p);
    // Row pass: (1,2,3,4) (1,3,0,-2); column 1 (from 0) then holds zeros in
    // rows 2 and 3, and only the upper one becomes 1.
    const int shown[16] = {1, 2, 3, 4, 1, 3, 0, -2, 4, 1, 6, 7, 8, 0, 9, 2};
    // The first row, with three zeros, is rewritten as 1, 2, 3, 4, which also replaces its drawn
    // 5. In the second row, with two zeros, just the first zero becomes 1.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(p.t11Mat[k], shown[k]) << k;
    EXPECT_EQ(p.caption("Label7(7)"), "-2");
    EXPECT_EQ(ch1::t11Key(p.t11Mat), 189);
}

TEST_F(Scripted, Problem11UnitCornerWhenNoEntryIsOne) {
    std::vector<double> script(16, u(7, 20, -10));
    script[15] = u(-9, 20, -10);
    rnd::script(script);
    Paper p;
    ch1::setT11(p);
    EXPECT_EQ(p.t11Mat[0], 1);
    EXPECT_EQ(p.t11Mat[1], 7);
    EXPECT_EQ(p.caption("Label7(0)"), "1");
}

TEST_F(Scripted, Problem12SolutionAndSingularRedraw) {
    // First a singular matrix (two equal rows), then the system
    // 3x+y-2z=1, x-y+4z=2, 2x+5y+z=-3.
    std::vector<double> script;
    for (int v : {1, 2, 3, 1, 2, 3, 4, 5, 6}) script.push_back(u(v, 19, -9));
    // The rejected matrix uses up nine draws and a whole new one follows. The right-hand sides are
    // drawn after the accepted matrix, so they must come last in the script.
    for (int v : {3, 1, -2, 1, -1, 4, 2, 5, 1}) script.push_back(u(v, 19, -9));
    for (int v : {1, 2, -3}) script.push_back(u(v, 19, -9));
    rnd::script(script);
    Paper p;
    ch1::setT12(p);
    // Check in the first equation: 3 * 7/10 - 9/10 - 2 * 1/10 = 1.
    EXPECT_EQ(ch1::t12Key(p.t12Aug)[1], "7/10");
    EXPECT_EQ(ch1::t12Key(p.t12Aug)[2], "-9/10");
    EXPECT_EQ(ch1::t12Key(p.t12Aug)[3], "1/10");
    EXPECT_EQ(p.caption("Label91(0)"), "3x+y-2z = 1");
    EXPECT_EQ(p.caption("Label90(0)"), "x-y+4z = 2");
    EXPECT_EQ(p.caption("Label89(0)"), "2x+5y+z = -3");
}

TEST_F(Scripted, Problem13TermsOfTheMaskPattern) {
    struct {
        int cols[6];  // rows 1..3: two x columns each
        std::vector<int> terms;
    } cases[] = {{{1, 2, 2, 3, 1, 3}, {1, 9}}, {{1, 2, 1, 2, 3, 4}, {1, 2, 7, 8}}};
    for (const auto& c : cases) {
        std::vector<double> script(16, u(2, 19, -9));
        script[5] = u(0, 19, -9);   // entry (2, 2) carries x in both cases
        script[10] = u(5, 19, -9);  // keeps the x^4 terms from cancelling
        for (int col : c.cols) script.push_back(u(col, 4, 1));
        rnd::script(script);
        Paper p;
        ch1::setT13(p);
        // The terms are row numbers of perm4Table. With x in columns 1,2 / 2,3 / 1,3 of the first
        // three rows, an x can be taken from each of them as 1234 (row 1) or 2314 (row 9).
        EXPECT_EQ(ch1::t13Terms(inputOf<ch1::T13Input>(p, "Form12").mask), c.terms);
        EXPECT_EQ(p.caption("Label7(21)"), "4x");  // a drawn 0 under x becomes r + c
        EXPECT_NE(ch1::t13Lead(p.t13Coef, p.t13Mask), 0);
        rnd::clearScript();
    }
}

TEST_F(Scripted, Problem15DistinctValues) {
    struct {
        int drawn[3];
        std::vector<int> signs;  // m, then k where m asks for one
        const char* key;
    } cases[] = {
        {{2, 2, 2}, {3}, "-2,-1,4"},     {{1, 1, 1}, {3}, "-1,1,4"},     {{3, 3, 3}, {1, 3}, "3,4,-3"},
        {{2, 2, 2}, {1, 2}, "2,-2,4"},   {{2, 2, 2}, {1, 1}, "-2,4,2"},  {{3, 1, 2}, {1, 1}, "-3,1,2"},
    };
    for (const auto& c : cases) {
        std::vector<double> script;
        for (int v : c.drawn) script.push_back(u(v, 3, 1));
        for (int v : c.signs) script.push_back(u(v, 3, 1));
        rnd::script(script);
        Paper p;
        ch1::setT15(p);
        // With m = 1 the second draw k is the place of the negative value: 2,2,2 gives 2,-2,4 for
        // k = 2 and -2,4,2 for k = 1. With m = 3 no k is drawn. Equal draws are moved apart, while
        // 3,1,2 keeps its sizes.
        EXPECT_EQ(p.caption("Lab15Jd(12)"), c.key);
    }
}

TEST(EquationText, Problem12) {
    struct {
        std::array<int, 5> row;
        const char* text;
    } cases[] = {{{0, 2, -3, 4, 5}, "2x-3y+4z = 5"}, {{0, 1, 1, -1, -7}, "x+y-z = -7"},
                 {{0, -1, 0, 6, 0}, "-x+6z = 0"},    {{0, 3, -2, 0, 8}, "3x-2y = 8"},
                 {{0, 0, 5, -2, 1}, "5y-2z = 1"},    {{0, 0, 1, 0, 3}, "y = 3"},
                 {{0, -8, 9, -1, -8}, "-8x+9y-z = -8"}};
    // Index 0 of a row is unused and index 4 is the right-hand side, which is written even when it
    // is 0. A zero coefficient drops its whole term.
    for (const auto& c : cases) EXPECT_EQ(ch1::t12Equation(c.row), c.text);
}

TEST(EquationText, Problem15) {
    struct {
        int row;
        long long a[3];
        const char* text;
    } cases[] = {
        {1, {2, 0, 1}, "(2-a)x+z = 0"},  {1, {-3, 1, -1}, "(-3-a)x+y-z = 0"}, {1, {4, 5, -6}, "(4-a)x+5y-6z = 0"},
        {1, {0, -2, 0}, "-ax-2y = 0"},   {2, {3, -2, 0}, "3x+(-2-a)y = 0"},   {2, {1, 1, -1}, "x+(1-a)y-z = 0"},
        {2, {-1, 0, 2}, "-x-ay+2z = 0"}, {2, {0, 2, 1}, "(2-a)y+z = 0"},      {3, {0, 1, -1}, "y+(-1-a)z = 0"},
        {3, {1, 0, 3}, "x+(3-a)z = 0"},  {3, {-2, -1, 4}, "-2x-y+(4-a)z = 0"}, {3, {5, 2, 1}, "5x+2y+(1-a)z = 0"},
    };
    for (const auto& c : cases) {
        std::array<std::array<long long, 4>, 4> A{};
        for (int j = 1; j <= 3; ++j) A[c.row][j] = c.a[j - 1];
        // The entry on the diagonal carries the -a, so its term stays even when the number is 0
        // and reads "-ax". The matrix counts from 1 but the returned equations from 0, hence row -
        // 1.
        EXPECT_EQ(ch1::t15Equations(A)[c.row - 1], c.text);
    }
}

}  // namespace
}  // namespace p1test
