// Chapter-3 problems 1 to 8 without the window: the draws the problems name
// (redraws of degenerate papers included), the captions and keys they give,
// the box rules and hostile typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"
#include "tests/tools/typed_cases.h"

namespace {

using ch3::Answers;
using ch3::Paper;
using ch3::arrayName;

using namespace scripted;  // u, run, captions, box

// One number on each side of 0.5, for the two-way draws. Which side means what depends on the
// draw: below half gives x = 0 in problem 7 and PA = B in problem 8, while in problem 6 it gives a
// positive multiplier or the multiplied column.
constexpr double kBelowHalf = 0.25, kAboveHalf = 0.75;

struct Scripted1to8 : scripted::Draws<11> {};

// ------------------------------------------------------------ problems 1-5

TEST_F(Scripted1to8, Problem1ClaimsAndKeys) {
    const char* claims[] = {"包括初等行变换和初等列变换", "是指初等行变换", "是指初等列变换"};
    for (int c = 1; c <= 3; ++c) {
        // u(v, n, lo) supplies the uniform number U that a draw of the form trunc(n·U + lo) turns
        // into v, so a script reads as the values drawn. Here the draw has three outcomes starting
        // at 1, and c walks through them.
        Paper p = run(ch3::set3T1, {u(c, 3, 1)});
        EXPECT_EQ(p.caption("LabT3102"), claims[c - 1]);
        // The first claim, which allows row and column operations alike, is the true one;
        // narrowing it to either kind makes the statement false.
        EXPECT_EQ(p.caption("LabT1Jd"), c == 1 ? "1" : "0");
    }
}

TEST_F(Scripted1to8, Problem2KeyIsFalseOnlyForAnyMatrixByRowsToStandardForm) {
    const char* kinds[] = {"任意矩阵", "满秩矩阵"};
    const char* ops[] = {"单纯的初等行变换", "初等变换"};
    const char* forms[] = {"行阶梯形矩阵", "行最简形矩阵", "标准形矩阵"};
    // All 2·2·3 = 12 combinations are run. The script order matters: set3T2 draws the kind of
    // matrix first, then the operations, then the form.
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b)
            for (int c = 1; c <= 3; ++c) {
                Paper p = run(ch3::set3T2, {u(a, 2, 1), u(b, 2, 1), u(c, 3, 1)});
                EXPECT_EQ(p.caption("LabT3202"), kinds[a - 1]);
                EXPECT_EQ(p.caption("LabT3204"), ops[b - 1]);
                EXPECT_EQ(p.caption("LabT3206"), forms[c - 1]);
                // All elementary operations reach the echelon forms too.
                const std::string key = a == 1 && b == 1 && c == 3 ? "0" : "1";
                EXPECT_EQ(p.caption("LabT2Jd(3)"), key) << a << b << c;
                // The key is worked out again from what the solution window receives, so the paper
                // and the window cannot disagree about the three draws.
                const auto in = inputOf<ch3::T2Input>(p, "Frm3T2");
                EXPECT_EQ(ch3::t2Key(in.kind, in.ops, in.form), key);
            }
}

TEST_F(Scripted1to8, Problem3OnlyInvertibleMatricesAreProducts) {
    for (int a = 1; a <= 2; ++a) {
        Paper p = run(ch3::set3T3, {u(a, 2, 1)});
        EXPECT_EQ(p.caption("LabT3302"), a == 1 ? "任意矩阵" : "可逆矩阵");
        // A product of elementary matrices is invertible, so the statement fails for an arbitrary
        // matrix and holds for an invertible one.
        EXPECT_EQ(p.caption("LabT3Jd"), a == 1 ? "0" : "1");
    }
}

