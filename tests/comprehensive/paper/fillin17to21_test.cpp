// Bank problems 17 to 21 without the window: the chapter draws they share
// (the random sequence unchanged), the captions and keys on scripted draws,
// the bank's points (21: 6, 5, 4, 3, 0), exact texts in 17 to 20 and reduced
// fractions in 21, hostile typing in every kind of box, and the input each
// solution window is handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"
#include "tests/tools/hostile_answers.h"

namespace zhfill17to21 {
namespace {

using namespace zhtest;

// Keys by hand: 17 " 3 1 5 2 4" has the inversions 31, 32, 52, 54: "4";
// 18 the identity term: "+"; 19 b = 5, a = 2: 3² · 9 = "81"; 20 |2A⁻¹|, n = 3,
// |A| = -6: "-4/3"; 21 A = (4, 2; 2, -2), B = (1, 3; 2, 1): X = (1/2, 2/3;
// -1/2, 1/6).
Paper fixture() {
    Paper p;
    p.t17 = {5, {0, 3, 1, 5, 2, 4}};
    p.t18 = {0, 1, 2, 3};
    p.t19 = {2, 5};
    p.t20 = {3, -6, 2, true};
    p.t21 = {4, 2, 2, -2, 1, 3, 2, 1};
    return p;
}

TEST(Fill17to21Keys, FixtureKeysAreTheMathematics) {
    const Paper p = fixture();
    EXPECT_EQ(zh::t17Key(p), "4");
    EXPECT_EQ(zh::t18Key(p), "+");
    EXPECT_EQ(zh::t19Key(p), "81");
    EXPECT_EQ(zh::t20Key(p), "-4/3");
    EXPECT_EQ(zh::t21Key(p), (std::array<std::string, 4>{"1/2", "2/3", "-1/2", "1/6"}));
}

// ------------------------------------------------------------ draws

// Each bank problem takes its chapter problem's draw: the same numbers from
// the same seed, and (but for 17's one more) the same count of them, so the
// chapter papers stay as they were.
TEST(Fill17to21Draws, TheChapterDrawsOnTheSameSequence) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const auto next = [] { return rnd::U(); };
        rnd::seed(seed);
        Paper z;
        zh::bank(17).draw(z);
        zh::bank(18).draw(z);
        zh::bank(19).draw(z);
        zh::bank(20).draw(z);
        zh::bank(21).draw(z);
        const double after = next();

        rnd::seed(seed);
        ch1::Paper c1;
        ch1::setT6(c1);
        next();  // the bank's last look at the permutation
        ch1::setT8(c1);
        ch1::setT10(c1);
        ch2::Paper c2;
        ch2::setT7(c2);
        ch2::setT9(c2);
        EXPECT_EQ(next(), after) << seed;

        EXPECT_EQ(z.t17.n, c1.t6N);
        EXPECT_EQ(z.t17.perm, c1.t6Perm);
        EXPECT_EQ(z.t18, c1.t8Perm);
        EXPECT_EQ(z.t19.offDiagonal, c1.t10A);
        EXPECT_EQ(z.t19.diagonal, c1.t10B);
        EXPECT_EQ(z.t20.n, c2.t7N);
        EXPECT_EQ(z.t20.det, c2.t7Det);
        EXPECT_EQ(z.t20.k, c2.t7K);
        EXPECT_EQ(z.t20.inverse, c2.t7Inverse);
        EXPECT_EQ(z.t21, c2.t9);
    }
}

double digit(int v) { return u(v, 10, 0); }

TEST(Fill17to21Draws, Problem17RefusesZeroRepeatsAndLargeNumbersThenLooksOnceMore) {
    // N = 5; 0, a repeated 3 and 9 are refused; the draw after the fifth
    // number ends the loop.
    std::vector<double> d = {u(5, 4, 5)};
    for (int v : {0, 3, 3, 9, 1, 5, 2, 4, 7}) d.push_back(digit(v));
    const Paper p = run(zh::bank(17).draw, d);
    EXPECT_EQ(p.caption("LabzhT17"), " 3 1 5 2 4");
    EXPECT_EQ(p.caption("LabzhT17Jd"), "4");

    // The identity of 1..5 has no inversion.
    d = {u(5, 4, 5)};
    for (int v : {1, 2, 3, 4, 5, 0}) d.push_back(digit(v));
    EXPECT_EQ(run(zh::bank(17).draw, d).caption("LabzhT17Jd"), "0");

    // 8..1 reversed: 28 inversions.
    d = {u(8, 4, 5)};
    for (int v : {8, 7, 6, 5, 4, 3, 2, 1, 9}) d.push_back(digit(v));
    const Paper r = run(zh::bank(17).draw, d);
    EXPECT_EQ(r.caption("LabzhT17"), " 8 7 6 5 4 3 2 1");
    EXPECT_EQ(r.caption("LabzhT17Jd"), "28");
}

