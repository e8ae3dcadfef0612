#pragma once
namespace shell {
// Megabytes of heap the start window touches: what the program maps in one
// go as it starts.
inline constexpr int kStartWindowHeapMb = 4;
// What the first test window adds (the sheet's widgets, the second window
// buffer), mapped while the start window shows.
inline constexpr int kTestWindowHeapMb = 6;

// Registers the start window, the about and reading-material windows.
void registerForms();
}  // namespace shell
