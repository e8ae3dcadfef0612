#pragma once
// Form50: the chapter-5 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to5.cpp, ...): each problem with what a paper draws in it besides
// its captions. The frame builds a problem's pieces when the student first
// needs them and draws the paper into them; the window itself only shows
// the variant of problem 18 a paper draws.
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "platform/controls.h"
#include "shell/paperframe.h"

namespace ch5 {

// The frame of a test window that shows one chapter paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form50 : public PaperWindow {
  Q_OBJECT
 public:
  Form50();
  ~Form50() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

 protected:
  void loadSheet() override;
  void showPaper() override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to5();
  void buildProblems6to10();
  void buildProblems11to13();
  void buildProblems14to15();
  void buildProblems16to17();
  void buildProblem18();
  void loadProblem18();
  void drawProblem18();

  // What the statements of variants 3 and 5 of problem 18 show, as the last
  // paper that drew the variant chose (the design's before): the statement,
  // and variant 5's first with its numbers (empty: as built).
  int t18Statement3_ = 2, t18Statement5_ = 0;
  QString t18Markup5_;
};

// "解　答" of problem k on the sheet: CmdT2(k), opening its solution window.
void solution(shell::Sheet& s, int problem);

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch5
