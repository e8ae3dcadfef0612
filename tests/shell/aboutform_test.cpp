/*
 * Loads or shows the about window through the form registry and checks its layout in twips, its
 * scroll range and its wheel handling. Scrolling is read from Frame1, whose top becomes the
 * negative of the bar's value while the form stays put. Tests of layout alone only load the form;
 * those that need focus or a live resize go through showAbout. A last test checks the reading
 * material window's size.
 */
#include <QTest>
#include <QWheelEvent>

#include "shell/aboutform.h"
#include "tests/shell/shell_fixture.h"

using namespace shelltest;
using shell::Frmzhongxjj;

namespace {

Frmzhongxjj* showAbout() {
  auto* f = qobject_cast<Frmzhongxjj*>(vb::forms::show(QStringLiteral("Frmzhongxjj")));
  // A null result skips activation and goes back to the caller, whose ASSERT_TRUE ends the test.
  // ASSERT macros cannot be used here, because they need a function that returns void.
  if (f) {
    QApplication::setActiveWindow(f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
  }
  return f;
}

void turnWheel(QWidget* over, int dy, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPointF pos(over->width() / 2.0, over->height() / 2.0);
  // The turn is given only as an angle delta, where 120 units are one notch; the pixel delta stays
  // null. sendEvent delivers at once, so the caller can check the bar on its next line.
  QWheelEvent e(pos, over->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, mods, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &e);
}

}  // namespace

TEST_F(ShellTest, AboutWindowLaysItselfOutForTheScreen) {
  auto* f = vb::forms::load<Frmzhongxjj>(QStringLiteral("Frmzhongxjj"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->caption(), QStringLiteral("Varnholt简介"));
  EXPECT_DOUBLE_EQ(twips::width(f), 15360);
  // 768 px at 15 twips each make 11520; the form stays 800 short of that, and the resulting 10720
  // is the base for the bar's height and range.
  EXPECT_DOUBLE_EQ(twips::height(f), 11520 - 800);
  EXPECT_DOUBLE_EQ(twips::left(f->Frame1), 10);
  EXPECT_DOUBLE_EQ(twips::top(f->Frame1), 10);
  EXPECT_DOUBLE_EQ(twips::width(f->Frame1), 15360 - twips::width(f->VScroll1));
  EXPECT_DOUBLE_EQ(twips::height(f->Frame1), 46000);
  EXPECT_DOUBLE_EQ(twips::top(f->VScroll1), 10);
  EXPECT_DOUBLE_EQ(twips::left(f->VScroll1), 15360 - twips::width(f->VScroll1) - 100);
  EXPECT_DOUBLE_EQ(twips::height(f->VScroll1), 10720 - 610);
  const double tops[3] = {840, 14760, 28440}, heights[3] = {13815, 13890, 13890};
  int i = 0;
  for (QLabel* doc : {f->OLE1, f->OLE2, f->OLE3}) {
    EXPECT_EQ(doc->parentWidget(), f->Frame1);
    EXPECT_DOUBLE_EQ(twips::left(doc), 1200);
    EXPECT_DOUBLE_EQ(twips::top(doc), tops[i]);
    EXPECT_DOUBLE_EQ(twips::width(doc), 10980);
    EXPECT_DOUBLE_EQ(twips::height(doc), heights[i]);
    EXPECT_GT(doc->text().size(), 500);
    // The page's text fits on the page.
    EXPECT_LE(doc->heightForWidth(doc->width()), doc->height()) << i;
    ++i;
  }
  EXPECT_EQ(f->VScroll1->singleStep(), 100);
  EXPECT_EQ(f->VScroll1->pageStep(), 300);
  EXPECT_EQ(f->VScroll1->value(), 0);
}

// The design range ends at 32767, which leaves the frame's last part out of
// reach on a short window; the range grows so that the frame's end shows.
TEST_F(ShellTest, EveryPartOfTheFrameCanBeScrolledTo) {
  struct Case {
    QSize screen;
    int maximum;
  };
  // The range must reach 46000 less the form's height, but never falls below 32767. At 600 px the
  // form is 9000 - 800 = 8200 high, so 37800 is needed; at 1200 px it is 17200 high and 28800
  // would do, so 32767 stays.
  for (const Case& c : {Case{{1024, 768}, 46000 - 10720}, Case{{800, 600}, 46000 - 8200},
                        Case{{1920, 1200}, 32767}}) {
    twips::setScreenSizePx(c.screen);
    auto* f = vb::forms::load<Frmzhongxjj>(QStringLiteral("Frmzhongxjj"));
    EXPECT_EQ(f->VScroll1->maximum(), c.maximum) << c.screen.height();
    f->VScroll1->setValue(f->VScroll1->maximum());
    EXPECT_DOUBLE_EQ(twips::top(f->Frame1), -c.maximum);
    EXPECT_LE(twips::top(f->Frame1) + twips::height(f->Frame1), twips::height(f));
    // The layout depends on the screen size at load, so the form has to be gone before the next
    // case loads it.
    vb::forms::unload(QStringLiteral("Frmzhongxjj"));
    flushDeletes();
  }
}

TEST_F(ShellTest, ScrollBarAtTheDesignMaximumShowsTheEndOfTheThirdDocument) {
  auto* f = vb::forms::load<Frmzhongxjj>(QStringLiteral("Frmzhongxjj"));
  f->VScroll1->setValue(32767);
  EXPECT_DOUBLE_EQ(twips::top(f->Frame1), -32767);
  const double end = twips::top(f->OLE3) + twips::height(f->OLE3);
  EXPECT_DOUBLE_EQ(end, 42330);
  // 42330 - 32767 = 9563, which lies within the form's 10720.
  EXPECT_LE(twips::top(f->Frame1) + end, twips::height(f));
}

TEST_F(ShellTest, AboutWindowWheelScrollsByTheLargeChangeAfterAClick) {
  Frmzhongxjj* f = showAbout();
  ASSERT_TRUE(f);
  // Showing the window may leave the focus on the bar, and the check for an unhooked wheel needs
  // it elsewhere.
  f->VScroll1->clearFocus();
  EXPECT_FALSE(f->wheelHook->hooked());
  turnWheel(f->OLE2, -120);
  EXPECT_EQ(f->VScroll1->value(), 0) << "no focus on the bar: the wheel is not hooked";

  // A click on a page lands on the frame, which hands the focus to the bar.
  int frameClicks = 0;
  QObject::connect(f->Frame1, &vb::Frame::Click, [&] { ++frameClicks; });
  QTest::mouseClick(f->OLE1, Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_EQ(frameClicks, 1);
  EXPECT_TRUE(f->VScroll1->hasFocus());
  EXPECT_TRUE(f->wheelHook->hooked());

  // A notch: the desktop's lines, each a large change of 300.
  const int notch = QApplication::wheelScrollLines() * 300;
  turnWheel(f->OLE2, -120);
  EXPECT_EQ(f->VScroll1->value(), notch);
  EXPECT_DOUBLE_EQ(twips::top(f->Frame1), -notch);
  // Three turns of 40 add up to the 120 of one notch, so the value ends at two notches.
  for (int k = 0; k < 3; ++k) turnWheel(f->Frame1, -40);  // a fine wheel in proportion
  EXPECT_EQ(f->VScroll1->value(), 2 * notch);
  // With Ctrl held the turn must leave the value alone.
  turnWheel(f->OLE3, -120, Qt::ControlModifier);
  EXPECT_EQ(f->VScroll1->value(), 2 * notch);
  turnWheel(f->OLE3, 120);
  EXPECT_EQ(f->VScroll1->value(), notch);
  EXPECT_DOUBLE_EQ(twips::top(f->Frame1), -notch);
}

TEST_F(ShellTest, AboutWindowResizeKeepsTheLayout) {
  Frmzhongxjj* f = showAbout();
  ASSERT_TRUE(f);
  const QRect frame = f->Frame1->geometry(), bar = f->VScroll1->geometry();
  // At 15 twips per pixel a height of 300 px is 4500, so the range has to grow to about 41500.
  f->resize(500, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Frame1->geometry(), frame);
  EXPECT_EQ(f->VScroll1->geometry(), bar);
  // ...but the frame's end stays within reach of the bar.
  EXPECT_GE(f->VScroll1->maximum(), static_cast<int>(46000 - twips::height(f)));
}

TEST_F(ShellTest, ReadingMaterialWindowTakesTheScreen) {
  // Loading does not show the form, hence the check that it is invisible; its height is the full
  // screen's, with no 800 taken off.
  vb::Form* f = vb::forms::load(QStringLiteral("MDIFrmyuedu"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->caption(), QStringLiteral("离散动力系统阅读材料"));
  EXPECT_DOUBLE_EQ(twips::width(f), 15360);
  EXPECT_DOUBLE_EQ(twips::height(f), 11520);
  EXPECT_FALSE(f->isVisible());
}
