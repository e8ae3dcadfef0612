#pragma once
// Form40: the chapter-4 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to7.cpp, ...): build at construction, load for the design texts,
// draw after the paper's captions are on the sheet.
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

  // The solution window behind the button of frame k (1..15): frame 11
  // holds problem 12 and frame 12 problem 11.
  static QString solutionWindow(int frame);

  // Answer box TxtT2(i).
  vb::TextBox* answerBox(int i) const;

 protected:
  void loadSheet() override;
  void showPaper() override;
  void problemBuilt(vb::Frame* frame) override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to7();
  void buildProblems8to11();
  void buildProblems12to14();
  void buildProblems15to17();
  void buildProblem18();
  void loadProblems15to17();
  void loadProblem18();
  void drawProblems15to17();
  void drawProblem18();

  // The stacked pictures of problems 16 and 17, of which a paper shows one.
  std::vector<QWidget*> t16Pictures_, t17Pictures_;

  // "解　答" of frame k: CmdT2(k), opening the solution window of the
  // problem the frame holds.
  void solution(int frame);
};

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch4
