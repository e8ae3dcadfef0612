// Bank problems 1 to 7 without the window: the draws and captions of each
// statement (scripted), the draws they share with their chapters, the input
// each solution window is handed, and the box rule against typed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"
#include "tests/tools/hostile_answers.h"

// Named apart: the tests of the paper are compiled as one unit.
namespace tf1to7test {
namespace {

using namespace zhtest;
using scripted::inputOf;

constexpr double kBelowHalf = 0.25, kAboveHalf = 0.75;

struct Bank1to7 : scripted::Draws<7> {};

// The six captions pair the two subscript rows column by column: rows 1 and 3 give 11, 31, then
// 12, 32, then 13, 33. The key is 1 when both rows are the same, as with 2 and 2, and 0 when they
// differ.
TEST_F(Bank1to7, Problem1SubscriptsAndKey) {
    Paper same = run(zh::bank(1).draw, {u(2, 3, 1), u(2, 3, 1)});
    EXPECT_EQ(captions(same, "LabzhT1", 0, 6), (Strings{"21", "21", "22", "22", "23", "23"}));
    EXPECT_EQ(same.caption("LabzhT1Jd"), "1");
    Paper other = run(zh::bank(1).draw, {u(1, 3, 1), u(3, 3, 1)});
    EXPECT_EQ(captions(other, "LabzhT1", 0, 6), (Strings{"11", "31", "12", "32", "13", "33"}));
    EXPECT_EQ(other.caption("LabzhT1Jd"), "0");
    // Form3 is handed the two rows the subscripts show.
    const auto in = inputOf<ch1::T3Input>(other, "Form3");
    EXPECT_EQ(in.r, 1);
    EXPECT_EQ(in.s, 3);
}

// Turns the wanted coefficients into scripted numbers, in the order the problem draws them: first
// equation, second equation, third equation. The number for the choice of a dependent third
// equation is not included, so callers append it last.
std::vector<double> coefficients(const std::vector<int>& c) {
    std::vector<double> out;
    for (int v : c) out.push_back(u(v, 19, -9));
    return out;
}

// The nine coefficients are scripted before the choice, so the third equation's 5, 5, 5 use up
// their numbers and are then replaced: 2·3 - 3·1 = 3, 2·(-2) - 3·1 = -7, 2·4 - 3·0 = 8.
TEST_F(Bank1to7, Problem2DependentThirdEquation) {
    // (3, -2, 4) and (1, 1, 0): the third equation becomes 2·first - 3·second.
    Paper p = run(zh::bank(2).draw, coefficients({3, -2, 4, 1, 1, 0, 5, 5, 5}) + std::vector<double>{kAboveHalf});
    EXPECT_EQ(captions(p, "labzhT2", 0, 3), (Strings{"3x-2y+4z = 0", "x+y = 0", "3x-7y+8z = 0"}));
    EXPECT_EQ(p.caption("LabzhT2Jd"), "1");
    // Form4 is handed the coefficients, column 4 zero.
    const auto in = inputOf<ch1::T4Input>(p, "Form4");
    // Row and column 0 of the coefficients are padding, so the third equation is row 3 and its x,
    // y, z stand in columns 1 to 3.
    EXPECT_EQ(in.coef[3], (std::array<int, 5>{0, 3, -7, 8, 0}));
}

TEST_F(Bank1to7, Problem2IndependentAndEmptyEquations) {
    Paper p = run(zh::bank(2).draw, coefficients({1, 0, 0, 0, 1, 0, 0, 0, 0}) + std::vector<double>{kBelowHalf});
    EXPECT_EQ(captions(p, "labzhT2", 0, 3), (Strings{"x = 0", "y = 0", "0 = 0"}));
    EXPECT_EQ(p.caption("LabzhT2Jd"), "1");  // a zero equation leaves a free variable
    // With 2z = 0 as third equation the rank is 3, equal to the number of unknowns, so just the
    // zero solution remains and the key turns to 0.
    Paper q = run(zh::bank(2).draw, coefficients({1, 0, 0, 0, 1, 0, 0, 0, 2}) + std::vector<double>{kBelowHalf});
    EXPECT_EQ(q.caption("LabzhT2Jd"), "0");
}

// Bank 2 draws as chapter 1 problem 4 does, so one seed shows one system.
TEST(Bank2Draw, IsChapter1Problem4sDraw) {
    // The generator is seeded again before the second draw. Without that the bank would go on from
    // where the chapter stopped and the two systems would differ.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        rnd::seed(seed);
        ch1::Paper chapter;
        ch1::setT4(chapter);
        rnd::seed(seed);
        Paper bank;
        zh::bank(2).draw(bank);
        EXPECT_EQ(bank.t2Coef, chapter.t4Coef) << "seed " << seed;
        EXPECT_EQ(captions(bank, "labzhT2", 0, 3),
                  (Strings{chapter.caption("Label38"), chapter.caption("Label39"), chapter.caption("Label40")}));
    }
}

// The superscript is drawn before the order. With both numbers at 0.25 the captions read T, B, T,
// A, T and the key is 1, since the transpose or inverse of AB is the product in reversed order. A
// first gives 0.
TEST_F(Bank1to7, Problem3OrderAndSuperscript) {
    for (double sup : {kAboveHalf, kBelowHalf})
        for (double order : {kAboveHalf, kBelowHalf}) {
            Paper p = run(zh::bank(3).draw, {sup, order});
            const std::string e = sup > 0.5 ? "-1" : "T";
            const bool bFirst = order <= 0.5;
            EXPECT_EQ(captions(p, "LabzhT3", 0, 5),
                      (Strings{e, bFirst ? "B" : "A", e, bFirst ? "A" : "B", e}));
            EXPECT_EQ(p.caption("LabzhT3Jd"), bFirst ? "1" : "0");
            EXPECT_EQ(inputOf<ch2::T3Input>(p, "Frm2T3").bFirst, bFirst);
        }
}

// Four sides are drawn, then the choice of a square product. The second and fourth sides, scripted
// as 8 and 2, must not show: the inner sides are matched and the last side repeats the first, so 3
// and 5 give 3*5 and 5*3.
TEST_F(Bank1to7, Problem4Sizes) {
    auto sides = [](int d1, int d3) {
        return std::vector<double>{u(d1, 7, 2), u(8, 7, 2), u(d3, 7, 2), u(2, 7, 2)};
    };
    Paper inner = run(zh::bank(4).draw, sides(3, 5) + std::vector<double>{kBelowHalf});
    EXPECT_EQ(captions(inner, "LabzhT4", 0, 2), (Strings{"3*5", "5*3"}));
    EXPECT_EQ(inner.caption("LabzhT4Jd"), "0");
    // Above one half the third side gives way to the first: 4 and 7 show as 4*4 and 4*4, and the 7
    // is dropped.
    Paper square = run(zh::bank(4).draw, sides(4, 7) + std::vector<double>{kAboveHalf});
    EXPECT_EQ(captions(square, "LabzhT4", 0, 2), (Strings{"4*4", "4*4"}));
    EXPECT_EQ(square.caption("LabzhT4Jd"), "1");
    // Equal sides by chance are square too.
    Paper chance = run(zh::bank(4).draw, sides(6, 6) + std::vector<double>{kBelowHalf});
    EXPECT_EQ(chance.caption("LabzhT4Jd"), "1");
    EXPECT_EQ(inputOf<ch2::T4Input>(inner, "Frm2T4").shape, (std::array<int, 4>{3, 5, 5, 3}));
}

TEST_F(Bank1to7, Problem5EveryStatementWithItsKey) {
    // Hand-written verdicts, the character at m - 1 belonging to statement m. Statement 13, for
    // example, reads the 0 at index 12. A change in the order of the statements needs the same
    // change here.
    const std::string truth = "011010110011010";  // statements 1..15
    for (int m = 1; m <= zh::kT5Statements; ++m) {
        Paper p = run(zh::bank(5).draw, {u(m, 15, 1)});
        const std::string key(1, truth[static_cast<std::size_t>(m - 1)]);
        EXPECT_EQ(p.caption("LabT3202(0)"), zh::t5Statement(m));
        EXPECT_EQ(p.caption("LabzhT5Jd(0)"), key) << m;
        EXPECT_EQ(p.caption("LabzhT5Jd(1)"), std::to_string(m));
        // Frm3T2 gives the verdict of the statement it is handed.
        const auto in = inputOf<ch3::T2Input>(p, "Frm3T2");
        // The verdict is worked out again from the input's kind, operations and form, so a window
        // input that belongs to another statement shows up when the verdicts differ.
        EXPECT_EQ(ch3::t2Key(in.kind, in.ops, in.form), key) << m;
    }
    EXPECT_EQ(zh::t5Statement(13), "初等矩阵不一定可逆");
    EXPECT_EQ(zh::t5Statement(2), "满秩矩阵可经过单纯的初等行变换化成标准形");
}

// Below 0.333 the order is one less than the rank, from 0.333 to 0.667 it equals the rank, and
// above that it is one more. For rank 3 this gives 2, 3 and 4, and the key is 1 just for 4. The
// rows 0.6671 and 0.6679 lie between the bank's limit and the chapter's, so they fail if the
// chapter's limit is used.
TEST_F(Bank1to7, Problem6OrderThresholdsAreTheBanksOwn) {
    struct Case {
        double u;
        int order;
    };
    // Rank 3 of a 4*6 matrix. Chapter 3 keeps the rank up to 0.668.
    const Case cases[] = {{0.0, 2}, {0.3329, 2}, {0.333, 3}, {0.667, 3}, {0.6671, 4}, {0.6679, 4}, {0.9999, 4}};
    for (const Case& c : cases) {
        Paper p = run(zh::bank(6).draw, {u(4, 6, 4), u(6, 6, 4), u(3, 2, 2), c.u});
        EXPECT_EQ(captions(p, "LabzhT6", 0, 3), (Strings{"4*6", "3", std::to_string(c.order)})) << c.u;
        EXPECT_EQ(p.caption("LabzhT6Jd"), c.order == 4 ? "1" : "0") << c.u;
        const auto in = inputOf<ch3::T4Input>(p, "Frm3T4");
        EXPECT_EQ(ch3::shapeText(in.m, in.n), "4*6");
        EXPECT_EQ(in.rank, 3);
        EXPECT_EQ(in.order, c.order);
    }
}

// For a 9*5 matrix the shorter side is 5, so the two ends of the rank's draw must give 2 and 4.
// Full rank 5 never comes up.
TEST_F(Bank1to7, Problem6RankStaysBelowTheShorterSide) {
    for (double r : {0.0, 0.9999}) {
        Paper p = run(zh::bank(6).draw, {u(9, 6, 4), u(5, 6, 4), r, 0.5});
        EXPECT_EQ(p.caption("LabzhT6(0)"), "9*5");
        EXPECT_EQ(p.caption("LabzhT6(1)"), r < 0.5 ? "2" : "4");
    }
}

// Relations are numbered 1 for equal, 2 for less and 3 for greater, and the window gets that same
// number. Just relation 2 has the key 1.
TEST_F(Bank1to7, Problem7Relations) {
    const char* shown[] = {" = 3", " < 3", " > 3"};
    for (int v = 1; v <= 3; ++v) {
        Paper p = run(zh::bank(7).draw, {u(5, 8, 2), u(3, 8, 2), u(v, 3, 1)});
        EXPECT_EQ(captions(p, "LabzhT7", 0, 2), (Strings{"5*3", shown[v - 1]}));
        EXPECT_EQ(p.caption("LabzhT7Jd"), v == 2 ? "1" : "0");
        EXPECT_EQ(inputOf<ch3::T5Input>(p, "Frm3T5").relation, v);
    }
}

// ------------------------------------------------------------ scoring

// A paper whose problem k has the key `key`.
Paper paperKeyed(int k, const std::string& key) {
    // The search has no upper limit, so it ends only if some seed gives the wanted key. Pass "1"
    // or "0"; another text would loop forever. Whether problem k was drawn for the paper is not
    // checked, because the caller runs the problem's scorer directly.
    for (unsigned long long seed = 1;; ++seed) {
        Paper p = zhtest::paperOf(seed);
        if (p.keyAnswers()[box(k)] == key) return p;
    }
}

// What earns: the key's exact text, blanks around it (any Unicode blank) and
// the full-width digit allowed; no other notation of its value.
struct Typed {
    std::string text;
    bool earnsOne, earnsZero;  // against the key "1", against "0"
};
std::vector<Typed> typedTexts() {
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // joined up, the 0 after \xA0 would become part of the escape.
    std::vector<Typed> t = {
        {"1", true, false},
        {"0", false, true},
        {" 1", true, false},
        {"0   ", false, true},
        {"\xEF\xBC\x91", true, false},             // full-width 1
        {"\xEF\xBC\x90", false, true},             // full-width 0
        {"\xE3\x80\x80" "1\xE3\x80\x80", true, false},  // U+3000 around
        {"\xC2\xA0" "0", false, true},             // U+00A0 before
        {"-", false, false},
        {"2.5", false, false},
        {"12345678901234567890", false, false},
        {"\xC2\xA0", false, false},
        {"0.0", false, false},
        {"true", false, false},
        {"对", false, false},
    };
    // None of the shared hostile texts may earn against either key, so a text added to those lists
    // must not be an accepted spelling of 1 or 0.
    for (const std::string& s : hostile::join({hostile::notNumbers(), hostile::looseIntegers()}))
        t.push_back({s, false, false});
    return t;
}

TEST(Bank1to7Score, ExactTextAgainstEitherKey) {
    for (int k = 1; k <= 7; ++k)
        for (const std::string key : {"1", "0"}) {
            const Paper p = paperKeyed(k, key);
            for (const Typed& t : typedTexts()) {
                // A new score for each text, so that a verdict left by the text before cannot pass
                // for this one.
                ans::Score s;
                const bool earns = key == "1" ? t.earnsOne : t.earnsZero;
                EXPECT_EQ(scorer(k)(p, {{box(k), t.text}}, s), earns ? 4 : 0)
                    << "problem " << k << " key " << key << " <" << t.text.substr(0, 20) << ">";
                // Scored and right are separate: a box that was read counts as scored even when
                // its text is wrong.
                EXPECT_TRUE(s.scored(box(k)));
                EXPECT_EQ(s.right(box(k)), earns);
            }
        }
}

TEST(Bank1to7Score, AWholePaperScoresOnlyItsDrawnProblem) {
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        const ans::Score s = zh::score(p, keysTyped(p));
        // Problems 1 to 7 fill pools 1 to 3, so a paper draws three of them. The other four must
        // give 0 points and leave their boxes unscored.
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(s.TScore[static_cast<std::size_t>(k)], p.zhSel[static_cast<std::size_t>(k)] ? 4 : 0);
            EXPECT_EQ(s.scored(box(k)), p.zhSel[static_cast<std::size_t>(k)]) << "seed " << seed << " problem " << k;
        }
    }
}

}  // namespace
}  // namespace tf1to7test
