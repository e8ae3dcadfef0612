// Chapter-3 problems 9 to 13 without the window: the draws the problems name,
// the captions and keys they give, the box rule with partial credit, and
// hostile typing.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "algebra/matrix.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"
#include "tests/tools/typed_cases.h"

namespace {

using ch3::Answers;
using ch3::Paper;
using ch3::arrayName;

using namespace scripted;  // u, run, captions, box

struct Scripted9to13 : scripted::Draws<11> {};

// Generates a whole paper from one seed, so the tests over many seeds can name the failing paper
// by its seed.
Paper drawn(std::uint64_t seed) {
    rnd::seed(seed);
    return ch3::generate();
}

// ------------------------------------------------------------ problem 9

TEST_F(Scripted9to13, Problem9DrawsTheRanksAndTheRelation) {
    // Both ranks are drawn from 2..9 and then the relation from 1..3. The two nines are the top of
    // the range and give the largest bound, 9 + 9 = 18.
    Paper p = run(ch3::set3T9, {u(9, 8, 2), u(9, 8, 2), u(2, 3, 1)});
    EXPECT_EQ(p.caption("LabT3902"), "9");
    EXPECT_EQ(p.caption("LabT3904"), "9");
    EXPECT_EQ(p.caption("LabT3906"), "R(A + B) ≤ ");
    EXPECT_EQ(p.caption("LabT9Jd(0)"), "18");
    const auto in = inputOf<ch3::T9Input>(p, "Frm3T9");
    EXPECT_EQ(std::make_tuple(in.a, in.b, ch3::t9Relation(in.kind)), std::make_tuple(9, 9, std::string("R(A + B) ≤ ")));
    EXPECT_EQ(ch3::t9Key(in.a, in.b, in.kind), 18);
}

TEST(Problem9Key, BoundByRelation) {
    struct Case {
        int a, b, kind, key;
        const char* relation;
    };
    // Relations 1 and 2 are bounded by the sum of the ranks, relation 3 by the smaller one. So 2
    // and 5 give 7 under relation 1, while 3 and 7 give 3 under relation 3, and 8 and 2 give 2
    // whichever side the smaller rank is on.
    const Case cases[] = {{9, 9, 1, 18, "R(A , B) ≤ "}, {9, 9, 2, 18, "R(A + B) ≤ "}, {4, 4, 3, 4, "R(A B) ≤ "},
                          {3, 7, 3, 3, "R(A B) ≤ "},    {8, 2, 3, 2, "R(A B) ≤ "},    {2, 5, 1, 7, "R(A , B) ≤ "}};
    for (const Case& c : cases) {
        EXPECT_EQ(ch3::t9Key(c.a, c.b, c.kind), c.key);
        EXPECT_EQ(ch3::t9Relation(c.kind), c.relation);
    }
}

// ------------------------------------------------------------ problem 10

TEST(Problem10Key, MinorsCounted) {
    struct Case {
        int m, n, k;
        long long key;
    };
    // The key is the number of ways to choose k rows times the number of ways to choose k columns.
    // For 4*5 and k = 3 that is 4·10 = 40, and for 3*2 and k = 2 it is 3·1 = 3.
    const Case cases[] = {{2, 5, 2, 10}, {3, 2, 2, 3},  {5, 5, 2, 100}, {5, 5, 3, 100},
                          {5, 5, 4, 25}, {5, 5, 5, 1}, {4, 3, 2, 18},  {4, 5, 3, 40}};
    for (const Case& c : cases) EXPECT_EQ(ch3::t10Key(c.m, c.n, c.k), c.key) << c.m << "*" << c.n << " k=" << c.k;
}

TEST_F(Scripted9to13, Problem10WithTwoRowsTheOrderIsTwo) {
    // m = 2: k = trunc(1·U + 2) is 2 whatever U is.
    for (double last : {0.0, 0.5, 0.999}) {
        Paper p = run(ch3::set3T10, {u(2, 4, 2), u(5, 4, 2), last});
        EXPECT_EQ(p.caption("LabT31002"), "2*5");
        EXPECT_EQ(p.caption("LabT31004"), "2");
        // One choice of both rows times ten choices of two columns out of five.
        EXPECT_EQ(p.caption("LabT10Jd(0)"), "10");
    }
}

// ------------------------------------------------------------ problem 11

TEST(Problem11Key, ReducedRowEchelonForms) {
    struct Case {
        std::array<int, 12> a;
        std::array<std::string, 12> key;
    };
    // The matrices are 3*4 by rows, and the arithmetic is exact, so entries come out as reduced
    // fractions. In the first case the last column solves the system: 2·5/7 + 11/7 = 3. The last
    // case is the zero matrix, where no pivot exists and nothing may change.
    const Case cases[] = {
        {{2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2},
         {"1", "0", "0", "5/7", "0", "1", "0", "-11/7", "0", "0", "1", "-1/7"}},
        // Rank 2, no pivot in column 2.
        {{1, 2, 0, -1, 2, 4, 1, 0, 0, 0, 1, 2}, {"1", "2", "0", "-1", "0", "0", "1", "2", "0", "0", "0", "0"}},
        {{}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ch3::t11Key(c.a), c.key);
}

TEST_F(Scripted9to13, Problem11CaptionsAndSolutionInput) {
    const int a[12] = {2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2};
    std::vector<double> s;
    // The twelve entries are drawn in row order with nothing before them, each from the draw
    // trunc(7U - 3).
    for (int v : a) s.push_back(u(v, 7, -3));
    Paper p = run(ch3::set3T11, s);
    EXPECT_EQ(captions(p, "LabT21102", 0, 4), (std::vector<std::string>{"2", "-1", "0", "3"}));
    EXPECT_EQ(captions(p, "LabT11Jd", 0, 12),
              (std::vector<std::string>{"1", "0", "0", "5/7", "0", "1", "0", "-11/7", "0", "0", "1", "-1/7"}));
    const auto handed = inputOf<ch3::T11Input>(p, "Frm3T11").a;
    EXPECT_EQ(handed, (std::array<int, 12>{2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2}));
    // The window works from integers and not from captions, so its own reduction must arrive at
    // the key printed on the paper.
    const auto key = ch3::t11Key(handed);
    EXPECT_EQ(std::vector<std::string>(key.begin(), key.end()), captions(p, "LabT11Jd", 0, 12));
}

// ------------------------------------------------------------ problem 12

TEST_F(Scripted9to13, Problem12ThirdRowDependent) {
    // k = 3: entries trunc(8U - 4); row 4 = row 1 - row 2 + 2 row 3.
    std::vector<double> s = {u(3, 3, 2)};
    for (int v : {2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 2, -1, 1, -2, 3}) s.push_back(u(v, 8, -4));
    Paper p = run(ch3::set3T12, s);
    EXPECT_EQ(captions(p, "LabT21202", 15, 5), (std::vector<std::string>{"6", "0", "2", "-3", "6"}));
    // The key is a row echelon form that is not reduced: pivots stay 2 and -3. Row 2 was drawn as
    // zeros, so row 3 moves up, and 2, -1, 1, -2, 3 minus row 1 gives 0, -3, 1, -3, 3. Row 4 then
    // vanishes, which leaves rank 2 although three rows were free.
    EXPECT_EQ(captions(p, "LabTJd", 0, 20),
              (std::vector<std::string>{"2", "2", "0", "1", "0", "0", "-3", "1", "-3", "3", "0", "0", "0", "0", "0",
                                        "0", "0", "0", "0", "0"}));
    // Caption 20 follows the 20 entries of the grid and holds the rank.
    EXPECT_EQ(p.caption("LabTJd(20)"), "2");
    const auto a = inputOf<ch3::T12Input>(p, "Frm3T12").a;
    EXPECT_EQ(a[15], 6);
    EXPECT_EQ(ch3::t12Key(a).rank, 2);
}

TEST_F(Scripted9to13, Problem12TwoFreeRowsFillRowsThreeAndFour) {
    // k = 2: entries trunc(9U - 5); row 3 = row 1 - row 2, row 4 = 3 (row 1 - row 2).
    std::vector<double> s = {u(2, 3, 2)};
    // Ten numbers are enough for two free rows; rows 3 and 4 are computed and draw nothing.
    for (int v : {1, 0, 0, 0, 3, 0, 1, 0, -4, 0}) s.push_back(u(v, 9, -5));
    Paper p = run(ch3::set3T12, s);
    EXPECT_EQ(captions(p, "LabT21202", 10, 10),
              (std::vector<std::string>{"1", "-1", "0", "4", "3", "3", "-3", "0", "12", "9"}));
    EXPECT_EQ(p.caption("LabTJd(20)"), "2");
}

TEST(Problem12Key, RankIsTheRankOfA) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Paper p = drawn(seed);
        alg::FracMatrix M = alg::makeFracMatrix(4, 5);
        // FracMatrix is filled from index 1, while the paper numbers its 20 entries by rows from
        // 0: k = 7 goes to row 2, column 3.
        for (int k = 0; k < 20; ++k) M[k / 5 + 1][k % 5 + 1] = ch3::plain(p.t12[k]);
        ASSERT_EQ(p.caption("LabTJd(20)"), ch3::plain(alg::matRank(M, 4, 5))) << "seed " << seed;
        // The free rows bound the rank from above, because the computed rows add nothing to it.
        // Equality cannot be demanded, since freely drawn rows may depend on each other.
        EXPECT_LE(alg::matRank(M, 4, 5), p.t12Free);
    }
}

