#pragma once
namespace vb {
// What every process showing the program's windows sets up once its
// QApplication exists: the fonts (fonts.h), Qt's texts in Chinese
// (translations.h) and painting on the calling thread.
void initApplication();

// Called first in main, before any window exists: keeps large buffers on the
// heap and maps the `megabytes` of it that start-up will touch in one go.
// The `reserveMegabytes` after them are kept for the first window opened
// later.
void prepareStartupMemory(int megabytes, int reserveMegabytes = 0);
// Starts mapping the reserve on a thread of its own; called once the start
// window is drawn, so that the thread does not compete with its drawing.
void startHeapReserve();
// For a window about to touch the reserve: starts mapping it if nothing has
// yet, or without a reserve maps `megabytes` now.
void useHeapReserve(int megabytes);
// Maps `megabytes` more of the heap in one go, ahead of a window that will
// touch them.
void prepareHeap(int megabytes);
}  // namespace vb
