// Problems 9 to 11 on Form20's sheet: the fixed texts under their names,
// a place for every caption the generators write, the answer grids in the
// Enter order, and a generated paper's numbers on the sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/chapter2.h"
#include "platform/form.h"
#include "chapter2/form/form20.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "platform/twips.h"

namespace {

class Sheet9to11 : public sheettest::SheetTest<ch2::Form20, ch2::registerTestWindow> {};

TEST_F(Sheet9to11, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT2901", "9. 设 "},
      {"LabT2906", "X＝"},
      {"LabT2911", "，则"},
      {"LabT2912", "X ＝"},
      {"LabT21001", "10. 线性变换 "},
      {"LabT21004", "的矩阵是"},
      {"Label1", "三、计算题（每小题9分，共45分）"},
      {"LabT21101", "11. 已知 A＝"},
      {"Label2", "，B＝"},
      {"Label3", "，C＝"},
      {"LabT21128", "，则"},
      {"LabT21130", "AB + ("},
      {"LabT21132", "C）"},
      {"LabT21133", "T"},
      {"LabT21134", "＝"},
      {"LabT21135", "（注意：把结果矩阵填写在左上角）"},
      {"LabT21136", "｜2C"},
      {"LabT21137", "T"},
      {"Label4", "C｜＝"},
  };
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4(2)")), nullptr);
  expectFramesAndSolutionButtons(9, 11);
}

TEST_F(Sheet9to11, GeneratedPaperOnTheSheet) {
  generate(31);
  const ch2::Paper* p = f->paper();
  ASSERT_NE(p, nullptr);
  QStringList mine = {QStringLiteral("LabT21002"), QStringLiteral("LabT21003"), QStringLiteral("LabT21129"),
                      QStringLiteral("LabT21131")};
  const std::pair<const char*, int> arrays[] = {
      {"LabT2902", 8}, {"LabT9Jd", 4}, {"LabT10Jd", 6}, {"LabT21102", 26}, {"LabT11Jd", 7}};
  for (const auto& [base, count] : arrays)
    for (int i = 0; i < count; ++i) mine << vb::arrayName(QString::fromLatin1(base), i);
  for (const QString& name : mine) {
    const std::string caption = p->caption(name.toStdString());
    EXPECT_FALSE(caption.empty()) << name.toStdString();
    EXPECT_EQ(text(name), QString::fromStdString(caption)) << name.toStdString();
  }
  // Key labels stay out of sight.
  for (int i = 0; i <= 6; ++i) {
    auto* key = f->findChild<QLabel*>(vb::arrayName(QStringLiteral("LabT11Jd"), i));
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->isVisibleTo(f));
  }
}

TEST_F(Sheet9to11, AnswerGridsRowByRowInTheEnterOrder) {
  for (int i = 13; i <= 39; ++i) ASSERT_NE(box(i), nullptr) << i;
  // Row by row: a box's right neighbour is the next one, the row below is a
  // grid row further (2, 3 and 4 boxes a row).
  expectGridRowByRow(13, 2, 2);
  expectGridRowByRow(17, 2, 3);
  expectGridRowByRow(23, 4, 4);
  // Enter in the last box of problem 10 moves on to problem 11's first.
  generate(1);  // the sheet shows from the first paper on
  f->activateWindow();
  sheettest::pressEnter(box(22));
  EXPECT_EQ(QApplication::focusWidget(), box(23));
}

}  // namespace
