#pragma once
// Chapter 4's papers as Form40 draws them, and the fixture of its solution
// windows (see paper_windows.h).
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "tests/tools/paper_windows.h"

namespace ch4test {

using namespace paperwin;

inline ch4::Paper drawPaper(std::uint64_t seed) { return paperwin::drawPaper(ch4::generate, seed); }

}  // namespace ch4test