// ------------------------------------------------------------ problem 13

TEST_F(Scripted9to13, Problem13RepairsASingularDraw) {
    std::vector<double> s;
    // Row 2 is twice row 1, so the determinant is 0. The repair changes the second entry from 2 to
    // 1 and keeps the other eight, which gives 1·4 - 1·2 = 2. No further number is drawn.
    for (int v : {1, 2, 3, 2, 4, 6, 0, 0, 1}) s.push_back(u(v, 13, -6));
    Paper p = run(ch3::set3T13, s);
    EXPECT_EQ(captions(p, "LabT21205", 1, 9), (std::vector<std::string>{"1", "1", "3", "2", "4", "6", "0", "0", "1"}));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 9),
              (std::vector<std::string>{"2", "-1/2", "-3", "-1", "1/2", "0", "0", "0", "1"}));
    // The solution window is handed the repaired A and shows (A, E) reduced.
    const auto a = inputOf<ch3::T13Input>(p, "Frm3T13").a;
    EXPECT_EQ(a, (std::array<int, 9>{1, 1, 3, 2, 4, 6, 0, 0, 1}));
    // Three rows of six: the left half is the unit matrix and the right half the inverse, the same
    // nine values as the key captions.
    EXPECT_EQ(ch3::t13Reduced(a), (std::array<std::string, 18>{"1", "0", "0", "2", "-1/2", "-3",  //
                                                               "0", "1", "0", "-1", "1/2", "0",   //
                                                               "0", "0", "1", "0", "0", "1"}));
}

