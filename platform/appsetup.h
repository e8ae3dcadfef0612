#pragma once
namespace vb {
// What every process showing the program's windows sets up once its
// QApplication exists: the fonts (fonts.h) and painting on the calling
// thread.
void initApplication();

// Called first in main, before any window exists: keeps large buffers on the
// heap and maps the `megabytes` of it that start-up will touch in one go.
void prepareStartupMemory(int megabytes);
// Maps `megabytes` more of the heap in one go, ahead of a window that will
// touch them.
void prepareHeap(int megabytes);
}  // namespace vb
