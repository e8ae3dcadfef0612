// The chapter-4 paper as a whole: keys earn 100 with every knowledge point
// full, hostile texts in every box nothing, and each problem wrong in turn
// loses exactly its points, from its own knowledge point.
#include "chapter4/paper/ch4paper.h"
#include "tests/tools/whole_paper.h"

namespace {

const wholepaper::Chapter<ch4::Paper> kChapter4{ch4::generate, ch4::score, ch4::problem,
                                                {5, 25, 9, 25, 12, 9, 10, 5}};

TEST(Ch4WholePaper, KeysEarnEveryPointOnManyPapers) { wholepaper::keysEarnEveryPoint(kChapter4, 200); }
TEST(Ch4WholePaper, HostileTextsInEveryBoxEarnNothing) { wholepaper::hostileTextsEarnNothing(kChapter4); }
TEST(Ch4WholePaper, EachProblemWrongLosesExactlyItsPoints) { wholepaper::eachProblemWrongLosesItsPoints(kChapter4); }
TEST(Ch4WholePaper, EachProblemWrongLosesFromItsKnowledgePointOnly) {
  wholepaper::eachProblemWrongLosesFromItsKnowledgePoint(kChapter4, {0, 2, 2, 4, 4, 5, 1, 2, 4, 4, 2, 3, 4, 5, 6, 2, 7, 7, 8});
}

}  // namespace
