#pragma once
// The frame of the chapter-4 solution windows: a solution window of chapter 4
// whose shared parameters come from chapter 4's record of its source (the
// chapter-4 paper, or the comprehensive paper's bank problem).
#include "shell/solutionframe.h"
#include "algebra/test_state.h"

namespace ch4 {

class Ch4Solution : public shell::SolutionFrame {
 public:
  Ch4Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(alg::TestId::Ch4, name, caption, clientWidth, clientHeight, bankProblem) {}
  // The chapter-4 shared parameter record of the source.
  const alg::Ch4Shared& shared() const { return alg::ch4Shared(source()); }
  // Caption of a label of the chapter-4 test window; the fallback while
  // Form40 is not loaded (it is never created by looking).
  static QString form40(const QString& label, const QString& fallback = QString()) {
    return captionOf(QStringLiteral("Form40"), label, fallback);
  }
};

}  // namespace ch4
