// Chapter-5 papers for the oracles, as JSON lines (see paper_cli.h).
//   ch5_paper_cli FIRST_SEED [COUNT]
//       labels, keys and the proof's StepOrder(1..25) of each seed's paper.
//   ch5_paper_cli --score SEED
//       TScore(1..18), ZsdScore(1..8), the total and the marks.
#include "chapter5/paper/ch5paper.h"
#include "tests/tools/paper_cli.h"

int main(int argc, char** argv) {
    return papercli::runChapter(argc, argv, ch5::generate, ch5::score, {18, 8, 25});
}
