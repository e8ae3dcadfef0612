// Problems 16 and 17 on Form30: the texts, the one picture of the drawn
// configuration, the face drawings kept across repaints and scrolling, the
// focus clicks on the pictures and the scoring of their boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <map>

#include "chapter3/chapter3.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "chapter3/form/form30.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "chapter3/form/planes_pictures.h"
#include "chapter3/paper/problems16to17.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "platform/twips.h"

namespace {

using sheettest::flush;
using sheettest::sendClick;

// The first seed whose paper shows each picture and draws each map.
struct Seeds {
  std::map<int, std::uint64_t> picture, map;
};
const Seeds& seeds() {
  static const Seeds s = [] {
    Seeds out;
    for (std::uint64_t seed = 1; seed < 400 && (out.picture.size() < 8 || out.map.size() < 12); ++seed) {
      rnd::setNextSeed(seed);
      rnd::randomize();
      const ch3::Paper p = ch3::generate();
      out.picture.emplace(p.T16Picture, seed);
      out.map.emplace(p.T17Draw, seed);
    }
    return out;
  }();
  return s;
}

class Sheet16to17 : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {
 protected:
  std::vector<int> shownPictures() const {
    std::vector<int> out;
    for (int k = 0; k <= 8; ++k)
      if (c(vb::arrayName(QStringLiteral("PictureJHT"), k))->isVisible()) out.push_back(k);
    return out;
  }
};

TEST_F(Sheet16to17, FixedTexts) {
  EXPECT_EQ(vb::caption(c("Label5")), QStringLiteral("四、几何题（每小题5分，共10分）"));
  EXPECT_EQ(vb::caption(c("Label2(0)")), QStringLiteral("变换前的图形"));
  EXPECT_EQ(vb::caption(c("Label2(2)")), QStringLiteral("变换后的图形"));
  for (const char* n : {"FrameCh3T16", "FrameCh3T17", "OLECh3T16", "OLECh3T17", "Txtch3T16(0)", "Txtch3T16(1)",
                        "Txtch3T17(0)", "Txtch3T17(3)"})
    c(QString::fromLatin1(n));
  // Box k of problem 17 holds row k mod 2 + 1, column k div 2 + 1.
  auto at = [&](int k) { return c(vb::arrayName(QStringLiteral("Txtch3T17"), k))->mapTo(f, QPoint(0, 0)); };
  EXPECT_EQ(at(0).x(), at(1).x());
  EXPECT_LT(at(0).y(), at(1).y());
  EXPECT_EQ(at(0).y(), at(2).y());
  EXPECT_LT(at(0).x(), at(2).x());
  // Nothing shows before the first paper.
  EXPECT_TRUE(shownPictures().empty());
}

TEST_F(Sheet16to17, OnlyThePictureOfTheDrawnConfigurationShows) {
  ASSERT_EQ(seeds().picture.size(), 8u);
  for (const auto& [k, seed] : seeds().picture) {
    generate(seed);
    ASSERT_EQ(f->paper()->T16Picture, k);
    EXPECT_EQ(shownPictures(), std::vector<int>{k});
    EXPECT_EQ(c<ch3::PlanesPicture>(vb::arrayName(QStringLiteral("PictureJHT"), k))->index(), k);
    // The shown picture's key scores.
    const ch3::t16::Ranks r = ch3::t16::ranks(ch3::t16::planes(k));
    c<QLineEdit>("Txtch3T16(0)")->setText(QString::number(r.a));
    c<QLineEdit>("Txtch3T16(1)")->setText(QStringLiteral(" %1 ").arg(r.b));
    submit();
    EXPECT_EQ(vb::backColor(c("Txtch3T16(0)")), shell::kBoxRight);
    EXPECT_EQ(vb::backColor(c("Txtch3T16(1)")), shell::kBoxRight);
    EXPECT_EQ(submitted().TScore[16], 5);
  }
}

// The three planes of each picture lie as its configuration says: the
// ranks of the normals and of the normals with their offsets.
TEST(PlanesPictures, EachSceneIsItsConfiguration) {
  for (int k = 0; k <= 8; ++k) {
    const ch3::PlanesScene& s = ch3::planesScene(k);
    double a[3][4];
    for (int i = 0; i < 3; ++i) {
      const QVector3D n = QVector3D::crossProduct(s.planes[i].u, s.planes[i].v).normalized();
      a[i][0] = n.x(), a[i][1] = n.y(), a[i][2] = n.z(), a[i][3] = QVector3D::dotProduct(n, s.planes[i].c);
    }
    // Ranks by elimination with a tolerance far above float rounding.
    auto rank = [&](int cols) {
      double m[3][4];
      std::copy(&a[0][0], &a[0][0] + 12, &m[0][0]);
      int r = 0;
      for (int col = 0; col < cols && r < 3; ++col) {
        int best = r;
        for (int i = r; i < 3; ++i)
          if (std::abs(m[i][col]) > std::abs(m[best][col])) best = i;
        if (std::abs(m[best][col]) < 1e-3) continue;
        std::swap(m[r], m[best]);
        for (int i = 0; i < 3; ++i)
          if (i != r) {
            const double q = m[i][col] / m[r][col];
            for (int j = 0; j < cols; ++j) m[i][j] -= q * m[r][j];
          }
        ++r;
      }
      return r;
    };
    const ch3::t16::Ranks want = ch3::t16::ranks(ch3::t16::planes(k));
    EXPECT_EQ(rank(3), want.a) << "picture " << k;
    EXPECT_EQ(rank(4), want.b) << "picture " << k;
    // Two parallel planes exactly where the configuration has them.
    int parallel = 0;
    for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
      const QVector3D ni(a[i][0], a[i][1], a[i][2]), nj(a[j][0], a[j][1], a[j][2]);
      if (QVector3D::crossProduct(ni, nj).length() < 1e-3) ++parallel;
    }
    EXPECT_EQ(parallel, ch3::t16::planes(k) == ch3::t16::Planes::ParallelPairCut ? 1 : 0) << "picture " << k;
  }
}

