// The chapter-1 paper without its window: scoring rules per box, whole papers
// answered from their keys, hostile input, the properties of the draws and
// what the paper hands its solution windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch1::Answers;
using ch1::Paper;

// A paper with chosen keys, among them the awkward ones (keys of 0).
// Variant B flips every two-way key of variant A.
Paper fixture(bool variantB) {
    Paper p;
    // Keys 1 to 9 sit under their problem number, but problem 11 uses slot 10 and problem 13 uses
    // slots 14 (degree) and 15 (coefficient). The answers to problems 10, 14 and 15 are held as
    // caption text, and those to problem 12 in t12Ans.
    p.Ch1Key[1] = variantB ? 1 : 0;
    p.Ch1Key[2] = variantB ? 0 : 1;
    p.Ch1Key[3] = 0;
    p.Ch1Key[4] = 1;
    p.Ch1Key[5] = 0;
    p.Ch1Key[6] = 0;
    p.Ch1Key[7] = 24;
    // The order n of problem 7 is part of the fixture because the answer "4!" is accepted beside
    // the value 24. The caption has a leading blank, which must not spoil that match.
    p.setCaption("Label62", " 4");
    p.Ch1Key[8] = variantB ? 0 : 1;
    p.Ch1Key[9] = -12;
    p.setCaption("Lab10Jd", "12");
    // A key of 0 is awkward because a blank or unreadable box could easily be taken for a zero.
    // The rules below check that "", "abc" and "5/0" don't earn the points.
    p.Ch1Key[10] = 0;
    // Index 0 is a filler: the three unknowns are counted from 1 and belong to Text14, Text15 and
    // Text16 in that order. They are texts of reduced fractions, but an answer such as "2/4" still
    // matches "1/2".
    p.t12Ans = {"", "1/2", "0", "-3"};
    p.Ch1Key[14] = 4;
    p.Ch1Key[15] = -6;
    p.setCaption("Lab14Jd", "-5");
    p.setCaption("Lab15Jd(12)", "3,-2,4");
    // Problem 16: collinear in A (det 0), not in B (det -2).
    const char* v16[2][4] = {{" 2", " 4", "1", "2"}, {" 1", " 2", " 3", " 4"}};
    // The bool picks the row, false being 0 and true 1. A gives 2 * 2 - 4 * 1 = 0 and B gives 1 *
    // 4 - 2 * 3 = -2; the value asked for in B is the size 2, without the sign.
    for (int n = 0; n < 4; ++n) p.setCaption(ch1::arrayName("Labch1t16", n), v16[variantB][n]);
    // Problem 17: det -12 in A, coplanar in B.
    const char* v17[2][9] = {{" 2", " 0", " 0", " 0", " 3", " 0", " 0", " 0", "-2"},
                             {" 1", " 2", " 3", " 4", " 5", " 6", "-2", "-1", "0"}};
    // A is a diagonal matrix with 2 * 3 * (-2) = -12, for which the right answer is 12. In B the
    // expansion along the first row is 6 - 24 + 18 = 0.
    for (int n = 0; n < 9; ++n) p.setCaption(ch1::arrayName("Labch1t17", n), v17[variantB][n]);
    p.picture = variantB ? 3 : 2;
    return p;
}

// One text typed into one box of one fixture variant, with the verdict expected for that box.
// Points are not stored here, as the test derives them from the problem the box belongs to.
struct BoxCase {
    bool variantB;
    const char* box;
    std::string text;
    bool right;
};

class BoxRule : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRule, VerdictAndPoints) {
    const BoxCase& c = GetParam();
    const Paper p = fixture(c.variantB);
    // Just the one box is filled and the other boxes are absent from the answers, so whatever is
    // earned comes from this text.
    const ch1::Score s = ch1::score(p, Answers{{c.box, c.text}});
    EXPECT_EQ(s.right(c.box), c.right) << c.box << " <" << c.text << ">";
    // Single-box problems earn all or nothing.
    for (int problem = 1; problem <= 18; ++problem) {
        // For problems with several boxes, such as 12 or 15, this test checks the verdict of the
        // box but not its points; the partial-credit tests cover those.
        const auto& boxes = ch1::answerBoxes()[problem];
        if (boxes.size() == 1 && boxes[0] == c.box) {
            const int points = problem <= 5 ? 3 : problem <= 10 ? 5 : problem <= 15 ? 9 : 5;
            // slotOf is needed because scores are not stored under one fixed offset: problem 12 is
            // read at index 11 and problem 13 at 12, but problem 16 at 16 and problem 17 at 17.
            EXPECT_EQ(s.TScore[ch1::slotOf(problem)], c.right ? points : 0);
        }
    }
    if (!c.right) {
        // This holds for multi-box problems too, since their other boxes are empty. It would also
        // catch a blank box that earns points against a key of 0.
        EXPECT_EQ(s.total, 0);
    }
}

// Ten thousand nines overflow every built-in number type, so the text shows that a long answer is
// judged wrong and not cut down or wrapped round to some key.
const std::string kHuge(10000, '9');

