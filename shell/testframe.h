#pragma once
// The frame the six test windows share, in three parts: the header band
// (headerband.h), the sheet with its scrolling and keyboard (sheetwindow.h),
// and here the flow of a paper: generate, answer, submit once with
// confirmation, score, the report rebuilt, the submission handed on.
// A test window derives from it, describes its problems on the sheet and
// supplies the hooks, declared below in the order the flow calls them; the
// names and numbers that differ between the tests come in a TestFrameConfig.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "answers/answer.h"
#include "platform/clock.h"
#include "shell/headerband.h"
#include "shell/sheetwindow.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"
#include "shell/testconfig.h"

namespace shell {

// Runs once a paper is scored, with the window and its submission (the
// records store it when a student is logged in). None by default.
using ScoredHook = std::function<void(QWidget* window, const Submission& submission)>;
void setScoredHook(ScoredHook hook);

class TestFrame : public SheetWindow {
  Q_OBJECT
 public:
  explicit TestFrame(const TestFrameConfig& config);
  ~TestFrame() override;

  // The student the header shows and each submission names: handed over by
  // the opener before the window loads; nobody (empty) unless handed.
  void setStudent(const Student& student) { student_ = student; }
  const Student& student() const { return student_; }
  void Form_Load() override;
  // The band follows the window's width before the sheet follows the band.
  void Form_Resize() override;

  // The header buttons' handlers.
  void generate();
  void submit();
  void openReport();
  void Timer1_Timer();

  bool paperGenerated() const { return generated_; }
  bool scored() const { return scored_; }
  // The last paper submitted in this window; nullptr before the first.
  const Submission* lastSubmission() const { return submission_ ? &*submission_ : nullptr; }
  // A paper is being answered and some answer box holds text.
  bool unsubmittedAnswers() const;
  // Every answer box of the sheet by name, as typed.
  ans::Answers answers() const;

  const HeaderBand& band() const { return band_; }
  // The input the paper produced for the solution window `window`, which the
  // sheet's button hands to it; none by default.
  virtual SolutionInput solutionInput(const QString& window) const {
    Q_UNUSED(window);
    return {};
  }

 protected:
  // Hooks of the test window, in the order load, generate and submit call
  // them.
  // At load, before the sheet is laid out: design states of the sheet's own
  // controls.
  virtual void loadSheet() {}
  // Before the generators: clear what the last paper left.
  virtual void resetPaper() {}
  // Empty and whiten the answer boxes (by default every box of the sheet).
  virtual void SetNull();
  // Draw the paper: every generator, in the test's order, its captions onto
  // the sheet and what the window shows of it besides (the sheet then runs
  // its problems' draws).
  virtual void drawPaper() = 0;
  // Score the answers; the frame colours the marked boxes, hands the points
  // on in the submission and shows the total.
  virtual ans::Score scorePaper(const ans::Answers& answers) = 0;
  // Windows this test's generate unloads besides the sheet's solution
  // windows (proof windows; the report where the test unloads it).
  virtual QStringList windowsToUnload() const { return {}; }

  // Closing over a paper with typed, unsubmitted answers asks first.
  void closeEvent(QCloseEvent* e) override;

  // The paper's token and the copy submit checks it against.
  double TestToken = 0;
  int TestTokenCopy = 0;

 private:
  // The report of the submission, loaded (a loaded one is returned as it is).
  vb::Form* loadReport();
  void refreshReport();

  HeaderBand band_;
  clk::Timer* Timer1 = nullptr;
  QString StartTime;  // time of day of the last generate
  bool generated_ = false;
  bool scored_ = false;
  Student student_;
  // Of the running paper: when it was generated (milliseconds on the
  // program's monotonic clock, which survives midnight; and as a date and
  // time) and the seed it was drawn from.
  long long startMs_ = 0;
  QString testDate_;
  std::uint64_t seed_ = 0;
  std::optional<Submission> submission_;
};

}  // namespace shell
