#pragma once
// The worked-solution windows of problems 1 to 8: the true/false ones in one
// file, the fill-in ones in another.
#include <QString>

#include "chapter3/solutions/ch3solution.h"

namespace ch3 {

void registerTrueFalseSolutions();  // Frm3T1 .. Frm3T5; 2, 4, 5 also bank problems 5, 6, 7
void registerFillInSolutions();     // Frm3T6 .. Frm3T8; 6, 7 also bank problems 22, 23

namespace t1to8 {
// Layout of the explanation lines (twips).
inline constexpr double kLeft = 360;
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;
inline double row(int i) { return kFirstTop + i * kLineStep; }
// Distance of a subscript below the line's top.
inline constexpr double kSubShift = 120;

}  // namespace t1to8

}  // namespace ch3