// Some boxes compare values and some compare text, and the pairs show which: "24.0" is right for
// the key 24, while "12.0" is wrong in problem 10. In the escaped texts a literal is split before
// a digit, as in "\x8D" "12", because a hex escape takes in as many hex digits as follow it;
// joined up, the digits would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoxRule,
    ::testing::Values(
        // True/false, key 0: only the text "0", blanks around it allowed.
        BoxCase{false, "Text6", "0", true}, BoxCase{false, "Text6", " 0 ", true},
        BoxCase{false, "Text6", "", false}, BoxCase{false, "Text6", "   ", false},
        BoxCase{false, "Text6", "00", false}, BoxCase{false, "Text6", "0.0", false},
        BoxCase{false, "Text6", "abc", false}, BoxCase{false, "Text6", "1", false},
        // True/false, key 1: the value counts.
        BoxCase{true, "Text6", "1", true}, BoxCase{true, "Text6", "01", true}, BoxCase{true, "Text6", "1.0", true},
        BoxCase{true, "Text6", "1abc", false}, BoxCase{true, "Text6", "1.5", false},
        BoxCase{true, "Text6", "1/0", false}, BoxCase{true, "Text6", "1/2/3", false},
        BoxCase{true, "Text6", "0x1", false},
        // Full-width forms and Unicode blanks read as ASCII.
        BoxCase{true, "Text6", "\xEF\xBC\x91", true}, BoxCase{false, "Text6", "\xEF\xBC\x90", true},
        BoxCase{false, "Text6", "0\xE3\x80\x80", true}, BoxCase{false, "Text6", "\xC2\xA0" "0", true},
        BoxCase{false, "Text6", "\xE3\x80\x80", false},
        BoxCase{false, "Text7", "1", true}, BoxCase{false, "Text7", "0", false},
        // Problem 6, key 0: a box without a number never matches a 0.
        BoxCase{false, "Text5", "0", true}, BoxCase{false, "Text5", "", false}, BoxCase{false, "Text5", "abc", false},
        BoxCase{false, "Text5", "0/0", false}, BoxCase{false, "Text5", "0.5", false},
        BoxCase{false, "Text5", "--0", false}, BoxCase{false, "Text5", "0x10", false},
        // Problem 7, n = 4: 24 or "4!".
        BoxCase{false, "Text11", "24", true}, BoxCase{false, "Text11", "4!", true},
        BoxCase{false, "Text11", " 4! ", true}, BoxCase{false, "Text11", "4 !", false},
        BoxCase{false, "Text11", "24.0", true}, BoxCase{false, "Text11", "24.5", false},
        BoxCase{false, "Text11", "24/0", false}, BoxCase{false, "Text11", "2.4e1", true},
        BoxCase{false, "Text11", "24.0000000000000001", false}, BoxCase{false, "Text11", "\xEF\xBC\x92\xEF\xBC\x94", true},
        BoxCase{false, "Text11", "4\xEF\xBC\x81", true}, BoxCase{false, "Text11", "24\xE9\xA1\xB9", false},
        // Problem 8: the sign itself.
        BoxCase{false, "Text12", "+", true}, BoxCase{false, "Text12", " +", true}, BoxCase{false, "Text12", "-", false},
        BoxCase{false, "Text12", "++", false}, BoxCase{false, "Text12", "", false},
        BoxCase{false, "Text12", "\xEF\xBC\x8B", true}, BoxCase{true, "Text12", "\xE2\x88\x92", true},
        BoxCase{true, "Text12", "-", true}, BoxCase{true, "Text12", "+", false},
        // Problem 9, key -12.
        BoxCase{false, "Text13", "-12", true}, BoxCase{false, "Text13", "- 12", true},
        BoxCase{false, "Text13", "12", false}, BoxCase{false, "Text13", "--12", false},
        BoxCase{false, "Text13", "\xEF\xBC\x8D" "12", true}, BoxCase{false, "Text13", "\xE2\x88\x92" "12", true},
        BoxCase{false, "Text13", "-12abc", false},
        // Problem 10: the trimmed text of the key.
        BoxCase{false, "Text19", "12", true}, BoxCase{false, "Text19", " 12 ", true},
        BoxCase{false, "Text19", "012", false}, BoxCase{false, "Text19", "12.0", false},
        BoxCase{false, "Text19", "\xEF\xBC\x91\xEF\xBC\x92", true}, BoxCase{false, "Text19", "12\xE3\x80\x80", true},
        // Problem 11, key 0.
        BoxCase{false, "Text1", "0", true}, BoxCase{false, "Text1", "abc", false}, BoxCase{false, "Text1", "", false},
        BoxCase{false, "Text1", "5/0", false}, BoxCase{false, "Text1", "1e400", false},
        BoxCase{false, "Text1", "-0", true},
        // Problem 12: reduced fractions.
        BoxCase{false, "Text14", "1/2", true}, BoxCase{false, "Text14", "2/4", true},
        BoxCase{false, "Text14", "-1/-2", true}, BoxCase{false, "Text14", "1 / 2", true},
        BoxCase{false, "Text14", "0.5", false}, BoxCase{false, "Text14", "1/2/3", false},
        BoxCase{false, "Text14", "1\xEF\xBC\x8F" "2", true}, BoxCase{false, "Text14", "1/2abc", false},
        BoxCase{false, "Text15", "0", true}, BoxCase{false, "Text15", "0/7", true},
        BoxCase{false, "Text15", "abc", false}, BoxCase{false, "Text15", "5/0", false},
        BoxCase{false, "Text15", "0/0", false}, BoxCase{false, "Text15", "", false},
        BoxCase{false, "Text16", "-3", true}, BoxCase{false, "Text16", "6/-2", true},
        BoxCase{false, "Text16", "-03", false},
        // Problem 13.
        BoxCase{false, "Text17", "4", true}, BoxCase{false, "Text17", "4.0", true},
        BoxCase{false, "Text17", "4.5", false}, BoxCase{false, "Text18", "-6", true},
        BoxCase{false, "Text18", "6", false},
        // Problem 14: the trimmed text of the key.
        BoxCase{false, "Text20", "-5", true}, BoxCase{false, "Text20", " -5", true},
        BoxCase{false, "Text20", "-5.0", false}, BoxCase{false, "Text20", "- 5", false},
        // Problem 15, roots 3, -2, 4: whole values only.
        BoxCase{false, "Text21", "3", true}, BoxCase{false, "Text22", "-2", true}, BoxCase{false, "Text23", "4", true},
        BoxCase{false, "Text21", "3.0", true}, BoxCase{false, "Text21", " 4abc", false},
        BoxCase{false, "Text21", "\xEF\xBC\x94", true},
        BoxCase{false, "Text21", "3.5", false}, BoxCase{false, "Text21", "a=4", false},
        BoxCase{false, "Text21", "65540", false}, BoxCase{false, "Text21", "1e400", false},
        BoxCase{false, "Text21", "0", false}, BoxCase{false, "Text21", "4/0", false},
        // Problem 16: det 0 in A, -2 in B.
        BoxCase{false, "Txtch1T16(0)", "1", true}, BoxCase{false, "Txtch1T16(0)", "0", false},
        BoxCase{false, "Txtch1T16(1)", "0", true}, BoxCase{false, "Txtch1T16(1)", "abc", false},
        BoxCase{false, "Txtch1T16(1)", "", false},
        BoxCase{true, "Txtch1T16(0)", "0", true}, BoxCase{true, "Txtch1T16(0)", "abc", false},
        BoxCase{true, "Txtch1T16(0)", "", false}, BoxCase{true, "Txtch1T16(0)", "1", false},
        BoxCase{true, "Txtch1T16(1)", "2", true}, BoxCase{true, "Txtch1T16(1)", "2.0", true},
        BoxCase{true, "Txtch1T16(1)", "-2", false},
        // Problem 17: det -12 in A, coplanar in B.
        BoxCase{false, "Txtch1T17(0)", "0", true}, BoxCase{false, "Txtch1T17(1)", "12", true},
        BoxCase{false, "Txtch1T17(1)", "-12", false}, BoxCase{true, "Txtch1T17(0)", "1", true},
        BoxCase{true, "Txtch1T17(1)", "0", true}, BoxCase{true, "Txtch1T17(1)", "abc", false},
        // Problem 18: picture 2 (false) in A, picture 3 in B.
        BoxCase{false, "Txtch1T18", "0", true}, BoxCase{false, "Txtch1T18", "1", false},
        BoxCase{false, "Txtch1T18", "", false}, BoxCase{false, "Txtch1T18", "abc", false},
        BoxCase{true, "Txtch1T18", "1", true}, BoxCase{true, "Txtch1T18", "0", false}));

