#pragma once
// HeaderBand: the band across the top of a test window: the title, the
// generate, submit and report buttons, the student's class, number and name,
// the total and the clock. The test frame makes one and shows through it
// what its paper flow has reached; the band itself decides nothing.
#include <QPointF>
#include <QString>
#include <vector>

#include "platform/controls.h"
#include "shell/pictures.h"
#include "shell/submission.h"

namespace shell {

struct TestFrameConfig;

// Elapsed-time text of the clocks: HH:MM:SS, two digits each below 100 hours.
QString elapsedText(qint64 seconds);

class HeaderBand {
 public:
  // The band's controls in `window`, under the names `config` gives them.
  HeaderBand(QWidget* window, const TestFrameConfig& config);

  // Spreads the band over a window `width` twips wide: the title centred,
  // the clock kept clear of it. Narrower than the design screen, the
  // buttons and the score go to a row of their own under the student's
  // fields, so that every control stays inside the window.
  void layout(double width);
  // The narrowest window the band fits, and its height there (twips).
  double minimumWidth() const;
  double narrowHeight() const;
  // The rows of the window the band takes, in pixels, from the top.
  int bottom() const { return Picture1->y() + Picture1->height(); }

  // What the flow has reached: no paper yet (generate), a paper being
  // answered (submit) or a paper scored (generate, report).
  enum class Stage { Ready, Answering, Scored };
  void showStage(Stage stage);
  void showStudent(const Student& student);
  // The total after a submission; empty while a paper is answered.
  void showTotal(const QString& total);
  void showElapsed(qint64 seconds);

  // The buttons in their reading order.
  std::vector<QWidget*> buttons() const { return {generateButton, submitButton, reportButton}; }
  vb::Frame* Picture1 = nullptr;  // the band
  vb::Label* titleLabel = nullptr;
  vb::CommandButton* generateButton = nullptr;
  vb::CommandButton* submitButton = nullptr;
  vb::CommandButton* reportButton = nullptr;
  vb::Label* LblID = nullptr;
  vb::Label* LblName = nullptr;
  vb::Label* LblClass = nullptr;
  vb::Label* totalLabel = nullptr;
  vb::Label* Label98 = nullptr;  // the clock

 private:
  double height_;  // twips
  // The buttons and the score, which move as one block, at their design
  // places (twips).
  std::vector<std::pair<QWidget*, QPointF>> moving_;
};

}  // namespace shell
