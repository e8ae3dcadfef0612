#pragma once
// Form20: the chapter-2 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to8.cpp, ...); the frame builds each problem's pieces when the
// student first reaches it and writes the paper's captions into them.
#include <memory>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "platform/controls.h"
#include "shell/paperframe.h"

namespace ch2 {

// The frame of a test window that shows one chapter paper; its solution
// buttons hand their windows what solutionInput makes of that paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form20 : public PaperWindow {
  Q_OBJECT
 public:
  Form20();
  ~Form20() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

 protected:
  void loadSheet() override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to8();
  void buildProblems9to11();
  void buildProblems12to15();
  void buildProblems16to18();
};

// "解　答" of problem k on the sheet: CmdT2(k), opening its solution window.
void solution(shell::Sheet& s, int problem);

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch2
