/*
 * Drives PictureBox through its drawing calls and judges the result from grabbed pixels. The calls
 * set scale, pen width and colour and add figures; shot() then renders the widget to an image, and
 * inked() and hasColor() reduce that to a bounding box or to a yes or no for one exact colour.
 * Drawing state carries over from one call to the next, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <optional>

#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

namespace {

void flushEvents() { QCoreApplication::processEvents(); }

// A size of (-1, -1) asks grab for the whole widget; one fixed pixel format lets images from
// different grabs be compared directly.
QImage shot(QWidget* w, QRect r = QRect(QPoint(0, 0), QSize(-1, -1))) { return w->grab(r).toImage().convertToFormat(QImage::Format_RGB32); }

// The bounding box of everything that is not the background.
QRect inked(const QImage& img, QColor background = Qt::white) {
  // Starts as a null rectangle, which a union ignores, so a blank image gives an empty result.
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != background) r |= QRect(x, y, 1, 1);
  return r;
}

bool hasColor(const QImage& img, QColor c) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == c) return true;
  return false;
}

const QColor kRed(200, 0, 0), kBlue(0, 0, 200), kGreen(0, 150, 0);

// Axes, a circle, a slanted segment and dots, in a y-up world, as the chapter
// figures are drawn.
void drawFigure(vb::PictureBox* b) {
  b->Scale(-2000, 2000, 2000, -2000);
  b->setForeColor(Qt::black);
  b->Line(-2000, 0, 2000, 0);
  b->Line(0, -2000, 0, 2000);
  b->setDrawWidth(3);
  b->Circle(0, 0, 1200, kBlue);
  b->setDrawWidth(2);
  b->Line(-1500, -500, 1500, 1000, kRed);
  b->setDrawWidth(6);
  b->setForeColor(kGreen);
  b->PSet(1000, 1000);
  b->PSet(-1000, -1000);
}

}  // namespace

TEST(PictureBox, DrawingSurvivesScrollingAndLaterStateChanges) {
  QWidget window;
  window.resize(300, 200);
  auto* sheet = vb::makeFrame(&window, "Sheet", 0, 0, 4500, 30000);
  auto* box = vb::makePictureBox(sheet, "Picture1", 600, 600, 3000, 3000);
  drawFigure(box);
  window.show();
  flushEvents();
  const QImage before = shot(box);
  for (QColor c : {QColor(Qt::black), kBlue, kRed, kGreen}) EXPECT_TRUE(hasColor(before, c)) << c.name().toStdString();

  // What is in force now must not reach what was drawn before.
  box->setForeColor(Qt::magenta);
  box->setDrawWidth(9);
  box->Scale(0, 0, 1, 1);
  // At 15 twips a pixel the sheet moves up some 1333 pixels, and the box, whose bottom edge is at
  // 3600 twips, leaves the window entirely.
  twips::setTop(sheet, -20000);
  flushEvents();
  ASSERT_TRUE(box->visibleRegion().isEmpty());
  twips::setTop(sheet, 0);
  box->repaint();
  flushEvents();
  EXPECT_EQ(shot(box), before);
  EXPECT_EQ(shot(&window, QRect(box->mapTo(&window, QPoint()), box->size())), before);

  vb::PictureBox fresh;
  fresh.resize(box->size());
  drawFigure(&fresh);
  EXPECT_EQ(shot(&fresh), before);
}

TEST(PictureBox, ScaleMapsUserPointsToPixelsOfTheCurrentSize) {
  const vb::PictureScale world{-2000, 2000, 2000, -2000};
  struct Case {
    const char* what;
    std::optional<vb::PictureScale> scale;
    // The size at the PSet call and the size when grabbed. In "user scale stretches" the point is
    // at (75, 25) of 100 x 100 and must show at (150, 50) of 200 x 200; with no scale, 1500 twips
    // stay 100 pixels.
    QSize drawnAt, shownAt;
    QPointF user;
    QPoint px;
  };
  // A pixel is (user - x1) / (x2 - x1) of the width, and likewise down: in "y points up", 3000 /
  // 4000 * 200 = 150 across and -1000 / -4000 * 200 = 50 down. The odd size gives 100.5, which
  // falls in pixel 100.
  const Case cases[] = {
      {"origin at the centre", world, {200, 200}, {200, 200}, {0, 0}, {100, 100}},
      {"corner at the top-left", world, {200, 200}, {200, 200}, {-2000, 2000}, {0, 0}},
      {"centre of an odd size", world, {201, 201}, {201, 201}, {0, 0}, {100, 100}},
      {"y points up", world, {200, 200}, {200, 200}, {1000, 1000}, {150, 50}},
      {"plot, y down", vb::PictureScale{0, 0, 10, 10}, {100, 100}, {100, 100}, {3, 7}, {30, 70}},
      {"plot, y up", vb::PictureScale{-1, 5, 9, -5}, {100, 100}, {100, 100}, {4, 0}, {50, 50}},
      {"twips", std::nullopt, {200, 200}, {200, 200}, {1500, 300}, {100, 20}},
      {"user scale stretches", world, {100, 100}, {200, 200}, {1000, 1000}, {150, 50}},
      {"twips do not stretch", std::nullopt, {100, 100}, {200, 200}, {1500, 300}, {100, 20}},
  };
  for (const Case& c : cases) {
    vb::PictureBox box;
    box.resize(c.drawnAt);
    if (c.scale) box.Scale(c.scale->x1, c.scale->y1, c.scale->x2, c.scale->y2);
    box.PSet(c.user.x(), c.user.y(), kRed);
    box.resize(c.shownAt);
    const QImage img = shot(&box);
    EXPECT_EQ(inked(img), QRect(c.px, QSize(1, 1))) << c.what;
    EXPECT_EQ(img.pixelColor(c.px), kRed) << c.what;  // a whole pixel, not a smear
  }
}

TEST(PictureBox, LinesFollowTheAxesAndCirclesTheXUnit) {
  vb::PictureBox box;
  box.resize(200, 200);
  box.Scale(-2000, 2000, 2000, -2000);
  box.Line(0, 0, 0, 1000);
  EXPECT_EQ(inked(shot(&box)), QRect(100, 50, 1, 51));  // from the centre upwards, one pixel wide

  // Ten times more pixels per unit along y than along x: still round, radius in x units.
  box.Cls();
  box.resize(100, 100);
  box.Scale(0, 0, 100, 10);
  // At one pixel per x unit, a radius of 20 spans pixels 30 to 70, which is 41 each way; in y
  // units it would reach 200 pixels up and down.
  box.Circle(50, 5, 20);
  const QRect r = inked(shot(&box));
  EXPECT_NEAR(r.width(), 41, 1);
  EXPECT_NEAR(r.height(), 41, 1);
  EXPECT_NEAR(r.center().x(), 50, 1);
  EXPECT_NEAR(r.center().y(), 50, 1);
}

TEST(PictureBox, NothingIsDrawnOutsideTheBox) {
  QWidget parent;
  parent.resize(400, 400);
  vb::setBackColor(&parent, QColor(90, 90, 90));
  auto* box = vb::makePictureBox(&parent, "Picture1", 1500, 1500, 3000, 3000);
  box->Scale(-2000, 2000, 2000, -2000);
  const QImage before = shot(&parent);

  box->setDrawWidth(4);
  box->Line(-1e6, -1e6, 1e6, 1e6, kBlue);
  // The corners lie about 2828 units from the centre, so a radius of 5000 passes outside them. The
  // green circle reaches left to 3000 - 1500 = 1500, inside the right edge at 2000.
  box->Circle(0, 0, 5000, kBlue);   // all of it around the box
  box->Circle(3000, 0, 1500, kGreen);  // partly inside
  box->setDrawWidth(12);
  box->PSet(2000, 0, kBlue);  // on the edge
  box->setDrawWidth(1);
  // Drawn last, so no other figure covers it; y = 1000 is (2000 - 1000) / 4000 * 200 = 50 rows
  // below the top, the row checked at the end.
  box->Line(-1e9, 1000, 1e9, 1000, kRed);
  const QImage after = shot(&parent);

  const QRect inside = box->geometry();
  ASSERT_EQ(inside, QRect(100, 100, 200, 200));
  int changedOutside = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (!inside.contains(x, y) && after.pixel(x, y) != before.pixel(x, y)) ++changedOutside;
  EXPECT_EQ(changedOutside, 0);

  // Clipping keeps what falls inside, however far away the ends are.
  for (int x = inside.left(); x <= inside.right(); ++x) ASSERT_EQ(after.pixelColor(x, inside.top() + 50), kRed) << x;
  EXPECT_TRUE(hasColor(after.copy(inside), kGreen));
}

TEST(PictureBox, ClsEmptiesTheListAndThePictureButKeepsTheScale) {
  vb::PictureBox box;
  box.resize(200, 200);
  drawFigure(&box);
  // Without something drawn first, the emptiness checks below would prove nothing.
  ASSERT_FALSE(box.items().empty());
  box.Cls();
  EXPECT_TRUE(box.items().empty());
  EXPECT_EQ(box.currentPoint(), QPointF(0, 0));
  EXPECT_TRUE(inked(shot(&box)).isEmpty());

  box.setDrawWidth(1);
  // Hits the centre pixel only if the scale outlived Cls; in plain twips (0, 0) would be the
  // top-left corner. The figure left the width at 6, hence the reset to 1.
  box.PSet(0, 0);
  EXPECT_EQ(inked(shot(&box)), QRect(100, 100, 1, 1));
}

TEST(PictureBox, ClickOnTheBackground) {
  QWidget parent;
  auto* box = vb::makePictureBox(&parent, "Picture1", 0, 0, 1500, 1500);
  EXPECT_EQ(vb::kind(box), "PictureBox");
  int clicks = 0;
  QObject::connect(box, &vb::PictureBox::Click, [&] { ++clicks; });
  const QPointF at(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent delivers before it returns, so the count can be read right after the release without
  // running the event loop.
  QApplication::sendEvent(box, &press);
  QApplication::sendEvent(box, &release);
  EXPECT_EQ(clicks, 1);
}
