// Problems 16 and 17 on Form50: the fixed texts and controls, the question
// line of each kind of problem 16, the figures drawn from the paper (the
// images are A times the unit vectors, the curve is an ellipse or a
// hyperbola on the diagonals), the scoring through the window and the focus
// clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <map>

#include "chapter5/chapter5.h"
#include "platform/controls.h"
#include "chapter5/form/form50.h"
#include "chapter5/form/map_pictures.h"
#include "platform/picturebox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/submission.h"

namespace {

using sheettest::flush;
using sheettest::sendClick;

using sheettest::element;

// The first seed of each question kind of problem 16 (1..4) and of each
// curve of problem 17 (5: ellipse, 6: hyperbola).
const std::map<int, std::uint64_t>& seeds() {
  static const std::map<int, std::uint64_t> s = [] {
    std::map<int, std::uint64_t> out;
    for (std::uint64_t seed = 1; seed < 200 && out.size() < 6; ++seed) {
      rnd::setNextSeed(seed);
      rnd::randomize();
      const ch5::Paper p = ch5::generate();
      out.emplace(p.T16Kind, seed);
      out.emplace(p.T17Eig2 > 0 ? 5 : 6, seed);
    }
    return out;
  }();
  return s;
}

class Ch5Sheet16to17 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {
 protected:
  // A new paper; one being answered is submitted first, as generate waits
  // for that.
  void paper(std::uint64_t seed) {
    if (f->paperGenerated() && !f->scored()) submit();
    generate(seed);
  }
  void type(const QString& name, const QString& text) { c<QLineEdit>(name)->setText(text); }
  vb::PictureBox& picture(const char* name) { return *c<vb::PictureBox>(QString::fromLatin1(name)); }
  const shell::Submission& record() const { return submitted(); }
};

TEST_F(Ch5Sheet16to17, FixedTextsAndControls) {
  EXPECT_EQ(caption(QStringLiteral("Label7")), QStringLiteral("四、几何题（每小题5分，共10分）"));
  const char* questions[] = {"矩阵 A 的一个特征值", "矩阵 A 的两个特征值之和", "矩阵 A 的两个特征值之积",
                             "矩阵 A 的主对角线上的元素之和", "（-1表示小于零，0表示等于零，1表示大于零）"};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(caption(element("Labch5T16", k)), QString::fromUtf8(questions[k]));
  EXPECT_EQ(caption(QStringLiteral("Label2(1)")), QStringLiteral("图 a"));
  EXPECT_EQ(caption(QStringLiteral("Label2(2)")), QStringLiteral("图 b"));
  for (const char* n : {"FrameCh5T16", "FrameCh5T17", "OLECh5T16", "OLECh5T17", "Picture3", "Txtch5T16",
                        "Txtch5T17(0)", "Txtch5T17(1)", "Txtch5T17(2)"})
    c(QString::fromLatin1(n));
  for (const char* n : {"PictureCh5T161", "PictureCh5T162", "PictureCh5T17"}) c<vb::PictureBox>(QString::fromLatin1(n));
  EXPECT_LT(at(QStringLiteral("Label7")).bottom(), at(QStringLiteral("FrameCh5T16")).top());
  EXPECT_LT(at(QStringLiteral("FrameCh5T16")).bottom(), at(QStringLiteral("FrameCh5T17")).top());
  // Figure a, the arrow and figure b side by side, each figure captioned below.
  EXPECT_LT(at(QStringLiteral("PictureCh5T161")).right(), at(QStringLiteral("Picture3")).left());
  EXPECT_LT(at(QStringLiteral("Picture3")).right(), at(QStringLiteral("PictureCh5T162")).left());
  for (const auto& [figure, label] : {std::pair{"PictureCh5T161", "Label2(1)"}, std::pair{"PictureCh5T162", "Label2(2)"}}) {
    const QRect p = at(QString::fromLatin1(figure)), l = at(QString::fromLatin1(label));
    EXPECT_LT(p.bottom(), l.top());
    EXPECT_NEAR(p.center().x(), l.center().x(), 3);
  }
}

TEST_F(Ch5Sheet16to17, TheQuestionAskedStandsBeforeTheBox) {
  for (int kind = 1; kind <= 4; ++kind) {
    paper(seeds().at(kind));
    ASSERT_EQ(f->paper()->T16Kind, kind);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c(element("Labch5T16", k))->isVisibleTo(f), k + 1 == kind) << kind;
    const QRect question = at(element("Labch5T16", kind - 1)), box = at(QStringLiteral("Txtch5T16"));
    EXPECT_GT(box.left(), question.right()) << kind;
    EXPECT_LT(box.left() - question.right(), 20) << kind;
    EXPECT_TRUE(box.top() < question.bottom() && question.top() < box.bottom()) << kind;
    QWidget* legend = c(element("Labch5T16", 4));
    EXPECT_EQ(legend->isVisibleTo(f), kind != 1);
    if (kind != 1) {
      EXPECT_GT(at(element("Labch5T16", 4)).left(), box.right());
      EXPECT_LT(at(element("Labch5T16", 4)).left() - box.right(), 20);
    }
  }
}