// ---------------------------------------------------------------- partial credit

TEST(PartialCredit, Problem12CountsEachBox) {
    const Paper p = fixture(false);
    // Boxes missing from the answers cost just their own 3 points; they don't spoil the box that
    // is right.
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}}).TScore[11], 3);
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}, {"Text16", "-3"}}).TScore[11], 6);
    EXPECT_EQ(ch1::score(p, {{"Text14", "1/2"}, {"Text15", "0"}, {"Text16", "-3"}}).TScore[11], 9);
    // The same three values shifted by one box earn nothing, since each is checked against the
    // unknown of its own box.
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
        // The first three rows give the whole scale: 9 for both parts, 4 for the degree alone, 6
        // for the coefficient alone. The parts don't add up to the full mark, so a change to one
        // of them leaves the total of 9 to be checked separately.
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
        // The scorer is called directly, so the returned points and the verdicts it writes into s
        // come from the same call. Roots may stand in any order, but one that an earlier box has
        // used is spent: "3", "3", "3" earns 3 points and marks the first box alone.
        EXPECT_EQ(ch1::Ch1T15score(p, a, s), c.points) << c.texts[0] << "," << c.texts[1] << "," << c.texts[2];
        EXPECT_EQ(s.right("Text21"), c.green[0]);
        EXPECT_EQ(s.right("Text22"), c.green[1]);
        EXPECT_EQ(s.right("Text23"), c.green[2]);
    }
}

TEST(PartialCredit, VectorProblemsTwoAndThree) {
    const Paper a = fixture(false), b = fixture(true);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(0)", "1"}}).TScore[16], 2);
    // The judgement is worth 2 points and the value 3, and the value counts even when the
    // judgement box is empty.
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(1)", "0"}}).TScore[16], 3);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T16(0)", "1"}, {"Txtch1T16(1)", "0"}}).TScore[16], 5);
    EXPECT_EQ(ch1::score(a, {{"Txtch1T17(0)", "0"}, {"Txtch1T17(1)", "12"}}).TScore[17], 5);
    // In variant B the vectors are coplanar, so the judgement 0 is wrong while the value 0 is
    // right. That leaves the 3 points of the value.
    EXPECT_EQ(ch1::score(b, {{"Txtch1T17(0)", "0"}, {"Txtch1T17(1)", "0"}}).TScore[17], 3);
}

// ------------------------------------------------------------------ whole papers

Paper paperFor(unsigned long long seed) {
    // The seed is set first and then taken up by randomize, so a seed number printed by a failing
    // test leads back to the same paper.
    rnd::setNextSeed(seed);
    rnd::randomize();
    // The result is thrown away on purpose. The draw moves the generator on by one step, and
    // without it the paper would be built from other numbers than the window's paper for the same
    // seed.
    rnd::rndInt(10000, 0);  // the token, drawn by the window first
    return ch1::generate();
}

Answers fromKeys(const Paper& p) {
    // Turns the paper's own key list into a student's answers, so a test can start from a perfect
    // paper and spoil single boxes.
    Answers a;
    for (const auto& [box, text] : p.keyAnswers()) a[box] = text;
    return a;
}

// The scale adds up to the full mark: 5 * 3 + 5 * 5 + 5 * 9 + 3 * 5 = 100. The whole-paper tests
// rely on this sum.
int pointsOf(int problem) { return problem <= 5 ? 3 : problem <= 10 ? 5 : problem <= 15 ? 9 : 5; }

TEST(WholePaper, KeysScoreHundredNothingScoresZero) {
    for (unsigned long long seed = 1; seed <= 300; ++seed) {
        const Paper p = paperFor(seed);
        const ch1::Score full = ch1::score(p, fromKeys(p));
        // An assertion, not an expectation: a wrong total ends the test at this seed and saves
        // hundreds of follow-up messages.
        ASSERT_EQ(full.total, 100) << "seed " << seed;
        for (const auto& [box, right] : full.boxes) EXPECT_TRUE(right) << "seed " << seed << " " << box;
        for (int problem = 1; problem <= 18; ++problem)
            EXPECT_EQ(full.TScore[ch1::slotOf(problem)], pointsOf(problem)) << "seed " << seed;

        const ch1::Score none = ch1::score(p, {});
        ASSERT_EQ(none.total, 0) << "seed " << seed;
        // The verdict list must be complete even when no answer is given. The 25 boxes are one for
        // each of the thirteen single-box problems, three each for problems 12 and 15, and two
        // each for 13, 16 and 17.
        EXPECT_EQ(none.boxes.size(), 25u);
        for (const auto& [box, right] : none.boxes) EXPECT_FALSE(right) << box;
    }
}