TEST_F(Scripted1to8, Problem4OrderThresholdsAndKey) {
    struct Case {
        int m, n, rank;
        double r;
        int order;
    };
    // u = trunc(1000 r): up to 332 rank - 1, 333..667 the rank, from 668 rank + 1.
    const Case cases[] = {{4, 4, 2, 0.3329, 1}, {4, 4, 2, 0.3335, 2}, {4, 4, 3, 0.6675, 3},
                          {4, 4, 3, 0.6685, 4}, {6, 8, 5, 0.9, 6},   {9, 5, 4, 0.0, 3}};
    for (const Case& c : cases) {
        // m and n lie in 4..9. The rank has min(m, n) - 2 outcomes starting at 2, so it stays
        // below min(m, n) and rank + 1 is still a possible order of a minor. For 6*8 the rank is
        // in 2..5, and the largest, 5, gives order 6. The script must draw m and n first because
        // the width of the rank draw depends on them.
        Paper p = run(ch3::set3T4, {u(c.m, 6, 4), u(c.n, 6, 4), u(c.rank, std::min(c.m, c.n) - 2, 2), c.r});
        const std::string shape = std::to_string(c.m) + "*" + std::to_string(c.n);
        EXPECT_EQ(p.caption("LabT3402"), shape);
        EXPECT_EQ(p.caption("LabT3405"), std::to_string(c.rank));
        EXPECT_EQ(p.caption("LabT3407"), std::to_string(c.order));
        // The statement is true for the order just above the rank and false for the rank itself or
        // one less.
        const std::string key = c.order == c.rank + 1 ? "1" : "0";
        EXPECT_EQ(p.caption("LabT4Jd"), key);
        // The solution window, handed the drawn numbers, shows the same.
        const auto in = inputOf<ch3::T4Input>(p, "Frm3T4");
        EXPECT_EQ(ch3::shapeText(in.m, in.n), shape);
        EXPECT_EQ(in.rank, c.rank);
        EXPECT_EQ(ch3::t4Key(in.rank, in.order), key);
    }
}

TEST_F(Scripted1to8, Problem4RankOfASquareFourIsTwoOrThree) {
    // With m = n = 4 the rank draw is trunc(2U + 2), so the change from 2 to 3 falls exactly at U
    // = 0.5 and even 0.9999 does not reach 4. The last scripted number only picks the order, which
    // this test ignores.
    for (double r : {0.0, 0.4999, 0.5, 0.9999}) {
        Paper p = run(ch3::set3T4, {u(4, 6, 4), u(4, 6, 4), r, 0.5});
        EXPECT_EQ(p.t4Rank, r < 0.5 ? 2 : 3);
    }
}

TEST_F(Scripted1to8, Problem5Relations) {
    const char* shown[] = {" = 7", " < 7", " > 7"};
    for (int v = 1; v <= 3; ++v) {
        // Both sizes are drawn from 2..9, then the relation: 1 is equal, 2 is less, 3 is greater.
        // The number shown after the sign is the second size, 7, and not the first.
        Paper p = run(ch3::set3T5, {u(3, 8, 2), u(7, 8, 2), u(v, 3, 1)});
        EXPECT_EQ(p.caption("LabT3502"), "3*7");
        EXPECT_EQ(p.caption("LabT3505"), shown[v - 1]);
        EXPECT_EQ(p.caption("LabT5Jd"), v == 2 ? "1" : "0");
        EXPECT_EQ(ch3::t5Key(inputOf<ch3::T5Input>(p, "Frm3T5").relation), v == 2 ? "1" : "0");
    }
}

// ------------------------------------------------------------ problem 6

TEST_F(Scripted1to8, Problem6RedrawsTheTargetRowUntilItDiffers) {
    // q2 = 4, q3 = 1, q4 = 4 (again 4) then 7, q5 = 3, q6 = 5, q1 = 6, negative, columns multiplied.
    Paper p = run(ch3::set3T6, {u(4, 9, 1), u(1, 9, 1), u(4, 9, 1), u(4, 9, 1), u(7, 9, 1), u(3, 9, 1), u(5, 9, 1),
                                u(6, 5, 2), kAboveHalf, kBelowHalf});
    EXPECT_EQ(p.caption("LabT3611"), "6");
    EXPECT_EQ(p.caption("LabT3602"), "4");
    EXPECT_EQ(p.caption("LabT3604"), "-1");
    EXPECT_EQ(p.caption("LabT3606"), "7");
    EXPECT_EQ(p.caption("LabT3609"), "第 3 列乘以 5");
    // Elementary operations keep the rank, so the key is q1 itself whatever rows, columns and
    // factors were drawn.
    EXPECT_EQ(p.caption("LabT6Jd(0)"), "6");
    EXPECT_EQ(ch3::t6Key(inputOf<ch3::T6Input>(p, "Frm3T6").rank), "6");
}