// Figure b shows A times what figure a shows: each ray of the bands and the
// thick eigen-directions, which A only stretches.
TEST_F(Ch5Sheet16to17, FigureBIsTheImageOfFigureA) {
  for (int kind = 1; kind <= 4; ++kind) {
    paper(seeds().at(kind));
    const auto& m = f->paper()->T16Matrix;
    const auto& a = picture("PictureCh5T161").items();
    const auto& b = picture("PictureCh5T162").items();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 40u);
    int rays = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].kind != vb::PictureItem::Kind::Line || a[i].from != QPointF(0, 0)) continue;
      const QPointF u = a[i].to, v = b[i].to;
      EXPECT_EQ(a[i].color, b[i].color);
      EXPECT_NEAR(v.x(), m[0][0] * u.x() + m[0][1] * u.y(), 1e-6) << i;
      EXPECT_NEAR(v.y(), m[1][0] * u.x() + m[1][1] * u.y(), 1e-6) << i;
      if (a[i].width == 1) {
        EXPECT_NEAR(std::hypot(u.x(), u.y()), 1000, 1e-6);
        ++rays;
      } else {
        // An eigen-direction: its image lies on the same line.
        EXPECT_NEAR(u.x() * v.y() - u.y() * v.x(), 0, 1e-6);
      }
    }
    EXPECT_EQ(rays, 37 + 4);
    EXPECT_EQ(a.back().width, 3);
    EXPECT_EQ(a.back().color, QColor(255, 0, 0));
  }
}

TEST_F(Ch5Sheet16to17, TheBandsOfRayColours) {
  const std::pair<int, QColor> cases[] = {{0, {255, 0, 0}},      {40, {55, 0, 0}},     {50, {50, 155, 0}},
                                          {90, {50, 50, 210}},    {130, {82, 50, 190}}, {150, {88, 50, 180}},
                                          {200, {55, 55, 55}},    {360, {100, 100, 100}}};
  for (const auto& [degrees, colour] : cases) EXPECT_EQ(ch5::rayColour(degrees), colour) << degrees;
}

