// Chapter-2 problems 9 to 11 without the window: the draws the problems name,
// the captions and keys they give, the box rules with partial credit, and
// hostile typing.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"
#include "tests/tools/typed_cases.h"

namespace {

using ch2::Answers;
using ch2::Paper;
using ch2::arrayName;

using namespace scripted;  // u, run, captions, box

// A scripted draw that comes out as v from the 19 integers starting at -9, so v has to lie between
// -9 and 9.
double entry(int v) { return u(v, 19, -9); }

struct Scripted9to11 : scripted::Draws<11> {};

// ------------------------------------------------------------ problem 9

TEST_F(Scripted9to11, Problem9NegativeDeterminantMovesTheSign) {
    std::vector<double> s;
    // The first four draws fill A row by row, the next four fill B. A = (0, 1; 1, 0) has det -1
    // and adj A times B is (-3, -4; -1, -2), so dividing by -1 gives the keys 3, 4, 1, 2 without a
    // minus sign.
    for (int v : {0, 1, 1, 0, 1, 2, 3, 4}) s.push_back(entry(v));
    Paper p = run(ch2::setT9, s);
    EXPECT_EQ(captions(p, "LabT2902", 0, 8), (std::vector<std::string>{"0", "1", "1", "0", "1", "2", "3", "4"}));
    EXPECT_EQ(captions(p, "LabT9Jd", 0, 4), (std::vector<std::string>{"3", "4", "1", "2"}));
    // The solution window is handed A and B as drawn.
    EXPECT_EQ(inputOf<ch2::T9Input>(p, "Frm2T9").ab, (std::array<int, 8>{0, 1, 1, 0, 1, 2, 3, 4}));
}

TEST_F(Scripted9to11, Problem9RedrawsASingularAAndKeepsB) {
    std::vector<double> s;
    for (int v : {1, 2, 2, 4, 3, -4, 0, 6}) s.push_back(entry(v));  // det A = 0
    // A redraw takes four new draws for A alone; B keeps 3, -4, 0, 6 from the first round. This
    // second A is singular too, so the check has to repeat until det A is nonzero, not just once.
    for (int v : {0, 0, 0, 0}) s.push_back(entry(v));                // det A = 0 again
    for (int v : {2, 0, 0, -4}) s.push_back(entry(v));               // det A = -8
    Paper p = run(ch2::setT9, s);
    EXPECT_EQ(captions(p, "LabT2902", 0, 8), (std::vector<std::string>{"2", "0", "0", "-4", "3", "-4", "0", "6"}));
    // X = (3/2, -2; 0, -3/2): reduced, a zero numerator as "0".
    EXPECT_EQ(captions(p, "LabT9Jd", 0, 4), (std::vector<std::string>{"3/2", "-2", "0", "-3/2"}));
}

TEST_F(Scripted9to11, Problem9MinusNineOnlyForZero) {
    // The raw draw 0.0 is the lowest one and has to give -9. With A = (-9, 0; 0, 1) and B all
    // nines, the rows of X are 9/-9 = -1 and 9/1 = 9.
    std::vector<double> s = {0.0};
    for (int v : {0, 0, 1, 9, 9, 9, 9}) s.push_back(entry(v));
    script(s);
    Paper p;
    ch2::setT9(p);
    EXPECT_EQ(p.caption("LabT2902(0)"), "-9");
    // det A = -9: the sign moves into the numerators.
    EXPECT_EQ(captions(p, "LabT9Jd", 0, 4), (std::vector<std::string>{"-1", "-1", "9", "9"}));
}

// t9Key takes A and then B, both row by row, and returns X = A^-1 B in the same order as reduced
// fractions. In the first case the top left key is 2*1 - 5*7 = -33; in the second, the top right
// one is 2/6 + 1/6 = 1/2.
TEST(Problem9Key, AgreesWithTheInverseTimesB) {
    // A = (3, 5; 1, 2), det 1, A^-1 = (2, -5; -1, 3); B = (1, -2; 7, 4).
    EXPECT_EQ(ch2::t9Key({3, 5, 1, 2, 1, -2, 7, 4}), (std::array<std::string, 4>{"-33", "-24", "20", "14"}));
    // A = (4, 2; 2, -2), det -12, A^-1 = (1/6, 1/6; 1/6, -1/3); B = (0, 2; 1, 1).
    EXPECT_EQ(ch2::t9Key({4, 2, 2, -2, 0, 2, 1, 1}), (std::array<std::string, 4>{"1/6", "1/2", "-1/3", "0"}));
}

using FractionCase = typedcase::Case;

class Problem9Box : public typedcase::Rule<ch2::t9BoxRight> {};

TEST_P(Problem9Box, Verdict) { verdict(); }

// Each case is the typed text, the key and the verdict. Fractions count by value, so 6/4 matches
// 3/2 and 6/-4 matches -3/2, but decimals, a plus sign, leading zeros, a second slash and a zero
// denominator are refused. Many bad texts are paired with the key "0", so that a failed conversion
// ending in 0 would show up. The literal with the minus character is split before "3/2" because a
// hex escape would swallow the following digit.
INSTANTIATE_TEST_SUITE_P(
    Rules, Problem9Box,
    ::testing::Values(
        FractionCase{"3/2", "3/2", true}, FractionCase{"6/4", "3/2", true}, FractionCase{" 3/2", "3/2", true},
        FractionCase{"3/2 ", "3/2", true}, FractionCase{"-6/4", "-3/2", true}, FractionCase{"6/-4", "-3/2", true},
        FractionCase{"4/2", "2", true}, FractionCase{"\xEF\xBC\x93\xEF\xBC\x8F\xEF\xBC\x92", "3/2", true},
        FractionCase{"\xE2\x88\x92" "3/2", "-3/2", true}, FractionCase{"0", "0", true}, FractionCase{"0/7", "0", true},
        FractionCase{"1.5", "3/2", false}, FractionCase{"+3", "3", false}, FractionCase{"03", "3", false},
        FractionCase{"3/2", "-3/2", false}, FractionCase{"", "0", false}, FractionCase{"   ", "0", false},
        FractionCase{"abc", "0", false}, FractionCase{"1abc", "1", false}, FractionCase{"5/0", "0", false},
        FractionCase{"0/0", "0", false}, FractionCase{"1e400", "0", false}, FractionCase{"0.3/5", "0", false},
        FractionCase{"0.3/5", "3/50", false}, FractionCase{"1/2/3", "1/6", false}, FractionCase{"2.5", "2", false},
        FractionCase{"0x10", "16", false}, FractionCase{std::string(10000, '7'), "7", false},
        FractionCase{"1" + std::string(9999, '0') + "/3", "0", false}));

TEST(Problem9Points, PartialCreditByWrongBoxes) {
    // Indexed by the number of wrong boxes. The step is not even: the first three wrong boxes cost
    // one point each, the fourth costs two, so a single right box still earns 2 and none earns 0.
    const int points[] = {5, 4, 3, 2, 0};
    for (int wrong = 0; wrong <= 4; ++wrong) EXPECT_EQ(ch2::t9Points(wrong), points[wrong]) << wrong;
}

// ------------------------------------------------------------ problem 10

TEST(Problem10Text, TermsAsATextbookWritesThem) {
    struct Case {
        std::array<int, 3> row;
        std::string text;
    };
    // The rows cover the writing rules: a zero term vanishes, a factor of 1 or -1 leaves only its
    // letter and sign, and the first term that remains carries no plus, as in (0, 1, -2), which
    // gives b-2c.
    for (const Case& c : std::vector<Case>{{{2, -1, 3}, "x = 2a-b+3c"},
                                           {{0, 1, -2}, "x = b-2c"},
                                           {{-3, 0, 0}, "x = -3a"},
                                           {{1, 2, -1}, "x = a+2b-c"},
                                           {{-1, 0, 1}, "x = -a+c"},
                                           {{0, 0, -9}, "x = -9c"},
                                           {{9, -8, 7}, "x = 9a-8b+7c"}})
        EXPECT_EQ(ch2::t10Equation('x', c.row), c.text);
}

TEST_F(Scripted9to11, Problem10EmptyRowBecomesTwoA) {
    std::vector<double> s;
    // Three draws per row, so y gets (0, 0, 0), which would leave an equation without terms. It is
    // repaired to (2, 0, 0) rather than drawn again, and the script therefore holds just these six
    // draws.
    for (int v : {1, -1, 0, 0, 0, 0}) s.push_back(entry(v));
    Paper p = run(ch2::setT10, s);
    EXPECT_EQ(p.caption("LabT21002"), "x = a-b");
    EXPECT_EQ(p.caption("LabT21003"), "y = 2a");
    EXPECT_EQ(captions(p, "LabT10Jd", 0, 6), (std::vector<std::string>{"1", "-1", "0", "2", "0", "0"}));
    // The solution window shows the repaired row too.
    EXPECT_EQ(inputOf<ch2::T10Input>(p, "Frm2T10").c, (std::array<std::array<int, 3>, 2>{{{1, -1, 0}, {2, 0, 0}}}));
}

// ------------------------------------------------------------ problem 11

// a1..a26 with C's rows (9, 9), (9, -8), (8, 0), then k1, k2 and the sign.
std::vector<double> problem11Draws(double sign) {
    std::vector<double> s;
    // A (2 by 4) takes the first eight numbers and B (4 by 3) the other twelve, both row by row. C
    // (3 by 2) follows from index 20 on. The order has to match the order in which setT11 draws.
    const int a[20] = {1, 0, -2, 3, 4, -1, 0, 2, 1, 2, 3, 0, -1, 4, 5, 2, 0, -3, 1, 1};
    for (int v : a) s.push_back(entry(v));
    for (int v : {9, 9, 9, -8, 8, 0}) s.push_back(entry(v));
    // k1 and the size of k2 come from eight integers starting at 2, so from 2 to 9; here they are
    // 3 and 5.
    s.push_back(u(3, 8, 2));
    s.push_back(u(5, 8, 2));
    // A raw draw that only decides the sign of k2: 0.75 gives -5 and 0.25 gives 5.
    s.push_back(sign);
    return s;
}

TEST_F(Scripted9to11, Problem11CaptionsAndKeys) {
    // Both signs run on the same matrices, so only the six matrix keys change between the passes;
    // the determinant key is the same in both.
    for (const double sign : {0.75, 0.25}) {
        Paper p = run(ch2::setT11, problem11Draws(sign));
        // A number that is not negative is written with a leading blank in the sign's place, zero
        // included.
        EXPECT_EQ(p.caption("LabT21102(0)"), " 1");
        EXPECT_EQ(p.caption("LabT21102(2)"), "-2");
        EXPECT_EQ(p.caption("LabT21102(1)"), " 0");
        EXPECT_EQ(p.caption("LabT21129"), "3");
        const int k2 = sign > 0.5 ? -5 : 5;
        EXPECT_EQ(p.caption("LabT21131"), sign > 0.5 ? "-5" : "5");
        // A = (1 0 -2 3; 4 -1 0 2), B = (1 2 3; 0 -1 4; 5 2 0; -3 1 1):
        // AB = (-18, 1, 6; -2, 11, 10); C^T = (9 9 8; 9 -8 0).
        const long long ab[6] = {-18, 1, 6, -2, 11, 10}, ct[6] = {9, 9, 8, 9, -8, 0};
        // The keys are the entries of k1*AB + k2*C^T, row by row. For k2 = -5 the first is 3*(-18)
        // - 5*9 = -99 and the third 3*6 - 5*8 = -22; for k2 = 5 the first is -54 + 45 = -9.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p.caption(arrayName("LabT11Jd", i)), std::to_string(3 * ab[i] + k2 * ct[i])) << i;
        // C^T C = (226, 9; 9, 145): 4 * (32770 - 81), beyond 16 bits on the way.
        EXPECT_EQ(p.caption("LabT11Jd(6)"), "130756");
        // The solution window is handed k2 with the sign the sheet shows.
        const auto in = inputOf<ch2::T11Input>(p, "Frm2T11");
        EXPECT_EQ(in.a, p.t11);
        EXPECT_EQ(in.k1, 3);
        EXPECT_EQ(in.k2, k2);
    }
}

TEST(Problem11Key, ProportionalColumnsGiveZero) {
    std::array<int, 26> a{};
    // C has the rows (2, -4), (-1, 2), (0, 0), its second column being -2 times the first. C^T C =
    // (5, -10; -10, 20) and 5*20 - 100 = 0. A and B stay zero because the determinant does not use
    // them.
    const int c[6] = {2, -4, -1, 2, 0, 0};
    for (int i = 0; i < 6; ++i) a[20 + i] = c[i];
    EXPECT_EQ(ch2::t11Key(a, 2, -3).det, 0);
    a[20] = 0;
    a[22] = 0;  // first column zero
    EXPECT_EQ(ch2::t11Key(a, 2, -3).det, 0);
}

// ------------------------------------------------------------ scoring

// A paper drawn from a seed, with its keys.
Paper drawn(unsigned long long seed) {
    // The seed has to be set before randomize for the paper to be repeatable. The three setters
    // then draw one after another, so changing their order would change the papers that the tests
    // below pick by seed.
    rnd::setNextSeed(seed);
    rnd::randomize();
    Paper p;
    ch2::setT9(p);
    ch2::setT10(p);
    ch2::setT11(p);
    return p;
}

Answers keysOf(const Paper& p) {
    // The keys are collected under their box names, so the result can be handed to the scorers as
    // if a student had typed every key.
    std::map<std::string, std::string> k;
    ch2::keyAnswers9to11(p, k);
    return Answers(k.begin(), k.end());
}

int total(const Paper& p, const Answers& a, ans::Score& s) {
    // All three scorers write their verdicts into the same s, which is how a caller can ask about
    // any box from 13 to 39 afterwards. Full marks are 5 + 5 + 9 = 19.
    return ch2::scoreT9(p, a, s) + ch2::scoreT10(p, a, s) + ch2::scoreT11(p, a, s);
}

// Any text that differs from `key` as a box text.
std::string other(const std::string& key) { return key == "7" ? "8" : "7"; }

TEST(Scoring9to11, KeysEarnEverythingAndSpareBoxesStayUnscored) {
    for (unsigned long long seed = 1; seed <= 50; ++seed) {
        const Paper p = drawn(seed);
        Answers a = keysOf(p);
        // Text in spare boxes must neither cost points nor be given a verdict.
        for (int i : {26, 30, 31, 35, 38}) a[box(i)] = "12";
        ans::Score s;
        EXPECT_EQ(total(p, a, s), 19) << seed;
        for (int i = 13; i <= 39; ++i) {
            // Boxes 23 to 38 form a grid four boxes wide, of which the 2 by 3 answer fills 23 to
            // 25 and 27 to 29. That leaves the end of both rows and the two lower rows spare; box
            // 39 takes the determinant.
            const bool spare = i == 26 || (i >= 30 && i <= 38);
            EXPECT_EQ(s.scored(box(i)), !spare) << box(i);
            if (!spare) {
                EXPECT_TRUE(s.right(box(i))) << box(i);
            }
        }
    }
}

TEST(Scoring9to11, PartialCreditRows) {
    const Paper p = drawn(3);
    const Answers keys = keysOf(p);
    struct Row {
        int problem;
        std::vector<int> wrongBoxes;
        int points;
    };
    // Problem 10 loses a point per wrong box and stops at 0, so five and six wrong are equal.
    // Problem 11 is split into 5 points for the matrix, lost in the same way, and 4 for the
    // determinant: five wrong matrix boxes leave 9 - 5 = 4, and a sixth costs nothing more.
    const std::vector<Row> rows = {
        {9, {}, 5},          {9, {13}, 4},        {9, {13, 16}, 3},        {9, {13, 14, 15}, 2},
        {9, {13, 14, 15, 16}, 0},
        {10, {}, 5},         {10, {22}, 4},       {10, {17, 18}, 3},       {10, {17, 18, 19}, 2},
        {10, {17, 18, 19, 20}, 1},                {10, {17, 18, 19, 20, 21}, 0},
        {10, {17, 18, 19, 20, 21, 22}, 0},
        {11, {}, 9},         {11, {29}, 8},       {11, {23, 24}, 7},       {11, {23, 24, 25}, 6},
        {11, {23, 24, 25, 27}, 5},                {11, {23, 24, 25, 27, 28}, 4},
        {11, {23, 24, 25, 27, 28, 29}, 4},        {11, {39}, 5},           {11, {23, 39}, 4},
        {11, {23, 24, 25, 27, 28, 39}, 0},        {11, {23, 24, 25, 27, 28, 29, 39}, 0},
    };
    using Scorer = int (*)(const Paper&, const Answers&, ans::Score&);
    const Scorer scorers[] = {ch2::scoreT9, ch2::scoreT10, ch2::scoreT11};
    for (const Row& r : rows) {
        Answers a = keys;
        // Only the listed boxes are changed; the replacement is "7", or "8" where the key is
        // itself 7, so it can't be right by chance.
        for (int i : r.wrongBoxes) a[box(i)] = other(ans::boxText(keys.at(box(i))));
        ans::Score s;
        // Only the scorer of the row's own problem runs, indexed from problem 9.
        EXPECT_EQ(scorers[r.problem - 9](p, a, s), r.points) << "problem " << r.problem << ", "
                                                            << r.wrongBoxes.size() << " wrong";
        for (int i : r.wrongBoxes) EXPECT_FALSE(s.right(box(i)));
    }
}

TEST_F(Scripted9to11, Problem11MatrixOneRowLowerOrOneColumnRightEarnsOnlyTheDeterminant) {
    script(problem11Draws(0.75));
    Paper p;
    ch2::setT11(p);
    // Six distinct keys: -99, -42, 58, -51, -7, 30.
    const Answers keys = keysOf(p);
    // A shift of 4 moves the matrix one row down in the grid, a shift of 1 one column to the
    // right. As the six keys differ, every matrix box then holds a foreign key or nothing, and
    // only the 4 points of box 39 remain.
    for (const int shift : {4, 1}) {
        Answers a = keys;
        for (int i : {23, 24, 25, 27, 28, 29}) a[box(i)] = "";
        // Reads from the untouched keys, not from a, because the source and target boxes overlap.
        for (int i : {23, 24, 25, 27, 28, 29}) a[box(i + shift)] = keys.at(box(i));
        ans::Score s;
        EXPECT_EQ(ch2::scoreT11(p, a, s), 4) << shift;
    }
}

TEST(Scoring9to11, CanonicalTextsOnlyInProblems10And11BlanksAround) {
    const Paper p = drawn(21);
    const Answers keys = keysOf(p);
    for (int i : {17, 20, 23, 29, 39}) {
        const std::string key = keys.at(box(i));
        const bool negative = key[0] == '-';
        const std::string digits = negative ? key.substr(1) : key;
        struct Typed {
            std::string text;
            bool right;
        };
        // Unlike problem 9, these boxes compare the written form and not the value. For a key of
        // -12, the texts -12.0, -012, - 12 and -12/1 all fail; only blanks around the key, the
        // wide one included, are ignored.
        const std::vector<Typed> cases = {
            {" " + key + " ", true},
            {"\xE3\x80\x80" + key, true},
            {key + ".0", false},
            {key + ".5", false},
            {(negative ? "-0" : "0") + digits, false},
            {negative ? "- " + digits : "+" + digits, false},
            {key + "/1", false},
        };
        for (const Typed& t : cases) {
            Answers a = keys;
            a[box(i)] = t.text;
            ans::Score s;
            // The points are ignored here, since only the verdict on the changed box matters.
            total(p, a, s);
            EXPECT_EQ(s.right(box(i)), t.right) << box(i) << " <" << t.text << ">";
        }
    }
}

TEST(Scoring9to11, HostileTextsInEveryBoxEarnNothing) {
    const std::vector<std::string> never = hostile::join({hostile::notNumbers(), {"2.5", "0.3/5", "&H10"}});
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        const Paper p = drawn(seed);
        for (int i = 13; i <= 39; ++i)
            for (const auto& text : never) {
                // One box is filled at a time and the others are missing from the answers, so a
                // missing box has to count as wrong and the total must stay 0. The spare boxes are
                // tried as well.
                ans::Score s;
                EXPECT_EQ(total(p, {{box(i), text}}, s), 0) << box(i) << " <" << text.substr(0, 20) << ">";
                EXPECT_FALSE(s.right(box(i)));
            }
    }
}