TEST(WholePaper, OneProblemWrongLosesExactlyItsPoints) {
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        const Paper p = paperFor(seed);
        for (int problem = 1; problem <= 18; ++problem) {
            Answers a = fromKeys(p);
            // Spoils the boxes of one problem together and leaves the rest at their keys. The
            // total then shows that problems don't affect one another: with problem 12 spoiled it
            // must be 100 - 9 = 91.
            for (const auto& box : ch1::answerBoxes()[problem]) a[box] = "abc";
            const ch1::Score s = ch1::score(p, a);
            EXPECT_EQ(s.total, 100 - pointsOf(problem)) << "seed " << seed << " problem " << problem;
            EXPECT_EQ(s.TScore[ch1::slotOf(problem)], 0);
        }
    }
}

TEST(WholePaper, HostileTextsInEveryBoxEarnNothing) {
    // None of these may match a key of any drawn paper, whatever the box. They cover blanks, plain
    // words, division by zero, overflow, endless digits, doubled signs, trailing letters, chained
    // fractions and hex notation.
    const std::vector<std::string> never = {"",      "   ",   "abc",  "5/0",  "1e400", std::string(10000, 'a'),
                                            kHuge,   "1" + std::string(9999, '0') + "/3",       "--3",  "\t\n",
                                            "1abc",  "1/2/3", "0x10", "\xC2\xA0", "\xE3\x80\x80"};
    // Full-width forms read as their ASCII characters: right where the key says so.
    const std::vector<std::string> anyVerdict = {"0.3/5", "&H10", "&O17", "1e18", "-9223372036854775809", "9/0.0",
                                                 "\xEF\xBC\x95", "\xEF\xBC\x8D" "3", "3\xE3\x80\x80",
                                                 "\xC2\xA0" "1"};
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        const Paper p = paperFor(seed);
        for (int problem = 1; problem <= 18; ++problem)
            for (const auto& box : ch1::answerBoxes()[problem]) {
                for (const auto& text : never) {
                    const ch1::Score s = ch1::score(p, {{box, text}});
                    // The message is cut to 20 characters because some of the texts are ten
                    // thousand long.
                    EXPECT_FALSE(s.right(box)) << box << " <" << text.substr(0, 20) << ">";
                    EXPECT_EQ(s.total, 0);
                }
                for (const auto& text : anyVerdict) {
                    const ch1::Score s = ch1::score(p, {{box, text}});
                    // These texts are readable in some boxes and may happen to equal a drawn key,
                    // so no verdict is fixed. What must hold is that one box can't bring in more
                    // than its own problem is worth.
                    EXPECT_LE(s.total, pointsOf(problem));
                }
            }
        Answers all;
        for (int problem = 1; problem <= 18; ++problem)
            for (const auto& box : ch1::answerBoxes()[problem]) all[box] = kHuge;
        // Filling the whole paper at once also covers the problems whose boxes are scored
        // together, which the one-box loops above don't reach.
        EXPECT_EQ(ch1::score(p, all).total, 0);
    }
}

// A student typing through a Chinese input method: full-width digits and
// signs, an ideographic blank after the answer.
std::string fullWidth(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        // The visible ASCII characters '!' to '~' have full-width twins at a constant distance of
        // 0xFEE0, so '1' (0x31) becomes U+FF11. The blank lies outside this range and is copied as
        // it is.
        if (c >= '!' && c <= '~') {
            const char32_t w = static_cast<char32_t>(c) + 0xFEE0;
            // The shifted characters lie between U+FF01 and U+FF5E, and UTF-8 writes that range in
            // three bytes holding 4, 6 and 6 bits. For U+FF11 these are 0xEF, 0xBC and 0x91.
            out += static_cast<char>(0xE0 | (w >> 12));
            out += static_cast<char>(0x80 | ((w >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (w & 0x3F));
        } else {
            out += c;
        }
    }
    return out + "\xE3\x80\x80";
}

TEST(WholePaper, FullWidthKeysEarnFullMarks) {
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        const Paper p = paperFor(seed);
        Answers a;
        // Whole keys are converted, signs and fraction strokes included, so the reading of
        // full-width text is tested on each kind of key and not just on digits.
        for (const auto& [box, key] : p.keyAnswers()) a[box] = fullWidth(key);
        EXPECT_EQ(ch1::score(p, a).total, 100) << "seed " << seed;
    }
}

TEST(WholePaper, SameSeedSamePaper) {
    const Paper a = paperFor(77), b = paperFor(77);
    EXPECT_EQ(a.labels(), b.labels());
    EXPECT_EQ(a.keyAnswers(), b.keyAnswers());
    // Without this line the test would also pass if the seed were ignored and the same paper came
    // out each time.
    EXPECT_NE(a.labels(), paperFor(78).labels());
}

// ------------------------------------------------------------- draw properties