TEST(Fill17to21Draws, Problem18RedrawsColumnsAndWritesRowThenColumn) {
    const double one = u(1, 3, 1), two = u(2, 3, 1), three = u(3, 3, 1);
    const Paper p = run(zh::bank(18).draw, {two, two, three, two, three, one});
    EXPECT_EQ(captions(p, "LabzhT18", 0, 3), (Strings{"12", "23", "31"}));
    EXPECT_EQ(p.caption("LabzhT18Jd"), "+");  // 2 3 1: two inversions
    const Paper q = run(zh::bank(18).draw, {one, three, two});
    EXPECT_EQ(captions(q, "LabzhT18", 0, 3), (Strings{"11", "23", "32"}));
    EXPECT_EQ(q.caption("LabzhT18Jd"), "-");
}

TEST(Fill17to21Draws, Problem19MakesEqualDrawsANineOnTheDiagonal) {
    const Paper p = run(zh::bank(19).draw, {u(1, 8, 1), u(1, 8, 1)});
    EXPECT_EQ(captions(p, "LabzhT19", 0, 9), (Strings{" 9", " 1", " 1", " 1", " 9", " 1", " 1", " 1", " 9"}));
    EXPECT_EQ(p.caption("LabzhT19Jd"), "704");
    // a = 8, b = 1: the largest key.
    EXPECT_EQ(run(zh::bank(19).draw, {u(8, 8, 1), u(1, 8, 1)}).caption("LabzhT19Jd"), "833");
}

TEST(Fill17to21Draws, Problem20RedrawsZerosAndWritesFactorAndSuperscript) {
    // n = 3, |A| = 0 then -6, d = 0 then 2, 0.5 itself gives "*".
    Paper p = run(zh::bank(20).draw, {u(3, 3, 2), u(0, 19, -9), u(-6, 19, -9), u(0, 7, -3), u(2, 7, -3), 0.5});
    EXPECT_EQ(captions(p, "LabzhT20", 0, 4), (Strings{"3", "-6", "2", "*"}));
    EXPECT_EQ(p.caption("LabzhT20Jd"), "288");  // 2³ · (-6)²
    p = run(zh::bank(20).draw, {u(3, 3, 2), u(-6, 19, -9), u(2, 7, -3), 0.75});
    EXPECT_EQ(p.caption("LabzhT20(3)"), "-1");
    EXPECT_EQ(p.caption("LabzhT20Jd"), "-4/3");
    // d = 1 shows no factor, d = -1 the sign alone.
    EXPECT_EQ(run(zh::bank(20).draw, {u(2, 3, 2), u(5, 19, -9), u(1, 7, -3), 0.9}).caption("LabzhT20(2)"), "");
    p = run(zh::bank(20).draw, {u(2, 3, 2), u(5, 19, -9), u(-1, 7, -3), 0.9});
    EXPECT_EQ(p.caption("LabzhT20(2)"), "-");
    EXPECT_EQ(p.caption("LabzhT20Jd"), "1/5");
    // The largest key, exact: 3⁴ · 9³.
    EXPECT_EQ(run(zh::bank(20).draw, {u(4, 3, 2), u(9, 19, -9), u(3, 7, -3), 0.1}).caption("LabzhT20Jd"), "59049");
}

