#pragma once
// Form50: the chapter-5 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems, fills it from a generated paper
// and hands the answers to the paper's scorer.
//
// The sheet is described by groups of problems, each in a file of its own
// (sheet1to5.cpp, ...): build at construction (a problem's pieces when the
// student first needs them), load for the design texts, draw after the
// paper's captions are on the sheet.
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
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

  // The solution window of problem k (1..15).
  static QString solutionWindow(int problem);

 protected:
  void loadSheet() override;
  void showPaper() override;
  void problemBuilt(vb::Frame* frame) override;
  QStringList windowsToUnload() const override;

 private:
  // The groups of the sheet.
  void buildProblems1to5();
  void buildProblems6to10();
  void buildProblems11to13();
  void buildProblems14to15();
  void buildProblems16to17();
  void buildProblem18();
  void loadProblems16to17();
  void loadProblem18();
  void drawProblems16to17();
  void drawProblem18();
  // Bring the pieces built so far to the question and the statements last
  // chosen (by the design or the paper).
  void showQuestion16();
  void showStatement18_3();
  void showStatement18_5();

  // Pieces a paper shows or hides, kept as they are built: problem 16's
  // questions and their note, the three pictures of 16 and 17, and the
  // alternative statements of problem 18's variants 3 and 5. Each stays
  // empty until its problem is built.
  std::vector<QWidget*> t16Questions_;
  vb::PictureBox *t16Before_ = nullptr, *t16After_ = nullptr, *t17Curve_ = nullptr;
  std::vector<QWidget*> t18Similar_;
  fx::FormulaView *t18Symmetric_ = nullptr, *t18Adjugate_ = nullptr;
  // What they were last asked to show, for a problem built after that: the
  // kind of problem 16's question, the statement of variant 3 and that of
  // variant 5 with its markup; -1 (and empty): as built.
  int t16Kind_ = -1;
  int t18Statement3_ = -1, t18Statement5_ = -1;
  QString t18Markup5_;

  // "解　答" of problem k: CmdT2(k), opening its solution window.
  void solution(int problem);
};

using shell::kAfterHeading;
using shell::kProblemGap;
using shell::kSectionGap;

}  // namespace ch5
