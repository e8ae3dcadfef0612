// Bank problems 41 to 45 on Frmzonghe's sheet: each frame with its fixed
// texts, the paper's numbers in their labels with the hidden keys, the boxes
// where the statement puts them, and each problem's chapter-5 solution
// window, opened by its button, on the bank's numbers under
// 综合测试题第n题解答; Frm5T15 keeps the bank's key when the chapter-5 test
// generates a paper of its own.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet41to45 {
namespace {

using sheettest::element;
using zhtest::shownIn;

// The comprehensive windows and chapter 5's, Form50 included.
void registerWindows() {
  zh::registerForms();
  ch5::registerForms();
}

using ZhSheet41to45 = zhtest::BankSheetTest<registerWindows>;

TEST_F(ZhSheet41to45, FramesHoldTheirFixedTexts) {
  expectFramesAndSolutionButtons(41, 45);
  const QString question = QStringLiteral("(%1) A 的特征值"), words = QStringLiteral("对应的全部特征向量是");
  EXPECT_EQ(fixedTexts(41), (QStringList{"设　 A＝", "，则", question.arg(1), words, question.arg(2), words,
                                         question.arg(3), words}));
  EXPECT_EQ(fixedTexts(42), (QStringList{"设矩阵 A＝", "与 B =", "", "", "", "", "", "", "相似，则  x =", "， y ="}));
  EXPECT_EQ(fixedTexts(43), (QStringList{"已知 P", "-1", "AP = B，其中", "A＝", "，P 为可逆矩阵，B 为对角矩阵，",
                                         "则  P", "＝", "，　B ="}));
  EXPECT_EQ(fixedTexts(44), (QStringList{"设 3 阶对称矩阵 A 的三个特征值为", "，", "，", "，对应", "的特征",
                                         "向量依次为", "，则　A ="}));
  EXPECT_EQ(fixedTexts(45), (QStringList{"设　f =", "x", "2", "y", "2", "z", "2", "xy", "xz", "yz",
                                         "为正定二次型，则 a 的范围是"}));
  // The fourth label of 45 is the fixed "+ 2a".
  EXPECT_EQ(text(QStringLiteral("LabzhT45(3)")), QStringLiteral("+ 2a"));
  // Matrices and vectors in brackets: 41 A and three vectors, 42 A and B, 43
  // A, P and B, 44 two vectors and A.
  const int brackets[] = {4, 2, 3, 3, 0};
  for (int k = 41; k <= 45; ++k)
    EXPECT_EQ(frame(k)->findChildren<fx::MatrixBox*>().size(), brackets[k - 41]) << k;
  expectBoxesInTheirFrames({41, 42, 43, 44, 45});
}

TEST_F(ZhSheet41to45, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(44));
  EXPECT_EQ(expectPapersLabels({41, 42, 43, 44, 45}), (9 + 12) + (12 + 2) + (9 + 12) + (9 + 21) + (5 + 9));
  // The key labels the Parts lay out but the generators leave empty.
  for (const char* name : {"LabzhT42Jd(8)", "LabzhT45Jd(9)"}) {
    EXPECT_EQ(text(QString::fromLatin1(name)), QString()) << name;
    EXPECT_FALSE(c(QString::fromLatin1(name))->isVisibleTo(f)) << name;
  }
}

// Each box after its words and before the button; matrices of boxes row by
// row; 45's box under the form.
TEST_F(ZhSheet41to45, EachBoxStandsWhereTheStatementPutsIt) {
  paperDrawing(41);
  const QString question = QStringLiteral("(%1) A 的特征值");
  for (int n = 0; n < 3; ++n) {
    QLabel* line = fixedLabel(41, question.arg(n + 1));
    ASSERT_NE(line, nullptr) << n;
    const QRect value = rectOf(box(148 + 4 * n));
    EXPECT_GT(value.left(), rectOf(line).right()) << n;
    EXPECT_GT(value.top(), at(element("CmdT2", 41)).bottom()) << n;  // under the statement and its button
    expectGridRowByRow(149 + 4 * n, 3, 1);
    EXPECT_GT(rectOf(box(149 + 4 * n)).left(), value.right()) << n;
    if (n > 0) {
      EXPECT_GT(value.top(), rectOf(box(147 + 4 * n)).bottom()) << n;
    }
  }
  paperDrawing(42);
  expectBoxAfter(42, fixedLabel(42, "相似，则  x ="), 160);
  expectBoxAfter(42, fixedLabel(42, "， y ="), 161);
  paperDrawing(43);
  expectGridRowByRow(162, 3, 3);
  EXPECT_GT(rectOf(box(162)).top(), at(element("CmdT2", 43)).bottom());
  for (int i = 0; i < 3; ++i) {
    const QRect diagonal = rectOf(box(171 + i)), row = rectOf(box(164 + 3 * i));
    EXPECT_GT(diagonal.left(), row.right()) << i;
    EXPECT_NEAR(diagonal.top(), row.top(), 2) << i;  // B's rows level with P's
    if (i > 0) {
      EXPECT_GT(diagonal.left(), rectOf(box(170 + i)).right()) << i;
    }
  }
  paperDrawing(44);
  // A's grid right of the words, its rows around them.
  const QRect words = rectOf(fixedLabel(44, "，则　A ="));
  EXPECT_GT(rectOf(box(174)).left(), words.right());
  EXPECT_TRUE(rectOf(box(174)).top() < words.top() && words.bottom() < rectOf(box(180)).bottom());
  EXPECT_LT(rectOf(box(176)).right(), at(element("CmdT2", 44)).left());
  expectGridRowByRow(174, 3, 3);
  paperDrawing(45);
  const QRect range = rectOf(box(183)), form = rectOf(fixedLabel(45, "为正定二次型，则 a 的范围是"));
  EXPECT_GT(range.top(), form.bottom());
  EXPECT_TRUE(rectOf(frame(45)).contains(range));
}

