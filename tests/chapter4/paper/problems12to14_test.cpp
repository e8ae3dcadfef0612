// Chapter-4 problems 12 to 14 without the window: the draws the problems
// name (proportional rows and singular bases drawn again), the captions and
// keys they give, the box rules with partial credit, the count that greys the
// third basis vector, and hostile typing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "algebra/matrix.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "algebra/equation.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch4::Paper;
using ch4::arrayName;

using namespace scripted;  // u, run, captions, box

using Texts = std::vector<std::string>;

// ------------------------------------------------------------ problem 12: statement

// Rows 1 and 2 by their magnitudes (1..6), then k1, k2 of row 1 and of row 2.
std::vector<double> draws12(const std::vector<int>& magnitudes, int a1, int b1, int a2, int b2) {
    std::vector<double> s;
    for (int v : magnitudes) s.push_back(u(v, 6, 1));
    for (int v : {a1, b1, a2, b2}) s.push_back(u(v, 5, 1));
    return s;
}

struct Ch4Scripted12to14 : scripted::Draws<7> {};

TEST_F(Ch4Scripted12to14, Problem12EquationsKeyAndSharedRecord) {
    // (1, 1, -3, -1 | 1) and (3, -1, -3, 4 | 4).
    Paper p = run(ch4::set4T12, draws12({1, 1, 3, 1, 1, 3, 1, 3, 4, 4}, 3, 4, 2, 3));
    EXPECT_EQ(captions(p, "LabT21201", 1, 3), (Texts{"x+y-3z-w=1", "3x-y-3z+4w=4", "7x-5y-3z+14w=10"}));
    EXPECT_EQ(captions(p, "LabT11Jd", 0, 24),
              (Texts{"2", "1", "1", "-3", "-1", "1", "3", "-1", "-3", "4", "4", "7", "-5", "-3", "14", "10",
                     "3/2", "3/2", "1", "0", "-3/4", "7/4", "0", "1"}));
    EXPECT_EQ(captions(p, "LabT11Jd", 28, 4), (Texts{"5/4", "-1/4", "0", "0"}));
    // The unused fields of the key are never written.
    for (int k = 24; k < 28; ++k) EXPECT_EQ(p.caption(arrayName("LabT11Jd", k)), "") << k;
    // The solution window, handed the system, shows the same.
    const auto m = inputOf<ch4::T12Input>(p, "Frm4T12").m;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(alg::equationText(m[i]), p.caption(arrayName("LabT21201", i + 1))) << i;
    const auto key = ch4::t12Key(m);
    for (int k = 0; k < 32; ++k) {
        if (k < 24 || k > 27) {
            EXPECT_EQ(key[k], p.caption(arrayName("LabT11Jd", k))) << k;
        }
    }
}

TEST_F(Ch4Scripted12to14, Problem12ColumnsOfTheNegatedPair) {
    // Equal draws: k2 moves up below 4 (1, 1 -> 1, 2) and down from 4 and 5
    // (5, 5 -> 5, 4), where the right-hand side is negated too.
    Paper p = run(ch4::set4T12, draws12({3, 2, 1, 1, 1, 2, 3, 1, 1, 3}, 1, 1, 5, 5));
    EXPECT_EQ(captions(p, "LabT11Jd", 1, 15),
              (Texts{"-3", "-2", "1", "1", "1", "2", "3", "1", "-1", "-3", "12", "13", "1", "-5", "-11"}));
    EXPECT_EQ(captions(p, "LabT21201", 1, 3), (Texts{"-3x-2y+z+w=1", "2x+3y+z-w=-3", "12x+13y+z-5w=-11"}));
}

