// Problems 12 to 14 on Form40's sheet: the fixed texts under their names, a
// place for every caption the generators write, the answer grids in the
// Enter order, the count of problem 12 greying the third basis vector, and
// the solution buttons of frames 11, 13 and 14.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chapter4/paper/ch4paper.h"
#include "chapter4/chapter4.h"
#include "platform/form.h"
#include "chapter4/form/form40.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/testframe.h"

namespace {

class Ch4Sheet12to14 : public sheettest::SheetTest<ch4::Form40, ch4::registerTestWindow> {
 protected:
  // The seed is set right before the click that draws the paper, which makes the paper repeatable.
  // A failed ASSERT returns from this helper only, not from the test.
  void generate40(std::uint64_t seed) {
    rnd::setNextSeed(seed);
    click(ch4::Form40::frameConfig().generateName);
    ASSERT_NE(f->paper(), nullptr);
  }
  // A box must be both disabled and grey to count as greyed. white() is not its opposite: a box
  // marked right after submission is neither, so the tests ask for each state by itself.
  bool greyed(int i) const {
    QLineEdit* b = box(i);
    return !b->isEnabled() && vb::backColor(b) == shell::kBoxGrey;
  }
  bool white(int i) const {
    QLineEdit* b = box(i);
    return b->isEnabled() && vb::backColor(b) == shell::kBoxWhite;
  }
};

TEST_F(Ch4Sheet12to14, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT21501(33)", "12. 设有线性方程组"},
      {"LabT21501(34)", "则它对应的齐次线性方程组的基础解系由"},
      {"LabT21501(35)", "个向量"},
      {"LabT21501(36)", "构成，一个基础解系是"},
      {"LabT21501(37)", "，"},
      {"LabT21501(38)", "，"},
      {"LabT21501(39)", "，它的一个特解是"},
      {"LabT3501(71)", "13. 设"},
      {"LabT3501(72)", "是"},
      {"LabT3501(73)", "的一个基，则向量"},
      {"LabT3501(77)", "在该基下的坐标是"},
      {"LabT3501(60)", "，"},
      {"LabT3501(61)", "，"},
      {"LabT3501(78)", "，"},
      {"LabT3501(79)", "，"},
      {"LabT3501(80)", "T"},
      {"LabT3501(82)", "14. 设"},
      {"LabT3501(81)", "和"},
      {"LabT3501(105)", "是"},
      {"LabT3501(106)", "的两个基，则由基"},
      {"LabT3501(107)", "到基"},
      {"LabT3501(108)", "的过渡矩阵是　P＝"},
      {"LabT3501(92)", "，"},
      {"LabT3501(93)", "，"},
      {"LabT3501(103)", "，"},
      {"LabT3501(104)", "，"},
  };
  for (const auto& [name, caption] : fixed)
    EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption)) << name;
  for (int k : {11, 13, 14}) {
    EXPECT_NE(f->findChild<QWidget*>(vb::arrayName(QStringLiteral("FrameT"), k)), nullptr) << k;
    EXPECT_EQ(c<QPushButton>(vb::arrayName(QStringLiteral("CmdT2"), k))->text(), QStringLiteral("解　答"));
  }
  // Frame indices and problem numbers can differ: frame 11 holds problem 12, and its button leads
  // to Frm4T12, while frames 13 and 14 hold the problems of the same number.
  EXPECT_EQ(ch4::Form40::solutionWindow(11), QStringLiteral("Frm4T12"));
  // isVisibleTo() leaves out whether the frame itself is on show, so all three frames can be
  // checked without turning to them.
  EXPECT_TRUE(c<QLabel>(QStringLiteral("LabT21501(33)"))->isVisibleTo(c(QStringLiteral("FrameT(11)"))));
  EXPECT_TRUE(c<QLabel>(QStringLiteral("LabT3501(71)"))->isVisibleTo(c(QStringLiteral("FrameT(13)"))));
  EXPECT_TRUE(c<QLabel>(QStringLiteral("LabT3501(82)"))->isVisibleTo(c(QStringLiteral("FrameT(14)"))));
}

TEST_F(Ch4Sheet12to14, GeneratedPaperOnTheSheet) {
  generate40(23);
  const ch4::Paper* p = f->paper();
  std::vector<std::pair<QString, bool>> mine;  // name, hidden
  // Both ends of the range are included.
  auto add = [&mine](const char* base, int first, int last, bool hidden) {
    for (int i = first; i <= last; ++i) mine.emplace_back(vb::arrayName(QString::fromLatin1(base), i), hidden);
  };
  add("LabT21201", 1, 3, false);
  // The Jd labels hold the answers. They must carry the paper's captions yet stay hidden from the
  // student.
  add("LabT11Jd", 0, 23, true);
  add("LabT11Jd", 28, 31, true);
  add("LabT3501", 62, 70, false);
  add("LabT3501", 74, 76, false);
  add("LabT13Jd", 0, 2, true);
  add("LabT3501", 83, 91, false);
  add("LabT3501", 94, 102, false);
  add("LabT14Jd", 0, 8, true);
  for (const auto& [name, hidden] : mine) {
    auto* l = reach<QLabel>(name);
    ASSERT_NE(l, nullptr) << name.toStdString();
    EXPECT_EQ(l->text(), QString::fromStdString(p->caption(name.toStdString()))) << name.toStdString();
    // isVisible() is true only when all ancestors are on show as well, so a question's caption has
    // to be on the part of the sheet being displayed.
    EXPECT_EQ(l->isVisible(), !hidden) << name.toStdString();
  }
  // The never written part of problem 12's key keeps its design caption.
  for (int i = 24; i <= 27; ++i) EXPECT_EQ(text(vb::arrayName(QStringLiteral("LabT11Jd"), i)), QStringLiteral("Label6"));
}

