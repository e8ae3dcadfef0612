// Prints chapter-1 papers as JSON lines, one per seed, for the oracle: the
// label captions as the sheet shows them, the picture of problem 18 and the
// answers that the program's keys expect.
//   ch1_paper_cli FIRST_SEED [COUNT]
#include <string>

#include "chapter1/paper/ch1paper.h"
#include "tests/tools/paper_cli.h"
#include "platform/core/rng.h"

int main(int argc, char** argv) {
    return papercli::run(argc, argv, [](unsigned long long seed) {
        // As the window does: seed, draw the token, then the paper.
        rnd::setNextSeed(seed);
        rnd::randomize();
        rnd::rndInt(10000, 0);
        const ch1::Paper p = ch1::generate();
        return "{\"seed\":" + std::to_string(seed) + ",\"picture\":" + std::to_string(p.picture) +
               ",\"labels\":" + papercli::object(p.labels()) + ",\"keys\":" + papercli::object(p.keyAnswers()) + "}";
    });
}
