#pragma once
// The frame of the chapter-4 solution windows: each explains the input its
// opener hands it (chapter4/paper/inputs.h), from the chapter-4 paper or the
// comprehensive paper's bank problem.
#include "chapter4/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch4 {

class Ch4Solution : public shell::SolutionFrame {
 public:
  Ch4Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(shell::TestId::Ch4, name, caption, clientWidth, clientHeight, bankProblem) {}
};

}  // namespace ch4