TEST_F(Ch4Scripted12to14, Problem12DrawsProportionalRowsAgain) {
    // (-1, -2, 3, 3 | 5) and (-2, -4, 6, 6 | 1) have no solution; (-1, -2,
    // 3, 3 | 2) and (-2, -4, 6, 6 | 4) have rank 1. Both pairs are drawn
    // again whole.
    std::vector<double> s = draws12({1, 2, 3, 3, 5, 2, 4, 6, 6, 1}, 1, 2, 1, 2);
    for (const auto& more : {draws12({1, 2, 3, 3, 2, 2, 4, 6, 6, 4}, 1, 2, 1, 2),
                             draws12({1, 1, 3, 1, 1, 3, 1, 3, 4, 4}, 3, 4, 2, 3)})
        s.insert(s.end(), more.begin(), more.end());
    Paper p = run(ch4::set4T12, s);
    EXPECT_EQ(captions(p, "LabT21201", 1, 2), (Texts{"x+y-3z-w=1", "3x-y-3z+4w=4"}));
    EXPECT_EQ(p.caption("LabT11Jd(0)"), "2");
}

// ------------------------------------------------------------ problem 12: scoring

// (1, 1, -3, -1 | 1), (3, -1, -3, 4 | 4), row 3 = 3 row 2 - 2 row 1.
const ch4::Augmented kSystem = {{{1, 1, -3, -1, 1}, {3, -1, -3, 4, 4}, {7, -5, -3, 14, 10}}};
const Texts kV1 = {"3/2", "3/2", "1", "0"};
const Texts kV2 = {"-3/4", "7/4", "0", "1"};
const Texts kP = {"5/4", "-1/4", "0", "0"};
const Texts kWrong = {"1", "2", "3", "4"};
const Texts kEmpty = {"", "", "", ""};

std::array<std::string, 12> typed(const Texts& v1, const Texts& v2, const Texts& p) {
    std::array<std::string, 12> t;
    for (int c = 0; c < 4; ++c) {
        t[c] = v1[c];
        t[4 + c] = v2[c];
        t[8 + c] = p[c];
    }
    return t;
}

TEST(Ch4Problem12Score, PartialCreditTable) {
    struct Case {
        std::string count;
        Texts v1, v2, p;
        int points;
        bool first, second, particular;
    };
    const Texts twiceV1 = {"3", "3", "2", "0"};
    const std::vector<Case> cases = {
        {"2", kV1, kV2, kP, 9, true, true, true},
        {"3", kV1, kV2, kP, 6, true, true, true},
        {"2", kWrong, kWrong, kWrong, 4, false, false, false},
        {"2", kV1, kV2, kWrong, 8, true, true, false},
        // A second vector proportional to (or equal to) the first earns nothing.
        {"2", kV1, twiceV1, kP, 8, true, false, true},
        {"2", kV2, kV2, kP, 8, true, false, true},
        // A valid second vector after a wrong first earns without a test.
        {"", kWrong, kV2, kP, 4, false, true, true},
        {"", kEmpty, kV1, kP, 4, false, true, true},
        // Another basis, either order, any scaling and form; another particular solution.
        {"2", {"6", "6", "4", "0"}, {"3", "13", "4", "4"}, kP, 9, true, true, true},
        {"2", kV2, kV1, {"2", "3", "1", "1"}, 9, true, true, true},
        {"2", {"6/4", "-3/-2", "+1", "00"}, {"-0.75", "1.75", "0/3", "1"}, kP, 9, true, true, true},
        // Decimals at their exact value, also where the second is tested against them.
        {"2", {"1.5", "1.50", "1", "0"}, {"-0.75", "1.75", "0", "1"}, kP, 9, true, true, true},
        {"2", {"1.5", "1.5", "1", "0"}, {"3", "3", "2", "0.0"}, kP, 8, true, false, true},
        // The zero vector, however written, earns nothing; the other is judged alone.
        {"2", {"0", "0", "0", "0"}, kV2, kP, 8, false, true, true},
        {"2", kV1, {"0", "0/5", "-0", "0.0"}, kP, 8, true, false, true},
        // A solution of the system is no solution of the homogeneous one.
        {"2", kP, kV2, kP, 8, false, true, true},
        // An empty or non-numeric entry makes its vector wrong, also where 0 is right.
        {"2", {"3/2", "3/2", "1", ""}, kV2, kP, 8, false, true, true},
        {"2", kV1, {"-3/4", "7/4", "abc", "1"}, kP, 8, true, false, true},
        {"2", kV1, kV2, {"5/4", "-1/4", "", ""}, 8, true, true, false},
        {"2", kV1, kV2, {"5/4", "-1/4", "0", "0x"}, 8, true, true, false},
        {"", kEmpty, kEmpty, kEmpty, 0, false, false, false},
    };
    for (const Case& c : cases) {
        const ch4::T12Verdict v = ch4::t12Judge(kSystem, c.count, typed(c.v1, c.v2, c.p));
        EXPECT_EQ(v.points, c.points) << c.count << " " << c.v1[0] << " " << c.v2[0] << " " << c.p[0];
        EXPECT_EQ(v.count, c.count == "2");
        EXPECT_EQ(v.first, c.first) << c.v1[0];
        EXPECT_EQ(v.second, c.second) << c.v2[0];
        EXPECT_EQ(v.particular, c.particular) << c.p[0];
    }
}

