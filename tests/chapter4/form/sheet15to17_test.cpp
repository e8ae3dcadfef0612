// Problems 15 to 17 on Form40: the statement of problem 15 with its typing
// note, the one picture of each drawn configuration, the picture scenes
// against the keys, the focus clicks and the scoring through the window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QVector3D>
#include <map>

#include "chapter4/chapter4.h"
#include "platform/controls.h"
#include "chapter4/form/form40.h"
#include "chapter4/form/geometry_pictures.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/submission.h"

namespace {

using sheettest::flush;
using sheettest::sendClick;

// The first seed whose paper shows each picture of problems 16 and 17.
struct Seeds {
  // Keys are picture numbers and values are seeds. Several seeds may draw the same picture, but
  // one entry is kept for each, so a test can ask for a picture with at(k) and draw it again.
  std::map<int, std::uint64_t> p16, p17;
};
// The search runs once, on the first call, and later calls reuse its maps. It reseeds the shared
// generator as it goes, so a test must queue its own seed after calling this. At seed 399 it gives
// up with whatever it found, which is why the users check for eight entries or fetch with at(),
// which throws on a missing picture.
const Seeds& seeds() {
  static const Seeds s = [] {
    Seeds out;
    for (std::uint64_t seed = 1; seed < 400 && (out.p16.size() < 8 || out.p17.size() < 8); ++seed) {
      // The queued seed is taken up by randomize, so both calls have to come before the paper is
      // drawn.
      rnd::setNextSeed(seed);
      rnd::randomize();
      const ch4::Paper p = ch4::generate();
      // emplace leaves an existing key alone: if seeds 2 and 9 both draw picture 5, the map keeps
      // 2.
      out.p16.emplace(p.T16Picture, seed);
      out.p17.emplace(p.T17Picture, seed);
    }
    return out;
  }();
  return s;
}

using sheettest::element;

// Fixture that drives the real sheet through its buttons, so that drawing, showing and scoring are
// tested together.
class Ch4Sheet15to17 : public sheettest::SheetTest<ch4::Form40, ch4::registerTestWindow> {
 protected:
  // Draws through the button with the seed queued first, which makes the sheet repeat the paper
  // that seeds() found for that number. The assertion leaves only this helper when it fails; the
  // calling test runs on.
  void generate4(std::uint64_t seed) {
    rnd::setNextSeed(seed);
    click(QStringLiteral("Command3"));
    ASSERT_NE(f->paper(), nullptr);
  }
  // The answer has to be waiting before the click, because the question comes up while the click
  // is being handled.
  void submit4() {
    msg::queueAnswer(msg::Result::Yes);
    click(QStringLiteral("Command4"));
  }
  // Indexes of the visible elements in ascending order. Index 0 is looked at as well, although the
  // pictures are numbered from 1, so a stray visible element there spoils the comparison.
  std::vector<int> shown(const char* base) const {
    std::vector<int> out;
    for (int k = 0; k <= 8; ++k)
      if (c(element(base, k))->isVisible()) out.push_back(k);
    return out;
  }
  void type(const QString& name, const QString& text) { c<QLineEdit>(name)->setText(text); }
};

TEST_F(Ch4Sheet15to17, FixedTextsAndControls) {
  EXPECT_EQ(caption(QStringLiteral("Label2")), QStringLiteral("四、几何题（每小题5分，共10分）"));
  // The lookups are the whole check here; their results are not used.
  for (const char* n : {"FrameT(15)", "FrameCh4T16", "FrameCh4T17", "OLECh3T16", "OLE1", "Labch4T16",
                        "Txtch4T16(0)", "Txtch4T16(1)", "Txtch4T17(0)", "Txtch4T17(1)", "LabT15Note"})
    c(QString::fromLatin1(n));
  for (int i = 85; i <= 87; ++i) EXPECT_NE(box(i), nullptr) << i;
  for (int i = 109; i <= 120; ++i) c(element("LabT3501", i));
  // The note is found by its text, not by a name. Without the flag, a missing note would pass
  // unnoticed, since the colour check inside the loop would never run.
  bool warned = false;
  for (QLabel* l : f->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("不要使用中文输入法！！")) {
      warned = true;
      EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
  EXPECT_TRUE(warned);
  // The three parts stand one under the other, each with its box.
  EXPECT_LT(at(QStringLiteral("TxtT2(85)")).bottom(), at(QStringLiteral("TxtT2(86)")).top());
  EXPECT_LT(at(QStringLiteral("TxtT2(86)")).bottom(), at(QStringLiteral("TxtT2(87)")).top());
  // The section heading follows problem 15; nothing shows before a paper.
  EXPECT_LT(at(QStringLiteral("FrameT(15)")).bottom(), at(QStringLiteral("Label2")).top());
  // No paper has been drawn in this test yet, so even the picture with index 0 must be hidden.
  EXPECT_TRUE(shown("PictureJHT4T16").empty());
  EXPECT_TRUE(shown("PictureJHT4T17").empty());
}

TEST_F(Ch4Sheet15to17, OnlyThePicturesOfTheDrawShowAndTheirKeysScore) {
  ASSERT_EQ(seeds().p16.size(), 8u);
  ASSERT_EQ(seeds().p17.size(), 8u);
  // Eight seeds from each map give sixteen runs. Seed 1 is the first entry of both maps, so it
  // runs at least twice; repeats do no harm because each run draws afresh.
  std::vector<std::uint64_t> all;
  for (const auto& [k, seed] : seeds().p16) all.push_back(seed);
  for (const auto& [k, seed] : seeds().p17) all.push_back(seed);
  for (std::uint64_t seed : all) {
    generate4(seed);
    // Taken again after every draw, so the expected values belong to the paper now on the sheet.
    const ch4::Paper& p = *f->paper();
    // Comparing with a list of one element proves two things: the drawn picture shows, and no
    // other does.
    EXPECT_EQ(shown("PictureJHT4T16"), std::vector<int>{p.T16Picture}) << seed;
    EXPECT_EQ(shown("PictureJHT4T17"), std::vector<int>{p.T17Picture}) << seed;
    EXPECT_EQ(text(QStringLiteral("Labch4T16")), QString::number(p.T16Vector));
    EXPECT_EQ(text(QStringLiteral("LabT3501(115)")), QStringLiteral("a"));
    EXPECT_EQ(text(QStringLiteral("LabT3501(119)")), QStringLiteral("b"));
    const auto keys = p.keyAnswers();
    for (const char* b : {"TxtT2(85)", "TxtT2(86)", "TxtT2(87)", "Txtch4T16(0)", "Txtch4T16(1)", "Txtch4T17(0)",
                          "Txtch4T17(1)"})
      type(QString::fromLatin1(b), QString::fromStdString(keys.at(b)));
    submit4();
    const auto& t = submitted().TScore;
    // Full marks: three points for each of the three boxes of problem 15, and five for each of the
    // other two problems.
    EXPECT_EQ(t[15], 9) << seed;
    EXPECT_EQ(t[16], 5) << seed;
    EXPECT_EQ(t[17], 5) << seed;
    EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch4T17(1)"))), shell::kBoxRight);
  }
}

TEST_F(Ch4Sheet15to17, PartialCreditColoursEachBox) {
  generate4(seeds().p16.at(3));
  const ch4::Paper& p = *f->paper();
  const auto keys = p.keyAnswers();
  type(QStringLiteral("TxtT2(85)"), QString::fromStdString(keys.at("TxtT2(85)")));
  // Appending a digit spoils the number but keeps the form of the answer: with 4 as the first
  // entry, the box reads a<>49.
  type(QStringLiteral("TxtT2(86)"), QStringLiteral("a<>") + QString::fromStdString(p.T15[0][0]) + QStringLiteral("9"));
  type(QStringLiteral("Txtch4T16(0)"), QStringLiteral("1"));  // picture 3: dependent
  type(QStringLiteral("Txtch4T16(1)"), QStringLiteral(""));
  submit4();
  // Only box 85 is right, so one part out of three counts. Box 87 was never filled in and must
  // turn wrong just like the mistyped box 86.
  EXPECT_EQ(submitted().TScore[15], 3);
  // The right verdict in the first box earns two points by itself; the empty second box forfeits
  // the other three.
  EXPECT_EQ(submitted().TScore[16], 2);
  EXPECT_EQ(vb::backColor(box(85)), shell::kBoxRight);
  EXPECT_EQ(vb::backColor(box(86)), shell::kBoxWrong);
  EXPECT_EQ(vb::backColor(box(87)), shell::kBoxWrong);
  EXPECT_EQ(vb::backColor(c(QStringLiteral("Txtch4T16(1)"))), shell::kBoxWrong);
}

// Each drawn scene lies as its key says: the ranks of the three vectors
// (problem 16), of the planes' normals and of their equations (problem 17).
int rank(std::vector<std::array<double, 4>> m, int cols) {
  // r is both the number of pivots found and the row where the next one goes. The matrix is a
  // copy, so the caller's rows survive the elimination. Rows (1,2,3), (2,4,6), (0,0,1) give a
  // pivot in column 0, none in column 1 and one in column 2: rank 2.
  int r = 0;
  for (int col = 0; col < cols && r < int(m.size()); ++col) {
    int best = r;
    for (int i = r; i < int(m.size()); ++i)
      if (std::abs(m[i][col]) > std::abs(m[best][col])) best = i;
    // A column with nothing above the tolerance below the used rows has no pivot. r stays, and the
    // same row is tried with the next column.
    if (std::abs(m[best][col]) < 1e-3) continue;
    std::swap(m[r], m[best]);
    for (int i = 0; i < int(m.size()); ++i)
      if (i != r) {
        // The factor is fixed before the inner loop, which overwrites m[i][col].
        const double q = m[i][col] / m[r][col];
        for (int j = 0; j < cols; ++j) m[i][j] -= q * m[r][j];
      }
    ++r;
  }
  return r;
}

TEST(Ch4GeometryPictures, VectorScenesMatchTheirKeys) {
  for (int k = 1; k <= 8; ++k) {
    const ch4::GeometryScene& s = ch4::vectorsScene(k);
    ASSERT_EQ(s.vectors.size(), 3u);
    std::vector<std::array<double, 4>> all;
    // The fourth entry is padding for the shared row type; rank is told to look at three columns.
    for (const auto& v : s.vectors) all.push_back({v.first.x(), v.first.y(), v.first.z(), 0});
    EXPECT_EQ(rank(all, 3) < 3, ch4::t16::key(k, 0) == 1) << k;
    for (int q = 1; q <= 3; ++q) {
      std::vector<std::array<double, 4>> others;
      for (int i = 0; i < 3; ++i)
        if (i != q - 1) others.push_back(all[i]);
      // A vector is a combination of the others exactly when leaving it out keeps the rank. For
      // e1, 2e1, e2 the rank is 2: without the first it stays 2, without the third it drops to 1.
      EXPECT_EQ(rank(others, 3) == rank(all, 3), ch4::t16::key(k, q) == 1) << k << " q " << q;
    }
    EXPECT_TRUE(s.axes);  // drawn from the origin of the axes
  }
}

TEST(Ch4GeometryPictures, PlaneScenesMatchTheirKeys) {
  for (int k = 1; k <= 8; ++k) {
    const ch4::GeometryScene& s = ch4::planesScene(k);
    ASSERT_EQ(s.planes.size(), 3u);
    std::vector<std::array<double, 4>> eq;
    for (const ch4::PlanePiece& pl : s.planes) {
      // With unit normals the tolerances below measure distances, whatever the size of the drawn
      // pieces.
      const QVector3D n = QVector3D::crossProduct(pl.u, pl.v).normalized();
      eq.push_back({n.x(), n.y(), n.z(), QVector3D::dotProduct(n, pl.c)});
    }
    // The planes share a point exactly when the coefficients and the extended rows have equal
    // rank. Three distinct parallel planes give 1 and 2, so none; rank 3 in the normals means a
    // single common point.
    const int a = rank(eq, 3), b = rank(eq, 4);
    EXPECT_EQ(a == b, ch4::t17::key(k, 1) == 1) << k;
    EXPECT_EQ(a == 3, ch4::t17::key(k, 2) == 1) << k;
    // The drawn cut lines lie on the planes they mark.
    for (const auto& [from, to] : s.cuts) {
      // Both ends must lie on a plane for the line to count as on it. Two planes are enough for a
      // cut, and a line common to the three gives 3.
      int on = 0;
      for (const auto& e : eq)
        if (std::abs(e[0] * from.x() + e[1] * from.y() + e[2] * from.z() - e[3]) < 1e-3 &&
            std::abs(e[0] * to.x() + e[1] * to.y() + e[2] * to.z() - e[3]) < 1e-3)
          ++on;
      EXPECT_GE(on, 2) << k;
    }
    EXPECT_EQ(s.point.has_value(), a == 3) << k;
  }
}

class Ch4Sheet15to17Focus : public Ch4Sheet15to17, public ::testing::WithParamInterface<const char*> {};

TEST_P(Ch4Sheet15to17Focus, AClickHandsTheFocusToTheBar) {
  generate4(3);
  QString name = QString::fromLatin1(GetParam());
  // The parameter names a whole array of pictures, of which only the drawn one is visible and can
  // be clicked, so its index is filled in after the draw.
  if (name == QStringLiteral("PictureJHT4T16")) name = element("PictureJHT4T16", f->paper()->T16Picture);
  if (name == QStringLiteral("PictureJHT4T17")) name = element("PictureJHT4T17", f->paper()->T17Picture);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  // The focus is first parked in an answer box, so that the final check can only pass because of
  // the click.
  c(QStringLiteral("Txtch4T16(0)"))->setFocus();
  flush();
  ASSERT_FALSE(c(QStringLiteral("VScroll2"))->hasFocus());
  sendClick(c(name));
  flush();
  EXPECT_TRUE(c(QStringLiteral("VScroll2"))->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Pictures, Ch4Sheet15to17Focus,
                         ::testing::Values("PictureJHT4T16", "PictureJHT4T17", "FrameCh4T16", "FrameCh4T17",
                                           "Label2"));

}  // namespace
