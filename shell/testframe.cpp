#include "shell/testframe.h"

#include <QCloseEvent>

#include "platform/core/rng.h"
#include "platform/msgbox.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "shell/reportframe.h"
#include "shell/shell.h"

namespace shell {

namespace {
constexpr double kLeastSheet = 3600;  // twips

ScoredHook& scoredHook() {
  static ScoredHook h;
  return h;
}
}  // namespace

void setScoredHook(ScoredHook hook) { scoredHook() = std::move(hook); }

TestFrame::TestFrame(const TestFrameConfig& config) : SheetWindow(config), band_(this, config) {
  setCaption(config.caption);
  setHeader(band_.Picture1, band_.buttons());
  Timer1 = new clk::Timer(this, 120);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(band_.generateButton, &QPushButton::clicked, this, &TestFrame::generate);
  connect(band_.submitButton, &QPushButton::clicked, this, &TestFrame::submit);
  connect(band_.reportButton, &QPushButton::clicked, this, &TestFrame::openReport);
  connect(Timer1, &clk::Timer::Timer_Timer, this, &TestFrame::Timer1_Timer);
  sheet_ = std::make_unique<Sheet>(this, Frame1, config.sheet);
}

TestFrame::~TestFrame() = default;

void TestFrame::Form_Load() {
  const double sw = twips::screenWidth(), sh = twips::screenHeight();
  twips::place(this, 0, 0, sw, sh - 450);
  // The narrowest band, and under it a few lines of the sheet and the bar
  // that scrolls it sideways.
  setMinimumSize(twips::toPx(band_.minimumWidth()), twips::toPx(band_.narrowHeight() + kLeastSheet));
  band_.layout(sw);
  coverSheet();
  Timer1->setEnabled(false);
  band_.showStage(HeaderBand::Stage::Ready);
  band_.showElapsed(0);
  band_.showStudent(student_);
  loadSheet();
  layOutSheet();
  // Where the focus goes when the window is first active.
  band_.generateButton->setFocus(Qt::OtherFocusReason);
}

void TestFrame::Form_Resize() {
  band_.layout(twips::width(this));
  SheetWindow::Form_Resize();
}

void TestFrame::SetNull() {
  for (vb::TextBox* t : sheet_->boxes()) {
    vb::setBackColor(t, kBoxWhite);
    // A box already empty, with nothing to undo, is as a new one.
    if (!t->text().isEmpty() || t->isUndoAvailable() || t->isRedoAvailable()) t->setText(QString());
  }
}

void TestFrame::generate() {
  setSolutionButtons(false, false);
  if (config().tokenAfterSeed) {
    seed_ = rnd::randomize();
    testDate_ = clk::dateTimeText();
    TestToken = rnd::rndInt(10000, 0);
  } else {
    TestToken = rnd::rndInt(10000, 0);
    seed_ = rnd::randomize();
    testDate_ = clk::dateTimeText();
  }
  TestTokenCopy = static_cast<int>(TestToken);
  clearMarks();
  resetPaper();
  uncover();
  SetNull();
  drawPaper();
  sheet_->paperShown();
  band_.showStage(HeaderBand::Stage::Answering);
  Timer1->setEnabled(true);
  StartTime = clk::timeText();
  startMs_ = clk::clock().monotonicMs();
  band_.showTotal(QString());
  generated_ = true;
  scored_ = false;
  // The report of the last paper goes with it.
  // A solution window open for another test's paper keeps explaining it.
  const shell::Source own =
      config().test == shell::TestId::Comprehensive ? shell::Source::Comprehensive : shell::Source::Chapter;
  for (const QString& w : sheet_->solutionWindows()) {
    const auto* open = qobject_cast<const SolutionFrame*>(vb::forms::find(w));
    if (!open || open->source() == own) vb::forms::unload(w);
  }
  QStringList unload = windowsToUnload();
  if (!config().reportForm.isEmpty()) unload << config().reportForm;
  for (const QString& w : unload) vb::forms::unload(w);
  openPaper();
}

void TestFrame::submit() {
  // A paper is scored once; submit is disabled after that anyway.
  if (!generated_ || scored_ || TestTokenCopy != static_cast<int>(TestToken)) return;
  TestTokenCopy += static_cast<int>(rnd::rndInt(10000, 0));
  const QString submitDate = clk::dateTimeText();
  // Submitting is final: Enter on the question keeps the paper.
  const msg::Result r = msg::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), msg::Buttons::YesNo,
                                    msg::Icon::None, config().confirmTitle, this, msg::Result::No);
  if (r != msg::Result::Yes) {
    // No keeps the paper as it is, answers and clock included; the next
    // press asks again.
    TestTokenCopy = static_cast<int>(TestToken);
    return;
  }
  scored_ = true;
  TestTokenCopy = -1;
  Timer1_Timer();  // the clock stops at the moment of submission
  Timer1->setEnabled(false);
  setSolutionButtons(true, true);
  band_.showStage(HeaderBand::Stage::Scored);
  Submission sub{.test = config().test,
                 .student = student_,
                 .TestDate = testDate_,
                 .SubmitDate = submitDate,
                 .seed = seed_,
                 .answers = answers()};
  const ans::Score score = scorePaper(sub.answers);
  sub.TestScore = score.total;
  sub.TScore = score.TScore;
  sub.ZsdScore = score.ZsdScore;
  sub.ZsdMax = score.ZsdMax;
  submission_ = std::move(sub);
  showMarks(score.boxes);
  band_.showTotal(QString::number(score.total));
  refreshReport();
  if (scoredHook()) scoredHook()(this, *submission_);
}

