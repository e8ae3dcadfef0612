// Bank problems 8 to 16 without the window: the one draw of each, the
// statement or vectors under the bank's labels, the key and statement number,
// the input each solution window is handed, the draws the bank shares with
// chapters 4 and 5, and the "1"/"0" box with hostile typing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "tests/comprehensive/paper/bank_paper_fixture.h"
#include "tests/tools/hostile_answers.h"

namespace zhtf8to16 {
namespace {

using namespace zhtest;

using Generator = void (*)(Paper&);

// The statement problems: where each writes its statement, how many
// statements it draws from and which are true, decided by hand from the
// textbook facts (Z10: a negative index of zero, statement 10 of 16, only
// makes a form semi-definite).
struct StatementProblem {
    int k;
    // The bank's own draw function. It is called on its own, so no whole paper has to be drawn.
    Generator set;
    std::vector<std::string> labels;  // the statement's labels, first line first
    // Must equal the number of statements the draw chooses from, because the scripted number for
    // statement m is computed from it.
    int size;
    // Numbers of the statements whose key is 1; those not listed have the key 0. Kept by hand so
    // that the program's own key table is not compared with itself.
    std::set<int> trueOnes;
    const char* window;
};

// Problem 11 is left out because it shows drawn vectors instead of a numbered statement; it has
// its own tests below. The list is built once and handed out by reference.
const std::vector<StatementProblem>& statementProblems() {
    static const std::vector<StatementProblem> problems = {
        {8, zh::bank(8).draw, {"LabzhT8(0)"}, 9, {1, 4, 7}, "Frm4T1"},
        {9, zh::bank(9).draw, {"LabzhT9(0)", "LabzhT9(1)"}, 11, {1, 4, 5, 6, 9, 11}, "Frm4T2"},
        {10, zh::bank(10).draw, {"LabzhT10(0)", "LabzhT10(1)"}, 9, {3, 5, 7, 8, 9}, "Frm4T4"},
        {12, zh::bank(12).draw, {"LabzhT12"}, 9, {1, 3, 4, 5, 6, 8}, "Frm5T1"},
        {13, zh::bank(13).draw, {"LabzhT13"}, 12, {1, 3, 5, 7, 9, 11, 12}, "Frm5T2"},
        {14, zh::bank(14).draw, {"LabzhT14"}, 12, {2, 4, 5, 7, 8, 11, 12}, "Frm5T3"},
        {15, zh::bank(15).draw, {"LabzhT15"}, 12, {1, 2, 3, 4, 5, 7, 9, 11, 12}, "Frm5T4"},
        {16, zh::bank(16).draw, {"LabzhT16"}, 13, {1, 4, 5, 8, 12, 13}, "Frm5T5"},
    };
    return problems;
}

// The hidden captions of a statement problem: index 0 holds the key, index 1 the statement number.
// For problem 8 these are LabzhT8Jd(0) and LabzhT8Jd(1).
std::string jd(int k, int i) { return ans::arrayName("LabzhT" + std::to_string(k) + "Jd", i); }

// The chapter statement shown for statement m, line by line.
std::vector<std::string> chapterText(int k, int m) {
    // Returns as many lines as the problem has labels, so the result compares directly with the
    // captions. Problems 12 to 16 are true/false problems 1 to 5 of chapter 5, hence k - 11.
    // Problem 11 has no text here and must not be passed.
    switch (k) {
        case 8: return {ch4::t1Text(m)};
        case 9: return {ch4::t2Text(m).first, ch4::t2Text(m).second};
        case 10: return {ch4::t4Text(m).first, ch4::t4Text(m).second};
        default: return {ch5::tfText(k - 11, m)};
    }
}

// The statement number the bank's window is handed.
int handed(const Paper& p, const StatementProblem& sp) {
    const std::any in = zh::solutionInput(p, sp.window);
    // Problems up to 10 hand over chapter 4's input type, later ones chapter 5's. The pointer form
    // of any_cast gives null for another type, which becomes -1. Statements count from 1, so -1
    // never matches and the test fails without an exception.
    if (sp.k <= 10) {
        const auto* s = std::any_cast<ch4::StatementInput>(&in);
        return s ? s->statement : -1;
    }
    const auto* s = std::any_cast<ch5::StatementInput>(&in);
    return s ? s->statement : -1;
}

struct ZhTrueFalse8to16 : scripted::Draws<8> {};

// Runs each statement of each problem by script and follows its number through the shown text, the
// key, the hidden number, the key answer and the window's input, which must all agree.
TEST_F(ZhTrueFalse8to16, EveryStatementWithItsKeyNumberAndWindowInput) {
    for (const StatementProblem& sp : statementProblems()) {
        for (int m = 1; m <= sp.size; ++m) {
            const Paper p = run(sp.set, {u(m, sp.size, 1)});
            const std::string what = "problem " + std::to_string(sp.k) + " statement " + std::to_string(m);
            std::vector<std::string> shown;
            for (const std::string& l : sp.labels) shown.push_back(p.caption(l));
            EXPECT_EQ(shown, chapterText(sp.k, m)) << what;
            EXPECT_EQ(p.caption(jd(sp.k, 0)), sp.trueOnes.count(m) ? "1" : "0") << what;
            EXPECT_EQ(p.caption(jd(sp.k, 1)), std::to_string(m)) << what;
            EXPECT_EQ(p.keyAnswers().at(box(sp.k)), p.caption(jd(sp.k, 0))) << what;
            EXPECT_EQ(handed(p, sp), m) << what;
            // Its statement and its two hidden captions, nothing else.
            EXPECT_EQ(p.labels().size(), sp.labels.size() + 2) << what;
        }
        // The two ends of the draw: 0 must give statement 1, and a number just under 1 must give
        // the last statement, not one past it.
        EXPECT_EQ(run(sp.set, {0.0}).caption(jd(sp.k, 1)), "1") << sp.k;
        EXPECT_EQ(run(sp.set, {0.99999994}).caption(jd(sp.k, 1)), std::to_string(sp.size)) << sp.k;
    }
}

// The test above compares the bank with the chapter's text functions, so a wrong character present
// in both would pass there. Here the texts are written out and compared exactly, blanks included.
TEST_F(ZhTrueFalse8to16, StatementsAsTheSheetWritesThem) {
    struct Case {
        int k;
        Generator set;
        int size, m;
        const char* label;
        const char* text;
        const char* key;
    };
    // Blanks, signs and the ideographic blank after 则 as written.
    const Case cases[] = {
        {8, zh::bank(8).draw, 9, 7, "LabzhT8(0)", "线性无关，则 A 中一定不含零向量", "1"},
        {8, zh::bank(8).draw, 9, 9, "LabzhT8(0)", "线性相关，则 A 中一定不含零向量", "0"},
        {9, zh::bank(9).draw, 11, 10, "LabzhT9(0)", "当 m > n 时，向量组 A 一定", "0"},
        {9, zh::bank(9).draw, 11, 10, "LabzhT9(1)", "线性无关", "0"},
        {10, zh::bank(10).draw, 9, 8, "LabzhT10(1)", "v 是 Ax = b 的特解，u + v 是 Ax = b 的通解", "1"},
        {12, zh::bank(12).draw, 9, 9, "LabzhT12", "n 维向量空间中，正交向量组中向量的个数可以是任意个", "0"},
        {13, zh::bank(13).draw, 12, 12, "LabzhT13", "设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||", "1"},
        {14, zh::bank(14).draw, 12, 10, "LabzhT14",
         "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l≠0 时，ka+lb 必是 A 的特征向量", "0"},
        {15, zh::bank(15).draw, 12, 4, "LabzhT15", "若 A 与 B 相似，则\xE3\x80\x80|A - rE| = |B - rE|", "1"},
        {16, zh::bank(16).draw, 13, 10, "LabzhT16", "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零", "0"},
    };
    // The key is checked again for each label, so problem 9's statement 10, which spans two
    // labels, takes two rows with the same key.
    for (const Case& c : cases) {
        const Paper p = run(c.set, {u(c.m, c.size, 1)});
        EXPECT_EQ(p.caption(c.label), c.text);
        EXPECT_EQ(p.caption(jd(c.k, 0)), c.key) << c.label;
    }
}

// ------------------------------------------------------------ problem 11

std::vector<double> entries(const std::vector<int>& values) {
    // Scripts the components of the vectors in drawing order, one vector after the other.
    std::vector<double> out;
    for (int v : values) out.push_back(u(v, 9, -4));
    return out;
}

// The first number decides how many follow. From 0.5 up there are six components and two
// multipliers, nine numbers in all; below 0.5 there are nine free components, ten numbers in all.
// A script of the wrong length would put later numbers in the wrong place.
TEST_F(ZhTrueFalse8to16, Problem11VectorsAndKey) {
    // The first draw: at 0.5 and above the third vector is a combination.
    const auto first = [](double v) { return std::vector<double>{v}; };
    struct Case {
        std::vector<double> draws;
        std::vector<std::string> shown;  // LabzhT11(1..9): vector i at 3(i - 1) + 1..3
        const char* key;
    };
    // In the first case the third vector is 2·(1, 0, 2) - 3·(0, 1, -1) = (2, -3, 7). In the third
    // case the determinant is 2·(-5) + 3·(-1) + 4·4 = 3, not zero, so the vectors are a basis and
    // the key is 1.
    const Case cases[] = {
        // 2 alpha1 - 3 alpha2: never a basis.
        {first(0.5) + entries({1, 0, 2, 0, 1, -1}) + std::vector<double>{u(2, 3, 1), u(3, 3, 1)},
         {"1", "0", "2", "0", "1", "-1", "2", "-3", "7"},
         "0"},
        {first(0.49) + entries({1, 0, 0, 0, 1, 0, 0, 0, 1}), {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, "1"},
        {first(0.0) + entries({2, -3, 4, 1, 1, 1, 0, 4, -1}), {"2", "-3", "4", "1", "1", "1", "0", "4", "-1"}, "1"},
        // Drawn freely: a zero vector, then a third vector the sum of the others.
        {first(0.2) + entries({1, 2, 3, 0, 0, 0, 4, 4, 4}), {"1", "2", "3", "0", "0", "0", "4", "4", "4"}, "0"},
        {first(0.3) + entries({1, 2, 3, -1, 0, 1, 0, 2, 4}), {"1", "2", "3", "-1", "0", "1", "0", "2", "4"}, "0"},
    };
    for (const Case& c : cases) {
        const Paper p = run(zh::bank(11).draw, c.draws);
        EXPECT_EQ(captions(p, "LabzhT11", 1, 9), c.shown);
        EXPECT_EQ(p.caption("LabzhT11Jd"), c.key);
        EXPECT_EQ(p.keyAnswers().at(box(11)), c.key);
        const std::any in = zh::solutionInput(p, "Frm4T5");
        // Checked first because the any_cast by value below throws when the type is wrong; the
        // assertion ends the test with a clear failure instead.
        ASSERT_NE(std::any_cast<ch4::T5Input>(&in), nullptr);
        std::vector<std::string> handedV;
        for (long long x : std::any_cast<ch4::T5Input>(in).v) handedV.push_back(std::to_string(x));
        EXPECT_EQ(handedV, c.shown);
    }
}

// ------------------------------------------------------------ shared draws

TEST_F(ZhTrueFalse8to16, TheBankDrawsAsTheChapterProblemOnTheSameNumbers) {
    // Each row sets exactly one of the two chapter functions and leaves the other null. The loop
    // below uses this to choose the paper type and the fields to compare.
    const struct {
        Generator bank;
        void (*chapter4)(ch4::Paper&);
        void (*chapter5)(ch5::Paper&);
        int k;
    } pairs[] = {{zh::bank(8).draw, ch4::set4T1, nullptr, 8},   {zh::bank(9).draw, ch4::set4T2, nullptr, 9},
                 {zh::bank(10).draw, ch4::set4T4, nullptr, 10}, {zh::bank(11).draw, ch4::set4T5, nullptr, 11},
                 {zh::bank(12).draw, nullptr, ch5::setT1, 12},  {zh::bank(16).draw, nullptr, ch5::SetT5, 16}};
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
        for (const auto& pr : pairs) {
            rnd::seed(seed);
            Paper bank;
            pr.bank(bank);
            // Taken right after the bank's draw and compared at the end of the loop with the value
            // read after the chapter's draw. Equal values show that both draws used up the same
            // amount of numbers, which the same statement alone would not prove.
            const double afterBank = rnd::U();
            rnd::seed(seed);
            if (pr.chapter4) {
                ch4::Paper chapter;
                pr.chapter4(chapter);
                // Problem 11 has no statement number, so its nine components and its key are
                // compared instead.
                if (pr.k == 11) {
                    EXPECT_EQ(bank.zhT11V, chapter.t5V) << seed;
                    EXPECT_EQ(bank.caption("LabzhT11Jd"), chapter.caption("LabT5Jd")) << seed;
                } else {
                    const int m = pr.k == 8   ? chapter.t1Statement
                                  : pr.k == 9 ? chapter.t2Statement
                                              : chapter.t4Statement;
                    EXPECT_EQ(bank.zhStatement[static_cast<std::size_t>(pr.k)], m) << seed;
                }
            } else {
                ch5::Paper chapter;
                pr.chapter5(chapter);
                // The chapter counts its true/false problems from 1, so problem 12 is compared
                // with entry 1 and problem 16 with entry 5.
                EXPECT_EQ(bank.zhStatement[static_cast<std::size_t>(pr.k)], chapter.tfStatement[pr.k - 11]) << seed;
                EXPECT_EQ(bank.caption(jd(pr.k, 0)), chapter.caption(ch5::tfKeyLabel(pr.k - 11))) << seed;
            }
            EXPECT_EQ(rnd::U(), afterBank) << "problem " << pr.k << " seed " << seed;
        }
}

// A paper carries the captions of all these problems, not just of the drawn ones, so the loop does
// not look at zhSel. Over 400 seeds it also collects which statements came up and how often
// problem 11 has the key 0.
TEST(ZhTrueFalse8to16Papers, EveryPaperShowsEveryProblemWithItsKey) {
    // Indexed by problem number up to 16; the entries below 8 and entry 11 stay empty.
    std::set<int> seen[17];
    int dependent = 0;
    for (unsigned long long seed = 1; seed <= 400; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        for (const StatementProblem& sp : statementProblems()) {
            const int m = p.zhStatement[static_cast<std::size_t>(sp.k)];
            ASSERT_TRUE(m >= 1 && m <= sp.size) << seed;
            seen[sp.k].insert(m);
            EXPECT_EQ(p.caption(sp.labels.back()), chapterText(sp.k, m).back());
            EXPECT_EQ(p.caption(jd(sp.k, 0)), sp.trueOnes.count(m) ? "1" : "0");
            EXPECT_EQ(p.caption(jd(sp.k, 1)), std::to_string(m));
        }
        // The labels count from 1 and the stored components from 0, so component 0 stands under
        // LabzhT11(1).
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(p.caption(ans::arrayName("LabzhT11", i + 1)),
                      std::to_string(p.zhT11V[static_cast<std::size_t>(i)]));
        dependent += p.caption("LabzhT11Jd") == "0";
    }
    // Each statement must have come up at least once. The longest list has 13 statements, about 30
    // papers for each, so a missing one points to a draw that cannot reach it.
    for (const StatementProblem& sp : statementProblems())
        EXPECT_EQ(static_cast<int>(seen[sp.k].size()), sp.size) << sp.k;
    // At least the half drawn as a combination, not every paper.
    EXPECT_GT(dependent, 160);
    // Half of 400 papers is 200, with a standard deviation of 10, so the lower limit of 160 lies
    // four deviations below. Freely drawn vectors can be dependent too, which raises the count;
    // 320 leaves room for that. The seeds are fixed, so the count is the same on each run.
    EXPECT_LT(dependent, 320);
}

// ------------------------------------------------------------ scoring

const std::string kIdeo = "\xE3\x80\x80", kNbsp = "\xC2\xA0";

// What a typed text earns against the key: blanks around it and full-width
// forms read as typed in ASCII (R5, R18); otherwise the exact digit (Z8).
std::vector<std::pair<std::string, bool>> typedCases(const std::string& key) {
    // Any key other than "1" is treated as "0", so callers must make sure of the key first.
    const std::string other = key == "1" ? "0" : "1";
    const std::string wide = key == "1" ? "\xEF\xBC\x91" : "\xEF\xBC\x90";
    const std::string otherWide = key == "1" ? "\xEF\xBC\x90" : "\xEF\xBC\x91";
    // Texts with the key's value but another spelling must fail: for the key 1 these include +1,
    // 01 and 1.0, for the key 0 a run of twenty zeros. The runs of 20 and 10000 digits also cover
    // input too long for an ordinary integer.
    return {{key, true},
            {" " + key, true},
            {key + "   ", true},
            {kIdeo + key + kIdeo, true},
            {kNbsp + key, true},
            {wide, true},
            {other, false},
            {otherWide, false},
            {"", false},
            {"   ", false},
            {kIdeo, false},
            {kNbsp, false},
            {"abc", false},
            {"-", false},
            {"1e400", false},
            {std::string(20, key[0]), false},
            {std::string(10000, key[0]), false},
            {key + "abc", false},
            {"0x10", false},
            {"2.5", false},
            {"+" + key, false},
            {"0" + key, false},
            {key + ".0", false},
            {"-" + key, false},
            {key + " " + key, false},
            {key == "1" ? "对" : "错", false},
            {key == "1" ? "true" : "false", false}};
}

TEST(ZhTrueFalse8to16Score, TypedVerdictsOnEveryBox) {
    for (unsigned long long seed : {3ull, 11ull, 40ull, 97ull}) {
        const Paper p = zhtest::paperOf(seed);
        // The scorers are called directly, so all nine problems are tested on each seed whether
        // the paper drew them or not.
        for (int k = 8; k <= 16; ++k) {
            const std::string key = p.keyAnswers().at(box(k));
            ASSERT_TRUE(key == "0" || key == "1");
            for (const auto& [typed, right] : typedCases(key)) {
                ans::Score s;
                const int points = scorer(k)(p, ans::Answers{{box(k), typed}}, s);
                const std::string what = "seed " + std::to_string(seed) + " problem " + std::to_string(k) + " <" +
                                         typed.substr(0, 24) + ">";
                EXPECT_EQ(points, right ? 4 : 0) << what;
                EXPECT_TRUE(s.scored(box(k))) << what;
                EXPECT_EQ(s.right(box(k)), right) << what;
                // A scorer may touch no box but its own. This relies on the score being created
                // anew for each text.
                EXPECT_EQ(s.boxes.size(), 1u) << what;
            }
        }
    }
}

TEST(ZhTrueFalse8to16Score, HostileTextsEarnNothing) {
    // The key is never looked up here, so each text in the list must be wrong for the key 1 and
    // for the key 0 alike.
    const auto never = hostile::join({hostile::notNumbers(), hostile::looseIntegers(), {"-", "2.5", "1,", "1/1"}});
    for (unsigned long long seed : {5ull, 23ull}) {
        const Paper p = zhtest::paperOf(seed);
        for (const std::string& h : never)
            for (int k = 8; k <= 16; ++k) {
                ans::Score s;
                EXPECT_EQ(scorer(k)(p, ans::Answers{{box(k), h}}, s), 0) << k << " <" << h.substr(0, 20) << ">";
                EXPECT_FALSE(s.right(box(k)));
            }
    }
}

TEST(ZhTrueFalse8to16Score, TheDrawnProblemsCountInTheirAreas) {
    // Pool 4 holds 8 to 11 (areas 4, 4, 5, 4), pool 5 holds 12 to 16 (area 6).
    const int areaOf[17] = {0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 5, 4, 6, 6, 6, 6, 6};
    std::set<int> drawn;
    // Stops as soon as each of the nine problems has been drawn at least once. If the seeds run
    // out first, the count after the loop fails, so a problem that never comes up cannot go
    // unnoticed.
    for (unsigned long long seed = 1; drawn.size() < 9 && seed < 400; ++seed) {
        const Paper p = zhtest::paperOf(seed);
        const auto keys = p.keyAnswers();
        ans::Answers right, empty;
        // All nine boxes get their keys, also those of undrawn problems, so points given for an
        // undrawn problem would push the total above 8.
        for (int k = 8; k <= 16; ++k) right[box(k)] = keys.at(box(k));
        const ans::Score full = zh::score(p, right), none = zh::score(p, empty);
        for (int k = 8; k <= 16; ++k) {
            const bool on = p.zhSel[static_cast<std::size_t>(k)];
            if (on) drawn.insert(k);
            EXPECT_EQ(full.TScore[static_cast<std::size_t>(k)], on ? 4 : 0) << seed << " " << k;
            EXPECT_EQ(full.scored(box(k)), on) << seed << " " << k;
            EXPECT_EQ(none.TScore[static_cast<std::size_t>(k)], 0);
            // An empty box of a drawn problem is still scored, as a wrong answer, so scored
            // follows the draw and not what was typed.
            EXPECT_EQ(none.scored(box(k)), on);
        }
        // One problem of each pool, nothing else answered: 4 points in area
        // 6 and 4 in the area of the pool-4 problem.
        EXPECT_EQ(full.total, 8) << seed;
        EXPECT_EQ(full.ZsdScore[6], 4) << seed;
        // zhPick[4] is the bank number of the problem drawn from pool 4. If it is 10 the four
        // points go to area 5, otherwise to area 4.
        EXPECT_EQ(full.ZsdScore[static_cast<std::size_t>(areaOf[p.zhPick[4]])], 4) << seed;
    }
    EXPECT_EQ(drawn.size(), 9u);
}

TEST(ZhTrueFalse8to16Inputs, OnlyProblems8To16HaveOne) {
    const Paper p = zhtest::paperOf(12);
    // The two neighbours of the range, 7 and 17, must give an empty any and not the input of some
    // other problem.
    EXPECT_FALSE(zh::input8to16(p, 7).has_value());
    EXPECT_FALSE(zh::input8to16(p, 17).has_value());
    for (int k : {8, 9, 10}) {
        const std::any in = zh::input8to16(p, k);
        ASSERT_NE(std::any_cast<ch4::StatementInput>(&in), nullptr) << k;
        EXPECT_EQ(std::any_cast<ch4::StatementInput>(in).statement, p.zhStatement[static_cast<std::size_t>(k)]);
    }
    for (int k = 12; k <= 16; ++k) {
        const std::any in = zh::input8to16(p, k);
        ASSERT_NE(std::any_cast<ch5::StatementInput>(&in), nullptr) << k;
        EXPECT_EQ(std::any_cast<ch5::StatementInput>(in).statement, p.zhStatement[static_cast<std::size_t>(k)]);
    }
    // Problem 11 hands over its vectors instead of a statement number, so its input has a type of
    // its own and is checked apart from the two loops.
    const std::any vectors = zh::input8to16(p, 11);
    ASSERT_NE(std::any_cast<ch4::T5Input>(&vectors), nullptr);
    EXPECT_EQ(std::any_cast<ch4::T5Input>(vectors).v, p.zhT11V);
}

}  // namespace
}  // namespace zhtf8to16
