/*
 * Exercises the flat button, the help box that contains one, the property bag they store
 * themselves in and the bitmaps they show. The fixtures size a control in twips, then the tests
 * send it mouse events or call its setters and read back style, pictures, line ends and geometry.
 * Twips become pixels at 15 to 1, so a 21 x 18 bitmap measures 315 x 270. The help box tests run
 * once hidden and once shown, because a hidden widget gets its resize event only when it is shown.
 */
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "shell/flatbutton.h"
#include "shell/helpbox.h"
#include "shell/pictures.h"
#include "tests/shell/shell_fixture.h"

using namespace shelltest;
using shell::FlatButton;
using shell::HelpBox;
using shell::Line;

namespace {

// The ends of a line as one value, so that a single check compares all four. The comparison is
// exact, without a tolerance.
struct Coords {
  double x1, y1, x2, y2;
  bool operator==(const Coords&) const = default;
};
Coords coords(const Line* l) { return {l->X1(), l->Y1(), l->X2(), l->Y2()}; }
// gtest finds this through the namespace of Coords and prints line ends in a failure instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Coords& c) {
  return os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

QPixmap solid(int w, int h, QColor c) {
  QPixmap p(w, h);
  p.fill(c);
  return p;
}

// QImage's comparison also compares the pixel format, so both sides are brought to one format
// first. RGB32 drops transparency, and two null pictures count as equal.
bool samePicture(const QPixmap& a, const QPixmap& b) {
  return a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
}

// The event goes straight to the widget and is handled before this returns. The real pointer does
// not move, so it works on hidden widgets as well.
void moveMouse(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A fold button of the help box's size with a hover picture of its own.
class FlatButtonTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    twips::resize(&b, 375, 295);
    b.setNormalPicture(shell::loadResPicture(101));
    b.setHoverPicture(solid(10, 10, Qt::red));
  }
  // The button is never shown here, so isVisible() would be false for every line. isVisibleTo()
  // asks whether a line would appear if the button did.
  bool bevelShown() const {
    for (auto& [i, l] : b.LineButton)
      if (!l->isVisibleTo(&b)) return false;
    return true;
  }
  // Not the opposite of bevelShown(): with some lines shown and others hidden, both return false.
  bool bevelHidden() const {
    for (auto& [i, l] : b.LineButton)
      if (l->isVisibleTo(&b)) return false;
    return true;
  }
  FlatButton b;
};


TEST_F(FlatButtonTest, PictureIsCentredAndBevelFollowsTheStyle) {
  EXPECT_EQ(b.Style(), 0);
  EXPECT_TRUE(bevelHidden());
  EXPECT_TRUE(samePicture(b.imgButton->pixmap(), b.NormalPicture()));
  EXPECT_DOUBLE_EQ(twips::left(b.imgButton), (375 - 315) / 2.0);
  EXPECT_DOUBLE_EQ(twips::top(b.imgButton), (295 - 270) / 2.0);

  // The hover picture replaces the normal one as soon as the style changes; no mouse event is
  // involved.
  b.setStyle(1);
  EXPECT_TRUE(bevelShown());
  EXPECT_TRUE(samePicture(b.imgButton->pixmap(), b.HoverPicture()));
  // 30 twips inside the right and bottom border.
  EXPECT_EQ(coords(b.LineButton[0]), (Coords{0, 0, 345, 0}));
  EXPECT_EQ(coords(b.LineButton[1]), (Coords{0, 265, 345, 265}));
  EXPECT_EQ(coords(b.LineButton[2]), (Coords{0, 0, 0, 265}));
  EXPECT_EQ(coords(b.LineButton[3]), (Coords{345, 0, 345, 265}));
  EXPECT_EQ(b.LineButton[0]->borderColor(), QColor(255, 255, 255));
  EXPECT_EQ(b.LineButton[1]->borderColor(), QColor(128, 128, 128));

  b.setStyle(2);  // hover picture without the bevel
  EXPECT_TRUE(bevelHidden());
  EXPECT_TRUE(samePicture(b.imgButton->pixmap(), b.HoverPicture()));
}

