// The chapter-3 paper as a whole: each problem answered wrong in turn loses
// its points from its own knowledge point.
#include "chapter3/paper/ch3paper.h"
#include "tests/tools/whole_paper.h"

namespace {

// Only the knowledge points' sums are checked here, not their maxima.
const wholepaper::Chapter<ch3::Paper> kChapter3{ch3::generate, ch3::score, ch3::problem, {}};

TEST(Ch3WholePaper, EachProblemWrongLosesFromItsKnowledgePointOnly) {
  wholepaper::eachProblemWrongLosesFromItsKnowledgePoint(kChapter3, {0, 1, 1, 1, 2, 3, 1, 3, 1, 2, 2, 4, 4, 4, 4, 4, 5, 5, 5});
}

}  // namespace