TEST(Draws, PropertiesTheKeysRelyOn) {
    // Collected over all the seeds and compared after the loop, as one paper can't show that the
    // whole range of pictures and term counts comes up.
    std::set<int> pictures, termCounts;
    for (unsigned long long seed = 1; seed <= 2000; ++seed) {
        const Paper p = paperFor(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));

        // Index 0 is a filler in these arrays. Sorting the rest and comparing with 1, 2, 3, 4
        // proves that no number is missing or repeated.
        std::vector<int> perm(p.t1Perm.begin() + 1, p.t1Perm.end());
        std::sort(perm.begin(), perm.end());
        EXPECT_EQ(perm, (std::vector<int>{1, 2, 3, 4}));
        // The bounds are asserted because t6N sets the end of the range copied below; with a bad
        // value the copy could run past the array.
        ASSERT_GE(p.t6N, 5);
        ASSERT_LE(p.t6N, 8);
        std::vector<int> perm6(p.t6Perm.begin() + 1, p.t6Perm.begin() + 1 + p.t6N);
        std::sort(perm6.begin(), perm6.end());
        for (int i = 0; i < p.t6N; ++i) EXPECT_EQ(perm6[i], i + 1);
        // The entries behind the permutation must be zero, so a shorter one leaves no stale
        // numbers.
        for (int i = p.t6N + 1; i <= 9; ++i) EXPECT_EQ(p.t6Perm[i], 0);
        EXPECT_NE(p.t5K, 0);
        EXPECT_NE(p.t5P, p.t5Q);
        EXPECT_NE(p.t5U, p.t5V);
        // With equal values on and off the diagonal the rows of the problem 10 determinant would
        // be the same and the answer would be 0.
        EXPECT_NE(p.t10A, p.t10B);

        // Problem 11: at most one zero per row and column, some entry +-1.
        bool unit = false;
        for (int i = 0; i < 4; ++i) {
            int rowZeros = 0, colZeros = 0;
            for (int j = 0; j < 4; ++j) {
                // One inner loop checks row i and column i together: 4 * i + j walks along the row
                // and 4 * j + i down the column of the same flat array.
                rowZeros += p.t11Mat[4 * i + j] == 0;
                colZeros += p.t11Mat[4 * j + i] == 0;
                unit = unit || std::abs(p.t11Mat[4 * i + j]) == 1;
            }
            EXPECT_LE(rowZeros, 1);
            EXPECT_LE(colZeros, 1);
        }
        EXPECT_TRUE(unit);

        // Problem 12: a unique solution.
        const auto& g = p.t12Aug;
        // The determinant is expanded along the first row straight from the stored coefficients,
        // so the check doesn't rest on the paper's own solver. If it were 0, the system would have
        // no single solution to use as a key.
        const long long D = 1LL * g[1][1] * (g[2][2] * g[3][3] - g[2][3] * g[3][2]) -
                            1LL * g[1][2] * (g[2][1] * g[3][3] - g[2][3] * g[3][1]) +
                            1LL * g[1][3] * (g[2][1] * g[3][2] - g[2][2] * g[3][1]);
        EXPECT_NE(D, 0);

        // Problem 13: two x entries in rows 1 to 3, degree 4.
        int colX[5] = {};
        for (int r = 1; r <= 4; ++r) {
            int rowX = 0;
            for (int c = 1; c <= 4; ++c) {
                // The mask holds 1 where an entry carries x, so adding it up counts the x entries.
                // Columns are counted over rows 1 to 3 only, the rows with exactly two x each.
                rowX += p.t13Mask[r][c];
                if (r <= 3) colX[c] += p.t13Mask[r][c];
                if (p.t13Mask[r][c]) {
                    // An x with the coefficient 0 would vanish, and the degree read off the mask
                    // would no longer be the real one.
                    EXPECT_NE(p.t13Coef[r][c], 0);
                }
            }
            if (r <= 3) {
                EXPECT_EQ(rowX, 2);
            }
        }
        // With two x in each of three rows and at most two in a column, three different columns
        // can always be picked, one for each row. Three rows that all had x in columns 1 and 2
        // would allow no such choice, and the degree would drop.
        for (int c = 1; c <= 4; ++c) EXPECT_LE(colX[c], 2);
        EXPECT_EQ(p.Ch1Key[14], 4);
        EXPECT_NE(p.Ch1Key[15], 0);
        // The x patterns allowed here give either two or four products, which is the set expected
        // after the loop.
        termCounts.insert(static_cast<int>(ch1::t13Terms(p.t13Mask).size()));

        // Problem 15: three distinct non-zero values, one of them negative.
        std::set<long long> e(p.t15E.begin() + 1, p.t15E.end());
        // A set drops repeats, so a size of 3 means that the three values differ.
        EXPECT_EQ(e.size(), 3u);
        EXPECT_EQ(e.count(0), 0u);
        // The set is sorted, so its first element is the smallest and is negative as soon as one
        // value is.
        EXPECT_LT(*e.begin(), 0);

        pictures.insert(p.picture);
    }
    // All eight pictures must turn up within the 2000 seeds; a range that is one short at either
    // end would fail here.
    EXPECT_EQ(pictures, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(termCounts, (std::set<int>{2, 4}));
}

// ------------------------------------------------------- solution inputs

using scripted::inputOf;

std::string permutationText(const ch1::PermutationInput& in) {
    std::string s;
    // Rebuilds the caption from the numbers, entry 1 to n, with the same leading-blank form the
    // sheet uses. A difference of one blank counts as a failure.
    for (int i = 1; i <= in.n; ++i) s += ch1::blankLed(in.perm[i]);
    return s;
}