TEST(Fill17to21Draws, Problem21RedrawsASingularAAndKeepsB) {
    std::vector<double> d;
    for (int v : {1, 2, 2, 4, 0, 0, 0, 0}) d.push_back(u(v, 19, -9));  // det A = 0, B = O
    for (int v : {4, 2, 2, -2}) d.push_back(u(v, 19, -9));
    const Paper p = run(zh::bank(21).draw, d);
    EXPECT_EQ(captions(p, "LabzhT21", 0, 8), (Strings{"4", "2", "2", "-2", "0", "0", "0", "0"}));
    EXPECT_EQ(captions(p, "LabzhT21Jd", 0, 4), (Strings{"0", "0", "0", "0"}));
}

// ------------------------------------------------------------ scoring

TEST(Fill17to21Score, KeysEarnSixEmptyBoxesNothingOnEveryPaper) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        const Scored right = scoreAll(p, keysTyped(p), 17, 21);
        EXPECT_EQ(right.points, (std::vector<int>{6, 6, 6, 6, 6})) << seed;
        const Scored empty = scoreAll(p, {}, 17, 21);
        EXPECT_EQ(empty.points, (std::vector<int>{0, 0, 0, 0, 0})) << seed;
        for (int i = 17; i <= 24; ++i) {
            EXPECT_TRUE(right.s.right(box(i))) << seed << " " << i;
            EXPECT_TRUE(empty.s.scored(box(i)) && !empty.s.right(box(i))) << seed << " " << i;
        }
    }
}

// 17 to 20 take the key's own text (Z8); blanks around it and full-width
// forms read as typed ASCII (R5, R18).
TEST(Fill17to21Score, OneBoxProblemsTakeTheKeysOwnText) {
    const struct {
        int k;
        std::string typed;
        bool right;
    } cases[] = {
        {17, "4", true},      {17, " 4\t", true},   {17, "４", true},       {17, "\xE3\x80\x80" "4", true},
        {17, "+4", false},    {17, "04", false},    {17, "4.0", false},     {17, "8/2", false},
        {17, "4abc", false},  {17, "", false},
        {18, "+", true},      {18, "＋", true},     {18, "-", false},       {18, "正", false},
        {18, "+1", false},
        {19, "81", true},     {19, "81.0", false},  {19, "081", false},     {19, "9^2", false},
        {20, "-4/3", true},   {20, "－4/3", true},  {20, "−4／3", true},    {20, " -4/3 ", true},
        {20, "-8/6", false},  {20, "4/-3", false},  {20, "-1.3333", false}, {20, "-4/3.0", false},
    };
    const Paper p = fixture();
    for (const auto& c : cases) {
        ans::Score s;
        const int points = scorer(c.k)(p, {{box(c.k), c.typed}}, s);
        EXPECT_EQ(points, c.right ? 6 : 0) << c.k << " <" << c.typed << ">";
        EXPECT_EQ(s.right(box(c.k)), c.right) << c.k << " <" << c.typed << ">";
    }
}

// 21: one point off a wrong box, nothing for four; each box reduced (Z8),
// with R4, R19 and wide numbers (R1) where the reduction reads text (Z14).
TEST(Fill17to21Score, Problem21LosesAPointAWrongBox) {
    const Paper p = fixture();
    const Strings keys = {"1/2", "2/3", "-1/2", "1/6"};
    for (int wrong = 0; wrong <= 4; ++wrong) {
        ans::Answers a;
        for (int i = 0; i < 4; ++i) a[box(21 + i)] = i < wrong ? "7" : keys[i];
        ans::Score s;
        EXPECT_EQ(zh::bank(21).score(p, a, s), std::vector<int>({6, 5, 4, 3, 0})[wrong]) << wrong;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.right(box(21 + i)), i >= wrong) << wrong << " " << i;
    }
    EXPECT_EQ(zh::t21Points(5), 0);
}