TEST(PlanesPictures, EveryPictureDrawsItsPlanes) {
  for (int k = 1; k <= 8; ++k) {
    const QImage img = ch3::planesPicture(k, QSize(360, 240));
    int coloured = 0;
    for (int y = 0; y < img.height(); y += 4)
      for (int x = 0; x < img.width(); x += 4)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
    // The planes cover a good part of the picture and leave a margin.
    EXPECT_GT(coloured, 360 * 240 / 16 / 4) << k;
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255)) << k;
  }
}

TEST_F(Sheet16to17, TheImageIsTheMapOfTheFigureAndStaysAcrossRepaintAndScrolling) {
  ASSERT_EQ(seeds().map.size(), 12u);
  auto* before = c<vb::PictureBox>("PictureCh3T171");
  auto* after = c<vb::PictureBox>("PictureCh3T172");
  for (const auto& [d, seed] : seeds().map) {
    generate(seed);
    const ch3::t17::Mat2 m = ch3::t17::matrix(d);
    ASSERT_EQ(before->items().size(), after->items().size());
    ASSERT_GT(before->items().size(), 4 * 361u);
    for (std::size_t i = 0; i < before->items().size(); ++i) {
      const vb::PictureItem &p = before->items()[i], &q = after->items()[i];
      ASSERT_EQ(p.kind, q.kind);
      EXPECT_EQ(p.color, q.color);
      ASSERT_TRUE(q.scale.has_value());
      EXPECT_EQ(q.scale->x1, -2000);
      EXPECT_EQ(q.scale->y1, 2000);  // y up
      EXPECT_EQ(q.scale->x2, 2000);
      EXPECT_EQ(q.scale->y2, -2000);
      // The axes and their ticks are the same in both; the face is mapped.
      if (i < 6) {
        EXPECT_EQ(p.from, q.from);
        continue;
      }
      for (const auto& [u, v] : {std::pair{p.from, q.from}, std::pair{p.to, q.to}}) {
        EXPECT_NEAR(v.x(), m[0][0] * u.x() + m[0][1] * u.y(), 1e-9);
        EXPECT_NEAR(v.y(), m[1][0] * u.x() + m[1][1] * u.y(), 1e-9);
      }
    }
    submit();
  }

  // Draw 6 doubles the face: it reaches the right and top edges.
  generate(seeds().map.at(6));
  double maxX = 0, maxY = 0;
  for (const vb::PictureItem& it : after->items())
    if (it.kind == vb::PictureItem::Kind::Point && it.color == Qt::black && it.width == 2)
      maxX = std::max(maxX, it.from.x()), maxY = std::max(maxY, it.from.y());
  EXPECT_NEAR(maxX, 2000, 1e-6);
  EXPECT_NEAR(maxY, 2000, 1e-3);

  // The drawing is painted from its list: the same pixels after a repaint
  // and after the sheet scrolled away and back.
  const auto items = after->items().size();
  const QImage shown = after->grab().toImage();
  after->repaint();
  auto* bar = c<QScrollBar>("VScroll1");
  bar->setValue(bar->maximum());
  flush();
  bar->setValue(0);
  flush();
  EXPECT_EQ(after->items().size(), items);
  EXPECT_EQ(after->grab().toImage(), shown);
  int ink = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (qGray(shown.pixel(x, y)) < 100) ++ink;
  EXPECT_GT(ink, 500);
}

TEST_F(Sheet16to17, ProblemSeventeenIsJudgedAsAWhole) {
  generate(seeds().map.at(7));  // [1 1; 0 1]
  const char* rows[] = {"1", "1", "0", "1"};  // the rows typed in box order
  for (int k = 0; k < 4; ++k) c<QLineEdit>(vb::arrayName(QStringLiteral("Txtch3T17"), k))->setText(rows[k]);
  submit();
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(vb::backColor(c(vb::arrayName(QStringLiteral("Txtch3T17"), k))), shell::kBoxWrong);
  EXPECT_EQ(submitted().TScore[17], 0);

  generate(seeds().map.at(7));
  const char* columns[] = {"1", "0", "1", "1"};
  for (int k = 0; k < 4; ++k) c<QLineEdit>(vb::arrayName(QStringLiteral("Txtch3T17"), k))->setText(columns[k]);
  submit();
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(vb::backColor(c(vb::arrayName(QStringLiteral("Txtch3T17"), k))), shell::kBoxRight);
  EXPECT_EQ(submitted().TScore[17], 5);
}

class Sheet16to17Focus : public Sheet16to17, public ::testing::WithParamInterface<const char*> {};

TEST_P(Sheet16to17Focus, AClickOnAPictureHandsTheFocusToTheBar) {
  generate(3);
  const QString name = QString::fromLatin1(GetParam()) == "PictureJHT"
                           ? vb::arrayName(QStringLiteral("PictureJHT"), f->paper()->T16Picture)
                           : QString::fromLatin1(GetParam());
  f->activateWindow();
  QApplication::setActiveWindow(f);
  c("Txtch3T16(0)")->setFocus();
  flush();
  ASSERT_FALSE(c("VScroll1")->hasFocus());
  sendClick(c(name));
  flush();
  EXPECT_TRUE(c("VScroll1")->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Pictures, Sheet16to17Focus,
                         ::testing::Values("PictureJHT", "PictureCh3T171", "PictureCh3T172", "FrameCh3T16",
                                           "FrameCh3T17", "Label5"));

}  // namespace
