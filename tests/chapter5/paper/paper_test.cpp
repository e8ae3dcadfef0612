// The chapter-5 paper as a whole: keys earn 100 with every knowledge point
// full, hostile texts in every box nothing, and each problem wrong in turn
// loses exactly its points.
#include "chapter5/paper/ch5paper.h"
#include "tests/tools/whole_paper.h"

namespace {

const wholepaper::Chapter<ch5::Paper> kChapter5{ch5::generate, ch5::score, ch5::answerBoxes, ch5::maxPoints,
                                                {11, 22, 13, 30, 9, 10, 5}};

TEST(Ch5WholePaper, KeysEarnEveryPointOnManyPapers) { wholepaper::keysEarnEveryPoint(kChapter5, 200); }
TEST(Ch5WholePaper, HostileTextsInEveryBoxEarnNothing) { wholepaper::hostileTextsEarnNothing(kChapter5); }
TEST(Ch5WholePaper, EachProblemWrongLosesExactlyItsPoints) { wholepaper::eachProblemWrongLosesItsPoints(kChapter5); }

}  // namespace
