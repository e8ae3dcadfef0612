#pragma once
// The frame of the chapter-5 solution windows: a solution window of chapter 5
// whose shared parameters come from chapter 5's record of its source (the
// chapter-5 paper, or the comprehensive paper's bank problem).
#include "shell/solutionframe.h"
#include "algebra/test_state.h"

namespace ch5 {

class Ch5Solution : public shell::SolutionFrame {
 public:
  Ch5Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(alg::TestId::Ch5, name, caption, clientWidth, clientHeight, bankProblem) {}
  // The chapter-5 shared parameter record of the source.
  const alg::Ch5Shared& shared() const { return alg::ch5Shared(source()); }
  // Caption of a label of the chapter-5 test window; the fallback while
  // Form50 is not loaded (it is never created by looking).
  static QString form50(const QString& label, const QString& fallback = QString()) {
    return captionOf(QStringLiteral("Form50"), label, fallback);
  }
};

}  // namespace ch5
