#pragma once
// Frmzonghe: the comprehensive test window. The shared test frame gives the
// header, cover, clock, scroll bar, the sheet kit and the generate/submit
// flow; this window sets all 46 bank problems on its sheet, each in its frame
// FrameT(k) under the three section headings, shows the 15 a paper draws
// (the others hidden take no room) and hands the answers to the paper's
// scorer.
//
// The sheet is described by families of bank problems, each in a file of its
// own (sheet1to7.cpp, ...); a paper's captions fill it. A paper shows 15 of
// the 46, so their frames wait empty and hidden: the frame builds a problem
// when a paper first shows it and the student reaches it.
#include <array>

#include "comprehensive/paper/zhpaper.h"
#include "shell/paperframe.h"

namespace zh {

using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Frmzonghe : public PaperWindow {
  Q_OBJECT
 public:
  Frmzonghe();
  ~Frmzonghe() override;

  static shell::TestFrameConfig frameConfig();

  // The bank problem's input, with its running number on the paper.
  shell::SolutionInput solutionInput(const QString& window) const override;

 protected:
  void loadSheet() override;
  void SetNull() override;
  void showPaper() override;
  QStringList windowsToUnload() const override;

 private:
  // The families of the sheet, each describing its problems in bank order.
  void buildBank1to7();
  void buildBank8to16();
  void buildBank17to21();
  void buildBank22to29();
  void buildBank30to33();
  void buildBank34to37();
  void buildBank38to46();  // 38 to 40
  void buildBank41to45();
  void buildBank46();
  // Bank problem k in its frame FrameT(k), hidden until a paper draws it:
  // its running number LabBT(k - 1) first on its line, then what `build`
  // puts on.
  void problem(int k, const shell::Sheet::Build& build);

  // FrameT(1..46).
  std::array<vb::Frame*, kProblems + 1> frames_{};
};

// Twips between two problem frames and between a frame and a heading.
inline constexpr double kFrameGap = 400;

// Box i (from 0) of bank problem k, and `count` of its boxes from box i, as
// the bank table numbers them.
inline QString boxOf(int k, int i = 0) { return QString::fromStdString(bankBox(k, i)); }
QStringList boxesOf(int k, int i, int count);

// "解　答" of bank problem k on the sheet: CmdT2(k), opening its solution
// window.
void solution(shell::Sheet& s, int k);

}  // namespace zh
