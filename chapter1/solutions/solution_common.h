#pragma once
// What the chapter-1 solution windows Form1 .. Form9, Frm1T10, Frm1T14 and
// Frm1T15 share: the layout of their explanation lines. Each file keeps its
// window in a namespace of its own (the true/false windows share one).
#include <QString>

#include "chapter1/paper/ch1paper.h"  // inversions() and the keys
#include "chapter1/solutions/ch1solution.h"
#include "chapter1/window_text.h"

namespace ch1::sol {

// First line and distance between lines of an explanation (twips).
inline constexpr double kLeft = 360;
inline constexpr double kFirstTop = 300;
inline constexpr double kLineStep = 480;

void registerTrueFalse();  // Form1 .. Form5
void registerForm6();
void registerForm7();
void registerForm8();
void registerForm9();
void registerFrm1T10();
void registerFrm1T14();
void registerFrm1T15();

}  // namespace ch1::sol