TEST(Ch4Problem12Score, CountBox) {
    const auto full = typed(kV1, kV2, kP);
    for (const char* right : {"2", " 2 ", "\xEF\xBC\x92", "2.0", "\t2"})
        EXPECT_EQ(ch4::t12Judge(kSystem, right, full).points, 9) << right;
    const auto wrong = hostile::join({hostile::notNumbers(), {"2.5", "1.5", "2abc", "-2", "3", "4"}});
    for (const std::string& t : wrong) EXPECT_EQ(ch4::t12Judge(kSystem, t, full).points, 6) << t.substr(0, 20);
}

TEST(Ch4Problem12Score, HostileEntriesEarnNothing) {
    for (const std::string& t : hostile::notNumbers()) {
        auto all = typed(kV1, kV2, kP);
        for (int b : {2, 5, 8}) {
            all = typed(kV1, kV2, kP);
            all[b] = t;
            const ch4::T12Verdict v = ch4::t12Judge(kSystem, "2", all);
            EXPECT_EQ(v.points, 8) << b << " <" << t.substr(0, 20) << ">";
        }
    }
    // Beyond the exact range of the arithmetic: no verdict of right, no crash.
    const Texts huge = {"1500000000000000000", "1500000000000000000", "1000000000000000000", "0"};
    EXPECT_FALSE(ch4::t12Judge(kSystem, "2", typed(huge, kV2, kP)).first);
}

TEST(Ch4Problem12Score, ScorerReadsAndMarksItsBoxes) {
    Paper p;
    p.t12 = kSystem;
    ans::Answers a;
    a[box(72)] = "2";
    const auto t = typed(kV1, {"3", "3", "2", "0"}, kP);
    for (int k = 0; k < 8; ++k) a[box(56 + k)] = t[k];
    for (int k = 0; k < 4; ++k) a[box(68 + k)] = t[8 + k];
    // The third vector's boxes are neither read nor marked.
    for (int k = 64; k <= 67; ++k) a[box(k)] = "junk";
    ans::Score s;
    EXPECT_EQ(ch4::T12score(p, a, s), 8);
    EXPECT_TRUE(s.right(box(72)));
    for (int k = 56; k <= 71; ++k) {
        EXPECT_EQ(s.scored(box(k)), k < 64 || k > 67) << k;
        if (s.scored(box(k))) {
            EXPECT_EQ(s.right(box(k)), k < 60 || k > 67) << k;
        }
    }
}

// ------------------------------------------------------------ problem 12: greying

TEST(Ch4Problem12Greying, CountOfTwoGreysTheThirdVector) {
    struct Case {
        std::string text;
        bool grey;
    };
    for (const Case& c : std::vector<Case>{{"2", true},
                                           {" 2 ", true},
                                           {"\xEF\xBC\x92", true},
                                           {"2.5", true},  // halves to even
                                           {"1.5", true},
                                           {"2abc", true},  // the leading number
                                           {"3", false},
                                           {"3.5", false},
                                           {"-2", false},
                                           {"", false},
                                           {"abc", false},
                                           {"70000", false},
                                           {"65538", false},
                                           {std::string(400, '9'), false}})
        EXPECT_EQ(ch4::t12ThirdVectorGreyed(c.text), c.grey) << c.text.substr(0, 20);
}

