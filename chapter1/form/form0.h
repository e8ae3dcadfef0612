#pragma once
// Form0: the chapter-1 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems section by section (sheet.h), fills
// it from a generated paper and hands the answers to the paper's scorer.
#include <memory>
#include <vector>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "platform/controls.h"
#include "shell/paperframe.h"

namespace ch1 {

// The frame of a test window that shows one chapter paper.
using PaperWindow = shell::PaperFrame<Paper, &generate, &score, &solutionInput>;

class Form0 : public PaperWindow {
  Q_OBJECT
 public:
  Form0();
  ~Form0() override;

  // Names and numbers that set this window apart from the other tests.
  static shell::TestFrameConfig frameConfig();

  // Solution buttons and the windows they open, in problem order.
  struct Solution {
    QString button;
    QString window;
  };
  static const std::vector<Solution>& solutions();

 protected:
  void loadSheet() override;
};

}  // namespace ch1
