// Chapter-2 papers for the oracles, as JSON lines (see paper_cli.h).
//   ch2_paper_cli FIRST_SEED [COUNT]
//       labels, keys and the proof's StepOrder(1..7) of each seed's paper.
//   ch2_paper_cli --score SEED
//       TScore(1..15), ZsdScore(1..7), the total and the marks.
#include "chapter2/paper/ch2paper.h"
#include "tests/tools/paper_cli.h"

int main(int argc, char** argv) {
    return papercli::runChapter(argc, argv, ch2::generate, ch2::score, {15, 7, 7});
}