TEST(Scoring9to11, FullWidthKeysEarnFullMarks) {
    for (unsigned long long seed = 1; seed <= 30; ++seed) {
        const Paper p = drawn(seed);
        Answers a;
        for (const auto& [name, key] : keysOf(p)) {
            std::string wide;
            for (char c : key) {
                // Adding 0xFEE0 turns a printable ASCII character into its full-width form, which
                // takes three bytes in UTF-8: '3' becomes U+FF13, written EF BC 93. This holds for
                // the digits, minus and slash of a key but would not hold for a blank.
                const char32_t w = static_cast<char32_t>(c) + 0xFEE0;
                wide += static_cast<char>(0xE0 | (w >> 12));
                wide += static_cast<char>(0x80 | ((w >> 6) & 0x3F));
                wide += static_cast<char>(0x80 | (w & 0x3F));
            }
            a[name] = wide;
        }
        ans::Score s;
        EXPECT_EQ(total(p, a, s), 19) << seed;
    }
}

TEST(Draws9to11, GeneratedPapersKeepThePromises) {
    for (unsigned long long seed = 1; seed <= 300; ++seed) {
        const Paper p = drawn(seed);
        // A has to be invertible, or problem 9 would have no answer.
        EXPECT_NE(p.t9[0] * p.t9[3] - p.t9[1] * p.t9[2], 0);
        for (const auto& row : p.t10) EXPECT_FALSE(row[0] == 0 && row[1] == 0 && row[2] == 0);
        EXPECT_GE(p.t11K1, 2);
        EXPECT_LE(p.t11K1, 9);
        // k2 carries a random sign, so its range is checked on the absolute value.
        EXPECT_GE(std::abs(p.t11K2), 2);
        EXPECT_LE(std::abs(p.t11K2), 9);
        for (int v : p.t11) {
            EXPECT_GE(v, -9);
            EXPECT_LE(v, 9);
        }
    }
}

}  // namespace
