// The test frame and its sheet kit with a small fixture window: blocks laid
// out and closed up, a paper's order, captions filled by name, the Enter
// chains, and what the frame does with a score.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QDateTime>
#include <cmath>
#include <vector>

#include "tests/shell/fixture_config.h"
#include "tests/shell/shell_fixture.h"
#include "platform/clock.h"
#include "platform/core/rng.h"
#include "shell/testframe.h"

namespace {

// Three problems in frames, one box each (the second disabled on demand),
// a parameter label and a hidden key.
class FixtureTest : public shell::TestFrame {
 public:
  static shell::TestFrameConfig config(bool lineFeed) {
    shell::TestFrameConfig c = shelltest::fixtureConfig(QStringLiteral("TFix"), shell::TestId::Ch4, QStringLiteral("TRep"));
    c.enterOnLineFeed = lineFeed;
    return c;
  }
  explicit FixtureTest(bool lineFeed = false, shell::EnterPast past = shell::EnterPast::Stop, int problems = 3)
      : TestFrame(config(lineFeed)) {
    shell::Sheet& s = sheet();
    s.heading(QStringLiteral("Label36"), QStringLiteral("一、判断题"), 0);
    for (int k = 1; k <= problems; ++k) {
      s.problem(vb::arrayName(QStringLiteral("FrameT"), k), 360);
      s.text(QString::number(k) + QStringLiteral(". 设"));
      s.param(vb::arrayName(QStringLiteral("LabP"), k));
      s.answer(vb::arrayName(QStringLiteral("TxtT2"), k), 615);
      if (problems > 3) s.solution(vb::arrayName(QStringLiteral("CmdT2"), k), QStringLiteral("TSol"));
    }
    s.hidden(QStringLiteral("LabT3Jd"));
    setEnterChain(s.boxes(), past);
  }
  ans::Score next;  // what scorePaper returns

 protected:
  void drawPaper() override {
    ans::Captions c;
    c.setCaption("LabP(1)", " 7");
    c.setCaption("LabT3Jd", "1");
    sheet().fill(c);
  }
  ans::Score scorePaper(const ans::Answers& a) override {
    seen = a;
    return next;
  }

