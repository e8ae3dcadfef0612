// Problems 9 to 13 on Form30's sheet: the fixed texts under their names, a
// place for every caption the generators write, the answer grids in the
// Enter order, and a generated paper's numbers on the sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "chapter3/paper/ch3paper.h"
#include "chapter3/chapter3.h"
#include "platform/form.h"
#include "chapter3/form/form30.h"
#include "platform/core/rng.h"
#include "tests/tools/sheet_fixture.h"
#include "platform/twips.h"

namespace {

class Sheet9to13 : public sheettest::SheetTest<ch3::Form30, ch3::registerTestWindow> {};

TEST_F(Sheet9to13, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"LabT3901", "9. 设 R(A) = "},
      {"LabT3903", "， R(B) = "},
      {"LabT3905", "， 则"},
      {"LabT31001", "10. 设 A 是"},
      {"LabT31003", "矩阵，则 A 的"},
      {"LabT31005", "阶子式共有"},
      {"LabT31006", "个"},
      {"Label1", "三、计算题（每小题9分，共45分）"},
      {"LabT21101", "11. 已知 A＝"},
      {"Label2(1)", "，则 A 的行最简形矩阵是"},
      {"LabT21201", "12. 已知 A＝"},
      {"LabT21203", ",则　R(A) = "},
      {"LabT21301", "13. 用矩阵的初等行变换求矩阵的逆矩阵"},
      {"LabT21304", "设　A＝"},
      {"LabT21206", ",则 　A"},
      {"Label3", "-1"},
      {"Label9", "＝"},
  };
  for (const auto& [name, caption] : fixed) EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption));
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("Frame4(2)")), nullptr);
  expectFramesAndSolutionButtons(9, 13);
}

TEST_F(Sheet9to13, GeneratedPaperOnTheSheet) {
  generate(31);
  const ch3::Paper* p = f->paper();
  ASSERT_NE(p, nullptr);
  QStringList mine = {QStringLiteral("LabT3902"), QStringLiteral("LabT3904"), QStringLiteral("LabT3906"),
                      QStringLiteral("LabT31002"), QStringLiteral("LabT31004")};
  const std::tuple<const char*, int, int> arrays[] = {{"LabT9Jd", 0, 1},    {"LabT10Jd", 0, 1},
                                                      {"LabT21102", 0, 12}, {"LabT11Jd", 0, 12},
                                                      {"LabT21202", 0, 20}, {"LabTJd", 0, 21},
                                                      {"LabT21205", 1, 9},  {"LabT13Jd", 0, 9}};
  for (const auto& [base, first, count] : arrays)
    for (int i = first; i < first + count; ++i) mine << vb::arrayName(QString::fromLatin1(base), i);
  for (const QString& name : mine) {
    const std::string caption = p->caption(name.toStdString());
    EXPECT_FALSE(caption.empty()) << name.toStdString();
    EXPECT_EQ(text(name), QString::fromStdString(caption)) << name.toStdString();
  }
  // Key labels stay out of sight.
  for (const char* key : {"LabT9Jd(0)", "LabT10Jd(0)", "LabT11Jd(11)", "LabTJd(20)", "LabT13Jd(8)"}) {
    auto* l = reach<QLabel>(QString::fromLatin1(key));
    ASSERT_NE(l, nullptr) << key;
    EXPECT_FALSE(l->isVisibleTo(f)) << key;
  }
}

TEST_F(Sheet9to13, AnswerGridsRowByRowInTheEnterOrder) {
  for (int i = 17; i <= 40; ++i) ASSERT_NE(box(i), nullptr) << i;
  expectGridRowByRow(19, 3, 4);
  expectGridRowByRow(32, 3, 3);
  // Enter in the box of problem 10 moves on to problem 11's first.
  generate(1);  // the sheet shows from the first paper on
  f->activateWindow();
  sheettest::pressEnter(box(18));
  EXPECT_EQ(QApplication::focusWidget(), box(19));
}

}  // namespace
