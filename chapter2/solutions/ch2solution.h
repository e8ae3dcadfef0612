#pragma once
// The frame of the chapter-2 solution windows: each explains the input its
// opener hands it (chapter2/paper/inputs.h), from the chapter-2 paper or the
// comprehensive paper's bank problem.
#include "chapter2/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch2 {

class Ch2Solution : public shell::SolutionFrame {
 public:
  Ch2Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(shell::TestId::Ch2, name, caption, clientWidth, clientHeight, bankProblem) {}
};

}  // namespace ch2