 public:
  ans::Answers seen;
};

class TestFrameTest : public shelltest::ShellTest {
 protected:
  FixtureTest* make(bool lineFeed = false, shell::EnterPast past = shell::EnterPast::Stop, int problems = 3) {
    vb::forms::registerForm(QStringLiteral("TFix"),
                            [lineFeed, past, problems] { return new FixtureTest(lineFeed, past, problems); });
    vb::forms::registerForm(QStringLiteral("TRep"), [] { return new shelltest::CountingForm(QStringLiteral("TRep")); });
    auto* f = dynamic_cast<FixtureTest*>(vb::forms::show(QStringLiteral("TFix")));
    f->generate();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    return f;
  }
  // A paper of 30 problems, each a box and a solution button: far taller
  // than the window.
  FixtureTest* makeLong() { return make(false, shell::EnterPast::Stop, 30); }
  static QScrollBar* bar(QWidget* f) { return f->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
  // A control's rows in its window, in pixels.
  static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
  static void expectInView(FixtureTest* f, QWidget* w) {
    EXPECT_GE(inWindow(w).top(), f->viewTop()) << w->objectName().toStdString();
    EXPECT_LE(inWindow(w).bottom() + 1, f->viewBottom()) << w->objectName().toStdString();
  }
  static QWidget* c(QWidget* f, const char* name) { return f->findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST_F(TestFrameTest, BlocksStackAndAHiddenFrameTakesNoRoom) {
  FixtureTest* f = make();
  QWidget* t1 = c(f, "FrameT(1)");
  QWidget* t2 = c(f, "FrameT(2)");
  QWidget* t3 = c(f, "FrameT(3)");
  EXPECT_GT(t2->y(), t1->y() + t1->height());
  const int gap = t3->y() - (t2->y() + t2->height());
  t2->hide();
  f->sheet().layout();
  EXPECT_EQ(t3->y(), t1->y() + t1->height() + gap);
  // A paper's own order: frame 3 before frame 1, in the places they take.
  t2->show();
  f->sheet().reorder({QStringLiteral("FrameT(3)"), QStringLiteral("FrameT(1)")});
  f->sheet().layout();
  EXPECT_LT(t3->y(), t2->y());
  EXPECT_LT(t2->y(), t1->y());
}

TEST_F(TestFrameTest, CaptionsGoToTheirLabelsByName) {
  FixtureTest* f = make();
  EXPECT_EQ(vb::caption(c(f, "LabP(1)")), " 7");
  EXPECT_EQ(vb::caption(c(f, "LabP(2)")), "");
  EXPECT_EQ(vb::caption(c(f, "LabT3Jd")), "1");
  EXPECT_TRUE(c(f, "LabT3Jd")->isHidden());
}

void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(w, &e);
}

TEST_F(TestFrameTest, EnterChains) {
  struct Case {
    bool lineFeed;
    shell::EnterPast past;
    bool disableSecond;
    Qt::KeyboardModifiers mods;
    const char* focusAfter;  // after Enter in box 1
  } cases[] = {
      {false, shell::EnterPast::Stop, false, Qt::NoModifier, "TxtT2(2)"},
      {false, shell::EnterPast::Stop, true, Qt::NoModifier, "TxtT2(1)"},   // stops before a greyed box
      {false, shell::EnterPast::Skip, true, Qt::NoModifier, "TxtT2(3)"},   // skips it
      {false, shell::EnterPast::Stop, false, Qt::ControlModifier, "TxtT2(1)"},  // line feed ignored
      {true, shell::EnterPast::Stop, false, Qt::ControlModifier, "TxtT2(2)"},
  };
  for (const Case& k : cases) {
    FixtureTest* f = make(k.lineFeed, k.past);
    f->activateWindow();
    QApplication::setActiveWindow(f);
    c(f, "TxtT2(2)")->setEnabled(!k.disableSecond);
    c(f, "TxtT2(1)")->setFocus();
    press(c(f, "TxtT2(1)"), Qt::Key_Return, k.mods);
    EXPECT_TRUE(c(f, k.focusAfter)->hasFocus()) << k.focusAfter << " past " << static_cast<int>(k.past);
    // The last box keeps the focus.
    c(f, "TxtT2(3)")->setFocus();
    press(c(f, "TxtT2(3)"), Qt::Key_Return);
    EXPECT_TRUE(c(f, "TxtT2(3)")->hasFocus());
    vb::forms::unload(QStringLiteral("TFix"));
    shelltest::flushDeletes();
  }
}

// The submission: made at submit from the window's own test, student, paper,
// answers and score, handed to the scored hook, and kept by the window for
// its report until the next one.
TEST_F(TestFrameTest, ASubmitColoursMarkedBoxesAndHandsOnTheSubmission) {
  clk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0))};
  clk::setClock(&clock);
  std::vector<shell::Submission> hooked;
  shell::setScoredHook([&hooked](QWidget*, const shell::Submission& s) { hooked.push_back(s); });
  vb::forms::registerForm(QStringLiteral("TFix"), [] { return new FixtureTest(); });
  vb::forms::registerForm(QStringLiteral("TRep"), [] { return new shelltest::CountingForm(QStringLiteral("TRep")); });
  const shell::Student student{QStringLiteral("2024001"), QStringLiteral("张三"), QStringLiteral("数学1班")};
  auto* f = dynamic_cast<FixtureTest*>(vb::forms::show(
      QStringLiteral("TFix"), [&student](vb::Form* w) { static_cast<FixtureTest*>(w)->setStudent(student); }));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(vb::caption(c(f, "LblName")), "张三");
  EXPECT_EQ(vb::caption(c(f, "LblID")), "2024001");
  EXPECT_EQ(vb::caption(c(f, "LblClass")), "数学1班");
  rnd::setNextSeed(77);
  f->generate();
  EXPECT_EQ(f->lastSubmission(), nullptr);
  clock.advance(65000);
  qobject_cast<QLineEdit*>(c(f, "TxtT2(1)"))->setText(QStringLiteral(" 1 "));
  f->next.mark("TxtT2(1)", true);
  f->next.mark("TxtT2(2)", false);
  f->next.TScore[1] = 3;
  f->next.ZsdScore[2] = 3;
  f->next.ZsdMax[2] = 6;
  f->next.total = 3;
  msg::queueAnswer(msg::Result::Yes);
  f->submit();
  EXPECT_EQ(f->seen.at("TxtT2(1)"), " 1 ");
  EXPECT_EQ(f->seen.at("TxtT2(3)"), "");
  EXPECT_EQ(vb::backColor(c(f, "TxtT2(1)")), shell::kBoxRight);
  EXPECT_EQ(vb::backColor(c(f, "TxtT2(2)")), shell::kBoxWrong);
  EXPECT_EQ(vb::backColor(c(f, "TxtT2(3)")), shell::kBoxWhite);  // no rule read it
  EXPECT_EQ(vb::caption(c(f, "Label34")), "3");
  ASSERT_EQ(hooked.size(), 1u);
  const shell::Submission& s = hooked.front();
  EXPECT_EQ(s.test, shell::TestId::Ch4);
  EXPECT_EQ(s.student.StuID, student.StuID);
  EXPECT_EQ(s.student.StuName, student.StuName);
  EXPECT_EQ(s.student.StuClass, student.StuClass);
  EXPECT_EQ(s.TestScore, 3);
  EXPECT_EQ(s.TScore[1], 3);
  EXPECT_EQ(s.ZsdScore[2], 3);
  EXPECT_EQ(s.ZsdMax[2], 6);
  EXPECT_EQ(s.TestDate, "2026-03-02 09:00:00");
  EXPECT_EQ(s.SubmitDate, "2026-03-02 09:01:05");
  EXPECT_EQ(s.seed, 77u);
  EXPECT_EQ(s.answers, f->seen);
  ASSERT_NE(f->lastSubmission(), nullptr);
  EXPECT_EQ(f->lastSubmission()->TScore, s.TScore);
  // The next paper starts white and empty, from a fresh seed; the last
  // submission stays until the next one.
  rnd::setNextSeed(78);
  f->generate();
  EXPECT_EQ(vb::backColor(c(f, "TxtT2(1)")), shell::kBoxWhite);
  EXPECT_EQ(vb::caption(c(f, "TxtT2(1)")), "");
  EXPECT_EQ(f->lastSubmission()->seed, 77u);
  msg::queueAnswer(msg::Result::Yes);
  f->submit();
  ASSERT_EQ(hooked.size(), 2u);
  EXPECT_EQ(hooked.back().seed, 78u);
  EXPECT_EQ(f->lastSubmission()->seed, 78u);
  shell::setScoredHook(nullptr);
  clk::setClock(nullptr);
}