// Each window's input, with the paper's key functions, gives what the sheet
// shows and the keys it is scored against.
TEST(SolutionInputs, CarryWhatTheSheetShows) {
    using ch1::arrayName;
    using ch1::blankLed;
    using ch1::plain;
    for (unsigned long long seed = 1; seed <= 300; ++seed) {
        const Paper p = paperFor(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));

        const auto t1 = inputOf<ch1::PermutationInput>(p, "Form1");
        EXPECT_EQ(permutationText(t1), p.caption("Label16"));
        // An even number of inversions goes with key 1. For 2 1 3 4 there is one inversion, so the
        // key must be 0.
        EXPECT_EQ(ch1::inversions(t1.perm, 1, t1.n) % 2 == 0, p.Ch1Key[1] == 1);

        const int n2 = inputOf<ch1::OrderInput>(p, "Form2").n;
        EXPECT_EQ(blankLed(n2), p.caption("Label19"));
        EXPECT_EQ(ch1::t2Key(n2), p.Ch1Key[2]);

        const auto t3 = inputOf<ch1::T3Input>(p, "Form3");
        // The captions are the drawn number followed by a fixed "1", so r = 3 is shown as "31".
        EXPECT_EQ(plain(t3.r) + "1", p.caption("Label25"));
        EXPECT_EQ(plain(t3.s) + "1", p.caption("Label29"));
        EXPECT_EQ(ch1::t3Key(t3.r, t3.s), p.Ch1Key[3]);

        const auto& c4 = inputOf<ch1::T4Input>(p, "Form4").coef;
        const char* t4Labels[] = {"Label38", "Label39", "Label40"};
        // The coefficients count from 1 and the label array from 0, hence i - 1. Comparing the
        // finished text checks the numbers and their order in one go.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ch1::t4Equation(c4[i][1], c4[i][2], c4[i][3]), p.caption(t4Labels[i - 1]));
        EXPECT_EQ(ch1::t4Determinant(c4) == 0, p.Ch1Key[4] == 1);

        EXPECT_EQ(plain(inputOf<ch1::T5Input>(p, "Form5").d), p.caption("Label45"));

        const auto t6 = inputOf<ch1::PermutationInput>(p, "Form6");
        EXPECT_EQ(permutationText(t6), p.caption("Label9"));
        EXPECT_EQ(ch1::inversions(t6.perm, 1, t6.n), p.Ch1Key[6]);

        const int n7 = inputOf<ch1::OrderInput>(p, "Form7").n;
        EXPECT_EQ(blankLed(n7), p.caption("Label62"));
        EXPECT_EQ(ch1::t7Key(n7), p.Ch1Key[7]);

        const auto t8 = inputOf<ch1::PermutationInput>(p, "Form8");
        // Asserted first, because the lines below read entries 1 to 3. The captions join a row
        // number and its column: the columns 2, 1, 3 are shown as "12", "21" and "33".
        ASSERT_EQ(t8.n, 3);
        EXPECT_EQ("1" + plain(t8.perm[1]), p.caption("Label66"));
        EXPECT_EQ("2" + plain(t8.perm[2]), p.caption("Label69"));
        EXPECT_EQ("3" + plain(t8.perm[3]), p.caption("Label71"));
        EXPECT_EQ(ch1::inversions(t8.perm, 1, 3) % 2 == 0, p.Ch1Key[8] == 1);

        const auto t9 = inputOf<ch1::T9Input>(p, "Form9");
        // This matrix counts from 0, unlike those of problems 13 to 15 below, so k splits into k /
        // 3 and k % 3 without an offset.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(plain(t9.m[k / 3][k % 3]), p.caption(arrayName("Label78", k)));
        EXPECT_EQ(plain(t9.r) + plain(t9.s), p.caption("Label80"));
        EXPECT_EQ(ch1::t9Key(t9.m, t9.r, t9.s), p.Ch1Key[9]);

        const auto t10 = inputOf<ch1::T10Input>(p, "Frm1T10");
        EXPECT_EQ(blankLed(t10.diagonal), p.caption("Label78(9)"));
        EXPECT_EQ(blankLed(t10.other), p.caption("Label78(10)"));
        // The key of problem 10 is compared as caption text, because the paper keeps it that way.
        // Note the order of the arguments: the other value first, then the diagonal.
        EXPECT_EQ(plain(ch1::t10Key(t10.other, t10.diagonal)), p.caption("Lab10Jd"));

        const auto& m11 = inputOf<ch1::T11Input>(p, "Form10").m;
        // The Label7 captions are shared by three matrices: 0 to 15 for problem 11, 16 to 31 for
        // problem 13 and 32 to 47 for problem 14.
        for (int k = 0; k < 16; ++k) EXPECT_EQ(plain(m11[k]), p.caption(arrayName("Label7", k)));

        const auto& aug = inputOf<ch1::T12Input>(p, "Form11").aug;
        // The label numbers fall as the equations go on: the first is in Label91, the third in
        // Label89.
        const char* t12Labels[] = {"Label91(0)", "Label90(0)", "Label89(0)"};
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ch1::t12Equation(aug[i]), p.caption(t12Labels[i - 1]));
        EXPECT_EQ(ch1::t12Key(aug), p.t12Ans);

        const auto t13 = inputOf<ch1::T13Input>(p, "Form12");
        // Rows and columns count from 1, so entry (2, 2) is caption 16 + 4 + 1 = 21. The text
        // depends on the mask as well as the coefficient, because an entry may carry x.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(ch1::t13EntryText(t13.coef[r][c], t13.mask[r][c] == 1),
                          p.caption(arrayName("Label7", 16 + 4 * (r - 1) + (c - 1))));

        const auto t14 = inputOf<ch1::T14Input>(p, "Frm1T14");
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(blankLed(t14.m[r][c]), p.caption(arrayName("Label7", 32 + 4 * (r - 1) + (c - 1))));
        EXPECT_EQ(plain(t14.k), p.caption("Label92(3)"));
        EXPECT_EQ(ch1::t14Key(t14.m, t14.k), p.caption("Lab14Jd"));

        const auto t15 = inputOf<ch1::T15Input>(p, "Frm1T15");
        for (int k = 0; k < 9; ++k) EXPECT_EQ(plain(t15.a[k / 3 + 1][k % 3 + 1]), p.caption(arrayName("Lab15Jd", k)));
        // The three roots follow directly after the nine matrix entries, in captions 9 to 11,
        // hence 8 + i.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(plain(t15.e[i]), p.caption(arrayName("Lab15Jd", 8 + i)));
        const auto equations = ch1::t15Equations(t15.a);
        const char* t15Labels[] = {"Label94(1)", "Label95(1)", "Label96(1)"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(equations[i], p.caption(t15Labels[i]));
    }
}

