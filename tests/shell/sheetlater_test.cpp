// A sheet whose problems are built when the student first needs them,
// with chapter 4's window: what is built when, and that it paints, scores
// and answers the keys as a sheet built at once.
#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter4/form/form40.h"
#include "chapter4/paper/problem18.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/core/rng.h"
#include "platform/msgbox.h"
#include "shell/storedlook.h"
#include "shell/testframe.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/test_windows.h"

using namespace shelltest;

namespace {

class SheetLater : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ch4::registerTestWindow();
    // A caret that does not blink, so that screenshots taken apart compare.
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(flashTime_);
    shell::useStoredLooks(true);
    ShellTest::TearDown();
  }
  // Chapter 4's window with the paper of `seed`, shown.
  ch4::Form40* paper(std::uint64_t seed) {
    auto* f = dynamic_cast<ch4::Form40*>(vb::forms::show(QStringLiteral("Form40")));
    if (!f) return nullptr;
    f->activateWindow();
    QApplication::setActiveWindow(f);
    rnd::setNextSeed(seed);
    f->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
    settle();
    return f;
  }
  int flashTime_ = 0;
  void close() {
    vb::forms::unload(QStringLiteral("Form40"));
    flushDeletes();
  }
  static QScrollBar* bar(QWidget* f) { return f->findChild<QScrollBar*>(QStringLiteral("VScroll2")); }
  // Built yet? (The sheet's own lookup builds nothing.)
  static bool built(ch4::Form40* f, const char* box) { return f->sheet().box(QString::fromLatin1(box)) != nullptr; }
  static void submit(ch4::Form40* f) {
    msg::queueAnswer(msg::Result::Yes);
    f->findChild<QAbstractButton*>(QStringLiteral("Command4"))->click();
    settle();
  }
};

TEST_F(SheetLater, AProblemIsBuiltWhenItComesIntoView) {
  ch4::Form40* f = paper(3);
  ASSERT_TRUE(f);
  EXPECT_TRUE(built(f, "TxtT2(1)"));
  EXPECT_FALSE(built(f, "TxtT2(87)"));
  EXPECT_FALSE(built(f, "Txtch4T17(0)"));
  EXPECT_TRUE(f->sheet().waiting());
  bar(f)->setValue(bar(f)->maximum());
  settle();
  // The end of the paper: problem 17 with the picture its paper draws, and
  // the one proof the paper shows; the other proofs are never needed.
  EXPECT_TRUE(built(f, "Txtch4T17(0)"));
  for (int k = 0; k <= ch4::t16::kPictures; ++k) {
    QWidget* p = f->findChild<QWidget*>(vb::arrayName(QStringLiteral("PictureJHT4T17"), k));
    ASSERT_TRUE(p) << k;
    EXPECT_EQ(p->isVisible(), k == f->paper()->T17Picture) << k;
  }
  const int variant = f->paper()->T18Variant;
  for (int v = 1; v <= 7; ++v)
    EXPECT_EQ(f->sheet().box(QString::fromLatin1(ch4::t18::listBox(v))) != nullptr, v == variant) << v;
}

// A window made taller shows more of the paper, built.
TEST_F(SheetLater, AWindowMadeTallerBuildsWhatComesIntoView) {
  auto* f = dynamic_cast<ch4::Form40*>(vb::forms::show(QStringLiteral("Form40")));
  ASSERT_TRUE(f);
  const QSize full = f->size();
  f->resize(full.width(), full.height() / 2);
  rnd::setNextSeed(3);
  f->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
  settle();
  ASSERT_FALSE(built(f, "TxtT2(5)"));
  f->resize(full);
  settle();
  EXPECT_TRUE(built(f, "TxtT2(5)"));
  EXPECT_TRUE(f->findChild<QLineEdit*>(QStringLiteral("TxtT2(5)"))->isVisible());
}

// Every scroll position of a paper, then the scored paper: built as the bar
// moves, the sheet paints as the one built at once (no stored heights, as on
// another screen). Chapter 4's problems all show; the comprehensive window's
// wait hidden until a paper draws them.
TEST_F(SheetLater, PaintsAsASheetBuiltAtOnce) {
  zh::registerTestWindow();
  for (const char* name : {"Form40", "Frmzonghe"}) {
    SCOPED_TRACE(name);
    const QString form = QString::fromLatin1(name);
    std::vector<QImage> shots[2];
    for (const bool later : {true, false}) {
      shell::useStoredLooks(later);
      auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(form));
      ASSERT_TRUE(f);
      f->activateWindow();
      QApplication::setActiveWindow(f);
      rnd::setNextSeed(5);
      f->findChild<QAbstractButton*>(f->config().generateName)->click();
      settle();
      // Without stored heights the problems a paper shows are built with it.
      if (later) EXPECT_TRUE(f->sheet().waiting());
      f->sheet().boxes().front()->setText(QStringLiteral("1"));
      settle();
      QScrollBar* bar = f->findChild<QScrollBar*>(f->config().scrollName);
      std::vector<QImage>& mine = shots[later ? 0 : 1];
      const auto shoot = [&] {
        settle();
        mine.push_back(f->grab(QRect(0, f->viewTop(), f->width(), f->height() - f->viewTop())).toImage());
      };
      for (int value = bar->minimum(); value < bar->maximum(); value += 2 * bar->pageStep()) {
        bar->setValue(value);
        shoot();
      }
      bar->setValue(bar->minimum());
      msg::queueAnswer(msg::Result::Yes);
      f->findChild<QAbstractButton*>(f->config().submitName)->click();
      // A problem first reached after the submission shows its marks.
      for (int value = bar->minimum(); value < bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        shoot();
      }
      vb::forms::unload(form);
      flushDeletes();
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    ASSERT_GT(shots[0].size(), 8u);
    for (size_t i = 0; i < shots[0].size(); ++i) {
      EXPECT_TRUE(shots[0][i] == shots[1][i]) << "shot " << i;
    }
  }
}

