// Chapter-5 problems 11 to 13 without the window: the eigenvalue repair, the
// redraws of P (singular, fractional inverse, too sparse an A, a zero minor,
// a similarity with more than one (x, y)), the captions and what the
// solution windows are handed, the box rules with partial credit, and hostile
// typing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch5::Paper;
using Texts = std::vector<std::string>;
using Typed12 = std::array<std::string, 12>;

using namespace scripted;  // u, run, captions, box

// ------------------------------------------------------------ draws

TEST(Ch5Problems11to13Draw, RepairMakesTheEigenvaluesDistinct) {
    struct Case {
        ch5::Texts3 drawn, repaired;
    };
    for (const Case& c : std::vector<Case>{{{"-1", "-1", "-1"}, {"-1", "1", "4"}},
                                           {{"-2", "-2", "-2"}, {"-2", "-1", "4"}},
                                           {{"2", "2", "2"}, {"2", "-1", "4"}},
                                           {{"2", "2", "-3"}, {"2", "4", "-3"}},
                                           {{"-1", "3", "3"}, {"-1", "4", "3"}},
                                           {{"3", "-1", "3"}, {"3", "-1", "4"}},
                                           {{"3", "3", "1"}, {"3", "4", "1"}},
                                           {{"1", "2", "2"}, {"1", "4", "2"}},
                                           {{"1", "-2", "3"}, {"1", "-2", "3"}}})
        EXPECT_EQ(ch5::repairEigenvalues(c.drawn), c.repaired) << c.drawn[0] << c.drawn[1] << c.drawn[2];
}

// The nine entries of P, row by row.
std::vector<double> matrixDraws(const std::vector<int>& entries) {
    std::vector<double> s;
    for (int v : entries) s.push_back(u(v, 7, -3));
    return s;
}

// d1, d2, d3, then the sign pattern and, for patterns 1 and 2, m.
std::vector<double> eigenvalueDraws(std::array<int, 3> d, int pattern, int m = 0) {
    std::vector<double> s;
    for (int v : d) s.push_back(u(v, 3, 1));
    s.push_back(u(pattern, 3, 1));
    if (pattern < 3) s.push_back(u(m, 3, 1));
    return s;
}

const std::vector<int> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const std::vector<int> kUpper = {1, 1, 1, 0, 1, 1, 0, 0, 1};  // det 1, inverse integral
const std::vector<int> kSingular = {1, 2, 0, 1, 2, 0, 0, 0, 1};
const std::vector<int> kDetTwo = {2, 0, 0, 0, 1, 0, 0, 0, 1};  // inverse holds 1/2

struct Ch5Scripted11to13 : scripted::Draws<11> {};

TEST_F(Ch5Scripted11to13, Problem11RedrawsUntilAHasFiveNonZeroEntries) {
    // (2, 2, 3), the third negated: (2, 2, -3), repaired to (2, 4, -3). P = E
    // gives A = D with three non-zero entries; a singular P and one with a
    // fractional inverse are drawn again.
    Paper p = run(ch5::setT11, eigenvalueDraws({2, 2, 3}, 1, 3) + matrixDraws(kIdentity) + matrixDraws(kSingular) +
                                   matrixDraws(kDetTwo) + matrixDraws(kUpper));
    EXPECT_EQ(captions(p, "LabT21102", 0, 9), (Texts{"2", "2", "-7", "0", "4", "-7", "0", "0", "-3"}));
    EXPECT_EQ(captions(p, "LabT11Jd", 0, 12), (Texts{"2", "4", "-3", "1", "0", "0", "1", "1", "0", "1", "1", "1"}));
    // The solution window, handed the drawn similarity, shows the same.
    const ch5::Similar s = inputOf<ch5::SimilarInput>(p, "Frm5T11").s;
    const auto key = ch5::t11Key(s);
    EXPECT_EQ(Texts(s.A.begin(), s.A.end()), captions(p, "LabT21102", 0, 9));
    EXPECT_EQ(Texts(key.begin(), key.end()), captions(p, "LabT11Jd", 0, 12));
}

