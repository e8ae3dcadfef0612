// Bank problems 22 to 29 on Frmzonghe's sheet: each frame with its fixed
// texts, the paper's numbers in their labels with the hidden keys, the boxes
// after the statement (22 to 24 a fixed room after a drawn text), and each
// problem's solution window, opened by its button, on the bank's numbers
// under 综合测试题第n题解答.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "comprehensive/form/frmzonghe.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"
#include "tests/comprehensive/form/bank_sheet_fixture.h"

namespace zhsheet22to29 {
namespace {

using sheettest::element;
using zhtest::shownIn;

// The comprehensive windows and the chapter windows bank 22 to 29 open.
void registerWindows() {
  zh::registerForms();
  ch3::registerSolutions1to8();
  ch3::registerSolutions9to13();
  ch4::registerSolutions1to7();
  ch4::registerSolutions8to11();
  ch5::registerSolutions6to10();
}

using ZhSheet22to29 = zhtest::BankSheetTest<registerWindows>;

TEST_F(ZhSheet22to29, FramesHoldTheirFixedTexts) {
  expectFramesAndSolutionButtons(22, 29);
  EXPECT_EQ(fixedTexts(22), (QStringList{"设矩阵 A 的秩 R(A) = ", "，将 A 的第", "行的", "倍加到第", "行上去得到矩阵 B，",
                                         "再将 B 的", "得到矩阵 C ，则 R(C) = "}));
  EXPECT_EQ(text(QStringLiteral("LabT3610")), QStringLiteral("得到矩阵 C ，则 R(C) = "));
  EXPECT_EQ(fixedTexts(23), (QStringList{"线性方程组 A", "m*n", "的充分必要条件是"}));
  EXPECT_EQ(text(QStringLiteral("LabT3705")), QStringLiteral("的充分必要条件是"));
  EXPECT_EQ(fixedTexts(24), (QStringList{"设 R(A) = ", "， R(B) = ", "， 则"}));
  EXPECT_EQ(fixedTexts(25), (QStringList{"设", "，", "，", "，则当 a =", "时它们线性相关"}));
  EXPECT_EQ(fixedTexts(26), (QStringList{"设四元非齐次线性方程组的系数矩阵的秩是 2，", "，", "，", "是它的三个解，则它的通解是"}));
  EXPECT_EQ(fixedTexts(27), (QStringList{"设 A 是", "矩阵且 R(A) = ", "，则 Ax = 0 的解空间的维数是"}));
  EXPECT_EQ(fixedTexts(28), (QStringList{"设三阶矩阵 A 的三个特征值为", "，则 |A", "A", "E", "| ="}));
  EXPECT_EQ(fixedTexts(29), (QStringList{"设二次型 ", "x", "2", "y", "2", "z", "2", "xy", "xz", "yz", "的秩是 2，则 c ="}));
  // The vectors of 25 and 26 in round brackets, 26's answers as three of them.
  EXPECT_EQ(frame(25)->findChildren<fx::MatrixBox*>().size(), 3);
  EXPECT_EQ(frame(26)->findChildren<fx::MatrixBox*>().size(), 6);
  expectBoxesInTheirFrames({22, 23, 24, 25, 26, 27, 28, 29});
}

TEST_F(ZhSheet22to29, ThePapersNumbersAndHiddenKeys) {
  generate(zhtest::seedDrawing(26));
  EXPECT_EQ(expectPapersLabels({22, 23, 24, 25, 26, 27, 28, 29}),
            (5 + 1) + (2 + 1) + (3 + 1) + (9 + 2) + (12 + 12) + (2 + 1) + (4 + 4) + (6 + 10));
}

// 22 to 24 set the box 300 twips after a text whose length the draw decides;
// the others after their last words, before the button.
TEST_F(ZhSheet22to29, EachBoxFollowsItsStatement) {
  struct End {
    int k;
    const char* last;     // the fixed text the box follows, or
    const char* lastParam;  // the parameter label it follows
  };
  const End ends[] = {{22, "得到矩阵 C ，则 R(C) = ", nullptr}, {23, "的充分必要条件是", nullptr},
                      {24, nullptr, "LabzhT24(2)"},            {25, "，则当 a =", nullptr},
                      {27, "，则 Ax = 0 的解空间的维数是", nullptr}, {28, "| =", nullptr},
                      {29, "的秩是 2，则 c =", nullptr}};
  for (const End& e : ends) {
    SCOPED_TRACE(e.k);
    paperDrawing(e.k);
    QWidget* end = e.last ? fixedLabel(e.k, e.last) : c(QString::fromLatin1(e.lastParam));
    const int first = zh::bank(e.k).firstBox;
    expectBoxAfter(e.k, end, first);
    if (e.k <= 24 && end) {
      EXPECT_NEAR(rectOf(box(first)).left() - rectOf(end).right() - 1, twips::toPx(300), 3);
    }
  }
  // 25's box stands before the end of its sentence.
  EXPECT_LT(rectOf(box(28)).right(), rectOf(fixedLabel(25, "时它们线性相关")).left());
  // 26: three columns of four boxes, left to right, under the given solutions.
  expectGridRowByRow(29, 4, 1);
  for (int v = 1; v < 3; ++v) EXPECT_GT(rectOf(box(29 + 4 * v)).left(), rectOf(box(25 + 4 * v)).right()) << v;
  EXPECT_GT(rectOf(box(29)).top(), rectOf(fixedLabel(26, "是它的三个解，则它的通解是")).bottom());
}

TEST_F(ZhSheet22to29, SolutionWindowsShowTheBankNumbers) {
  for (int k = 22; k <= 29; ++k) {
    SCOPED_TRACE(k);
    paperDrawing(k);
    vb::Form* w = openSolution(k);
    ASSERT_NE(w, nullptr);
    // Pools 8, 9 and 10 are the paper's 8th, 9th and 10th problems.
    EXPECT_EQ(label("LabBT", k - 1), QStringLiteral("%1.").arg(zh::bank(k).pool));
    switch (k) {
      case 22:
        EXPECT_EQ(shownIn(w, element("Label1", 4)), "= " + label("LabzhT22", 0) + ".");
        break;
      case 23:
        EXPECT_EQ(shownIn(w, element("Label1", 8)), label("LabzhT23Jd"));
        break;
      case 24:
        EXPECT_EQ(shownIn(w, element("Label1", 18)), label("LabzhT24", 0));
        EXPECT_EQ(shownIn(w, element("Label1", 20)), label("LabzhT24", 1));
        EXPECT_EQ(shownIn(w, element("Label1", 22)), label("LabzhT24", 2));
        EXPECT_EQ(shownIn(w, element("Label1", 23)), label("LabzhT24Jd"));
        break;
      case 25:
        for (int i = 0; i < 9; ++i) EXPECT_EQ(shownIn(w, element("LabT3501", 32 + i)), label("LabzhT25", i)) << i;
        EXPECT_EQ(shownIn(w, element("Label1", 16)), " = " + label("LabzhT25Jd", 1));
        EXPECT_EQ(shownIn(w, element("Label1", 20)), label("LabzhT25Jd", 0));
        break;
      case 26:
        for (int i = 0; i < 12; ++i) {
          EXPECT_EQ(shownIn(w, element("LabT3501", 46 + i)), label("LabzhT26", i)) << i;
          EXPECT_EQ(shownIn(w, element("Label1", 7 + i)), label("LabzhT26Jd", i)) << i;
        }
        break;
      case 27:
        EXPECT_EQ(shownIn(w, element("Label1", 6)), label("LabzhT27", 0).right(1));
        EXPECT_EQ(shownIn(w, element("Label1", 8)), label("LabzhT27", 1));
        EXPECT_EQ(shownIn(w, element("Label1", 10)), label("LabzhT27Jd") + " 。");
        break;
      case 28: {
        // The frame of the variant drawn, its eigenvalues and the result.
        const int v = paper().zhT28.variant - 1;
        for (int i = 0; i < 3; ++i)
          EXPECT_EQ(w->findChild<QWidget*>(element("Frame1", i))->isVisibleTo(w), i == v) << i;
        const int eigenvalues[] = {0, 36, 46}, result[] = {14, 15, 48};
        EXPECT_EQ(shownIn(w, element("LabT2802", eigenvalues[v])), label("LabzhT28", 0));
        EXPECT_EQ(shownIn(w, element("Label2", result[v])), label("LabzhT28Jd", 0));
        break;
      }
      case 29: {
        const int coefficients[] = {31, 27, 24, 21, 19, 17};
        for (int i = 0; i < 6; ++i)
          EXPECT_EQ(shownIn(w, element("LabT2902", coefficients[i])), label("LabzhT29", i)) << i;
        EXPECT_EQ(shownIn(w, element("Label1", 27)), label("LabzhT29Jd", 0));
        break;
      }
    }
  }
}

}  // namespace
}  // namespace zhsheet22to29