// The sheet scrolls to whatever takes the focus, by whole large changes and
// only as far as needed; its range ends where its content does.
TEST_F(TestFrameTest, TheSheetFollowsTheFocusAndReachesExactlyItsEnds) {
  FixtureTest* f = makeLong();
  QScrollBar* b = bar(f);
  // A new paper opens at its top: the sheet where the load put it.
  EXPECT_EQ(b->value(), b->minimum());
  EXPECT_DOUBLE_EQ(twips::top(c(f, "Frame1")), 1575 + 40);
  for (int k = 1; k <= 30; ++k) {
    QWidget* box = c(f, vb::arrayName("TxtT2", k).toLatin1().constData());
    const int before = b->value();
    box->setFocus(Qt::TabFocusReason);
    expectInView(f, box);
    EXPECT_EQ((b->value() - before) % b->pageStep(), 0) << k;
    // One large change less would leave it cut off.
    if (b->value() != before && b->value() != b->maximum()) {
      b->setValue(b->value() - b->pageStep());
      EXPECT_GT(inWindow(box).bottom() + 1, f->viewBottom()) << k;
      b->setValue(b->value() + b->pageStep());
    }
  }
  // At the range's end the last problem stands whole, with the sheet's top
  // margin below it.
  b->setValue(b->maximum());
  const QRect last = inWindow(c(f, "FrameT(30)"));
  EXPECT_NEAR(f->viewBottom() - (last.bottom() + 1), twips::toPx(480), 2);
  // Back up, Shift+Tab's way, to the first box.
  c(f, "TxtT2(1)")->setFocus(Qt::BacktabFocusReason);
  expectInView(f, c(f, "TxtT2(1)"));
  // A box already in view moves nothing.
  const int now = b->value();
  c(f, "TxtT2(2)")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(b->value(), now);
  // The next paper opens at its top again.
  b->setValue(b->maximum());
  msg::queueAnswer(msg::Result::Yes);
  f->submit();
  f->generate();
  EXPECT_EQ(b->value(), b->minimum());
  EXPECT_DOUBLE_EQ(twips::top(c(f, "Frame1")), 1575 + 40);
}

