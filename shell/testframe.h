#pragma once
// The frame the six test windows share: the header band with the generate,
// submit and report buttons, the student labels, the total and the clock; the
// cover over the sheet; the long sheet with its scroll bar and wheel; and the
// flow of a paper: generate, answer, submit once with confirmation, score.
// A test window derives from it, builds its problems into `Frame1` and
// supplies the hooks; the names and numbers that differ between the tests
// come in a TestFrameConfig.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

#include "clock.h"
#include "controls.h"
#include "form.h"
#include "test_state.h"

namespace shell {

struct TestFrameConfig {
  QString formName;          // "Form0"
  QString caption;           // window caption, also the title label's text
  QString titleName;         // "Label6"
  double headerHeight = 1575;
  QString generateName = QStringLiteral("Command1");
  QString submitName = QStringLiteral("Command2");
  QString reportName = QStringLiteral("Command15");
  QString totalCaptionName = QStringLiteral("Label12");
  QString totalName = QStringLiteral("Label34");
  QString classCaptionName = QStringLiteral("Label15");
  QString idCaptionName = QStringLiteral("Label8");
  QString nameCaptionName = QStringLiteral("Label11");
  QString confirmTitle;      // "线性代数第1章自测题"
  QString scrollName = QStringLiteral("VScroll1");
  int scrollMin = 0;
  int scrollSmall = 100;
  int scrollLarge = 300;
  int scrollInitial = 100;
  QString reportForm;        // "Form13"
  bool tokenAfterSeed = false;  // chapter 1 draws its token from the fresh seed
  alg::TestId test = alg::TestId::Ch1;
};

// The current user (never set by any window; shown in the header) and what
// the test windows write for the records component.
struct CurrentUser {
  QString StuID, StuName, StuClass;
  QString TestDate, SubmitDate;
  int TestScore = 0;
};
CurrentUser& currentUser();

// Elapsed-time text of the clocks: HH:MM:SS, two digits each below 100 hours.
QString elapsedText(qint64 seconds);

class TestFrame : public vb::Form {
  Q_OBJECT
 public:
  explicit TestFrame(const TestFrameConfig& config);

  const TestFrameConfig& config() const { return config_; }
  void Form_Load() override;

  // The header buttons' handlers.
  void generate();
  void submit();
  void openReport();
  void Timer1_Timer();
  void scrollChange();

  bool paperGenerated() const { return generated_; }
  bool scored() const { return scored_; }

  // Fits the scroll range to the sheet: its lowest control can be brought
  // into view and no further (the sheet's own length decides).
  void fitScrollRange();

 protected:
  // Hooks of the test window, in the order generate and submit call them.
  // Before the generators: clear keys and points of the record.
  virtual void resetPaper() {}
  // Empty and whiten the answer boxes, hide and disable the solution buttons.
  virtual void SetNull() = 0;
  // Draw the paper: every generator, in the test's order.
  virtual void drawPaper() = 0;
  // Score, colour the boxes, fill the test's record; returns the total.
  virtual int scorePaper() = 0;
  // Show (or hide) and enable (or disable) the solution buttons.
  virtual void setSolutionButtons(bool visible, bool enabled) = 0;
  // Windows this test's generate unloads (solution, proof, report windows).
  virtual QStringList windowsToUnload() const { return {}; }

  // Makes a click on `w` hand the focus to the scroll bar, so that the wheel
  // scrolls the sheet.
  void focusOnClick(vb::Label* w);
  void focusOnClick(vb::Frame* w);

  // Enter in box i moves the focus to box i + 1 of the chain (optional).
  void setEnterChain(const std::vector<vb::TextBox*>& chain);

  alg::TestRecord& record() { return alg::testRecord(config_.test); }

  // Controls of the frame, under their names in the config.
  vb::Frame* Picture1 = nullptr;  // header band
  vb::Label* titleLabel = nullptr;
  vb::CommandButton* generateButton = nullptr;
  vb::CommandButton* submitButton = nullptr;
  vb::CommandButton* reportButton = nullptr;
  vb::Label* LblID = nullptr;
  vb::Label* LblName = nullptr;
  vb::Label* LblClass = nullptr;
  vb::Label* totalLabel = nullptr;
  vb::Label* Label98 = nullptr;   // clock
  vb::Frame* Picture2 = nullptr;  // cover
  vb::Frame* Frame1 = nullptr;    // the sheet
  vb::VScrollBar* scrollBar = nullptr;
  clk::Timer* Timer1 = nullptr;

  double TestToken = 0;
  int TestTokenCopy = 0;
  QString StartTime;  // time of day of the last generate

 private:
  void layoutAtLoad();
  TestFrameConfig config_;
  bool generated_ = false;
  bool scored_ = false;
};

// The pictures of the frame, drawn: the header band and the cover.
QPixmap headerPicture(const QString& title, QSize size);
QPixmap coverPicture(const QString& title, QSize size);

}  // namespace shell