// ------------------------------------------------------------ problem 13

std::vector<double> entries(const std::vector<int>& values, double width, double lo) {
    std::vector<double> s;
    for (int v : values) s.push_back(u(v, width, lo));
    return s;
}

std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(Ch4Scripted12to14, Problem13DrawsASingularBasisAgain) {
    // Rows (1, 2, 3), (1, 2, 3), (0, 1, 1) are dependent; then A with rows
    // (1, 0, 1), (0, 2, 0), (-1, 0, 1) and beta (3, -4, 1).
    Paper p = run(ch4::set4T13, concat({entries({1, 2, 3, 1, 2, 3, 0, 1, 1}, 7, -3),
                                        entries({1, 0, 1, 0, 2, 0, -1, 0, 1}, 7, -3), entries({3, -4, 1}, 9, -4)}));
    // Columns top to bottom: alpha1 = (1, 0, -1), alpha2 = (0, 2, 0), alpha3 = (1, 0, 1).
    EXPECT_EQ(captions(p, "LabT3501", 62, 9), (Texts{"1", "0", "-1", "0", "2", "0", "1", "0", "1"}));
    EXPECT_EQ(captions(p, "LabT3501", 74, 3), (Texts{"3", "-4", "1"}));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 3), (Texts{"1", "-2", "2"}));
    const auto in = inputOf<ch4::T13Input>(p, "Frm4T13");
    const auto shown = ch4::t13Shown(in.a, in.beta);
    EXPECT_EQ(Texts(shown.begin(), shown.end()), (Texts{"1", "0", "-1", "0", "2", "0", "1", "0", "1", "3", "-4", "1"}));
}

TEST(Ch4Problem13Key, CoordinatesInTheBasis) {
    // alpha1 = (2, 0, 0), alpha2 = (1, 1, 0), alpha3 = (0, 0, -4); beta = (1, 1, 2).
    EXPECT_EQ(ch4::t13Key({"2", "0", "0", "1", "1", "0", "0", "0", "-4", "1", "1", "2"}),
              (std::array<std::string, 3>{"0", "1", "-1/2"}));
    // beta = 0 has the coordinates 0, 0, 0.
    EXPECT_EQ(ch4::t13Key({"2", "0", "0", "1", "1", "0", "0", "0", "-4", "0", "0", "0"}),
              (std::array<std::string, 3>{"0", "0", "0"}));
}

TEST(Ch4Problem13Score, ThreePointsPerExactBox) {
    Paper p;
    p.t13A = {2, 1, 0, 0, 1, 0, 0, 0, -4};  // by rows: the columns of the key case above
    p.t13Beta = {1, 1, 2};
    struct Case {
        Texts typed;
        int points;
    };
    for (const Case& c : std::vector<Case>{{{"0", "1", "-1/2"}, 9},
                                           {{" 0 ", "\t1", "\xEF\xBC\x8D" "1/2"}, 9},
                                           {{"0", "x", "-1/2"}, 6},
                                           {{"0", "1", "-2/4"}, 6},
                                           {{"-0", "+1", "1/-2"}, 0},
                                           {{"0.0", "1.0", "-0.5"}, 0},
                                           {{"", "", ""}, 0}}) {
        ans::Answers a;
        for (int i = 0; i < 3; ++i) a[box(73 + i)] = c.typed[i];
        ans::Score s;
        EXPECT_EQ(ch4::scoreT13(p, a, s), c.points) << c.typed[0] << c.typed[1] << c.typed[2];
    }
    // First and third right: 6, box 74 red.
    ans::Answers a{{box(73), "0"}, {box(74), "2"}, {box(75), "-1/2"}};
    ans::Score s;
    EXPECT_EQ(ch4::scoreT13(p, a, s), 6);
    EXPECT_TRUE(s.right(box(73)));
    EXPECT_FALSE(s.right(box(74)));
    EXPECT_TRUE(s.right(box(75)));
}

