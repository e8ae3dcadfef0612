// Bank problems 30 to 33 without the window: the chapter draws 30 to 32
// share (the random sequence unchanged) and 33's own, the worked examples
// as scripted draws, the redraws that keep every key sound, the bank's
// points (31, 32: ten less a point a wrong box, nine wrong 0; 33: 2 + 8),
// strict reduced fractions in 30 to 32, the chapter-2 expression reader in
// 33, hostile typing in every kind of box, and the input each solution
// window is handed.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"
#include "tests/tools/hostile_answers.h"

namespace zhcomp30to33 {
namespace {

using namespace zhtest;

// The draws of one entry: 30 from -10 + 20U, 31 and 32 from -6 + 13U, 33's
// c from 1 + 12U and its sign from 1 + 3U.
double d30(int v) { return u(v, 20, -10); }
double d31(int v) { return u(v, 13, -6); }
double c33(int v) { return u(v, 12, 1); }
double k33(int v) { return u(v, 3, 1); }

std::vector<double> draws(double (*d)(int), const std::vector<int>& values) {
    std::vector<double> out;
    for (int v : values) out.push_back(d(v));
    return out;
}

// Keys by hand: 30 an upper block-triangular matrix of det 1 · 3 · 4 = 12;
// 31 A = (2, 1, 0; 1, 2, 0; 0, 0, 1), det 3, A^-1 = (2/3, -1/3, 0; -1/3,
// 2/3, 0; 0, 0, 1); 32 B = (3, 1, 0; 0, 0, 1; 1, 0, 2), det(B - E) = -1,
// A = (2, 1, -1; -1, -1, 2; -1, -1, 3); 33 c = (2, 3, -5): the inverse
// (A + 3E)/(-5).
Paper fixture() {
    Paper p;
    p.zhT30 = {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 1, 4};
    p.zhT31 = {2, 1, 0, 1, 2, 0, 0, 0, 1};
    p.zhT32 = {3, 1, 0, 0, 0, 1, 1, 0, 2};
    p.zhT33 = {2, 3, -5};
    return p;
}
const Strings kKey31 = {"2/3", "-1/3", "0", "-1/3", "2/3", "0", "0", "0", "1"};
const Strings kKey32 = {"2", "1", "-1", "-1", "-1", "2", "-1", "-1", "3"};

ans::Answers keysOf(const Paper& p) {
    std::map<std::string, std::string> keys;
    zh::computation30to33::keyAnswers(p, keys);
    return ans::Answers(keys.begin(), keys.end());
}

TEST(Comp30to33Keys, FixtureKeysAreTheMathematics) {
    const auto a = keysOf(fixture());
    EXPECT_EQ(a.at(box(44)), "12");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(a.at(box(45 + i)), kKey31[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(a.at(box(54 + i)), kKey32[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(a.at(box(63)), "是");
    EXPECT_EQ(a.at(box(64)), "-(A+3E)/5");
}

// ------------------------------------------------------------ draws

// Bank 30, 31 and 32 drawn one after another from `seed`, as a paper
// draws them.
Paper drawn30to32(std::uint64_t seed) {
    rnd::seed(seed);
    Paper p;
    zh::bank(30).draw(p);
    zh::bank(31).draw(p);
    zh::bank(32).draw(p);
    return p;
}

// 30, 31 and 32 take chapter 1's problem 11 and chapter 2's problems 12 and
// 13 draw for draw, so the chapter papers stay as they were.
TEST(Comp30to33Draws, TheChapterDrawsOnTheSameSequence) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Paper z = drawn30to32(seed);
        const double after = rnd::U();

        rnd::seed(seed);
        ch1::Paper c1;
        ch1::setT11(c1);
        ch2::Paper c2;
        ch2::setT12(c2);
        ch2::setT13(c2);
        EXPECT_EQ(rnd::U(), after) << seed;
        EXPECT_EQ(z.zhT30, c1.t11Mat) << seed;
        EXPECT_EQ(z.zhT31, c2.t12A) << seed;
        EXPECT_EQ(z.zhT32, c2.t13B) << seed;
    }
}

// What the keys assume holds on every draw (R8, Z16, Z26): 30 no row or
// column with two zeros and an entry 1 or -1; 31 no zero and det A != 0;
// 32 det(B - E) != 0; 33 non-zero c's within 12 and p = c1 + c2 != 0.
TEST(Comp30to33Draws, EveryDrawKeepsWhatItsKeyAssumes) {
    for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
        Paper p = drawn30to32(seed);
        zh::bank(33).draw(p);
        const auto& m = p.zhT30;
        bool unit = false;
        for (int i = 0; i < 4; ++i) {
            int rowZeros = 0, columnZeros = 0;
            for (int j = 0; j < 4; ++j) {
                rowZeros += m[static_cast<std::size_t>(4 * i + j)] == 0;
                columnZeros += m[static_cast<std::size_t>(4 * j + i)] == 0;
                unit = unit || std::abs(m[static_cast<std::size_t>(4 * i + j)]) == 1;
                ASSERT_TRUE(m[static_cast<std::size_t>(4 * i + j)] >= -10 && m[static_cast<std::size_t>(4 * i + j)] <= 9);
            }
            ASSERT_LE(rowZeros, 1) << seed;
            ASSERT_LE(columnZeros, 1) << seed;
        }
        ASSERT_TRUE(unit) << seed;
        ASSERT_NE(alg::det3(p.zhT31), 0) << seed;
        for (long long v : p.zhT31) ASSERT_TRUE(v != 0 && v >= -6 && v <= 6) << seed;
        ASSERT_NE(alg::det3(ch2::minusE(p.zhT32)), 0) << seed;
        const ch2::T14Params& c = p.zhT33;
        for (long long v : {c.p1, c.p2, c.p3}) ASSERT_TRUE(v != 0 && v >= -12 && v <= 12) << seed;
        ASSERT_NE(c.p1 + c.p2, 0) << seed;
    }
}

using Comp30to33Scripted = scripted::Draws<7>;

// Chapter 1's worked examples of Form10 come out of the draw unchanged.
TEST_F(Comp30to33Scripted, Problem30WorkedExamples) {
    Paper p = run(zh::bank(30).draw, draws(d30, {3, -2, 0, 5, 1, 4, 2, -3, 0, 2, -1, 6, 7, -5, 3, 1}));
    EXPECT_EQ(captions(p, "LabzhT30", 0, 16),
              (Strings{"3", "-2", "0", "5", "1", "4", "2", "-3", "0", "2", "-1", "6", "7", "-5", "3", "1"}));
    EXPECT_EQ(p.caption("LabzhT30Jd"), "-66");
    p = run(zh::bank(30).draw, draws(d30, {2, -1, 0, 4, 3, 3, 2, 5, 5, 5, -3, 2, 4, -2, 6, 7}));
    EXPECT_EQ(p.caption("LabzhT30Jd"), "399");
    // -10 is drawn only for U = 0.
    p = run(zh::bank(30).draw, std::vector<double>{0.0} + draws(d30, {2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, 1}));
    EXPECT_EQ(p.caption("LabzhT30(0)"), "-10");
}

TEST_F(Comp30to33Scripted, Problem30MendsZerosAndMakesAUnit) {
    // Rows: three zeros become 1, 2, 3, 4; two zeros lose their first.
    Paper p = run(zh::bank(30).draw, draws(d30, {0, 0, 5, 0, 0, 3, 0, -2, 4, 5, 6, 7, 2, 3, 4, 5}));
    EXPECT_EQ(captions(p, "LabzhT30", 0, 8), (Strings{"1", "2", "3", "4", "1", "3", "0", "-2"}));
    // Columns after the rows: three zeros become 1, 2, 3, 4 from the top,
    // two lose their topmost.
    p = run(zh::bank(30).draw, draws(d30, {0, 2, 3, 4, 0, 3, 4, 5, 0, 4, 5, 6, 7, 8, 9, -1}));
    EXPECT_EQ(captions(p, "LabzhT30", 0, 16),
              (Strings{"1", "2", "3", "4", "2", "3", "4", "5", "3", "4", "5", "6", "4", "8", "9", "-1"}));
    p = run(zh::bank(30).draw, draws(d30, {2, 0, 3, 4, 5, 0, 4, 5, 6, 4, 5, 6, 7, 8, 9, -1}));
    EXPECT_EQ(captions(p, "LabzhT30", 0, 8), (Strings{"2", "1", "3", "4", "5", "0", "4", "5"}));
    // No entry 1 or -1: the top-left one becomes 1; one anywhere keeps it.
    p = run(zh::bank(30).draw, draws(d30, {2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, 7, 5, 6, 7, 8}));
    EXPECT_EQ(p.caption("LabzhT30(0)"), "1");
    EXPECT_EQ(p.caption("LabzhT30Jd"), "0");
    p = run(zh::bank(30).draw, draws(d30, {2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, -1, 5, 6, 7, 8}));
    EXPECT_EQ(p.caption("LabzhT30(0)"), "2");
}

TEST_F(Comp30to33Scripted, Problem31RedrawsZerosWalksAndDrawsAgain) {
    // A 0 is drawn again; the singular draw walks from its second entry on
    // (2 becomes 1) and stops at the first regular matrix.
    Paper p = run(zh::bank(31).draw, draws(d31, {1, 0, 2, 3, 4, 5, 6, 0, 1, 2, 3}));
    EXPECT_EQ(captions(p, "LabzhT31", 0, 9), (Strings{" 1", " 1", " 3", " 4", " 5", " 6", " 1", " 2", " 3"}));
    EXPECT_EQ(captions(p, "LabzhT31Jd", 0, 9), (Strings{"1/2", "1/2", "-3/2", "-1", "0", "1", "1/2", "-1/6", "1/6"}));
    // All 1 but a1 = -1 stays singular after the walk has changed a9: the
    // nine entries are drawn again (Z16).
    p = run(zh::bank(31).draw, draws(d31, {-1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2}));
    EXPECT_EQ(captions(p, "LabzhT31", 0, 9), (Strings{" 2", " 1", " 1", " 1", " 2", " 1", " 1", " 1", " 2"}));
    EXPECT_EQ(captions(p, "LabzhT31Jd", 0, 9),
              (Strings{"3/4", "-1/4", "-1/4", "-1/4", "3/4", "-1/4", "-1/4", "-1/4", "3/4"}));
    // -6 only for U = 0, shown with its sign.
    p = run(zh::bank(31).draw, std::vector<double>{0.0} + draws(d31, {1, 1, 1, 2, 1, 1, 1, 2}));
    EXPECT_EQ(p.caption("LabzhT31(0)"), "-6");
}

TEST_F(Comp30to33Scripted, Problem32KeepsZerosAndWalksWhileBMinusEIsSingular) {
    // Chapter 2's worked example: det(B - E) = -1.
    Paper p = run(zh::bank(32).draw, draws(d31, {3, 1, 0, 0, 0, 1, 1, 0, 2}));
    EXPECT_EQ(captions(p, "LabzhT32", 1, 9), (Strings{" 3", " 1", " 0", " 0", " 0", " 1", " 1", " 0", " 2"}));
    EXPECT_EQ(captions(p, "LabzhT32Jd", 0, 9), kKey32);
    EXPECT_EQ(p.caption("LabzhT32(0)"), "");  // the sheet's own "AB－B＝A"
    // B - E all ones: b2, b3, b4 become -1 and b5 (2) becomes 1.
    p = run(zh::bank(32).draw, draws(d31, {2, 1, 1, 1, 2, 1, 1, 1, 2}));
    EXPECT_EQ(captions(p, "LabzhT32", 1, 9), (Strings{" 2", "-1", "-1", "-1", " 1", " 1", " 1", " 1", " 2"}));
    EXPECT_EQ(captions(p, "LabzhT32Jd", 0, 9), (Strings{"3/2", "0", "1/2", "-1", "0", "0", "1/2", "1", "3/2"}));
}

TEST_F(Comp30to33Scripted, Problem33RelationMatrixAndParameters) {
    const struct {
        std::vector<double> draws;
        const char* relation;
        const char* matrix;
        const char* params;
        const char* inverse;
    } cases[] = {
        // (A + 2E)(A + 3E) = -5E: p = 5, q = 6 + 5.
        {{c33(2), c33(3), c33(5), k33(3)}, "+5A+11E = O", "A+2E", "2#3#-5", "-(A+3E)/5"},
        // c1 = -3 meets c2 = 3: c1 becomes 1, and q = 3 - 3 = 0 is left out
        // (Z17).
        {{c33(3), c33(3), c33(3), k33(1)}, "+4A = O", "A+E", "1#3#3", "(A+3E)/3"},
        // c1 = 1 meets c2 = -1: c1 becomes -1; p = -2 and q = -1 as signs.
        {{c33(1), c33(1), c33(2), k33(2)}, "-2A-E = O", "A-E", "-1#-1#2", "(A-1E)/2"},
        // p = 1 shows a bare "+".
        {{c33(2), c33(1), c33(3), k33(2)}, "+A-5E = O", "A+2E", "2#-1#3", "(A-1E)/3"},
        // c3 = 1 and c3 = -1 give no divisor.
        {{c33(12), c33(11), c33(1), k33(1)}, "-A-133E = O", "A-12E", "-12#11#1", "A+11E"},
        {{c33(4), c33(2), c33(1), k33(3)}, "+6A+9E = O", "A+4E", "4#2#-1", "-A-2E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        const Paper p = run(zh::bank(33).draw, c.draws);
        EXPECT_EQ(p.caption("LabzhT33(0)"), c.relation);
        EXPECT_EQ(p.caption("LabzhT33(1)"), c.matrix);
        EXPECT_EQ(p.caption("LabzhT33Jd(2)"), c.params);
        EXPECT_EQ(p.caption("LabzhT33Jd(1)"), c.inverse);
        EXPECT_EQ(p.caption("LabzhT33Jd(0)"), "1");
        ans::Answers a = keysOf(p);
        a[box(64)] = c.inverse;
        ans::Score s;
        EXPECT_EQ(zh::bank(33).score(p, a, s), 10);
    }
}

// ------------------------------------------------------------ scoring

TEST(Comp30to33Score, KeysEarnTenEmptyBoxesNothingOnEveryPaper) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        const Scored right = scoreAll(p, keysTyped(p), 30, 33);
        EXPECT_EQ(right.points, (std::vector<int>{10, 10, 10, 10})) << seed;
        const Scored empty = scoreAll(p, {}, 30, 33);
        EXPECT_EQ(empty.points, (std::vector<int>{0, 0, 0, 0})) << seed;
        for (int i = 44; i <= 64; ++i) {
            EXPECT_TRUE(right.s.right(box(i))) << seed << " " << i;
            EXPECT_TRUE(empty.s.scored(box(i)) && !empty.s.right(box(i))) << seed << " " << i;
        }
    }
}

// 30 to 32 read strict rationals (Z15): the key's integer as written or any
// fraction of integers equal to it; blanks around it and full-width forms as
// typed ASCII (R5, R18); no decimals, signs or zeros the key does not write,
// and nothing but a number where the key is 0 (R4, R19).
TEST(Comp30to33Score, Problem30TakesTheDeterminantReduced) {
    const struct {
        std::string typed;
        bool right;
    } twelve[] = {
        {"12", true},      {" 12 ", true},   {"24/2", true},   {"-24/-2", true}, {"12/1", true},
        {"１２", true},    {"\xE3\x80\x80" "12", true},        {"+12", false},   {"012", false},
        {"12.0", false},   {"-12", false},   {"24/2.0", false}, {"1.2e1", false}, {"12abc", false},
        {"", false},       {"6*2", false},   {"24/2/1", false},
    };
    const Paper p = fixture();
    for (const auto& c : twelve) {
        ans::Score s;
        EXPECT_EQ(zh::bank(30).score(p, {{box(44), c.typed}}, s), c.right ? 10 : 0) << "<" << c.typed << ">";
        EXPECT_EQ(s.right(box(44)), c.right) << "<" << c.typed << ">";
    }
    // A singular matrix: only a number that is 0 earns.
    Paper singular = fixture();
    singular.zhT30 = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, -1, 2, 5, 9};
    ASSERT_EQ(keysOf(singular).at(box(44)), "0");
    const struct {
        std::string typed;
        bool right;
    } zero[] = {{"0", true},     {"0/7", true},   {" 0 ", true}, {"", false},    {"   ", false}, {"abc", false},
                {"5/0", false},  {"0/0", false},  {"-0", false}, {"0.0", false}, {"00", false},  {"0abc", false}};
    for (const auto& c : zero) {
        ans::Score s;
        EXPECT_EQ(zh::bank(30).score(singular, {{box(44), c.typed}}, s), c.right ? 10 : 0) << "<" << c.typed << ">";
    }
}

// 31, 32: each box by chapter 2's rule; ten less a point a wrong box, and
// nothing for nine (eight wrong still give 2).
TEST(Comp30to33Score, Problems31And32LoseAPointAWrongBox) {
    const Paper p = fixture();
    const struct {
        Scorer scorer;
        int first;
        const Strings& key;
    } grids[] = {{zh::bank(31).score, 45, kKey31}, {zh::bank(32).score, 54, kKey32}};
    const int expected[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    for (const auto& g : grids) {
        for (int wrong = 0; wrong <= 9; ++wrong) {
            ans::Answers a;
            for (int i = 0; i < 9; ++i) a[box(g.first + i)] = i < wrong ? "7/11" : g.key[static_cast<std::size_t>(i)];
            ans::Score s;
            EXPECT_EQ(g.scorer(p, a, s), expected[wrong]) << g.first << " " << wrong;
            for (int i = 0; i < 9; ++i) EXPECT_EQ(s.right(box(g.first + i)), i >= wrong) << g.first << " " << i;
        }
    }
    for (int wrong = 0; wrong <= 9; ++wrong) EXPECT_EQ(zh::zhGridPoints(wrong), expected[wrong]);
}

TEST(Comp30to33Score, Problems31And32BoxesReadReducedFractions) {
    // Box 46 of 31 against -1/3, box 47 against 0, box 53 against 1.
    const struct {
        int box;
        std::string typed;
        bool right;
    } cases[] = {
        {46, "-1/3", true},  {46, "1/-3", true},   {46, "-2/6", true},  {46, " -1/3 ", true}, {46, "－1／3", true},
        {46, "−1/3", true},  {46, "-0.333", false}, {46, "-1/3.0", false}, {46, "1/3", false}, {46, "-1/3abc", false},
        {46, "-4294967296/12884901888", true},     {46, "-99999999999999999999/3", false},
        {47, "0", true},     {47, "0/5", true},     {47, "", false},      {47, "abc", false},  {47, "5/0", false},
        {47, "0/0", false},  {47, "+0", false},     {47, "   ", false},
        {53, "1", true},     {53, "2/2", true},     {53, "+1", false},    {53, "01", false},   {53, "1.0", false},
        {53, "１", true},
    };
    const Paper p = fixture();
    for (const auto& c : cases) {
        ans::Answers a = keysOf(p);
        a[box(c.box)] = c.typed;
        ans::Score s;
        EXPECT_EQ(zh::bank(31).score(p, a, s), c.right ? 10 : 9) << c.box << " <" << c.typed << ">";
    }
    // 32: 0.5 is not 1/2 (box 56 against -1 here: "-2/2" and "1/-1" are).
    for (const auto& [typed, right] : std::vector<std::pair<std::string, bool>>{
             {"-1", true}, {"-2/2", true}, {"1/-1", true}, {"-1.0", false}, {"-0.5/0.5", false}}) {
        ans::Answers a = keysOf(p);
        a[box(56)] = typed;
        ans::Score s;
        EXPECT_EQ(zh::bank(32).score(p, a, s), right ? 10 : 9) << "<" << typed << ">";
    }
}

// 33: box 63 "是" or "1" (R5, R18); box 64 the inverse in any linear form
// whose coefficients are 1/c3 and c2/c3 (Z17), read by chapter 2's reader.
TEST(Comp30to33Score, Problem33TwoPointsAndEight) {
    const struct {
        ch2::T14Params c;
        std::string typed;
        bool right;
    } inverses[] = {
        // c2 = 3, c3 = -5: the Part's four forms, and those its parser refused.
        {{2, 3, -5}, "-(A+3E)/5", true},  {{2, 3, -5}, "(-A-3E)/5", true},   {{2, 3, -5}, "-(3E+A)/5", true},
        {{2, 3, -5}, "(-3E-A)/5", true},  {{2, 3, -5}, "(-2A-6E)/10", true}, {{2, 3, -5}, "-1/5A-3/5E", true},
        {{2, 3, -5}, " - ( A + 3E ) / 5 ", true},                           {{2, 3, -5}, "－(A＋3E)／5", true},
        {{2, 3, -5}, "(A+3E)/5", false},  {{2, 3, -5}, "-(A-3E)/5", false},  {{2, 3, -5}, "-(a+3e)/5", false},
        {{2, 3, -5}, "-(A+3E)", false},   {{2, 3, -5}, "-(A+3E)/0", false},  {{2, 3, -5}, "-(A+3E)/5abc", false},
        {{2, 3, -5}, "-(A+3E)/5.0", false},
        // c2 = 3, c3 = 1.
        {{2, 3, 1}, "A+3E", true},        {{2, 3, 1}, "3E+A", true},         {{2, 3, 1}, "(A+3E)/1", true},
        {{2, 3, 1}, "+A+3E", true},       {{2, 3, 1}, "(2A+6E)/2", true},    {{2, 3, 1}, "3E", false},
        {{2, 3, 1}, "A", false},          {{2, 3, 1}, "A+3", false},         {{2, 3, 1}, "A*3E", false},
        // c2 = 1: the coefficient 1 need not be written.
        {{2, 1, 1}, "A+E", true},         {{2, 1, 1}, "A+1E", true},         {{2, 1, 1}, "E+A", true},
        {{2, -1, -1}, "-A+E", true},      {{2, -1, -1}, "-(A-E)", true},     {{2, -1, -1}, "A-E", false},
    };
    for (const auto& c : inverses) {
        Paper p = fixture();
        p.zhT33 = c.c;
        ans::Score s;
        EXPECT_EQ(zh::bank(33).score(p, {{box(63), "是"}, {box(64), c.typed}}, s), c.right ? 10 : 2)
            << c.c.p2 << "#" << c.c.p3 << " <" << c.typed << ">";
        EXPECT_EQ(s.right(box(64)), c.right);
    }
    const struct {
        std::string typed;
        bool right;
    } invertible[] = {{"是", true},   {"1", true},  {" 是 ", true}, {"１", true},  {"\xE3\x80\x80" "是", true},
                      {"否", false},  {"0", false}, {"是的", false}, {"yes", false}, {"", false},
                      {"1.0", false}, {"+1", false}};
    const Paper p = fixture();
    for (const auto& c : invertible) {
        ans::Score s;
        EXPECT_EQ(zh::bank(33).score(p, {{box(63), c.typed}}, s), c.right ? 2 : 0) << "<" << c.typed << ">";
        EXPECT_EQ(s.right(box(63)), c.right);
        EXPECT_TRUE(s.scored(box(64)) && !s.right(box(64)));
    }
    // Wrong first box, right expression: 8.
    ans::Score s;
    EXPECT_EQ(zh::bank(33).score(p, {{box(63), "否"}, {box(64), "-(A+3E)/5"}}, s), 8);
}

// Nothing a student types crashes a scorer or earns where the key is not
// what it reads as: keys without 1 or -3 (30's 0, 31 and 32 diagonal
// matrices); "１" is "1", the one answer box 63 takes.
TEST(Comp30to33Score, HostileTypingEarnsNothingInAnyBox) {
    std::string longExpression = "A";
    for (int i = 0; i < 9999; ++i) longExpression += "+2E";
    const Strings typed = hostile::join({
        hostile::notNumbers(),
        hostile::looseIntegers(),
        {"-", "1e400", "12345678901234567890", std::string(10000, '7'), "１", "－3", "\xC2\xA0", "\xE3\x80\x80",
         "1abc", "1/2/3", "0x10", "2.5", "&H10", "+", longExpression, std::string(10000, '('),
         "(A+3E)/99999999999999999999"},
    });
    Paper p = fixture();
    p.zhT30 = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, -1, 2, 5, 9};  // key 0
    p.zhT31 = {2, 0, 0, 0, 4, 0, 0, 0, 5};                          // 1/2, 0, 0, 0, 1/4, ...
    p.zhT32 = {3, 0, 0, 0, 5, 0, 0, 0, 6};                          // 3/2, 0, 0, 0, 5/4, ...
    for (const std::string& t : typed) {
        ans::Answers a;
        for (int i = 44; i <= 64; ++i) a[box(i)] = t;
        const Scored r = scoreAll(p, a, 30, 33);
        const bool one = t == "１";
        EXPECT_EQ(r.points, (std::vector<int>{0, 0, 0, one ? 2 : 0})) << "<" << t.substr(0, 20) << ">";
        for (int i = 44; i <= 64; ++i)
            EXPECT_EQ(r.s.right(box(i)), one && i == 63) << "<" << t.substr(0, 20) << "> box " << i;
    }
}

// ------------------------------------------------------------ solution windows

TEST(Comp30to33Input, EachWindowIsHandedTheBankNumbersInItsChaptersType) {
    const Paper p = fixture();
    EXPECT_EQ(std::any_cast<ch1::T11Input>(zh::solutionInput(p, "Form10")).m, p.zhT30);
    EXPECT_EQ(std::any_cast<ch2::T12Input>(zh::solutionInput(p, "Frm2T12")).a, p.zhT31);
    EXPECT_EQ(std::any_cast<ch2::T13Input>(zh::solutionInput(p, "Frm2T13")).b, p.zhT32);
    const auto t14 = std::any_cast<ch2::T14Input>(zh::solutionInput(p, "Frm2T14"));
    EXPECT_EQ(t14.p1, 2);
    EXPECT_EQ(t14.p2, 3);
    EXPECT_EQ(t14.p3, -5);
    EXPECT_FALSE(zh::computation30to33::input(p, 29).has_value());
    EXPECT_FALSE(zh::computation30to33::input(p, 34).has_value());
}

}  // namespace
}  // namespace zhcomp30to33