TEST_F(Scripted9to13, Problem13DrawsAgainWhenTheRepairCannotMendIt) {
    // A lone a1 = 1 stays singular through every flip of entries 2..9.
    std::vector<double> s;
    for (int v : {1, 0, 0, 0, 0, 0, 0, 0, 0}) s.push_back(u(v, 13, -6));
    // When no repair helps, the whole matrix is drawn again. The second one is diagonal, so its
    // inverse can be read off as 1/2, 1/3 and -1.
    for (int v : {2, 0, 0, 0, 3, 0, 0, 0, -1}) s.push_back(u(v, 13, -6));
    Paper p = run(ch3::set3T13, s);
    EXPECT_EQ(captions(p, "LabT21205", 1, 9), (std::vector<std::string>{"2", "0", "0", "0", "3", "0", "0", "0", "-1"}));
    EXPECT_EQ(captions(p, "LabT13Jd", 0, 9),
              (std::vector<std::string>{"1/2", "0", "0", "0", "1/3", "0", "0", "0", "-1"}));
}

TEST(Problem13Key, EveryDrawnMatrixIsInvertible) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Paper p = drawn(seed);
        // The key is the inverse of this matrix, so a singular one would leave the problem without
        // an answer, whichever way the draw was mended.
        ASSERT_NE(ch3::det3(p.t13), 0) << "seed " << seed;
    }
}

// ------------------------------------------------------------ the box rule

using BoxCase = typedcase::Case;

class BoxRule9to13 : public typedcase::Rule<ch3::boxRight> {};

TEST_P(BoxRule9to13, Verdict) { verdict(); }

// The typed text is compared with the key after trimming and folding full-width characters, and is
// not evaluated. Hence 10/14 fails against 5/7 and 5/-7 against -5/7, although the values agree: a
// fraction has to be typed in lowest terms with the sign in front.
INSTANTIATE_TEST_SUITE_P(
    IntegerBoxesAndGridEntries, BoxRule9to13,
    ::testing::Values(
        BoxCase{"18", "18", true}, BoxCase{" 18 ", "18", true}, BoxCase{"\t2\t", "2", true},
        BoxCase{"\xEF\xBC\x91", "1", true},                       // full-width 1
        BoxCase{"\xE3\x80\x80" "3\xE3\x80\x80", "3", true},       // ideographic blanks
        BoxCase{"5/7", "5/7", true}, BoxCase{"\xEF\xBC\x95\xEF\xBC\x8F\xEF\xBC\x97", "5/7", true},
        BoxCase{"\xE2\x88\x92" "1/7", "-1/7", true}, BoxCase{"0", "0", true},
        BoxCase{"", "0", false}, BoxCase{"   ", "0", false}, BoxCase{"\t", "0", false}, BoxCase{"abc", "0", false},
        BoxCase{"5/0", "0", false}, BoxCase{"0/0", "0", false}, BoxCase{"1e400", "1", false},
        BoxCase{std::string(10000, '9'), "9", false}, BoxCase{"+1", "1", false}, BoxCase{"01", "1", false},
        BoxCase{"1.0", "1", false}, BoxCase{"-0", "0", false}, BoxCase{"10/14", "5/7", false},
        BoxCase{"5/-7", "-5/7", false}, BoxCase{"1abc", "1", false}, BoxCase{"R(A) = 2", "2", false},
        BoxCase{"2", "3", false}));

