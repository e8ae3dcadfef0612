// Chapter-3 papers for the oracles, as JSON lines (see paper_cli.h).
//   ch3_paper_cli FIRST_SEED [COUNT]
//       labels, keys and the proof's StepOrder(1..19) of each seed's paper.
//   ch3_paper_cli --score SEED
//       TScore(1..18), ZsdScore(1..5), the total and the marks.
#include "chapter3/paper/ch3paper.h"
#include "tests/tools/paper_cli.h"

int main(int argc, char** argv) {
    return papercli::runChapter(argc, argv, ch3::generate, ch3::score, {18, 5, 19});
}
