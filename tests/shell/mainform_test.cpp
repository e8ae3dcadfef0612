#include <QSet>
#include <QTest>

#include "shell/mainform.h"
#include "shell/pictures.h"
#include "tests/shell/shell_fixture.h"
#include "tests/tools/focus_mark.h"

using namespace shelltest;
using shell::MainForm;

namespace {

MainForm* loadMain() { return vb::forms::load<MainForm>(QStringLiteral("mainForm")); }

int distinctColors(const QImage& img) {
  QSet<QRgb> colors;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) colors.insert(img.pixel(x, y));
  return static_cast<int>(colors.size());
}

struct LayoutCase {
  QSize screenPx;
  double top[6];
  double left[6];
};

class MainFormLayout : public ShellTest, public ::testing::WithParamInterface<LayoutCase> {};


// 15360 x 11520: first row at 2000 + 2h, gaps of (11520 - 3530 - 3060 - 600) / 4
// = 1082.5, the rows symmetric about the centre 7680. The narrow screen gives a
// negative gap (overlapping rows); the wide one shifts only the Lefts.
INSTANTIATE_TEST_SUITE_P(
    Screens, MainFormLayout,
    ::testing::Values(
        LayoutCase{{1024, 768}, {3530, 5377.5, 5377.5, 7225, 7225, 7225},
                   {5872.5, 3462.5, 8282.5, 1052.5, 5872.5, 10692.5}},
        LayoutCase{{640, 400}, {3530, 3997.5, 3997.5, 4465, 4465, 4465},
                   {2992.5, 582.5, 5402.5, -1827.5, 2992.5, 7812.5}},
        LayoutCase{{1366, 768}, {3530, 5377.5, 5377.5, 7225, 7225, 7225},
                   {8437.5, 6027.5, 10847.5, 3617.5, 8437.5, 13257.5}}));

TEST_P(MainFormLayout, ButtonsFormThePyramid) {
  const LayoutCase& c = GetParam();
  twips::setScreenSizePx(c.screenPx);
  MainForm* f = loadMain();
  ASSERT_TRUE(f);
  // The window takes the screen less its frame; the buttons keep the
  // screen's layout.
  f->show();
  EXPECT_EQ(f->frameGeometry(), QRect(QPoint(0, 0), c.screenPx));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    QWidget* b = f->ctl(vb::arrayName(QStringLiteral("Command1"), i));
    ASSERT_EQ(b, f->Command1[i]);
    EXPECT_DOUBLE_EQ(twips::top(b), c.top[i]);
    EXPECT_DOUBLE_EQ(twips::left(b), c.left[i]);
    EXPECT_DOUBLE_EQ(twips::width(b), 3615);
    EXPECT_DOUBLE_EQ(twips::height(b), 765);
  }
}

TEST_F(ShellTest, ButtonsCarryTheirTooltipsAndNoCaption) {
  MainForm* f = loadMain();
  const char* tips[6] = {"第一章测试题", "第二章测试题", "第三章测试题", "第四章测试题", "第五章测试题", "综合测试题"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f->Command1[i]->toolTip(), QString::fromUtf8(tips[i]));
    EXPECT_TRUE(f->Command1[i]->text().isEmpty());
  }
  EXPECT_EQ(f->Label1->toolTip(), QStringLiteral("Varnholt简介"));
  EXPECT_TRUE(f->Label1->text().isEmpty());
  EXPECT_EQ(f->caption(), QStringLiteral("Quilora"));
}