TEST_F(Scripted1to8, Problem6ExchangingAColumnWithItselfStays) {
    // q2 = 1 and q4 = 2 differ at once, so eight numbers suffice. The columns q5 and q6 may be
    // equal, as swapping a column with itself still leaves the rank at q1 = 2. The last two
    // numbers now take the other sides: a positive multiplier and an exchange.
    Paper p = run(ch3::set3T6, {u(1, 9, 1), u(9, 9, 1), u(2, 9, 1), u(5, 9, 1), u(5, 9, 1), u(2, 5, 2), kBelowHalf, kAboveHalf});
    EXPECT_EQ(p.caption("LabT3604"), "9");
    EXPECT_EQ(p.caption("LabT3609"), "交换第 5 列和第 5 列");
    EXPECT_EQ(p.caption("LabT6Jd(0)"), "2");
}

// ------------------------------------------------------------ problem 7

TEST_F(Scripted1to8, Problem7Variants) {
    Paper h = run(ch3::set3T7, {kBelowHalf});
    EXPECT_EQ(h.caption("LabT3703"), "x = 0");
    EXPECT_EQ(h.caption("LabT3704"), "有非零解");
    EXPECT_EQ(h.caption("LabT7Jd"), "R(A)<n");
    // The second paper is filled separately so that h stays available for the comparison of both
    // variants below.
    script({kAboveHalf});
    Paper n;
    ch3::set3T7(n);
    EXPECT_EQ(n.caption("LabT3703"), "x = b");
    EXPECT_EQ(n.caption("LabT3704"), "有解");
    // The caption lists four accepted equations joined by commas. Each of them alone is a right
    // answer, but the whole list typed into the box is wrong, as the Problem7Box cases check.
    EXPECT_EQ(n.caption("LabT7Jd"), "R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)");
    EXPECT_EQ(ch3::t7Key(inputOf<ch3::T7Input>(h, "Frm3T7").homogeneous), h.caption("LabT7Jd"));
    EXPECT_EQ(ch3::t7Key(inputOf<ch3::T7Input>(n, "Frm3T7").homogeneous), n.caption("LabT7Jd"));
}

// One typed text for the box of problem 7. homogeneous selects the rule: R(A)<n for Ax = 0, one of
// the four rank equations for Ax = b.
struct T7Case {
    std::string typed;
    bool homogeneous;
    bool right;
};

class Problem7Box : public ::testing::TestWithParam<T7Case> {};

TEST_P(Problem7Box, Verdict) {
    const T7Case& c = GetParam();
    // The text is cut to 30 characters in the message because one case is 10000 characters long.
    EXPECT_EQ(ch3::t7Right(c.typed, c.homogeneous), c.right)
        << "<" << c.typed.substr(0, 30) << "> " << (c.homogeneous ? "Ax=0" : "Ax=b");
}