TEST(Fill17to21Score, Problem21BoxesReadReducedFractions) {
    const struct {
        std::string typed;
        std::string key;
        bool right;
    } cases[] = {
        {"2/4", "1/2", true},          {" 1/2 ", "1/2", true},   {"１／２", "1/2", true},
        {"-1/-2", "1/2", true},        {"+1/2", "1/2", true},    {"0.5", "1/2", false},
        {"1/2/3", "1/2", false},       {"1/2abc", "1/2", false}, {"0.5/1", "1/2", false},
        {"4294967296/8589934592", "1/2", true},  // beyond 32 bits, read exactly (R1)
        {"99999999999999999999/5", "1/2", false},
        {"0", "0", true},              {"0/7", "0", true},       {"", "0", false},
        {"abc", "0", false},           {"0abc", "0", false},     {"5/0", "0", false},
        {"0/0", "0", false},
        {"3", "3", true},              {"6/2", "3", true},       {"+3", "3", false},
        {"03", "3", false},            {"3.0", "3", false},
    };
    // Each case stands in box 21 of a paper whose x11 is its key, the other
    // boxes holding theirs: A = dE, so x11 = b11 / d.
    for (const auto& c : cases) {
        Paper p = fixture();
        const int d = c.key == "1/2" ? 2 : 1;
        const int b11 = c.key == "1/2" ? 1 : std::stoi(c.key);
        p.t21 = {d, 0, 0, d, b11, 1, 1, 1};
        ASSERT_EQ(zh::t21Key(p)[0], c.key);
        ans::Answers a;
        for (int i = 0; i < 4; ++i) a[box(21 + i)] = zh::t21Key(p)[static_cast<std::size_t>(i)];
        a[box(21)] = c.typed;
        ans::Score s;
        EXPECT_EQ(zh::bank(21).score(p, a, s), c.right ? 6 : 5) << "<" << c.typed << "> key " << c.key;
    }
}

// Nothing a student types crashes a scorer or earns where the key is not
// what it reads as: every kind of box (a number, a sign, a fraction text, a
// reduced fraction) refuses them all.
TEST(Fill17to21Score, HostileTypingEarnsNothingInAnyBox) {
    const Strings typed = hostile::join({
        hostile::notNumbers(),
        hostile::looseIntegers(),
        {"-", "1e400", "12345678901234567890", std::string(10000, '7'), "１", "－3", "\xC2\xA0", "\xE3\x80\x80",
         "1abc", "1/2/3", "0x10", "2.5", "&H10", "4 4", "+"},
    });
    Paper p = fixture();
    p.t18 = {0, 1, 3, 2};  // key "-": the lone minus must still earn there
    for (const std::string& t : typed) {
        ans::Answers a;
        for (int i = 17; i <= 24; ++i) a[box(i)] = t;
        const Scored r = scoreAll(p, a, 17, 21);
        const bool minus = t == "-";
        EXPECT_EQ(r.points, (std::vector<int>{0, minus ? 6 : 0, 0, 0, 0})) << "<" << t.substr(0, 20) << ">";
        for (int i = 17; i <= 24; ++i)
            EXPECT_EQ(r.s.right(box(i)), minus && i == 18) << "<" << t.substr(0, 20) << "> box " << i;
    }
}

// ------------------------------------------------------------ solution windows

TEST(Fill17to21Input, EachWindowIsHandedTheBankNumbersInItsChaptersType) {
    const Paper p = fixture();
    const auto perm6 = std::any_cast<ch1::PermutationInput>(zh::solutionInput(p, "Form6"));
    EXPECT_EQ(perm6.n, 5);
    EXPECT_EQ(perm6.perm, (std::array<int, 10>{0, 3, 1, 5, 2, 4}));
    const auto perm8 = std::any_cast<ch1::PermutationInput>(zh::solutionInput(p, "Form8"));
    EXPECT_EQ(perm8.n, 3);
    EXPECT_EQ(perm8.perm, (std::array<int, 10>{0, 1, 2, 3}));
    const auto t10 = std::any_cast<ch1::T10Input>(zh::solutionInput(p, "Frm1T10"));
    EXPECT_EQ(t10.diagonal, 5);
    EXPECT_EQ(t10.other, 2);
    const auto t7 = std::any_cast<ch2::T7Input>(zh::solutionInput(p, "Frm2T7"));
    EXPECT_EQ(t7.n, 3);
    EXPECT_EQ(t7.det, -6);
    EXPECT_EQ(t7.k, 2);
    EXPECT_TRUE(t7.inverse);
    EXPECT_EQ(std::any_cast<ch2::T9Input>(zh::solutionInput(p, "Frm2T9")).ab,
              (std::array<int, 8>{4, 2, 2, -2, 1, 3, 2, 1}));
    EXPECT_FALSE(zh::input17to21(p, 16).has_value());
    EXPECT_FALSE(zh::input17to21(p, 22).has_value());
}

}  // namespace
}  // namespace zhfill17to21
