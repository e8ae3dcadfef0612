#pragma once
// The frame of the chapter-3 solution windows: a solution window of chapter 2
// whose shared parameters come from chapter 2's record of its source (the
// chapter-3 paper, or the comprehensive paper's bank problem).
#include "shell/solutionframe.h"
#include "algebra/test_state.h"

namespace ch3 {

class Ch3Solution : public shell::SolutionFrame {
 public:
  Ch3Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(alg::TestId::Ch3, name, caption, clientWidth, clientHeight, bankProblem) {}
  // The chapter-3 shared parameter record of the source.
  const alg::Ch3Shared& shared() const { return alg::ch3Shared(source()); }
  // Caption of a label of the chapter-3 test window; the fallback while
  // Form30 is not loaded (it is never created by looking).
  static QString form30(const QString& label, const QString& fallback = QString()) {
    return captionOf(QStringLiteral("Form30"), label, fallback);
  }
};

}  // namespace ch3
