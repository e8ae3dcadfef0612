#pragma once
// The worked-solution windows of the true/false problems 1 to 5.
#include "chapter5/solutions/ch5solution.h"

namespace ch5 {

// Frm5T1 .. Frm5T5; also bank problems 12 .. 16 of the comprehensive test.
void registerTrueFalseSolutions();

}  // namespace ch5
