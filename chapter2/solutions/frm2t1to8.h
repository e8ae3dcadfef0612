#pragma once
// What the solution windows of problems 1 to 8 share: the measures of their
// explanation lines.
#include <QString>
#include <QStringList>

#include "chapter2/solutions/ch2solution.h"
#include "platform/controls.h"

namespace ch2::sol {

using ch2::Ch2Solution;

// First line and distance between lines of an explanation (twips).
inline constexpr double kLeft = 360;
inline constexpr double kTop = 300;
inline constexpr double kStep = 480;

void registerTrueFalse();  // Frm2T1 .. Frm2T4, Frm2t5
void registerFillIn();     // Frm2T6 .. Frm2T8

}  // namespace ch2::sol
