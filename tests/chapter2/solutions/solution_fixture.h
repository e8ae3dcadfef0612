#pragma once
// Chapter 2's papers as Form20 draws them, and the fixture of its solution
// windows (see paper_windows.h).
#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "tests/tools/paper_windows.h"

namespace ch2test {

using namespace paperwin;

inline ch2::Paper drawPaper(std::uint64_t seed) { return paperwin::drawPaper(ch2::generate, seed); }

}  // namespace ch2test