TEST_F(FlatButtonTest, SettingTheSameStyleRedrawsNothing) {
  // The displaced picture serves as a marker: a redraw would centre it again at 30, so a left edge
  // still at 0 proves that nothing was drawn.
  twips::move(b.imgButton, 0, 0);
  b.setStyle(0);
  EXPECT_DOUBLE_EQ(twips::left(b.imgButton), 0);
  b.setStyle(1);
  EXPECT_DOUBLE_EQ(twips::left(b.imgButton), (375 - 150) / 2.0);  // the 10 x 10 hover picture, centred
}

// 40 x 30 pixels are 600 x 450 twips, so centring gives a left edge of -112.5 and a top of -77.5.
// Negative positions are expected; the picture is neither scaled nor moved to the corner.
TEST_F(FlatButtonTest, LargerPictureIsClippedOnBothSides) {
  b.setNormalPicture(solid(40, 30, Qt::blue));
  EXPECT_DOUBLE_EQ(twips::left(b.imgButton), (375 - 600) / 2.0);
  EXPECT_DOUBLE_EQ(twips::top(b.imgButton), (295 - 450) / 2.0);
}

TEST_F(FlatButtonTest, SettingAPictureRedrawsAndReportsIt) {
  QStringList changed;
  QObject::connect(&b, &vb::UserControl::PropertyChangedNotify, [&](const QString& n) { changed << n; });
  const QPixmap blue = solid(12, 12, Qt::blue);
  b.setNormalPicture(blue);
  EXPECT_TRUE(samePicture(b.imgButton->pixmap(), blue));
  // The style is still 0, so this picture is not on display, yet its change is reported like the
  // first one.
  b.setHoverPicture(blue);
  EXPECT_EQ(changed, (QStringList{QStringLiteral("NormalPicture"), QStringLiteral("HoverPicture")}));
}

TEST_F(FlatButtonTest, ShowMsgNamesTheMessage) {
  b.ShowMsg(QStringLiteral("abc"));
  // An assertion that ends the test, because back() needs at least one entry.
  ASSERT_EQ(msg::shown().size(), 1u);
  const msg::Shown& s = msg::shown().back();
  EXPECT_EQ(s.text, QStringLiteral("Show Msg :abc"));
  EXPECT_EQ(s.title, QStringLiteral("平面按钮"));
  EXPECT_EQ(s.icon, msg::Icon::Information);
  EXPECT_EQ(s.buttons, msg::Buttons::OK);
}

TEST_F(FlatButtonTest, MouseOverPressAndClick) {
  QSignalSpy clicks(&b, &FlatButton::Click);
  // The mouse move gives style 1 and with it the raised bevel that the press then inverts.
  moveMouse(&b);
  EXPECT_EQ(b.Style(), 1);

  QTest::mousePress(b.imgButton, Qt::LeftButton, {}, QPoint(3, 3));
  // Pressed look: the light lines lie bottom and right, the grey ones top and left.
  EXPECT_EQ(coords(b.LineButton[0]), (Coords{0, 265, 345, 265}));
  EXPECT_EQ(coords(b.LineButton[1]), (Coords{0, 0, 345, 0}));
  EXPECT_EQ(coords(b.LineButton[2]), (Coords{345, 0, 345, 265}));
  EXPECT_EQ(coords(b.LineButton[3]), (Coords{0, 0, 0, 265}));
  QTest::mouseRelease(b.imgButton, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(coords(b.LineButton[0]), (Coords{0, 0, 345, 0}));
  EXPECT_EQ(clicks.count(), 1);

  // Beside the picture nothing is clicked.
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));
  // Still the one click from before. Even the wider normal picture starts at 30 twips, which is 2
  // pixels, so the point (1, 1) lies outside it.
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FlatButtonTest, PicturesGoThroughThePropertyBag) {
  vb::PropertyBag empty;
  FlatButton none;
  none.WriteProperties(empty);
  EXPECT_EQ(empty.count(), 0) << "no picture is the default and is not stored";

  vb::PropertyBag bag;
  b.WriteProperties(bag);
  EXPECT_TRUE(bag.contains(QStringLiteral("normalpicture")));
  FlatButton copy;
  copy.ReadProperties(bag);
  EXPECT_TRUE(samePicture(copy.NormalPicture(), b.NormalPicture()));
  EXPECT_TRUE(samePicture(copy.HoverPicture(), b.HoverPicture()));
  // Reading a bag without the entry clears a picture the control already has; it does not keep the
  // old one.
  copy.ReadProperties(empty);
  EXPECT_TRUE(copy.NormalPicture().isNull());
}

