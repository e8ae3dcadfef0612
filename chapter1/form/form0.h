#pragma once
// Form0: the chapter-1 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems section by section, each in a
// file of its own (sheet1to5.cpp, ...), fills it from a generated paper and
// hands the answers to the paper's scorer.
#include <memory>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "platform/controls.h"
#include "shell/paperframe.h"

namespace ch1 {

// The frame of a test window that shows one chapter paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form0 : public PaperWindow {
  Q_OBJECT
 public:
  Form0();
  ~Form0() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

 protected:
  void loadSheet() override;

 private:
  // The sections of the sheet.
  void buildProblems1to5();
  void buildProblems6to10();
  void buildProblems11to15();
  void buildProblems16to18();
};

// "解　答" of problem k on the sheet, named `button` as the design names it:
// it opens the problem's solution window.
void solution(shell::Sheet& s, const char* button, int problem);

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch1
