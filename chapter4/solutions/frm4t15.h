#pragma once
// Worked solution of chapter 4's problem 15: the augmented matrix (alpha1
// alpha2 alpha3 | beta) brought to echelon form with the pivots fixed at
// (1,1) and (2,2), and the three cases read off its last row. The
// comprehensive test explains its bank problem 46, the same problem, in a
// window of this design under a name and caption of its own.
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "chapter4/paper/inputs.h"
#include "shell/solutionframe.h"

namespace ch4 {

class Frm4T15 : public shell::SolutionFrame {
 public:
  Frm4T15();
  void Form_Load() override;

 protected:
  // A window of the same design: its test, name, caption and bank problem.
  Frm4T15(shell::TestId home, const QString& name, const QString& caption, int bankProblem);
  // Everything the window shows of its input's entries.
  void explain();

 private:
  double explainMethod();
  double explainThisProblem(const std::array<std::string, 12>& captions, const t15::Entries& e, double top);
  void conclude(const std::optional<t15::Key>& key, double top);
};

}  // namespace ch4