TEST(PropertyBag, KeysIgnoreCaseAndDefaultsStayImplicit) {
  vb::PropertyBag bag;
  bag.writeProperty(QStringLiteral("Title"), QStringLiteral("a"));
  EXPECT_EQ(bag.readProperty(QStringLiteral("TITLE")).toString(), QStringLiteral("a"));
  bag.writeProperty(QStringLiteral("title"), QStringLiteral("b"));
  EXPECT_EQ(bag.count(), 1);
  EXPECT_EQ(bag.readProperty(QStringLiteral("Title")).toString(), QStringLiteral("b"));
  // A value equal to the given default removes the entry written before: "b" is gone, and a reader
  // gets "d" only by passing the same default.
  bag.writeProperty(QStringLiteral("TITLE"), QStringLiteral("d"), QStringLiteral("d"));
  EXPECT_FALSE(bag.contains(QStringLiteral("title")));
  EXPECT_EQ(bag.readProperty(QStringLiteral("title"), QStringLiteral("d")).toString(), QStringLiteral("d"));
}

TEST(ResPictures, BitmapsHaveTheirSizesAndColours) {
  const QSet<QRgb> palette = {qRgb(141, 188, 248), qRgb(101, 152, 234), qRgb(221, 233, 251)};
  struct Case {
    int id;
    QSize size;
  };
  for (const Case& c : {Case{101, {21, 18}}, Case{102, {21, 17}}}) {
    const QImage img = shell::loadResPicture(c.id).toImage();
    ASSERT_EQ(img.size(), c.size) << c.id;
    QSet<QRgb> used;
    // qRgb() gives opaque colours, so the alpha bits are set before the comparison. The sets must
    // be equal: a foreign colour fails, and so does a palette colour that no pixel uses.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) used.insert(img.pixel(x, y) | 0xff000000u);
    EXPECT_EQ(used, palette) << c.id;
  }
  EXPECT_TRUE(shell::loadResPicture(103).isNull());
}

// The parameter tells whether the box is on screen while the test runs.
class HelpBoxTest : public ShellTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (GetParam()) {
      box.show();
      QCoreApplication::processEvents();
    }
  }
  // Clicks the picture inside the button, since the button ignores clicks beside it. The same
  // click folds or unfolds, depending on the box's style.
  void fold() { QTest::mouseClick(box.FlatButton1->imgButton, Qt::LeftButton, {}, QPoint(2, 2)); }
  HelpBox box;
};

INSTANTIATE_TEST_SUITE_P(HiddenAndShown, HelpBoxTest, ::testing::Bool());

TEST_P(HelpBoxTest, FoldsToAStripAndUnfoldsToItsSize) {
  QSignalSpy changes(&box, &HelpBox::ChangeClick);
  EXPECT_EQ(box.Style(), 1);
  EXPECT_EQ(vb::backColor(&box), QColor(141, 188, 248));
  EXPECT_TRUE(samePicture(box.FlatButton1->NormalPicture(), shell::loadResPicture(101)));

  fold();
  EXPECT_EQ(box.Style(), 0);
  EXPECT_DOUBLE_EQ(twips::width(&box), 1575);
  EXPECT_DOUBLE_EQ(twips::height(&box), 495);
  // The button keeps 100 twips to the right border: 1575 - 375 - 100 = 1100, and unfolded 4815 -
  // 375 - 100 = 4340.
  EXPECT_DOUBLE_EQ(twips::left(box.FlatButton1), 1100);
  EXPECT_EQ(box.FlatButton1->Style(), 0);
  EXPECT_TRUE(samePicture(box.FlatButton1->NormalPicture(), shell::loadResPicture(102)));
  EXPECT_TRUE(samePicture(box.FlatButton1->HoverPicture(), shell::loadResPicture(102)));
  EXPECT_EQ(changes.count(), 1);

  fold();
  EXPECT_EQ(box.Style(), 1);
  EXPECT_DOUBLE_EQ(twips::width(&box), 4815);
  EXPECT_DOUBLE_EQ(twips::height(&box), 3615);
  EXPECT_DOUBLE_EQ(twips::left(box.FlatButton1), 4340);
  EXPECT_EQ(coords(box.Line1), (Coords{0, 0, 4815, 0}));
  EXPECT_EQ(coords(box.Line2), (Coords{0, 3615, 4815, 3615}));
  EXPECT_EQ(coords(box.Line3), (Coords{0, 0, 0, 3615}));
  EXPECT_EQ(coords(box.Line4), (Coords{4815, 0, 4815, 3615}));
  // The text follows the box less fixed margins: 4815 - 240 = 4575 and 3615 - 580 = 3035.
  EXPECT_DOUBLE_EQ(twips::width(box.lblText), 4575);
  EXPECT_DOUBLE_EQ(twips::height(box.lblText), 3035);
  EXPECT_TRUE(samePicture(box.FlatButton1->NormalPicture(), shell::loadResPicture(101)));
  EXPECT_EQ(changes.count(), 2);
}

