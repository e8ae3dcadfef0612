#pragma once
// The design names SimSun for its formulas and captions; the program draws
// them with the CJK serif face that Debian ships (fonts-noto-cjk).

#include <QString>

namespace fx {

// The CJK serif face: "Noto Serif CJK SC".
QString serifFamily();

// Maps "宋体" and "SimSun" to the serif face. Safe to call more than once.
void installFontSubstitutions();

}  // namespace fx