TEST(SolutionInputs, NoneForAnotherWindow) {
    const Paper p = paperFor(1);
    // The names must match exactly. "form1" differs from a known window in case alone, and
    // "Frm1T11" follows the naming of problems 10, 14 and 15, while problem 11 is found under
    // "Form10".
    for (const char* name : {"Form0", "Form13", "Frm1T11", "form1", ""})
        EXPECT_FALSE(ch1::solutionInput(p, name).has_value()) << name;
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
            // Each row must be larger than the one before it, except row 6, which follows 1432
            // although 1423 is smaller.
            EXPECT_LT(std::vector<int>(t[k - 1].begin() + 1, t[k - 1].end()), row) << k;
        }
    }
    // Together with the sorted check this proves completeness: 24 different rows that are all
    // permutations of four numbers are the full set.
    EXPECT_EQ(rows.size(), 24u);
    // The order matters beyond this table because the terms of problem 13 are given as row
    // numbers; exchanging these two rows would renumber the terms.
    EXPECT_EQ(t[5], (std::array<int, 5>{0, 1, 4, 3, 2}));
    EXPECT_EQ(t[6], (std::array<int, 5>{0, 1, 4, 2, 3}));
}

// ---------------------------------------------------- draws the problems name

// The U that makes trunc(w * U + lo) come out as v.
double u(int v, double w, double lo) { return ((v >= 0 ? v + 0.5 : v - 0.5) - lo) / w; }

// Each test starts from the same seed and drops its script at the end, even after a failed
// assertion, so scripted draws can't leak into a test that expects real ones.
struct Scripted : ::testing::Test {
    void SetUp() override { rnd::seed(5); }
    void TearDown() override { rnd::clearScript(); }
};

TEST_F(Scripted, Problem11RowAndColumnPasses) {
    // Rows as drawn: (0,0,0,5) (0,3,0,-2) (4,0,6,7) (8,0,9,2).
    const int drawn[16] = {0, 0, 0, 5, 0, 3, 0, -2, 4, 0, 6, 7, 8, 0, 9, 2};
    std::vector<double> script;
    // u aims at the middle of the range that is cut to v, which keeps rounding errors away from
    // the edges. For 5 it gives U = 15.5 / 20 = 0.775, and 20 * 0.775 - 10 = 15.5 - 10 is cut to
    // 5.
    for (int v : drawn) script.push_back(u(v, 20, -10));
    rnd::script(script);
    Paper p;
    ch1::set11(p);
    // Row pass: (1,2,3,4) (1,3,0,-2); column 1 (from 0) then holds zeros in
    // rows 2 and 3, and only the upper one becomes 1.
    const int shown[16] = {1, 2, 3, 4, 1, 3, 0, -2, 4, 1, 6, 7, 8, 0, 9, 2};
    // The columns are repaired after the rows and see their result: column 1 reads 2, 3, 0, 0 by
    // then, not the drawn 0, 3, 0, 0.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(p.t11Mat[k], shown[k]) << k;
    EXPECT_EQ(p.caption("Label7(7)"), "-2");
    // The key belongs to the repaired matrix, not to the drawn one. Clearing the first column
    // leaves a 3 x 3 determinant of 45 + 198 - 54 = 189.
    EXPECT_EQ(p.Ch1Key[10], 189);
}

TEST_F(Scripted, Problem11UnitCornerWhenNoEntryIsOne) {
    std::vector<double> script(16, u(7, 20, -10));
    script[15] = u(-9, 20, -10);
    rnd::script(script);
    Paper p;
    ch1::set11(p);
    // No drawn entry is 1 or -1, so the top left corner is set to 1. Its neighbour keeps the drawn
    // 7, which shows that nothing else in that place is touched.
    EXPECT_EQ(p.t11Mat[0], 1);
    EXPECT_EQ(p.t11Mat[1], 7);
    EXPECT_EQ(p.caption("Label7(0)"), "1");
}

TEST_F(Scripted, Problem12SolutionAndSingularRedraw) {
    // First a singular matrix (two equal rows), then the system
    // 3x+y-2z=1, x-y+4z=2, 2x+5y+z=-3.
    std::vector<double> script;
    // The script must match the order of the draws: nine coefficients, nine more because the first
    // matrix is rejected, and then the right-hand sides once. A right-hand side drawn before the
    // check would shift the numbers that follow.
    for (int v : {1, 2, 3, 1, 2, 3, 4, 5, 6}) script.push_back(u(v, 19, -9));
    for (int v : {3, 1, -2, 1, -1, 4, 2, 5, 1}) script.push_back(u(v, 19, -9));
    for (int v : {1, 2, -3}) script.push_back(u(v, 19, -9));
    rnd::script(script);
    Paper p;
    ch1::set12(p);
    // The second equation confirms the signs: 7/10 + 9/10 + 4 * 1/10 = 2.
    EXPECT_EQ(p.t12Ans[1], "7/10");
    EXPECT_EQ(p.t12Ans[2], "-9/10");
    EXPECT_EQ(p.t12Ans[3], "1/10");
    // A coefficient of 1 or -1 is shown without its digit but with a blank before the letter.
    EXPECT_EQ(p.caption("Label91(0)"), "3x+ y-2z = 1");
    EXPECT_EQ(p.caption("Label90(0)"), " x - y+4z = 2");
    EXPECT_EQ(p.caption("Label89(0)"), "2x+5y+ z = -3");
}

