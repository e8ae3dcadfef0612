// The chapter-1 paper as a whole: the box rules on a paper with chosen keys,
// whole papers answered from their keys, hostile input, the properties of the
// draws and what the paper hands its solution windows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/chapter1/paper/paper_fixture.h"
#include "tests/tools/whole_paper.h"

namespace p1test {
namespace {

// ------------------------------------------------------------------ box rules

struct BoxCase {
    // Picks which of the two papers of fixture() is scored; the same text can be right in one and
    // wrong in the other.
    bool variantB;
    const char* box;
    // The raw UTF-8 bytes as typed, with blanks kept, since trimming and width conversion are part
    // of what is tested.
    std::string text;
    bool right;
};

// Empty on purpose of type only: it names the suite, and each BoxCase row becomes a test of its
// own.
class BoxRule : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxRule, VerdictAndPoints) {
    const BoxCase& c = GetParam();
    const Paper p = fixture(c.variantB);
    // Just one box is filled and the other boxes are absent from the map, so any points in the
    // score come from this box.
    const ch1::Score s = ch1::score(p, Answers{{c.box, c.text}});
    EXPECT_EQ(s.right(c.box), c.right) << c.box << " <" << c.text << ">";
    // Single-box problems earn all or nothing.
    for (int problem = 1; problem <= 18; ++problem) {
        // Problems 12, 13, 15, 16 and 17 have several boxes. One right box does not settle their
        // full points, so the check is limited to problems whose sole box is the one under test.
        const auto& boxes = ch1::problem(problem).boxes;
        if (boxes.size() == 1 && boxes[0] == c.box) {
            // The scale adds up to 100: five problems at 3, five at 5, five at 9 and the last
            // three at 5, that is 15 + 25 + 45 + 15.
            const int points = problem <= 5 ? 3 : problem <= 10 ? 5 : problem <= 15 ? 9 : 5;
            // TScore is indexed by the problem's slot, not by its number, so the lookup must go
            // through ch1::problem.
            EXPECT_EQ(s.TScore[ch1::problem(problem).slot], c.right ? points : 0);
        }
    }
    // With a single wrong box and nothing else answered there is no other source of points. For a
    // right box in a problem with several boxes the total is left unchecked.
    if (!c.right) {
        EXPECT_EQ(s.total, 0);
    }
}

// Ten thousand nines exceed every 64-bit integer and also the range of a double, which ends near
// 1.8e308.
const std::string kHuge(10000, '9');

// Some rows catch a lossy reading of the text: 24.0000000000000001 rounds to exactly 24 as a
// double, and 65540 is 65536 + 4, which becomes the root 4 if cut to 16 bits. Where a \x escape is
// followed by digits, the literal is split in two, as in "\x8D" "12"; otherwise the digits would
// be taken as part of the escape.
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

// ------------------------------------------------------------------ whole papers

Answers fromKeys(const Paper& p) {
    // Turns the paper's own keys into a submission with each keyed box filled, the starting point
    // for the full-mark tests and for those that spoil one problem.
    Answers a;
    for (const auto& [box, text] : p.keyAnswers()) a[box] = text;
    return a;
}

TEST(WholePaper, KeysScoreHundredNothingScoresZero) {
    for (unsigned long long seed = 1; seed <= 300; ++seed) {
        const Paper p = paperFor(seed);
        const ch1::Score full = ch1::score(p, fromKeys(p));
        // A wrong total ends the test at the first such seed, while the EXPECT checks after it go
        // on and list each box or problem that disagrees.
        ASSERT_EQ(full.total, 100) << "seed " << seed;
        for (const auto& [box, right] : full.boxes) EXPECT_TRUE(right) << "seed " << seed << " " << box;
        // Checking each problem as well as the total catches two errors that cancel out, such as
        // one problem 2 points too high and another 2 too low.
        for (int problem = 1; problem <= 18; ++problem)
            EXPECT_EQ(full.TScore[ch1::problem(problem).slot], pointsOf(problem)) << "seed " << seed;

        // The map is empty here, so the boxes are missing rather than blank; score must still give
        // a verdict for each.
        const ch1::Score none = ch1::score(p, {});
        ASSERT_EQ(none.total, 0) << "seed " << seed;
        // Thirteen problems have one box, problems 12 and 15 have three, and 13, 16 and 17 have
        // two: 13 + 6 + 6 = 25. Without this count the loop below would also pass on an empty list
        // of verdicts.
        EXPECT_EQ(none.boxes.size(), 25u);
        for (const auto& [box, right] : none.boxes) EXPECT_FALSE(right) << box;
    }
}

TEST(WholePaper, OneProblemWrongLosesExactlyItsPoints) {
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        const Paper p = paperFor(seed);
        for (int problem = 1; problem <= 18; ++problem) {
            // Taken afresh for each problem, so the boxes spoiled in the previous round are right
            // again.
            Answers a = fromKeys(p);
            // All boxes of the problem are spoiled, because a single wrong one would leave open
            // what the others earn. For problem 12 the expected total is then 100 - 9 = 91.
            for (const auto& box : ch1::problem(problem).boxes) a[box] = "abc";
            const ch1::Score s = ch1::score(p, a);
            EXPECT_EQ(s.total, 100 - pointsOf(problem)) << "seed " << seed << " problem " << problem;
            EXPECT_EQ(s.TScore[ch1::problem(problem).slot], 0);
        }
    }
}

