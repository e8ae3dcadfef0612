#pragma once
// The frame of the chapter-2 solution windows: a solution window of chapter 2
// whose shared parameters come from chapter 2's record of its source (the
// chapter-2 paper, or the comprehensive paper's bank problem).
#include "shell/solutionframe.h"
#include "algebra/test_state.h"

namespace ch2 {

class Ch2Solution : public shell::SolutionFrame {
 public:
  Ch2Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(alg::TestId::Ch2, name, caption, clientWidth, clientHeight, bankProblem) {}
  // The chapter-2 shared parameter record of the source.
  const alg::Ch2Shared& shared() const { return alg::ch2Shared(source()); }
  // Caption of a label of the chapter-2 test window; the fallback while
  // Form20 is not loaded (it is never created by looking).
  static QString form20(const QString& label, const QString& fallback = QString()) {
    return captionOf(QStringLiteral("Form20"), label, fallback);
  }
};

}  // namespace ch2
