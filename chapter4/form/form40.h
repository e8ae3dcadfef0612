#pragma once
// Form40: the chapter-4 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to7.cpp, ...): each problem with what a paper draws in it besides
// its captions. The frame builds a problem's pieces when the student first
// needs them and draws the paper into them; the window itself only shows
// the variant of problem 18 a paper draws.
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "platform/controls.h"
#include "shell/paperframe.h"

namespace ch4 {

// The frame of a test window that shows one chapter paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form40 : public PaperWindow {
  Q_OBJECT
 public:
  Form40();
  ~Form40() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

 protected:
  void loadSheet() override;
  void showPaper() override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to7();
  void buildProblems8to11();
  void buildProblems12to14();
  void buildProblems15to17();
  void buildProblem18();
  void loadProblem18();
  void drawProblem18();
};

// The boxes of problem 11 (and bank problem 38), the rank's first: the rank
// typed greys the places of the set and of the expressions it leaves
// without use.
void greyByRank(shell::Sheet& s, const QStringList& boxes);
// The boxes of problem 12 (and bank problem 39), the count's first, then the
// three basis vectors and the particular solution: the count typed greys
// the third vector or frees it.
void greyByCount(shell::Sheet& s, const QStringList& boxes);

// "解　答" of frame k on the sheet: CmdT2(k), opening the solution window of
// the problem the frame holds.
void solution(shell::Sheet& s, int frame);

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch4
