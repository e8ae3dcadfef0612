// The chapter-4 paper as a whole: a student who types every key earns 100
// with every knowledge point full; hostile texts in every box earn nothing
// and never stop the scorer; the slots follow the problems.
#include <gtest/gtest.h>

#include "ch4paper.h"
#include "hostile_answers.h"
#include "rng.h"

namespace {

ch4::Paper seededPaper(std::uint64_t seed) {
    rnd::seed(seed);
    return ch4::generate();
}

TEST(Ch4WholePaper, KeysEarnEveryPointOnManyPapers) {
    static constexpr int kZsdMax[9] = {0, 5, 25, 9, 25, 12, 9, 10, 5};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const ch4::Paper p = seededPaper(seed);
        const auto keys = p.keyAnswers();
        const ans::Score s = ch4::score(p, ans::Answers(keys.begin(), keys.end()));
        ASSERT_EQ(s.total, 100) << "seed " << seed;
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.ZsdScore[k], kZsdMax[k]) << "seed " << seed << " point " << k;
    }
}

TEST(Ch4WholePaper, HostileTextsInEveryBoxEarnNothing) {
    std::vector<std::string> texts = hostile::join(
        {hostile::notNumbers(),
         {"1,,2", "1,2,", ",1", std::string(26 * 2, ',') + "1", "１，２", "a=1 and", "b<>", "且", "-",
          "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26"}});
    const ch4::Paper p = seededPaper(7);
    for (const std::string& t : texts) {
        ans::Answers a;
        for (int k = 1; k <= 18; ++k)
            for (const std::string& box : ch4::answerBoxes()[k]) a[box] = t;
        const ans::Score s = ch4::score(p, a);
        EXPECT_EQ(s.total, 0) << "typed " << t.substr(0, 40);
    }
}

TEST(Ch4WholePaper, EachProblemWrongLosesExactlyItsPoints) {
    const ch4::Paper p = seededPaper(11);
    const auto keys = p.keyAnswers();
    for (int problem = 1; problem <= 18; ++problem) {
        ans::Answers a(keys.begin(), keys.end());
        for (const std::string& box : ch4::answerBoxes()[problem]) a.erase(box);
        const ans::Score s = ch4::score(p, a);
        EXPECT_EQ(s.total, 100 - ch4::maxPoints(problem)) << "problem " << problem;
        EXPECT_EQ(s.TScore[problem], 0) << "problem " << problem;
    }
}

}  // namespace
