#pragma once
// Running windows without a person in front of them: tests, the sheet driver
// and the benchmarks share one set-up so their numbers mean the same thing.
namespace vb {
// Before the QApplication exists: draw offscreen unless a platform is chosen.
void preferOffscreen();
// After: the program's set-up (appsetup.h), 96 dpi, a 1024 x 768 screen, and message boxes
// answered from a queue instead of waiting for a click; a programming error
// (fault.h) stops the process.
void setUpHeadless();
}  // namespace vb