QString label1(int i) { return element("Label1", i); }

TEST_F(ZhSheet41to45, SolutionWindowsShowTheBankNumbers) {
  for (int k = 41; k <= 45; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pool 15 is the paper's 15th problem, or its 14th before 46.
    EXPECT_EQ(label("LabBT", k - 1), isDrawn(46) ? QStringLiteral("14.") : QStringLiteral("15."));
    switch (k) {
      case 41:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, label1(11 + i)), label("LabzhT41", i)) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shownIn(w, label1(33 + i)), label("LabzhT41Jd", i)) << i;
        // The first eigenvalue's vector.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(shownIn(w, label1(53 + r)), label("LabzhT41Jd", 3 + r)) << r;
        break;
      case 42:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, label1(3 + i)), label("LabzhT42", i)) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shownIn(w, label1(12 + i)), label("LabzhT42", 9 + i)) << i;
        EXPECT_EQ(shownIn(w, label1(31)), label("LabzhT42Jd", 0));
        EXPECT_EQ(shownIn(w, label1(32)), label("LabzhT42Jd", 1));
        break;
      case 43:
        for (int i = 0; i < 9; ++i) {
          EXPECT_EQ(shownIn(w, label1(20 + i)), label("LabzhT43", i)) << i;
          EXPECT_EQ(shownIn(w, label1(8 + i)), label("LabzhT43Jd", 3 + i)) << i;
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shownIn(w, label1(17 + i)), label("LabzhT43Jd", i)) << i;
        break;
      case 44:
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shownIn(w, label1(41 + i)), label("LabzhT44", i)) << i;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, label1(67 + i)), label("LabzhT44Jd", 12 + i)) << i;
        break;
      case 45:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, label1(9 + i)), label("LabzhT45Jd", i)) << i;
        EXPECT_EQ(shownIn(w, label1(50)), QString::fromStdString(paper().keyAnswers().at("TxtT2(183)")));
        break;
    }
  }
}

// The scorer of 45 keys by the function Frm5T15 shows, and the window
// explains the bank problem from the input the paper handed it, so a
// chapter-5 paper generated afterwards changes neither the open window nor
// what the bank's button shows.
TEST_F(ZhSheet41to45, Frm5T15KeepsTheBankKeyAfterTheChapterGenerates) {
  paperDrawing(45);
  // Scoring 45 needed no window (R13).
  EXPECT_EQ(vb::forms::find(QStringLiteral("Frm5T15")), nullptr);
  const QString key = QString::fromStdString(paper().keyAnswers().at("TxtT2(183)"));
  vb::Form* first = openSolution(45);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(shownIn(first, label1(50)), key);

  vb::Form* chapter = vb::forms::show(QStringLiteral("Form50"));
  ASSERT_NE(chapter, nullptr);
  for (std::uint64_t seed : {3u, 4u}) {
    rnd::setNextSeed(seed);
    chapter->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    sheettest::flush();
    const ch5::Paper* drawn = static_cast<ch5::Form50*>(chapter)->paper();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(QString::fromStdString(drawn->keyAnswers().at("TxtT2(54)")), key) << seed;
    // The chapter's generate leaves a window of the comprehensive paper open.
    vb::Form* open = vb::forms::find(QStringLiteral("Frm5T15"));
    ASSERT_NE(open, nullptr) << seed;
    EXPECT_EQ(shownIn(open, label1(50)), key) << seed;
    vb::Form* w = openSolution(45);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shownIn(w, label1(50)), key) << seed;
  }
}

}  // namespace
}  // namespace zhsheet41to45