// A paper and the answers of a student who knows every key.
struct Answered {
    Paper p;
    Answers a;
};

Answered keyed(std::uint64_t seed) {
    Answered r{drawn(seed), {}};
    // Copies the keys into the box names, giving a perfect set of answers that a test can then
    // spoil one box at a time.
    for (const auto& [name, text] : r.p.keyAnswers()) r.a[name] = text;
    return r;
}

TEST(Scoring9to13, KeysEarnFullMarks) {
    for (std::uint64_t seed : {1u, 7u, 23u, 99u, 512u}) {
        const Answered k = keyed(seed);
        // All five scorers write into the same score, so afterwards it holds the marks of boxes 17
        // to 40 together.
        ans::Score s;
        EXPECT_EQ(ch3::scoreT9(k.p, k.a, s), 5);
        EXPECT_EQ(ch3::scoreT10(k.p, k.a, s), 5);
        EXPECT_EQ(ch3::scoreT11(k.p, k.a, s), 9);
        EXPECT_EQ(ch3::scoreT12(k.p, k.a, s), 9);
        EXPECT_EQ(ch3::scoreT13(k.p, k.a, s), 9);
        for (int i = 17; i <= 40; ++i) EXPECT_TRUE(s.right(box(i))) << box(i);
    }
}

TEST(Scoring9to13, EmptyBoxesEarnNothingAndTurnRed) {
    const Paper p = drawn(3);
    const Answers none;
    ans::Score s;
    // The scorers share one signature, so they can be run from a list. An answer set without
    // entries must be handled like blank boxes.
    for (auto scorer : {ch3::scoreT9, ch3::scoreT10, ch3::scoreT11, ch3::scoreT12, ch3::scoreT13})
        EXPECT_EQ(scorer(p, none, s), 0);
    for (int i = 17; i <= 40; ++i) {
        EXPECT_TRUE(s.scored(box(i))) << box(i);
        EXPECT_FALSE(s.right(box(i))) << box(i);
    }
}

TEST(Scoring9to13, GridsLoseByTheNumberOfWrongBoxes) {
    // Indexed by the number of wrong boxes: 9 points for none, then 8, 6 and 4, and nothing from
    // four wrong boxes on.
    const int points[] = {9, 8, 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int wrong = 0; wrong <= 12; ++wrong) {
        // The answers are built anew in each round, so the number of spoiled boxes is exactly the
        // loop value.
        Answered k = keyed(41);
        // Wrong boxes of problem 11 in turn, of problem 13 as far as it has them.
        for (int i = 0; i < wrong; ++i) k.a[box(30 - i)] = "x";
        // Problem 11 fills boxes 19 to 30, spoiled from the end, and problem 13 boxes 32 to 40,
        // hence the limit of 9. The text -0 is wrong even where the key is 0.
        for (int i = 0; i < std::min(wrong, 9); ++i) k.a[box(32 + i)] = "-0";
        ans::Score s;
        EXPECT_EQ(ch3::scoreT11(k.p, k.a, s), points[wrong]) << wrong;
        EXPECT_EQ(ch3::scoreT13(k.p, k.a, s), points[std::min(wrong, 9)]) << wrong;
        EXPECT_EQ(ch3::gridPoints(wrong), points[wrong]);
    }
}

TEST(Scoring9to13, HostileTextInEveryBoxNeverEarns) {
    // The 10000 ones consist of digits only but match no key, so length alone must neither earn a
    // mark nor break the scorer.
    const std::vector<std::string> never =
        hostile::join({hostile::notNumbers(), hostile::looseIntegers(), {std::string(10000, '1')}});
    for (std::uint64_t seed : {5u, 6u}) {
        const Paper p = drawn(seed);
        for (const std::string& h : never) {
            Answers a;
            for (int i = 17; i <= 40; ++i) a[box(i)] = h;
            ans::Score s;
            EXPECT_EQ(ch3::scoreT9(p, a, s) + ch3::scoreT10(p, a, s) + ch3::scoreT11(p, a, s) +
                          ch3::scoreT12(p, a, s) + ch3::scoreT13(p, a, s),
                      0)
                << "<" << h.substr(0, 10) << ">";
        }
    }
}

TEST(Scoring9to13, TheWholePaperAddsProblems9To13IntoTheirSlots) {
    const Answered k = keyed(77);
    const ans::Score s = ch3::score(k.p, k.a);
    // Problems 9 and 10 are worth 5 points each and problems 11 to 13 are worth 9 each, so a
    // perfect paper gives 10 and 27.
    EXPECT_EQ(s.TScore[9] + s.TScore[10], 10);
    EXPECT_EQ(s.TScore[11] + s.TScore[12] + s.TScore[13], 27);
}

}  // namespace