// PageDown and PageUp turn a page of the visible sheet, from a box, a
// button or the bar, and stop at the ends.
TEST_F(TestFrameTest, PageKeysTurnAPageOfTheSheet) {
  FixtureTest* f = makeLong();
  QScrollBar* b = bar(f);
  const int page = static_cast<int>(std::lround(twips::fromPx(f->viewBottom() - f->viewTop())));
  for (const char* from : {"TxtT2(1)", "VScroll1"}) {
    b->setValue(b->minimum());
    QWidget* w = c(f, from);
    w->setFocus();
    press(w, Qt::Key_PageDown);
    EXPECT_EQ(b->value(), b->minimum() + page) << from;
    press(w, Qt::Key_PageDown);
    press(w, Qt::Key_PageUp);
    EXPECT_EQ(b->value(), b->minimum() + page) << from;
    for (int i = 0; i < 40; ++i) press(w, Qt::Key_PageDown);
    EXPECT_EQ(b->value(), b->maximum()) << from;
    expectInView(f, c(f, "TxtT2(30)"));
    for (int i = 0; i < 40; ++i) press(w, Qt::Key_PageUp);
    EXPECT_EQ(b->value(), b->minimum()) << from;
  }
}

// Tab goes in reading order: the header's buttons, then each line of the
// sheet left to right, then the bar; what is hidden or disabled is passed.
TEST_F(TestFrameTest, TabFollowsTheReadingOrder) {
  FixtureTest* f = makeLong();
  msg::queueAnswer(msg::Result::Yes);
  f->submit();  // the solution buttons show, generate and report are enabled
  QStringList expected{"Command1", "Command15"};
  for (int k = 1; k <= 30; ++k) expected << vb::arrayName("TxtT2", k) << vb::arrayName("CmdT2", k);
  expected << "VScroll1" << "Command1";
  c(f, "Command1")->setFocus(Qt::TabFocusReason);
  QStringList seen{QApplication::focusWidget()->objectName()};
  for (int i = 1; i < expected.size(); ++i) {
    press(QApplication::focusWidget(), Qt::Key_Tab);
    seen << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(seen, expected);
  // A click on a header button leaves the focus where it was.
  EXPECT_EQ(c(f, "Command2")->focusPolicy(), Qt::TabFocus);
}

// Enter presses a focused button as Space does: a paper by keyboard alone.
TEST_F(TestFrameTest, EnterPressesTheFocusedButton) {
  FixtureTest* f = makeLong();
  qobject_cast<QLineEdit*>(c(f, "TxtT2(1)"))->setText(QStringLiteral("1"));
  c(f, "Command2")->setFocus(Qt::TabFocusReason);
  msg::queueAnswer(msg::Result::No);
  press(c(f, "Command2"), Qt::Key_Return);
  EXPECT_FALSE(f->scored());
  msg::queueAnswer(msg::Result::Yes);
  press(c(f, "Command2"), Qt::Key_Return);
  EXPECT_TRUE(f->scored());
}

// Closing over typed answers asks, and Enter (the default) keeps the paper.
TEST_F(TestFrameTest, TheCloseQuestionDefaultsToKeepingThePaper) {
  FixtureTest* f = make();
  qobject_cast<QLineEdit*>(c(f, "TxtT2(1)"))->setText(QStringLiteral("1"));
  msg::clearShown();
  f->close();
  shelltest::settle();
  ASSERT_EQ(msg::shown().size(), 1u);
  EXPECT_FALSE(msg::shown()[0].answered);
  EXPECT_EQ(msg::shown()[0].answer, msg::Result::No);
  EXPECT_TRUE(vb::forms::isLoaded(QStringLiteral("TFix")));
  EXPECT_EQ(vb::caption(c(f, "TxtT2(1)")), "1");
}

// A report left open is built anew on each submit, where it stood, so it
// never shows an older paper; the next generate closes it.
TEST_F(TestFrameTest, AnOpenReportIsRebuiltOnSubmitAndClosedByGenerate) {
  FixtureTest* f = make();
  msg::queueAnswer(msg::Result::Yes);
  f->submit();
  f->openReport();
  shelltest::settle();
  EXPECT_EQ(shelltest::CountingForm::loads()[QStringLiteral("TRep")], 1);
  f->generate();
  shelltest::settle();
  EXPECT_FALSE(vb::forms::isLoaded(QStringLiteral("TRep")));
  // Open through another way while a paper is answered: the submit rebuilds it.
  vb::forms::show(QStringLiteral("TRep"))->move(40, 30);
  const QPoint at = vb::forms::find(QStringLiteral("TRep"))->pos();
  msg::queueAnswer(msg::Result::Yes);
  f->submit();
  shelltest::settle();
  vb::Form* report = vb::forms::find(QStringLiteral("TRep"));
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(shelltest::CountingForm::loads()[QStringLiteral("TRep")], 3);
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(report->pos(), at);
}

}  // namespace