TEST_F(Ch5Scripted11to13, Problem12RedrawsOnAZeroMinorAndOnALineOfSolutions) {
    // D = (1, 2, -3). First A = D with x at A(2,2) and y at B(2,2): every
    // x = y + t solves, so P and x are drawn again. Then x at A(2,3) of the
    // next A has a zero minor; then r = 6 is skipped and x at A(3,2), y at
    // B(1,1) stands.
    Paper p = run(ch5::setT12, eigenvalueDraws({1, 2, 3}, 1, 3) + matrixDraws(kIdentity) +
                                   std::vector<double>{u(4, 4, 4), u(10, 2, 9)} + matrixDraws(kUpper) +
                                   std::vector<double>{u(5, 4, 4)} + matrixDraws(kUpper) +
                                   std::vector<double>{u(6, 4, 4), u(7, 4, 4), u(9, 2, 9)});
    EXPECT_EQ(captions(p, "LabT21202", 0, 12), (Texts{"1", "1", "-5", "0", "2", "-5", "0", "x", "-3", "y", "2", "-3"}));
    EXPECT_EQ(captions(p, "LabT12Jd", 0, 2), (Texts{"0", "1"}));
    const auto in = inputOf<ch5::T12Input>(p, "Frm5T12");
    const auto shown = ch5::t12Shown(in.s, in.xAt, in.yAt);
    const auto key = ch5::t12Key(in.s, in.xAt, in.yAt);
    EXPECT_EQ(Texts(shown.begin(), shown.end()), captions(p, "LabT21202", 0, 12));
    EXPECT_EQ(Texts(key.begin(), key.end()), (Texts{"0", "1"}));
}

TEST_F(Ch5Scripted11to13, Problem13IdentityGivesADiagonalA) {
    // (1, 1, 1) all negated: (-1, -1, -1), repaired to (-1, 1, 4).
    Paper p = run(ch5::setT13, eigenvalueDraws({1, 1, 1}, 3) + matrixDraws(kDetTwo) + matrixDraws(kIdentity));
    EXPECT_EQ(captions(p, "LabT21205", 1, 9), (Texts{"-1", "0", "0", "0", "1", "0", "0", "0", "4"}));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 12), (Texts{"-1", "1", "4", "1", "0", "0", "0", "1", "0", "0", "0", "1"}));
    const ch5::Similar s = inputOf<ch5::SimilarInput>(p, "Frm5T13").s;
    const auto key = ch5::t13Key(s);
    EXPECT_EQ(Texts(s.A.begin(), s.A.end()), captions(p, "LabT21205", 1, 9));
    EXPECT_EQ(Texts(key.begin(), key.end()), captions(p, "LabT13Jd", 0, 12));
}

TEST_F(Ch5Scripted11to13, SignPatternsKeepOrNegateTheOthers) {
    // Pattern 2 negates all but m: (1, 2, 3) with m = 2 gives (-1, 2, -3).
    Paper p = run(ch5::setT13, eigenvalueDraws({1, 2, 3}, 2, 2) + matrixDraws(kIdentity));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 3), (Texts{"-1", "2", "-3"}));
}

TEST(Ch5Problems11to13Draw, UniquenessOfXAndY) {
    const ch5::Texts3 e = {"1", "2", "-3"};
    const ch5::Matrix3 d = {"1", "0", "0", "0", "2", "0", "0", "0", "-3"};
    EXPECT_FALSE(ch5::t12Unique(d, 4, e, 10));  // A(2,2) against B(2,2): only x - y is fixed
    EXPECT_TRUE(ch5::t12Unique(d, 4, e, 9));
    EXPECT_TRUE(ch5::t12MinorNonZero(d, 4));
    EXPECT_FALSE(ch5::t12MinorNonZero(d, 7));
    // (1,1,-5; 0,2,-5; 0,0,-3), similar to D: x off the diagonal is fixed
    // by the determinant alone.
    const ch5::Matrix3 a = {"1", "1", "-5", "0", "2", "-5", "0", "0", "-3"};
    EXPECT_FALSE(ch5::t12MinorNonZero(a, 5));
    EXPECT_TRUE(ch5::t12MinorNonZero(a, 7));
    EXPECT_TRUE(ch5::t12Unique(a, 7, e, 9));
    EXPECT_TRUE(ch5::t12Unique(a, 7, e, 10));
}

// ------------------------------------------------------------ box rules

// A = P D P^-1 with D = (2, 4, -3) and P = (1,1,1; 0,1,1; 0,0,1): the
// eigenvectors (1,0,0), (1,1,0) and (1,1,1).
const ch5::Matrix3 kA = {"2", "2", "-7", "0", "4", "-7", "0", "0", "-3"};
const ch5::Texts3 kD = {"2", "4", "-3"};
const std::string kHuge = "9223372036854775807";

