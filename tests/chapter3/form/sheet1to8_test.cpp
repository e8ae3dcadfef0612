// Problems 1 to 8 on Form30's sheet: the fixed texts under their names, a
// place for every caption the generators write, hidden keys, and problem 8's
// answer grid row by row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/chapter3.h"
#include "platform/form.h"
#include "chapter3/form/form30.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "platform/twips.h"

namespace {

// The shared fixture supplies the form as f and the helpers text, reach, box and generate. Only
// the second test below draws a paper itself; the other two look at what Form30 holds without
// asking for one.
class Sheet1to8 : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {};

TEST_F(Sheet1to8, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"Label36", "一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"},
      {"LabT3101", "1. 矩阵初等变换"},
      {"LabT3201", "2. "},
      {"LabT3203", "可经过"},
      {"LabT3205", "化为"},
      {"LabT3301", "3. "},
      {"LabT3303", "一定可分解成有限个初等矩阵的乘积"},
      {"LabT3401", "4. 设矩阵 A 是"},
      {"LabT3403", "矩阵，"},
      {"LabT3404", "且 A 的秩 R(A)＝"},
      {"LabT3406", "，则 A 的所有"},
      {"LabT3408", "阶子式均为零"},
      {"LabT3501", "5. 设线性方程组 A"},
      {"LabT3503", "x = 0 有非零解，"},
      {"LabT3504", "，则 R(A)"},
      {"Label37", "二、填空题（每小题5分，共25分）"},
      {"LabT3601", "6. 设矩阵 A 的秩 R(A) = "},
      {"LabT3612", "，将 A 的第"},
      {"LabT3603", "行的"},
      {"LabT3605", "倍加到第"},
      {"LabT3607", "行上去得到矩阵 B，"},
      {"LabT3608", "再将 B 的"},
      {"LabT3610", "得到矩阵 C ，则 R(C) = "},
      {"LabT3701", "7. 线性方程组 A"},
      {"LabT3702", "m*n"},
      {"LabT3705", "的充分必要条件是"},
      {"LabT2801(0)", "8. 设 A＝"},
      {"LabT2806", "，B＝"},
      {"LabT2811", "，且"},
      {"Label6", "，则 P = "},
  };
  // Control names are plain ASCII, but the captions are Chinese text in UTF-8, so they need
  // fromUtf8; fromLatin1 would turn each byte into a character of its own.
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4(0)")), nullptr);
  expectFramesAndSolutionButtons(1, 8);
}

TEST_F(Sheet1to8, EveryCaptionOfTheGeneratorsIsOnTheSheet) {
  generate(31);
  // This second paper only collects the names of the labels that the eight generators write. Its
  // numbers come from later draws and are not compared; the expected texts come from the form's
  // own paper.
  ch3::Paper mine;
  for (void (*set)(ch3::Paper&) : {ch3::set3T1, ch3::set3T2, ch3::set3T3, ch3::set3T4, ch3::set3T5, ch3::set3T6,
                                   ch3::set3T7, ch3::set3T8})
    set(mine);
  const ch3::Paper* p = f->paper();
  ASSERT_NE(p, nullptr);
  for (const auto& [name, unused] : mine.labels()) {
    const QString n = QString::fromStdString(name);
    EXPECT_EQ(text(n), QString::fromStdString(p->caption(name))) << name;
    // A name with "Jd" marks a key label: LabT8Jd(0) must be hidden, LabT3102 must not.
    // isVisibleTo(f) leaves aside whether the form itself is on screen.
    const bool key = n.contains(QStringLiteral("Jd"));
    auto* l = reach<QLabel>(n);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->isVisibleTo(f), !key) << name;
  }
}

TEST_F(Sheet1to8, ProblemEightAnswersRowByRow) {
  // Boxes 8 to 16 are the nine cells of problem 8's grid, so it starts right after box 7.
  for (int i = 1; i <= 16; ++i) ASSERT_NE(box(i), nullptr) << i;
  expectGridRowByRow(8, 3, 3);
}

}  // namespace
