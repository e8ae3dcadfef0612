#pragma once
// What the chapter-1 solution windows Form1 .. Form9, Frm1T10, Frm1T14 and
// Frm1T15 share: the layout of their explanation lines. Each file keeps its
// windows in a namespace of its own.
#include <QString>

#include "chapter1/paper/ch1paper.h"  // inversions() and the keys
#include "chapter1/solutions/ch1solution.h"
#include "chapter1/window_text.h"

namespace ch1::sol {

// First line and distance between lines of an explanation (twips).
inline constexpr double kLeft = 360;
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;

void registerProblems1to5();
void registerProblems6to9();
void registerProblems10to15();

}  // namespace ch1::sol
