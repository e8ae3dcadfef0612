#pragma once
// The question sheet of Form0, section by section (sheet1to5.cpp, ...), one
// function a problem: what each problem shows, its answer boxes, its
// solution button and the hidden labels that keep its key.
#include <functional>
#include <vector>

#include "chapter1/window_text.h"
#include "shell/sheet.h"
#include "shell/testframe.h"

namespace ch1::sheet {

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;
using Align = shell::Sheet::Align;

// The sections, each under its heading. A problem in a frame of its own
// (10, 14 to 18) is built when the student first needs it. Problem 18 stacks
// its pictures PictureJHT(0..8); drawPicture shows the paper's.
void problems1to5(shell::Sheet& s);
void problems6to10(shell::Sheet& s);
void problems11to15(shell::Sheet& s);
void problems16to18(shell::Sheet& s, const shell::Sheet::Draw& drawPicture);

// "解　答" of a problem: the button and the window it opens (Form0::solutions()).
void solution(shell::Sheet& s, const char* button);

}  // namespace ch1::sheet
