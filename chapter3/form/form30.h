#pragma once
// Form30: the chapter-3 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to8.cpp, ...): each problem with what a paper draws in it besides
// its captions. The frame builds a problem's pieces when the student first
// needs them and draws the paper into them; the window itself only shows
// the variant of problem 18 a paper draws.
#include <QPointF>
#include <array>
#include <memory>
#include <optional>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "shell/paperframe.h"

namespace ch3 {

// The frame of a test window that shows one chapter paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form30 : public PaperWindow {
  Q_OBJECT
 public:
  Form30();
  ~Form30() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

 protected:
  void loadSheet() override;
  void showPaper() override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to8();
  void buildProblems9to13();
  void buildProblems14to15();
  void buildProblems16to17();
  void buildProblem18();
  void loadProblem18();
  void drawProblem18();
  void drawProblem18Figure();

  // The corners of problem 18's figure on the last paper that drew it.
  std::optional<std::array<QPointF, 4>> t18Figure_;
};

// "解　答" of problem k on the sheet: CmdT2(k), opening its solution window.
void solution(shell::Sheet& s, int problem);

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch3