TEST_F(SheetLater, EnterAndTabReachAProblemNotBuiltYet) {
  for (const int key : {Qt::Key_Return, Qt::Key_Tab}) {
    ch4::Form40* f = paper(7);
    ASSERT_TRUE(f);
    // Problem 5's box is the last in view; problem 6 waits below it.
    ASSERT_FALSE(built(f, "TxtT2(6)"));
    QLineEdit* five = f->findChild<QLineEdit*>(QStringLiteral("TxtT2(5)"));
    five->setFocus();
    QTest::keyClick(five, Qt::Key(key));
    settle();
    QWidget* now = QApplication::focusWidget();
    ASSERT_TRUE(now) << key;
    EXPECT_EQ(now->objectName(), QStringLiteral("TxtT2(6)")) << key;
    close();
  }
}

// Shift+Tab from the scroll bar, the last stop of the sheet, lands on the
// control it would on a paper built whole, though that one still waits.
TEST_F(SheetLater, ShiftTabFromTheBarLandsAsOnAPaperBuiltWhole) {
  QString landed[2];
  for (const bool whole : {true, false}) {
    ch4::Form40* f = paper(7);
    ASSERT_TRUE(f);
    if (whole) f->buildWaiting();
    ASSERT_EQ(f->sheet().waiting(), !whole);
    QScrollBar* b = bar(f);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    ASSERT_TRUE(QApplication::focusWidget());
    landed[whole] = QApplication::focusWidget()->objectName();
    close();
  }
  EXPECT_FALSE(landed[true].isEmpty());
  EXPECT_EQ(landed[false], landed[true]);
}

// Enter in the last box of a drawn bank problem that is built hands the
// focus to the first box of the next drawn problem, though that one is not
// built yet.
TEST_F(SheetLater, EnterReachesTheNextDrawnBankProblemNotBuiltYet) {
  zh::registerTestWindow();
  auto* f = dynamic_cast<zh::Frmzonghe*>(vb::forms::show(QStringLiteral("Frmzonghe")));
  ASSERT_TRUE(f);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  rnd::setNextSeed(4);
  f->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  settle();
  // The first drawn problem that is built, followed by one that is not.
  const zh::Paper& p = *f->paper();
  int built = 0, next = 0;
  for (int k = 1; k <= zh::kProblems && !next; ++k) {
    if (!p.zhSel[static_cast<std::size_t>(k)]) continue;
    if (f->sheet().built(vb::arrayName(QStringLiteral("FrameT"), k)))
      built = k;
    else if (built)
      next = k;
  }
  ASSERT_TRUE(built && next) << "seed 4 draws a built problem before one still waiting";
  QLineEdit* last = f->findChild<QLineEdit*>(QString::fromStdString(zh::bankBox(built, zh::bank(built).lastBox - zh::bank(built).firstBox)));
  ASSERT_TRUE(last);
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return);
  settle();
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromStdString(zh::bankBox(next)));
  vb::forms::unload(QStringLiteral("Frmzonghe"));
  flushDeletes();
}

TEST_F(SheetLater, ProblemsReachedAfterASubmissionShowItsMarksAndButtons) {
  ch4::Form40* f = paper(9);
  ASSERT_TRUE(f);
  ASSERT_FALSE(built(f, "TxtT2(87)"));
  submit(f);
  f->buildWaiting();
  // Nothing typed: a scored box is red, and every "解　答" opens its window.
  EXPECT_EQ(vb::backColor(f->findChild<QLineEdit*>(QStringLiteral("TxtT2(87)"))), shell::kBoxWrong);
  for (vb::CommandButton* b : f->sheet().solutionButtons()) {
    EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  }
  // A new paper: boxes built meanwhile are white again.
  rnd::setNextSeed(10);
  f->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
  settle();
  EXPECT_EQ(vb::backColor(f->findChild<QLineEdit*>(QStringLiteral("TxtT2(87)"))), shell::kBoxWhite);
}

// The heights the store keeps for the problems built later are those they
// take built, whatever the paper.
TEST_F(SheetLater, TheStoreKeepsTheHeightsTheProblemsTake) {
  registerTestWindows();
  for (const auto& [name, generate] : kTestWindows) {
    auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(name)));
    ASSERT_TRUE(f) << name;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      rnd::setNextSeed(seed);
      f->findChild<QAbstractButton*>(QString::fromLatin1(generate))->click();
      settle();
      f->buildWaiting();
      for (const auto& [frame, px] : f->sheet().laterHeights())
        EXPECT_EQ(shell::storedSheetHeight(f->sheet().sheetWidget(), QString::fromLatin1(name), frame,
                                           f->sheet().textFont()),
                  px)
            << name << " " << frame.toStdString() << " seed " << seed;
    }
    vb::forms::unload(QString::fromLatin1(name));
    flushDeletes();
  }
}

}  // namespace
