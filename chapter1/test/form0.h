#pragma once
// Form0: the chapter-1 test window. The shared test frame gives the header,
// cover, clock, scroll bar and the generate/submit flow; this window adds the
// sheet of 18 problems, fills it from a generated paper and scores it.
#include <QFont>
#include <QHash>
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

  void Form_Load() override;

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
  void SetNull() override;
  void drawPaper() override;
  int scorePaper() override;
  void setSolutionButtons(bool visible, bool enabled) override;
  QStringList windowsToUnload() const override;

 private:
  struct Sheet;
  void buildSheet();
  void layoutSheet();
  vb::TextBox* box(const QString& name) const;

  std::unique_ptr<Sheet> sheet_;
  std::unique_ptr<Paper> paper_;
  QHash<QString, QLabel*> labels_;  // labels the generators fill, by name
  QHash<QString, vb::TextBox*> boxes_;
  std::vector<vb::CommandButton*> solutionButtons_;
  vb::ControlArray<JhtPicture> PictureJHT;
};

}  // namespace ch1
