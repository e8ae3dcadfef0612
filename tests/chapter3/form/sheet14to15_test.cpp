// Problems 14 and 15 on Form30's sheet: the fixed texts under their names,
// a place for every caption the generators write, the answer grids in the
// Enter order, and a generated paper on the sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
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

class Sheet14to15 : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {};

TEST_F(Sheet14to15, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT21401", "14. 用矩阵的初等行变换解矩阵方程"},
      {"LabT21407", "设  AX = B，A ="},
      {"Label4", "，B ="},
      {"Label7", "，则　X ="},
      {"LabT21501(0)", "15. 求解方程组"},
      {"LabT21501(4)", "方程组"},
      {"LabT21501(5)", "的通解是"},
      {"LabT21501(6)", "x"},
      {"LabT21501(7)", "y"},
      {"LabT21501(8)", "z"},
      {"LabT21501(9)", "w"},
      {"LabT21501(10)", "＝ C"},
      {"LabT21501(11)", "1"},
      {"LabT21501(12)", "2"},
      {"LabT21501(13)", "+ C"},
      {"LabT21501(15)", "+"},
  };
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  expectFramesAndSolutionButtons(14, 15);
}

TEST_F(Sheet14to15, GeneratedPaperOnTheSheet) {
  generate(23);
  const ch3::Paper* p = f->paper();
  ASSERT_NE(p, nullptr);
  // Every caption the two generators write has its label, and the keys and
  // the augmented matrix stay hidden.
  std::vector<std::pair<QString, bool>> mine;  // name, hidden
  auto add = [&mine](const char* base, int first, int last, bool hidden) {
    for (int i = first; i <= last; ++i) mine.emplace_back(vb::arrayName(QString::fromLatin1(base), i), hidden);
  };
  add("LabT1401", 0, 14, false);
  add("LabT14Jd", 0, 5, true);
  add("LabT21501", 1, 3, false);
  add("LabT21501", 16, 30, true);
  add("LabT15Jd", 0, 11, true);
  for (const auto& [name, hidden] : mine) {
    auto* l = reach<QLabel>(name);
    ASSERT_NE(l, nullptr) << name.toStdString();
    EXPECT_EQ(l->text(), QString::fromStdString(p->caption(name.toStdString()))) << name.toStdString();
    EXPECT_EQ(l->isVisible(), !hidden) << name.toStdString();
  }
}

TEST_F(Sheet14to15, EnterRunsThroughTheGridsRowByRow) {
  generate(5);
  f->activateWindow();
  for (int i = 40; i < 58; ++i) {
    if (!box(i)) continue;  // problem 13's last box, when it is on the sheet
    sheettest::pressEnter(box(i));
    EXPECT_EQ(QApplication::focusWidget(), box(i + 1)) << i;
  }
  // Row by row: X(1,2) is right of X(1,1), the second basis vector right of the first.
  EXPECT_GT(box(42)->mapToGlobal(QPoint()).x(), box(41)->mapToGlobal(QPoint()).x());
  EXPECT_GT(box(43)->mapToGlobal(QPoint()).y(), box(41)->mapToGlobal(QPoint()).y());
  EXPECT_GT(box(51)->mapToGlobal(QPoint()).x(), box(47)->mapToGlobal(QPoint()).x());
  EXPECT_GT(box(55)->mapToGlobal(QPoint()).x(), box(51)->mapToGlobal(QPoint()).x());
  EXPECT_GT(box(50)->mapToGlobal(QPoint()).y(), box(47)->mapToGlobal(QPoint()).y());
}

}  // namespace
