#pragma once
namespace vb {
// Program-wide fonts: SimSun maps to the CJK serif face, the rest of the
// interface uses the CJK sans face, so no caption shows empty boxes.
void initFonts();
}  // namespace vb
