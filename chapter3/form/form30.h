#pragma once
// Form30: the chapter-3 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to8.cpp, ...): build at construction, load for the design texts,
// draw after the paper's captions are on the sheet. A problem's pieces are
// made only when the student first needs them, so a draw passes over a
// problem still waiting and problemBuilt() draws it once it is made.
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

  // The solution window of problem k (1..15).
  static QString solutionWindow(int problem);

 protected:
  void loadSheet() override;
  void showPaper() override;
  void problemBuilt(vb::Frame* frame) override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to8();
  void buildProblems9to13();
  void buildProblems14to15();
  void buildProblems16to17();
  void buildProblem18();
  void loadProblems16to17();
  void loadProblem18();
  void drawProblem16();
  void drawProblem17();
  void drawProblem18();
  void drawProblem18Figure();

  // Pieces a paper draws, kept as they are built: problem 16's stacked
  // planes, of which it shows one, and problem 17's two figures.
  std::vector<QWidget*> t16Planes_;
  vb::PictureBox *t17Before_ = nullptr, *t17After_ = nullptr;
  // The corners of problem 18's figure on the last paper that drew it.
  std::optional<std::array<QPointF, 4>> t18Figure_;

  // "解　答" of problem k: CmdT2(k), opening its solution window.
  void solution(int problem);

};

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch3
