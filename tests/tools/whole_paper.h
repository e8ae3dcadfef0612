#pragma once
// Whole-paper checks every chapter from 4 on shares: a student who types
// every key earns 100 with every knowledge point full; hostile texts in
// every box earn nothing and never stop the scorer; each problem answered
// wrong loses exactly its points. Chapters 2 and 3 share the last: what a
// problem answered wrong loses comes off its own knowledge point only.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "answers/problemtable.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"

namespace wholepaper {

template <class Paper>
struct Chapter {
    Paper (*generate)();
    ans::Score (*score)(const Paper&, const ans::Answers&);
    // The row of problem k of the paper's table: its boxes and points.
    const ans::Problem<Paper>& (*problem)(int k);
    std::vector<int> zsdMaxima;  // knowledge points 1..n
};

template <class Paper>
Paper seeded(const Chapter<Paper>& c, std::uint64_t seed) {
    rnd::seed(seed);
    return c.generate();
}

template <class Paper>
void keysEarnEveryPoint(const Chapter<Paper>& c, int papers) {
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(papers); ++seed) {
        const Paper p = seeded(c, seed);
        const auto keys = p.keyAnswers();
        const ans::Score s = c.score(p, ans::Answers(keys.begin(), keys.end()));
        ASSERT_EQ(s.total, 100) << "seed " << seed;
        for (size_t k = 0; k < c.zsdMaxima.size(); ++k)
            EXPECT_EQ(s.ZsdScore[k + 1], c.zsdMaxima[k]) << "seed " << seed << " point " << k + 1;
    }
}

inline std::vector<std::string> hostileTexts() {
    return hostile::join(
        {hostile::notNumbers(),
         {"1,,2", "1,2,", ",1", std::string(52, ',') + "1", "１，２", "a=1 and", "b<>", "且", "-", "0.3/5",
          std::string(20, '9'), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26"}});
}

template <class Paper>
void hostileTextsEarnNothing(const Chapter<Paper>& c) {
    const Paper p = seeded(c, 7);
    for (const std::string& t : hostileTexts()) {
        ans::Answers a;
        for (int k = 1; k <= 18; ++k)
            for (const std::string& box : c.problem(k).boxes) a[box] = t;
        EXPECT_EQ(c.score(p, a).total, 0) << "typed " << t.substr(0, 40);
    }
}

template <class Paper>
void eachProblemWrongLosesItsPoints(const Chapter<Paper>& c) {
    const Paper p = seeded(c, 11);
    const auto keys = p.keyAnswers();
    for (int problem = 1; problem <= 18; ++problem) {
        ans::Answers a(keys.begin(), keys.end());
        for (const std::string& box : c.problem(problem).boxes) a.erase(box);
        const ans::Score s = c.score(p, a);
        EXPECT_EQ(s.total, 100 - c.problem(problem).points) << "problem " << problem;
        EXPECT_EQ(s.TScore[problem], 0) << "problem " << problem;
    }
}

// pointOf[k]: the knowledge point problem k counts towards (1..18; the
// report's rows). Each problem answered wrong in turn loses something, and
// exactly that comes off its knowledge point; the others keep theirs.
template <class Paper>
void eachProblemWrongLosesFromItsKnowledgePoint(const Chapter<Paper>& c, const std::array<int, 19>& pointOf) {
    const Paper p = seeded(c, 11);
    const auto keys = p.keyAnswers();
    const ans::Score full = c.score(p, ans::Answers(keys.begin(), keys.end()));
    const int points = *std::max_element(pointOf.begin(), pointOf.end());
    for (int problem = 1; problem <= 18; ++problem) {
        ans::Answers a(keys.begin(), keys.end());
        for (const std::string& box : c.problem(problem).boxes) a.erase(box);
        const ans::Score s = c.score(p, a);
        const int lost = full.total - s.total;
        EXPECT_GT(lost, 0) << "problem " << problem;
        for (int point = 1; point <= points; ++point)
            EXPECT_EQ(full.ZsdScore[point] - s.ZsdScore[point], point == pointOf[problem] ? lost : 0)
                << "problem " << problem << " point " << point;
    }
}

}  // namespace wholepaper
