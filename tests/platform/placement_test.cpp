// Where windows stand: the free place a secondary window takes, a window kept
// inside the screen, and what makes a window secondary (a dialog transient
// for its opener, closed by Esc). And the scroll bar's focus mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "tests/tools/focus_mark.h"

namespace placementtest {

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pretend 1024 x 768 screen for each test.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override { twips::setScreenSizePx(QSize(1024, 768)); }
  void TearDown() override { twips::setScreenSizePx(QSize()); }
};

TEST(ClearPlace, TheNearestCornerCoveringNothingElseWhatLeastMatters) {
  const QRect area(0, 0, 1000, 800);
  const QRect button(800, 100, 80, 30), previous(100, 100, 500, 400);
  const struct {
    const char* what;
    QSize size;
    QPoint wanted;
    std::vector<QRect> keepClear;
    QPoint expected;
  } cases[] = {
      {"clear where wanted", {300, 200}, {100, 550}, {button, previous}, {100, 550}},
      {"moved into the area", {300, 200}, {900, 700}, {}, {700, 600}},
      {"off the button, to its left", {300, 200}, {520, 50}, {button}, {500, 50}},
      {"below the previous one", {450, 250}, {120, 120}, {button, previous}, {120, 500}},
      // No room clear of both: clear of the button still.
      {"clear of the button only", {700, 500}, {150, 50}, {button, previous}, {100, 50}},
      {"no room at all", {1000, 800}, {0, 0}, {button}, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::clearPlace(c.size, area, c.wanted, c.keepClear), c.expected) << c.what;
}

TEST_F(Placement, AWindowIsKeptInsideTheFreeArea) {
  vb::Form big(QStringLiteral("Big"));
  big.resize(1400, 900);
  big.move(300, 200);
  vb::keepOnScreen(&big);
  big.show();
  settle();
  const QRect area = vb::availableArea(&big);
  EXPECT_TRUE(area.contains(big.frameGeometry())) << big.frameGeometry().width() << "x" << big.frameGeometry().height();
  EXPECT_EQ(big.size(), vb::roomFor(&big));
  // One that fits is only moved in.
  vb::Form small(QStringLiteral("Small"));
  small.resize(400, 300);
  small.move(900, 700);
  vb::keepOnScreen(&small);
  small.show();
  settle();
  EXPECT_EQ(small.size(), QSize(400, 300));
  EXPECT_TRUE(area.contains(small.frameGeometry()));
}

// A window opened by a button: a dialog above the button's window, closed by
// Esc, shown clear of the button and of the window opened before it.
TEST_F(Placement, ASecondaryWindowStaysAboveItsOpenerAndEscClosesIt) {
  twips::setScreenSizePx(QSize(1920, 1080));
  vb::Form opener(QStringLiteral("Opener"));
  opener.setGeometry(0, 0, 1900, 1000);
  auto* button = new QPushButton(QStringLiteral("解　答"), &opener);
  button->setGeometry(900, 480, 80, 30);
  opener.show();
  settle();
  auto* first = new vb::Form(QStringLiteral("First"));
  auto* second = new vb::Form(QStringLiteral("Second"));
  for (vb::Form* w : {first, second}) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(600, 400);
    vb::setOpener(w, button);
    w->show();
    settle();
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    ASSERT_TRUE(w->windowHandle());
    EXPECT_EQ(w->windowHandle()->transientParent(), opener.windowHandle());
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_FALSE(w->frameGeometry().intersects(onScreen)) << w->name().toStdString();
  }
  EXPECT_FALSE(second->frameGeometry().intersects(first->frameGeometry()));
  QPointer<vb::Form> gone = second;
  second->activateWindow();
  QApplication::setActiveWindow(second);
  QTest::keyClick(second, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(gone.isNull());
  delete first;
}

TEST_F(Placement, AFocusedScrollBarWearsAVisibleMark) {
  vb::Form form(QStringLiteral("Bar"));
  form.resize(300, 300);
  auto* box = vb::makeTextBox(&form, QStringLiteral("Text1"), 0, 0, 1500, 300);
  auto* bar = vb::makeVScroll(&form, QStringLiteral("VScroll1"), 3000, 0, 255, 4000, 0, 1000, 10, 100, 0);
  EXPECT_GE(focustest::markPixels(bar, box), focustest::visibleMark(bar));
}

// A window's first frame already marks the control that takes the focus
// when the window is first active; after that only the focus marks.
TEST_F(Placement, TheFirstFrameMarksWhereTheFocusWillBe) {
  vb::Form form(QStringLiteral("Marks"));
  form.resize(300, 300);
  auto* first = new vb::CommandButton(QStringLiteral("one"), &form);
  auto* second = new vb::CommandButton(QStringLiteral("two"), &form);
  second->move(0, 100);
  second->setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(second->hasFocus());
  EXPECT_TRUE(vb::marksFocus(second));
  EXPECT_FALSE(vb::marksFocus(first));
  form.show();
  form.activateWindow();
  QApplication::setActiveWindow(&form);
  settle();
  ASSERT_TRUE(form.everActive());
  EXPECT_TRUE(second->hasFocus());
  first->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(vb::marksFocus(first));
  EXPECT_FALSE(vb::marksFocus(second));
  // Another window active: no mark, though the focus widget stays.
  vb::Form other(QStringLiteral("Other"));
  other.show();
  other.activateWindow();
  QApplication::setActiveWindow(&other);
  settle();
  EXPECT_EQ(form.focusWidget(), first);
  EXPECT_FALSE(vb::marksFocus(first));
}

}  // namespace placementtest
