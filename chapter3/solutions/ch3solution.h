#pragma once
// The frame of the chapter-3 solution windows: each explains the input its
// opener hands it (chapter3/paper/inputs.h), from the chapter-3 paper or the
// comprehensive paper's bank problem.
#include "answers/answer.h"
#include "chapter3/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch3 {

class Ch3Solution : public shell::SolutionFrame {
 public:
  Ch3Solution(const QString& name, const QString& caption, double clientWidth, double clientHeight,
              int bankProblem = 0)
      : SolutionFrame(shell::TestId::Ch3, name, caption, clientWidth, clientHeight, bankProblem) {}
};

}  // namespace ch3
