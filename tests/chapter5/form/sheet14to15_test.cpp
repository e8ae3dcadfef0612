// Problems 14 and 15 on Form50's sheet: the fixed texts under their names, a
// place for every caption the generators write, the answer grid in the Enter
// order, the solution buttons, and the verdict colours after a submit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/chapter5.h"
#include "platform/form.h"
#include "chapter5/form/form50.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/testframe.h"

namespace {

// Checks problems 14 and 15 from the empty sheet to the marked one. generate draws a paper from a
// seed and puts its captions on the sheet, the tests type into the boxes, and submit colours them
// and fills the record that submitted returns. Boxes 45 to 53 are the 3 by 3 answer of problem 14,
// row by row, and box 54 takes the range of a in problem 15.
class Ch5Sheet14to15 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {};

TEST_F(Ch5Sheet14to15, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT21401(0)", "14. 设 3 阶对称矩阵 A 的三个特征值为"},
      {"LabT21401(5)", "，"},
      {"LabT21401(6)", "，"},
      {"LabT21401(7)", "，对应"},
      {"LabT21401(8)", "的特征"},
      {"LabT21401(9)", "向量依次为"},
      {"LabT21401(16)", "，则　A ="},
      {"LabT21501", "15. 设　f ="},
      {"LabT2902(33)", "x"},
      {"LabT2902(35)", "y"},
      {"LabT2902(38)", "z"},
      {"LabT2902(34)", "2"},
      {"LabT2902(37)", "2"},
      {"LabT2902(40)", "2"},
      {"LabT2902(42)", "+ 2a"},
      {"LabT2902(41)", "xy"},
      {"LabT2902(43)", "xz"},
      {"LabT2902(45)", "yz"},
      {"Label5", "为正定二次型，则 a 的范围是"},
  };
  for (const auto& [name, caption] : fixed)
    EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption)) << name;
  expectFramesAndSolutionButtons(14, 15);
  EXPECT_EQ(ch5::Form50::solutionWindow(14), QStringLiteral("Frm5T14"));
  EXPECT_EQ(ch5::Form50::solutionWindow(15), QStringLiteral("Frm5T15"));
  // Visibility is asked relative to the problem's frame, so the result does not depend on whether
  // the frame itself is on screen.
  EXPECT_TRUE(c<QLabel>(QStringLiteral("LabT21401(0)"))->isVisibleTo(c(QStringLiteral("FrameT(14)"))));
  EXPECT_TRUE(c<QLabel>(QStringLiteral("LabT21501"))->isVisibleTo(c(QStringLiteral("FrameT(15)"))));
}

TEST_F(Ch5Sheet14to15, GeneratedPaperOnTheSheet) {
  generate(23);
  const ch5::Paper* p = f->paper();
  std::vector<std::pair<QString, bool>> mine;  // name, hidden
  // Indexes are listed one by one because generated and fixed labels are mixed in the same array:
  // LabT21401(5) to LabT21401(9), for instance, are fixed texts.
  auto add = [&mine](const char* base, std::initializer_list<int> indexes, bool hidden) {
    for (int i : indexes) mine.emplace_back(vb::arrayName(QString::fromLatin1(base), i), hidden);
  };
  add("LabT21401", {1, 3, 4, 10, 11, 12, 13, 14, 15}, false);
  add("LabT14Jd", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, true);
  add("LabT2902", {32, 36, 39, 44, 46}, false);
  add("LabT15Jd", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true);
  for (const auto& [name, hidden] : mine) {
    auto* l = reach<QLabel>(name);
    ASSERT_NE(l, nullptr) << name.toStdString();
    EXPECT_EQ(l->text(), QString::fromStdString(p->caption(name.toStdString()))) << name.toStdString();
    EXPECT_EQ(l->isVisible(), !hidden) << name.toStdString();
  }
  // The middle part of the range's key is the letter itself, not a drawn number.
  EXPECT_EQ(reach<QLabel>(QStringLiteral("LabT15Jd(1)"))->text(), QStringLiteral("a"));
}

TEST_F(Ch5Sheet14to15, GridAndEnterOrder) {
  generate(5);
  // Qt reports a focus widget only for the active window, so without this the comparisons below
  // could see null.
  f->activateWindow();
  for (int i = 45; i < 54; ++i) {
    sheettest::pressEnter(box(i));
    EXPECT_EQ(QApplication::focusWidget(), box(i + 1)) << i;
  }
  sheettest::pressEnter(box(54));
  // Box 54 is the last one, and Enter must leave the focus there rather than go back to the start.
  EXPECT_EQ(QApplication::focusWidget(), box(54));
  expectGridRowByRow(45, 3, 3);
  // The range box follows the statement on its line.
  EXPECT_GT(at(QStringLiteral("TxtT2(54)")).left(), at(QStringLiteral("Label5")).right());
}

TEST_F(Ch5Sheet14to15, SubmittedBoxesGreenWhenRight) {
  struct Case {
    bool right14, right15;
  };
  for (const Case& c : std::vector<Case>{{true, true}, {false, true}, {true, false}}) {
    // The same seed is used for each case, so that only the typed answers differ between them.
    generate(11);
    const auto keys = f->paper()->keyAnswers();
    for (int i = 45; i <= 54; ++i) box(i)->setText(QString::fromStdString(keys.at(ch5::arrayName("TxtT2", i))));
    // Box 49 is the centre of the grid, 45 + 4. Spoiling this one entry must turn all nine boxes
    // wrong and take the score of problem 14 from 9 to 0, as there is no partial credit for single
    // entries.
    if (!c.right14) box(49)->setText(box(49)->text() + QStringLiteral("0"));
    // Blanks anywhere in the range do not count.
    box(54)->setText(c.right15 ? box(54)->text().split(QString()).join(QStringLiteral(" ")) : QStringLiteral("0<a<1"));
    submit();
    for (int i = 45; i <= 53; ++i)
      EXPECT_EQ(vb::backColor(box(i)), c.right14 ? shell::kBoxRight : shell::kBoxWrong) << i;
    EXPECT_EQ(vb::backColor(box(54)), c.right15 ? shell::kBoxRight : shell::kBoxWrong);
    const auto& rec = submitted();
    EXPECT_EQ(rec.TScore[14], c.right14 ? 9 : 0);
    EXPECT_EQ(rec.TScore[15], c.right15 ? 9 : 0);
    // ZsdScore[5] must follow problem 15 alone: it is 9 when both answers are right, not 18, and 0
    // when only problem 14 is right.
    EXPECT_EQ(rec.ZsdScore[5], rec.TScore[15]);
  }
}

}  // namespace
