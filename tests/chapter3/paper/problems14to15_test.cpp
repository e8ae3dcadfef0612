// Chapter-3 problems 14 and 15 without the window: the draws the problems
// name (the repair and redraw of a singular A, the redraw of proportional
// rows), the captions and keys they give, the box rules with partial credit,
// and hostile typing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "algebra/equation.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"
#include "tests/tools/typed_cases.h"

namespace {

using ch3::Paper;
using ch3::arrayName;

using namespace scripted;  // u, run, captions, box

double a14(int v) { return u(v, 11, -5); }
double b14(int v) { return u(v, 13, -6); }
double m15(int v) { return u(v, 6, 1); }
double pq15(int v) { return u(v, 5, 1); }

struct Scripted14to15 : scripted::Draws<5> {};

using Texts = std::vector<std::string>;

// ------------------------------------------------------------ problem 14

std::vector<double> draws14(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<double> s;
    for (int v : a) s.push_back(a14(v));
    for (int v : b) s.push_back(b14(v));
    return s;
}

TEST_F(Scripted14to15, Problem14CaptionsKeysAndSolutionInput) {
    Paper p = run(ch3::set3T14, draws14({1, 2, 0, 0, 1, -1, 2, 0, 1}, {1, -2, 3, 0, -1, 4}));
    EXPECT_EQ(captions(p, "LabT1401", 0, 15),
              (Texts{"1", "2", "0", "0", "1", "-1", "2", "0", "1", "1", "-2", "3", "0", "-1", "4"}));
    EXPECT_EQ(captions(p, "LabT14Jd", 0, 6), (Texts{"1", "10/3", "0", "-8/3", "-3", "-8/3"}));
    const auto ab = inputOf<ch3::T14Input>(p, "Frm3T14").ab;
    Texts handed;
    for (long long v : ab) handed.push_back(ch3::plain(v));
    EXPECT_EQ(handed, captions(p, "LabT1401", 0, 15));
    const auto key = ch3::t14Key(ab);
    EXPECT_EQ(Texts(key.begin(), key.end()), captions(p, "LabT14Jd", 0, 6));
    // (A, B) reduced is (E, X).
    EXPECT_EQ(ch3::t14Reduced(ab), (std::array<std::string, 15>{"1", "0", "0", "1", "10/3", "0", "1", "0", "0", "-8/3",
                                                                 "0", "0", "1", "-3", "-8/3"}));
}

TEST_F(Scripted14to15, Problem14RepairsASingularAThenDrawsB) {
    // Rows (1, 1, 2), (2, 2, 4), (0, 3, 1): entry 2 turns from 1 to -1.
    Paper p = run(ch3::set3T14, draws14({1, 1, 2, 2, 2, 4, 0, 3, 1}, {5, 6, -5, 0, 0, 1}));
    EXPECT_EQ(captions(p, "LabT1401", 0, 9), (Texts{"1", "-1", "2", "2", "2", "4", "0", "3", "1"}));
    EXPECT_EQ(captions(p, "LabT1401", 9, 6), (Texts{"5", "6", "-5", "0", "0", "1"}));
}

TEST_F(Scripted14to15, Problem14DrawsAgainWhatTheRepairCannotMend) {
    // a1 = 1 and zeros: the repair makes every entry 1, still singular, so
    // all nine are drawn again; B follows the second A.
    Paper p = run(ch3::set3T14, draws14({1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, -3, 0, 0, 0, 5}, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(captions(p, "LabT1401", 0, 15),
              (Texts{"2", "0", "0", "0", "-3", "0", "0", "0", "5", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(captions(p, "LabT14Jd", 0, 6), (Texts{"1/2", "1", "-1", "-4/3", "1", "6/5"}));
}

TEST(Problem14Key, InverseTimesB) {
    // A = E: X is B.
    EXPECT_EQ(ch3::t14Key({1, 0, 0, 0, 1, 0, 0, 0, 1, 7, -1, 0, 2, -5, 6}),
              (std::array<std::string, 6>{"7", "-1", "0", "2", "-5", "6"}));
    EXPECT_EQ(ch3::t14Det({1, 2, 0, 0, 1, -1, 2, 0, 1}), -3);
}

TEST(Problem14Points, PartialCreditByWrongBoxes) {
    const int points[] = {9, 8, 6, 0, 0, 0, 0};
    for (int wrong = 0; wrong <= 6; ++wrong) EXPECT_EQ(ch3::t14Points(wrong), points[wrong]) << wrong;
}

using GridCase = typedcase::Case;

class Problem14Box : public Scripted14to15, public ::testing::WithParamInterface<GridCase> {};

// The grid entry is compared as text with the key: no fraction arithmetic.
TEST_P(Problem14Box, Verdict) {
    const GridCase& c = GetParam();
    // X = B for A = E; the box under test is X(1,1).
    script(draws14({1, 0, 0, 0, 1, 0, 0, 0, 1}, {std::stoi(c.key), 1, 2, 3, 4, 5}));
    Paper p;
    ch3::set3T14(p);
    ans::Answers a;
    for (int k = 1; k < 6; ++k) a[box(41 + k)] = p.caption(arrayName("LabT14Jd", k));
    a[box(41)] = c.typed;
    ans::Score s;
    EXPECT_EQ(ch3::scoreT14(p, a, s), c.right ? 9 : 8) << "<" << c.typed.substr(0, 20) << ">";
    EXPECT_EQ(s.right(box(41)), c.right);
    for (int k = 42; k <= 46; ++k) EXPECT_TRUE(s.right(box(k)));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Problem14Box,
    ::testing::Values(GridCase{"1", "1", true}, GridCase{" 1 ", "1", true}, GridCase{"\xEF\xBC\x91", "1", true},
                      GridCase{"\t1", "1", true}, GridCase{"0", "0", true}, GridCase{"+1", "1", false},
                      GridCase{"01", "1", false}, GridCase{"1.0", "1", false}, GridCase{"2/2", "1", false},
                      GridCase{"-0", "0", false}, GridCase{"", "0", false}, GridCase{"   ", "0", false},
                      GridCase{"\t", "0", false}, GridCase{"abc", "0", false}, GridCase{"5/0", "0", false},
                      GridCase{"0/0", "0", false}, GridCase{"1e400", "0", false}, GridCase{"1abc", "1", false},
                      GridCase{std::string(10000, '1'), "1", false},
                      GridCase{"1" + std::string(39, '0'), "0", false}));

TEST_F(Scripted14to15, Problem14PointsThroughTheScorer) {
    script(draws14({1, 2, 0, 0, 1, -1, 2, 0, 1}, {1, -2, 3, 0, -1, 4}));
    Paper p;
    ch3::set3T14(p);
    std::map<std::string, std::string> keys;
    ch3::keyAnswers14to15(p, keys);
    const ans::Answers right(keys.begin(), keys.end());
    struct Case {
        std::vector<int> wrongBoxes;
        int points;
    };
    for (const Case& c : std::vector<Case>{{{}, 9}, {{42}, 8}, {{41, 46}, 6}, {{41, 43, 45}, 0}}) {
        ans::Answers a = right;
        // "20/6" is 10/3 unreduced: not the key's text.
        for (int b : c.wrongBoxes) a[box(b)] = "20/6";
        ans::Score s;
        EXPECT_EQ(ch3::scoreT14(p, a, s), c.points);
    }
}

// ------------------------------------------------------------ problem 15: statement

// Rows 1 and 2 by their absolute values, then (p, q) of row 1 and of row 2.
std::vector<double> draws15(const std::vector<int>& magnitudes, int p1, int q1, int p2, int q2) {
    std::vector<double> s;
    for (int v : magnitudes) s.push_back(m15(v));
    for (int v : {p1, q1, p2, q2}) s.push_back(pq15(v));
    return s;
}

struct Drawn15 {
    std::vector<double> draws;
    Texts equations, key;
};

const std::vector<Drawn15>& workedSystems() {
    static const std::vector<Drawn15> cases = {
        // (1, 1, -3, -1 | 1), (3, -1, -3, 4 | 4).
        {draws15({1, 1, 3, 1, 1, 3, 1, 3, 4, 4}, 3, 4, 2, 3),
         {"x+y-3z-w=1", "3x-y-3z+4w=4", "7x-5y-3z+14w=10"},
         {"3/2", "3/2", "1", "0", "-3/4", "7/4", "0", "1", "5/4", "-1/4", "0", "0"}},
        // (3, 4, 6, -4 | -1), (2, 3, 5, -6 | -6): p = q = 5 makes q 4.
        {draws15({3, 4, 6, 4, 1, 2, 3, 5, 6, 6}, 5, 5, 4, 5),
         {"3x+4y+6z-4w=-1", "2x+3y+5z-6w=-6", "y+3z-10w=-16"},
         {"2", "-3", "1", "0", "-12", "10", "0", "1", "21", "-16", "0", "0"}},
        // (-3, -3, 4, 2 | 3), (4, 4, -4, -4 | 4): pivots in columns 1 and 3.
        {draws15({3, 3, 4, 2, 3, 4, 4, 4, 4, 4}, 1, 1, 3, 3),
         {"-3x-3y+4z+2w=3", "4x+4y-4z-4w=4", "18x+18y-20z-16w=6"},
         {"-1", "1", "0", "0", "2", "0", "1", "1", "7", "0", "6", "0"}},
    };
    return cases;
}

TEST_F(Scripted14to15, Problem15EquationsKeysAndSolutionInput) {
    for (const Drawn15& c : workedSystems()) {
        Paper p = run(ch3::set3T15, c.draws);
        EXPECT_EQ(captions(p, "LabT21501", 1, 3), c.equations);
        EXPECT_EQ(captions(p, "LabT15Jd", 0, 12), c.key);
        const auto m = inputOf<ch3::T15Input>(p, "Frm3T15").m;
        Texts handed;
        for (const auto& row : m)
            for (long long v : row) handed.push_back(ch3::plain(v));
        EXPECT_EQ(handed, captions(p, "LabT21501", 16, 15));
        const auto key = ch3::t15Key(m);
        EXPECT_EQ(Texts(key.begin(), key.end()), c.key);
        // The full key scores 9.
        std::map<std::string, std::string> keys;
        ch3::keyAnswers14to15(p, keys);
        ans::Score s;
        EXPECT_EQ(ch3::scoreT15(p, ans::Answers(keys.begin(), keys.end()), s), 9);
    }
}

TEST_F(Scripted14to15, Problem15DrawsProportionalRowsAgain) {
    // (-1, -2, 3, 3 | 5) and (-2, -4, 6, 6 | 1): one equation's worth of
    // coefficients; all draws of both rows are taken again.
    std::vector<double> s = draws15({1, 2, 3, 3, 5, 2, 4, 6, 6, 1}, 1, 2, 1, 2);
    const auto& second = workedSystems()[0];
    s.insert(s.end(), second.draws.begin(), second.draws.end());
    Paper p = run(ch3::set3T15, s);
    EXPECT_EQ(captions(p, "LabT21501", 1, 3), second.equations);
    EXPECT_EQ(captions(p, "LabT15Jd", 0, 12), second.key);
}

// ------------------------------------------------------------ problem 15: scoring

// The first worked system: (1, 1, -3, -1 | 1), (3, -1, -3, 4 | 4), row 3 =
// 3 row 2 - 2 row 1.
const ch3::Augmented kSystem = {{{1, 1, -3, -1, 1}, {3, -1, -3, 4, 4}, {7, -5, -3, 14, 10}}};
const Texts kV1 = {"3/2", "3/2", "1", "0"};
const Texts kV2 = {"-3/4", "7/4", "0", "1"};
const Texts kP = {"5/4", "-1/4", "0", "0"};
const Texts kWrong = {"1", "2", "3", "4"};

std::array<std::string, 12> typed(const Texts& v1, const Texts& v2, const Texts& p) {
    std::array<std::string, 12> t;
    for (int c = 0; c < 4; ++c) {
        t[c] = v1[c];
        t[4 + c] = v2[c];
        t[8 + c] = p[c];
    }
    return t;
}

TEST(Problem15Key, ReducedFormOfTheWorkedSystem) {
    EXPECT_EQ(ch3::t15Reduced(kSystem), (std::array<std::string, 15>{"1", "0", "-3/2", "3/4", "5/4",     //
                                                                     "0", "1", "-3/2", "-7/4", "-1/4",  //
                                                                     "0", "0", "0", "0", "0"}));
}

TEST(Problem15Key, ASystemWithoutPivotsKeepsTheKeyInPlace) {
    // What a window opened without a paper explains: no pivot to place.
    const auto key = ch3::t15Key(ch3::Augmented{});
    EXPECT_EQ(Texts(key.begin(), key.end()), (Texts{"1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0"}));
}

TEST(Problem15Score, PartialCreditTable) {
    const Texts twiceV1 = {"3", "3", "2", "0"};
    struct Case {
        Texts v1, v2, p;
        int points;
        bool first, second, particular;
    };
    const std::vector<Case> cases = {
        {kV1, kV2, kP, 9, true, true, true},
        {kV1, kV2, kWrong, 8, true, true, false},
        {kV1, twiceV1, kP, 6, true, false, true},  // dependent
        {kV1, kWrong, kP, 6, true, false, true},
        {kV1, twiceV1, kWrong, 4, true, false, false},
        {kWrong, kV2, kP, 6, false, true, true},
        {kWrong, kV2, kWrong, 4, false, true, false},
        {kWrong, kWrong, kP, 2, false, false, true},
        {kWrong, kWrong, kWrong, 0, false, false, false},
        // Both vectors the same: the second is dependent, whatever the first's verdict.
        {kV2, kV2, kP, 6, true, false, true},
        // Another basis of the same space: 4·V1 and 4·(V1 + V2), the order swapped too.
        {{"6", "6", "4", "0"}, {"3", "13", "4", "4"}, kP, 9, true, true, true},
        {kV2, kV1, kP, 9, true, true, true},
        // Another particular solution: P + V1 + V2.
        {kV1, kV2, {"2", "3", "1", "1"}, 9, true, true, true},
        // The zero vector solves the homogeneous system but is refused.
        {{"0", "0", "0", "0"}, kV2, kP, 6, false, true, true},
        {kV1, {"0", "0/5", "-0", "0"}, kP, 6, true, false, true},
        // A solution of the system is no solution of the homogeneous one.
        {kP, kV2, kP, 6, false, true, true},
    };
    for (const Case& c : cases) {
        const ch3::T15Verdict v = ch3::t15Judge(kSystem, typed(c.v1, c.v2, c.p));
        EXPECT_EQ(v.points, c.points) << c.v1[0] << " " << c.v2[0] << " " << c.p[0];
        EXPECT_EQ(v.first, c.first);
        EXPECT_EQ(v.second, c.second);
        EXPECT_EQ(v.particular, c.particular);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v.right[k], c.first);
            EXPECT_EQ(v.right[4 + k], c.second);
            EXPECT_EQ(v.right[8 + k], c.particular);
        }
    }
}

TEST(Problem15Score, ExactForAnySizeTheReaderTakes) {
    const std::string e18 = "1000000000000000000";
    struct Case {
        Texts v1;
        int points;
    };
    const std::vector<Case> cases = {
        // V1 times 10^18: the sums leave 64 bits on the way.
        {{"1500000000000000000", "1500000000000000000", e18, "0"}, 9},
        {{"1500000000000000000", "1500000000000000001", e18, "0"}, 6},
        // V1 over a large prime: denominators near 2^61.
        {{"3/1999999999999999978", "3/1999999999999999978", "1/999999999999999989", "0"}, 9},
        {{"3/1999999999999999978", "3/1999999999999999977", "1/999999999999999989", "0"}, 6},
        // Equivalent forms of the same values.
        {{"6/4", "-3/-2", "+1", "00"}, 9},
        {{"\xEF\xBC\x93\xEF\xBC\x8F\xEF\xBC\x92", " 3 / 2 ", "1", "0"}, 9},
        // Beyond what the reader takes exactly: no number, no points.
        {{"3" + std::string(39, '0') + "/2" + std::string(39, '0'), "3/2", "1", "0"}, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ch3::t15Judge(kSystem, typed(c.v1, kV2, kP)).points, c.points) << c.v1[0] << " " << c.v1[1];
    // A second vector 10^18 times the first is still dependent.
    const Texts big = {"1500000000000000000", "1500000000000000000", e18, "0"};
    EXPECT_EQ(ch3::t15Judge(kSystem, typed(kV1, big, kP)).points, 6);
}

struct RationalCase {
    int box;  // 0..11 of boxes 47..58
    std::string text;
    bool right;
};

class Problem15Box : public ::testing::TestWithParam<RationalCase> {};

// One box changed in the full key: the rest stays right.
TEST_P(Problem15Box, Verdict) {
    const RationalCase& c = GetParam();
    auto t = typed(kV1, kV2, kP);
    t[c.box] = c.text;
    const ch3::T15Verdict v = ch3::t15Judge(kSystem, t);
    // A wrong vector costs 4 of 10 (then 6), a wrong particular solution 2.
    EXPECT_EQ(v.points, c.right ? 9 : c.box < 8 ? 6 : 8)
        << "box " << c.box << " <" << c.text.substr(0, 20) << ">";
    EXPECT_EQ(v.right[c.box], c.right);
}

// Box 2 holds V1's "1", box 10 the particular solution's "0".
INSTANTIATE_TEST_SUITE_P(
    Rules, Problem15Box,
    ::testing::Values(
        RationalCase{2, "1", true}, RationalCase{2, "\xEF\xBC\x91", true}, RationalCase{2, "+1", true},
        RationalCase{2, "01", true}, RationalCase{2, "2/2", true}, RationalCase{2, "\t1 ", true},
        RationalCase{2, "1.0", false}, RationalCase{2, "-0", false}, RationalCase{2, "", false},
        RationalCase{2, "   ", false}, RationalCase{2, "\t", false}, RationalCase{2, "abc", false},
        RationalCase{2, "5/0", false}, RationalCase{2, "0/0", false}, RationalCase{2, "1e400", false},
        RationalCase{2, "1abc", false}, RationalCase{2, "1/2/3", false}, RationalCase{2, std::string(10000, '1'), false},
        RationalCase{2, "1" + std::string(39, '0'), false}, RationalCase{0, "1.5", false},
        RationalCase{0, "2/4", false}, RationalCase{1, "6/4", true}, RationalCase{10, "-0", true},
        RationalCase{10, "0/7", true}, RationalCase{10, "", false}, RationalCase{10, "   ", false},
        RationalCase{10, "0.0", false}, RationalCase{8, "10/8", true}, RationalCase{8, "1.25", false},
        RationalCase{5, "14/8", true}, RationalCase{5, "abc", false}));

TEST(Problem15Score, EmptyFreeVariablesOfTheParticularSolutionAreWrong) {
    const auto v = ch3::t15Judge(kSystem, typed(kV1, kV2, {"5/4", "-1/4", "", ""}));
    EXPECT_FALSE(v.particular);
    EXPECT_EQ(v.points, 8);
}

TEST(Problem15Score, EverythingEmptyEarnsNothing) {
    const auto v = ch3::t15Judge(kSystem, {});
    EXPECT_EQ(v.points, 0);
    for (bool r : v.right) EXPECT_FALSE(r);
}

TEST(Problem15Score, ScorerMarksTheTwelveBoxes) {
    Paper p;
    p.t15 = {{{1, 1, -3, -1, 1}, {3, -1, -3, 4, 4}, {7, -5, -3, 14, 10}}};
    ans::Answers a;
    const auto t = typed(kV1, {"3", "3", "2", "0"}, kP);
    for (int k = 0; k < 12; ++k) a[box(47 + k)] = t[k];
    ans::Score s;
    EXPECT_EQ(ch3::scoreT15(p, a, s), 6);
    for (int k = 47; k <= 58; ++k) EXPECT_EQ(s.right(box(k)), k < 51 || k > 54) << k;
}

// ------------------------------------------------------------ the paper

TEST(Problems14to15Paper, RandomPapersAreSoundAndFullKeysScore18) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = ch3::generate();
        std::array<long long, 15> ab{};
        for (int k = 0; k < 15; ++k) ab[k] = p.t14[k];
        ASSERT_NE(ch3::t14Det(ab), 0) << seed;
        ASSERT_FALSE(alg::proportionalCoefficients({p.t15[0][0], p.t15[0][1], p.t15[0][2], p.t15[0][3], 0},
                                                   {p.t15[1][0], p.t15[1][1], p.t15[1][2], p.t15[1][3], 0}))
            << seed;
        const auto keys = p.keyAnswers();
        const ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(ch3::scoreT14(p, a, s) + ch3::scoreT15(p, a, s), 18) << seed;
    }
}

}  // namespace
