#pragma once
// The frame of the chapter-5 solution windows: each explains the input its
// opener hands it (chapter5/paper/inputs.h), from the chapter-5 paper or the
// comprehensive paper's bank problem.
#include "chapter5/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch5 {

class Ch5Solution : public shell::SolutionFrame {
 public:
  Ch5Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(shell::TestId::Ch5, name, caption, clientWidth, clientHeight, bankProblem) {}
};

}  // namespace ch5
