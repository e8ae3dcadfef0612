#pragma once
// Chapter 5's papers as Form50 draws them, and the fixture of its solution
// windows (see paper_windows.h).
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/paper_windows.h"

namespace ch5test {

using namespace paperwin;

inline ch5::Paper drawPaper(std::uint64_t seed) { return paperwin::drawPaper(ch5::generate, seed); }

}  // namespace ch5test
