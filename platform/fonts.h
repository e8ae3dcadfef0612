#pragma once
namespace vb {
// Program-wide fonts: SimSun maps to the CJK serif face, which is also the
// face of every control that asks for none; SimHei maps to the CJK sans face.
// Both cover Chinese, so no caption shows empty boxes. Also starts reading
// the machine's font list on a thread of its own (see fonts.cpp).
void initFonts();

namespace fonts {
// Returns once the font list is read. fontconfig reads the environment on the
// reader thread, so whoever changes the environment afterwards waits first.
void waitForList();
}  // namespace fonts
}  // namespace vb