// ------------------------------------------------------------ problem 14

TEST_F(Ch4Scripted12to14, Problem14RedrawsOnlyASingularB) {
    // A = E; B first singular (rows (1, 1, 1) twice), then rows (0, 1, 0),
    // (1, 0, 0), (0, 0, -2): P = B.
    Paper p = run(ch4::set4T14, concat({entries({1, 0, 0, 0, 1, 0, 0, 0, 1}, 7, -3),
                                        entries({1, 1, 1, 1, 1, 1, 0, 2, 3}, 7, -3),
                                        entries({0, 1, 0, 1, 0, 0, 0, 0, -2}, 7, -3)}));
    EXPECT_EQ(captions(p, "LabT3501", 83, 9), (Texts{"1", "0", "0", "0", "1", "0", "0", "0", "1"}));
    // Columns of B top to bottom.
    EXPECT_EQ(captions(p, "LabT3501", 94, 9), (Texts{"0", "1", "0", "1", "0", "0", "0", "0", "-2"}));
    EXPECT_EQ(captions(p, "LabT14Jd", 0, 9), (Texts{"0", "1", "0", "1", "0", "0", "0", "0", "-2"}));
}

TEST(Ch4Problem14Key, InverseTimesB) {
    // alpha = columns of diag(2, 1, 1), beta = columns of E: P = diag(1/2, 1, 1).
    EXPECT_EQ(ch4::t14Key({"2", "0", "0", "0", "1", "0", "0", "0", "1", "1", "0", "0", "0", "1", "0", "0", "0", "1"}),
              (std::array<std::string, 9>{"1/2", "0", "0", "0", "1", "0", "0", "0", "1"}));
}

TEST(Ch4Problem14Score, PointsByRightBoxes) {
    const int points[] = {0, 2, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int right = 0; right <= 9; ++right) EXPECT_EQ(ch4::t14Points(right), points[right]) << right;

    Paper p;
    p.t14A = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    p.t14B = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const Texts key = {"1/2", "0", "0", "0", "1", "0", "0", "0", "1"};
    struct Case {
        int right;  // the first `right` boxes hold their key, the others a wrong form
        std::string wrong;
        int points;
    };
    for (const Case& c : std::vector<Case>{{9, "", 9}, {1, "", 2}, {2, "x", 2}, {3, " ", 3}, {0, "2/4", 0}}) {
        ans::Answers a;
        for (int k = 0; k < 9; ++k) a[box(76 + k)] = k < c.right ? " " + key[k] + " " : c.wrong;
        ans::Score s;
        EXPECT_EQ(ch4::T14score(p, a, s), c.points) << c.right;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(s.right(box(76 + k)), k < c.right) << k;
    }
    // "2/4" is not the key's text "1/2".
    ans::Answers a{{box(76), "2/4"}};
    ans::Score s;
    EXPECT_EQ(ch4::T14score(p, a, s), 0);
}

// ------------------------------------------------------------ the paper

TEST(Ch4Problems12to14Paper, RandomPapersAreSoundAndFullKeysScore27) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        rnd::setNextSeed(seed);
        rnd::randomize();
        const Paper p = ch4::generate();
        ASSERT_FALSE(alg::proportionalCoefficients(p.t12[0], p.t12[1])) << seed;
        ASSERT_NE(alg::det3(p.t13A), 0) << seed;
        ASSERT_NE(alg::det3(p.t14A), 0) << seed;
        ASSERT_NE(alg::det3(p.t14B), 0) << seed;
        EXPECT_EQ(p.caption("LabT11Jd(0)"), "2");
        const auto keys = p.keyAnswers();
        const ans::Answers a(keys.begin(), keys.end());
        ans::Score s;
        EXPECT_EQ(ch4::T12score(p, a, s) + ch4::scoreT13(p, a, s) + ch4::T14score(p, a, s), 27) << seed;
    }
}

}  // namespace