TEST(WholePaper, HostileTextsInEveryBoxEarnNothing) {
    // These must be wrong whatever key the seed draws. Several start like a valid number ("1abc",
    // "1/2/3", "0x10"), so a parser that stops at the first odd character would accept them;
    // others divide by zero or are far too long for a built-in number type. A text added here must
    // not be able to equal any key.
    const std::vector<std::string> never = {"",      "   ",   "abc",  "5/0",  "1e400", std::string(10000, 'a'),
                                            kHuge,   "1" + std::string(9999, '0') + "/3",       "--3",  "\t\n",
                                            "1abc",  "1/2/3", "0x10", "\xC2\xA0", "\xE3\x80\x80"};
    // Full-width forms read as their ASCII characters: right where the key says so.
    const std::vector<std::string> anyVerdict = {"0.3/5", "&H10", "&O17", "1e18", "-9223372036854775809", "9/0.0",
                                                 "\xEF\xBC\x95", "\xEF\xBC\x8D" "3", "3\xE3\x80\x80",
                                                 "\xC2\xA0" "1"};
    // Each seed costs 25 boxes times 25 texts, or 625 scorings, some of them on texts of 10000
    // characters, so raising the seed count is expensive.
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        const Paper p = paperFor(seed);
        for (int problem = 1; problem <= 18; ++problem)
            for (const auto& box : ch1::problem(problem).boxes) {
                for (const auto& text : never) {
                    const ch1::Score s = ch1::score(p, {{box, text}});
                    // The message shows at most 20 bytes of the text, which keeps the
                    // 10000-character cases from flooding the log; substr accepts shorter and
                    // empty texts too.
                    EXPECT_FALSE(s.right(box)) << box << " <" << text.substr(0, 20) << ">";
                    EXPECT_EQ(s.total, 0);
                }
                // Whether one of these is right depends on the drawn key, so only an upper bound
                // is checked: one box may not earn more than its problem is worth. The long
                // negative number is one below the smallest signed 64-bit value.
                for (const auto& text : anyVerdict) {
                    const ch1::Score s = ch1::score(p, {{box, text}});
                    EXPECT_LE(s.total, pointsOf(problem));
                }
            }
        // The loops above fill one box at a time; this submission fills all of them together, so
        // the problems judged on several boxes see complete but wrong answers.
        Answers all;
        for (int problem = 1; problem <= 18; ++problem)
            for (const auto& box : ch1::problem(problem).boxes) all[box] = kHuge;
        EXPECT_EQ(ch1::score(p, all).total, 0);
    }
}

// A student typing through a Chinese input method: full-width digits and
// signs, an ideographic blank after the answer.
std::string fullWidth(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        // This range is printable ASCII without the blank. Blanks and bytes of multi-byte
        // characters fall outside it, whether char is signed or not, and are copied as they are.
        if (c >= '!' && c <= '~') {
            // The full-width forms follow the order of ASCII at a fixed distance: '5' is 0x35, and
            // 0x35 + 0xFEE0 = 0xFF15. The results run from 0xFF01 to 0xFF5E, all of which take
            // three bytes in UTF-8.
            const char32_t w = static_cast<char32_t>(c) + 0xFEE0;
            // The 16 bits are split 4, 6 and 6 over the three bytes. For 0xFF15 that gives 0xEF,
            // 0xBC and 0x95.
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
        // Signs and fraction bars are widened along with the digits. Problems 10 and 14 compare
        // the text of the key, so they pass only if the answer is brought back to ASCII before the
        // comparison.
        for (const auto& [box, key] : p.keyAnswers()) a[box] = fullWidth(key);
        EXPECT_EQ(ch1::score(p, a).total, 100) << "seed " << seed;
    }
}

