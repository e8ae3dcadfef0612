#pragma once
// The frame of the chapter-1 solution windows: each explains the input its
// opener hands it (chapter1/paper/inputs.h), from the chapter-1 paper or the
// comprehensive paper's bank problem.
#include "chapter1/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch1 {

class Ch1Solution : public shell::SolutionFrame {
 public:
  Ch1Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(shell::TestId::Ch1, name, caption, clientWidth, clientHeight, bankProblem) {}
};

}  // namespace ch1
