// The comprehensive paper as a whole: the draw of 15 problems from the pools
// (scripted and over many seeds), the running numbers in bank order, the
// points each area makes available, and the scoring of drawn problems only.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/hostile_answers.h"
#include "tests/tools/scripted_draws.h"

namespace {

using zh::kPools;
using zh::kProblems;

struct ScriptEnd : ::testing::Test {
    void TearDown() override { rnd::clearScript(); }
};
using PaperPools = ScriptEnd;

// The u that gives the pool's first and last problem, and what each draws.
TEST_F(PaperPools, EachPoolDrawsItsRangeByTheScriptedNumbers) {
    const struct {
        double u14;       // the choice between 38..40 and 46
        bool further;     // a further number follows it
        double u;         // every other pool's number
        zh::Picks want;
    } cases[] = {
        {0.75, true, 0.0, {0, 1, 3, 5, 8, 12, 17, 20, 22, 25, 28, 30, 31, 34, 38, 41}},
        {0.7500001, false, 0.0, {0, 1, 3, 5, 8, 12, 17, 20, 22, 25, 28, 30, 31, 34, 46, 41}},
        {0.0, true, 0.999999, {0, 2, 4, 7, 11, 16, 19, 21, 24, 27, 29, 30, 33, 37, 40, 45}},
        {0.999999, false, 0.999999, {0, 2, 4, 7, 11, 16, 19, 21, 24, 27, 29, 30, 33, 37, 46, 45}},
    };
    for (const auto& c : cases) {
        std::vector<double> draws(10, c.u);    // pools 1..10
        draws.insert(draws.end(), 2, c.u);     // pools 12, 13 (11 draws nothing)
        draws.push_back(c.u14);
        if (c.further) draws.push_back(c.u);
        draws.push_back(c.u);                  // pool 15
        draws.push_back(scripted::kSentinel);
        rnd::script(draws);
        EXPECT_EQ(zh::drawPicks(), c.want) << "u14 " << c.u14;
        EXPECT_EQ(rnd::U(), scripted::kSentinel) << "u14 " << c.u14;
        rnd::clearScript();
    }
}

TEST(PaperLayout, RunningNumbersFollowBankOrderSoFortySixComesLast) {
    bool seen46 = false, seenOther = false;
    for (unsigned long long seed = 1; seed <= 200 && !(seen46 && seenOther); ++seed) {
        const zh::Paper p = zhtest::paperOf(seed);
        const bool has46 = p.zhSel[46];
        (has46 ? seen46 : seenOther) = true;
        EXPECT_EQ(p.caption("LabBT(45)"), has46 ? "15." : "") << "seed " << seed;
        EXPECT_EQ(p.caption(ans::arrayName("LabBT", p.zhPick[15] - 1)), has46 ? "14." : "15.") << "seed " << seed;
        // Pools 1..13 are in bank order: pool p is the p-th problem.
        for (int pool = 1; pool <= 13; ++pool)
            EXPECT_EQ(p.caption(ans::arrayName("LabBT", p.zhPick[pool] - 1)), std::to_string(pool) + ".");
        int shown = 0;
        for (int k = 1; k <= kProblems; ++k) shown += p.zhSel[k];
        EXPECT_EQ(shown, 15);
    }
    EXPECT_TRUE(seen46 && seenOther);
}

TEST(PaperLayout, AreasMakeAHundredPointsAvailable) {
    std::set<int> area1, area345;
    for (unsigned long long seed = 1; seed <= 2000; ++seed) {
        rnd::seed(seed);
        const zh::Picks picks = zh::drawPicks();
        const auto max = zh::areaMaxima(picks);
        EXPECT_EQ(max[1] + max[2] + max[3] + max[4] + max[5] + max[6], 100);
        EXPECT_EQ(max[2], 20);
        EXPECT_EQ(max[6], 20);
        area1.insert(max[1]);
        for (int a : {3, 4, 5}) area345.insert(max[a]);
        EXPECT_EQ(picks[11], 30);
        for (int pool = 1; pool <= kPools; ++pool) EXPECT_EQ(zh::bank(picks[pool]).pool, pool);
    }
    EXPECT_EQ(area1, (std::set<int>{16, 20}));
    EXPECT_TRUE(area345.count(0)) << "an area may be left out of a paper";
}

// Over 10,000 seeds every problem of a pool is drawn as often as the pool's
// draw says, within three standard deviations.
TEST(PaperDraw, FrequenciesOverTenThousandSeeds) {
    constexpr int kSeeds = 10000;
    std::array<int, kProblems + 1> count{};
    for (unsigned long long seed = 1; seed <= kSeeds; ++seed) {
        rnd::seed(seed);
        const zh::Picks picks = zh::drawPicks();
        for (int pool = 1; pool <= kPools; ++pool) ++count[static_cast<std::size_t>(picks[pool])];
    }
    for (int k = 1; k <= kProblems; ++k) {
        const int pool = zh::bank(k).pool;
        int size = 0;
        for (int j = 1; j <= kProblems; ++j) size += zh::bank(j).pool == pool;
        // Pool 14: 46 one paper in four, 38..40 each a quarter.
        const double p = pool == 14 ? 0.25 : 1.0 / size;
        const double sd = std::sqrt(kSeeds * p * (1 - p));
        EXPECT_NEAR(count[static_cast<std::size_t>(k)], kSeeds * p, 3 * sd + 1e-9) << "problem " << k;
    }
}

TEST(PaperBank, BoxesCoverEveryAnswerBoxOnceInBankOrder) {
    int next = 1;
    for (int k = 1; k <= kProblems; ++k) {
        EXPECT_EQ(zh::bank(k).firstBox, next) << "problem " << k;
        next = zh::bank(k).lastBox + 1;
        EXPECT_EQ(zh::bank(k).points, k <= 16 ? 4 : k <= 29 ? 6 : 10);
    }
    EXPECT_EQ(next, zh::kBoxes + 1);
}

// The bank as its design lists it, written out here by hand: pool,
// knowledge area, points, answer boxes and solution window of each problem.
// The program's table must agree row by row; a printer of that same table
// could not tell.
TEST(PaperBank, EveryRowAsTheDesignListsIt) {
    const struct {
        int pool, area, points, first, last;
        const char* window;
    } design[kProblems + 1] = {
        {},
        {1, 1, 4, 1, 1, "Form3"},          {1, 5, 4, 2, 2, "Form4"},          {2, 2, 4, 3, 3, "Frm2T3"},
        {2, 2, 4, 4, 4, "Frm2T4"},         {3, 3, 4, 5, 5, "Frm3T2"},         {3, 3, 4, 6, 6, "Frm3T4"},
        {3, 5, 4, 7, 7, "Frm3T5"},         {4, 4, 4, 8, 8, "Frm4T1"},         {4, 4, 4, 9, 9, "Frm4T2"},
        {4, 5, 4, 10, 10, "Frm4T4"},       {4, 4, 4, 11, 11, "Frm4T5"},       {5, 6, 4, 12, 12, "Frm5T1"},
        {5, 6, 4, 13, 13, "Frm5T2"},       {5, 6, 4, 14, 14, "Frm5T3"},       {5, 6, 4, 15, 15, "Frm5T4"},
        {5, 6, 4, 16, 16, "Frm5T5"},       {6, 1, 6, 17, 17, "Form6"},        {6, 1, 6, 18, 18, "Form8"},
        {6, 1, 6, 19, 19, "Frm1T10"},      {7, 2, 6, 20, 20, "Frm2T7"},       {7, 2, 6, 21, 24, "Frm2T9"},
        {8, 3, 6, 25, 25, "Frm3T6"},       {8, 5, 6, 26, 26, "Frm3T7"},       {8, 3, 6, 27, 27, "Frm3T9"},
        {9, 4, 6, 28, 28, "Frm4T7"},       {9, 5, 6, 29, 40, "Frm4T8"},       {9, 4, 6, 41, 41, "Frm4T9"},
        {10, 6, 6, 42, 42, "Frm5T8"},      {10, 6, 6, 43, 43, "Frm5T10"},     {11, 1, 10, 44, 44, "Form10"},
        {12, 2, 10, 45, 53, "Frm2T12"},    {12, 2, 10, 54, 62, "Frm2T13"},    {12, 2, 10, 63, 64, "Frm2T14"},
        {13, 3, 10, 65, 76, "Frm3T11"},    {13, 3, 10, 77, 77, "Frm3T12"},    {13, 3, 10, 78, 83, "Frm3T14"},
        {13, 5, 10, 84, 95, "Frm3T15"},    {14, 4, 10, 96, 127, "Frm4T11"},   {14, 5, 10, 128, 144, "Frm4T12"},
        {14, 4, 10, 145, 147, "Frm4T13"},  {15, 6, 10, 148, 159, "Frm5T11"},  {15, 6, 10, 160, 161, "Frm5T12"},
        {15, 6, 10, 162, 173, "Frm5T13"},  {15, 6, 10, 174, 182, "Frm5T14"},  {15, 6, 10, 183, 183, "Frm5T15"},
        {14, 4, 10, 184, 186, "Frmzht46"},
    };
    for (int k = 1; k <= kProblems; ++k) {
        const zh::BankProblem& b = zh::bank(k);
        const auto& d = design[k];
        EXPECT_EQ(b.pool, d.pool) << "problem " << k;
        EXPECT_EQ(b.area, d.area) << "problem " << k;
        EXPECT_EQ(b.points, d.points) << "problem " << k;
        EXPECT_EQ(b.firstBox, d.first) << "problem " << k;
        EXPECT_EQ(b.lastBox, d.last) << "problem " << k;
        EXPECT_STREQ(b.window, d.window) << "problem " << k;
    }
}

// A student who types every key earns 100 with every area full; an empty
// paper earns nothing; each drawn problem answered wrong in turn loses
// exactly its points, from its own area; undrawn problems are never scored.
TEST(PaperScore, KeysEmptyAndEachProblemWrong) {
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        const zh::Paper p = zhtest::paperOf(seed);
        const auto keys = p.keyAnswers();
        const ans::Answers all(keys.begin(), keys.end());
        const ans::Score full = zh::score(p, all);
        ASSERT_EQ(full.total, 100) << "seed " << seed;
        for (int a = 1; a <= 6; ++a) EXPECT_EQ(full.ZsdScore[a], p.zhZsdMax[a]) << "seed " << seed << " area " << a;
        EXPECT_EQ(full.ZsdMax, p.zhZsdMax);
        for (int k = 1; k <= kProblems; ++k) {
            // A drawn problem's rules read every box its key fills (38 and
            // 39 leave the boxes their count makes unnecessary alone).
            for (const std::string& box : zh::answerBoxes(k))
                EXPECT_EQ(full.scored(box), p.zhSel[k] && keys.count(box) && !keys.at(box).empty()) << "seed " << seed << " box " << box;
            if (!p.zhSel[k]) {
                EXPECT_EQ(full.TScore[k], 0);
                continue;
            }
            EXPECT_EQ(full.TScore[k], zh::bank(k).points) << "seed " << seed << " problem " << k;
            ans::Answers wrong = all;
            for (const std::string& box : zh::answerBoxes(k)) wrong.erase(box);
            const ans::Score s = zh::score(p, wrong);
            EXPECT_EQ(s.total, 100 - zh::bank(k).points) << "seed " << seed << " problem " << k;
            EXPECT_EQ(s.TScore[k], 0);
            for (int a = 1; a <= 6; ++a)
                EXPECT_EQ(full.ZsdScore[a] - s.ZsdScore[a], a == zh::bank(k).area ? zh::bank(k).points : 0);
            for (const std::string& box : zh::answerBoxes(k))
                if (s.scored(box)) {
                    EXPECT_FALSE(s.right(box)) << "seed " << seed << " box " << box;
                }
        }
        const ans::Score none = zh::score(p, {});
        EXPECT_EQ(none.total, 0);
        for (const auto& [box, right] : none.boxes) EXPECT_FALSE(right) << box;
    }
}

TEST(PaperScore, HostileTextsInEveryBoxEarnNothing) {
    const zh::Paper p = zhtest::paperOf(5);
    for (const std::string& t : hostile::notNumbers()) {
        ans::Answers a;
        for (int i = 1; i <= zh::kBoxes; ++i) a[zh::boxName(i)] = t;
        EXPECT_EQ(zh::score(p, a).total, 0) << "typed " << t.substr(0, 40);
    }
}

}  // namespace
