// The chapter-5 paper as a whole: keys earn 100 with every knowledge point
// full, hostile texts in every box nothing, each problem wrong in turn loses
// exactly its points, from its own knowledge point, and every solution
// window of the sheet is handed an input.
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "platform/core/rng.h"
#include "tests/tools/whole_paper.h"

namespace {

const wholepaper::Chapter<ch5::Paper> kChapter5{ch5::generate, ch5::score, ch5::problem,
                                                {11, 22, 13, 30, 9, 10, 5}};

TEST(Ch5WholePaper, KeysEarnEveryPointOnManyPapers) { wholepaper::keysEarnEveryPoint(kChapter5, 200); }
TEST(Ch5WholePaper, HostileTextsInEveryBoxEarnNothing) { wholepaper::hostileTextsEarnNothing(kChapter5); }
TEST(Ch5WholePaper, EachProblemWrongLosesExactlyItsPoints) { wholepaper::eachProblemWrongLosesItsPoints(kChapter5); }
TEST(Ch5WholePaper, EachProblemWrongLosesFromItsKnowledgePointOnly) {
  wholepaper::eachProblemWrongLosesFromItsKnowledgePoint(kChapter5, {0, 1, 1, 2, 4, 3, 1, 2, 2, 3, 3, 2, 4, 4, 4, 5, 6, 6, 7});
}

TEST(Ch5WholePaper, SolutionWindowsOfTheSheetAreHandedAnInput) {
  rnd::seed(7);
  const ch5::Paper p = ch5::generate();
  for (int k = 1; k <= 15; ++k) {
    const std::string window = "Frm5T" + std::to_string(k);
    EXPECT_TRUE(ch5::solutionInput(p, window).has_value()) << window;
  }
  for (const char* other : {"Frm5T16", "Frm5T0", "Frm4T1", "Form50", "frm5t1", ""})
    EXPECT_FALSE(ch5::solutionInput(p, other).has_value()) << other;
}

}  // namespace
