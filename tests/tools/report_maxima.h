#pragma once
// A chapter report against its paper: whoever types every key of a paper
// fills every knowledge point of the report to the maximum the report shows,
// the computation problems to the computation maximum, and the maxima add
// up to the paper's 100. A point moved to another problem, or a maximum
// typed wrong, fails here.
#include <gtest/gtest.h>

#include "answers/answer.h"
#include "platform/core/rng.h"
#include "shell/reportframe.h"
#include "shell/submission.h"

namespace reportmaxima {

template <class Paper>
void keysFillEveryPoint(Paper (*generate)(), ans::Score (*score)(const Paper&, const ans::Answers&),
                        const shell::ReportConfig& c, int papers) {
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(papers); ++seed) {
    rnd::seed(seed);
    const Paper p = generate();
    const auto keys = p.keyAnswers();
    const ans::Score s = score(p, ans::Answers(keys.begin(), keys.end()));
    ASSERT_EQ(s.total, 100) << "seed " << seed;
    shell::Submission r;
    r.TScore = s.TScore;
    r.ZsdScore = s.ZsdScore;
    r.ZsdMax = s.ZsdMax;
    int maxima = 0;
    for (const shell::ReportPoint& point : c.points) {
      EXPECT_EQ(point.points.of(r), point.maximumIn(r)) << "seed " << seed << " " << point.listName.toStdString();
      maxima += point.maximumIn(r);
    }
    EXPECT_EQ(maxima, 100) << "seed " << seed;
    EXPECT_EQ(c.computation.of(r), c.computationMaximum) << "seed " << seed;
    if (!c.totalSum.tscore.empty() || !c.totalSum.zsd.empty()) {
      EXPECT_EQ(c.totalSum.of(r), 100) << "seed " << seed;
    }
  }
}

}  // namespace reportmaxima
