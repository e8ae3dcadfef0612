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
// the 46, so the window starts with the 46 frames empty and builds a
// problem's frame the first time a paper draws it.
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

  void buildWholeSheet() override;
  // The problems every paper so far has drawn.
  void buildAsAtOnce() override;
  // Whether bank problem k's frame holds its problem yet.
  bool built(int k) const { return built_[static_cast<std::size_t>(k)]; }
  // The bank problem's input, with its running number on the paper.
  shell::SolutionInput solutionInput(const QString& window) const override;

 protected:
  void loadSheet() override;
  void SetNull() override;
  void showPaper() override;
  QStringList windowsToUnload() const override;

 private:
  // The families of the sheet. Each walks its problems in order: at
  // construction beginProblem() makes their empty frames, later it lets the
  // one being built through.
  void buildBank1to7();
  void buildBank8to16();
  void buildBank17to21();
  void buildBank22to29();
  void buildBank30to33();
  void buildBank34to37();
  void buildBank38to46();  // 38 to 40
  void buildBank41to45();
  void buildBank46();
  // At construction: makes the empty frame FrameT(k) of bank problem k,
  // `before` twips under the last one. When problem k is being built: starts
  // its frame with its running number LabBT(k - 1) first on its line. Whether
  // the problem's pieces are to be built now.
  bool beginProblem(int k, double before);
  // Builds bank problem k into its frame, once.
  void build(int k);
  // Enter in box i hands the focus to the first later box that takes it.
  void passEnterOn(int i);
  // "解　答" of bank problem k: CmdT2(k), opening its solution window.
  void solution(int k);
  // The count boxes of bank problems 38 (TxtT2(96)) and 39 (TxtT2(128)) lock
  // the boxes their count leaves without use, once built.
  void watchCountBoxes(int k);

  // FrameT(1..46), as beginProblem made them.
  std::array<vb::Frame*, kProblems + 1> frames_{};
  std::array<bool, kProblems + 1> built_{};
  std::array<bool, kProblems + 1> drawn_{};  // by some paper
  int building_ = -1;  // the problem being built; -1 while making the frames
};

// Twips between two problem frames and between a frame and a heading.
inline constexpr double kFrameGap = 400;

}  // namespace zh