TEST_P(HelpBoxTest, ResizedWhileFoldedOnlyTheButtonFollows) {
  twips::resize(&box, 6000, 4000);
  fold();
  // Taken after folding, so the later comparison shows only what the resize did.
  const QRect text = box.lblText->geometry(), line = box.Line4->geometry();
  twips::resize(&box, 3000, 800);
  box.show();  // a hidden control hears of its new size when it is shown
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(twips::left(box.FlatButton1), 3000 - 375 - 100);
  EXPECT_EQ(box.lblText->geometry(), text);
  EXPECT_EQ(box.Line4->geometry(), line);
  // Unfolding returns to the 6000 x 4000 from before the fold; the 3000 x 800 given in between is
  // not remembered.
  fold();
  EXPECT_DOUBLE_EQ(twips::width(&box), 6000);
  EXPECT_DOUBLE_EQ(twips::height(&box), 4000);
  EXPECT_DOUBLE_EQ(twips::width(box.lblText), 6000 - 240);
}

// Unfolding a box that was never folded has no saved size to return to; the
// box keeps the size it has instead of shrinking to nothing.
TEST_P(HelpBoxTest, UnfoldingWithoutASavedSizeKeepsTheSize) {
  QSignalSpy changes(&box, &HelpBox::ChangeClick);
  box.setStyle(0);
  EXPECT_DOUBLE_EQ(twips::width(&box), 4815) << "the property only stores the value";
  fold();
  EXPECT_EQ(box.Style(), 1);
  EXPECT_DOUBLE_EQ(twips::width(&box), 4815);
  EXPECT_DOUBLE_EQ(twips::height(&box), 3615);
  // One event, from the click; setting the property raised none.
  EXPECT_EQ(changes.count(), 1);

  box.setStyle(7);  // neither open nor folded: only the event
  fold();
  EXPECT_EQ(box.Style(), 7);
  EXPECT_DOUBLE_EQ(twips::width(&box), 4815);
  EXPECT_EQ(changes.count(), 2);
}

TEST_P(HelpBoxTest, MouseOverPanelOrTextClearsTheButtonHover) {
  for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(box.lblText)}) {
    box.FlatButton1->setStyle(1);
    moveMouse(w);
    EXPECT_EQ(box.FlatButton1->Style(), 0) << w->objectName().toStdString();
  }
  // The title is the exception: moving over it leaves the hover style as it was.
  box.FlatButton1->setStyle(1);
  moveMouse(box.lblTitle);
  EXPECT_EQ(box.FlatButton1->Style(), 1);
}

TEST_P(HelpBoxTest, TitleAndTextThroughThePropertyBag) {
  QStringList changed;
  QObject::connect(&box, &vb::UserControl::PropertyChangedNotify, [&](const QString& n) { changed << n; });
  // An empty bag sets both defaults and reports both properties, title first.
  box.ReadProperties(vb::PropertyBag());
  EXPECT_EQ(box.Title(), QStringLiteral("帮助"));
  EXPECT_EQ(box.Text(), QString());
  EXPECT_EQ(changed, (QStringList{QStringLiteral("Title"), QStringLiteral("Text")}));

  box.setTitle(QStringLiteral("使用说明"));
  vb::PropertyBag bag;
  box.WriteProperties(bag);
  EXPECT_TRUE(bag.contains(QStringLiteral("TEXT"))) << "an empty text is stored too";
  HelpBox copy;
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.Title(), QStringLiteral("使用说明"));
  EXPECT_EQ(copy.Text(), QString());
}

}  // namespace