// Blanks, including U+3000, are ignored anywhere and full-width letters and signs read as plain
// ones, but a tab inside the text spoils it. Ax = 0 takes the capital R alone, while Ax = b also
// takes r on both sides. The whole text must match: a fragment such as b), a trailing comma or two
// equations run together are wrong even though they contain or come from an accepted form.
INSTANTIATE_TEST_SUITE_P(
    Forms, Problem7Box,
    ::testing::Values(
        T7Case{"R(A)<n", true, true}, T7Case{" R ( A ) < n ", true, true}, T7Case{"R(A)   <    n", true, true},
        T7Case{"\xEF\xBC\xB2\xEF\xBC\x88\xEF\xBC\xA1\xEF\xBC\x89\xEF\xBC\x9C\xEF\xBD\x8E", true, true},  // full width
        T7Case{"R(A)\xE3\x80\x80<n", true, true},                                                      // U+3000
        T7Case{"r(A)<n", true, false}, T7Case{"R(A)", true, false}, T7Case{"R(A)<n,", true, false},
        T7Case{"R(A)=R(A,b)", true, false}, T7Case{"R(A)\t<n", true, false}, T7Case{"", true, false},
        T7Case{"   ", true, false}, T7Case{"R(A)=R(A,b)", false, true}, T7Case{"r(A)=r(A,b)", false, true},
        T7Case{"r(A,b)=r(A)", false, true}, T7Case{"R(A,b)=R(A)", false, true}, T7Case{"R(A) = R(A, b)", false, true},
        T7Case{" R(A,b)  =  R(A) ", false, true}, T7Case{"R(A)", false, false}, T7Case{"b)", false, false},
        T7Case{"R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)", false, false},
        T7Case{"R(A)=R(A,b),r(A)=r(A,b)", false, false}, T7Case{"R(A)=R(A,b)R(A,b)=R(A)", false, false},
        T7Case{"R(A)=R(A,b),", false, false}, T7Case{"R(A)<n", false, false}, T7Case{"R(a)=R(a,b)", false, false},
        T7Case{"", false, false}, T7Case{"abc", false, false}, T7Case{std::string(10000, 'R'), false, false}));

// ------------------------------------------------------------ problem 8

std::vector<double> entries(const std::vector<int>& a) {
    std::vector<double> out;
    // Entries of A are drawn from 1..9, in row order.
    for (int v : a) out.push_back(u(v, 9, 1));
    return out;
}

// A singular A is discarded with all nine entries and not mended, so the script holds three full
// matrices, 27 numbers, before the side and the operation are read.
TEST_F(Scripted1to8, Problem8RedrawsASingularAWhole) {
    std::vector<double> s = entries({1, 2, 3, 4, 5, 6, 7, 8, 9});  // singular
    for (double v : entries({2, 2, 2, 1, 1, 1, 3, 3, 3})) s.push_back(v);  // singular again
    for (double v : entries({2, 1, 1, 1, 3, 2, 1, 1, 4})) s.push_back(v);  // det 16
    s.push_back(kBelowHalf);                                             // PA = B
    s.push_back(u(3, 3, 1));
    Paper p = run(ch3::set3T8, s);
    EXPECT_EQ(captions(p, "LabT2802", 0, 9),
              (std::vector<std::string>{"2", "1", "1", "1", "3", "2", "1", "1", "4"}));
    // Row 1 of B is row 1 of A minus row 3.
    EXPECT_EQ(captions(p, "LabT2802", 9, 9),
              (std::vector<std::string>{"1", "0", "-3", "1", "3", "2", "1", "1", "4"}));
    EXPECT_EQ(p.caption("LabT2812"), "PA = B");
    // The first nine captions are P by rows: the unit matrix with -1 in row 1, column 3, which
    // takes row 3 from row 1. The tenth is no entry of P but the number of the drawn operation, 3.
    EXPECT_EQ(captions(p, "LabT8Jd", 0, 10),
              (std::vector<std::string>{"1", "0", "-1", "0", "1", "0", "0", "0", "1", "3"}));
}

TEST(Problem8Key, ColumnOperations) {
    const std::array<int, 9> a = {2, 1, 1, 1, 3, 2, 1, 1, 4};
    // Column 3 of B is column 3 of A minus column 1.
    EXPECT_EQ(ch3::t8B(a, 3, false), (std::array<long long, 9>{2, 1, -1, 1, 3, 1, 1, 1, 3}));
    EXPECT_EQ(ch3::t8B(a, 1, false), (std::array<long long, 9>{1, 2, 1, 3, 1, 2, 1, 1, 4}));
    EXPECT_EQ(ch3::t8B(a, 2, true), (std::array<long long, 9>{1, 1, 4, 1, 3, 2, 2, 1, 1}));
}

