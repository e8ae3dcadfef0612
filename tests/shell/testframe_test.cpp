// The test frame and its sheet kit with a small fixture window: blocks laid
// out and closed up, a paper's order, captions filled by name, the Enter
// chains, and what the frame does with a score.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "shell_fixture.h"
#include "testframe.h"

namespace {

// Three problems in frames, one box each (the second disabled on demand),
// a parameter label and a hidden key.
class FixtureTest : public shell::TestFrame {
 public:
  static shell::TestFrameConfig config(bool lineFeed) {
    shell::TestFrameConfig c;
    c.formName = QStringLiteral("TFix");
    c.caption = QStringLiteral("测试");
    c.titleName = QStringLiteral("Label3");
    c.confirmTitle = QStringLiteral("测试");
    c.test = alg::TestId::Ch4;
    c.enterOnLineFeed = lineFeed;
    return c;
  }
  explicit FixtureTest(bool lineFeed = false, shell::EnterPast past = shell::EnterPast::Stop)
      : TestFrame(config(lineFeed)) {
    shell::Sheet& s = sheet();
    s.heading(QStringLiteral("Label36"), QStringLiteral("一、判断题"), 0);
    for (int k = 1; k <= 3; ++k) {
      s.problem(vb::arrayName(QStringLiteral("FrameT"), k), 360);
      s.text(QString::number(k) + QStringLiteral(". 设"));
      s.param(vb::arrayName(QStringLiteral("LabP"), k));
      s.answer(vb::arrayName(QStringLiteral("TxtT2"), k), 615);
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
  FixtureTest* make(bool lineFeed = false, shell::EnterPast past = shell::EnterPast::Stop) {
    vb::forms::registerForm(QStringLiteral("TFix"), [lineFeed, past] { return new FixtureTest(lineFeed, past); });
    auto* f = dynamic_cast<FixtureTest*>(vb::forms::show(QStringLiteral("TFix")));
    f->generate();
    return f;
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

TEST_F(TestFrameTest, AScoreColoursMarkedBoxesAndFillsOnlyThisTestsRecord) {
  FixtureTest* f = make();
  alg::testRecord(alg::TestId::Ch2) = {};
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
  const alg::TestRecord& r = alg::testRecord(alg::TestId::Ch4);
  EXPECT_EQ(r.TScore[1], 3);
  EXPECT_EQ(r.ZsdScore[2], 3);
  EXPECT_EQ(r.ZsdMax[2], 6);
  EXPECT_EQ(alg::testRecord(alg::TestId::Ch2).TScore[1], 0);
  // The next paper starts white and empty.
  f->generate();
  EXPECT_EQ(vb::backColor(c(f, "TxtT2(1)")), shell::kBoxWhite);
  EXPECT_EQ(vb::caption(c(f, "TxtT2(1)")), "");
}

}  // namespace
