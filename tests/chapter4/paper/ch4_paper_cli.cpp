// Chapter-4 papers for the oracles, as JSON lines (see paper_cli.h).
//   ch4_paper_cli FIRST_SEED [COUNT]
//       labels, keys and the proof's StepOrder(1..25) of each seed's paper.
//   ch4_paper_cli --score SEED
//       TScore(1..18), ZsdScore(1..8), the total and the marks.
#include "chapter4/paper/ch4paper.h"
#include "tests/tools/paper_cli.h"

int main(int argc, char** argv) {
    return papercli::runChapter(argc, argv, ch4::generate, ch4::score, {18, 8, 25});
}