TEST_F(Scripted1to8, Problem8ColumnCaseDrawsTheSideFirst) {
    std::vector<double> s = entries({2, 1, 1, 1, 3, 2, 1, 1, 4});
    s.push_back(kAboveHalf);
    s.push_back(u(1, 3, 1));
    Paper p = run(ch3::set3T8, s);
    EXPECT_EQ(p.caption("LabT2812"), "AP = B");
    EXPECT_EQ(p.caption("LabT8Jd(9)"), "1");
    // Swapping columns 1 and 2 turns the first row 2, 1, 1 into 1, 2, 1.
    EXPECT_EQ(captions(p, "LabT2802", 9, 3), (std::vector<std::string>{"1", "2", "1"}));
}

// ------------------------------------------------------------ scoring

Paper seeded(std::uint64_t seed) {
    // Seeding directly before generating ties a paper to its seed, so the seed in a failure
    // message is enough to rebuild it.
    rnd::seed(seed);
    return ch3::generate();
}

TEST(Problems1to8Score, KeyAnswersEarnEverythingAndEmptyBoxesNothing) {
    for (std::uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
        const Paper p = seeded(seed);
        const auto keys = p.keyAnswers();
        // The key answers are typed back as a student would enter them, so this also checks that
        // each key passes its own box rule.
        Answers right(keys.begin(), keys.end());
        ans::Score s = ch3::score(p, right);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.TScore[k], ch3::problem(k).points) << "seed " << seed << " problem " << k;
        for (int i = 1; i <= 16; ++i) EXPECT_TRUE(s.right(box(i))) << box(i);

        s = ch3::score(p, Answers{});
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.TScore[k], 0);
        // A box without an answer must still be marked wrong. Testing right alone would not tell a
        // wrong box from one the scorer skipped.
        for (int i = 1; i <= 16; ++i) {
            EXPECT_TRUE(s.scored(box(i)));
            EXPECT_FALSE(s.right(box(i)));
        }
    }
}

TEST(Problems1to8Score, EveryAcceptedFormOfProblem7Earns) {
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        const Paper p = seeded(seed);
        const std::vector<std::string> forms =
            p.t7Homogeneous ? std::vector<std::string>{"R(A)<n"}
                            : std::vector<std::string>{"R(A)=R(A,b)", "r(A)=r(A,b)", "r(A,b)=r(A)", "R(A,b)=R(A)"};
        for (const std::string& f : forms) {
            // A fresh score for each form keeps the mark of an earlier form from hiding a failure.
            ans::Score s;
            EXPECT_EQ(ch3::scoreT7(p, Answers{{box(7), " " + f + " "}}, s), 5) << f;
        }
    }
}

TEST(Problems1to8Score, ProblemEightIsAllOrNothing) {
    const Paper p = seeded(5);
    const auto keys = p.keyAnswers();
    Answers a(keys.begin(), keys.end());
    // The flip is wrong for either key: a 1 becomes 0 and anything else becomes 1.
    a[box(12)] = a[box(12)] == "1" ? "0" : "1";
    ans::Score s;
    EXPECT_EQ(ch3::scoreT8(p, a, s), 0);
    // The problem earns 0 as a whole, yet the other eight boxes keep their own right marks.
    for (int i = 8; i <= 16; ++i) EXPECT_EQ(s.right(box(i)), i != 12) << box(i);
    // Blanks and a typographic minus do not change a right entry.
    Answers typed(keys.begin(), keys.end());
    for (int i = 8; i <= 16; ++i) {
        std::string& t = typed[box(i)];
        // The literal is split because a hex escape takes every hex digit that follows it; written
        // together, the 1 would become part of the escape.
        t = t == "-1" ? "\xE2\x88\x92" "1" : " " + t + " ";
    }
    ans::Score t;
    EXPECT_EQ(ch3::scoreT8(p, typed, t), 5);
}

using ExactCase = typedcase::Case;

class ExactBox : public typedcase::Rule<ch3::exactRight> {};

TEST_P(ExactBox, Verdict) { verdict(); }

