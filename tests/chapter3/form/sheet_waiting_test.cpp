// Form30's problems are made when the student first reaches them: those of
// problems 16 to 18 made after their paper was drawn show what it drew, as
// they would have had they been there all along.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <string>
#include <vector>

#include "chapter3/chapter3.h"
#include "chapter3/form/form30.h"
#include "chapter3/paper/ch3paper.h"
#include "platform/core/rng.h"
#include "platform/picturebox.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using sheettest::element;
using sheettest::flush;

class SheetWaiting : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {
 protected:
  // The first seed whose paper draws problem 18 in `variant`.
  static std::uint64_t seedOf(int variant) {
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
      rnd::setNextSeed(seed);
      rnd::randomize();
      if (ch3::generate().T18Variant == variant) return seed;
    }
    ADD_FAILURE() << "no paper of variant " << variant;
    return 1;
  }
  // The paper of `seed` on the sheet, which opens at its top.
  void draw(std::uint64_t seed) {
    rnd::setNextSeed(seed);
    f->generate();
    flush();
  }
  void scrollToEnd() {
    auto* bar = c<QScrollBar>(QStringLiteral("VScroll1"));
    bar->setValue(bar->maximum());
    flush();
  }
  // Whether the control is made yet, without making it.
  bool made(const char* name) const { return f->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr; }

  static void describe(const vb::PictureBox* p, std::vector<std::string>& out) {
    for (const vb::PictureItem& it : p->items())
      out.push_back(p->objectName().toStdString() + " " + std::to_string(int(it.kind)) + " " +
                    std::to_string(it.from.x()) + "," + std::to_string(it.from.y()) + " " + std::to_string(it.to.x()) +
                    "," + std::to_string(it.to.y()) + " " + it.color.name().toStdString() + " " +
                    std::to_string(it.width));
  }
  // Problem 18's figure: what its picture draws and where each corner's
  // text stands.
  std::vector<std::string> figure() const {
    std::vector<std::string> out;
    auto* picture = qobject_cast<vb::PictureBox*>(c(QStringLiteral("Labch3T18_3(1)"))->parentWidget());
    EXPECT_NE(picture, nullptr);
    if (!picture) return out;
    describe(picture, out);
    for (int k = 0; k < 4; ++k)
      for (const QString& name :
           {element("Labch3T18_3", 2 * k + 1), element("Label10", k), element("Labch3T18_3", 2 * k + 2)}) {
        const QRect r = c(name)->geometry();
        out.push_back(name.toStdString() + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                      std::to_string(r.width()) + "x" + std::to_string(r.height()));
      }
    return out;
  }
  // Everything problems 16 to 18 draw of a paper.
  std::vector<std::string> drawings() const {
    std::vector<std::string> out;
    for (int k = 0; k <= 8; ++k)
      if (c(element("PictureJHT", k))->isVisible()) out.push_back("planes " + std::to_string(k));
    for (const char* name : {"PictureCh3T171", "PictureCh3T172"})
      describe(c<vb::PictureBox>(QString::fromLatin1(name)), out);
    for (std::string& line : figure()) out.push_back(std::move(line));
    return out;
  }
};

TEST_F(SheetWaiting, ProblemsMadeAsTheyScrollIntoViewShowTheirPaperAsIfMadeAtOnce) {
  const std::uint64_t seed = seedOf(3);
  draw(seed);
  ASSERT_FALSE(made("PictureCh3T172")) << "problem 17 is not in view at the top";
  ASSERT_FALSE(made("Labch3T18_3(1)"));
  scrollToEnd();
  EXPECT_TRUE(made("Labch3T18_3(1)"));
  const std::vector<std::string> late = drawings();
  ASSERT_GT(late.size(), 2 * 4 * 361u);

  // The same paper again, now drawn into problems already made.
  draw(seedOf(1));
  draw(seed);
  scrollToEnd();
  EXPECT_EQ(drawings(), late);
}

TEST_F(SheetWaiting, AFigureFirstReachedUnderAnotherVariantIsTheLastOneDrawn) {
  const std::uint64_t seed = seedOf(3);
  draw(seed);
  draw(seedOf(1));
  ASSERT_FALSE(made("Labch3T18_3(1)"));
  // Hidden under variant 1, the figure keeps the last paper of variant 3.
  const std::vector<std::string> kept = figure();
  draw(seed);
  EXPECT_EQ(figure(), kept);
}

}  // namespace