vb::Form* TestFrame::loadReport() {
  if (config().reportForm.isEmpty() || !submission_) return nullptr;
  vb::Form* report = shell::loadReport(config().reportForm, *submission_);
  if (report) vb::setOpener(report, band_.reportButton);
  return report;
}

void TestFrame::refreshReport() {
  // A report reads its submission once, as it loads: one left open is built
  // anew, where it stood, so that it never shows an older submission.
  vb::Form* old = config().reportForm.isEmpty() ? nullptr : vb::forms::find(config().reportForm);
  if (!old) return;
  const bool shown = old->isVisible() && !old->isMinimized();
  const QPoint at = old->pos();
  vb::forms::unload(config().reportForm);
  vb::Form* report = loadReport();
  if (!report || !shown) return;
  report->move(at);
  // Shown without the focus, which stays with the paper the student is
  // looking at.
  report->setAttribute(Qt::WA_ShowWithoutActivating);
  report->show();
  raise();
}

ans::Answers TestFrame::answers() const {
  ans::Answers a;
  for (const vb::TextBox* t : sheet_->boxes()) a[t->objectName().toStdString()] = t->text().toStdString();
  return a;
}

bool TestFrame::unsubmittedAnswers() const {
  if (!generated_ || scored_) return false;
  for (const vb::TextBox* t : sheet_->boxes())
    if (!t->text().isEmpty()) return true;
  return false;
}

void TestFrame::closeEvent(QCloseEvent* e) {
  if (unsubmittedAnswers() &&
      msg::msgBox(QStringLiteral("试卷尚未提交，关闭后已填写的答案将全部丢失。确定关闭吗？"), msg::Buttons::YesNo,
                  msg::Icon::Question, config().confirmTitle, this, msg::Result::No) != msg::Result::Yes) {
    e->ignore();
    return;
  }
  vb::Form::closeEvent(e);
}

void TestFrame::openReport() {
  if (loadReport()) vb::forms::show(config().reportForm);
}

void TestFrame::Timer1_Timer() {
  // Measured on the monotonic clock: right past midnight, and untouched by
  // other windows generating their papers.
  band_.showElapsed((clk::clock().monotonicMs() - startMs_) / 1000);
}

}  // namespace shell
