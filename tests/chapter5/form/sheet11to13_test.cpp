// Problems 11 to 13 on Form50's sheet: the heading and fixed texts under
// their names, a place for every caption the generators write, the boxes in
// the Enter order and on B's diagonal, and the colours a submission leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "tests/tools/sheet_fixture.h"
#include "shell/testframe.h"

namespace {

class Ch5Sheet11to13 : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {
 protected:
  QPoint origin(int i) const { return box(i)->mapTo(f, QPoint()); }
};

TEST_F(Ch5Sheet11to13, FixedTextsUnderTheirNames) {
  const std::pair<const char*, const char*> fixed[] = {
      {"Label14", "三、计算题（每小题9分，共45分）"},
      {"LabT21101", "11. 设　 A＝"},
      {"LabT21128", "，则"},
      {"LabT21130(0)", "(1) A 的特征值"},
      {"LabT21130(2)", "(2) A 的特征值"},
      {"LabT21130(5)", "(3) A 的特征值"},
      {"LabT21130(1)", "对应的全部特征向量是"},
      {"LabT21130(3)", "对应的全部特征向量是"},
      {"LabT21130(4)", "对应的全部特征向量是"},
      {"LabT21201", "12. 设矩阵 A＝"},
      {"LabT21203", "与 B ="},
      {"Label2(0)", "相似，则  x ="},
      {"Label3", "， y ="},
      {"LabT21301", "13. 已知 P"},
      {"LabT21302", "-1"},
      {"LabT21303", "AP = B，其中"},
      {"LabT21304", "A＝"},
      {"Label4", "，P 为可逆矩阵，B 为对角矩阵，"},
      {"LabT21206", "则  P"},
      {"Label9", "＝"},
      {"Label6", "，　B ="},
  };
  for (const auto& [name, caption] : fixed)
    EXPECT_EQ(text(QString::fromLatin1(name)), QString::fromUtf8(caption)) << name;
  expectFramesAndSolutionButtons(11, 13);
  for (int k = 11; k <= 13; ++k) EXPECT_EQ(ch5::Form50::solutionWindow(k), QStringLiteral("Frm5T%1").arg(k));
}

TEST_F(Ch5Sheet11to13, GeneratedPaperOnTheSheet) {
  generate(29);
  const ch5::Paper* p = f->paper();
  std::vector<std::pair<QString, bool>> mine;  // name, hidden
  auto add = [&mine](const char* base, int first, int last, bool hidden) {
    for (int i = first; i <= last; ++i) mine.emplace_back(vb::arrayName(QString::fromLatin1(base), i), hidden);
  };
  add("LabT21102", 0, 8, false);
  add("LabT11Jd", 0, 11, true);
  add("LabT21202", 0, 11, false);
  add("LabT12Jd", 0, 1, true);
  add("LabT21205", 1, 9, false);
  add("LabT13Jd", 0, 11, true);
  for (const auto& [name, hidden] : mine) {
    auto* l = reach<QLabel>(name);
    ASSERT_NE(l, nullptr) << name.toStdString();
    EXPECT_EQ(l->text(), QString::fromStdString(p->caption(name.toStdString()))) << name.toStdString();
    EXPECT_EQ(l->isVisible(), !hidden) << name.toStdString();
  }
  // The labels of problem 12's key that nothing writes are there, hidden.
  for (int i = 2; i <= 8; ++i) EXPECT_FALSE(c(vb::arrayName(QStringLiteral("LabT12Jd"), i))->isVisible()) << i;
}

TEST_F(Ch5Sheet11to13, BoxesInTheEnterOrderAndInPlace) {
  generate(3);
  f->activateWindow();
  for (int i = 19; i < 44; ++i) {
    sheettest::pressEnter(box(i));
    EXPECT_EQ(QApplication::focusWidget(), box(i + 1)) << i;
  }
  // Problem 11: each vector a column right of its eigenvalue, the three
  // sub-questions one below the other.
  for (int n = 0; n < 3; ++n) {
    const int e = 19 + 4 * n;
    for (int r = 1; r <= 3; ++r) EXPECT_GT(origin(e + r).x(), origin(e).x()) << e;
    EXPECT_LT(origin(e + 1).y(), origin(e + 2).y());
    EXPECT_LT(origin(e + 2).y(), origin(e + 3).y());
    if (n > 0) { EXPECT_GT(origin(e).y(), origin(e - 1).y()) << e; }
  }
  EXPECT_GT(origin(32).x(), origin(31).x());
  // Problem 13: P row by row, B's boxes on its diagonal right of P.
  expectGridRowByRow(33, 3, 3);
  EXPECT_GT(origin(42).x(), origin(35).x());
  EXPECT_EQ(origin(42).y(), origin(33).y());
  EXPECT_EQ(origin(43).y(), origin(36).y());
  EXPECT_EQ(origin(44).y(), origin(39).y());
  EXPECT_LT(origin(42).x(), origin(43).x());
  EXPECT_LT(origin(43).x(), origin(44).x());
}

TEST_F(Ch5Sheet11to13, SubmittedColoursFollowTheCredit) {
  generate(17);
  const auto keys = f->paper()->keyAnswers();
  for (int i = 19; i <= 44; ++i) box(i)->setText(QString::fromStdString(keys.at(ch5::arrayName("TxtT2", i))));
  // Problem 11: the second vector's component junk; problem 12: y empty;
  // problem 13: the middle diagonal box wrong.
  box(25)->setText(QStringLiteral("junk"));
  box(32)->setText(QString());
  box(43)->setText(QStringLiteral("junk"));
  submit();
  auto colour = [this](int i) { return vb::backColor(box(i)); };
  for (int i = 19; i <= 44; ++i) {
    const bool wrong = (i >= 24 && i <= 26) || i == 32 || (i >= 33 && i <= 41) || i == 43;
    EXPECT_EQ(colour(i), wrong ? shell::kBoxWrong : shell::kBoxRight) << i;
  }
  const auto& rec = submitted();
  EXPECT_EQ(rec.TScore[11], 7);
  EXPECT_EQ(rec.TScore[12], 5);
  EXPECT_EQ(rec.TScore[13], 2);
}

}  // namespace
