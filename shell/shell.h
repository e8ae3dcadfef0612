#pragma once
namespace shell {
// Megabytes of heap the start window touches: what the program maps in one
// go as it starts (a test window maps its own as it opens).
inline constexpr int kStartWindowHeapMb = 4;

// Registers the start window, the about and reading-material windows.
void registerForms();
}  // namespace shell