// Its first frame waits for no theme; once painted it takes its icon and
// shows the pointing hand over every button and the about link.
TEST_F(ShellTest, OncePaintedTheWindowTakesItsIconAndPointingCursors) {
  auto* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  ASSERT_TRUE(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QTRY_VERIFY(!f->windowIcon().isNull());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f->Command1[i]->cursor().shape(), Qt::PointingHandCursor) << i;
  EXPECT_EQ(f->Label1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ShellTest, EachButtonOpensItsTestWindow) {
  MainForm* f = loadMain();
  const char* forms[6] = {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"};
  for (int i = 0; i < 6; ++i) {
    f->Command1[i]->click();
    vb::Form* t = vb::forms::find(QString::fromLatin1(forms[i]));
    ASSERT_TRUE(t) << forms[i];
    EXPECT_TRUE(t->isVisible());
  }
  // Any other index does nothing.
  vb::forms::unloadAll();
  flushDeletes();
  f = loadMain();
  f->Command1_Click(6);
  f->Command1_Click(-1);
  EXPECT_EQ(vb::forms::loadedNames(), QStringList{QStringLiteral("mainForm")});
}

TEST_F(ShellTest, PressingAnOpenTestShowsTheSameWindowUnchanged) {
  MainForm* f = loadMain();
  f->Command1[0]->click();
  vb::Form* first = vb::forms::find(QStringLiteral("Form0"));
  ASSERT_TRUE(first);
  first->setProperty("answer", 42);  // stands for a paper in progress
  first->hide();
  f->Command1[0]->click();
  EXPECT_EQ(vb::forms::find(QStringLiteral("Form0")), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->property("answer").toInt(), 42);
  EXPECT_EQ(CountingForm::loads()[QStringLiteral("Form0")], 1);

  // Once closed, the next press loads a fresh one.
  vb::forms::unload(QStringLiteral("Form0"));
  flushDeletes();
  f->Command1[0]->click();
  EXPECT_EQ(CountingForm::loads()[QStringLiteral("Form0")], 2);
}

TEST_F(ShellTest, ClickAreaOpensTheAboutWindow) {
  MainForm* f = loadMain();
  QTest::mouseClick(f->Label1, Qt::LeftButton);
  vb::Form* about = vb::forms::find(QStringLiteral("Frmzhongxjj"));
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isVisible());
  QTest::mouseClick(f->Label1, Qt::LeftButton);
  EXPECT_EQ(vb::forms::find(QStringLiteral("Frmzhongxjj")), about);
}

// The keyboard reaches every button and then the about link, each wearing a
// mark a student sees (a faint dotted line on the navy face was none), and
// Enter on the link opens the about window.
TEST_F(ShellTest, TabReachesTheButtonsAndTheAboutLinkWithAVisibleMark) {
  auto* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  ASSERT_TRUE(f);
  for (int i = 0; i < 6; ++i)
    EXPECT_GE(focustest::markPixels(f->Command1[i], f->Command1[(i + 1) % 6]), focustest::visibleMark(f->Command1[i]))
        << i;
  f->Command1[0]->setFocus(Qt::TabFocusReason);
  QStringList order;
  for (int i = 0; i < 7; ++i) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, (QStringList{"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                                "Command1(5)", "Label1"}));
  EXPECT_GE(focustest::markPixels(f->Label1, f->Command1[5]), focustest::visibleMark(f->Label1));
  QTest::keyClick(f->Label1, Qt::Key_Return);
  vb::Form* about = vb::forms::find(QStringLiteral("Frmzhongxjj"));
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->isVisible());
}

TEST_F(ShellTest, ResizingRedrawsTheBackgroundForTheClientArea) {
  MainForm* f = qobject_cast<MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  ASSERT_TRUE(f);
  f->resize(700, 450);
  QCoreApplication::processEvents();
  // The whole design is there, smaller: the title band on top, paper below.
  const QImage pic = f->grab().toImage();
  EXPECT_LT(qGray(pic.pixel(350, 10)), 90);
  EXPECT_GT(qGray(pic.pixel(350, 440)), 180);
}

TEST_F(ShellTest, DrawnPicturesAreNotBlank) {
  const QImage bg = shell::backgroundPicture();
  EXPECT_EQ(bg.size(), QSize(1024, 768));
  EXPECT_GT(distinctColors(bg), 200);

  MainForm* f = loadMain();
  QSet<QByteArray> faces;
  for (int i = 0; i < 6; ++i) {
    const QImage face = f->Command1[i]->face();
    ASSERT_EQ(face.size(), QSize(241, 51));
    EXPECT_GT(distinctColors(face), 60) << i;
    // White text on the dark face, right of the badge.
    int white = 0;
    for (int y = 8; y < 30; ++y)
      for (int x = 60; x < 200; ++x) white += qGray(face.pixel(x, y)) > 230;
    EXPECT_GT(white, 80) << i;
    faces.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
  }
  EXPECT_EQ(faces.size(), 6);
}

}  // namespace
