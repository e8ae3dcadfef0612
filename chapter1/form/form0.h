#pragma once
// Form0: the chapter-1 test window. The shared test frame gives the header,
// cover, clock, scroll bar, the sheet kit and the generate/submit flow; this
// window describes its sheet of 18 problems section by section, fills it from
// a generated paper and hands the answers to the paper's scorer.
#include <memory>
#include <vector>

#include "ch1paper.h"
#include "controls.h"
#include "testframe.h"

namespace ch1 {

class JhtPicture;

class Form0 : public shell::TestFrame {
  Q_OBJECT
 public:
  Form0();
  ~Form0() override;

  // The paper on the sheet; nullptr before the first generate.
  const Paper* paper() const { return paper_.get(); }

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
  void drawPaper() override;
  ans::Score scorePaper(const ans::Answers& answers) override;
  QStringList windowsToUnload() const override;

 private:
  void buildTrueFalse();
  void buildFillIn();
  void buildComputation();
  void buildGeometry();
  void solution(const QString& button);

  std::unique_ptr<Paper> paper_;
  vb::ControlArray<JhtPicture> PictureJHT;
};

}  // namespace ch1