TEST_F(Scripted, Problem13TermsOfTheMaskPattern) {
    struct {
        int cols[6];  // rows 1..3: two x columns each
        std::vector<int> terms;
    } cases[] = {{{1, 2, 2, 3, 1, 3}, {1, 9}}, {{1, 2, 1, 2, 3, 4}, {1, 2, 7, 8}}};
    for (const auto& c : cases) {
        std::vector<double> script(16, u(2, 19, -9));
        script[5] = u(0, 19, -9);   // entry (2, 2) carries x in both cases
        // With 2 here, the second case would have the products 32 - 32 - 16 + 16 = 0. With 5 they
        // are 80 - 32 - 40 + 16 = 24.
        script[10] = u(5, 19, -9);  // keeps the x^4 terms from cancelling
        for (int col : c.cols) script.push_back(u(col, 4, 1));
        rnd::script(script);
        Paper p;
        ch1::set13(p);
        // In the second case rows 1 and 2 can exchange columns 1 and 2, and row 3 can take column
        // 3 or 4. That gives 1234, 1243, 2134 and 2143, the rows 1, 2, 7 and 8 of the table.
        EXPECT_EQ(ch1::t13Terms(inputOf<ch1::T13Input>(p, "Form12").mask), c.terms);
        EXPECT_EQ(p.caption("Label7(21)"), "4x");  // a drawn 0 under x becomes r + c
        EXPECT_NE(p.Ch1Key[15], 0);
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
        ch1::set15(p);
        // The text keeps the order of the draws, so it shows which value was moved. Three draws of
        // 3 become 3, 4 and 3, and k = 3 puts the minus on the last: 3,4,-3. The draws 3, 1, 2
        // differ already, so only the sign of the first changes.
        EXPECT_EQ(p.caption("Lab15Jd(12)"), c.key);
    }
}

TEST_F(Scripted, Problem10EqualDrawsGiveNine) {
    rnd::script({u(8, 8, 1), u(8, 8, 1)});
    Paper p;
    ch1::set10(p);
    // Both draws are the top value 8, since trunc(8 * U + 1) gives 1 to 8. The second is moved on
    // to 9, just outside that range, and the key becomes (9 + 16) * 1 = 25.
    EXPECT_EQ(p.t10B, 9);
    EXPECT_EQ(p.caption("Label78(9)"), " 9");
    EXPECT_EQ(p.caption("Label78(10)"), " 8");
    EXPECT_EQ(p.caption("Lab10Jd"), "25");
}

TEST_F(Scripted, Problem16And17DependentBranch) {
    std::vector<double> script;
    // Both vectors are drawn before the branch is chosen, so the two 7s are used up and then
    // replaced by 2 * (3, -2) = (6, -4).
    for (int v : {3, -2, 7, 7}) script.push_back(u(v, 19, -9));
    script.push_back(0.1);  // below 0.4: vector 2 = k * vector 1
    script.push_back(u(2, 5, 1));
    rnd::script(script);
    Paper p;
    ch1::set16(p);
    EXPECT_EQ(p.caption("Labch1t16(0)"), " 3");
    EXPECT_EQ(p.caption("Labch1t16(2)"), "6");
    EXPECT_EQ(p.caption("Labch1t16(3)"), "-4");
    // Multiples of one vector span no area: 3 * (-4) - (-2) * 6 = 0.
    EXPECT_EQ(ch1::t16det(p), 0);
}

// ------------------------------------------------------------- equation texts

TEST(EquationText, Problem4) {
    struct {
        int c[3];
        const char* text;
    } cases[] = {{{2, -3, 1}, "2x-3y+ z = 0"}, {{1, 1, 1}, "x+ y+ z = 0"},  {{3, -1, 0}, "3x - y  = 0"},
                 {{0, 5, -7}, "5y-7z = 0"},    {{-1, 0, 2}, "- x  +2z = 0"}, {{0, 1, 0}, " y  = 0"},
                 {{0, 0, 0}, "= 0"}};
    // A missing term may leave blanks behind, as after "- y" in the third case. When x is missing,
    // the first term left has no plus sign, and with no term at all the text is just "= 0".
    for (const auto& c : cases) EXPECT_EQ(ch1::t4Equation(c.c[0], c.c[1], c.c[2]), c.text);
}

TEST(EquationText, Problem12) {
    struct {
        std::array<int, 5> row;
        const char* text;
    } cases[] = {{{0, 2, -3, 4, 5}, "2x-3y+4z = 5"},   {{0, 1, 1, -1, -7}, " x+ y - z = -7"},
                 {{0, -1, 0, 6, 0}, " - x  +6z = 0"},  {{0, 3, -2, 0, 8}, "3x-2y  = 8"},
                 {{0, 0, 5, -2, 1}, "  +5y-2z = 1"},   {{0, 0, 1, 0, 3}, "  + y  = 3"},
                 {{0, -8, 9, -1, -8}, "-8x+9y - z = -8"}};
    // Unlike problem 4, a missing x leaves its blanks here and the next term keeps its plus sign:
    // 0, 5, -2 gives "  +5y-2z", where problem 4 starts at once with "5y".
    for (const auto& c : cases) EXPECT_EQ(ch1::t12Equation(c.row), c.text);
}

TEST(EquationText, Problem15) {
    struct {
        int row;
        long long a[3];
        const char* text;
    } cases[] = {
        {1, {2, 0, 1}, "(2-a)x  + z = 0"},    {1, {-3, 1, -1}, "(-3-a)x+ y - z = 0"}, {1, {4, 5, -6}, "(4-a)x+5y-6z = 0"},
        {1, {0, -2, 0}, "(0-a)x-2y  = 0"},    {2, {3, -2, 0}, "3x+(-2-a)y  = 0"},     {2, {1, 1, -1}, "x+(1-a)y - z = 0"},
        {2, {-1, 0, 2}, "- x+(0-a)y+2z = 0"}, {2, {0, 2, 1}, "(2-a)y+ z = 0"},        {3, {0, 1, -1}, " y+(-1-a)z = 0"},
        {3, {1, 0, 3}, "x  +(3-a)z = 0"},     {3, {-2, -1, 4}, "-2x - y+(4-a)z = 0"}, {3, {5, 2, 1}, "5x+2y+(1-a)z = 0"},
    };
    for (const auto& c : cases) {
        std::array<std::array<long long, 4>, 4> A{};
        // Only the tested row is filled and the others stay 0. The entry in column c.row lies on
        // the diagonal and gets the -a, so the same numbers read differently from one row to
        // another.
        for (int j = 1; j <= 3; ++j) A[c.row][j] = c.a[j - 1];
        // A zero on the diagonal still gives a term, "(0-a)x", because the -a remains, while a
        // zero elsewhere drops out.
        EXPECT_EQ(ch1::t15Equations(A)[c.row - 1], c.text);
    }
}

}  // namespace