TEST(WholePaper, SameSeedSamePaper) {
    // paperFor seeds the generator anew on each call, so the second paper does not depend on the
    // draws made for the first.
    const Paper a = paperFor(77), b = paperFor(77);
    EXPECT_EQ(a.labels(), b.labels());
    EXPECT_EQ(a.keyAnswers(), b.keyAnswers());
    // Guards against a generator that ignores its seed, which would pass the two equalities above.
    EXPECT_NE(a.labels(), paperFor(78).labels());
}

// Keys earn every knowledge point in full, at the maxima the report shows.
const wholepaper::Chapter<Paper> kChapter1{ch1::generate, ch1::score, ch1::problem,
                                           {8, 22, 6, 14, 14, 21, 15}};

// The seven maxima in kChapter1 sum to 100, like the points of the eighteen problems, so a change
// to one scale has to be matched in the other.
TEST(WholePaper, KeysEarnEveryKnowledgePoint) { wholepaper::keysEarnEveryPoint(kChapter1, 200); }

// ------------------------------------------------------------- draw properties

TEST(Draws, PropertiesTheKeysRelyOn) {
    // Filled over all seeds and compared after the loop: single papers are checked for validity
    // inside it, the range of variants at the end.
    std::set<int> pictures, termCounts;
    for (unsigned long long seed = 1; seed <= 2000; ++seed) {
        const Paper p = paperFor(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));

        // Index 0 is a placeholder and is skipped. Sorting a copy and comparing it with 1 to 4
        // rules out both gaps and duplicates.
        std::vector<int> perm(p.t1Perm.begin() + 1, p.t1Perm.end());
        std::sort(perm.begin(), perm.end());
        EXPECT_EQ(perm, (std::vector<int>{1, 2, 3, 4}));
        // The bounds are asserted, not just expected, because t6N sets the end of the slice copied
        // below and a value out of range would run past the array.
        ASSERT_GE(p.t6N, 5);
        ASSERT_LE(p.t6N, 8);
        std::vector<int> perm6(p.t6Perm.begin() + 1, p.t6Perm.begin() + 1 + p.t6N);
        std::sort(perm6.begin(), perm6.end());
        for (int i = 0; i < p.t6N; ++i) EXPECT_EQ(perm6[i], i + 1);
        // Places beyond the drawn length must be 0: with t6N = 5 these are indices 6 to 9.
        for (int i = p.t6N + 1; i <= 9; ++i) EXPECT_EQ(p.t6Perm[i], 0);
        EXPECT_NE(p.t5K, 0);
        EXPECT_NE(p.t5P, p.t5Q);
        EXPECT_NE(p.t5U, p.t5V);
        EXPECT_NE(p.t10A, p.t10B);

        // Problem 11: at most one zero per row and column, some entry +-1.
        bool unit = false;
        // The matrix is flat and row by row, so 4 * i + j walks along row i while 4 * j + i walks
        // down column i; one pass over i covers both.
        for (int i = 0; i < 4; ++i) {
            int rowZeros = 0, colZeros = 0;
            for (int j = 0; j < 4; ++j) {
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
        // The determinant of the coefficients, expanded along the first row; column 4 holds the
        // right-hand sides and stays out. For the system in fixture() it is 2 * 1 * 1 = 2. A value
        // of 0 would mean no solution or infinitely many, and then there would be no single key.
        const long long D = 1LL * g[1][1] * (g[2][2] * g[3][3] - g[2][3] * g[3][2]) -
                            1LL * g[1][2] * (g[2][1] * g[3][3] - g[2][3] * g[3][1]) +
                            1LL * g[1][3] * (g[2][1] * g[3][2] - g[2][2] * g[3][1]);
        EXPECT_NE(D, 0);

        // Problem 13: two x entries in rows 1 to 3, degree 4.
        int colX[5] = {};
        for (int r = 1; r <= 4; ++r) {
            int rowX = 0;
            for (int c = 1; c <= 4; ++c) {
                // The mask is 1 where the entry contains x and 0 elsewhere, so adding it up counts
                // the x entries.
                rowX += p.t13Mask[r][c];
                if (r <= 3) colX[c] += p.t13Mask[r][c];
                // An x entry with coefficient 0 would vanish from the determinant and could lower
                // the degree that the key states. Entries without x may be 0.
                if (p.t13Mask[r][c]) {
                    EXPECT_NE(p.t13Coef[r][c], 0);
                }
            }
            // Row 4 is checked only for non-zero x coefficients; its number of x entries is not
            // fixed here, and colX leaves it out as well.
            if (r <= 3) {
                EXPECT_EQ(rowX, 2);
            }
        }
        for (int c = 1; c <= 4; ++c) EXPECT_LE(colX[c], 2);
        EXPECT_EQ(p.keyAnswers().at("Text17"), "4");
        // The answer "4" for the degree holds only if the x^4 terms do not cancel. In fixture() a
        // single term remains, 1 * 2 * 3 * (-1) = -6.
        EXPECT_NE(ch1::t13Lead(p.t13Coef, p.t13Mask), 0);
        termCounts.insert(static_cast<int>(ch1::t13Terms(p.t13Mask).size()));

        // Problem 15: three distinct non-zero values, one of them negative.
        std::set<long long> e(p.t15E.begin() + 1, p.t15E.end());
        // A set drops duplicates, so a size of 3 proves the values distinct. It is also sorted,
        // which makes its first element the smallest and enough to show that one is negative.
        EXPECT_EQ(e.size(), 3u);
        EXPECT_EQ(e.count(0), 0u);
        EXPECT_LT(*e.begin(), 0);

        pictures.insert(p.picture);
    }
    // Equality works both ways: each of the eight pictures must turn up within the 2000 seeds, and
    // no other number may. Cutting the seed count could make this fail with a correct generator.
    EXPECT_EQ(pictures, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A mask gives either two or four terms, and both cases must occur.
    EXPECT_EQ(termCounts, (std::set<int>{2, 4}));
}

// ------------------------------------------------------- solution inputs

using scripted::inputOf;

// Joins the entries from index 1 to n with no separator of its own; any spacing comes from
// blankLed, as it must for the result to equal the caption on the sheet.
std::string permutationText(const ch1::PermutationInput& in) {
    std::string s;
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
        const auto keys = p.keyAnswers();

        const auto t1 = inputOf<ch1::PermutationInput>(p, "Form1");
        EXPECT_EQ(permutationText(t1), p.caption("Label16"));
        // Only the parity counts: 2 1 3 4 has one inversion, is odd, and so has the key "0".
        EXPECT_EQ(ch1::inversions(t1.perm, 1, t1.n) % 2 == 0, keys.at("Text6") == "1");

        // Problems 2 and 7 share the OrderInput type, so the window name alone decides which order
        // is handed over.
        const int n2 = inputOf<ch1::OrderInput>(p, "Form2").n;
        EXPECT_EQ(blankLed(n2), p.caption("Label19"));
        EXPECT_EQ(plain(ch1::t2Key(n2)), keys.at("Text7"));

        const auto t3 = inputOf<ch1::T3Input>(p, "Form3");
        EXPECT_EQ(plain(t3.r) + "1", p.caption("Label25"));
        EXPECT_EQ(plain(t3.s) + "1", p.caption("Label29"));
        EXPECT_EQ(plain(ch1::t3Key(t3.r, t3.s)), keys.at("Text8"));

        // If inputOf returns by value, binding a reference to a member of the result keeps the
        // whole temporary alive to the end of the loop body.
        const auto& c4 = inputOf<ch1::T4Input>(p, "Form4").coef;
        const char* t4Labels[] = {"Label38", "Label39", "Label40"};
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ch1::t4Equation(c4[i][1], c4[i][2], c4[i][3]), p.caption(t4Labels[i - 1]));
        EXPECT_EQ(ch1::t4Determinant(c4) == 0, keys.at("Text9") == "1");

        EXPECT_EQ(plain(inputOf<ch1::T5Input>(p, "Form5").d), p.caption("Label45"));

        // The same input type as problem 1, but here the key is the number of inversions itself,
        // not its parity.
        const auto t6 = inputOf<ch1::PermutationInput>(p, "Form6");
        EXPECT_EQ(permutationText(t6), p.caption("Label9"));
        EXPECT_EQ(plain(ch1::inversions(t6.perm, 1, t6.n)), keys.at("Text5"));

        const int n7 = inputOf<ch1::OrderInput>(p, "Form7").n;
        EXPECT_EQ(blankLed(n7), p.caption("Label62"));
        EXPECT_EQ(plain(ch1::t7Key(n7)), keys.at("Text11"));

        const auto t8 = inputOf<ch1::PermutationInput>(p, "Form8");
        // The length is asserted first because the lines below read entries 1 to 3 directly.
        ASSERT_EQ(t8.n, 3);
        // Each label joins a fixed first index and the permuted second one: 2 1 3 gives "12", "21"
        // and "33". That order has one inversion, so its sign is "-".
        EXPECT_EQ("1" + plain(t8.perm[1]), p.caption("Label66"));
        EXPECT_EQ("2" + plain(t8.perm[2]), p.caption("Label69"));
        EXPECT_EQ("3" + plain(t8.perm[3]), p.caption("Label71"));
        EXPECT_EQ(ch1::inversions(t8.perm, 1, 3) % 2 == 0, keys.at("Text12") == "+");

        const auto t9 = inputOf<ch1::T9Input>(p, "Form9");
        // This matrix counts from 0, unlike those of problems 4, 13, 14 and 15; k = 5 is row 1,
        // column 2.
        for (int k = 0; k < 9; ++k) EXPECT_EQ(plain(t9.m[k / 3][k % 3]), p.caption(arrayName("Label78", k)));
        EXPECT_EQ(plain(t9.r) + plain(t9.s), p.caption("Label80"));
        EXPECT_EQ(plain(ch1::t9Key(t9.m, t9.r, t9.s)), keys.at("Text13"));

        const auto t10 = inputOf<ch1::T10Input>(p, "Frm1T10");
        EXPECT_EQ(blankLed(t10.diagonal), p.caption("Label78(9)"));
        EXPECT_EQ(blankLed(t10.other), p.caption("Label78(10)"));
        // The arguments go in the order other, diagonal, the reverse of the two caption checks
        // above.
        EXPECT_EQ(plain(ch1::t10Key(t10.other, t10.diagonal)), p.caption("Lab10Jd"));

        const auto& m11 = inputOf<ch1::T11Input>(p, "Form10").m;
        for (int k = 0; k < 16; ++k) EXPECT_EQ(plain(m11[k]), p.caption(arrayName("Label7", k)));

        const auto& aug = inputOf<ch1::T12Input>(p, "Form11").aug;
        const char* t12Labels[] = {"Label91(0)", "Label90(0)", "Label89(0)"};
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ch1::t12Equation(aug[i]), p.caption(t12Labels[i - 1]));
        // The solutions come back as texts at indices 1 to 3, so they are compared with the keys
        // directly, without plain().
        const auto x12 = ch1::t12Key(aug);
        EXPECT_EQ(x12[1], keys.at("Text14"));
        EXPECT_EQ(x12[2], keys.at("Text15"));
        EXPECT_EQ(x12[3], keys.at("Text16"));

        const auto t13 = inputOf<ch1::T13Input>(p, "Form12");
        // Label7 is one control array shared by three problems: 0 to 15 belong to problem 11, 16
        // to 31 to this one and 32 to 47 to problem 14. Row 2, column 3 is 16 + 4 + 2 = 22.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(ch1::t13EntryText(t13.coef[r][c], t13.mask[r][c] == 1),
                          p.caption(arrayName("Label7", 16 + 4 * (r - 1) + (c - 1))));

        const auto t14 = inputOf<ch1::T14Input>(p, "Frm1T14");
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(blankLed(t14.m[r][c]), p.caption(arrayName("Label7", 32 + 4 * (r - 1) + (c - 1))));
        EXPECT_EQ(plain(t14.k), p.caption("Label92(3)"));
        // The key is recomputed from the matrix and k that the window receives, then compared with
        // the hidden caption, so the two cannot drift apart unnoticed.
        EXPECT_EQ(ch1::t14Key(t14.m, t14.k), p.caption("Lab14Jd"));

        const auto t15 = inputOf<ch1::T15Input>(p, "Frm1T15");
        // The nine matrix entries take places 0 to 8 and the three roots follow at 9 to 11. The
        // matrix counts from 1, so k = 5 is a[2][3].
        for (int k = 0; k < 9; ++k) EXPECT_EQ(plain(t15.a[k / 3 + 1][k % 3 + 1]), p.caption(arrayName("Lab15Jd", k)));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(plain(t15.e[i]), p.caption(arrayName("Lab15Jd", 8 + i)));
        const auto equations = ch1::t15Equations(t15.a);
        const char* t15Labels[] = {"Label94(1)", "Label95(1)", "Label96(1)"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(equations[i], p.caption(t15Labels[i]));
    }
}

TEST(SolutionInputs, NoneForAnotherWindow) {
    const Paper p = paperFor(1);
    // The lower-case "form1" shows that names are matched with their case, and the empty name is
    // refused like any unknown one. The result is an empty optional, so callers must test it
    // before use.
    for (const char* name : {"Form0", "Form13", "Frm1T11", "form1", ""})
        EXPECT_FALSE(ch1::solutionInput(p, name).has_value()) << name;
}

}  // namespace
}  // namespace p1test
