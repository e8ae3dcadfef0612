#pragma once
// Chapter 1's papers as Form0 draws them, for the tests of its solution
// windows and its report (see paper_windows.h).
#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "tests/tools/paper_windows.h"

namespace ch1test {

using namespace paperwin;

// Seed, token, then the generators.
inline ch1::Paper drawPaper(std::uint64_t seed) {
  return paperwin::drawPaper(ch1::generate, seed, /*tokenAfterSeed=*/true);
}

}  // namespace ch1test
