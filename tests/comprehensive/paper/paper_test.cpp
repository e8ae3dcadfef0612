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