// The curve's points (x, y) = ((p - q)c S, (p + q)c S) satisfy
// (l1 p)^2 + (l2 q)^2 = 1 for the ellipse and (l1 p)^2 - (l2 q)^2 = 1 for the
// hyperbola: the type, and the axes on the diagonals, are those of the form.
TEST_F(Ch5Sheet16to17, TheCurveIsTheConicOfTheEigenvalues) {
  for (int shape : {5, 6}) {
    paper(seeds().at(shape));
    const int l1 = f->paper()->T17Eig1, l2 = f->paper()->T17Eig2;
    // The matrix beside the curve is the paper's.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(text(element("Labch5T17", i)), QString::fromStdString(f->paper()->caption(ans::arrayName("Labch5T17", i))));
    const double scale = l2 > 0 ? 2000 : 1000, c = std::sqrt(2.0) / 2;
    int points = 0;
    for (const vb::PictureItem& it : picture("PictureCh5T17").items()) {
      if (it.width != 2) continue;
      for (QPointF at : {it.from, it.to}) {
        const double p = (at.x() + at.y()) / (2 * c * scale), q = (at.y() - at.x()) / (2 * c * scale);
        const double value = (l1 * p) * (l1 * p) + (l2 > 0 ? 1 : -1) * (l2 * q) * (l2 * q);
        EXPECT_NEAR(value, 1, 1e-6) << l1 << " " << l2;
        ++points;
      }
    }
    EXPECT_GT(points, 300) << shape;
  }
}

TEST_F(Ch5Sheet16to17, KeysEarnAndProblem17GivesPartialCredit) {
  for (const auto& [shape, seed] : seeds()) {
    paper(seed);
    const auto keys = f->paper()->keyAnswers();
    for (const char* b : {"Txtch5T16", "Txtch5T17(0)", "Txtch5T17(1)", "Txtch5T17(2)"})
      type(QString::fromLatin1(b), QString::fromStdString(keys.at(b)));
    submit();
    EXPECT_EQ(record().TScore[16], 5) << seed;
    EXPECT_EQ(record().TScore[17], 5) << seed;
    for (const char* b : {"Txtch5T16", "Txtch5T17(0)", "Txtch5T17(1)", "Txtch5T17(2)"})
      EXPECT_EQ(vb::backColor(c(QString::fromLatin1(b))), shell::kBoxRight) << b;
  }
  paper(seeds().at(6));
  const auto keys = f->paper()->keyAnswers();
  type(QStringLiteral("Txtch5T16"), QString());
  type(QStringLiteral("Txtch5T17(0)"), QStringLiteral("3"));
  type(QStringLiteral("Txtch5T17(1)"), QStringLiteral("x"));
  type(QStringLiteral("Txtch5T17(2)"), QString::fromStdString(keys.at("Txtch5T17(1)")));
  submit();
  EXPECT_EQ(record().TScore[16], 0);
  EXPECT_EQ(record().TScore[17], 4);
  EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch5T16"))), shell::kBoxWrong);
  EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch5T17(0)"))), shell::kBoxRight);
  EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch5T17(1)"))), shell::kBoxWrong);
  EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch5T17(2)"))), shell::kBoxRight);
  // The next paper starts with empty white boxes.
  paper(seeds().at(5));
  for (const char* b : {"Txtch5T16", "Txtch5T17(0)", "Txtch5T17(1)", "Txtch5T17(2)"}) {
    EXPECT_TRUE(c<QLineEdit>(QString::fromLatin1(b))->text().isEmpty());
    EXPECT_EQ(vb::backColor(c(QString::fromLatin1(b))), shell::kBoxWhite);
  }
}

class Ch5Sheet16to17Focus : public Ch5Sheet16to17, public ::testing::WithParamInterface<const char*> {};

TEST_P(Ch5Sheet16to17Focus, AClickHandsTheFocusToTheBar) {
  generate(3);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  c(QStringLiteral("Txtch5T16"))->setFocus();
  flush();
  ASSERT_FALSE(c(QStringLiteral("VScroll2"))->hasFocus());
  sendClick(c(QString::fromLatin1(GetParam())));
  flush();
  EXPECT_TRUE(c(QStringLiteral("VScroll2"))->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Pictures, Ch5Sheet16to17Focus,
                         ::testing::Values("PictureCh5T161", "PictureCh5T162", "PictureCh5T17",
                                           "FrameCh5T16", "FrameCh5T17", "Label7"));

}  // namespace