// Blanks and tabs at the ends are dropped and full-width characters are folded, then the text must
// equal the key. Nothing is evaluated, so 01, 1.0 and +1 fail against 1 despite their value, and
// an empty box does not count as 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExactBox,
    ::testing::Values(ExactCase{"1", "1", true}, ExactCase{" 1 ", "1", true}, ExactCase{"\t0\t", "0", true},
                      ExactCase{"\xEF\xBC\x91", "1", true},  // full-width one reads as 1
                      ExactCase{"\xE3\x80\x80" "1", "1", true}, ExactCase{"0", "1", false}, ExactCase{"1.", "1", false},
                      ExactCase{"+1", "1", false}, ExactCase{"01", "1", false}, ExactCase{"1.0", "1", false},
                      ExactCase{"-0", "0", false}, ExactCase{"", "0", false}, ExactCase{"   ", "0", false},
                      ExactCase{"abc", "0", false}, ExactCase{"5/0", "0", false}, ExactCase{"0/0", "0", false},
                      ExactCase{"1e400", "1", false}, ExactCase{"1 0", "1", false}, ExactCase{"8,", "8", false},
                      ExactCase{"1,2,,3", "1", false}, ExactCase{std::string(10000, '1'), "1", false},
                      ExactCase{"3.0", "3", false}, ExactCase{"03", "3", false}, ExactCase{"-1", "-1", true},
                      ExactCase{"\xEF\xBC\x8D" "1", "-1", true}, ExactCase{"1", "-1", false}));

TEST(Problems1to8Score, HostileTextsInEveryBoxEarnNothing) {
    std::string thirty;
    // Builds 1,2,...,30, a list that contains every one-digit positive key and so would catch a
    // rule that merely searches for the key in the text.
    for (int i = 1; i <= 30; ++i) thirty += (i > 1 ? "," : "") + std::to_string(i);
    const std::vector<std::string> never =
        hostile::join({hostile::notNumbers(), hostile::looseIntegers(),
                       {"R(A)<n,", "8,", "1,2,,3", thirty, "R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)"}});
    for (std::uint64_t seed : {4u, 8u, 15u, 16u, 23u, 42u}) {
        const Paper p = seeded(seed);
        for (const std::string& h : never) {
            Answers a;
            // The same text goes into all 16 boxes, so it has to fail the claim, number and
            // formula rules alike.
            for (int i = 1; i <= 16; ++i) a[box(i)] = h;
            const ans::Score s = ch3::score(p, a);
            for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.TScore[k], 0) << "seed " << seed << " problem " << k << " <"
                                                                 << h.substr(0, 20) << ">";
        }
    }
}

// ------------------------------------------------------------ keys as plain functions

TEST(Problems1to8Keys, CallableWithPlainValues) {
    EXPECT_EQ(ch3::t1Key(1), "1");
    EXPECT_EQ(ch3::t2Key(2, 1, 3), "1");
    EXPECT_EQ(ch3::t2Key(1, 2, 1), "1");
    EXPECT_EQ(ch3::t3Key(1), "0");
    EXPECT_EQ(ch3::t4Key(3, 4), "1");
    EXPECT_EQ(ch3::t4Key(3, 3), "0");
    EXPECT_EQ(ch3::t5Key(2), "1");
    // The text starts with a blank and names the second size, because the caption is shown right
    // after the rank.
    EXPECT_EQ(ch3::t5RelationText(3, 9), " > 9");
    EXPECT_EQ(ch3::t6Key(4), "4");
    EXPECT_EQ(ch3::t7Key(true), "R(A)<n");
    EXPECT_EQ(ch3::t8Key(2), (std::array<std::string, 9>{"0", "0", "1", "0", "1", "0", "1", "0", "0"}));
}

TEST(Problems1to8Draws, SingularAOrSameRowNeverReachesAPaper) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Paper p = seeded(seed);
        EXPECT_NE(p.t6From, p.t6To) << seed;
        const auto& a = p.t8A;
        // The determinant is expanded along the first row here, without calling ch3, so the check
        // is independent of the code that rejects singular draws.
        const long long det = 1LL * a[0] * (a[4] * a[8] - a[5] * a[7]) - 1LL * a[1] * (a[3] * a[8] - a[5] * a[6]) +
                              1LL * a[2] * (a[3] * a[7] - a[4] * a[6]);
        EXPECT_NE(det, 0) << seed;
    }
}

}  // namespace
