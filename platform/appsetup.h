#pragma once
namespace vb {
// What every process showing the program's windows sets up once its
// QApplication exists: the fonts (fonts.h) and painting on the calling
// thread.
void initApplication();

// Called first in main, before any window exists: maps the memory start-up
// will touch in one go and keeps large buffers on the heap.
void prepareStartupMemory();
}  // namespace vb
