#pragma once
// The design names SimSun for its formulas and captions; the program draws
// them with the CJK serif face that Debian ships (fonts-noto-cjk).

namespace fx {

// Maps "宋体" and "SimSun" to "Noto Serif CJK SC". Safe to call more than once.
void installFontSubstitutions();

}  // namespace fx
