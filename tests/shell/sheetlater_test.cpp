// A sheet whose problems are built when the student first needs them,
// with chapter 4's window, the comprehensive test's and chapter 1's (whose
// problems stand straight on the sheet, in no frame): what is built when,
// and that it paints as a sheet built at once.
#include <QAbstractButton>
#include <QScrollBar>

#include "chapter1/chapter1.h"
#include "chapter4/chapter4.h"
#include "chapter4/form/form40.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/core/rng.h"
#include "platform/msgbox.h"
#include "shell/testframe.h"
#include "tests/shell/shell_fixture.h"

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
  // Built yet? (The sheet's own lookup builds nothing.)
  static bool built(ch4::Form40* f, const char* box) { return f->sheet().box(QString::fromLatin1(box)) != nullptr; }
};

// Under the cover nothing waits to be seen: the first paper builds what it
// shows, and a bank problem no paper has drawn goes on waiting.
TEST_F(SheetLater, ProblemsWaitUnderTheCoverAndComeWithThePaper) {
  auto* f = dynamic_cast<ch4::Form40*>(vb::forms::show(QStringLiteral("Form40")));
  ASSERT_TRUE(f);
  settle();
  EXPECT_FALSE(built(f, "TxtT2(87)"));
  EXPECT_FALSE(built(f, "Txtch4T17(0)"));
  close();
  f = paper(3);
  ASSERT_TRUE(f);
  EXPECT_TRUE(built(f, "TxtT2(87)"));
  EXPECT_TRUE(built(f, "Txtch4T17(0)"));
  close();

  ch1::registerTestWindow();
  auto* c = dynamic_cast<shell::TestFrame*>(vb::forms::show(QStringLiteral("Form0")));
  ASSERT_TRUE(c);
  settle();
  EXPECT_EQ(c->sheet().box(QStringLiteral("Text6")), nullptr);
  rnd::setNextSeed(2);
  c->findChild<QAbstractButton*>(c->config().generateName)->click();
  settle();
  EXPECT_NE(c->sheet().box(QStringLiteral("Text6")), nullptr);
  EXPECT_FALSE(c->sheet().waiting());
  vb::forms::unload(QStringLiteral("Form0"));
  flushDeletes();

  zh::registerTestWindow();
  auto* z = dynamic_cast<zh::Frmzonghe*>(vb::forms::show(QStringLiteral("Frmzonghe")));
  ASSERT_TRUE(z);
  rnd::setNextSeed(4);
  z->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  settle();
  for (int k = 1; k <= zh::kProblems; ++k)
    EXPECT_EQ(z->sheet().built(vb::arrayName(QStringLiteral("FrameT"), k)), bool(z->paper()->zhSel[std::size_t(k)]))
        << k;
  EXPECT_TRUE(z->sheet().waiting());
  vb::forms::unload(QStringLiteral("Frmzonghe"));
  flushDeletes();
}

// Every scroll position of a paper, then the scored paper: the sheet built
// with its first paper paints as the one built whole at load. Chapter 4's
// problems all show, chapter 1's stand in no frame; the comprehensive
// window's wait hidden until a paper draws them.
TEST_F(SheetLater, PaintsAsASheetBuiltAtOnce) {
  zh::registerTestWindow();
  ch1::registerTestWindow();
  for (const char* name : {"Form40", "Frmzonghe", "Form0"}) {
    SCOPED_TRACE(name);
    const QString form = QString::fromLatin1(name);
    std::vector<QImage> shots[2];
    for (const bool later : {true, false}) {
      auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(form));
      ASSERT_TRUE(f);
      if (!later) f->buildWaiting();
      f->activateWindow();
      QApplication::setActiveWindow(f);
      rnd::setNextSeed(5);
      f->findChild<QAbstractButton*>(f->config().generateName)->click();
      settle();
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

}  // namespace