TEST(Ch5Problems11to13Rules, Problem11PartialCredit) {
    struct Case {
        Typed12 typed;
        int points;
        std::array<bool, 3> value, vector;
    };
    const std::vector<Case> cases = {
        {{"2", "1", "0", "0", "4", "1", "1", "0", "-3", "1", "1", "1"}, 9, {1, 1, 1}, {1, 1, 1}},
        // Any order, non-zero multiples, fractions, decimals and blanks around.
        {{"-3", "-2", "-2", "-2", "2", "0.5", "0", "0", "4", " 3", "3 ", "-0"}, 9, {1, 1, 1}, {1, 1, 1}},
        {{"2", "1/2", "0/7", "0", "4", "-3/4", "-6/8", "0", "-3", "1", "1", "1"}, 9, {1, 1, 1}, {1, 1, 1}},
        // A full-width digit is the digit.
        {{"４", "1", "1", "0", "", "", "", "", "", "", "", ""}, 3, {1, 0, 0}, {1, 0, 0}},
        // A repeated value counts once; its vector is not looked at.
        {{"2", "1", "0", "0", "2", "1", "0", "0", "-3", "1", "1", "1"}, 6, {1, 0, 1}, {1, 0, 1}},
        // Zero vectors however written.
        {{"2", "0", "-0", "00", "4", "0", "0", "0", "-3", "0.0", "0/5", "0"}, 3, {1, 1, 1}, {0, 0, 0}},
        // Components that are no numbers, and an empty one.
        {{"2", "1", "0", "abc", "4", "1", "1", "1/0", "-3", "2x", "1", "1"}, 3, {1, 1, 1}, {0, 0, 0}},
        {{"2", "1", "0", "", "4", "1", "1", "0", "-3", "1", "1", "1"}, 7, {1, 1, 1}, {0, 1, 1}},
        // An eigenvector of another eigenvalue.
        {{"2", "1", "1", "0", "4", "1", "0", "0", "-3", "1", "1", "0"}, 3, {1, 1, 1}, {0, 0, 0}},
        // Values as texts: no decimals, no unreduced fractions, no plus sign.
        {{"2.0", "1", "0", "0", "+4", "1", "1", "0", "-6/2", "1", "1", "1"}, 0, {0, 0, 0}, {0, 0, 0}},
        {{"5", "1", "0", "0", "", "1", "1", "0", "-3", "1", "1", "1"}, 3, {0, 0, 1}, {0, 0, 1}},
        // Beyond the exact range: no verdict of right.
        {{"-3", kHuge, kHuge, kHuge, "", "", "", "", "", "", "", ""}, 1, {1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const ch5::T11Verdict v = ch5::t11Judge(kA, kD, c.typed);
        EXPECT_EQ(v.points, c.points) << c.typed[0] << "," << c.typed[1] << "," << c.typed[4];
        EXPECT_EQ(v.value, c.value) << c.typed[0] << "," << c.typed[1];
        EXPECT_EQ(v.vector, c.vector) << c.typed[0] << "," << c.typed[1];
    }
}

TEST(Ch5Problems11to13Rules, Problem12ExactTextsAndNineForBoth) {
    struct Case {
        const char *x, *y;
        std::array<std::string, 2> key;
        int points;
    };
    for (const Case& c : std::vector<Case>{{"-7", "4", {"-7", "4"}, 9},
                                           {" -7 ", "４", {"-7", "4"}, 9},
                                           {"-7", "", {"-7", "4"}, 5},
                                           {"", "4", {"-7", "4"}, 5},
                                           {"-7.0", "+4", {"-7", "4"}, 0},
                                           {"-14/2", "4 x", {"-7", "4"}, 0},
                                           {"4", "-7", {"-7", "4"}, 0},
                                           {"", "", {"0", "1"}, 0},
                                           {"   ", "1", {"0", "1"}, 5},
                                           {"-0", "1", {"0", "1"}, 5},
                                           {"0", "1", {"0", "1"}, 9}})
        EXPECT_EQ(ch5::t12Judge(c.x, c.y, c.key).points, c.points) << c.x << " / " << c.y;
}

TEST(Ch5Problems11to13Rules, Problem13PartialCredit) {
    const Typed12 keys = {"1", "1", "1", "0", "1", "1", "0", "0", "1", "2", "4", "-3"};
    auto with = [&keys](std::initializer_list<std::pair<int, const char*>> changes) {
        Typed12 t = keys;
        for (const auto& [k, text] : changes) t[k] = text;
        return t;
    };
    struct Case {
        Typed12 typed;
        int points;
        std::array<bool, 3> diagonal;
        bool P;
    };
    const std::vector<Case> cases = {
        {keys, 9, {1, 1, 1}, true},
        {with({{9, ""}, {10, ""}, {11, ""}}), 0, {0, 0, 0}, false},
        {with({{10, ""}, {11, ""}}), 1, {1, 0, 0}, false},
        {with({{10, "5"}}), 2, {1, 0, 1}, false},
        {with({{9, "2.0"}, {10, "8/2"}, {11, " -3 "}}), 1, {0, 0, 1}, false},
        {with({{4, ""}}), 3, {1, 1, 1}, false},
        {with({{4, "abc"}}), 3, {1, 1, 1}, false},
        {with({{8, "1/0"}}), 3, {1, 1, 1}, false},
        // Non-zero multiples of the columns, fractions and decimals included.
        {with({{0, "-1"}, {1, "1/2"}, {2, "3"}, {4, "0.5"}, {5, "3"}, {8, "3"}}), 9, {1, 1, 1}, true},
        // Another order of the eigenvalues with the columns in that order.
        {{"1", "1", "1", "1", "1", "0", "1", "0", "0", "-3", "4", "2"}, 9, {1, 1, 1}, true},
        {with({{9, "4"}, {10, "2"}}), 3, {1, 1, 1}, false},
        // A repeated eigenvalue earns in every box, never with P.
        {with({{10, "2"}, {11, "2"}}), 3, {1, 1, 1}, false},
        {with({{3, "1"}, {6, "1"}, {7, "1"}}), 3, {1, 1, 1}, false},  // singular
        {with({{0, kHuge.c_str()}}), 3, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        const ch5::T13Verdict v = ch5::t13Judge(kA, kD, c.typed);
        EXPECT_EQ(v.points, c.points) << c.typed[0] << c.typed[4] << c.typed[9] << c.typed[10] << c.typed[11];
        EXPECT_EQ(v.diagonal, c.diagonal) << c.typed[9] << c.typed[10] << c.typed[11];
        EXPECT_EQ(v.P, c.P) << c.typed[0] << c.typed[4];
    }
}

// ------------------------------------------------------------ whole papers

ch5::Paper paper(std::uint64_t seed) {
    rnd::seed(seed);
    return ch5::generate();
}

int points11to13(const ch5::Score& s) { return s.TScore[11] + s.TScore[12] + s.TScore[13]; }

TEST(Ch5Problems11to13Paper, KeysEarnFullMarksAndEveryBoxIsMarked) {
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        const Paper p = paper(seed);
        ans::Answers a;
        for (const auto& [name, text] : p.keyAnswers()) a[name] = text;
        const ch5::Score s = ch5::score(p, a);
        EXPECT_EQ(s.TScore[11], 9) << seed;
        EXPECT_EQ(s.TScore[12], 9) << seed;
        EXPECT_EQ(s.TScore[13], 9) << seed;
        for (int i = 19; i <= 44; ++i) EXPECT_TRUE(s.right(box(i))) << seed << " " << i;

        const ch5::Score none = ch5::score(p, {});
        EXPECT_EQ(points11to13(none), 0) << seed;
        for (int i = 19; i <= 44; ++i) EXPECT_TRUE(none.scored(box(i)) && !none.right(box(i))) << seed << " " << i;
    }
}

TEST(Ch5Problems11to13Paper, HostileTextInAnyBoxCostsExactlyItsPart) {
    const Paper p = paper(7);
    ans::Answers keys;
    for (const auto& [name, text] : p.keyAnswers()) keys[name] = text;
    // What a wrong box costs: an eigenvalue of 11 takes its vector along, a
    // vector component its 2, x or y 4 of 9, an entry of P 6, a diagonal box
    // 7 (9 down to 2).
    auto cost = [](int i) {
        if (i <= 30) return (i - 19) % 4 == 0 ? 3 : 2;
        if (i <= 32) return 4;
        return i <= 41 ? 6 : 7;
    };
    const auto texts = hostile::join({hostile::notNumbers(), {"-", "1e400", "12345678901234567890", "0.3/5", "2x"}});
    for (const std::string& h : texts)
        for (int i = 19; i <= 44; ++i) {
            ans::Answers a = keys;
            a[box(i)] = h;
            EXPECT_EQ(points11to13(ch5::score(p, a)), 27 - cost(i)) << i << " " << h.substr(0, 20);
        }
}

}  // namespace