TEST_F(Ch4Sheet12to14, GridsAndEnterOrder) {
  generate40(5);
  // QApplication::focusWidget() reports a widget only while one of the application's windows is
  // active.
  f->activateWindow();
  // Enter goes from 56 through to 84 in steps of one: four vectors of four, the count in 72, the
  // coordinates in 73 to 75, then the nine entries of P.
  for (int i = 56; i < 84; ++i) {
    sheettest::pressEnter(box(i));
    EXPECT_EQ(QApplication::focusWidget(), box(i + 1)) << i;
  }
  // Each vector of problem 12 a column, the vectors side by side; P row by row.
  for (int first : {56, 60, 64, 68}) expectGridRowByRow(first, 4, 1);
  // The boxes are compared in the sheet's coordinates, as they need not share a parent.
  for (int first : {56, 60, 64}) EXPECT_GT(box(first + 4)->mapTo(f, QPoint()).x(), box(first)->mapTo(f, QPoint()).x());
  expectGridRowByRow(76, 3, 3);
  EXPECT_GT(box(74)->mapTo(f, QPoint()).x(), box(73)->mapTo(f, QPoint()).x());
  EXPECT_GT(box(75)->mapTo(f, QPoint()).x(), box(74)->mapTo(f, QPoint()).x());
}

TEST_F(Ch4Sheet12to14, CountGreysTheThirdBasisVector) {
  generate40(3);
  struct Step {
    const char* typed;
    bool grey;
  };
  // Both 2.5 and 1.5 act as 2, which is rounding half to even; rounding half up would make 2.5 a 3
  // and leave the boxes white. Empty text, letters and 70000 grey nothing. The steps build on each
  // other: "abc" comes after a greyed state and so shows that the grey is taken back, and the last
  // "2" leaves the boxes grey for the checks below.
  for (const Step& s : std::vector<Step>{{"2", true}, {"3", false}, {"2.5", true}, {"", false}, {"1.5", true},
                                         {"abc", false}, {"70000", false}, {"2", true}}) {
    box(72)->setText(QString::fromUtf8(s.typed));
    for (int i = 56; i <= 67; ++i) {
      // Boxes 64 to 67 are the third vector. The first two, 56 to 63, must stay white throughout.
      const bool grey = s.grey && i >= 64;
      EXPECT_EQ(greyed(i), grey) << s.typed << " " << i;
      EXPECT_EQ(white(i), !grey) << s.typed << " " << i;
    }
  }
  // Enter before a greyed box leaves the focus where it is.
  f->activateWindow();
  // Box 63 is the last one before the greyed vector, so its successor 64 cannot take the focus.
  sheettest::pressEnter(box(63));
  EXPECT_EQ(QApplication::focusWidget(), box(63));

  // After the submission the next paper starts with every box white and
  // enabled.
  msg::queueAnswer(msg::Result::Yes);
  // The answer to the confirmation is queued before the click, since the click itself asks the
  // question.
  click(ch4::Form40::frameConfig().submitName);
  EXPECT_TRUE(greyed(64));
  generate40(4);
  for (int i = 56; i <= 72; ++i) EXPECT_TRUE(white(i)) << i;
  EXPECT_EQ(box(72)->text(), QString());
}

TEST_F(Ch4Sheet12to14, SubmittedBoxesKeepTheirColours) {
  generate40(11);
  const auto keys = f->paper()->keyAnswers();
  for (int i = 56; i <= 84; ++i) {
    // A box without a key entry is left as it is.
    const auto k = keys.find(ch4::arrayName("TxtT2", i));
    if (k != keys.end()) box(i)->setText(QString::fromStdString(k->second));
  }
  // Junk in a box that the count greys must cost nothing: problem 12 still gets its 9 points
  // below. The count is entered last, so the boxes are grey when the paper is submitted.
  box(64)->setText(QStringLiteral("junk"));
  box(72)->setText(QStringLiteral("2"));
  msg::queueAnswer(msg::Result::Yes);
  click(ch4::Form40::frameConfig().submitName);
  for (int i = 56; i <= 84; ++i) {
    // Marking must leave the greyed vector grey, while all other boxes turn to the colour for a
    // right answer.
    if (i >= 64 && i <= 67) {
      EXPECT_TRUE(greyed(i)) << i;
    } else {
      EXPECT_EQ(vb::backColor(box(i)), shell::kBoxRight) << i;
    }
  }
  const auto& rec = submitted();
  EXPECT_EQ(rec.TScore[12], 9);
  EXPECT_EQ(rec.TScore[13], 9);
  EXPECT_EQ(rec.TScore[14], 9);
}

}  // namespace
