#pragma once
// The frame of the chapter-1 solution windows: a solution window of chapter 1
// whose shared parameters come from chapter 1's record of its source (the
// chapter-1 paper, or the comprehensive paper's bank problem).
#include "shell/solutionframe.h"
#include "algebra/test_state.h"

namespace ch1 {

class Ch1Solution : public shell::SolutionFrame {
 public:
  Ch1Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(alg::TestId::Ch1, name, caption, clientWidth, clientHeight, bankProblem) {}
  // The chapter-1 shared parameter record of the source.
  alg::Ch1Shared& shared() const { return alg::ch1Shared(source()); }
};

}  // namespace ch1
