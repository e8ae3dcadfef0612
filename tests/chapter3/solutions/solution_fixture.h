#pragma once
// Chapter 3's papers as Form30 draws them, and the fixture of its solution
// windows (see paper_windows.h).
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "tests/tools/paper_windows.h"

namespace ch3test {

using namespace paperwin;

inline ch3::Paper drawPaper(std::uint64_t seed) { return paperwin::drawPaper(ch3::generate, seed); }

}  // namespace ch3test
