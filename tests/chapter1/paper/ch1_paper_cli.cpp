// Chapter-1 papers for the oracles, as JSON lines (see paper_cli.h).
//   ch1_paper_cli FIRST_SEED [COUNT]
//       labels, keys and the picture of problem 18 of each seed's paper.
//   ch1_paper_cli --score SEED
//       TScore(1..18), ZsdScore(1..7), the total and the marks.
#include "chapter1/paper/ch1paper.h"
#include "tests/tools/paper_cli.h"

int main(int argc, char** argv) {
    return papercli::runChapter(argc, argv, ch1::generate, ch1::score, {18, 7, 0, /*tokenAfterSeed=*/true},
                                [](const ch1::Paper& p) { return ",\"picture\":" + std::to_string(p.picture); });
}
