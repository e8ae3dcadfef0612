// The chapter-2 paper as a whole: each problem answered wrong in turn loses
// its points from its own knowledge point.
#include "chapter2/paper/ch2paper.h"
#include "tests/tools/whole_paper.h"

namespace {

// Only the knowledge points' sums are checked here, not their maxima.
const wholepaper::Chapter<ch2::Paper> kChapter2{ch2::generate, ch2::score, ch2::problem, {}};

TEST(Ch2WholePaper, EachProblemWrongLosesFromItsKnowledgePointOnly) {
  wholepaper::eachProblemWrongLosesFromItsKnowledgePoint(kChapter2, {0, 1, 1, 3, 2, 2, 1, 3, 1, 5, 4, 1, 3, 5, 3, 6, 7, 7, 7});
}

}  // namespace
